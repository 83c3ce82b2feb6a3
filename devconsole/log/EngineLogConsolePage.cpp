/*
 * Shows the engine's log as a scrolling list with type filters, counters and an optional overlay.
 * HandleCreated wires up the buttons and the scroll view, and Init then creates the overlay and
 * toolbar toggle and starts Drain. Once per frame Drain moves records from the shared cache into
 * rows through AddRecord, which reuses the oldest row once Capacity is reached. Filtering only
 * shows or hides rows, so no record is lost by it. Autoscroll has three modes, so that a pause
 * caused by touching the list can end by itself while one chosen with the button stands.
 */
#include "devconsole/log/EngineLogConsolePage.h"

#include <algorithm>

#include "devconsole/ConsoleStateData.h"
#include "devconsole/ConsoleUtils.h"
#include "devconsole/IConsoleDashboardDesigner.h"
#include "devconsole/IConsoleOverlayDesigner.h"
#include "devconsole/IDevConsoleDesigner.h"
#include "devconsole/InternalResources.h"
#include "devconsole/log/EngineLogOverlay.h"
#include "devconsole/log/EngineLogUtils.h"
#include "devconsole/log/LogRecordDetailsView.h"
#include "devconsole/log/LogRecordView.h"
#include "devconsole/log/LogRecordsCache.h"
#include "devconsole/log/OverlayCounter.h"
#include "devconsole/view/DimensionsChangeHandler.h"
#include "devconsole/view/NestedScrollRect.h"
#include "devconsole/widgets/ToolbarToggleButton.h"
#include "engine/async/Routines.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

// The height at which the toolbar icon is loaded, in pixels.
constexpr int ToolbarIconPixelHeight = 64;
// Resting at the list's bottom-left corner counts as having scrolled back to the latest row.
constexpr float BottomNormalizedY = 0.0f;
// Leaves a tenth of the horizontal range as tolerance, so the list need not be exactly at its left
// edge.
constexpr float LeftNormalizedX = 0.1f;

// A page layout may lack a button, so the reference is tested here and callers can pass it on
// unchecked.
void SetBottomText(const engine::Ref<ToolbarToggleButton>& button, int count) {
    if (button) {
        button->SetBottomText(std::to_string(count));
    }
}

} // namespace

// Registers the fields under explicit names. The strings are separate from the member pointers, so
// renaming a member in C++ does not change the name it is registered by.
void EngineLogConsolePage::Describe(engine::TypeBuilder<EngineLogConsolePage>& type) {
    type.Base<ConsolePage>();
    type.Field("_rowTemplate", &EngineLogConsolePage::_rowTemplate);
    type.Field("_overlayTemplate", &EngineLogConsolePage::_overlayTemplate);
    type.Field("_toolbarIcon", &EngineLogConsolePage::_toolbarIcon);
    type.Field("_scrollView", &EngineLogConsolePage::_scrollView);
    type.Field("_content", &EngineLogConsolePage::_content);
    type.Field("_contentDimensions", &EngineLogConsolePage::_contentDimensions);
    type.Field("_detailsView", &EngineLogConsolePage::_detailsView);
    type.Field("_errorsButton", &EngineLogConsolePage::_errorsButton);
    type.Field("_warningsButton", &EngineLogConsolePage::_warningsButton);
    type.Field("_infoButton", &EngineLogConsolePage::_infoButton);
    type.Field("_clearButton", &EngineLogConsolePage::_clearButton);
    type.Field("_autoscrollButton", &EngineLogConsolePage::_autoscrollButton);
}

EngineLogConsolePage& EngineLogConsolePage::Create() {
    return InternalResources::CreateFromResource<EngineLogConsolePage>("Pages/EngineLogPage");
}

EngineLogConsolePage& EngineLogConsolePage::AddEngineLogPage(IDevConsoleDesigner& designer) {
    EngineLogConsolePage& page = Create();
    designer.AddPage(page);
    EngineLogConsolePage* target = &page; // the page lives as long as the console's view
    // Init is deferred to an initialize action because it needs the designer's overlay and
    // dashboard. Until it runs, setters called on the returned page only record state.
    designer.AddInitializeAction([target](IDevConsoleDesigner& console) { target->Init(console); });
    return page;
}

