#pragma once

#include <cstdint>

namespace engine {

class AudioRingBuffer;

/// The sound card, when there is one: a stereo float stream at the engine's rate whose thread pulls rendered frames
/// from a ring buffer (silence when the game is behind). The game never waits for it. Main thread only.
class AudioDevice {
public:
    explicit AudioDevice(AudioRingBuffer& source);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens and starts the default output; true when it plays. Without one it logs one info line, returns false,
    /// and the game goes on silently.
    bool Open();
    /// Stops and closes the output; nothing when none is open.
    void Close();
    bool IsOpen() const { return _device != 0; }

private:
    static void Pull(void* self, std::uint8_t* stream, int bytes);

    AudioRingBuffer& _source;
    std::uint32_t _device = 0;
    bool _subsystemStarted = false;
};

} // namespace engine
