#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"

namespace engine {

/// A field that names an asset by path ("furniture/Shelf" for a template, "GameSettings" for a settings asset);
/// the asset is loaded on first `Load` and shared through `Resources`. Written in JSON as the path, or null.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    bool IsEmpty() const { return _path.empty(); }

    /// The asset, or null when the reference is empty or the asset is missing.
    auto Load() const {
        if constexpr (std::is_same_v<T, Template>) {
            return _path.empty() ? nullptr : Resources::LoadTemplate(_path);
        } else {
            return _path.empty() ? nullptr : Resources::Load<T>(_path);
        }
    }

    bool operator==(const AssetRef&) const = default;

private:
    std::string _path;
};

} // namespace engine
