/*
 * Appends events to a size-capped text file, making room before each write so that the newest
 * lines survive.
 */
#include "pelora/EventLog.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace pelora {

EventLog::EventLog(std::filesystem::path file, std::uintmax_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {}

void EventLog::Append(const nlohmann::json& event) {
    if (_file.empty()) {
        return;
    }
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Trimming replaces the file, so it has to happen before the append stream opens it.
    DropOldestLines(line.size());
    std::ofstream stream(_file, std::ios::binary | std::ios::app);
    stream << line;
    stream.flush();
    if (!stream && !_failureLogged) {
        _failureLogged = true;
        engine::Log::Warning("Pelora: can't write the event file {}.", _file.string());
    }
}

void EventLog::DropOldestLines(std::uintmax_t incomingBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // A file that doesn't exist yet sets `error`, so the first append leaves here.
    if (error || size + incomingBytes <= _maxBytes) {
        return;
    }
    std::ifstream stream(_file, std::ios::binary);
    std::ostringstream whole;
    whole << stream.rdbuf();
    const std::string text = whole.str();
    // With a cap of 100, a file of 90 and 20 incoming, 30 bytes may stay, so the cut starts at
    // byte 60 and then moves on to the next line start. Kept and new bytes together reach at most
    // 50.
    const std::uintmax_t keep = _maxBytes / 2 > incomingBytes ? _maxBytes / 2 - incomingBytes : 0;
    std::size_t start = text.size() > keep ? text.size() - keep : 0;
    // Cut at a line's start, so that every line left is whole.
    if (start > 0 && text[start - 1] != '\n') {
        const std::size_t nextLine = text.find('\n', start);
        start = nextLine == std::string::npos ? text.size() : nextLine + 1;
    }
    engine::DataFolder::WriteFileAtomically(_file, std::string_view(text).substr(start));
}

} // namespace pelora
