#pragma once

#include "devconsole/log/LogRecord.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Button;
class Text;
} // namespace engine

namespace vantor::devconsole {

/// The log page's panel with one record in full and a Copy button; Close or a tap anywhere on it hides it.
/// Main thread only.
class LogRecordDetailsView final : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Describe(engine::TypeBuilder<LogRecordDetailsView>& type);

    /// Fills the panel with `record` and shows it.
    void Show(const LogRecord& record);
    void Hide();
    const LogRecord& Record() const { return _record; }

    void HandlePointerClick(engine::PointerEventData& data) override;

protected:
    void HandleCreated() override;

private:
    engine::Ref<engine::Text> _typeText;
    engine::Ref<engine::Text> _timeText;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Text> _stackTraceText;
    engine::Ref<engine::Button> _copyButton;
    engine::Ref<engine::Button> _closeButton;
    LogRecord _record;
};

} // namespace vantor::devconsole
