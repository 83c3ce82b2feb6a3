/*
 * Reads the kernel's status text for this process line by line and stops at the resident memory
 * entry.
 */
#include "engine/platform/ProcessStatistics.h"

#include <cstdio>
#include <cstring>

namespace engine {

long ProcessStatistics::ResidentMemoryKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return 0;
    }
    constexpr std::size_t LineSize = 256;
    char line[LineSize];
    long kilobytes = 0;
    while (std::fgets(line, sizeof(line), status) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            // `%ld` skips the blanks after the label; without a number `kilobytes` stays 0.
            std::sscanf(line + 6, "%ld", &kilobytes);
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}

} // namespace engine
