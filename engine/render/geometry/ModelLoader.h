#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/render/geometry/ModelError.h"

namespace engine {

/// Builds meshes from model files: commented JSON under a models folder, naming parts from a small vocabulary of
/// shapes (rounded box, cylinder, sphere, torus, lathe, extrusion, tube), groups and included models, each placed,
/// coloured by palette name and filed under a material slot. The parts merge into one mesh with one sub-mesh per
/// material slot ("default", "glass", "emissive"), in order of first use, with linear vertex colours. The format is
/// described in docs/models.md. Each mesh carries coarser builds of itself (fewer steps around its rounds, each with
/// the distance by which it strays), for the renderer to draw where the model shows small.
///
/// Every problem throws `ModelError` naming the file and the place in it. Stateless between calls: one loader may
/// serve several threads.
class ModelLoader {
public:
    /// `modelsRoot` is the folder that model paths are relative to (normally assets/models).
    explicit ModelLoader(std::filesystem::path modelsRoot);

    const std::filesystem::path& Root() const { return _root; }

    /// Loads the model at `modelPath` ("items/mug" reads items/mug.json under the root). The mesh is named after the
    /// path. A path must be lower-case words joined by "/" (letters, digits, "_" and "-"): nothing outside the root
    /// is ever read.
    Mesh Load(std::string_view modelPath) const;

    /// The box around each shape of the model at `modelPath` as `Load` places it, in the model's space: one per
    /// mirrored and repeated copy, groups and included models giving those of their shapes, in the order of the file.
    /// Throws as `Load` does.
    std::vector<Bounds> LoadPartBounds(std::string_view modelPath) const;

    /// Builds a model from `text`; `fileName` stands for the file in messages, and includes resolve under the root.
    Mesh Parse(std::string_view text, std::string_view fileName) const;

    /// True when `modelPath` has the form that `Load` accepts.
    static bool IsValidPath(std::string_view modelPath);

private:
    std::filesystem::path _root;
};

} // namespace engine
