/*
 * Maps the console's typed values onto the integer and float entries of the key-value store. Every
 * access looks the store up afresh and builds the prefixed key, so nothing is cached here.
 */
#include "devconsole/ConsoleStateData.h"

#include "engine/platform/KeyValueStore.h"

namespace vantor::devconsole {
namespace {

engine::KeyValueStore* Store() {
    // Null stands for no store. Asking on each call lets a store created later be picked up.
    return engine::KeyValueStore::HasInstance() ? &engine::KeyValueStore::Instance() : nullptr;
}

} // namespace

// Plain concatenation: "Open" becomes "Vantor.DevConsole.Open".
std::string ConsoleStateData::GetFullQualifiedKey(std::string_view key) {
    std::string full(KeyPrefix);
    full += key;
    return full;
}

bool ConsoleStateData::GetBool(std::string_view key, bool defaultValue) {
    const engine::KeyValueStore* store = Store();
    const std::string full = GetFullQualifiedKey(key);
    if (store == nullptr || !store->Has(full)) {
        return defaultValue;
    }
    // A stored 0 or negative number is false, whatever the default.
    return store->GetInt(full) > 0;
}

void ConsoleStateData::SetBool(std::string_view key, bool value) {
    if (engine::KeyValueStore* store = Store()) {
        store->SetInt(GetFullQualifiedKey(key), value ? 1 : 0);
    }
}

std::optional<engine::Vector2> ConsoleStateData::GetVector2(std::string_view key) {
    const engine::KeyValueStore* store = Store();
    const std::string full = GetFullQualifiedKey(key);
    const std::string x = full + ".x";
    const std::string y = full + ".y";
    // Half a pair counts as absent, so a stored x is never combined with a made-up y.
    if (store == nullptr || !store->Has(x) || !store->Has(y)) {
        return std::nullopt;
    }
    return engine::Vector2{store->GetFloat(x), store->GetFloat(y)};
}

engine::Vector2 ConsoleStateData::GetVector2(std::string_view key, engine::Vector2 defaultValue) {
    // The default replaces the whole vector, not single components.
    return GetVector2(key).value_or(defaultValue);
}

void ConsoleStateData::SetVector2(std::string_view key, std::optional<engine::Vector2> value) {
    engine::KeyValueStore* store = Store();
    if (store == nullptr) {
        return;
    }
    const std::string full = GetFullQualifiedKey(key);
    // Both entries go, so that the next read finds no vector.
    if (!value) {
        store->Delete(full + ".x");
        store->Delete(full + ".y");
        return;
    }
    store->SetFloat(full + ".x", value->x);
    store->SetFloat(full + ".y", value->y);
}

} // namespace vantor::devconsole
