/*
 * Ties the label table and its ids to the names under which the engine's type builders know them,
 * and finds a label by its id.
 */
#include "game/level/stages/PackBoxLabels.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<PackBoxLabels::LabelID>& type) {
    using L = PackBoxLabels::LabelID;
    type.Value("Books", L::Books)
        .Value("Other", L::Other)
        .Value("Tech", L::Tech)
        .Value("Textile", L::Textile)
        .Value("Toys", L::Toys)
        .Value("Glass", L::Glass)
        .Value("Tools", L::Tools)
        .Value("Rubbish", L::Rubbish);
}

void PackBoxLabels::Label::Describe(engine::TypeBuilder<Label>& type) {
    type.Field("LabelID", &Label::labelId);
    type.Field("DefaultText", &Label::DefaultText);
    type.Field("LocalisationKey", &Label::LocalisationKey);
    type.Field("icon", &Label::icon);
    type.Field("textColor", &Label::textColor);
}

void PackBoxLabels::Describe(engine::TypeBuilder<PackBoxLabels>& type) {
    type.Field("KnownLabels", &PackBoxLabels::KnownLabels);
}

// Scans in list order, so of two entries with one id the earlier wins. The pointer leads into
// KnownLabels itself: resizing that vector can leave it dangling.
const PackBoxLabels::Label* PackBoxLabels::GetLabel(LabelID labelId) const {
    for (const Label& label : KnownLabels) {
        if (label.labelId == labelId) {
            return &label;
        }
    }
    return nullptr;
}

} // namespace stowly
