#pragma once

#include <optional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Sequence;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class QuillButton;
}

namespace stowly::home {

class HomeMap;
class MapActionScriptsController;
class MapProgressBarVfx;
class MessageView;

/// The home level bar above the house: the level reached with experience points and the progress within it. A gain
/// runs the trailing fill ahead, flies stars to it and lets the front fill follow; crossing a level fills up,
/// flashes the overlay and pops the level icon. When the story has no step left (or the last one plays) the bar
/// shows "coming soon" full. Animations run on real time and carry the bar as their id. Main thread only.
class MapProgressBar final : public engine::Component {
public:
    static constexpr int StarsPerGain = 10;
    static constexpr const char* ComingSoonKey = "coming_soon_msg";
    static constexpr float HintSeconds = 2.0f;

    /// "_progressBarFillBack", "_progressBarFillFront", "_levelIcon", "_levelText", "_comingSoonText",
    /// "_comingSoonButton", "_overlay", "_vfx".
    static void Describe(engine::TypeBuilder<MapProgressBar>& type);

    /// Keeps the collaborators and shows the map's points at once. Called by the home screen on load.
    void Initialize(HomeMap& map, engine::Canvas* canvas, MapActionScriptsController* actionsController,
                    MessageView* messageView);
    /// Shows `points`: at once, or animated with stars flying from the world point `fxStartPosition` when given.
    void SetValue(int points, bool animate, std::optional<engine::Vector3> fxStartPosition);

    engine::RectTransform* RectTransform() const;
    /// The level on display.
    int Level() const { return _level; }
    /// (level, progress in [0, 1]) of `points`.
    std::pair<int, float> GetProgressData(int points) const;
    /// No step left, or the last one plays.
    bool GetComingSoonRequired() const;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void ResetView(int level, float progress, bool showComingSoon);
    bool ComingSoonShown() const;
    void DoAnimateBar(engine::Sequence& sequence, float target, std::optional<engine::Vector3> fxStartPosition);
    void DoShowOverlay(engine::Sequence& sequence);
    void DoHideOverlay(engine::Sequence& sequence);
    void DoAnimateLevelIcon(engine::Sequence& sequence);
    engine::Vector3 FillChangeMiddle(float target) const;
    std::optional<engine::Vector3> WorldToBarLocal(const engine::Vector3& world) const;

    engine::Ref<engine::Image> _progressBarFillBack;
    engine::Ref<engine::Image> _progressBarFillFront;
    engine::Ref<engine::Image> _levelIcon;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _comingSoonText;
    engine::Ref<quillora::ui::QuillButton> _comingSoonButton;
    engine::Ref<engine::CanvasGroup> _overlay;
    engine::Ref<MapProgressBarVfx> _vfx;
    engine::Ref<HomeMap> _map;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<MapActionScriptsController> _actionsController;
    engine::Ref<MessageView> _messageView;
    int _level = 0;
};

} // namespace stowly::home
