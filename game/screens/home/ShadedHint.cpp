/*
 * Darkens the view except for a hole around a target and sets a text beside it, until a click or
 * the back button hides it. `Show` stores the options, cuts the hole, places the text and starts
 * the optional tracking and animation; `Hide` undoes these and ends in `Finish`, which calls back.
 * The stored options mark a hint in progress: they stay until `Finish`, and the tracking loop and
 * `Hide` both check them.
 */
#include "game/screens/home/ShadedHint.h"

#include <algorithm>

#include "engine/async/Routines.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/screens/home/HomeBackButton.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "ui/images/RectHoleImage.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly::home {

namespace {

constexpr float AnimationSeconds = 0.3f;
constexpr float TextDelay = 0.1f;

void SetTextAlpha(engine::Text& text, float alpha) {
    engine::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

// Starts from the text's alpha at that time, so a fade that cuts another short goes on without a
// jump. The caller adds delay, easing and id.
engine::Tween FadeText(engine::Text& text, float target) {
    engine::Ref<engine::Text> ref(text);
    return engine::Tweens::To(
        text, [ref] { return ref ? ref->GetColor().a : 0.0f; },
        [ref](float alpha) {
            if (ref) {
                SetTextAlpha(*ref, alpha);
            }
        },
        target, AnimationSeconds);
}

} // namespace

// Remembers the last rectangle, so the hole stays where it was if the target disappears while the
// hint is up.
engine::Rect ShadedHint::ShowOptions::GetTargetWorldRect() {
    if (Target) {
        const engine::Rect local = Target->GetRect();
        const engine::Transform& transform = Target->GetTransform();
        const engine::Vector3 min = transform.TransformPoint(engine::Vector3(local.XMin(), local.YMin(), 0.0f));
        const engine::Vector3 max = transform.TransformPoint(engine::Vector3(local.XMax(), local.YMax(), 0.0f));
        LastRect = engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    }
    return LastRect;
}

void ShadedHint::Describe(engine::TypeBuilder<ShadedHint>& type) {
    type.Field("_shade", &ShadedHint::_shade);
    type.Field("_text", &ShadedHint::_text);
    type.Field("_localizedText", &ShadedHint::_localizedText);
}

bool ShadedHint::Visible() const {
    return GetSceneObject().ActiveSelf();
}

void ShadedHint::Show(engine::RectTransform& target, bool track, const std::string& textKey,
                      std::function<void()> callback) {
    auto options = std::make_shared<ShowOptions>();
    options->Target = engine::Ref<engine::RectTransform>(target);
    options->TargetTrackingEnabled = track;
    options->TextKey = textKey;
    options->Callback = std::move(callback);
    Show(std::move(options));
}

void ShadedHint::Show(std::shared_ptr<ShowOptions> options) {
    if (options == nullptr) {
        return;
    }
    // Showing again replaces the options of a hint still up, and the callback of the earlier one
    // is not called.
    _showOptions = std::move(options);
    GetSceneObject().SetActive(true);
    if (quillora::ui::RectHoleImage* shade = _shade.Get()) {
        shade->SetPadding(_showOptions->Padding);
        shade->SetMargin(_showOptions->Margin);
    }
    // The hole comes before the text, because `PlaceText` reads the shade's resulting rectangle to
    // avoid it.
    UpdateHole();
    PlaceText();
    // The flag keeps the view registered once, however often `Show` is called before `Hide`.
    if (!_backHandlerAdded) {
        HomeBackButton::Add(*this);
        _backHandlerAdded = true;
    }
    // Also cancels a hide still under way, whose completion would otherwise switch off the hint
    // just shown.
    engine::Tweens::Kill(engine::TweenId(this));
    // Stops the loop of an earlier `Show`; without this, two loops would update the hole.
    engine::Routines::Stop(_targetTrackingRoutine);
    if (_showOptions->TargetTrackingEnabled) {
        _targetTrackingRoutine = engine::Routines::Start(*this, Tracking(engine::Ref<ShadedHint>(*this)));
    }
    if (_showOptions->Animate) {
        if (quillora::ui::RectHoleImage* shade = _shade.Get()) {
            shade->SetRectLerp(0.0f);
            shade->DoLerpRect(1.0f, AnimationSeconds)
                .SetEase(engine::Ease::OutExpo)
                .SetUnscaled(true)
                .SetId(engine::TweenId(this));
        }
        if (engine::Text* text = _text.Get()) {
            // Made transparent at once, as the fade waits for `TextDelay`. The hole is done after
            // 0.3 seconds, the text after 0.4.
            SetTextAlpha(*text, 0.0f);
            FadeText(*text, 1.0f).SetDelay(TextDelay).SetUnscaled(true).SetId(engine::TweenId(this));
        }
    }
}

// Moves the hole with its target once per frame; the text stays where `PlaceText` put it. The
// reference is passed by value so that it lives in the coroutine across the waits, and is checked
// again after each one.
engine::Routine ShadedHint::Tracking(engine::Ref<ShadedHint> self) {
    while (self && self->_showOptions != nullptr) {
        self->UpdateHole();
        co_await engine::Routines::NextFrame();
    }
}

void ShadedHint::UpdateHole() {
    quillora::ui::RectHoleImage* shade = _shade.Get();
    if (shade == nullptr || _showOptions == nullptr) {
        return;
    }
    const engine::Rect world = _showOptions->GetTargetWorldRect();
    const engine::Transform& transform = GetTransform();
    // The target may sit under another parent, so its corners travel through world space into this
    // view's local space, where the shade expects them.
    const engine::Vector3 min = transform.InverseTransformPoint(engine::Vector3(world.XMin(), world.YMin(), 0.0f));
    const engine::Vector3 max = transform.InverseTransformPoint(engine::Vector3(world.XMax(), world.YMax(), 0.0f));
    shade->SetFocusedRect(engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y));
}

