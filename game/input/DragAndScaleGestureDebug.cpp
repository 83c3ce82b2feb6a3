/*
 * Listens to a gesture's events and redraws from the arguments of each one, so nothing is polled
 * per frame. Focus changes, drag starts and drag moves share one handler; the end of a drag has
 * its own, which hides the focus mark. Both then bring the finger marks in line with the active
 * pointers and rewrite the text. The map of marks by pointer id carries over from one event to the
 * next.
 */
#include "game/input/DragAndScaleGestureDebug.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "game/input/DragAndScaleGesture.h"
#include "game/input/IDragAndScaleEventArgs.h"

namespace stowly {
namespace {

constexpr std::size_t InfoCapacity = 512;

} // namespace

void DragAndScaleGestureDebug::Describe(engine::TypeBuilder<DragAndScaleGestureDebug>& type) {
    type.Field("_touchImageTemplate", &DragAndScaleGestureDebug::_touchImageTemplate);
    type.Field("_focusPointImage", &DragAndScaleGestureDebug::_focusPointImage);
    type.Field("_info", &DragAndScaleGestureDebug::_info);
    type.Field("_gesture", &DragAndScaleGestureDebug::_gesture);
}

void DragAndScaleGestureDebug::HandleCreated() {
    Follow();
}

void DragAndScaleGestureDebug::HandleDestroyed() {
    Unfollow();
}

// The old gesture has to be left before `_gesture` changes, because `Unfollow` reaches it through
// that field.
void DragAndScaleGestureDebug::SetGesture(DragAndScaleGesture* gesture) {
    Unfollow();
    _gesture = gesture;
    Follow();
}

void DragAndScaleGestureDebug::SetViews(engine::Image* touchImageTemplate, engine::Image* focusPointImage,
                                        engine::Text* info) {
    _touchImageTemplate = touchImageTemplate;
    _focusPointImage = focusPointImage;
    _info = info;
}

void DragAndScaleGestureDebug::Follow() {
    if (!_gesture) {
        return;
    }
    _gesture->FocusPointChanged.Subscribe(*this, &DragAndScaleGestureDebug::OnFocusMoved);
    _gesture->BeginDrag.Subscribe(*this, &DragAndScaleGestureDebug::OnFocusMoved);
    _gesture->Drag.Subscribe(*this, &DragAndScaleGestureDebug::OnFocusMoved);
    _gesture->EndDrag.Subscribe(*this, &DragAndScaleGestureDebug::OnEndDrag);
}

// Mirrors the four subscriptions in `Follow`; an event added there needs its line here too. A
// gesture that is already gone is skipped.
void DragAndScaleGestureDebug::Unfollow() {
    if (_gesture) {
        _gesture->FocusPointChanged.UnsubscribeAll(*this);
        _gesture->BeginDrag.UnsubscribeAll(*this);
        _gesture->Drag.UnsubscribeAll(*this);
        _gesture->EndDrag.UnsubscribeAll(*this);
    }
}

engine::RectTransform* DragAndScaleGestureDebug::OwnRect() {
    if (!_rectTransform) {
        _rectTransform = GetComponent<engine::RectTransform>();
    }
    return _rectTransform.Get();
}

engine::Vector2 DragAndScaleGestureDebug::ToLocal(const engine::Vector2& screenPoint) {
    engine::Vector2 local;
    const engine::RectTransform* rect = OwnRect();
    if (rect == nullptr || !engine::RectTransform::ScreenPointToLocalPoint(*rect, screenPoint, nullptr, local)) {
        return {};
    }
    return local;
}

void DragAndScaleGestureDebug::OnFocusMoved(const IDragAndScaleEventArgs& args) {
    if (_focusPointImage) {
        _focusPointImage->GetSceneObject().SetActive(true);
        _focusPointImage->GetComponent<engine::RectTransform>()->SetAnchoredPosition(ToLocal(args.FocusPoint()));
    }
    DrawPointers(args);
    UpdateInfo(args);
}

void DragAndScaleGestureDebug::OnEndDrag(const IDragAndScaleEventArgs& args) {
    if (_focusPointImage) {
        _focusPointImage->GetSceneObject().SetActive(false);
    }
    DrawPointers(args);
    UpdateInfo(args);
}

// Works in two passes: the first creates and moves marks, the second removes those whose pointer
// has left or is no longer active.
void DragAndScaleGestureDebug::DrawPointers(const IDragAndScaleEventArgs& args) {
    const auto pointers = args.Pointers();
    std::size_t active = 0;
    for (const auto& pointer : pointers) {
        if (!pointer->IsActive() || !_touchImageTemplate || OwnRect() == nullptr) {
            continue;
        }
        ++active;
        // Indexing adds an empty reference for a new id, so the test below covers both a first
        // touch and a mark destroyed in the meantime.
        engine::Ref<engine::Image>& image = _touchImages[pointer->Id()];
        if (!image) {
            engine::SceneObject& copy =
                engine::SceneObject::Instantiate(_touchImageTemplate->GetSceneObject(), &OwnRect()->GetSceneObject());
            // Switched on explicitly, so the mark shows even when the template itself is kept
            // inactive.
            copy.SetActive(true);
            image = copy.GetComponent<engine::Image>();
        }
        image->GetComponent<engine::RectTransform>()->SetAnchoredPosition(ToLocal(pointer->Position()));
    }
    // Each pointer counted has a mark by now, so equal counts mean none is left over. If marks 1
    // and 2 exist and finger 2 gives way to finger 3, the count is 2 against 3 marks, and the
    // sweep below drops mark 2.
    if (active == _touchImages.size()) {
        return;
    }
    for (auto it = _touchImages.begin(); it != _touchImages.end();) {
        const bool kept = std::any_of(pointers.begin(), pointers.end(), [&](const auto& pointer) {
            return pointer->IsActive() && pointer->Id() == it->first;
        });
        if (kept) {
            ++it;
            continue;
        }
        // The mark's object may be gone already; its entry is erased either way.
        if (it->second) {
            engine::SceneObject::Destroy(it->second->GetSceneObject());
        }
        it = _touchImages.erase(it);
    }
}

void DragAndScaleGestureDebug::UpdateInfo(const IDragAndScaleEventArgs& args) {
    if (!_info) {
        return;
    }
    // The buffer is a member so that its storage can be reused from one event to the next.
    _infoBuffer.clear();
    _infoBuffer.reserve(InfoCapacity);
    const engine::Vector2 focus = args.FocusPoint();
    fmt::format_to(std::back_inserter(_infoBuffer), "FocusPoint: ({:.2f}, {:.2f})\nScale: {}", focus.x, focus.y,
                   args.Scale());
    _info->SetText(_infoBuffer);
}

} // namespace stowly
