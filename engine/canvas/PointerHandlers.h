#pragma once

namespace engine {

class PointerEventData;

// The pointer events that interface components and world objects receive. The event system sends each to the first
// object, from the hit object upwards, that has an enabled component implementing it, and to every such component
// of that object.

/// The pointer came over the object or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void HandlePointerEnter(PointerEventData& data) = 0;
};

/// The pointer left the object and its children.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void HandlePointerExit(PointerEventData& data) = 0;
};

/// The pointer went down on the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void HandlePointerDown(PointerEventData& data) = 0;
};

/// The pointer that went down on the object came up (anywhere).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void HandlePointerUp(PointerEventData& data) = 0;
};

/// The pointer went down and came up on the object without dragging; `clickCount` counts quick repeats.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void HandlePointerClick(PointerEventData& data) = 0;
};

/// A press landed on a drag handler: it may still become a drag.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void HandleInitializePotentialDrag(PointerEventData& data) = 0;
};

/// The pressed pointer moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void HandleBeginDrag(PointerEventData& data) = 0;
};

/// The dragging pointer moved (also once in the frame the drag began).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void HandleDrag(PointerEventData& data) = 0;
};

/// The dragging pointer came up.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void HandleEndDrag(PointerEventData& data) = 0;
};

/// The wheel turned over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void HandleScroll(PointerEventData& data) = 0;
};

} // namespace engine
