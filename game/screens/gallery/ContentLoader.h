#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace stowly::gallery {

class ContentLoaderOperation;

/// Runs queued loads strictly one at a time, in the order they were queued, on its owner's routines: the gallery
/// loads one photo at a time. Main thread only.
class ContentLoader final : public std::enable_shared_from_this<ContentLoader> {
public:
    explicit ContentLoader(engine::Component& owner);

    /// Queues a load; the returned operation stays valid for `Dequeue`.
    std::shared_ptr<ContentLoaderOperation> Enqueue(std::function<engine::Routine()> action);
    /// Takes the operation out of the queue, stopping it when it runs.
    void Dequeue(const std::shared_ptr<ContentLoaderOperation>& operation);
    /// The loop that runs the queue; start it on the owner while the owner is active. A loop that was stopped (its
    /// owner deactivated) is simply started again: the operation it ran is dropped.
    static engine::Routine Proc(std::weak_ptr<ContentLoader> loader);

    /// Operations still waiting, the running one excluded.
    std::size_t PendingCount() const { return _operations.size(); }
    const std::shared_ptr<ContentLoaderOperation>& CurrentOperation() const { return _currentOperation; }

private:
    std::vector<std::shared_ptr<ContentLoaderOperation>> _operations;
    std::shared_ptr<ContentLoaderOperation> _currentOperation;
    engine::Ref<engine::Component> _owner;
};

} // namespace stowly::gallery
