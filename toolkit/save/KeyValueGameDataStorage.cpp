/*
 * Turns records into JSON text and back, with the engine's key-value store as the only place they
 * are kept. Both ways of writing go through `Store`, which turns a refused write into an error.
 */
#include "toolkit/save/KeyValueGameDataStorage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace quillora {
namespace {

void Store(std::string_view identifier, std::string_view text) {
    if (!engine::KeyValueStore::Instance().SetString(identifier, text)) {
        throw engine::Error(fmt::format("The data under '{}' could not be written.", identifier));
    }
}

} // namespace

bool KeyValueGameDataStorage::ReadInto(std::string_view identifier, IGameData& record) {
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    // Tells a missing key from an empty stored text: the latter goes on to the parser, which
    // rejects it.
    if (!store.Has(identifier)) {
        return false;
    }
    const std::string text = store.GetString(identifier);
    try {
        record.ReadJson(nlohmann::json::parse(text));
    } catch (const std::exception&) {
        // Reached for malformed JSON and for values that don't fit the record. For "Player" the
        // copy goes under "Player.unreadable". The rethrow makes `Load` drop the record, which may
        // be half filled by then.
        const std::string keptUnder = fmt::format("{}{}", identifier, UnreadableSuffix);
        if (store.SetString(keptUnder, text)) {
            engine::Log::Warning("The data under '{}' could not be read; its text was kept under '{}'.", identifier,
                                 keptUnder);
        }
        throw;
    }
    return true;
}

void KeyValueGameDataStorage::Save(std::string_view identifier, const IGameData& data) {
    nlohmann::json json;
    data.WriteJson(json);
    Store(identifier, json.dump());
}

bool KeyValueGameDataStorage::Remove(std::string_view identifier) {
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    // Asked before the deletion, which would erase the answer.
    const bool existed = store.Has(identifier);
    store.Delete(identifier);
    return existed;
}

void KeyValueGameDataStorage::WriteRawText(std::string_view identifier, std::string_view text) {
    Store(identifier, text);
}

} // namespace quillora
