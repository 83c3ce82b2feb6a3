/*
 * Keeps a list of waiting loads and a coroutine loop that takes the front one, starts it on the
 * owner and waits for it to complete before the next. The loop holds the loader only weakly and
 * ends once the loader or its owner is gone. Enqueue only adds to the list; nothing runs until
 * Proc has been started.
 */
#include "game/screens/gallery/ContentLoader.h"

#include <algorithm>

#include "engine/async/Routines.h"
#include "engine/scene/Component.h"
#include "game/screens/gallery/ContentLoaderOperation.h"

namespace stowly::gallery {

ContentLoader::ContentLoader(engine::Component& owner) : _owner(owner) {}

std::shared_ptr<ContentLoaderOperation> ContentLoader::Enqueue(std::function<engine::Routine()> action) {
    auto operation = std::make_shared<ContentLoaderOperation>(std::move(action));
    _operations.push_back(operation);
    return operation;
}

void ContentLoader::Dequeue(const std::shared_ptr<ContentLoaderOperation>& operation) {
    if (operation == nullptr) {
        return;
    }
    // A running operation has already left the list, so it is reached through _currentOperation
    // below.
    std::erase(_operations, operation);
    if (_currentOperation == operation) {
        operation->Stop();
    }
}

engine::Routine ContentLoader::Proc(std::weak_ptr<ContentLoader> weak) {
    if (auto loader = weak.lock(); loader != nullptr && loader->_currentOperation != nullptr) {
        // Left over from a loop stopped with its owner: that routine is gone with it.
        std::exchange(loader->_currentOperation, nullptr)->Stop();
    }
    while (true) {
        auto loader = weak.lock();
        if (loader == nullptr || !loader->_owner) {
            co_return;
        }
        if (loader->_operations.empty()) {
            // Releases the strong reference before waiting; otherwise the sleeping loop would keep
            // the loader alive.
            loader.reset();
            co_await engine::Routines::NextFrame();
            continue;
        }
        std::shared_ptr<ContentLoaderOperation> operation = loader->_operations.front();
        loader->_operations.erase(loader->_operations.begin());
        loader->_currentOperation = operation;
        operation->Start(*loader->_owner);
        loader.reset();
        // An operation that completed at once, for example on an inactive owner, needs no wait.
        if (!operation->IsComplete()) {
            co_await engine::Routines::Until([operation] { return operation->IsComplete(); });
        }
        // The loader may be gone or may have moved to another operation during the wait, so only
        // its own entry is cleared.
        if (auto still = weak.lock(); still != nullptr && still->_currentOperation == operation) {
            still->_currentOperation = nullptr;
        }
    }
}

} // namespace stowly::gallery
