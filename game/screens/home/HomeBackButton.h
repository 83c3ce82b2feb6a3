#pragma once

#include "engine/core/Ref.h"

namespace quillora {
class IBackButtonHandler;
}

namespace stowly::home {

/// Registers the home's panels with the back button of the running application; nothing without one (tests). A
/// handler is a component that answers the back button.
class HomeBackButton {
public:
    HomeBackButton() = delete;

    template <class T>
    static void Add(T& handler) {
        Add(engine::Ref<quillora::IBackButtonHandler>(&handler));
    }
    template <class T>
    static void Remove(T& handler) {
        Remove(engine::Ref<quillora::IBackButtonHandler>(&handler));
    }

private:
    static void Add(engine::Ref<quillora::IBackButtonHandler> handler);
    static void Remove(engine::Ref<quillora::IBackButtonHandler> handler);
};

} // namespace stowly::home
