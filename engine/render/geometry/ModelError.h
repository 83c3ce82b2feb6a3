#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace engine {

/// A model file that cannot be read or built. The message reads "FILE: PLACE: PROBLEM", where the place is the
/// path to the offending value inside the file (such as `parts[2] "handle".radius`), or empty for the whole file.
class ModelError : public Error {
public:
    ModelError(std::string file, std::string place, const std::string& problem);

    const std::string& File() const { return _file; }
    const std::string& Place() const { return _place; }

private:
    std::string _file;
    std::string _place;
};

} // namespace engine
