#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// An ordered list of strings for settings assets, written in JSON as a plain array.
class StringReorderableList {
public:
    static void Describe(engine::TypeBuilder<StringReorderableList>& type);

    std::vector<std::string> List;
};

} // namespace stowly
