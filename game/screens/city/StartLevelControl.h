#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace stowly {
class PredefinedCustomerController;
}

namespace stowly::city {

class Order;
class StartLevelWindow;

/// The popup that a tapped order pin opens: the ordering customer walks in and the room's card pops in. Start
/// accepts the order, the close button, a tap beside the card or the back button dismiss it (only while the card
/// is interactable). Its tweens run on real time with the control as id. Main thread only.
class StartLevelControl final : public engine::Component,
                                public engine::IPointerClickHandler,
                                public quillora::IBackButtonHandler {
public:
    static constexpr float MoveCustomerDuration = 0.5f;
    static constexpr float RotateCustomerDuration = 0.4f;
    static constexpr float ShadeInSeconds = 0.3f;
    static constexpr float ShadeOutSeconds = 0.5f;
    static constexpr int SortingOrderRaise = 10;

    /// "_shade", "_customerFromPoint", "_customerToPoint", "_customerScale", "_defaultWindow", "_vipWindow".
    static void Describe(engine::TypeBuilder<StartLevelControl>& type);

    /// Keeps the canvas and the shade's alpha, wires both cards and deactivates the control.
    void Initialize(engine::Canvas* canvas);
    /// Opens for `order`; `callback` hears the order once it is accepted, or null once the popup is dismissed.
    void Show(std::shared_ptr<Order> order, std::function<void(std::shared_ptr<Order>)> callback);
    /// Closes with `order` (accepted) or null (dismissed: the customer walks back out first).
    void Close(std::shared_ptr<Order> order);

    void OnStartButtonClicked();
    void OnCloseButtonClicked();
    void HandlePointerClick(engine::PointerEventData& data) override;
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

    bool IsShown() const;

protected:
    void HandleDestroyed() override;

private:
    /// `_customerScale`, or less where the screen above the card is too short for a figure `height` units tall.
    float FittedCustomerScale(float height) const;
    void SpawnCustomer();
    void Finish(std::shared_ptr<Order> order, bool dismissed);
    bool WindowInteractable() const;

    engine::Ref<engine::Image> _shade;
    engine::Ref<engine::RectTransform> _customerFromPoint;
    engine::Ref<engine::RectTransform> _customerToPoint;
    float _customerScale = 1.0f;
    engine::Ref<StartLevelWindow> _defaultWindow;
    engine::Ref<StartLevelWindow> _vipWindow;

    std::shared_ptr<Order> _order;
    engine::Ref<PredefinedCustomerController> _customer;
    engine::Ref<StartLevelWindow> _window;
    std::function<void(std::shared_ptr<Order>)> _callback;
    engine::Ref<engine::Canvas> _canvas;
    int _canvasSortingOrder = 0;
    engine::Vector3 _fromPoint;
    engine::Vector3 _toPoint;
    float _shadeAlpha = 1.0f;
    bool _registered = false;
};

} // namespace stowly::city