void EngineLogConsolePage::HandleCreated() {
    // Pairs each filter button with the record types it controls, so the three share one wiring
    // loop. The entries hold addresses of the member references, and a button absent from the
    // layout is skipped.
    const std::pair<engine::Ref<ToolbarToggleButton>*, int> filters[] = {
        {&_errorsButton, EngineLogUtils::ErrorRecordMask},
        {&_warningsButton, EngineLogUtils::WarningRecordMask},
        {&_infoButton, EngineLogUtils::InfoRecordMask}};
    for (const auto& [button, mask] : filters) {
        if (ToolbarToggleButton* toggle = button->Get()) {
            // Set before subscribing, so that showing the initial filter does not come back as a
            // filter change.
            toggle->SetValue((_recordsFilter & mask) != 0);
            toggle->SetBottomText("0");
            // The mask is captured by value, because the array it comes from ends with this call
            // while the subscription goes on.
            const int bits = mask;
            toggle->ValueChanged.Subscribe(*this, [this, bits](ToolbarToggleButton& self) {
                ChangeRecordsFilter(bits, self.Value(), &self, true);
            });
        }
    }
    if (_clearButton) {
        _clearButton->ValueChanged.Subscribe(*this, [this](ToolbarToggleButton& self) {
            // The control is a toggle used as a push button: it is put back to off at each press,
            // ready for the next one.
            self.SetValue(false);
            Clear();
        });
    }
    if (_autoscrollButton) {
        _autoscrollButton->SetValue(_autoscroll == AutoscrollMode::Enabled);
        _autoscrollButton->ValueChanged.Subscribe(*this, [this](ToolbarToggleButton& self) {
            // Switching off by hand gives DisabledByButton, which OnScrolled never turns back on;
            // only the button does. Switching on also jumps to the latest row at once instead of
            // waiting for the next record.
            SetAutoscroll(self.Value() ? AutoscrollMode::Enabled : AutoscrollMode::DisabledByButton);
            if (_autoscroll == AutoscrollMode::Enabled) {
                ScrollToEnd();
            }
        });
    }
    if (_scrollView) {
        _scrollView->OnValueChanged.Subscribe(*this, [this](engine::Vector2) { OnScrolled(); });
        // A touch stops autoscroll only from on, so that the button's choice stands.
        _scrollView->InitializePotentialDrag.Subscribe(*this, [this](engine::PointerEventData&) {
            if (_autoscroll == AutoscrollMode::Enabled) {
                SetAutoscroll(AutoscrollMode::DisabledByScroll);
            }
        });
    }
    if (_contentDimensions) {
        // ScrollToEnd needs the content's height after layout, which a row just added has not
        // changed yet. Following the list is therefore tied to the change of size and not to
        // AddRecord.
        _contentDimensions->Changed.Subscribe(*this, [this] {
            if (_autoscroll == AutoscrollMode::Enabled) {
                ScrollToEnd();
            }
        });
    }
}

void EngineLogConsolePage::HandleDestroyed() {
    // Releases the reference only if Init took one, and the flag is cleared afterwards so that a
    // second call cannot release it twice.
    if (_referencesCache && LogRecordsCache::Current() != nullptr) {
        LogRecordsCache::Current()->DecReference();
    }
    _referencesCache = false;
}

