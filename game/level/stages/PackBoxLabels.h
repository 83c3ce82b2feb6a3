#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/singletons/ScriptableSingleton.h"

namespace stowly {

/// The printed labels of the pack boxes: text, its translation key, icon and text colour per kind of content.
/// Loaded once from the resource "PackBoxLabels". Main thread only.
class PackBoxLabels final : public quillora::ScriptableSingleton<PackBoxLabels> {
public:
    enum class LabelID : int {
        Books = 0,
        Other = 1,
        Tech = 2,
        Textile = 3,
        Toys = 4,
        Glass = 5,
        Tools = 6,
        Rubbish = 7
    };

    struct Label {
        LabelID labelId = LabelID::Other;
        std::string DefaultText;
        std::string LocalisationKey;
        std::string icon; // sprite path under assets/, "sprites/....svg"
        engine::Color textColor = engine::Color::Black();
        static void Describe(engine::TypeBuilder<Label>& type);
    };

    static constexpr const char* ResourceName = "PackBoxLabels";

    static void Describe(engine::TypeBuilder<PackBoxLabels>& type);

    /// The first known label with that id; null when none is listed.
    const Label* GetLabel(LabelID labelId) const;

    std::vector<Label> KnownLabels;
};

void DescribeEnum(engine::EnumBuilder<PackBoxLabels::LabelID>& type);

} // namespace stowly
