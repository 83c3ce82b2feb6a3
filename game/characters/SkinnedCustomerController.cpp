/*
 * Gives a passer-by a random look and makes live copies of it. RandomizeLook first switches parts
 * on and off through ShowOneOf, then hands each renderer list and its materials to DressRenderers.
 * The look lives in the scene objects and renderers themselves; no member records what was drawn,
 * so another call simply draws again over the last result.
 */
#include "game/characters/SkinnedCustomerController.h"

#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace stowly {
namespace {

template <class T>
std::size_t RandomIndex(const std::vector<T>& list) {
    // The list must not be empty, since no index would be valid; both callers return early in that
    // case.
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
}

} // namespace

void SkinnedCustomerController::Describe(engine::TypeBuilder<SkinnedCustomerController>& type) {
    type.Base<CustomerController>();
    type.Field("_customerType", &SkinnedCustomerController::_customerType);
    type.Field("_customerGroups", &SkinnedCustomerController::_customerGroups);
    type.Field("_brows", &SkinnedCustomerController::_brows);
    type.Field("_noses", &SkinnedCustomerController::_noses);
    type.Field("_hairs", &SkinnedCustomerController::_hairs);
    type.Field("_beards", &SkinnedCustomerController::_beards);
    type.Field("_eyeGlasses", &SkinnedCustomerController::_eyeGlasses);
    type.Field("_skinRenderers", &SkinnedCustomerController::_skinRenderers);
    type.Field("_skinMaterials", &SkinnedCustomerController::_skinMaterials);
    type.Field("_bodyRenderers", &SkinnedCustomerController::_bodyRenderers);
    type.Field("_bodyMaterials", &SkinnedCustomerController::_bodyMaterials);
    type.Field("_clothesRenderers", &SkinnedCustomerController::_clothesRenderers);
    type.Field("_clothesMaterials", &SkinnedCustomerController::_clothesMaterials);
}

void SkinnedCustomerController::RandomizeLook() {
    if (engine::SceneObject* glasses = _eyeGlasses.Get()) {
        glasses->SetActive(engine::Random::Value() < GlassesChance);
    }
    ShowOneOf(_brows);
    ShowOneOf(_noses);
    ShowOneOf(_hairs);
    ShowOneOf(_beards);
    // Dressing must follow the choice of parts, because DressRenderers skips inactive renderers.
    // Done first, it would dress the parts of the previous look and miss the newly shown ones.
    DressRenderers(_skinRenderers, _skinMaterials);
    DressRenderers(_bodyRenderers, _bodyMaterials);
    DressRenderers(_clothesRenderers, _clothesMaterials);
}

void SkinnedCustomerController::ShowOneOf(const std::vector<engine::Ref<engine::SceneObject>>& parts) {
    if (parts.empty()) {
        return;
    }
    const std::size_t shown = RandomIndex(parts);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // An empty reference can still be the one drawn; then every other part is hidden and none
        // of the list shows.
        if (engine::SceneObject* part = parts[i].Get()) {
            part->SetActive(i == shown);
        }
    }
}

void SkinnedCustomerController::DressRenderers(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                                               const std::vector<std::string>& materials) {
    if (renderers.empty() || materials.empty()) {
        return;
    }
    // One draw dresses the whole set: a person is split into many renderers, and two hands of different skin or
    // two trouser legs of different cloth would read as a fault.
    const std::shared_ptr<engine::Material> material = engine::Material::Load(materials[RandomIndex(materials)]);
    for (const engine::Ref<engine::Renderer>& reference : renderers) {
        engine::Renderer* renderer = reference.Get();
        // Parts hidden by this draw keep their old material. The character itself must be active
        // in the scene too, or none of its renderers passes this test.
        if (renderer != nullptr && renderer->GetSceneObject().ActiveInHierarchy()) {
            renderer->SetSharedMaterial(material);
        }
    }
}

SkinnedCustomerController& SkinnedCustomerController::Instantiate(engine::SceneObject* parent) const {
    engine::SceneObject& copy = engine::SceneObject::Instantiate(GetSceneObject(), parent);
    // The source object holds this component, so its copy is expected to hold one as well.
    return *copy.GetComponent<SkinnedCustomerController>();
}

} // namespace stowly
