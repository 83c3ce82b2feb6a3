/*
 * Builds the settings by starting from the defaults and the device's language, then replacing only
 * those members that the JSON file holds with the right type. A bad member is logged and skipped
 * on its own, so the rest of the file still counts.
 */
#include "pelora/PeloraSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace pelora {
namespace {

// `value` comes in holding the default and is written only when the member is a boolean; 1 or
// "true" leaves it as it was.
void ReadSwitch(const nlohmann::json& settings, const char* name, bool& value) {
    const auto found = settings.find(name);
    if (found == settings.end()) {
        return;
    }
    if (!found->is_boolean()) {
        engine::Log::Warning("Pelora: settings member \"{}\" must be true or false; keeping {}.", name, value);
        return;
    }
    value = found->get<bool>();
}

} // namespace

PeloraSettings PeloraSettings::Load(const std::filesystem::path& file, const std::string& deviceLanguage) {
    PeloraSettings settings;
    settings.language = deviceLanguage;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return settings;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // Exceptions are off and comments are allowed. Broken or empty text gives a discarded value,
    // which is no object, so the one check below covers it as well as a top-level array.
    const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (!parsed.is_object()) {
        engine::Log::Warning("Pelora: {} is no JSON object; using the default settings.", file.string());
        return settings;
    }
    ReadSwitch(parsed, "interstitials", settings.interstitials);
    ReadSwitch(parsed, "banner", settings.banner);
    ReadSwitch(parsed, "rewarded", settings.rewarded);
    ReadSwitch(parsed, "consentApplies", settings.consentApplies);
    if (const auto language = parsed.find("language"); language != parsed.end()) {
        if (language->is_string() && !language->get_ref<const std::string&>().empty()) {
            settings.language = language->get<std::string>();
        } else {
            engine::Log::Warning("Pelora: settings member \"language\" must be a language code such as \"de\".");
        }
    }
    return settings;
}

} // namespace pelora
