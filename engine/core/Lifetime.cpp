#include "engine/core/Lifetime.h"

#include <vector>

namespace engine {
namespace {

// Generations are odd while a slot is in use and even while it is free, so a freed slot never matches a LifetimeId.
struct LifetimeTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

LifetimeTable& Table() {
    static LifetimeTable* table = new LifetimeTable(); // never torn down: lives may end during static destruction
    return *table;
}

} // namespace

Lifetime::Lifetime() {
    LifetimeTable& table = Table();
    if (table.freeSlots.empty()) {
        _slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
    } else {
        _slot = table.freeSlots.back();
        table.freeSlots.pop_back();
        table.generations[_slot] += 1;
    }
    _generation = table.generations[_slot];
    ++table.live;
}

Lifetime::~Lifetime() {
    End();
}

void Lifetime::End() {
    LifetimeTable& table = Table();
    if (table.generations[_slot] != _generation) {
        return;
    }
    table.generations[_slot] += 1;
    table.freeSlots.push_back(_slot);
    --table.live;
}

bool Lifetime::IsAlive() const {
    return IsAlive(_slot, _generation);
}

bool Lifetime::IsAlive(std::uint32_t slot, std::uint32_t generation) {
    const LifetimeTable& table = Table();
    return slot < table.generations.size() && table.generations[slot] == generation;
}

std::size_t Lifetime::LiveCount() {
    return Table().live;
}

} // namespace engine
