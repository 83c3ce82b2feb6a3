#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/services/localization/ILocalizationProvider.h"

namespace quillora::localization {

/// Texts from a comma-separated file of the SDK's layout: a header row (skipped), then rows of a key and one text
/// per culture in `CultureNames` order. The row "_enable_lang" enables each culture whose cell is exactly "+";
/// without it all are supported. An empty cell gives the "en-US" text, reported as "en-US".
class PeloraCsvLocalizationProvider final : public ILocalizationProvider {
public:
    static constexpr std::size_t CsvColumnsCount = 13;
    static constexpr std::array<std::string_view, CsvColumnsCount - 1> CultureNames{
        "en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "it-IT", "pt-PT", "ja-JP", "zh-CN", "ko-KR", "hi", "ar"};

    /// The provider over the file's rows; no texts when it can't be read.
    static std::shared_ptr<PeloraCsvLocalizationProvider> CreateFromFile(const std::filesystem::path& path);
    /// The provider over CSV text.
    static std::shared_ptr<PeloraCsvLocalizationProvider> CreateFromText(std::string_view csv);

    Culture DefaultCulture() const override { return _defaultCulture; }
    Culture CurrentCulture() const override { return _currentCulture; }
    std::vector<Culture> GetSupportedCultures() const override { return _supported; }
    bool TryChangeCurrentCulture(const Culture& culture) override;
    bool HasLocalizedString(std::string_view key) const override;
    std::optional<LocalizedStringResult> GetLocalizedString(std::string_view key) const override;

private:
    using Row = std::array<std::string, CsvColumnsCount - 1>;

    std::map<std::string, Row, std::less<>> _rows;
    std::vector<Culture> _supported;
    Culture _defaultCulture;
    Culture _currentCulture;
};

} // namespace quillora::localization
