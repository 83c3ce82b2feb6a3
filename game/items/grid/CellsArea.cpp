#include "game/items/grid/CellsArea.h"

#include <fmt/format.h>

namespace stowly {

std::string CellsArea::Debug_Str() const {
    return fmt::format("{0}x{1} - {2}x{3}", bl.wi, bl.hi, tr.wi, tr.hi);
}

} // namespace stowly
