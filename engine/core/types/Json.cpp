/*
 * Parses JSON text, skipping comments and throwing on malformed input.
 */
#include "engine/core/types/Json.h"

namespace engine {

nlohmann::json Json::ParseWithComments(std::string_view text) {
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
}

} // namespace engine
