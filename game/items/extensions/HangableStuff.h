#pragma once

#include <string>

#include "engine/core/types/TypeBuilder.h"
#include "game/items/extensions/AbstractStuffExtension.h"

namespace stowly {

/// Gives an item the two poses in which it hangs on a rail or a hook (its vertical view standing on the world's
/// ZY and XY planes), and the kind of rail or hook it fits. The item carries a vertical view.
class HangableStuff final : public AbstractStuffExtension {
public:
    static void Describe(engine::TypeBuilder<HangableStuff>& type);

    /// Hashes the hanging name and appends the two hanging poses after the item's own.
    void Init(Stuff& baseStuff) override;

    /// The hash that rails and hooks compare their own with: the string hash of the lower-cased name.
    int HangingNameHash() const { return WhereCanHangleHash; }
    /// The hash every hanging name match uses.
    static int HashOfName(std::string_view name);

    std::string WhereCanHangle;
    int WhereCanHangleHash = 0;
};

} // namespace stowly
