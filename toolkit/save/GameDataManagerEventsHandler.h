#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace quillora {

/// The save-data store's ears in the scene: saves everything when the application is paused, and raises
/// `ApplicationClosing` when it quits or when this component is destroyed, unless a pause already saved in that
/// same frame. The store makes it on a persistent object of its own; nothing else should add one.
class GameDataManagerEventsHandler final : public engine::Component {
public:
    /// Raised at most once, when the application closes without a save of a pause in the same frame.
    engine::Event<> ApplicationClosing;

    /// The frame number of the last save made on pause; -1 before the first.
    std::int64_t LastSaveFrame() const { return _lastSaveFrame; }

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void HandlePauseChanged(bool paused);
    void HandleQuitRequested();
    void Close();

    std::int64_t _lastSaveFrame = -1;
    bool _closed = false;
};

} // namespace quillora
