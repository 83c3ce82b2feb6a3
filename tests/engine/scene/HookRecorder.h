#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine::testing {

/// The hooks that ran, as "label:Hook" lines, in order.
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

/// The label that the next Recorder takes (its creation hooks may run inside AddComponent).
inline std::string& NextLabel() {
    static std::string label = "?";
    return label;
}

/// Records every hook under its label; `onUpdate` lets a test act from inside HandleUpdate.
class Recorder : public Component {
public:
    std::string label = NextLabel();
    std::function<void(Recorder&)> onUpdate;
    /// Called after every hook is noted, with the hook's name.
    std::function<void(Recorder&, std::string_view)> onHook;

protected:
    void HandleCreated() override { Note("Created"); }
    void HandleEnabled() override { Note("Enabled"); }
    void HandleStarted() override { Note("Started"); }
    void HandleUpdate() override {
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void HandleLateUpdate() override { Note("LateUpdate"); }
    void HandleDisabled() override { Note("Disabled"); }
    void HandleDestroyed() override { Note("Destroyed"); }

private:
    void Note(const char* hook) {
        HookLog().push_back(label + ":" + hook);
        if (onHook) {
            onHook(*this, hook);
        }
    }
};

/// A component that overrides no hook at all.
class Inert : public Component {};

inline Recorder& AddRecorder(SceneObject& object, std::string label) {
    NextLabel() = std::move(label);
    return object.AddComponent<Recorder>();
}

inline void RunFrame() {
    FrameLoop::RunFrame(1.0 / 60.0, false);
}

/// Takes the log so far and clears it.
inline std::vector<std::string> TakeLog() {
    std::vector<std::string> log;
    log.swap(HookLog());
    return log;
}

using Lines = std::vector<std::string>;

} // namespace engine::testing
