#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class Sprite;
}

namespace stowly::home {

class HomeData;
class HomeSettings;

/// The home economy's pure helpers: experience points and progression recomputed from the saved record, and price
/// rounding.
class HomeUtils {
public:
    HomeUtils() = delete;

    /// The points of every progression step whose object has a chosen skin; 0 when either record is missing.
    static int CalculateExperiencePoints(const HomeData* data, const HomeSettings* settings);
    /// The index of the first object step whose object has no chosen skin (action-only steps are passed over); the
    /// step count when every object has one; 0 when either record is missing.
    static int CalculateProgressionStepIndex(const HomeData* data, const HomeSettings* settings);
    /// The same two with the save's home record and the settings of that map id (which must exist).
    static int CalculateExperiencePoints(const std::string& mapId);
    static int CalculateProgressionStepIndex(const std::string& mapId);

    /// `unit` × round(`value` / `unit`), rounded in single precision with halves to even; a unit below 1 counts as 1.
    static int RoundTo(float value, int unit);

    /// Puts `object` and every descendant on `layer`, depth first by child index.
    static void SetLayer(engine::SceneObject& object, int layer);
    /// Destroys (at the end of the frame) every `T` on `root` and its active descendants; inactive objects and
    /// what lies under them are passed over.
    template <class T>
    static void RemoveComponentsInChildren(engine::SceneObject& root) {
        std::vector<T*> found;
        CollectActive(root, found);
        for (T* component : found) {
            engine::SceneObject::Destroy(*component);
        }
    }
    /// Turns a fresh copy of a scene object into an interface picture: the interface layer, and no colliders,
    /// navigation obstacles, furniture, grid shelves or shelf holes. Removals take effect at the end of the frame.
    static void PrepareIconObject(engine::SceneObject& object);
    /// The drawn icon of a skin ("zone/object/skin") from "MetaGame/ObjectIcons/zone/object-skin" (or with the
    /// object name one letter shorter); null for another id shape or when neither exists.
    static std::shared_ptr<const engine::Sprite> LoadObjectSkinIcon(const std::string& skinId);

private:
    template <class T>
    static void CollectActive(engine::SceneObject& object, std::vector<T*>& found) {
        if (!object.ActiveSelf()) {
            return;
        }
        object.GetComponents<T>(found);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            CollectActive(object.Child(i), found);
        }
    }
};

} // namespace stowly::home
