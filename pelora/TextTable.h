#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pelora {

/// The localised messages that the stand-in serves: a CSV table whose header row is "key" and then one column per
/// language in `Columns` order. Cells may be quoted ("a, b" and "" for a quote). Rows with an empty key are skipped;
/// a repeated key keeps its first row.
class TextTable {
public:
    static constexpr std::size_t LanguageCount = 12;
    using Row = std::array<std::string, LanguageCount>;

    /// The languages' two-letter codes, in column order after the key.
    static constexpr std::array<std::string_view, LanguageCount> Columns{"en", "ru", "de", "fr", "es", "it",
                                                                         "pt", "ja", "zh", "ko", "ar", "hi"};

    /// Parses CSV text; missing cells read as empty.
    static TextTable Parse(std::string_view csv);
    /// The table in `file`; an empty table when it can't be read.
    static TextTable Load(const std::filesystem::path& file);

    /// The row of `key`, or none.
    const Row* Find(std::string_view key) const;
    /// The column of a two-letter code, or none when the table has no such language.
    static std::optional<std::size_t> ColumnOf(std::string_view code);

    std::size_t Size() const { return _rows.size(); }
    using Rows = std::map<std::string, Row, std::less<>>;
    /// Every row by key.
    const Rows& AllRows() const { return _rows; }

private:
    Rows _rows;
};

} // namespace pelora
