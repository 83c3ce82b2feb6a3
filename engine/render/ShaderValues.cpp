/*
 * Keeps shader values in a vector sorted by id, which every lookup binary-searches. The setters
 * share one routine that finds or inserts the entry, stamps its kind and takes a new version; they
 * then fill in the payload. Removing or clearing takes a new version only if something was there.
 * Pointers and references into the table hold only until an entry is inserted or erased.
 */
#include "engine/render/ShaderValues.h"

#include <algorithm>

namespace engine {

std::uint64_t ShaderValues::NextVersion() {
    // Unique across all tables, so that a program remembering (table, version) can't mistake a new table at an old
    // address for the one it saw.
    static std::uint64_t next = 0;
    return ++next;
}

ShaderValue& ShaderValues::Slot(int id, ShaderValue::Kind kind) {
    // Taken without comparing values, so setting an equal one still counts as a change.
    _version = NextVersion();
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                               [](const Entry& entry, int key) { return entry.id < key; });
    if (it == _entries.end() || it->id != id) {
        // With ids 3 and 7 stored, id 5 finds the entry of 7 and goes in before it, which keeps
        // the order.
        it = _entries.insert(it, Entry{id, {}});
    }
    it->value.kind = kind;
    // Releases the texture a reused slot held; old numbers and array contents stay, so readers
    // must go by the kind.
    if (kind != ShaderValue::Kind::Texture) {
        it->value.texture.reset();
    }
    return it->value;
}

void ShaderValues::SetFloat(int id, float value) {
    Slot(id, ShaderValue::Kind::Float).numbers[0] = value;
}

void ShaderValues::SetVector(int id, float x, float y, float z, float w) {
    ShaderValue& slot = Slot(id, ShaderValue::Kind::Vector);
    slot.numbers[0] = x;
    slot.numbers[1] = y;
    slot.numbers[2] = z;
    slot.numbers[3] = w;
}

void ShaderValues::SetMatrix(int id, const float (&columnMajor)[16]) {
    ShaderValue& slot = Slot(id, ShaderValue::Kind::Matrix);
    std::copy(std::begin(columnMajor), std::end(columnMajor), slot.numbers.begin());
}

void ShaderValues::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Slot(id, ShaderValue::Kind::Texture).texture = std::move(texture);
}

void ShaderValues::SetVectorArray(int id, std::span<const float> xyzw) {
    ShaderValue& slot = Slot(id, ShaderValue::Kind::VectorArray);
    slot.array.assign(xyzw.begin(), xyzw.end());
}

void ShaderValues::Remove(int id) {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                               [](const Entry& entry, int key) { return entry.id < key; });
    if (it != _entries.end() && it->id == id) {
        _entries.erase(it);
        _version = NextVersion();
    }
}

void ShaderValues::Clear() {
    if (!_entries.empty()) {
        _entries.clear();
        _version = NextVersion();
    }
}

const ShaderValue* ShaderValues::Find(int id) const {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                               [](const Entry& entry, int key) { return entry.id < key; });
    return it != _entries.end() && it->id == id ? &it->value : nullptr;
}

} // namespace engine
