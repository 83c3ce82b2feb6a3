/*
 * Shows the console's pages as cells of one horizontal row and moves between them through
 * `_scroll`. Page requests become cell snaps while open and are only remembered while closed. The
 * selected index flows back from the scroll: whenever the content moves, `OnContentMoved` derives
 * it from the position, so drags and arrow buttons share one source.
 */
#include "devconsole/view/ConsoleDashboard.h"

#include "devconsole/IConsoleDashboardWidget.h"
#include "devconsole/IConsolePage.h"
#include "devconsole/view/ConsoleDashboardScroll.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

// Used for pages; resets the local scale to one after reparenting, then applies the layout.
// Without a parent the rectangle is left where it is.
void PlaceUnder(engine::RectTransform& rect, engine::RectTransform* parent) {
    if (parent == nullptr) {
        return;
    }
    rect.GetSceneObject().SetParent(&parent->GetSceneObject(), false);
    rect.GetTransform().SetLocalScale(engine::Vector3::One());
    rect.Apply();
}

} // namespace

void ConsoleDashboard::Describe(engine::TypeBuilder<ConsoleDashboard>& type) {
    type.Field("_toolbar", &ConsoleDashboard::_toolbar);
    type.Field("_pagesRoot", &ConsoleDashboard::_pagesRoot);
    type.Field("_scroll", &ConsoleDashboard::_scroll);
    type.Field("_pageLeftButton", &ConsoleDashboard::_pageLeftButton);
    type.Field("_pageRightButton", &ConsoleDashboard::_pageRightButton);
    type.Field("_closeConsoleButton1", &ConsoleDashboard::_closeConsoleButton1);
    type.Field("_closeConsoleButton2", &ConsoleDashboard::_closeConsoleButton2);
}

void ConsoleDashboard::HandleCreated() {
    if (_scroll) {
        _scroll->ContentPositionChanged.Subscribe(*this, &ConsoleDashboard::OnContentMoved);
    }
    if (_pageLeftButton) {
        // May ask for page -1 (or, on the right, one past the last); the scroll clamps the index
        // and turns it into an overshoot.
        _pageLeftButton->OnClick.Subscribe(*this, [this] { MoveToPage(_selectedPageIndex - 1); });
    }
    if (_pageRightButton) {
        _pageRightButton->OnClick.Subscribe(*this, [this] { MoveToPage(_selectedPageIndex + 1); });
    }
    for (engine::Button* close : {_closeConsoleButton1.Get(), _closeConsoleButton2.Get()}) {
        if (close != nullptr) {
            close->OnClick.Subscribe(*this, [this] { CloseConsoleTriggered.Raise(); });
        }
    }
}

void ConsoleDashboard::UpdateArrows() {
    const bool several = _pages.size() > 1;
    for (engine::Button* arrow : {_pageLeftButton.Get(), _pageRightButton.Get()}) {
        if (arrow != nullptr) {
            arrow->GetSceneObject().SetActive(several);
        }
    }
}

void ConsoleDashboard::Open() {
    UpdateArrows();
    GetSceneObject().SetActive(true);
    // Must be set before the `MoveToPage` below, which would otherwise only store the index.
    _isOpen = true;
    if (_isFirstOpen) {
        _isFirstOpen = false;
        // The order matters: the layout pass gives the content its size, the grid is then counted
        // from that size, and only then can a snap find its cell.
        engine::Canvas::ForceUpdateCanvases();
        if (_scroll) {
            _scroll->UpdateGridDimensions();
        }
        MoveToPage(_selectedPageIndex, false);
    }
}

void ConsoleDashboard::Close() {
    _isOpen = false;
    GetSceneObject().SetActive(false);
}

void ConsoleDashboard::AddPage(IConsolePage& page) {
    // The order of adding sets the index: the first page is cell {0, 0}, the second {1, 0}.
    _pages.push_back(&page);
    PlaceUnder(page.GetRectTransform(), _pagesRoot.Get());
}

void ConsoleDashboard::MoveToPage(int index, bool animate) {
    if (!_isOpen) {
        _selectedPageIndex = index;
        return;
    }
    // `_selectedPageIndex` isn't set here; it follows as the content moves.
    if (_scroll) {
        _scroll->SnapToCell({index, 0}, animate);
    }
}

void ConsoleDashboard::MoveToPage(IConsolePage& page, bool animate) {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (_pages[i] == &page) {
            MoveToPage(static_cast<int>(i), animate);
            return;
        }
    }
}

void ConsoleDashboard::AddToolbarWidget(IConsoleDashboardWidget& widget) {
    engine::RectTransform& rect = widget.GetRectTransform();
    if (_toolbar) {
        rect.GetSceneObject().SetParent(&_toolbar->GetSceneObject(), false);
        rect.Apply();
    }
}

void ConsoleDashboard::OnContentMoved() {
    if (_scroll) {
        // Changes halfway between two pages, even during an animation, so an arrow pressed mid-way
        // counts from the page that is nearest then.
        _selectedPageIndex = _scroll->GetCellIndex(_scroll->ContentPosition()).x;
    }
}

} // namespace vantor::devconsole
