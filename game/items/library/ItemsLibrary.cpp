/*
 * Looks up listed items by GUID and draws random selections for gifts. A selection first filters
 * the list into a pool of uncollected, unexcluded entries, then fills the requested count from it.
 * Results are pointers into the library's own list, so they stay good only until SetStuff replaces
 * it.
 */
#include "game/items/library/ItemsLibrary.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "game/records/GameSaveData.h"

namespace stowly {

void ItemsLibrary::Entry::Describe(engine::TypeBuilder<Entry>& type) {
    type.Field("stuff", &Entry::stuff);
    type.Field("guid", &Entry::guid);
}

void ItemsLibrary::Describe(engine::TypeBuilder<ItemsLibrary>& type) {
    type.Field("_stuff", &ItemsLibrary::_stuff);
}

const ItemsLibrary::Entry* ItemsLibrary::GetStuff(const engine::Guid& guid) const {
    const auto found = std::find_if(_stuff.begin(), _stuff.end(), [&guid](const Entry& e) { return e.guid == guid; });
    return found != _stuff.end() ? &*found : nullptr;
}

std::vector<const ItemsLibrary::Entry*> ItemsLibrary::GetRandomStuff(int count,
                                                                     std::span<const engine::Guid> exclude) const {
    // Stands in when there is no save, so nothing is filtered out as collected.
    static const std::set<engine::Guid> noneCollected;
    const GameSaveData* save = GameSaveData::Instance();
    return GetRandomStuff(count, exclude, save != nullptr ? save->CollectedStuff() : noneCollected);
}

std::vector<const ItemsLibrary::Entry*> ItemsLibrary::GetRandomStuff(int count, std::span<const engine::Guid> exclude,
                                                                     const std::set<engine::Guid>& collected) const {
    std::vector<const Entry*> pool;
    for (const Entry& entry : _stuff) {
        const bool excluded = std::find(exclude.begin(), exclude.end(), entry.guid) != exclude.end();
        if (!excluded && !collected.contains(entry.guid)) {
            pool.push_back(&entry);
        }
    }
    std::vector<const Entry*> result;
    // An empty pool has nothing to give, however many are asked for.
    if (pool.empty() || count <= 0) {
        return result;
    }
    const int poolSize = static_cast<int>(pool.size());
    // Whole passes come first, so repeats are spread evenly: with a pool of 3 and a count of 7,
    // two passes leave 1 to draw.
    while (count >= poolSize) {
        result.insert(result.end(), pool.begin(), pool.end());
        count -= poolSize;
    }
    for (; count > 0; --count) {
        // The size is read again because each draw removes its entry, which keeps the drawn ones
        // distinct. Fewer than poolSize draws remain, so the pool can't run dry.
        const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[static_cast<std::size_t>(index)]);
        pool.erase(pool.begin() + index);
    }
    return result;
}

} // namespace stowly
