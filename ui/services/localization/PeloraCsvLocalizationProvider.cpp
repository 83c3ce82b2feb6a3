/*
 * Parses CSV text once into rows held in memory, then answers lookups from them in the culture
 * currently chosen. Creation also settles which cultures are supported, and a switch to any other
 * is refused. A row has 12 cells in `CultureNames` order, so the column index is what ties a text
 * to its culture.
 */
#include "ui/services/localization/PeloraCsvLocalizationProvider.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "pelora/TextTable.h"

namespace quillora::localization {
namespace {

constexpr std::string_view EnableRowKey = "_enable_lang";
constexpr std::string_view Enabled = "+";

} // namespace

std::shared_ptr<PeloraCsvLocalizationProvider>
PeloraCsvLocalizationProvider::CreateFromFile(const std::filesystem::path& path) {
    // A file that can't be opened yields an empty string, so a provider is still returned rather
    // than null.
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return CreateFromText(text.str());
}

std::shared_ptr<PeloraCsvLocalizationProvider> PeloraCsvLocalizationProvider::CreateFromText(std::string_view csv) {
    auto provider = std::make_shared<PeloraCsvLocalizationProvider>();
    provider->_defaultCulture = Culture::Get(CultureNames[0]);
    // Set whatever the enabling row says, so "en-US" is the starting culture even when that row
    // leaves it out.
    provider->_currentCulture = provider->_defaultCulture;
    const pelora::TextTable table = pelora::TextTable::Parse(csv);
    for (const auto& [key, row] : table.AllRows()) {
        Row cells;
        std::copy(row.begin(), row.end(), cells.begin());
        provider->_rows.emplace(key, std::move(cells));
    }
    // The enabling row stays among the texts, so lookups find its key like any other.
    const auto enable = provider->_rows.find(EnableRowKey);
    for (std::size_t column = 0; column < CultureNames.size(); ++column) {
        if (enable == provider->_rows.end() || enable->second[column] == Enabled) {
            provider->_supported.push_back(Culture::Get(CultureNames[column]));
        }
    }
    return provider;
}

bool PeloraCsvLocalizationProvider::TryChangeCurrentCulture(const Culture& culture) {
    if (std::find(_supported.begin(), _supported.end(), culture) == _supported.end()) {
        return false;
    }
    _currentCulture = culture;
    return true;
}

bool PeloraCsvLocalizationProvider::HasLocalizedString(std::string_view key) const {
    return _rows.find(key) != _rows.end();
}

std::optional<LocalizedStringResult> PeloraCsvLocalizationProvider::GetLocalizedString(std::string_view key) const {
    const auto row = _rows.find(key);
    if (row == _rows.end()) {
        return std::nullopt;
    }
    for (std::size_t column = 0; column < CultureNames.size(); ++column) {
        // With "de-DE" current, column 2 is tried; if that cell is empty the search ends without a
        // match and column 0 is returned below.
        if (Culture::Get(CultureNames[column]) == _currentCulture && !row->second[column].empty()) {
            return LocalizedStringResult{row->second[column], _currentCulture};
        }
    }
    // Reporting the default culture lets the service notice the fallback and apply its own switch.
    // An empty cell here still counts as found.
    return LocalizedStringResult{row->second[0], _defaultCulture};
}

} // namespace quillora::localization
