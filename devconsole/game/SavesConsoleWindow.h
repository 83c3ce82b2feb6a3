#pragma once

#include <string>

#include "devconsole/IConsoleOpeningHandler.h"
#include "devconsole/widgets/CustomConsoleWindow.h"

namespace vantor::devconsole {
class ConsoleButton;
class StringDropdown;
} // namespace vantor::devconsole

namespace stowly {

/// The "Saves" window: copies the save record to the clipboard, and deletes it (which quits). Owned by its page.
/// Main thread only.
class SavesConsoleWindow final : public vantor::devconsole::CustomConsoleWindow,
                                 public vantor::devconsole::IConsoleOpeningHandler {
public:
    /// The resource folder of embedded save texts.
    static constexpr std::string_view EmbeddedSavesRoot = "Saves";

    static constexpr int DeleteSaveIndex = 1;

    SavesConsoleWindow();

    /// Selects "Selecat action" and disables "Do".
    void OnConsoleOpening() override;
    /// Offers the embedded save text "Saves/" + `name` (or `relatedPath`, below the assets): "Do" then stores it
    /// as the record and quits.
    void AddSave(const std::string& name);
    void AddSave(const std::string& name, const std::string& relatedPath);

    /// The save record as the JSON the store keeps; empty without a record.
    static std::string CurrentSaveJson();

private:
    /// Runs the selected action: nothing for the first, deletion (which quits) for the second, an embedded save
    /// for the others; a missing save text does nothing.
    void OnDoButtonClick();

    vantor::devconsole::StringDropdown* _actionsDropdown = nullptr; // owned by the window's row
    vantor::devconsole::ConsoleButton* _doActionButton = nullptr;   // a component of the console's view
};

} // namespace stowly
