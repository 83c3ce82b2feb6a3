#pragma once

#include <vector>

#include "devconsole/IConsoleDashboardDesigner.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Button;
class RectTransform;
} // namespace engine

namespace vantor::devconsole {

class ConsoleDashboardScroll;
class IConsolePage;

/// The full-screen part of the console: a toolbar, the pages side by side in a paged scroll, arrows between pages
/// and two close buttons. Closed (inactive) until the console opens. Main thread only.
class ConsoleDashboard final : public engine::Component, public IConsoleDashboardDesigner {
public:
    static void Describe(engine::TypeBuilder<ConsoleDashboard>& type);

    /// Raised by either close button.
    engine::Event<> CloseConsoleTriggered;

    /// Shows the dashboard; the first time, jumps to the selected page without animation.
    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }
    /// Appends `page`, which lives as long as the dashboard.
    void AddPage(IConsolePage& page);
    const std::vector<IConsolePage*>& Pages() const { return _pages; }
    int SelectedPageIndex() const { return _selectedPageIndex; }
    /// Snaps to page `index` when open (out of range: the nearest end, overshooting a little); when closed only
    /// remembers it for the first opening.
    void MoveToPage(int index, bool animate = true);
    /// Nothing when the dashboard doesn't hold `page`.
    void MoveToPage(IConsolePage& page, bool animate = true);
    void AddToolbarWidget(IConsoleDashboardWidget& widget) override;

protected:
    void HandleCreated() override;

private:
    void OnContentMoved();
    void UpdateArrows();

    engine::Ref<engine::RectTransform> _toolbar;
    engine::Ref<engine::RectTransform> _pagesRoot;
    engine::Ref<ConsoleDashboardScroll> _scroll;
    engine::Ref<engine::Button> _pageLeftButton;
    engine::Ref<engine::Button> _pageRightButton;
    engine::Ref<engine::Button> _closeConsoleButton1;
    engine::Ref<engine::Button> _closeConsoleButton2;
    std::vector<IConsolePage*> _pages; // components under `_pagesRoot`, which die with the dashboard
    int _selectedPageIndex = 0;
    bool _isFirstOpen = true;
    bool _isOpen = false;
};

} // namespace vantor::devconsole
