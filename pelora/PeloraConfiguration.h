#pragma once

#include <filesystem>
#include <string>

namespace pelora {

/// What the game hands the stand-in when it starts it.
struct PeloraConfiguration {
    /// Sorting order of the stand-in's own canvases (cards and banner).
    int canvasSortingOrder = 0;
    /// The application's key; kept for the run and never logged or written anywhere.
    std::string applicationKey;
    /// The player's data folder; the stand-in uses its `pelora` subfolder. Empty: nothing is read or written.
    std::filesystem::path dataFolder;
    /// The CSV table of localised messages.
    std::filesystem::path textsFile;
    /// The device's two-letter language, used when the settings file names none.
    std::string deviceLanguage = "en";
};

} // namespace pelora
