/*
 * Fills in the SDK's configuration, starts it, and then sets the interface's culture from the
 * language the SDK settled on.
 */
#include "ui/pelora/PeloraApp.h"

#include <cstdlib>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/platform/Locale.h"
#include "pelora/Pelora.h"
#include "ui/pelora/PeloraLocalizationProvider.h"
#include "ui/services/localization/Culture.h"

namespace quillora::pelora_tools {
namespace {

constexpr std::string_view TextsFile = "texts/texts.csv";

} // namespace

void PeloraApp::Init(const std::filesystem::path& dataFolder) {
    pelora::PeloraConfiguration configuration;
    configuration.canvasSortingOrder = CanvasSortingOrder;
    // `getenv` needs a terminated string, which a string view does not promise, hence the copy.
    const char* key = std::getenv(std::string(ApplicationKeyVariable).c_str());
    configuration.applicationKey = key != nullptr ? key : "";
    configuration.dataFolder = dataFolder;
    configuration.textsFile = engine::Assets::Root() / TextsFile;
    configuration.deviceLanguage = engine::Locale::LanguageCode();
    // The configuration has to be complete by now, and the language is read only after the start.
    pelora::Pelora::Start(configuration);
    // The SDK speaks the device's language (which its settings may stand in for): the interface starts in it.
    if (const auto culture = PeloraLocalizationProvider::CultureOf(pelora::Pelora::CurrentLanguage())) {
        // A language without a matching culture leaves the current one untouched.
        localization::Culture::SetCurrent(*culture);
    }
}

} // namespace quillora::pelora_tools
