/*
 * Builds a slide binding from plain arguments and passes it to SlideTutorial::Show. Each kind of
 * binding also has an overload that passes a ready one through unchanged. Nothing is projected
 * here: points and offsets go in as world values and are turned into surface points when the
 * tutorial asks the binding for them.
 */
#include "game/tutorials/SlideTutorialExtensions.h"

#include "engine/scene/Transform.h"

namespace stowly {

using Ext = SlideTutorialExtensions;

void Ext::ShowBindedToObject(SlideTutorial& tutorial, std::shared_ptr<SlideTutorial::BindToObject> parameters) {
    tutorial.Show(std::move(parameters));
}

// Both ends hang on the same object, so the slide's direction and length come from the difference
// between the two offsets; equal offsets give the same point twice.
void Ext::ShowBindedToObject(SlideTutorial& tutorial, engine::Transform* target, const engine::Vector3& fromOffset,
                             const engine::Vector3& toOffset, float delay) {
    auto binding = std::make_shared<SlideTutorial::BindToObject>();
    binding->Target = target;
    binding->FromOffset = fromOffset;
    binding->ToOffset = toOffset;
    binding->Delay = delay;
    tutorial.Show(std::move(binding));
}

void Ext::ShowBindedToObjectsPair(SlideTutorial& tutorial,
                                  std::shared_ptr<SlideTutorial::BindToObjectsPair> parameters) {
    tutorial.Show(std::move(parameters));
}

// With zero offsets the hand slides between the projected positions of the objects themselves.
void Ext::ShowBindedToObjectPair(SlideTutorial& tutorial, engine::Transform* source, engine::Transform* destination,
                                 float delay) {
    ShowBindedToObjectPair(tutorial, source, engine::Vector3{}, destination, engine::Vector3{}, delay);
}

void Ext::ShowBindedToObjectPair(SlideTutorial& tutorial, engine::Transform* source,
                                 const engine::Vector3& sourceOffset, engine::Transform* destination,
                                 const engine::Vector3& destinationOffset, float delay) {
    auto binding = std::make_shared<SlideTutorial::BindToObjectsPair>();
    binding->Source = source;
    binding->SourceOffset = sourceOffset;
    binding->Destination = destination;
    binding->DestinationOffset = destinationOffset;
    binding->Delay = delay;
    tutorial.Show(std::move(binding));
}

void Ext::ShowBindedToWorldPosition(SlideTutorial& tutorial,
                                    std::shared_ptr<SlideTutorial::BindToWorldPosition> parameters) {
    tutorial.Show(std::move(parameters));
}

// Plain points depend on no object staying alive, but the game camera still decides where they
// land on the surface when the slide starts.
void Ext::ShowBindedToWorldPosition(SlideTutorial& tutorial, const engine::Vector3& from, const engine::Vector3& to,
                                    float delay) {
    auto binding = std::make_shared<SlideTutorial::BindToWorldPosition>();
    binding->From = from;
    binding->To = to;
    binding->Delay = delay;
    tutorial.Show(std::move(binding));
}

} // namespace stowly
