#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/CustomerController.h"
#include "game/characters/CustomerGroup.h"
#include "game/characters/CustomerType.h"

namespace engine {
class Renderer;
}

namespace stowly {

/// A passer-by whose look is drawn at random from exchangeable parts (brows, noses, hairs, beards, glasses) and
/// from materials for its skin, body and clothes.
class SkinnedCustomerController final : public CustomerController {
public:
    /// The share of passers-by that wear their glasses.
    static constexpr float GlassesChance = 0.5f;

    /// The base's fields, and "_customerType", "_customerGroups", "_brows", "_noses", "_hairs", "_beards",
    /// "_eyeGlasses", "_skinRenderers", "_skinMaterials", "_bodyRenderers", "_bodyMaterials", "_clothesRenderers",
    /// "_clothesMaterials" (material names).
    static void Describe(engine::TypeBuilder<SkinnedCustomerController>& type);

    CustomerType GetCustomerType() const { return _customerType; }
    const std::vector<CustomerGroup>& CustomerGroups() const { return _customerGroups; }

    /// Draws a new look: glasses on half the time, one of each part list shown and the rest hidden, and for every
    /// active renderer of skin, body and clothes one of that list's materials. Empty lists are left as they are.
    void RandomizeLook();

    /// A new live copy of this character under `parent` (null: a root of the active scene).
    SkinnedCustomerController& Instantiate(engine::SceneObject* parent) const;

private:
    static void ShowOneOf(const std::vector<engine::Ref<engine::SceneObject>>& parts);
    static void DressRenderers(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                               const std::vector<std::string>& materials);

    CustomerType _customerType = CustomerType::Man;
    std::vector<CustomerGroup> _customerGroups;
    std::vector<engine::Ref<engine::SceneObject>> _brows;
    std::vector<engine::Ref<engine::SceneObject>> _noses;
    std::vector<engine::Ref<engine::SceneObject>> _hairs;
    std::vector<engine::Ref<engine::SceneObject>> _beards;
    engine::Ref<engine::SceneObject> _eyeGlasses;
    std::vector<engine::Ref<engine::Renderer>> _skinRenderers;
    std::vector<std::string> _skinMaterials;
    std::vector<engine::Ref<engine::Renderer>> _bodyRenderers;
    std::vector<std::string> _bodyMaterials;
    std::vector<engine::Ref<engine::Renderer>> _clothesRenderers;
    std::vector<std::string> _clothesMaterials;
};

} // namespace stowly
