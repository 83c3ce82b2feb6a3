#include "devconsole/game/SavesConsoleWindow.h"

#include <typeindex>

#include <nlohmann/json.hpp>

#include "devconsole/ConsoleUtils.h"
#include "devconsole/widgets/ConsoleButton.h"
#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsoleText.h"
#include "devconsole/widgets/ConsoleWindow.h"
#include "engine/core/types/JsonContext.h"
#include "engine/core/types/Types.h"
#include "game/records/GameSaveData.h"

namespace stowly {
namespace {

using namespace vantor::devconsole;

constexpr float DoButtonWidth = 200.0f;
const engine::Color WarningColor = engine::Color::FromHex("#D46669");

} // namespace

SavesConsoleWindow::SavesConsoleWindow() {
    SetCaption("Saves");
    ConsoleWindow& window = Window();
    ConsoleText::AddText(window,
                         "WARNING!\nAny action here will quit the application after clicking on the 'Do' button.")
        .SetTextAlignment(engine::TextAnchor::MiddleCenter)
        .SetColor(WarningColor);
    ConsoleHorizontalLayout& row = ConsoleHorizontalLayout::AddHorizontalLayout(window);
    SetFixedWidth(ConsoleButton::AddButton(row, "Delete current save"), DoButtonWidth * 2)
        .AddClickHandler([](ConsoleButton&) { GameSaveData::RemoveAndCloseApplication(); });
    ConsoleButton::AddButton(window, "Copy current save").AddClickHandler([](ConsoleButton&) {
        ConsoleUtils::SetClipboard(CurrentSaveJson());
    });
}

void SavesConsoleWindow::OnConsoleOpening() {}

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
    return value.dump();
}

} // namespace stowly
