#pragma once

#include <filesystem>
#include <string>

namespace pelora {

/// What the stand-in answers, from `pelora/settings.json` in the data folder. Every member has a default, so a
/// missing file, broken text or a value of the wrong type leaves the stand-in usable (the last two with a warning).
struct PeloraSettings {
    bool interstitials = false;
    bool banner = false;
    bool rewarded = true;
    bool consentApplies = true;
    /// Two-letter code such as "de"; the device's language when the file names none.
    std::string language;

    /// Reads `file`; the defaults (with `deviceLanguage`) where it is missing or unreadable.
    static PeloraSettings Load(const std::filesystem::path& file, const std::string& deviceLanguage);
};

} // namespace pelora
