/*
 * Composes the message of a model failure and keeps its file and place readable.
 */
#include "engine/render/geometry/ModelError.h"

#include <fmt/format.h>

namespace engine {

namespace {

std::string Compose(const std::string& file, const std::string& place, const std::string& problem) {
    return place.empty() ? fmt::format("{}: {}", file, problem) : fmt::format("{}: {}: {}", file, place, problem);
}

} // namespace

// The base class is initialised first, so the message is composed before both strings are moved
// into the members.
ModelError::ModelError(std::string file, std::string place, const std::string& problem)
    : Error(Compose(file, place, problem)), _file(std::move(file)), _place(std::move(place)) {}

} // namespace engine
