#pragma once

#include "devconsole/IConsoleOverlayWidget.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vantor::devconsole {

class OverlayCounter;

/// The log's badges over the game: one for errors and one for warnings. Main thread only.
class EngineLogOverlay final : public engine::Component, public IConsoleOverlayWidget {
public:
    static void Describe(engine::TypeBuilder<EngineLogOverlay>& type);

    void Init();
    engine::RectTransform& GetRectTransform() const override;
    /// The overlay's own object's active state.
    bool Visible() const override;
    void SetVisible(bool visible) override;
    /// Null only with a broken template.
    OverlayCounter* ErrorsCounter() const { return _errorsCounter.Get(); }
    OverlayCounter* WarningsCounter() const { return _warningsCounter.Get(); }

private:
    engine::Ref<OverlayCounter> _errorsCounter;
    engine::Ref<OverlayCounter> _warningsCounter;
};

} // namespace vantor::devconsole