void EngineLogConsolePage::Init(IDevConsoleDesigner& designer) {
    // A second run would create another overlay and toolbar toggle, take another cache reference
    // and start a second Drain.
    if (_initialized) {
        return;
    }
    EngineLogOverlay& overlay = InternalResources::CreateFromResource<EngineLogOverlay>(_overlayTemplate);
    overlay.Init();
    // The overlay is stored before Drain starts, because Count updates its counters with the very
    // first record.
    _overlay = overlay;
    if (IConsoleOverlayDesigner* layer = designer.Overlay()) {
        layer->AddWidget(overlay);
    }
    const engine::ISprite* icon =
        _toolbarIcon.empty() ? nullptr : engine::SpriteLibrary::Load(_toolbarIcon, ToolbarIconPixelHeight).get();
    ToolbarToggleButton& toggle = ConsoleUtils::CreateToolbarToggleButton("Log", icon);
    _toolbarToggle = toggle;
    toggle.ValueChanged.Subscribe(*this, [this](ToolbarToggleButton& self) { SetOverlayVisible(self.Value(), true); });
    if (IConsoleDashboardDesigner* dashboard = designer.Dashboard()) {
        dashboard->AddToolbarWidget(toggle);
    }
    // Must come before the SetOverlayVisible call below, which otherwise returns before it reaches
    // the overlay and the toggle.
    _initialized = true;
    // The stored choice wins over _overlayVisible, which serves as the fallback. Passing false for
    // keep avoids writing back a value that was only read.
    SetOverlayVisible(ConsoleStateData::GetBool(OverlayVisibleKey, _overlayVisible), false);
    if (LogRecordsCache* cache = LogRecordsCache::Current()) {
        cache->IncReference();
        _referencesCache = true;
    }
    ConsoleUtils::StartRoutine(Drain());
}

// An endless routine that does one pass per frame. The cache is looked up on each pass, so a frame
// without one simply adds nothing.
engine::Routine EngineLogConsolePage::Drain() {
    for (;;) {
        LogRecordsCache* cache = LogRecordsCache::Current();
        // Runs before records are taken, so rows created in this frame already get the current
        // width.
        FollowViewportWidth();
        LogRecord record;
        // At most Capacity records are taken per frame, which bounds the work after a burst. More
        // would be pointless in one pass, since each further record would overwrite a row filled
        // moments before; the rest wait for the next frame.
        for (int added = 0; cache != nullptr && added < Capacity && cache->TryDequeue(record); ++added) {
            AddRecord(record);
        }
        co_await engine::Routines::NextFrame();
    }
}

// Keeps the children of the content in order of arrival, oldest first. With a capacity of three
// and rows A, B, C, a new record D moves A's object to the end and refills it, giving B, C, D.
// Hidden rows count towards the capacity as well.
void EngineLogConsolePage::AddRecord(const LogRecord& record) {
    if (!_content) {
        return;
    }
    engine::SceneObject& content = _content->GetSceneObject();
    LogRecordView* row = nullptr;
    if (RowCount() < Capacity) {
        row = &InternalResources::CreateFromResource<LogRecordView>(_rowTemplate, {}, &content);
        // Subscribed only when a row is created. A reused row keeps its subscription, and since
        // the handler asks the clicked row for its record, it shows the current one; subscribing
        // again would open the details more than once.
        row->Click.Subscribe(*this, [this](LogRecordView& clicked) {
            if (_detailsView) {
                _detailsView->Show(clicked.Record());
            }
        });
    } else {
        engine::SceneObject& oldest = content.Child(0);
        oldest.SetAsLastSibling();
        row = oldest.GetComponent<LogRecordView>();
    }
    row->SetMinWidth(_rowMinWidth);
    row->SetRecord(record);
    // Set for new and reused rows alike, because a reused object may still be hidden or shown
    // according to its former record's type.
    row->GetSceneObject().SetActive((_recordsFilter & EngineLogUtils::GetRecordMask(record.Type)) != 0);
    engine::LayoutRebuilder::MarkLayoutForRebuild(*_content);
    Count(record);
}

// Counts records as they arrive, whatever the filter shows, and does not subtract when a row is
// reused. The totals can therefore exceed the number of rows; only Clear resets them. Information
// records have a button count but no overlay counter.
void EngineLogConsolePage::Count(const LogRecord& record) {
    OverlayCounter* errors = _overlay ? _overlay->ErrorsCounter() : nullptr;
    OverlayCounter* warnings = _overlay ? _overlay->WarningsCounter() : nullptr;
    switch (EngineLogUtils::GetCountKind(record.Type)) {
    case EngineLogUtils::CountKind::Errors:
        SetBottomText(_errorsButton, ++_errorsCount);
        if (errors != nullptr) {
            errors->Show(_errorsCount);
        }
        break;
    case EngineLogUtils::CountKind::Warnings:
        SetBottomText(_warningsButton, ++_warningsCount);
        if (warnings != nullptr) {
            warnings->Show(_warningsCount);
        }
        break;
    case EngineLogUtils::CountKind::Info:
        SetBottomText(_infoButton, ++_infoCount);
        break;
    case EngineLogUtils::CountKind::None:
        break;
    }
}

