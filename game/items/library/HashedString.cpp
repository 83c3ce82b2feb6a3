/*
 * Computes the 32-bit FNV-1a hash of a text on first use and keeps it, with 0 meaning not computed
 * yet. Equality compares the kept hashes, so the characters are never looked at.
 */
#include "game/items/library/HashedString.h"

#include <cstdint>
#include <cstring>

namespace stowly {

namespace {
constexpr std::uint32_t FnvOffset = 2166136261u;
constexpr std::uint32_t FnvPrime = 16777619u;
} // namespace

void HashedString::Describe(engine::TypeBuilder<HashedString>& type) {
    type.Field("value", &HashedString::value);
}

int HashedString::StringHash(std::string_view text) {
    std::uint32_t hash = FnvOffset;
    for (const char c : text) {
        // The cast stops bytes above 127 from sign-extending where char is signed: 0xE9 enters as
        // 233, not -23.
        hash = (hash ^ static_cast<unsigned char>(c)) * FnvPrime;
    }
    int result = 0;
    std::memcpy(&result, &hash, sizeof(result));
    return result;
}

int HashedString::HashCode() const {
    if (hashCode == 0 && !value.empty()) {
        hashCode = StringHash(value);
    }
    return hashCode;
}

void HashedString::SetValue(std::string newValue) {
    value = std::move(newValue);
    // Marks the kept hash as stale.
    hashCode = 0;
}

bool HashedString::IsEqual(const HashedString* a, const HashedString* b) {
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const int hashA = a->HashCode();
    const int hashB = b->HashCode();
    return hashA != 0 && hashB != 0 && hashA == hashB;
}

} // namespace stowly
