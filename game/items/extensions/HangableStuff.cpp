/*
 * Prepares an item for hanging by turning it through two extra poses and registering each of them,
 * and turns the hanging name into a case-blind hash.
 */
#include "game/items/extensions/HangableStuff.h"

#include <algorithm>
#include <cctype>

#include "game/items/Stuff.h"
#include "game/items/library/HashedString.h"

namespace stowly {
namespace {

constexpr float QuarterTurn = 90.0f;

} // namespace

void HangableStuff::Describe(engine::TypeBuilder<HangableStuff>& type) {
    type.Field("WhereCanHangle", &HangableStuff::WhereCanHangle);
}

int HangableStuff::HashOfName(std::string_view name) {
    std::string lower(name);
    // `tolower` is undefined for negative values, so each character passes through `unsigned char`
    // first.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return HashedString::StringHash(lower);
}

void HangableStuff::Init(Stuff& baseStuff) {
    AbstractStuffExtension::Init(baseStuff);
    WhereCanHangleHash = HashOfName(WhereCanHangle);
    engine::Transform& transform = baseStuff.GetTransform();
    StuffView* vertical = baseStuff.VerticalView() != nullptr ? baseStuff.VerticalView() : baseStuff.DefaultView();
    baseStuff.ApplyDefaultRotation();
    transform.Rotate({0, 0, QuarterTurn}, true);
    baseStuff.AddPossibleRotation(ShelfOrientation::Floor, ShelfOrientation::Wall_ZY, vertical);
    // Turns on from the previous pose without a reset, so the second pose combines both quarter
    // turns; the default rotation returns only after both are registered.
    transform.Rotate({0, -QuarterTurn, 0}, true);
    baseStuff.AddPossibleRotation(ShelfOrientation::Floor, ShelfOrientation::Wall_XY, vertical);
    baseStuff.ApplyDefaultRotation();
}

} // namespace stowly
