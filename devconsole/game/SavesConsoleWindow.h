#pragma once

#include <string>

#include "devconsole/IConsoleOpeningHandler.h"
#include "devconsole/widgets/CustomConsoleWindow.h"

namespace stowly {

/// The "Saves" window: copies the save record to the clipboard, and deletes it (which quits). Owned by its page.
/// Main thread only.
class SavesConsoleWindow final : public vantor::devconsole::CustomConsoleWindow,
                                 public vantor::devconsole::IConsoleOpeningHandler {
public:
    /// The resource folder of embedded save texts.
    static constexpr std::string_view EmbeddedSavesRoot = "Saves";

    SavesConsoleWindow();

    void OnConsoleOpening() override;

    /// The save record as the JSON the store keeps; empty without a record.
    static std::string CurrentSaveJson();
};

} // namespace stowly
