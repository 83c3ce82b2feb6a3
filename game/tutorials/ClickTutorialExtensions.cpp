/*
 * Turns plain arguments into a binding object and hands it to ClickTutorial::Show, so a caller
 * need not fill in the binding by hand. The short overloads add a zero offset or tracking on and
 * forward to the fullest overload of the same name, which builds the binding through one of the
 * two templates below. The overloads that take a ready binding skip this and pass it straight on.
 * No state is kept between calls.
 */
#include "game/tutorials/ClickTutorialExtensions.h"

#include "engine/scene/Transform.h"

namespace stowly {

namespace {

// Serves both object bindings, which need no common base for it: the template compiles for a type
// that has these four members, so renaming one of them in either binding breaks the build here.
// Fields not set here keep the binding's own defaults.
template <class Binding>
std::shared_ptr<Binding> Bound(engine::Transform* target, const engine::Vector3& offset, bool tracking, float delay) {
    auto binding = std::make_shared<Binding>();
    binding->Target = target;
    binding->Offset = offset;
    binding->TrackingEnabled = tracking;
    binding->Delay = delay;
    return binding;
}

// The counterpart for fixed points. It sets no tracking flag, as there is no object to follow.
template <class Binding>
std::shared_ptr<Binding> AtPosition(const engine::Vector3& position, const engine::Vector3& offset, float delay) {
    auto binding = std::make_shared<Binding>();
    binding->Position = position;
    binding->Offset = offset;
    binding->Delay = delay;
    return binding;
}

} // namespace

using Ext = ClickTutorialExtensions;

// The pointer is taken by value and moved on, so the binding itself is not copied here and a
// caller who kept a pointer passes in the very same object.
void Ext::ShowBindedToObject(ClickTutorial& tutorial, std::shared_ptr<ClickTutorial::BindToObject> parameters) {
    tutorial.Show(std::move(parameters));
}
// A call with delay 0.5 becomes offset zero, tracking true, delay 0.5 in the fullest overload.
void Ext::ShowBindedToObject(ClickTutorial& tutorial, engine::Transform* target, float delay) {
    ShowBindedToObject(tutorial, target, engine::Vector3{}, true, delay);
}
void Ext::ShowBindedToObject(ClickTutorial& tutorial, engine::Transform* target, bool tracking, float delay) {
    ShowBindedToObject(tutorial, target, engine::Vector3{}, tracking, delay);
}
void Ext::ShowBindedToObject(ClickTutorial& tutorial, engine::Transform* target, const engine::Vector3& offset,
                             float delay) {
    ShowBindedToObject(tutorial, target, offset, true, delay);
}
void Ext::ShowBindedToObject(ClickTutorial& tutorial, engine::Transform* target, const engine::Vector3& offset,
                             bool tracking, float delay) {
    tutorial.Show(Bound<ClickTutorial::BindToObject>(target, offset, tracking, delay));
}

void Ext::ShowBindedToUiObject(ClickTutorial& tutorial, std::shared_ptr<ClickTutorial::BindToUiObject> parameters) {
    tutorial.Show(std::move(parameters));
}
void Ext::ShowBindedToUiObject(ClickTutorial& tutorial, engine::Transform* target, float delay) {
    ShowBindedToUiObject(tutorial, target, engine::Vector3{}, true, delay);
}
void Ext::ShowBindedToUiObject(ClickTutorial& tutorial, engine::Transform* target, bool tracking, float delay) {
    ShowBindedToUiObject(tutorial, target, engine::Vector3{}, tracking, delay);
}
void Ext::ShowBindedToUiObject(ClickTutorial& tutorial, engine::Transform* target, const engine::Vector3& offset,
                               float delay) {
    ShowBindedToUiObject(tutorial, target, offset, true, delay);
}
// Same path as for ShowBindedToObject; the binding type given to the template is what tells the
// two apart.
void Ext::ShowBindedToUiObject(ClickTutorial& tutorial, engine::Transform* target, const engine::Vector3& offset,
                               bool tracking, float delay) {
    tutorial.Show(Bound<ClickTutorial::BindToUiObject>(target, offset, tracking, delay));
}

void Ext::ShowBindedToUiPosition(ClickTutorial& tutorial, std::shared_ptr<ClickTutorial::BindToUiPosition> parameters) {
    tutorial.Show(std::move(parameters));
}
void Ext::ShowBindedToUiPosition(ClickTutorial& tutorial, const engine::Vector3& position, float delay) {
    ShowBindedToUiPosition(tutorial, position, engine::Vector3{}, delay);
}
void Ext::ShowBindedToUiPosition(ClickTutorial& tutorial, const engine::Vector3& position,
                                 const engine::Vector3& offset, float delay) {
    tutorial.Show(AtPosition<ClickTutorial::BindToUiPosition>(position, offset, delay));
}

void Ext::ShowBindedToWorldPosition(ClickTutorial& tutorial,
                                    std::shared_ptr<ClickTutorial::BindToWorldPosition> parameters) {
    tutorial.Show(std::move(parameters));
}
void Ext::ShowBindedToWorldPosition(ClickTutorial& tutorial, const engine::Vector3& position, float delay) {
    ShowBindedToWorldPosition(tutorial, position, engine::Vector3{}, delay);
}
// The offset stays a separate field and is not added to the position here.
void Ext::ShowBindedToWorldPosition(ClickTutorial& tutorial, const engine::Vector3& position,
                                    const engine::Vector3& offset, float delay) {
    tutorial.Show(AtPosition<ClickTutorial::BindToWorldPosition>(position, offset, delay));
}

} // namespace stowly
