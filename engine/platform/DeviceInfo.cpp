/*
 * Gathers facts about the machine from system calls, /proc, /sys and /etc/os-release, and keeps an
 * identifier for this installation. Small helpers read and trim single lines or fields, and the
 * public methods turn a missing file or key into a fallback such as "PC", "Unknown" or 0. Texts
 * about the machine stay in function statics after their first read, while the memory and clock
 * figures are read afresh on each call. The graphics facts share one record that is empty until
 * CaptureGraphicsFacts fills it, so that call must come before the graphics getters can tell
 * anything.
 */
#include "engine/platform/DeviceInfo.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

constexpr std::string_view IdentifierFileName = "device-id";
constexpr std::size_t IdentifierLength = 32; // hexadecimal digits: 128 random bits
// /proc/meminfo counts in kB, and cpuinfo_max_freq below in kHz.
constexpr int KilobytesPerMegabyte = 1024;
constexpr int KilohertzPerMegahertz = 1000;

// GL enumerations, so that no GL header is needed for four strings.
constexpr unsigned GlVendor = 0x1F00;
constexpr unsigned GlRenderer = 0x1F01;
constexpr unsigned GlVersion = 0x1F02;

struct GraphicsFacts {
    std::string name;
    std::string vendor;
    std::string version;
    int shaderLevel = 0;
};

// The getters hand out references into this one record, so a later capture changes the text behind
// a reference that a caller kept.
GraphicsFacts& Graphics() {
    static GraphicsFacts facts;
    return facts;
}

// Quotes count as space because os-release wraps its values in them: "Debian" with its quotes
// becomes plain Debian. Text made of nothing else ends up empty.
std::string Trim(std::string text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"'; };
    while (!text.empty() && isSpace(text.back())) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start])) {
        ++start;
    }
    return text.substr(start);
}

// A file that can't be opened leaves the line empty, which callers take as "not told".
std::string FirstLine(const char* path) {
    std::ifstream stream(path);
    std::string line;
    std::getline(stream, line);
    return Trim(line);
}

// The value of the first "key: value" or "key=value" line of `path` whose key is `key`.
std::optional<std::string> Field(const char* path, std::string_view key, char separator) {
    std::ifstream stream(path);
    std::string line;
    while (std::getline(stream, line)) {
        // Splits at the first separator, so later ones stay in the value. Trimming the key matters
        // for /proc/cpuinfo, which pads its keys with tabs before the colon.
        const std::size_t at = line.find(separator);
        if (at != std::string::npos && Trim(line.substr(0, at)) == key) {
            return Trim(line.substr(at + 1));
        }
    }
    return std::nullopt;
}

// "OpenGL ES 3.2 Mesa 22.3.6" gives 3 and 2, hence 50; ES 2.0 gives 30. Text without the "OpenGL
// ES " prefix, the empty one included, gives 0.
int ShaderLevelOf(const std::string& version) {
    int major = 0;
    int minor = 0;
    if (std::sscanf(version.c_str(), "OpenGL ES %d.%d", &major, &minor) != 2) {
        return 0;
    }
    if (major > 3 || (major == 3 && minor >= 2)) {
        return 50;
    }
    if (major == 3) {
        return minor == 1 ? 45 : 35;
    }
    return 30;
}

// Accepts just the form that NewIdentifier writes, lower-case digits at full length, so an empty
// or cut-off file is refused.
bool IsIdentifier(const std::string& text) {
    return text.size() == IdentifierLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewIdentifier() {
    std::random_device random;
    std::string identifier;
    while (identifier.size() < IdentifierLength) {
        // A draw gives 32 bits, so four draws fill the 32 digits. The zero padding keeps the count
        // right: 0x2a becomes "0000002a".
        identifier += fmt::format("{:08x}", random());
    }
    return identifier.substr(0, IdentifierLength);
}

} // namespace

const std::string& DeviceInfo::DeviceName() {
    static const std::string name = [] {
        char host[256] = {};
        // The last byte is withheld from the call and stays zero, so the name is terminated even
        // when it was cut to fit.
        return ::gethostname(host, sizeof(host) - 1) == 0 && host[0] != '\0' ? std::string(host) : "localhost";
    }();
    return name;
}

DeviceType DeviceInfo::Type() {
    return DeviceType::Desktop;
}

