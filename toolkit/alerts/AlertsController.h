#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Canvas;
} // namespace engine

namespace quillora {

class Alert;
class IAlertImpressionContext;

/// The canvas that alerts appear on: each alert is a copy of its (inactive) template made under it.
class AlertsController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AlertsController>& type);

    /// A new alert from the template, active and shown with `context`; empty without a template.
    engine::Ref<Alert> Show(std::shared_ptr<IAlertImpressionContext> context);

protected:
    void HandleCreated() override;

private:
    engine::Ref<Alert> _alertTemplate;
    engine::Ref<engine::Canvas> _canvas;
};

} // namespace quillora