float ShadedHint::TextAnchorY() const {
    const engine::RectTransform* rect = _text ? _text->GetComponent<engine::RectTransform>() : nullptr;
    return rect != nullptr ? rect->AnchorMin().y : DefaultTextAnchor;
}

// Measures the text at its default place and moves it only if it overlaps the hole there.
void ShadedHint::PlaceText() {
    engine::RectTransform* textRect = _text ? _text->GetComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* viewRect = GetComponent<engine::RectTransform>();
    if (textRect == nullptr || viewRect == nullptr || _showOptions == nullptr) {
        return;
    }
    if (quillora::ui::LocalizedTextModule* localized = _localizedText.Get()) {
        // Set before the layout is rebuilt, so that the height measured below belongs to the new
        // text.
        localized->SetKey(_showOptions->TextKey, true);
    }
    const auto setAnchorY = [textRect](float y) {
        textRect->SetAnchorMin(engine::Vector2(0.0f, y));
        textRect->SetAnchorMax(engine::Vector2(1.0f, y));
    };
    // Undoes the placement of an earlier hint, which would otherwise distort the overlap test.
    setAnchorY(DefaultTextAnchor);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*textRect);
    const engine::Rect target = _shade ? _shade->MarnigRect() : engine::Rect{};
    const engine::Vector3 offset = textRect->GetTransform().LocalPosition();
    const engine::Rect textLocal = textRect->GetRect();
    const float textBottom = textLocal.YMin() + offset.y;
    const float textTop = textLocal.YMax() + offset.y;
    const float textHeight = textLocal.height;
    // Two ranges are apart when the lower top is below the higher bottom. A text from -50 to 50
    // and a hole from 100 to 200 give 50 < 100, so the text stays; edges that just touch count as
    // an overlap.
    if (std::min(target.YMax(), textTop) < std::max(target.YMin(), textBottom)) {
        return;
    }
    const engine::Rect view = viewRect->GetRect();
    const auto fitsAbove = [&] { return view.YMax() > target.YMax() + textHeight; };
    const auto fitsBelow = [&] { return view.YMin() < target.YMin() - textHeight; };
    // Turns the wanted middle of the text into a fraction of the view's height. In a view from
    // -500 to 500, a hole ending at 100 and a text 80 high give (100 + 40 + 500) / 1000 = 0.64.
    const auto placeAbove = [&] { setAnchorY((target.YMax() + textHeight * 0.5f - view.YMin()) / view.height); };
    const auto placeBelow = [&] { setAnchorY((target.YMin() - textHeight * 0.5f - view.YMin()) / view.height); };
    // A hole in the lower half gets the text above it, one in the upper half below it, with the
    // other side as fallback. If neither side has room, the default anchor stays and the text
    // overlaps the hole.
    if (target.Center().y < 0.0f) {
        if (fitsAbove()) {
            placeAbove();
        } else if (fitsBelow()) {
            placeBelow();
        }
    } else if (fitsBelow()) {
        placeBelow();
    } else if (fitsAbove()) {
        placeAbove();
    }
}

void ShadedHint::Hide() {
    if (_showOptions == nullptr) {
        return;
    }
    engine::Routines::Stop(_targetTrackingRoutine);
    _targetTrackingRoutine = {};
    if (_backHandlerAdded) {
        HomeBackButton::Remove(*this);
        _backHandlerAdded = false;
    }
    engine::Tweens::Kill(engine::TweenId(this));
    // Without animation or shade there is no tween to wait for, so the hint finishes within this
    // call.
    if (!_showOptions->Animate || !_shade) {
        Finish();
        return;
    }
    if (engine::Text* text = _text.Get()) {
        FadeText(*text, 0.0f).SetEase(engine::Ease::OutCubic).SetUnscaled(true).SetId(engine::TweenId(this));
    }
    engine::Ref<ShadedHint> self(*this);
    _shade->DoLerpRect(0.0f, AnimationSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this))
        .OnComplete([self] {
            if (self) {
                self->Finish();
            }
        });
}

void ShadedHint::Finish() {
    GetSceneObject().SetActive(false);
    // The options are taken out before the callback runs, and the object is already switched off,
    // so a callback may show the next hint without having it cleared or hidden here.
    std::shared_ptr<ShowOptions> options = std::move(_showOptions);
    _showOptions.reset();
    if (options != nullptr && options->Callback) {
        options->Callback();
    }
}

void ShadedHint::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    (void)args;
    Hide();
}

void ShadedHint::HandlePointerClick(engine::PointerEventData& data) {
    Hide();
    // Marks the click as used, so handlers that check this can leave it alone.
    data.used = true;
}

// Removes the tweens and the back button registration that refer to this view. The callback is not
// run in this case.
void ShadedHint::HandleDestroyed() {
    engine::Tweens::Kill(engine::TweenId(this));
    if (_backHandlerAdded) {
        HomeBackButton::Remove(*this);
        _backHandlerAdded = false;
    }
}

} // namespace stowly::home
