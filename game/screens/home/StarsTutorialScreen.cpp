/*
 * Presents a list of items one after another, then two closing texts, and fades the screen out
 * when it is dismissed. OnLoaded hides the parts and starts the Presentation routine, which awaits
 * ShowItem for each item and then calls ShowClosingTexts. Input and routine meet in two fields:
 * _currentItem tells SkipStep which item a tap or back press finishes, and that item's Interrupted
 * flag ends the wait in ShowItem. The items' fades and pops carry their graphic as tween id, so
 * finishing an item or closing the screen can stop them.
 */
#include "game/screens/home/StarsTutorialScreen.h"

#include "engine/async/Routines.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"

namespace stowly::home {

namespace {

constexpr float ShadeFadeSeconds = 0.3f;
constexpr float IconFadeSeconds = 0.3f;
constexpr float PopSeconds = 0.4f;
// The arrow starts at 0.6 s and pops for PopSeconds (0.4 s), so it lands at 1.0 s, just as
// ItemSeconds lets the next item begin.
constexpr float ArrowDelay = 0.6f;
constexpr float ItemSeconds = 1.0f;
constexpr float GoDelay = 0.2f;
constexpr float CloseTextDelay = 0.4f;
constexpr float CloseFadeSeconds = 0.3f;

engine::Tween FadeGraphic(engine::Graphic& graphic, float target, float seconds) {
    // The lambdas capture a Ref rather than the reference, so each step can test whether the
    // graphic still exists; once it is gone, reading gives 0 and writing does nothing.
    engine::Ref<engine::Graphic> ref(graphic);
    return engine::Tweens::To(
        graphic, [ref] { return ref ? ref->GetColor().a : 0.0f; },
        [ref](float alpha) {
            if (ref) {
                engine::Color color = ref->GetColor();
                color.a = alpha;
                ref->SetColor(color);
            }
        },
        target, seconds);
}

void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

// Fades a graphic in from 0 to `alpha`; with `pop`, it also grows from nothing, with `popEase`.
void Appear(engine::Graphic& graphic, float alpha, float delay, bool pop, float fadeSeconds = IconFadeSeconds,
            engine::Ease popEase = engine::Ease::OutBack) {
    graphic.GetSceneObject().SetActive(true);
    SetAlpha(graphic, 0.0f);
    // Fade and pop share the graphic's id, so a single Kill stops both. For an icon the fade ends
    // at 0.3 s while the growth runs on to 0.4 s.
    FadeGraphic(graphic, alpha, fadeSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(delay)
        .SetId(engine::TweenId(&graphic));
    if (pop) {
        graphic.GetTransform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        engine::TransformTweens::Scale(graphic.GetTransform(), 1.0f, PopSeconds)
            .SetEase(popEase)
            .SetDelay(delay)
            .SetId(engine::TweenId(&graphic));
    }
}

} // namespace

void StarsTutorialScreen::Item::Describe(engine::TypeBuilder<Item>& type) {
    type.Field("Icon", &Item::Icon);
    type.Field("Arrow", &Item::Arrow);
    type.Field("Description", &Item::Description);
}

void StarsTutorialScreen::Item::Initialize() {
    if (Description) {
        // This has to be read before Appear sets the alpha to 0. A description laid out at alpha
        // 0.8 then fades back to 0.8 instead of full opacity.
        DescriptionAlpha = Description->GetColor().a;
        Description->GetSceneObject().SetActive(false);
    }
    for (engine::Image* image : {Icon.Get(), Arrow.Get()}) {
        if (image != nullptr) {
            image->GetSceneObject().SetActive(false);
        }
    }
}

void StarsTutorialScreen::Item::KillAllTweens() const {
    // The casts give the list one element type and make each id the address of the Graphic base,
    // which is what Appear used when it tagged the tweens.
    for (const engine::Graphic* graphic :
         {static_cast<const engine::Graphic*>(Icon.Get()), static_cast<const engine::Graphic*>(Arrow.Get()),
          static_cast<const engine::Graphic*>(Description.Get())}) {
        if (graphic != nullptr) {
            engine::Tweens::Kill(engine::TweenId(graphic));
        }
    }
}

void StarsTutorialScreen::Item::ShowImmediate() {
    // Running or still delayed tweens must stop first, or they would overwrite the final alpha and
    // scale set below.
    KillAllTweens();
    // ShowItem polls this flag and stops waiting on its next frame, which moves the presentation
    // to the next item.
    Interrupted = true;
    for (engine::Image* image : {Icon.Get(), Arrow.Get()}) {
        if (image != nullptr) {
            image->GetSceneObject().SetActive(true);
            image->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            SetAlpha(*image, 1.0f);
        }
    }
    // Only alpha needs restoring here, since the description is shown without the pop and its
    // scale is never changed.
    if (Description) {
        Description->GetSceneObject().SetActive(true);
        SetAlpha(*Description, DescriptionAlpha);
    }
}

void StarsTutorialScreen::Describe(engine::TypeBuilder<StarsTutorialScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &StarsTutorialScreen::_shade);
    type.Field("_items", &StarsTutorialScreen::_items);
    type.Field("_goText", &StarsTutorialScreen::_goText);
    type.Field("_closeText", &StarsTutorialScreen::_closeText);
}

void StarsTutorialScreen::OnLoaded(std::any parameters) {
    for (Item& item : _items) {
        item.Initialize();
    }
    for (engine::Text* text : {_goText.Get(), _closeText.Get()}) {
        if (text != nullptr) {
            text->GetSceneObject().SetActive(false);
        }
    }
    if (engine::Image* shade = _shade.Get()) {
        // The shade's own alpha is the fade target, so it is saved before being zeroed.
        const float alpha = shade->GetColor().a;
        SetAlpha(*shade, 0.0f);
        FadeGraphic(*shade, alpha, ShadeFadeSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetUnscaled(true)
            .SetId(engine::TweenId(this));
    }
    engine::Routines::Start(*this, Presentation(engine::Ref<StarsTutorialScreen>(*this)));
    Base::OnLoaded(std::move(parameters));
}

engine::Routine StarsTutorialScreen::Presentation(engine::Ref<StarsTutorialScreen> self) {
    // The screen may be destroyed while ShowItem is awaited, so self is tested again before each
    // pass and once more after the loop. With no items the routine goes straight to the closing
    // texts.
    for (std::size_t i = 0; self && i < self->_items.size(); ++i) {
        self->_currentItem = static_cast<int>(i);
        co_await ShowItem(self, i);
    }
    if (!self) {
        co_return;
    }
    // With −1 SkipStep returns false, so from here on a tap or back press closes the screen. Input
    // is switched off until the closing texts have begun to appear, so a tap meant for the last
    // item does not close it at once.
    self->_currentItem = -1;
    self->SetInteractable(false);
    self->ShowClosingTexts();
}

engine::Routine StarsTutorialScreen::ShowItem(engine::Ref<StarsTutorialScreen> self, std::size_t index) {
    {
        // The reference lives only in this block and is not kept across the frames awaited below;
        // the loop indexes the list again after testing self.
        Item& item = self->_items[index];
        item.Interrupted = false;
        if (item.Icon) {
            Appear(*item.Icon, 1.0f, 0.0f, true);
        }
        if (item.Description) {
            Appear(*item.Description, item.DescriptionAlpha, 0.0f, false, PopSeconds);
        }
        if (item.Arrow) {
            // The arrow eases in gently, with no overshoot, after the icon has landed.
            Appear(*item.Arrow, 1.0f, ArrowDelay, true, PopSeconds, engine::Ease::OutSine);
        }
    }
    // The wait ends after ItemSeconds of unscaled time, on interruption, or when the screen is
    // gone, whichever comes first.
    const double start = engine::Time::UnscaledTime();
    while (self && !self->_items[index].Interrupted && engine::Time::UnscaledTime() - start < ItemSeconds) {
        co_await engine::Routines::NextFrame();
    }
}

void StarsTutorialScreen::ShowClosingTexts() {
    if (engine::Text* go = _goText.Get()) {
        go->GetSceneObject().SetActive(true);
        Appear(*go, 1.0f, GoDelay, true);
    }
    engine::Ref<StarsTutorialScreen> self(*this);
    if (engine::Text* close = _closeText.Get()) {
        // As with the shade, the text fades to the alpha it was laid out with, not to 1.
        const float alpha = close->GetColor().a;
        close->GetSceneObject().SetActive(true);
        SetAlpha(*close, 0.0f);
        FadeGraphic(*close, alpha, PopSeconds)
            .SetEase(engine::Ease::OutSine)
            .SetDelay(CloseTextDelay)
            .SetId(engine::TweenId(this));
    }
    // Input returns at 0.4 s, when the close text starts to fade in, not at 0.8 s when it is fully
    // shown. The tween carries the screen's id, so Close cancels it.
    engine::Tweens::Delay(*this, CloseTextDelay, [self] {
        if (self) {
            self->SetInteractable(true);
        }
    }).SetId(engine::TweenId(this));
}

bool StarsTutorialScreen::SkipStep() {
    // Outside the presentation the index is −1, which both callers take as leave to close.
    if (_currentItem < 0 || _currentItem >= static_cast<int>(_items.size())) {
        return false;
    }
    _items[static_cast<std::size_t>(_currentItem)].ShowImmediate();
    return true;
}

void StarsTutorialScreen::HandlePointerClick(engine::PointerEventData& data) {
    if (!Interactable() || _closing) {
        return;
    }
    // The event is marked as used only when the tap is acted on; ignored taps return before this.
    data.used = true;
    if (!SkipStep()) {
        Close();
    }
}

void StarsTutorialScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    // Suppress is set when the press is ignored or spent on finishing an item. When it closes the
    // screen, the result is left untouched.
    if (!Interactable() || _closing) {
        args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
        return;
    }
    if (SkipStep()) {
        args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
        return;
    }
    Close();
}

void StarsTutorialScreen::Close(std::any result) {
    if (_closing) {
        return;
    }
    _closing = true;
    ClosingStarted();
    // This stops the shade fade, the close text's fade and the delayed return of input. It comes
    // before the closing fade is created.
    engine::Tweens::Kill(engine::TweenId(this));
    for (const Item& item : _items) {
        item.KillAllTweens();
    }
    engine::CanvasGroup* group = RootCanvasGroup();
    // Without a canvas group there is nothing to fade, so the screen closes immediately.
    if (group == nullptr) {
        Base::Close(std::move(result));
        return;
    }
    engine::Ref<StarsTutorialScreen> self(*this);
    engine::Ref<engine::CanvasGroup> groupRef(*group);
    // The result has to outlast this call until the fade completes; copies of the callback share
    // the one value.
    auto kept = std::make_shared<std::any>(std::move(result));
    engine::Tweens::To(
        *this, [groupRef] { return groupRef ? groupRef->Alpha() : 0.0f; },
        [groupRef](float alpha) {
            if (groupRef) {
                groupRef->SetAlpha(alpha);
            }
        },
        0.0f, CloseFadeSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaled(true)
        .OnComplete([self, kept] {
            if (self) {
                // The qualified call goes to the base directly. A plain Close would re-enter this
                // override and return at the _closing check.
                self->Base::Close(*kept);
            }
        });
}

} // namespace stowly::home
