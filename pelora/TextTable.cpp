/*
 * Reads the message table in two passes: `ReadRecords` splits the CSV text into cells, then
 * `Parse` turns each record after the header into a row under its key. `Load` only adds the file
 * reading. The header's cells are not compared with `Columns`, so the file's column order must
 * match that array.
 */
#include "pelora/TextTable.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace pelora {
namespace {

/// Splits CSV text into records of cells; a quoted cell may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> ReadRecords(std::string_view csv) {
    std::vector<std::vector<std::string>> records(1);
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            // The pair must be tested before the single quote, or the first half of "" would end
            // the quoted cell.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line break; otherwise each such line would be followed by a
            // blank record.
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
                ++i;
            }
            records.back().push_back(std::move(cell));
            cell.clear();
            records.emplace_back();
        } else {
            cell += c;
        }
    }
    // The last cell has no separator after it. Text that ends in a line break leaves a record with
    // one empty cell here, which `Parse` skips for its empty key.
    records.back().push_back(std::move(cell));
    return records;
}

} // namespace

TextTable TextTable::Parse(std::string_view csv) {
    TextTable table;
    const std::vector<std::vector<std::string>> records = ReadRecords(csv);
    for (std::size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& record = records[r];
        if (record.empty() || record[0].empty()) {
            continue;
        }
        Row row;
        // Cell 0 is the key, so language column 0 comes from cell 1. A record "play,Play" fills
        // only the English text, and cells past the twelfth language are ignored.
        for (std::size_t column = 0; column < LanguageCount && column + 1 < record.size(); ++column) {
            row[column] = record[column + 1];
        }
        table._rows.emplace(record[0], std::move(row));
    }
    return table;
}

TextTable TextTable::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return {};
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str());
}

const TextTable::Row* TextTable::Find(std::string_view key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? nullptr : &found->second;
}

std::optional<std::size_t> TextTable::ColumnOf(std::string_view code) {
    for (std::size_t column = 0; column < LanguageCount; ++column) {
        if (Columns[column] == code) {
            return column;
        }
    }
    return std::nullopt;
}

} // namespace pelora
