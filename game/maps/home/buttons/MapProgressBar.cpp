/*
 * Turns experience points into a level and a fill, and shows them at once or through one tween
 * sequence. SetValue is the centre: it computes the new state, then either calls ResetView or
 * chains the bar fill, the overlay flash and the icon pop. Initialize has to come first, since the
 * level ranges and the story progress are read through the map. The level last requested is kept
 * in _level, and comparing against it decides which stages run. With all widgets assigned, a
 * level-up with stars takes 0.7 + 0.1 + 0.6 + 0.8 + 0.5 = 2.7 seconds.
 */
#include "game/maps/home/buttons/MapProgressBar.h"

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/home/scripts/MapActionScriptsController.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/buttons/MapProgressBarVfx.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"
#include "game/screens/home/MessageView.h"
#include "ui/controls/QuillButton.h"

namespace stowly::home {

namespace {

constexpr float BackFillSeconds = 0.7f;
constexpr float FrontFillSeconds = 0.6f;
// Used both for the overlay tweens and for the intervals that wait on them, so the two stay in
// step.
constexpr float OverlaySeconds = 0.4f;
constexpr float OverlayScale = 1.2f;
constexpr float IconPopScale = 1.3f;
constexpr float IconUpSeconds = 0.2f;
constexpr float IconDownSeconds = 0.3f;

engine::Tween FillTo(engine::Image& image, float target, float seconds) {
    // The tween's getter and setter hold a reference and test it at each call, because the image
    // can be destroyed while the tween runs.
    engine::Ref<engine::Image> ref(image);
    return engine::Tweens::To(
        image, [ref] { return ref ? ref->FillAmount() : 0.0f; },
        [ref](float amount) {
            if (ref) {
                ref->SetFillAmount(amount);
            }
        },
        target, seconds);
}

engine::Tween FadeTo(engine::CanvasGroup& group, float target, float seconds) {
    engine::Ref<engine::CanvasGroup> ref(group);
    return engine::Tweens::To(
        group, [ref] { return ref ? ref->Alpha() : 0.0f; },
        [ref](float alpha) {
            if (ref) {
                ref->SetAlpha(alpha);
            }
        },
        target, seconds);
}

} // namespace

void MapProgressBar::Describe(engine::TypeBuilder<MapProgressBar>& type) {
    type.Field("_progressBarFillBack", &MapProgressBar::_progressBarFillBack);
    type.Field("_progressBarFillFront", &MapProgressBar::_progressBarFillFront);
    type.Field("_levelIcon", &MapProgressBar::_levelIcon);
    type.Field("_levelText", &MapProgressBar::_levelText);
    type.Field("_comingSoonText", &MapProgressBar::_comingSoonText);
    type.Field("_comingSoonButton", &MapProgressBar::_comingSoonButton);
    type.Field("_overlay", &MapProgressBar::_overlay);
    type.Field("_vfx", &MapProgressBar::_vfx);
}

void MapProgressBar::HandleCreated() {
    if (_comingSoonButton) {
        _comingSoonButton->OnClick.Subscribe(*this, [this] {
            // The view is looked up at click time, so subscribing works before Initialize supplies
            // it, and a click without a view does nothing.
            if (MessageView* view = _messageView.Get()) {
                view->ShowHint(ComingSoonKey, HintSeconds, 0.0f, {});
            }
        });
    }
}

void MapProgressBar::HandleDestroyed() {
    engine::Tweens::Kill(engine::TweenId(this));
}

void MapProgressBar::Initialize(HomeMap& map, engine::Canvas* canvas, MapActionScriptsController* actionsController,
                                MessageView* messageView) {
    _map = engine::Ref<HomeMap>(map);
    _canvas = engine::Ref<engine::Canvas>(canvas);
    _actionsController = engine::Ref<MapActionScriptsController>(actionsController);
    _messageView = engine::Ref<MessageView>(messageView);
    // Comes after the references are stored: SetValue reads the settings and data through _map and
    // asks _actionsController whether a script is playing.
    SetValue(map.ExperiencePoints(), false, std::nullopt);
}

engine::RectTransform* MapProgressBar::RectTransform() const {
    return GetComponent<engine::RectTransform>();
}

std::pair<int, float> MapProgressBar::GetProgressData(int points) const {
    // Without settings the bar falls back to level 1 with an empty fill.
    const HomeSettings* settings = _map ? _map->Settings() : nullptr;
    if (settings == nullptr) {
        return {1, 0.0f};
    }
    const int level = settings->GetLevel(points);
    const auto [first, last] = settings->GetExperiencePointsRange(level);
    // A level one point wide has no inside to show: it counts as full.
    if (last <= first) {
        return {level, 1.0f};
    }
    // With a range of 100 to 200, 150 points give 50 / 100 = 0.5. The cast comes before the
    // division, which would otherwise drop the fraction, and the clamp holds points outside the
    // range to 0 or 1.
    const float progress = static_cast<float>(points - first) / static_cast<float>(last - first);
    return {level, engine::Clamp01(progress)};
}

bool MapProgressBar::GetComingSoonRequired() const {
    const HomeData* data = _map ? _map->Data() : nullptr;
    const HomeSettings* settings = _map ? _map->Settings() : nullptr;
    if (data == nullptr || settings == nullptr) {
        return false;
    }
    // A playing script counts as a step already used. With 5 steps and index 4, the sum is 4 while
    // idle, which is below 5, and 5 while playing, which is enough.
    const int playing = _actionsController && _actionsController->IsPlaying() ? 1 : 0;
    return data->ProgressionStepIndex + playing >= static_cast<int>(settings->Progression().size());
}

bool MapProgressBar::ComingSoonShown() const {
    return _comingSoonText && _comingSoonText->GetSceneObject().ActiveSelf();
}

// Puts the widgets straight into their final state. The back fill is hidden because it only
// matters during a gain, and "coming soon" overrides the progress with a full front fill.
void MapProgressBar::ResetView(int level, float progress, bool showComingSoon) {
    if (_levelText) {
        _levelText->SetText(std::to_string(level));
    }
    if (_comingSoonText) {
        _comingSoonText->GetSceneObject().SetActive(showComingSoon);
    }
    if (_progressBarFillBack) {
        _progressBarFillBack->GetSceneObject().SetActive(false);
    }
    if (_progressBarFillFront) {
        _progressBarFillFront->SetFillAmount(showComingSoon ? 1.0f : progress);
    }
}

void MapProgressBar::SetValue(int points, bool animate, std::optional<engine::Vector3> fxStartPosition) {
    // Stops the previous run before anything is read or built, so that two sequences do not drive
    // the same fills.
    engine::Tweens::Kill(engine::TweenId(this));
    const auto [level, progress] = GetProgressData(points);
    const bool comingSoon = GetComingSoonRequired();
    if (!animate) {
        _level = level;
        ResetView(level, progress, comingSoon);
        return;
    }
    // A hidden back fill starts from where the front one stands, so only the gain sticks out. If
    // it is still active from an interrupted run, it keeps its amount and goes on from there.
    if (_progressBarFillBack && !_progressBarFillBack->GetSceneObject().ActiveSelf()) {
        _progressBarFillBack->SetFillAmount(_progressBarFillFront ? _progressBarFillFront->FillAmount() : 0.0f);
        _progressBarFillBack->GetSceneObject().SetActive(true);
    }
    engine::Sequence sequence = engine::Tweens::CreateSequence(*this);
    sequence.SetUnscaled(true).SetId(engine::TweenId(this));
    const bool sameLevel = level == _level;
    const bool levelUp = level > _level;
    if (sameLevel || levelUp) {
        // On a level-up the bar fills to the end of the old level; the progress in the new one is
        // set later by ResetView. A drop in level skips this stage and goes straight to the
        // overlay.
        DoAnimateBar(sequence, levelUp ? 1.0f : progress, fxStartPosition);
    }
    if (!sameLevel || comingSoon) {
        engine::Ref<MapProgressBar> self(*this);
        DoShowOverlay(sequence);
        // Runs between the two overlay halves, when the overlay has had its full time to fade in,
        // so the jump in level text and fill happens behind it.
        sequence.AppendCallback([self, level, progress, comingSoon] {
            if (self) {
                self->ResetView(level, progress, comingSoon);
            }
        });
        DoHideOverlay(sequence);
        if (levelUp) {
            DoAnimateLevelIcon(sequence);
        }
    }
    // Set while the sequence is still running, so a further SetValue compares with the level being
    // animated to and not with the old text.
    _level = level;
}

void MapProgressBar::DoAnimateBar(engine::Sequence& sequence, float target,
                                  std::optional<engine::Vector3> fxStartPosition) {
    // Reads the state before this change. If "coming soon" is already up, the front fill is full
    // and both fills are left alone; only the stars can still fly.
    const bool comingSoon = ComingSoonShown();
    if (!comingSoon && _progressBarFillBack) {
        sequence.Append(FillTo(*_progressBarFillBack, target, BackFillSeconds).SetEase(engine::Ease::InOutCubic));
    }
    if (fxStartPosition && _vfx) {
        if (const std::optional<engine::Vector3> spawn = WorldToBarLocal(*fxStartPosition)) {
            // Play launches the stars right here, while the sequence is being built, so they burst
            // out alongside the back fill. What is appended is only its 0.1 second pause, which
            // puts the start of the front fill at 0.8 seconds; the first star lands at about 0.9.
            sequence.Append(_vfx->Play(StarsPerGain, *spawn, FillChangeMiddle(target), {}));
        }
    }
    if (!comingSoon && _progressBarFillFront) {
        sequence.Append(FillTo(*_progressBarFillFront, target, FrontFillSeconds).SetEase(engine::Ease::InOutCubic));
        engine::Ref<engine::Image> back = _progressBarFillBack;
        // Once the front fill has caught up, the back one is hidden, which lets the next gain
        // start it afresh from the front's amount.
        sequence.AppendCallback([back] {
            if (back) {
                back->GetSceneObject().SetActive(false);
            }
        });
    }
}

void MapProgressBar::DoShowOverlay(engine::Sequence& sequence) {
    engine::Ref<MapProgressBar> self(*this);
    // The tweens are created inside the callback so that they start when the sequence gets here,
    // not when it is built. They run beside the sequence, so the interval below is what holds it
    // until they are done.
    sequence.AppendCallback([self] {
        if (!self || !self->_overlay) {
            return;
        }
        engine::CanvasGroup& overlay = *self->_overlay;
        overlay.SetAlpha(0.0f);
        overlay.GetSceneObject().SetActive(true);
        engine::TransformTweens::Scale(self->GetTransform(), OverlayScale, OverlaySeconds)
            .SetEase(engine::Ease::InBack)
            .SetUnscaled(true)
            .SetId(engine::TweenId(self.Get()));
        FadeTo(overlay, 1.0f, OverlaySeconds).SetEase(engine::Ease::InBack).SetUnscaled(true);
    });
    sequence.AppendInterval(OverlaySeconds);
}

void MapProgressBar::DoHideOverlay(engine::Sequence& sequence) {
    engine::Ref<MapProgressBar> self(*this);
    sequence.AppendCallback([self] {
        if (!self) {
            return;
        }
        engine::TransformTweens::Scale(self->GetTransform(), 1.0f, OverlaySeconds)
            .SetEase(engine::Ease::InBack)
            .SetUnscaled(true)
            .SetId(engine::TweenId(self.Get()));
        if (self->_overlay) {
            engine::Ref<engine::CanvasGroup> overlay = self->_overlay;
            FadeTo(*overlay, 0.0f, OverlaySeconds)
                .SetEase(engine::Ease::InBack)
                .SetUnscaled(true)
                .OnComplete([overlay] {
                    // The overlay object is switched off only after the fade, as doing it earlier
                    // would cut the fade short.
                    if (overlay) {
                        overlay->GetSceneObject().SetActive(false);
                    }
                });
        }
    });
    sequence.AppendInterval(OverlaySeconds);
}

void MapProgressBar::DoAnimateLevelIcon(engine::Sequence& sequence) {
    if (!_levelIcon) {
        return;
    }
    // The pop goes up to 1.3 and back to 1 in sequence, 0.5 seconds in all.
    engine::Transform& icon = _levelIcon->GetTransform();
    sequence.Append(engine::TransformTweens::Scale(icon, IconPopScale, IconUpSeconds).SetEase(engine::Ease::InQuad));
    sequence.Append(engine::TransformTweens::Scale(icon, 1.0f, IconDownSeconds).SetEase(engine::Ease::OutBack));
}

// Gives the world point in the middle of the stretch about to be filled, where the stars land. It
// must be called before the front fill starts moving, as it reads the current amount. Without a
// front rect it falls back to the bar's own position.
engine::Vector3 MapProgressBar::FillChangeMiddle(float target) const {
    const engine::Image* front = _progressBarFillFront.Get();
    const engine::RectTransform* rect = front != nullptr ? front->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return GetTransform().Position();
    }
    const float f = front->FillAmount();
    const float w = rect->GetRect().width;
    const engine::Vector2 a = rect->AnchoredPosition();
    // The 0.5 taken off turns a fraction counted from the left edge into an offset from the
    // centre. For a fill of 0.2, a target of 0.6 and a width of 400, the middle is 0.4, so x is
    // -0.1 * 400 = -40 plus the anchored x.
    const engine::Vector3 local((f + (target - f) * 0.5f - 0.5f) * w + a.x, a.y, 0.0f);
    const engine::SceneObject* parent = rect->GetSceneObject().Parent();
    return parent != nullptr ? parent->GetTransform().TransformPoint(local) : local;
}

std::optional<engine::Vector3> MapProgressBar::WorldToBarLocal(const engine::Vector3& world) const {
    const engine::Camera* camera = _map ? _map->Camera() : nullptr;
    const engine::RectTransform* rect = RectTransform();
    if (camera == nullptr || rect == nullptr) {
        return std::nullopt;
    }
    // Goes by way of the screen because the house and the bar may be seen by different cameras:
    // the map's camera projects the point, then the canvas's camera brings it into the bar's rect.
    // If either step cannot be done the result is empty and the caller leaves out the stars.
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    engine::Vector2 local;
    const engine::ICanvasCamera* canvasCamera = _canvas ? _canvas->WorldCamera() : nullptr;
    if (!engine::RectTransform::ScreenPointToLocalPoint(*rect, engine::Vector2(screen.x, screen.y), canvasCamera,
                                                        local)) {
        return std::nullopt;
    }
    return engine::Vector3(local.x, local.y, 0.0f);
}

} // namespace stowly::home
