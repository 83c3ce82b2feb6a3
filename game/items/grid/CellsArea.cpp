/*
 * Registers the two corners of an area and prints them as text.
 */
#include "game/items/grid/CellsArea.h"

#include <fmt/format.h>

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void CellsArea::Describe(engine::TypeBuilder<CellsArea>& type) {
    type.Field("bl", &CellsArea::bl);
    type.Field("tr", &CellsArea::tr);
}

std::string CellsArea::Debug_Str() const {
    // Prints corners, not a size: the single cell 2, 3 reads "2x3 - 2x3".
    return fmt::format("{}x{} - {}x{}", bl.wi, bl.hi, tr.wi, tr.hi);
}

} // namespace stowly