// Sets or clears the mask's bits and leaves the other types alone: with errors and warnings shown,
// disabling warnings leaves errors only. An unchanged filter returns early, which also ends the
// call if setting the button reports a change back here.
void EngineLogConsolePage::ChangeRecordsFilter(int mask, bool enable, ToolbarToggleButton* button, bool updateView) {
    const int filter = enable ? (_recordsFilter | mask) : (_recordsFilter & ~mask);
    if (filter == _recordsFilter) {
        return;
    }
    // Stored before the button is updated, so that a nested call from the button finds the new
    // filter and stops.
    _recordsFilter = filter;
    if (button != nullptr) {
        button->SetValue(enable);
    }
    if (!updateView) {
        return;
    }
    for (int i = 0; i < RowCount(); ++i) {
        LogRecordView* row = Row(i);
        if (row != nullptr) {
            // Visibility is worked out again from each row's record, so rows hidden earlier
            // reappear with their old content.
            row->GetSceneObject().SetActive((_recordsFilter & EngineLogUtils::GetRecordMask(row->Record().Type)) != 0);
        }
    }
    if (_content) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(*_content);
    }
}

bool EngineLogConsolePage::ShowErrors() const {
    return (_recordsFilter & EngineLogUtils::ErrorRecordMask) != 0;
}

EngineLogConsolePage& EngineLogConsolePage::SetShowErrors(bool value) {
    ChangeRecordsFilter(EngineLogUtils::ErrorRecordMask, value, _errorsButton.Get(), _initialized);
    return *this;
}

bool EngineLogConsolePage::ShowWarnings() const {
    return (_recordsFilter & EngineLogUtils::WarningRecordMask) != 0;
}

EngineLogConsolePage& EngineLogConsolePage::SetShowWarnings(bool value) {
    ChangeRecordsFilter(EngineLogUtils::WarningRecordMask, value, _warningsButton.Get(), _initialized);
    return *this;
}

bool EngineLogConsolePage::ShowInfo() const {
    return (_recordsFilter & EngineLogUtils::InfoRecordMask) != 0;
}

EngineLogConsolePage& EngineLogConsolePage::SetShowInfo(bool value) {
    ChangeRecordsFilter(EngineLogUtils::InfoRecordMask, value, _infoButton.Get(), _initialized);
    return *this;
}

// Only replaces the fallback that Init uses when no choice is stored, so it has to be called
// before Init; afterwards it does not move the overlay.
EngineLogConsolePage& EngineLogConsolePage::SetOverlayVisibleByDefault(bool value) {
    _overlayVisible = value;
    return *this;
}

// With keep set, as when the user presses the toolbar toggle, the choice is also stored for later
// runs of Init. Before initialization the value is only remembered. The toggle is updated along
// with the overlay, so the two agree whichever way the change came.
void EngineLogConsolePage::SetOverlayVisible(bool value, bool keep) {
    _overlayVisible = value;
    if (keep) {
        ConsoleStateData::SetBool(OverlayVisibleKey, value);
    }
    if (!_initialized) {
        return;
    }
    if (_overlay) {
        _overlay->SetVisible(value);
    }
    if (_toolbarToggle) {
        _toolbarToggle->SetValue(value);
    }
}

void EngineLogConsolePage::Clear() {
    if (LogRecordsCache* cache = LogRecordsCache::Current()) {
        // Waiting records are dropped first; otherwise Drain would fill the emptied list with them
        // in the next frame.
        cache->Clear();
    }
    _errorsCount = _warningsCount = _infoCount = 0;
    if (_content) {
        engine::SceneObject& content = _content->GetSceneObject();
        while (content.ChildCount() > 0) {
            engine::SceneObject& row = content.Child(content.ChildCount() - 1);
            // Detaching lowers the child count immediately, so the loop ends and RowCount is right
            // even if the object itself is destroyed later.
            row.SetParent(nullptr, false);
            engine::SceneObject::Destroy(row);
        }
        engine::LayoutRebuilder::MarkLayoutForRebuild(*_content);
    }
    for (const auto* button : {&_errorsButton, &_warningsButton, &_infoButton}) {
        SetBottomText(*button, 0);
    }
    if (_overlay) {
        for (OverlayCounter* counter : {_overlay->ErrorsCounter(), _overlay->WarningsCounter()}) {
            if (counter != nullptr) {
                counter->Clear();
            }
        }
    }
}

