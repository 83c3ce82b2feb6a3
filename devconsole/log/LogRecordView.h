#pragma once

#include "devconsole/log/LogRecord.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace vantor::devconsole {

/// One row of the log page: the record kind's icon and its coloured text, as wide as the text and at least as
/// wide as the list shows. A click raises `Click` with the row. Main thread only.
class LogRecordView final : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Describe(engine::TypeBuilder<LogRecordView>& type);

    engine::Event<LogRecordView&> Click;

    /// Copies `record` and shows it.
    void SetRecord(const LogRecord& record);
    const LogRecord& Record() const { return _record; }
    engine::RectTransform& GetRectTransform() const;
    /// The row's text as last shown.
    const std::string& RowText() const;
    /// The least width of the row, so that a short message still fills the visible list; takes effect at once.
    void SetMinWidth(float width);

    void HandlePointerClick(engine::PointerEventData& data) override;

private:
    void UpdateView();
    void UpdateLayout();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
    LogRecord _record;
    float _minWidth = 0.0f;
};

} // namespace vantor::devconsole
