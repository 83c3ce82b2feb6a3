#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace stowly {

/// A component whose live instances of type `T` can be listed: an instance is in the list while it is enabled on an
/// active object, in the order in which instances entered. `T` derives from `MultiInstanceBehaviourPlaceholder<T>`.
/// Main thread only.
template <class T>
class MultiInstanceBehaviourPlaceholder : public engine::Component {
public:
    /// The live instances, oldest first; a list shared by every reader, so that it can be kept and read each frame.
    static const std::vector<engine::Ref<T>>& GetInstances() { return Instances(); }

protected:
    void HandleEnabled() override { Instances().push_back(engine::Ref<T>(static_cast<T*>(this))); }
    void HandleDisabled() override {
        auto& instances = Instances();
        for (auto it = instances.begin(); it != instances.end(); ++it) {
            if (it->Get() == static_cast<T*>(this)) {
                instances.erase(it);
                return;
            }
        }
    }

private:
    static std::vector<engine::Ref<T>>& Instances() {
        static std::vector<engine::Ref<T>> instances;
        return instances;
    }
};

} // namespace stowly
