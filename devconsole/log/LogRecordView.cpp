/*
 * Draws one record as an icon and rich text, and sizes the row to fit. Setting a record refreshes
 * the content and then the width, while a new minimum width only repeats the sizing. Clicks are
 * passed on as an event carrying the row, which leaves the reaction to the subscriber.
 */
#include "devconsole/log/LogRecordView.h"

#include <algorithm>

#include "devconsole/InternalResources.h"
#include "devconsole/log/EngineLogUtils.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void LogRecordView::Describe(engine::TypeBuilder<LogRecordView>& type) {
    type.Field("_icon", &LogRecordView::_icon);
    type.Field("_text", &LogRecordView::_text);
}

void LogRecordView::SetRecord(const LogRecord& record) {
    _record = record;
    UpdateView();
    // Must follow UpdateView, because the width is measured from the text just set.
    UpdateLayout();
}

engine::RectTransform& LogRecordView::GetRectTransform() const {
    return *GetComponent<engine::RectTransform>();
}

const std::string& LogRecordView::RowText() const {
    // Static, so that the reference returned for a row without a text outlives the call.
    static const std::string empty;
    return _text ? _text->GetText() : empty;
}

void LogRecordView::HandlePointerClick(engine::PointerEventData&) {
    Click.Raise(*this);
}

void LogRecordView::UpdateView() {
    if (_text) {
        _text->SetText(EngineLogUtils::FormatRowText(_record));
    }
    if (!_icon) {
        return;
    }
    const InternalResources& resources = InternalResources::Instance();
    switch (EngineLogUtils::GetCountKind(_record.Type)) {
    case EngineLogUtils::CountKind::Errors:
        _icon->SetSprite(resources.ErrorIcon());
        _icon->SetColor(resources.ErrorIconColor());
        break;
    case EngineLogUtils::CountKind::Warnings:
        _icon->SetSprite(resources.WarningIcon());
        _icon->SetColor(resources.WarningIconColor());
        break;
    case EngineLogUtils::CountKind::Info:
    // A type outside the enum counts as None and borrows the info icon, so a reused row never
    // keeps the icon of its previous record.
    case EngineLogUtils::CountKind::None:
        _icon->SetSprite(resources.InfoIcon());
        _icon->SetColor(resources.InfoIconColor());
        break;
    }
}

void LogRecordView::UpdateLayout() {
    if (!_text) {
        return;
    }
    // Rows are as wide as their text, so that the list scrolls sideways instead of wrapping; a short one still
    // spans the visible list, so that its background and its click reach the right edge.
    engine::RectTransform& row = GetRectTransform();
    const float textLeft = _text->GetComponent<engine::RectTransform>()->OffsetMin().x;
    // The text's left offset is added because the text starts that far into the row. With an
    // offset of 40 and a minimum of 500, a 300 wide text gives max(340, 500) = 500 and a 600 wide
    // one gives 640. The height stays as it was.
    row.SetSizeDelta({std::max(_text->PreferredWidth() + textLeft, _minWidth), row.SizeDelta().y});
}

void LogRecordView::SetMinWidth(float width) {
    // An unchanged width returns early and spares measuring the text again.
    if (width == _minWidth) {
        return;
    }
    _minWidth = width;
    UpdateLayout();
}

} // namespace vantor::devconsole
