/*
 * Gives widgets one null-tolerant path to the sizes of their layout element. The macro at the end
 * writes twelve member functions for a class, a getter and a setter for each size, and each of
 * them passes a member pointer to `Get` or `Set`. Its definitions are not inline, so it belongs in
 * one .cpp per class, at a place where `LayoutElementAccess` resolves unqualified. The class must
 * itself declare all twelve functions, and `member` must be a reference to an
 * `engine::LayoutElement`.
 */
#pragma once

#include "engine/canvas/LayoutElement.h"
#include "engine/core/Ref.h"

namespace vantor::devconsole {

/// Reads and writes one size of a widget's layout element; a widget without one reads -1 (none) and ignores writes.
class LayoutElementAccess {
public:
    // Only static functions and type aliases live here, so creating an instance is ruled out at
    // compile time.
    LayoutElementAccess() = delete;

    using Getter = float (engine::LayoutElement::*)() const;
    using Setter = void (engine::LayoutElement::*)(float);

    // The `Getter` type fixes the signature: a const member of `LayoutElement` that takes nothing
    // and returns float. A size with another signature does not fit the macro's pattern and fails
    // to compile.
    static float Get(const engine::Ref<engine::LayoutElement>& element, Getter getter) {
        // The parentheses around `->*` are required, because the call operator binds tighter than
        // the member-pointer operator. With an element whose minimum width is 120 this yields 120;
        // with an empty reference it yields -1, the same number that an element uses for "none",
        // so a caller cannot tell the two cases apart from the result.
        return element ? (element.Get()->*getter)() : -1.0f;
    }
    // The reference is const but the element it points to is still changed; constness here covers
    // only the reference itself. The value goes through unaltered, with no clamping, so -1 can be
    // passed to clear a size.
    static void Set(const engine::Ref<engine::LayoutElement>& element, Setter setter, float value) {
        // On an empty reference the write is lost: after `SetFixedWidth(widget, 120)` such a
        // widget still reads -1 for its minimum and preferred width.
        if (element) {
            (element.Get()->*setter)(value);
        }
    }
};

} // namespace vantor::devconsole

/// Defines the six layout sizes of `Class` over its layout-element reference `member`.
#define VANTOR_CONSOLE_LAYOUT_SIZES(Class, member)                                                                     \
    float Class::MinWidth() const {                                                                                    \
        return LayoutElementAccess::Get(member, &engine::LayoutElement::MinWidth);                                     \
    }                                                                                                                  \
    void Class::SetMinWidth(float v) {                                                                                 \
        LayoutElementAccess::Set(member, &engine::LayoutElement::SetMinWidth, v);                                      \
    }                                                                                                                  \
    float Class::PreferredWidth() const {                                                                              \
        return LayoutElementAccess::Get(member, &engine::LayoutElement::PreferredWidth);                               \
    }                                                                                                                  \
    void Class::SetPreferredWidth(float v) {                                                                           \
        LayoutElementAccess::Set(member, &engine::LayoutElement::SetPreferredWidth, v);                                \
    }                                                                                                                  \
    float Class::FlexibleWidth() const {                                                                               \
        return LayoutElementAccess::Get(member, &engine::LayoutElement::FlexibleWidth);                                \
    }                                                                                                                  \
    void Class::SetFlexibleWidth(float v) {                                                                            \
        LayoutElementAccess::Set(member, &engine::LayoutElement::SetFlexibleWidth, v);                                 \
    }                                                                                                                  \
    float Class::MinHeight() const {                                                                                   \
        return LayoutElementAccess::Get(member, &engine::LayoutElement::MinHeight);                                    \
    }                                                                                                                  \
    void Class::SetMinHeight(float v) {                                                                                \
        LayoutElementAccess::Set(member, &engine::LayoutElement::SetMinHeight, v);                                     \
    }                                                                                                                  \
    float Class::PreferredHeight() const {                                                                             \
        return LayoutElementAccess::Get(member, &engine::LayoutElement::PreferredHeight);                              \
    }                                                                                                                  \
    void Class::SetPreferredHeight(float v) {                                                                          \
        LayoutElementAccess::Set(member, &engine::LayoutElement::SetPreferredHeight, v);                               \
    }                                                                                                                  \
    float Class::FlexibleHeight() const {                                                                              \
        return LayoutElementAccess::Get(member, &engine::LayoutElement::FlexibleHeight);                               \
    }                                                                                                                  \
    void Class::SetFlexibleHeight(float v) {                                                                           \
        LayoutElementAccess::Set(member, &engine::LayoutElement::SetFlexibleHeight, v);                                \
    }
