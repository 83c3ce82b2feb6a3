/*
 * Describes the six tutorial flags, each under its member's name. Stored data is matched by the
 * string and not by the member, so a member can be renamed as long as its string stays.
 */
#include "game/records/TutorialsData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void TutorialsData::Describe(engine::TypeBuilder<TutorialsData>& type) {
    type.Field("TapToPin", &TutorialsData::TapToPin);
    type.Field("TapToStart", &TutorialsData::TapToStart);
    type.Field("TapToHome", &TutorialsData::TapToHome);
    type.Field("EarnStars", &TutorialsData::EarnStars);
    type.Field("HomeTapToPin", &TutorialsData::HomeTapToPin);
    type.Field("HomeTapToStart", &TutorialsData::HomeTapToStart);
}

} // namespace stowly
