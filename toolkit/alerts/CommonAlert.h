#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "toolkit/alerts/Alert.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

namespace quillora {

/// The default alert: a panel that rises and fades in over an optional shade, with its text and an optional loading
/// indicator, and sinks and fades out when closed. Every animation runs on unscaled time.
class CommonAlert final : public Alert {
public:
    static void Describe(engine::TypeBuilder<CommonAlert>& type);

    static constexpr float ShadeFadeInSeconds = 0.2f;
    static constexpr float ShadeFadeOutSeconds = 0.2f;
    static constexpr float ContentFadeInSeconds = 0.3f;
    static constexpr float ContentFadeOutSeconds = 0.35f;
    static constexpr float ContentMoveSeconds = 0.3f;
    /// How far below its place the panel starts and ends, in canvas units.
    static constexpr float HiddenDrop = 200.0f;

protected:
    void OnShow() override;
    void OnClose() override;

private:
    void ShowText();
    void ShowShade();
    void ShowContent();
    void StopAnimations();

    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::CanvasGroup> _contentCanvasGroup;
    engine::Ref<engine::Image> _shade;
    engine::Ref<engine::Text> _textView;
    engine::Ref<ui::LocalizedTextModule> _localizedText;
    engine::Ref<engine::SceneObject> _loadingIndicator;
    engine::Vector3 _visiblePosition;
    engine::Vector3 _invisiblePosition;
    engine::Color _shadeColor;
};

} // namespace quillora
