/*
 * Maps conversation speakers to scene transforms and converts their positions into bubble
 * positions. The controller, attached for the length of a conversation, supplies the camera,
 * canvas and surface for the conversion. Positions are computed afresh on each query, so a moving
 * target or camera needs no new binding.
 */
#include "game/conversations/ConversationBindings.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/conversations/ConversationsController.h"

namespace stowly::home {

bool ConversationBindings::IsAttached() const {
    return static_cast<bool>(_controller);
}

void ConversationBindings::AttachConversationsController(ConversationsController& controller) {
    _controller = engine::Ref<ConversationsController>(controller);
}

void ConversationBindings::DetachController() {
    _controller = nullptr;
}

void ConversationBindings::BindMessageSource(MessageSource source, engine::Transform& target,
                                             const engine::Vector3& offset) {
    _messageSources[source] = Item{engine::Ref<engine::Transform>(target), offset};
}

void ConversationBindings::BindMessageSource(MessageSource source, engine::Transform& target) {
    // The default offset is copied into the binding now; changing it later affects only new
    // bindings.
    BindMessageSource(source, target, DefaultOffset);
}

void ConversationBindings::UnbindMessageSource(MessageSource source) {
    _messageSources.erase(source);
}

void ConversationBindings::UnbindAllMessageSources() {
    _messageSources.clear();
}

engine::Vector2 ConversationBindings::GetMessageSourceAnchoredPosition(MessageSource source) const {
    const ConversationsController* controller = _controller.Get();
    if (controller == nullptr) {
        return {};
    }
    const auto found = _messageSources.find(source);
    const engine::Camera* camera = controller->MapCamera();
    const engine::RectTransform* surface = controller->Surface();
    if (found != _messageSources.end() && found->second.Target && camera != nullptr && surface != nullptr) {
        // The offset is added in world axes and ignores the target's rotation: a target at (2, 0,
        // 3) with the default offset gives (2, 6.5, 3).
        const engine::Vector3 world = found->second.Target->Position() + found->second.Offset;
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        const engine::Canvas* canvas = controller->GetCanvas();
        const engine::ICanvasCamera* canvasCamera = canvas != nullptr ? canvas->EventCamera() : nullptr;
        engine::Vector2 local;
        // A depth of zero or less means the point is not in front of the camera, where its
        // projected x and y would mislead; such a speaker gets the default position.
        if (screen.z > 0.0f && engine::RectTransform::ScreenPointToLocalPoint(
                                   *surface, engine::Vector2(screen.x, screen.y), canvasCamera, local)) {
            return local;
        }
    }
    return controller->MessageDefaultAnchoredPosition();
}

void ConversationBindings::Dispose() {
    // Repeating this is harmless, which matters because the destructor calls it again after an
    // explicit dispose.
    UnbindAllMessageSources();
    DetachController();
}

} // namespace stowly::home
