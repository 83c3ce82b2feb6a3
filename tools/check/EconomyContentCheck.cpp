// The rules of money and words: the rooms pay for the home, and every enabled language has every text.
#include <algorithm>
#include <string>

#include "engine/assets/Assets.h"
#include "game/records/GameSettings.h"
#include "pelora/TextTable.h"
#include "tools/check/ContentCheck.h"
#include "tools/check/EconomyBalance.h"

namespace nookwise::check {
namespace {

constexpr const char* TextsFile = "texts/texts.csv";
constexpr const char* SettingsFile = "resources/GameSettings.json";
// The row of the text table that says, column by column, which languages are on; a cell has to
// equal the mark below exactly.
constexpr std::string_view EnableRowKey = "_enable_lang";
constexpr std::string_view EnabledMark = "+";

/// The placeholders ("{0}", "{1}"...) that a text carries, in the order of their numbers.
std::string PlaceholdersOf(const std::string& text) {
    std::string found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // Only a single digit between the braces counts, so "{10}" and "{name}" are passed over.
        if (close != std::string::npos && close == open + 2 && text[open + 1] >= '0' && text[open + 1] <= '9') {
            found += text[open + 1];
        }
    }
    // Sorting lets a translation change the word order: "{1} of {0}" and "{0}: {1}" both give
    // "01". Repeats still count, so "{0} {0}" gives "00" and differs from "0".
    std::ranges::sort(found);
    return found;
}

} // namespace

void ContentCheck::CheckEconomy() {
    const auto settings = stowly::GameSettings::Instance();
    if (settings == nullptr) {
        Report(SettingsFile, "the game settings are missing");
        return;
    }
    // EconomyBalance::Of reads the level queues as they stand, so they have to be brought up to
    // date first.
    settings->UpdateLevelQueues();
    const std::string fault = EconomyBalance::Of(*settings).Fault(MostGenerousEconomy);
    if (!fault.empty()) {
        Report(SettingsFile, fault);
    }
}

void ContentCheck::CheckTranslations() {
    const pelora::TextTable table = pelora::TextTable::Load(engine::Assets::Root() / TextsFile);
    const pelora::TextTable::Row* enabled = table.Find(EnableRowKey);
    // Without this row no language can be told to be enabled, so the check ends after one problem.
    if (enabled == nullptr) {
        Report(TextsFile, "has no \"_enable_lang\" row");
        return;
    }
    const std::size_t english = *pelora::TextTable::ColumnOf("en");
    for (std::size_t column = 0; column < pelora::TextTable::LanguageCount; ++column) {
        if ((*enabled)[column] != EnabledMark) {
            continue;
        }
        const std::string language(pelora::TextTable::Columns[column]);
        for (const auto& [key, row] : table.AllRows()) {
            if (key.starts_with('_')) {
                continue;
            }
            // An empty text is reported as missing and not also for its placeholders. The English
            // column is compared with itself, so it can only fail by being empty.
            if (row[column].empty()) {
                Report(TextsFile, "the key \"" + key + "\" has no text in the enabled language " + language);
            } else if (PlaceholdersOf(row[column]) != PlaceholdersOf(row[english])) {
                Report(TextsFile, "the " + language + " text of \"" + key + "\" has other placeholders than English");
            }
        }
    }
}

} // namespace nookwise::check
