/*
 * Shows one localised text with a bounce and an animated outline, and hides it again by timer or
 * on request. The Show overloads and ShowRandom all end in the Show that takes a
 * LocalizedStringValue, which cancels the earlier showing's tweens before starting its own. Two
 * tween ids keep the work apart: the announcer's id marks the delayed Hide, and the text's id
 * marks the outline animation. HandleCreated must have recorded the outline width first, because
 * later calls animate towards it.
 */
#include "game/screens/hud/Announcer.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/animation/UiMotionExtensions.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly {
namespace {

engine::TweenId TextId(engine::Text& text) {
    // The cast to Graphic comes before the one to void, so the id is the address of the Graphic
    // base, which can differ from that of the Text object.
    return engine::TweenId(static_cast<const void*>(static_cast<engine::Graphic*>(&text)));
}

engine::Tween OutlineTween(engine::Text& text, float alpha, float width, float duration) {
    engine::Text* target = &text;
    // One Vector2 tween drives both outline values, with alpha in x and width in y, so they share
    // the same timing and easing.
    auto read = [target] { return engine::Vector2(target->OutlineColor().a, target->OutlineWidth()); };
    auto write = [target](engine::Vector2 value) {
        engine::Color color = target->OutlineColor();
        color.a = value.x;
        target->SetOutlineColor(color);
        target->SetOutlineWidth(value.y);
    };
    return engine::Tweens::To(text, read, write, engine::Vector2(alpha, width), duration).SetUnscaled(true);
}

} // namespace

void Announcer::LocalizedStringValue::Describe(engine::TypeBuilder<LocalizedStringValue>& type) {
    type.Field("key", &LocalizedStringValue::key);
    type.Field("inactiveServiceText", &LocalizedStringValue::inactiveServiceText);
}

void Announcer::Describe(engine::TypeBuilder<Announcer>& type) {
    type.Field("_text", &Announcer::_text);
    type.Field("_localizedText", &Announcer::_localizedText);
    type.Field("_goodOutlineColor", &Announcer::_goodOutlineColor);
    type.Field("_badOutlineColor", &Announcer::_badOutlineColor);
    type.Field("_good", &Announcer::_good);
    type.Field("_bad", &Announcer::_bad);
}

void Announcer::HandleCreated() {
    if (!_text) {
        return;
    }
    engine::Color color = _text->GetColor();
    color.a = 0.0f;
    _text->SetColor(color);
    // The text's own outline band stands for the outline effect; a text without one animates alone.
    _outlineWidth = _text->OutlineWidth();
    // The width is set to 0 only after it was stored above; HasOutline goes by the stored value
    // and so stays true while the outline is collapsed.
    if (HasOutline()) {
        SetOutline(_text->OutlineColor(), 0.0f);
    }
}

bool Announcer::HasOutline() const {
    return _outlineWidth > 0.0f;
}

void Announcer::SetOutline(const engine::Color& color, float width) {
    // The alpha of the given colour is dropped: the outline starts transparent and OutlineTween
    // raises it. The text is not tested here, so callers check it first.
    engine::Color transparent = color;
    transparent.a = 0.0f;
    _text->SetOutlineColor(transparent);
    _text->SetOutlineWidth(width);
}

void Announcer::Show(const LocalizedStringValue& value, float time, std::optional<engine::Color> outlineColor) {
    const engine::Color color = outlineColor.value_or(_goodOutlineColor);
    GetSceneObject().SetActive(true);
    // Cancels the hide timer of an earlier showing. A word shown for 0.8 s hides at 1.2 s; without
    // this, a second one shown at 1.0 s would vanish 0.2 s later.
    engine::Tweens::Kill(engine::TweenId(this));
    if (!_text) {
        return;
    }
    engine::Tweens::Kill(TextId(*_text));
    if (_localizedText) {
        _localizedText->SetKey(value.key, value.inactiveServiceText, true);
    }
    // Restores full scale in case an interrupted bounce left the text at another size.
    _text->GetTransform().SetLocalScale(engine::Vector3::One());
    quillora::UiMotionExtensions::AnimateShowBounce(*static_cast<engine::Graphic*>(_text.Get()), ShowDuration,
                                                    ShowMaxScale);
    if (HasOutline()) {
        SetOutline(color, 0.0f);
        // The outline grows from 0.1 s to 0.3 s, so it is complete before the 0.4 s bounce ends.
        OutlineTween(*_text, 1.0f, _outlineWidth, OutlineDuration)
            .SetEase(engine::Ease::InQuad)
            .SetDelay(OutlineDelay)
            .SetId(TextId(*_text));
    }
    // Zero and negative times schedule nothing. ShowDuration is added so that the time counts from
    // the end of the bounce: 0.8 s gives a hide at 1.2 s.
    if (time > 0.0f) {
        engine::Tweens::Delay(*this, time + ShowDuration, [this] { Hide(); }).SetId(engine::TweenId(this));
    }
}

void Announcer::Show(const std::string& key, const std::string& inactiveServiceText, float time,
                     std::optional<engine::Color> outlineColor) {
    Show(LocalizedStringValue{key, inactiveServiceText}, time, outlineColor);
}

void Announcer::Show(const std::string& key, float time, std::optional<engine::Color> outlineColor) {
    Show(LocalizedStringValue{key, key}, time, outlineColor);
}

void Announcer::ShowRandom(const std::vector<LocalizedStringValue>& values, float time, const engine::Color& color) {
    if (values.empty()) {
        return;
    }
    // The count is passed as the upper bound, so the index stays inside the list only because
    // Range leaves that bound out.
    const int index = engine::Random::Range(0, static_cast<int>(values.size()));
    Show(values[static_cast<std::size_t>(index)], time, color);
}

void Announcer::ShowGood() {
    ShowRandom(_good, ShortTime, _goodOutlineColor);
}

void Announcer::ShowGoodInfinite() {
    // The negative time skips the hide timer in Show, so the word stays until Hide or another
    // showing.
    ShowRandom(_good, -1.0f, _goodOutlineColor);
}

void Announcer::ShowBad() {
    ShowRandom(_bad, ShortTime, _badOutlineColor);
}

void Announcer::Hide() {
    // A hide on request must also drop the pending timer, or Hide would run a second time.
    engine::Tweens::Kill(engine::TweenId(this));
    if (!_text) {
        GetSceneObject().SetActive(false);
        return;
    }
    engine::Tweens::Kill(TextId(*_text));
    engine::Ref<engine::SceneObject> self(GetSceneObject());
    quillora::UiMotion motion =
        quillora::UiMotionExtensions::AnimateHideBounce(*static_cast<engine::Graphic*>(_text.Get()), HideDuration);
    // Deactivation waits for the scale motion to complete; doing it at once would cut the bounce
    // off. The Ref covers an object destroyed in the meantime.
    motion.scale.OnComplete([self] {
        if (self) {
            self->SetActive(false);
        }
    });
    if (HasOutline()) {
        // The outline shrinks over the same HideDuration that the bounce was given, so neither
        // outlasts the other.
        OutlineTween(*_text, 0.0f, 0.0f, HideDuration).SetEase(engine::Ease::OutQuad).SetId(TextId(*_text));
    }
}

} // namespace stowly
