#pragma once

#include <memory>

namespace engine {

class ContentFile;
class Scene;
class SceneObject;

/// Builds object trees from content in two passes: first every object and component (templates expanded, overrides
/// applied to objects), then every component's fields, so that a reference by path may name any object of the file.
/// Every error is a `ContentError` naming the file, the line, the object path and the component and field.
class SceneBuilder {
public:
    /// Fills `scene` with the roots of a scene file ({"objects": [...]}). On error the objects made so far stay in
    /// the scene, which the caller drops.
    static void FillScene(Scene& scene, const ContentFile& file);

    /// A copy of a template file's tree under `parent` (null: a root of the active scene), built without hooks; its
    /// creation hooks run once it is complete, when it ends up active. On error nothing is left behind.
    static SceneObject& BuildTemplate(const std::shared_ptr<const ContentFile>& file, SceneObject* parent);
};

} // namespace engine
