#pragma once

#include <any>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class Graphic;
class Image;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly::home {

/// A one-time full screen that explains the stars, item by item (icon, description, arrow), after the player's
/// first skin purchase; a tap finishes the item being presented, and once every item shows, a tap or the back
/// button closes it. Opened through `Show` from the scene "StarsTutorialScreen". Main thread only.
class StarsTutorialScreen final : public quillora::ui::UIScreen<StarsTutorialScreen>,
                                  public engine::IPointerClickHandler {
public:
    using Base = quillora::ui::UIScreen<StarsTutorialScreen>;

    /// One presented part of the explanation.
    struct Item {
        engine::Ref<engine::Image> Icon;
        engine::Ref<engine::Image> Arrow;
        engine::Ref<engine::Text> Description;
        bool Interrupted = false;
        float DescriptionAlpha = 1.0f;

        static void Describe(engine::TypeBuilder<Item>& type);
        /// Hides the three parts and remembers the description's alpha.
        void Initialize();
        /// The whole presentation at once.
        void ShowImmediate();
        void KillAllTweens() const;
    };

    /// "_shade", "_items", "_goText", "_closeText".
    static void Describe(engine::TypeBuilder<StarsTutorialScreen>& type);

    void OnLoaded(std::any parameters) override;
    /// Fades out, then closes.
    void Close(std::any result = {}) override;
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;
    void HandlePointerClick(engine::PointerEventData& data) override;

    /// Finishes the item being presented; false when none is.
    bool SkipStep();
    /// The index of the item being presented, or −1.
    int CurrentItem() const { return _currentItem; }

private:
    static engine::Routine Presentation(engine::Ref<StarsTutorialScreen> self);
    static engine::Routine ShowItem(engine::Ref<StarsTutorialScreen> self, std::size_t index);
    void ShowClosingTexts();

    engine::Ref<engine::Image> _shade;
    std::vector<Item> _items;
    engine::Ref<engine::Text> _goText;
    engine::Ref<engine::Text> _closeText;
    int _currentItem = -1;
    bool _closing = false;
};

} // namespace stowly::home
