/*
 * Shows a marker over an item, holds it at full white, fades image and text together and then
 * hides it. ShowForStuff restarts the whole cycle at each call, and the tap detector is active
 * only while the badge is shown.
 */
#include "game/screens/hud/InvalidStuffBadge.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/input/ScreenTapDetector.h"

namespace stowly {
namespace {

// Animates only the alpha. The colour is read afresh at each step, so red, green and blue keep
// whatever values they have at that moment.
engine::Tween FadeOut(engine::Graphic& graphic, float duration, float delay) {
    engine::Graphic* target = &graphic;
    return engine::Tweens::To(
               graphic, [target] { return target->GetColor().a; },
               [target](float alpha) {
                   engine::Color color = target->GetColor();
                   color.a = alpha;
                   target->SetColor(color);
               },
               0.0f, duration)
        .SetDelay(delay);
}

} // namespace

void InvalidStuffBadge::Describe(engine::TypeBuilder<InvalidStuffBadge>& type) {
    type.Base<StuffMarker>();
    type.Field("_text", &InvalidStuffBadge::_text);
    type.Field("_tapDetector", &InvalidStuffBadge::_tapDetector);
}

void InvalidStuffBadge::HandleStarted() {
    if (_tapDetector) {
        _tapDetector->Tap.Subscribe(*this, &InvalidStuffBadge::Hide);
    }
}

void InvalidStuffBadge::ShowForStuff(Stuff& stuff, engine::Canvas& canvas) {
    Link(stuff, canvas);
    if (_tapDetector) {
        _tapDetector->GetSceneObject().SetActive(true);
    }
    const engine::TweenId id(this);
    // An earlier fade must end first, or its completion would hide the badge too soon. Shown at 0
    // s and again at 2 s, the badge would vanish at 3.25 s by the old fade instead of at 5.25 s by
    // the new one.
    engine::Tweens::Kill(id);
    if (engine::Graphic* image = GetImage()) {
        // An earlier fade may have left the alpha anywhere down to 0, so it is reset before the
        // new fade starts.
        image->SetColor(engine::Color::White());
        FadeOut(*image, FadeDuration, FadeDelay).SetId(id);
    }
    if (_text) {
        _text->SetColor(engine::Color::White());
        // Only the text's fade carries the hide; the image's fade has the same delay and duration
        // and ends with it.
        FadeOut(*_text, FadeDuration, FadeDelay).SetId(id).OnComplete([this] { Hide(); });
    }
}

void InvalidStuffBadge::Hide() {
    if (_tapDetector) {
        _tapDetector->GetSceneObject().SetActive(false);
    }
    Unlink();
}

} // namespace stowly
