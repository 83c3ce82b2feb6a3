#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;
class Texture2D;

/// The texture at `path` under assets (a ".png"), read once and shared with the materials whose files name it.
/// Throws `Error` for a path outside assets or an image that can't be read. Main thread only.
std::shared_ptr<Texture2D> LoadMaterialTexture(std::string_view path);
/// The assets path a shared texture was read from; empty for one made in code.
std::string MaterialTexturePath(const Texture& texture);

} // namespace engine
