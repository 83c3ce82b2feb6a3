#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "toolkit/singletons/SceneSearch.h"

namespace quillora {

/// Base of a component of which game code needs the one in the loaded scenes (T derives from `Singleton<T>`). The
/// accessor searches, never creates, and reports nothing: callers test for null where absence is possible.
template <class T>
class Singleton : public engine::Component {
public:
    /// The cached component while it lives; else the first active T in the loaded scenes, cached whether found or
    /// not (a miss searches again at the next access).
    static T* Instance() {
        engine::Ref<T>& cache = Cache();
        if (!cache) {
            cache = engine::Ref<T>(SceneSearch::FindFirstActive<T>());
        }
        return cache.Get();
    }

protected:
    /// Clears the cache when it holds this component. Subclasses that override it call this one.
    void HandleDestroyed() override {
        if (Cache().Is(static_cast<T*>(this))) {
            Cache() = {};
        }
    }

private:
    static engine::Ref<T>& Cache() {
        static engine::Ref<T> cache;
        return cache;
    }
};

} // namespace quillora
