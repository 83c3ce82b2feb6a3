/*
 * Keeps the open screens in one static list and works out where a new one goes from the orders the
 * listed screens report at that moment. Reads go through `Live`, which first drops destroyed
 * screens, so a screen that was never removed can't affect the next placement. Adding and removing
 * also keep the back-button handlers in step when an input service exists.
 */
#include "ui/screens/UIScreenLayout.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Object.h"
#include "toolkit/input/IBackButtonHandler.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"

namespace quillora::ui {
namespace {

engine::Ref<IUIScreen> RefOf(IUIScreen& screen) {
    // The interface is paired with the lifetime of the object behind it, found by a cross-cast, so
    // the list can tell when the screen has been destroyed.
    auto* object = dynamic_cast<engine::Object*>(&screen);
    if (object == nullptr) {
        throw engine::InvalidOperationError("A screen of the layout must be an engine object.");
    }
    return engine::Ref<IUIScreen>::FromParts(&screen, engine::LifetimeId(object->GetLifetime()));
}

engine::Ref<IBackButtonHandler> HandlerOf(IUIScreen& screen) {
    auto* handler = dynamic_cast<IBackButtonHandler*>(&screen);
    auto* object = dynamic_cast<engine::Object*>(&screen);
    if (handler == nullptr || object == nullptr) {
        // Unlike `RefOf`, this doesn't throw: a screen that takes no back presses is still a valid
        // screen, and callers skip the empty reference.
        return {};
    }
    return engine::Ref<IBackButtonHandler>::FromParts(handler, engine::LifetimeId(object->GetLifetime()));
}

} // namespace

void UIScreenConfig::Describe(engine::TypeBuilder<UIScreenConfig>& type) {
    type.Field("Order", &UIScreenConfig::Order);
    type.Field("PlaneDistance", &UIScreenConfig::PlaneDistance);
    type.Field("PlaneDistanceStep", &UIScreenConfig::PlaneDistanceStep);
}

void UIScreenLayout::Configure(const UIScreenConfig& config) {
    _order = config.Order;
    _planeDistance = config.PlaneDistance;
    _planeDistanceStep = config.PlaneDistanceStep;
}

void UIScreenLayout::AddScreen(IUIScreen& screen) {
    const int highest = GetMaxOrder();
    screen.SetOrder(highest + 1);
    // Uses the highest order before this screen was added. With the defaults (0, 900, -10) the
    // first screen gets order 1 at 900, the second order 2 at 890 and the third order 3 at 880.
    screen.SetPlaneDistance(_planeDistance + _planeDistanceStep * static_cast<float>(highest - _order));
    _screenList.push_back(RefOf(screen));
    if (IUserInputService* service = UserInputService::Instance()) {
        if (auto handler = HandlerOf(screen)) {
            UserInputServiceExtensions::AddBackButtonHandler(*service, handler);
        }
    }
}

void UIScreenLayout::RemoveScreen(IUIScreen& screen) {
    std::erase_if(_screenList, [&screen](const engine::Ref<IUIScreen>& open) { return open.Is(&screen); });
    if (IUserInputService* service = UserInputService::Instance()) {
        if (auto handler = HandlerOf(screen)) {
            UserInputServiceExtensions::RemoveBackButtonHandler(*service, handler);
        }
    }
}

int UIScreenLayout::GetMaxOrder() {
    const auto& screens = Live();
    if (screens.empty()) {
        return _order;
    }
    // Starts from a real screen, not from `_order`, so orders below the start count too: a lone
    // screen locked at -5 gives -5, and the next one gets order -4.
    int highest = screens.front()->Order();
    for (const engine::Ref<IUIScreen>& screen : screens) {
        highest = std::max(highest, screen->Order());
    }
    return highest;
}

// The returned vector is a copy, so opening or closing screens while walking it doesn't disturb
// the loop; the plain pointers in it don't track destruction.
std::vector<IUIScreen*> UIScreenLayout::Screens() {
    std::vector<IUIScreen*> screens;
    for (const engine::Ref<IUIScreen>& screen : Live()) {
        screens.push_back(screen.Get());
    }
    return screens;
}

bool UIScreenLayout::AnyScreenOpen() {
    return !Live().empty();
}

// Returns the list itself, so a caller must not add or remove screens while iterating over it.
const std::vector<engine::Ref<IUIScreen>>& UIScreenLayout::Live() {
    // A screen destroyed with its scene in one step leaves no trace in the order of the others.
    std::erase_if(_screenList, [](const engine::Ref<IUIScreen>& screen) { return !screen; });
    return _screenList;
}

} // namespace quillora::ui
