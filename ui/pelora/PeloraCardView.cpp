/*
 * Drives one drawn card: creation fills in corners, texts, icons and button handlers, and binding
 * attaches the SDK's card. From then on each update refreshes the countdown, or destroys the whole
 * object once the bound card is closed or gone. The card is held weakly, so every use locks it
 * first and copes with null. Buttons only close the card; removing the drawing is left to the
 * update.
 */
#include "ui/pelora/PeloraCardView.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "pelora/Card.h"
#include "pelora/Pelora.h"
#include "ui/controls/QuillButton.h"
#include "ui/images/RoundedRectImage.h"
#include "ui/localisation/BidirectionalTextUtils.h"

namespace quillora::pelora_tools {
namespace {

/// Raster height of a card's icon; the icons stand well under a quarter of the reference height.
constexpr int IconPixelHeight = 256;
/// Raster height of the corner disc: a quarter of it covers the largest corner at the reference size.
constexpr int CornerPixelHeight = 128;
constexpr std::string_view SecondsPlaceholder = "{0}";

// An unassigned element or an empty key leaves the template's own text in place.
void Show(const engine::Ref<engine::Text>& text, const std::string& key) {
    if (text && !key.empty()) {
        text->SetText(PeloraCardView::DisplayText(key));
    }
}

} // namespace

void PeloraCardView::Describe(engine::TypeBuilder<PeloraCardView>& type) {
    using V = PeloraCardView;
    // The strings name the fields in the type's description, so data that uses these names depends
    // on them staying unchanged.
    type.Field("_canvas", &V::_canvas);
    type.Field("_title", &V::_title);
    type.Field("_titleKey", &V::_titleKey);
    type.Field("_body", &V::_body);
    type.Field("_bodyKey", &V::_bodyKey);
    type.Field("_closeButton", &V::_closeButton);
    type.Field("_closeLabel", &V::_closeLabel);
    type.Field("_closeKey", &V::_closeKey);
    type.Field("_actionButton", &V::_actionButton);
    type.Field("_actionLabel", &V::_actionLabel);
    type.Field("_actionKey", &V::_actionKey);
    type.Field("_countdown", &V::_countdown);
    type.Field("_countdownKey", &V::_countdownKey);
    type.Field("_progress", &V::_progress);
    type.Field("_icons", &V::_icons);
    type.Field("_iconPath", &V::_iconPath);
    type.Field("_cornerSprite", &V::_cornerSprite);
}

std::string PeloraCardView::DisplayText(const std::string& key) {
    const std::optional<pelora::Pelora::LocalizedMessage> message = pelora::Pelora::GetLocalizedMessage(key);
    if (!message) {
        // An unknown key is shown as it is.
        return key;
    }
    // A message that fell back to the default language is not reordered, even while the current
    // language is Arabic.
    const bool rightToLeft =
        pelora::Pelora::CurrentLanguage() == pelora::Language::Arabic && !message->isDefaultLanguage;
    return rightToLeft ? localization::unicode::BidirectionalTextUtils::ConvertToLtr(message->text) : message->text;
}

void PeloraCardView::HandleCreated() {
    RoundCorners();
    ShowTexts();
    if (!_iconPath.empty()) {
        const auto sprite = engine::SpriteLibrary::Load(_iconPath, IconPixelHeight);
        for (const engine::Ref<engine::Image>& icon : _icons) {
            if (icon) {
                icon->SetSprite(sprite.get());
                icon->SetPreserveAspect(true);
            }
        }
    }
    // Both buttons do the same thing, and a template may leave either one out.
    for (const engine::Ref<ui::QuillButton>& button : {_closeButton, _actionButton}) {
        if (button) {
            button->OnClick.SubscribeFor(GetLifetime(), [this] { CloseCard(); });
        }
    }
}

void PeloraCardView::Bind(const std::shared_ptr<pelora::Card>& card) {
    _card = card;
    // Remembers that there was a card, because an expired weak reference looks the same as one
    // never set. The banner, bound to null, keeps this false and so stays.
    _hadCard = card != nullptr;
    if (_canvas) {
        _canvas->SetSortingOrder(pelora::Pelora::CanvasSortingOrder());
    }
    // Shows the right time at once instead of waiting for the first update.
    ShowTime();
}

bool PeloraCardView::HasOpenCard() const {
    const std::shared_ptr<pelora::Card> card = _card.lock();
    return card != nullptr && card->IsOpen();
}

// True for an open card without a running time, which has no countdown to show.
bool PeloraCardView::WaitsForThePlayer() const {
    const std::shared_ptr<pelora::Card> card = _card.lock();
    return card != nullptr && card->IsOpen() && card->RunSeconds() <= 0.0f;
}

ui::QuillButton* PeloraCardView::CloseButton() const {
    return _closeButton.Get();
}

void PeloraCardView::HandleUpdate() {
    if (_hadCard && !HasOpenCard()) {
        engine::SceneObject::Destroy(GetSceneObject());
        return;
    }
    ShowTime();
}

void PeloraCardView::RoundCorners() {
    if (_cornerSprite.empty()) {
        return;
    }
    const auto disc = engine::SpriteLibrary::Load(_cornerSprite, CornerPixelHeight);
    std::vector<ui::RoundedRectImage*> images;
    // The flag includes inactive children, so parts switched on later have their corners too.
    GetSceneObject().GetComponentsInChildren(images, true);
    for (ui::RoundedRectImage* image : images) {
        // An image that already has a sprite keeps it.
        if (image->Sprite() == nullptr) {
            image->SetSprite(disc.get());
        }
    }
}

void PeloraCardView::ShowTexts() {
    Show(_title, _titleKey);
    Show(_body, _bodyKey);
    Show(_closeLabel, _closeKey);
    Show(_actionLabel, _actionKey);
}

void PeloraCardView::ShowTime() {
    const std::shared_ptr<pelora::Card> card = _card.lock();
    // Cards without a running time stop here, which also keeps the division below from dividing by
    // zero.
    if (card == nullptr || card->RunSeconds() <= 0.0f) {
        return;
    }
    const float left = card->SecondsLeft();
    if (_progress) {
        // The bar fills as time passes: with 7.5 of 30 seconds left it stands at 0.75.
        _progress->SetFillAmount(1.0f - left / card->RunSeconds());
    }
    // Rounded up, so 7.5 seconds left reads 8 and 0 appears only when the time is over.
    const int seconds = static_cast<int>(std::ceil(left));
    // The text is rebuilt only when the whole second changes, while the bar moves on every call.
    if (_countdown && !_countdownKey.empty() && seconds != _shownSeconds) {
        _shownSeconds = seconds;
        std::string line = DisplayText(_countdownKey);
        // Only the first placeholder is replaced; a text without one is shown unchanged.
        if (const std::size_t at = line.find(SecondsPlaceholder); at != std::string::npos) {
            line.replace(at, SecondsPlaceholder.size(), std::to_string(seconds));
        }
        _countdown->SetText(std::move(line));
    }
}

void PeloraCardView::CloseCard() {
    // A click after the card is gone does nothing.
    if (const std::shared_ptr<pelora::Card> card = _card.lock()) {
        card->Close();
    }
}

} // namespace quillora::pelora_tools
