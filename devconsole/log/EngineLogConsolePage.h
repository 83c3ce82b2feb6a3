#pragma once

#include <string>

#include "devconsole/widgets/ConsolePage.h"
#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace vantor::devconsole {

class DimensionsChangeHandler;
class EngineLogOverlay;
class LogRecordDetailsView;
class LogRecordView;
class NestedScrollRect;
class ToolbarToggleButton;
struct LogRecord;

/// The console's log: the engine's messages as coloured rows (the latest 256) with kind filters, counts, clear,
/// autoscroll and a details panel, and badges over the game when errors or warnings arrive. Made from
/// "Pages/EngineLogPage"; it drains `LogRecordsCache::Current` each frame. Main thread only.
class EngineLogConsolePage final : public ConsolePage {
public:
    static void Describe(engine::TypeBuilder<EngineLogConsolePage>& type);

    /// The most rows kept; the oldest row is reused beyond it.
    static constexpr int Capacity = 256;
    static constexpr std::string_view OverlayVisibleKey = "EngineLogOverlay.Visible";

    enum class AutoscrollMode { Enabled = 0, DisabledByButton = 1, DisabledByScroll = 2 };

    /// A new page from its template; the caller adds it.
    static EngineLogConsolePage& Create();
    /// Creates the page, appends it to the dashboard and has `designer` run `Init` with the other initialize actions.
    static EngineLogConsolePage& AddEngineLogPage(IDevConsoleDesigner& designer);

    /// Adds the overlay and the "Log" toolbar switch, restores the overlay's stored visibility, references the
    /// cache and starts draining it. Once.
    void Init(IDevConsoleDesigner& designer);

    bool ShowErrors() const;
    EngineLogConsolePage& SetShowErrors(bool value);
    bool ShowWarnings() const;
    EngineLogConsolePage& SetShowWarnings(bool value);
    bool ShowInfo() const;
    EngineLogConsolePage& SetShowInfo(bool value);
    bool OverlayVisible() const { return _overlayVisible; }
    /// Shows or hides the badges without storing the choice.
    void SetOverlayVisible(bool value) { SetOverlayVisible(value, false); }
    /// The visibility used when none is stored; before `Init` only.
    EngineLogConsolePage& SetOverlayVisibleByDefault(bool value);
    /// Drops waiting records, all rows and the counts, and hides the badges.
    void Clear();

    AutoscrollMode Autoscroll() const { return _autoscroll; }
    int ErrorsCount() const { return _errorsCount; }
    int WarningsCount() const { return _warningsCount; }
    int InfoCount() const { return _infoCount; }
    /// How many rows the list holds, shown or filtered out.
    int RowCount() const;
    /// The row at `index` from the oldest; null past the end.
    LogRecordView* Row(int index) const;
    EngineLogOverlay* Overlay() const { return _overlay.Get(); }
    LogRecordDetailsView* Details() const { return _detailsView.Get(); }

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void ChangeRecordsFilter(int mask, bool enable, ToolbarToggleButton* button, bool updateView);
    void AddRecord(const LogRecord& record);
    void Count(const LogRecord& record);
    void SetOverlayVisible(bool value, bool keep);
    void SetAutoscroll(AutoscrollMode mode);
    void OnScrolled();
    void ScrollToEnd();
    /// The least width of a row: the visible list's width inside the content's padding.
    float RowMinWidth() const;
    /// Gives every row the list's width again once the visible list changed its width.
    void FollowViewportWidth();
    engine::Routine Drain();

    std::string _rowTemplate = "Pages/LogRecordView";
    std::string _overlayTemplate = "Pages/EngineLogOverlay";
    std::string _toolbarIcon;
    engine::Ref<NestedScrollRect> _scrollView;
    float _rowMinWidth = 0.0f;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<DimensionsChangeHandler> _contentDimensions; // on `_content`
    engine::Ref<LogRecordDetailsView> _detailsView;
    engine::Ref<ToolbarToggleButton> _errorsButton;
    engine::Ref<ToolbarToggleButton> _warningsButton;
    engine::Ref<ToolbarToggleButton> _infoButton;
    engine::Ref<ToolbarToggleButton> _clearButton;
    engine::Ref<ToolbarToggleButton> _autoscrollButton;

    engine::Ref<EngineLogOverlay> _overlay;
    engine::Ref<ToolbarToggleButton> _toolbarToggle;
    bool _initialized = false;
    bool _overlayVisible = true;
    bool _referencesCache = false;
    int _recordsFilter = 19;
    int _errorsCount = 0;
    int _warningsCount = 0;
    int _infoCount = 0;
    AutoscrollMode _autoscroll = AutoscrollMode::Enabled;
};

} // namespace vantor::devconsole