int EngineLogConsolePage::RowCount() const {
    return _content ? static_cast<int>(_content->GetSceneObject().ChildCount()) : 0;
}

// Returns null for an index outside the list. A null content gives a row count of 0, so the range
// check also guards the dereference below.
LogRecordView* EngineLogConsolePage::Row(int index) const {
    if (index < 0 || index >= RowCount()) {
        return nullptr;
    }
    return _content->GetSceneObject().Child(static_cast<std::size_t>(index)).GetComponent<LogRecordView>();
}

// The only place that changes the mode after construction, so the button always follows it. Both
// disabled modes look the same on the button.
void EngineLogConsolePage::SetAutoscroll(AutoscrollMode mode) {
    _autoscroll = mode;
    if (_autoscrollButton) {
        _autoscrollButton->SetValue(mode == AutoscrollMode::Enabled);
    }
}

void EngineLogConsolePage::OnScrolled() {
    if (!_scrollView) {
        return;
    }
    // While a finger still holds the list, autoscroll must not pull it away, even when the end has
    // been reached.
    if (_scrollView->IsDragging()) {
        return;
    }
    const engine::Vector2 position = _scrollView->NormalizedPosition();
    // Resumes only a pause that a touch caused. At (0.05, 0) the list counts as back at the latest
    // row and autoscroll returns; at (0.5, 0) it has been moved sideways to read a long line, so
    // it stays paused.
    if (_autoscroll == AutoscrollMode::DisabledByScroll && position.y <= BottomNormalizedY &&
        position.x <= LeftNormalizedX) {
        SetAutoscroll(AutoscrollMode::Enabled);
        ScrollToEnd();
    }
}

void EngineLogConsolePage::ScrollToEnd() {
    if (!_scrollView || !_content) {
        return;
    }
    // Ends any remaining glide, which would otherwise carry the list away from the position set
    // below.
    _scrollView->StopMovement();
    const engine::RectTransform* viewport = _scrollView->Viewport();
    const float viewportHeight = viewport != nullptr ? viewport->GetRect().height : 0.0f;
    const float contentHeight = _content->GetRect().height;
    if (contentHeight > viewportHeight) {
        // Shifts the content up by the part that does not fit: 1000 high in a viewport of 600
        // gives an offset of 400. Content that fits is left where it is.
        _content->SetAnchoredPosition({0.0f, contentHeight - viewportHeight});
    }
}

// The width a row needs to fill the viewport inside the layout's padding: 1080 with 20 of
// horizontal padding gives 1060. The result is never negative, and it is 0 when the viewport or
// content is missing.
float EngineLogConsolePage::RowMinWidth() const {
    const engine::RectTransform* viewport = _scrollView ? _scrollView->Viewport() : nullptr;
    if (viewport == nullptr || !_content) {
        return 0.0f;
    }
    const engine::LayoutGroup* layout = _content->GetComponent<engine::LayoutGroup>();
    const float padding = layout != nullptr ? layout->Padding().Horizontal() : 0.0f;
    return std::max(viewport->GetRect().width - padding, 0.0f);
}

void EngineLogConsolePage::FollowViewportWidth() {
    const float width = RowMinWidth();
    // An exact comparison is enough, since an unchanged layout yields the same number again. It
    // keeps this per-frame call from touching every row and requesting a layout each time.
    if (width == _rowMinWidth) {
        return;
    }
    _rowMinWidth = width;
    for (int i = 0; i < RowCount(); ++i) {
        if (LogRecordView* row = Row(i)) {
            row->SetMinWidth(width);
        }
    }
    if (_content) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(*_content);
    }
}

} // namespace vantor::devconsole