std::string DeviceInfo::TypeName() {
    switch (Type()) {
    case DeviceType::Handheld:
        return "Handheld";
    case DeviceType::Console:
        return "Console";
    case DeviceType::Desktop:
        return "Desktop";
    case DeviceType::Unknown:
        break;
    }
    return "Unknown";
}

const std::string& DeviceInfo::Model() {
    static const std::string model = [] {
        std::string product = FirstLine("/sys/class/dmi/id/product_name");
        return product.empty() ? std::string("PC") : product;
    }();
    return model;
}

const std::string& DeviceInfo::OperatingSystem() {
    static const std::string system = [] {
        utsname names{};
        std::string text = ::uname(&names) == 0 ? fmt::format("{} {}", names.sysname, names.release) : "Linux";
        // The distribution is an extra: without os-release the kernel's name and release stand
        // alone.
        if (const auto pretty = Field("/etc/os-release", "PRETTY_NAME", '=')) {
            text += " (" + *pretty + ")";
        }
        return text;
    }();
    return system;
}

int DeviceInfo::SystemMemoryMB() {
    const auto total = Field("/proc/meminfo", "MemTotal", ':');
    // The conversion stops at the unit: "16384000 kB" gives 16384000, and 16000 after the
    // division.
    return total ? std::atoi(total->c_str()) / KilobytesPerMegabyte : 0;
}

const std::string& DeviceInfo::ProcessorType() {
    static const std::string type = Field("/proc/cpuinfo", "model name", ':').value_or("Unknown");
    return type;
}

int DeviceInfo::ProcessorCount() {
    // The library may answer 0 when it can't tell; callers get at least 1 and may divide by it.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int DeviceInfo::ProcessorFrequencyMHz() {
    const std::string maximum = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (!maximum.empty()) {
        return std::atoi(maximum.c_str()) / KilohertzPerMegahertz;
    }
    // Without the cpufreq file this falls back to the current clock of the first processor listed,
    // cut to whole MHz: "3399.998" gives 3399.
    const auto current = Field("/proc/cpuinfo", "cpu MHz", ':');
    return current ? static_cast<int>(std::atof(current->c_str())) : 0;
}

const std::string& DeviceInfo::GraphicsDeviceName() {
    return Graphics().name;
}
const std::string& DeviceInfo::GraphicsDeviceVendor() {
    return Graphics().vendor;
}
const std::string& DeviceInfo::GraphicsDeviceVersion() {
    return Graphics().version;
}
int DeviceInfo::GraphicsMemoryMB() {
    return 0;
}
bool DeviceInfo::GraphicsMultiThreaded() {
    return false;
}
int DeviceInfo::GraphicsShaderLevel() {
    return Graphics().shaderLevel;
}

void DeviceInfo::CaptureGraphicsFacts(void* (*getProcAddress)(const char*)) {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(getProcAddress("glGetString"));
    // Without the function the facts captured earlier, if there are any, stay as they are.
    if (getString == nullptr) {
        return;
    }
    const auto read = [&](unsigned name) {
        const unsigned char* text = getString(name);
        // Copied into a string because the text belongs to the GL; a null answer becomes empty
        // text.
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    };
    GraphicsFacts& facts = Graphics();
    facts.name = read(GlRenderer);
    facts.vendor = read(GlVendor);
    facts.version = read(GlVersion);
    // Derived from the version just read, so it has to come after it.
    facts.shaderLevel = ShaderLevelOf(facts.version);
}

const std::string& DeviceInfo::UniqueIdentifier(const DataFolder& folder) {
    // Once set, this answers later calls without touching the disk, whatever folder they pass.
    static std::string identifier;
    if (!identifier.empty()) {
        return identifier;
    }
    // PathOf gives none just for a component that is no plain name, and this constant is one, so
    // the result can be dereferenced.
    const std::filesystem::path file = *folder.PathOf({IdentifierFileName});
    std::ifstream stream(file);
    std::string stored;
    std::getline(stream, stored);
    if (IsIdentifier(stored)) {
        identifier = stored;
        return identifier;
    }
    // Set before the write, so a failed write still leaves one identifier for the whole run.
    // Content that IsIdentifier refused is replaced here.
    identifier = NewIdentifier();
    std::string error;
    if (!DataFolder::WriteFileAtomically(file, identifier + "\n", &error)) {
        Log::Warning("The device identifier cannot be kept: {}", error);
    }
    return identifier;
}

bool DeviceInfo::RequestAdvertisingIdentifier(std::function<void(const std::string&)>) {
    return false;
}

} // namespace engine
