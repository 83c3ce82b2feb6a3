#pragma once

namespace quillora {
class IHapticService;
}
namespace quillora::ads {
class IAdsService;
}

namespace stowly {

/// The optional services that level play asks for, or null where they are absent: before any application host is
/// attached (a level opened on its own, a test) as much as when the host binds none. Main thread only.
class LevelServices {
public:
    LevelServices() = delete;

    static quillora::ads::IAdsService* Ads();
    static quillora::IHapticService* Haptics();
};

} // namespace stowly
