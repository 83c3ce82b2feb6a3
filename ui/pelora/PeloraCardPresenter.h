#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace engine

namespace pelora {
class Card;
}

namespace quillora::pelora_tools {

class PeloraCardView;

/// Draws the SDK's cards and its banner: each card that opens gets a copy of its template ("Pelora/" + the kind's
/// name, such as "Pelora/RewardedVideoCard"), which goes away when the card closes, and the banner shows
/// "Pelora/BannerCard" while it is visible. All of them outlive scene switches. Main thread only.
class PeloraCardPresenter final : public engine::Component {
public:
    static constexpr std::string_view ObjectName = "PeloraCards";
    static constexpr std::string_view BannerTemplate = "Pelora/BannerCard";

    static void Describe(engine::TypeBuilder<PeloraCardPresenter>& type);

    /// The presenter of the run, made on a persistent object when there is none yet.
    static PeloraCardPresenter& Install();
    /// The template path that draws cards of `kind`.
    static std::string TemplateOf(int kind);

    /// The view of the card open now, or null.
    PeloraCardView* CurrentView() const;
    /// The banner's drawing while it shows, or null.
    engine::SceneObject* Banner() const;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void Present(const std::shared_ptr<pelora::Card>& card);
    void ShowBanner(bool visible);

    engine::Ref<PeloraCardView> _current;
    engine::Ref<engine::SceneObject> _banner;
};

} // namespace quillora::pelora_tools
