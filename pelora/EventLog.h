#pragma once

#include <cstdint>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace pelora {

/// The stand-in's record of what it was asked: one JSON object a line in `pelora/events.jsonl`. The file never grows
/// past `MaxBytes`: when a line would take it past, the oldest lines go until the file holds at most half of it.
/// Texts that are not valid UTF-8 are written with U+FFFD in place of the bad bytes. Main thread only.
class EventLog {
public:
    static constexpr std::uintmax_t MaxBytes = 512 * 1024;

    /// Writes to `file`, which need not exist yet; an empty path records nothing.
    explicit EventLog(std::filesystem::path file, std::uintmax_t maxBytes = MaxBytes);

    /// Appends `event` as one line; a write that fails is logged once and the game goes on.
    void Append(const nlohmann::json& event);

    const std::filesystem::path& File() const { return _file; }

private:
    void DropOldestLines(std::uintmax_t incomingBytes);

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    bool _failureLogged = false;
};

} // namespace pelora
