#pragma once

#include <functional>
#include <string>

#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/records/GiftType.h"

namespace engine {
class Text;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// Base of the result screen's two gift views: a caption for the gift's title, an optional percent text, the
/// progress with its fill animation, and the slow turn of a shown gift. Every animation is tagged with the controller
/// and stops when it is destroyed. Main thread only.
class BaseGiftController : public engine::Component {
public:
    /// Stored under "_caption", "_progressView", "_rotationAxis" and "_rotationAngularSpeed".
    static void Describe(engine::TypeBuilder<BaseGiftController>& type);

    engine::Text* Caption() const { return _caption.Get(); }
    engine::Text* ProgressView() const { return _progressView.Get(); }

    /// The shown progress; setting it writes "<whole percent>%" (truncated) to the percent text and passes the value
    /// to the view.
    float Progress() const { return _progress; }
    void SetProgress(float value);

    /// After `delay` seconds (unscaled), fills from the current progress to `giftProgress` clamped to 0..1 over
    /// `duration` (OutQuad); a full target plays the completion effect once; `callback` runs 0.3 s after the fill.
    void SetProgressWithAnimation(float giftProgress, float delay, float duration, std::function<void()> callback);
    /// Swaps the caption's text to `title` with a fade and a small pop; nothing without a caption.
    void ShowGiftTitle(const std::string& title);
    /// Turns `target` about the rotation axis, in its own space, by the angular speed on unscaled time, until the
    /// controller's object is disabled or destroyed.
    engine::RoutineHandle RotateFxRoutine(engine::Transform& target);

    /// Whether the percent text belongs to the view itself.
    virtual bool IsProgressViewEmbedded() const = 0;
    /// Shows the gift of that type.
    virtual void SetGift(GiftType giftType) = 0;
    /// Opens the gift; `callback` runs once it is shown.
    virtual void OpenGiftBoxWithAnimation(std::function<void()> callback) = 0;

    /// Seconds between the end of a fill and its callback.
    static constexpr float FillCallbackDelay = 0.3f;

protected:
    virtual void OnProgressChanged(float value) = 0;
    virtual void ShowCompleteFx() = 0;
    void HandleDestroyed() override;

    engine::Ref<engine::Text> _caption;
    engine::Ref<engine::Text> _progressView;
    engine::Vector3 _rotationAxis{0.0f, 1.0f, 0.0f};
    float _rotationAngularSpeed = 45.0f; // degrees per second
    float _progress = 0.0f;
};

} // namespace stowly
