#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Image;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine

namespace pelora {
class Card;
}

namespace quillora::ui {
class QuillButton;
}

namespace quillora::pelora_tools {

/// The drawing of one of the SDK's cards (or of its banner, which has no card): its texts come from the SDK's text
/// table by key, in display order for right-to-left languages; its close and action buttons close the card; a timed
/// card shows the seconds left and a bar that fills as they run. It destroys its object once its card has closed,
/// however it closed. Main thread only.
class PeloraCardView final : public engine::Component {
public:
    /// Stored under "_canvas", "_title", "_titleKey", "_body", "_bodyKey", "_closeButton", "_closeLabel",
    /// "_closeKey", "_actionButton", "_actionLabel", "_actionKey", "_countdown", "_countdownKey" (a text with "{0}"
    /// for the whole seconds left), "_progress" (a filled image) and "_icons" (images that all show the drawing
    /// "_iconPath" under the assets folder) and "_cornerSprite" (the round drawing that gives every rounded rectangle
    /// of the card without a sprite of its own its corners).
    static void Describe(engine::TypeBuilder<PeloraCardView>& type);

    /// Ties the view to `card` and puts its canvas at the SDK's sorting order. A view without a card (the
    /// banner) stays until its object is destroyed.
    void Bind(const std::shared_ptr<pelora::Card>& card);
    /// Whether its card is still open; false for a view without a card.
    bool HasOpenCard() const;
    /// Whether its open card waits for the player (a rate prompt, the privacy text) instead of closing by itself.
    bool WaitsForThePlayer() const;
    /// The button that closes the card without its action; null when the drawing has none.
    ui::QuillButton* CloseButton() const;

    /// The SDK's text of `key` as the view shows it: in display order for a right-to-left language, the key itself
    /// when the table lacks it.
    static std::string DisplayText(const std::string& key);

protected:
    void HandleCreated() override;
    void HandleUpdate() override;

private:
    void ShowTexts();
    void RoundCorners();
    void ShowTime();
    void CloseCard();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Text> _title;
    std::string _titleKey;
    engine::Ref<engine::Text> _body;
    std::string _bodyKey;
    engine::Ref<ui::QuillButton> _closeButton;
    engine::Ref<engine::Text> _closeLabel;
    std::string _closeKey;
    engine::Ref<ui::QuillButton> _actionButton;
    engine::Ref<engine::Text> _actionLabel;
    std::string _actionKey;
    engine::Ref<engine::Text> _countdown;
    std::string _countdownKey;
    engine::Ref<engine::Image> _progress;
    std::vector<engine::Ref<engine::Image>> _icons;
    std::string _iconPath;
    std::string _cornerSprite = "sprites/ui/disc.svg";
    std::weak_ptr<pelora::Card> _card;
    bool _hadCard = false;
    int _shownSeconds = -1;
};

} // namespace quillora::pelora_tools
