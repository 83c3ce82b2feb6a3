/*
 * Turns the SDK's card and banner events into scene objects built from templates. An opened card
 * is instantiated by kind and bound to its view, which then removes itself once the card closes;
 * the presenter only remembers the latest view. The banner has no card to watch, so the presenter
 * creates and destroys it itself. Both are made without a parent and marked to survive scene
 * loads.
 */
#include "ui/pelora/PeloraCardPresenter.h"

#include <array>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "pelora/Card.h"
#include "pelora/Pelora.h"
#include "ui/pelora/PeloraCardView.h"

namespace quillora::pelora_tools {
namespace {

// In the order of `pelora::Card::Kind`.
constexpr std::array<std::string_view, 4> KindTemplates{"Pelora/RatePromptCard", "Pelora/PrivacyCard",
                                                        "Pelora/RewardedVideoCard", "Pelora/InterstitialCard"};

// Logs and returns null when the template cannot be found, so callers have to check.
engine::SceneObject* Instantiate(std::string_view path) {
    const std::shared_ptr<const engine::Template> found = engine::Resources::LoadTemplate(path);
    if (found == nullptr) {
        engine::Log::Error("The SDK has no drawing '{}'.", path);
        return nullptr;
    }
    engine::SceneObject& object = found->Instantiate(nullptr);
    object.DontDestroyOnLoad();
    return &object;
}

} // namespace

void PeloraCardPresenter::Describe(engine::TypeBuilder<PeloraCardPresenter>&) {}

PeloraCardPresenter& PeloraCardPresenter::Install() {
    engine::Scene& persistent = engine::Scenes::Persistent();
    // Looks for an existing presenter first, so repeated calls return the same one and the events
    // are not handled twice.
    for (std::size_t i = 0; i < persistent.RootCount(); ++i) {
        if (auto* presenter = persistent.Root(i).GetComponent<PeloraCardPresenter>()) {
            return *presenter;
        }
    }
    engine::SceneObject& object = persistent.CreateObject(std::string(ObjectName));
    return object.AddComponent<PeloraCardPresenter>();
}

std::string PeloraCardPresenter::TemplateOf(int kind) {
    // The kind is the index: 2 gives "Pelora/RewardedVideoCard", and -1 or 4 gives an empty path.
    return kind >= 0 && kind < static_cast<int>(KindTemplates.size()) ? std::string(KindTemplates[kind]) : "";
}

PeloraCardView* PeloraCardPresenter::CurrentView() const {
    PeloraCardView* view = _current.Get();
    // A closed card's view can linger until its next update, so the card is checked as well.
    return view != nullptr && view->HasOpenCard() ? view : nullptr;
}

engine::SceneObject* PeloraCardPresenter::Banner() const {
    return _banner.Get();
}

void PeloraCardPresenter::HandleCreated() {
    // Tied to the component's lifetime, since the handlers capture `this`.
    pelora::Pelora::CardOpened().SubscribeFor(GetLifetime(),
                                              [this](const std::shared_ptr<pelora::Card>& card) { Present(card); });
    pelora::Pelora::BannerChanged().SubscribeFor(GetLifetime(), [this](bool visible) { ShowBanner(visible); });
    // Picks up a banner that became visible before the subscription, for which no change event
    // would arrive.
    ShowBanner(pelora::Pelora::IsBannerVisible());
}

void PeloraCardPresenter::HandleDestroyed() {
    // The banner is an object of its own, not a child, and would otherwise outlive the presenter.
    ShowBanner(false);
}

void PeloraCardPresenter::Present(const std::shared_ptr<pelora::Card>& card) {
    engine::SceneObject* object = Instantiate(TemplateOf(static_cast<int>(card->GetKind())));
    if (object == nullptr) {
        return;
    }
    PeloraCardView* view = object->GetComponent<PeloraCardView>();
    if (view == nullptr) {
        engine::Log::Error("The SDK's drawing '{}' has no card view.", object->Name());
        // Without a view nothing would notice the card closing, so the copy is removed at once.
        engine::SceneObject::Destroy(*object);
        return;
    }
    view->Bind(card);
    _current = engine::Ref<PeloraCardView>(view);
}

void PeloraCardPresenter::ShowBanner(bool visible) {
    // Checking the reference as well makes repeated calls harmless: a second "visible" adds no
    // second banner.
    if (visible && !_banner) {
        if (engine::SceneObject* object = Instantiate(BannerTemplate)) {
            if (PeloraCardView* view = object->GetComponent<PeloraCardView>()) {
                // Binding no card still sets the sorting order, and such a view never destroys
                // itself.
                view->Bind(nullptr);
            }
            _banner = engine::Ref<engine::SceneObject>(object);
        }
    } else if (!visible && _banner) {
        engine::SceneObject::Destroy(*_banner);
        _banner = {};
    }
}

} // namespace quillora::pelora_tools
