/*
 * Shows one record in a panel that appears and disappears through its scene object's active state.
 * Both the Close button and a click on the panel end in the same Hide, which keeps the record and
 * the texts until the next Show. Texts and buttons missing from the template are skipped.
 */
#include "devconsole/log/LogRecordDetailsView.h"

#include "devconsole/ConsoleUtils.h"
#include "devconsole/log/EngineLogUtils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

} // namespace

void LogRecordDetailsView::Describe(engine::TypeBuilder<LogRecordDetailsView>& type) {
    type.Field("_typeText", &LogRecordDetailsView::_typeText);
    type.Field("_timeText", &LogRecordDetailsView::_timeText);
    type.Field("_messageText", &LogRecordDetailsView::_messageText);
    type.Field("_stackTraceText", &LogRecordDetailsView::_stackTraceText);
    type.Field("_copyButton", &LogRecordDetailsView::_copyButton);
    type.Field("_closeButton", &LogRecordDetailsView::_closeButton);
}

void LogRecordDetailsView::HandleCreated() {
    if (_copyButton) {
        // The handler reads `_record` when clicked, so one subscription serves whichever record
        // was shown last.
        _copyButton->OnClick.Subscribe(
            *this, [this] { ConsoleUtils::SetClipboard(EngineLogUtils::FormatClipboardText(_record)); });
    }
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, [this] { Hide(); });
    }
}

void LogRecordDetailsView::Show(const LogRecord& record) {
    // The panel keeps its own copy because the row it came from may be reused for a newer record.
    _record = record;
    const std::string_view tag = EngineLogUtils::GetRichTextColorTag(record.Type);
    const std::string name = EngineLogUtils::GetRecordTypeName(record.Type);
    // An empty tag, as for Log, leaves the bare name "Info" without a stray closing tag.
    SetText(_typeText, tag.empty() ? name : std::string(tag) + name + "</color>");
    SetText(_timeText, EngineLogUtils::FormatLongTime(record.Time));
    SetText(_messageText, record.Message);
    SetText(_stackTraceText, record.StackTrace);
    // Activated last, so the panel appears with the new texts already in place.
    GetSceneObject().SetActive(true);
}

void LogRecordDetailsView::Hide() {
    GetSceneObject().SetActive(false);
}

void LogRecordDetailsView::HandlePointerClick(engine::PointerEventData&) {
    Hide();
}

} // namespace vantor::devconsole
