#pragma once

#include "engine/core/Ref.h"

namespace quillora {

class Alert;
class AlertOptions;

/// The link from a shown alert back to the service that showed it.
class IAlertImpressionContext {
public:
    virtual ~IAlertImpressionContext() = default;
    virtual const AlertOptions& Options() const = 0;
    virtual void AddActiveAlert(engine::Ref<Alert> alert) = 0;
    virtual void RemoveActiveAlert(engine::Ref<Alert> alert) = 0;
};

} // namespace quillora
