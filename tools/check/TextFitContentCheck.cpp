// The texts' fit: every localised text, in every enabled language, stays whole inside its box.
#include <string>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"
#include "pelora/TextTable.h"
#include "tools/check/ContentCheck.h"
#include "ui/localisation/BidirectionalTextUtils.h"
#include "ui/localisation/LocalizedTextModule.h"
#include "ui/services/localization/Culture.h"

namespace nookwise::check {
namespace {

constexpr std::string_view EnableRowKey = "_enable_lang";
constexpr std::string_view EnabledMark = "+";
// A number as wide as the widest the game puts into a text: a price, an amount or a room number.
constexpr std::string_view SampleNumber = "8888";
// Layout pixels by which a line may pass its box before it counts as running out (rounding of glyph advances).
constexpr float Tolerance = 1.0f;

/// The text with every "{n}" placeholder filled with a wide sample number.
std::string Filled(std::string text) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        text.replace(open, close - open + 1, SampleNumber);
        open += SampleNumber.size();
    }
    return text;
}

engine::TextSettings SettingsOf(const engine::Text& text, const engine::Rect& rect) {
    engine::TextSettings settings;
    settings.font = text.GetFont();
    settings.fontSize = text.FontSize();
    settings.rect = engine::TextRect{rect.x, rect.y, rect.width, rect.height};
    settings.anchor = text.Alignment();
    settings.lineSpacing = text.LineSpacing();
    settings.wrap = text.Wrap();
    settings.verticalOverflow = text.GetVerticalOverflow();
    settings.bestFit = text.BestFit();
    settings.minSize = text.MinSize();
    settings.maxSize = text.MaxSize();
    settings.richText = text.RichText();
    return settings;
}

/// Why the laid-out text does not fit its box, or empty when it does.
std::string MisfitOf(const engine::TextLayout& layout, const engine::Rect& box) {
    if (layout.truncated) {
        return "loses lines";
    }
    if (layout.size.x > box.width + Tolerance) {
        return fmt::format("is {:.0f} wide in a box of {:.0f}", layout.size.x, box.width);
    }
    if (layout.size.y > box.height + Tolerance) {
        return fmt::format("is {:.0f} high in a box of {:.0f}", layout.size.y, box.height);
    }
    return {};
}

} // namespace

void ContentCheck::CheckTextFit(const engine::Scene& scene, const std::string& where) {
    const pelora::TextTable table = pelora::TextTable::Load(engine::Assets::Root() / "texts" / "texts.csv");
    const pelora::TextTable::Row* enabled = table.Find(EnableRowKey);
    if (enabled == nullptr) {
        return;
    }
    const std::size_t english = *pelora::TextTable::ColumnOf("en");
    engine::TextGenerator generator;
    scene.VisitDepthFirst(true, [&](const engine::SceneObject& object) {
        const auto* module = object.GetComponent<quillora::ui::LocalizedTextModule>();
        const auto* text = object.GetComponent<engine::Text>();
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const pelora::TextTable::Row* row = module != nullptr ? table.Find(module->Key()) : nullptr;
        if (row == nullptr || text == nullptr || rect == nullptr) {
            return true;
        }
        const engine::Rect box = rect->GetRect();
        if (box.width <= 0.0f || box.height <= 0.0f) {
            return true; // sized by its content
        }
        for (std::size_t column = 0; column < pelora::TextTable::LanguageCount; ++column) {
            if ((*enabled)[column] != EnabledMark) {
                continue;
            }
            const std::string_view language = pelora::TextTable::Columns[column];
            std::string shown = Filled((*row)[column].empty() ? (*row)[english] : (*row)[column]);
            if (quillora::localization::Culture::OfLanguage(language).IsRightToLeft()) {
                shown = quillora::localization::unicode::BidirectionalTextUtils::ConvertToLtr(shown);
            }
            const std::string misfit = MisfitOf(generator.Populate(shown, SettingsOf(*text, box)), box);
            if (!misfit.empty()) {
                Report(where + ": " + object.Path(),
                       fmt::format("the {} text of \"{}\" {}", language, module->Key(), misfit));
            }
        }
        return true;
    });
}

} // namespace nookwise::check
