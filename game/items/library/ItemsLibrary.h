#pragma once

#include <set>
#include <span>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Guid.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/singletons/ScriptableSingleton.h"

namespace engine {
class Template;
}

namespace stowly {

/// The settings asset "ItemsLibrary": the templates of the items a player can collect as gifts, each known by the
/// GUID of its item. Main thread only.
class ItemsLibrary final : public quillora::ScriptableSingleton<ItemsLibrary> {
public:
    /// One listed item: its template and the GUID of the item it makes.
    struct Entry {
        static void Describe(engine::TypeBuilder<Entry>& type);
        engine::AssetRef<engine::Template> stuff;
        engine::Guid guid;
    };

    /// Stored as "_stuff": a list of {"stuff": template path, "guid": the item's GUID}.
    static void Describe(engine::TypeBuilder<ItemsLibrary>& type);

    std::span<const Entry> Stuff() const { return _stuff; }
    void SetStuff(std::vector<Entry> entries) { _stuff = std::move(entries); }

    /// The first entry, in list order, whose GUID is `guid`; null when none has it.
    const Entry* GetStuff(const engine::Guid& guid) const;

    /// `count` entries for a gift reel, drawn from those not yet collected (the save's collected set) and not in
    /// `exclude`: the whole pool in list order as often as it fits wholly, then distinct random ones of it. Empty
    /// when the pool is empty.
    std::vector<const Entry*> GetRandomStuff(int count, std::span<const engine::Guid> exclude = {}) const;
    /// The same with the collected set given instead of read from the save.
    std::vector<const Entry*> GetRandomStuff(int count, std::span<const engine::Guid> exclude,
                                             const std::set<engine::Guid>& collected) const;

private:
    std::vector<Entry> _stuff;
};

} // namespace stowly
