/*
 * Offers actions on the save record through a dropdown and a "Do" button, plus a button that
 * copies the record as JSON. The button is enabled only while an entry other than the first is
 * selected, and every opening returns to that first entry. Entry 1 deletes the save; entries added
 * through AddSave follow it and carry the asset path of the text to store.
 */
#include "devconsole/game/SavesConsoleWindow.h"

#include <typeindex>

#include <nlohmann/json.hpp>

#include "devconsole/ConsoleUtils.h"
#include "devconsole/widgets/ConsoleButton.h"
#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsoleText.h"
#include "devconsole/widgets/ConsoleWindow.h"
#include "devconsole/widgets/dropdown/StringDropdown.h"
#include "engine/assets/Assets.h"
#include "engine/core/types/JsonContext.h"
#include "engine/core/types/Types.h"
#include "game/records/GameSaveData.h"

namespace stowly {
namespace {

using namespace vantor::devconsole;

constexpr float DoButtonWidth = 200.0f;
const engine::Color WarningColor = engine::Color::FromHex("#D46669");

} // namespace

// The dropdown's change handler uses _doActionButton, which is assigned only a few lines later.
// Item 0 is therefore selected before the handler is attached, when the pointer is still null.
SavesConsoleWindow::SavesConsoleWindow() {
    SetCaption("Saves");
    ConsoleWindow& window = Window();
    ConsoleText::AddText(window,
                         "WARNING!\nAny action here will quit the application after clicking on the 'Do' button.")
        .SetTextAlignment(engine::TextAnchor::MiddleCenter)
        .SetColor(WarningColor);
    ConsoleHorizontalLayout& row = ConsoleHorizontalLayout::AddHorizontalLayout(window);
    _actionsDropdown = &StringDropdown::AddStringDropdown(row);
    // The position matters: "Delete current save" must stay at DeleteSaveIndex, which is 1, since
    // OnDoButtonClick decides by index.
    _actionsDropdown->AddItems({"Selecat action", "Delete current save"}).SetSelectedItemIndex(0);
    _actionsDropdown->AddValueChangedHandler(
        [this](StringDropdown& actions) { _doActionButton->SetInteractable(actions.SelectedItemIndex() > 0); });
    _doActionButton = &SetFixedWidth(ConsoleButton::AddButton(row, "Do"), DoButtonWidth);
    _doActionButton->SetInteractable(false);
    _doActionButton->AddClickHandler([this](ConsoleButton&) { OnDoButtonClick(); });
    ConsoleButton::AddButton(window, "Copy current save").AddClickHandler([](ConsoleButton&) {
        ConsoleUtils::SetClipboard(CurrentSaveJson());
    });
}

// Resets the selection so that a destructive choice left from an earlier visit cannot be run with
// a single press.
void SavesConsoleWindow::OnConsoleOpening() {
    _actionsDropdown->SetSelectedItemIndex(0);
    _doActionButton->SetInteractable(false);
}

void SavesConsoleWindow::AddSave(const std::string& name) {
    AddSave(name, std::string(EmbeddedSavesRoot) + "/" + name);
}

void SavesConsoleWindow::AddSave(const std::string& name, const std::string& relatedPath) {
    _actionsDropdown->AddItem(relatedPath, name);
}

void SavesConsoleWindow::OnDoButtonClick() {
    const int index = _actionsDropdown->SelectedItemIndex();
    // Covers both the prompt at 0 and -1 for no selection, independently of whether the button is
    // enabled.
    if (index <= 0) {
        return;
    }
    if (index == DeleteSaveIndex) {
        GameSaveData::RemoveAndCloseApplication();
        return;
    }
    const std::optional<std::string>& path = _actionsDropdown->Value();
    // An entry without a path and a text that cannot be read both end as an empty optional, so the
    // record is not touched and the application keeps running.
    if (std::optional<std::string> text = path ? engine::Assets::ReadText(*path) : std::nullopt) {
        GameSaveData::WriteRawTextAndCloseApplication(*text);
    }
}

// Serialises the record through its registered type description. Without a record, or without a
// description for its type, the result is an empty string, which the copy button then puts on the
// clipboard.
std::string SavesConsoleWindow::CurrentSaveJson() {
    const GameSaveData* save = GameSaveData::Instance();
    if (save == nullptr) {
        return {};
    }
    const engine::TypeDescription* description = engine::Types::Find(std::type_index(typeid(*save)));
    if (description == nullptr) {
        return {};
    }
    nlohmann::json value;
    engine::JsonWriter writer{nullptr};
    description->WriteJson(save, value, writer);
    // Called without an indent, dump writes the JSON compactly on one line.
    return value.dump();
}

} // namespace stowly
