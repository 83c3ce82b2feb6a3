#pragma once

#include <functional>
#include <string>

namespace engine {

class DataFolder;

enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// Facts about the device for the system-information page and analytics. The machine's facts are read once on first
/// use; the graphics facts are empty until a window's context exists. Main thread only.
class DeviceInfo {
public:
    /// The machine's host name.
    static const std::string& DeviceName();
    static DeviceType Type();
    /// "Unknown", "Handheld", "Console" or "Desktop".
    static std::string TypeName();
    /// The maker's product name when the machine tells it, else "PC".
    static const std::string& Model();
    /// Kernel and distribution, such as "Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))".
    static const std::string& OperatingSystem();
    static int SystemMemoryMB();

    static const std::string& ProcessorType();
    static int ProcessorCount();
    /// The processor's highest clock in MHz; 0 when the machine doesn't tell.
    static int ProcessorFrequencyMHz();

    static const std::string& GraphicsDeviceName();
    static const std::string& GraphicsDeviceVendor();
    /// The context's version text, such as "OpenGL ES 3.2 Mesa 22.3.6".
    static const std::string& GraphicsDeviceVersion();
    /// Graphics memory in MB; 0 since the device doesn't tell it.
    static int GraphicsMemoryMB();
    /// Whether drawing runs on a thread of its own: never here.
    static bool GraphicsMultiThreaded();
    /// The shader capability on a scale where ES 3.0 is 35, ES 3.1 is 45 and ES 3.2 is 50; 0 before a context.
    static int GraphicsShaderLevel();

    /// The window only: reads the graphics facts from the context that is current, through `getProcAddress`.
    static void CaptureGraphicsFacts(void* (*getProcAddress)(const char*));

    /// An identifier of this installation, made up on first use and kept in `folder` (file "device-id"), so that it
    /// stays the same from run to run. When it can't be stored it still holds for this run (with a warning).
    static const std::string& UniqueIdentifier(const DataFolder& folder);

    /// Asks for the advertising identifier; the answer (empty when the request failed) arrives on the main thread.
    /// Returns false, and never answers, where the platform has none, as here.
    static bool RequestAdvertisingIdentifier(std::function<void(const std::string&)> answer);
};

} // namespace engine
