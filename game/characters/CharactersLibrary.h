#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/characters/CustomerGroup.h"
#include "game/characters/CustomerType.h"
#include "toolkit/singletons/ScriptableSingleton.h"

namespace stowly {

class PredefinedCustomerController;
class SkinnedCustomerController;

/// The settings asset "CharactersLibrary": the templates of the player, the named customers and the passers-by.
/// Each template is made once into a hidden model character that lives for the run; callers read a model's id,
/// name and icon and copy it with its `Instantiate`. Main thread only.
class CharactersLibrary final : public quillora::ScriptableSingleton<CharactersLibrary> {
public:
    /// "_player", "_skinnedCustomers", "_predefinedCustomers": template paths.
    static void Describe(engine::TypeBuilder<CharactersLibrary>& type);

    /// Makes the model characters and the tables by type and group. A template that is missing logs a warning and
    /// is skipped; of two passers-by of one type the first is kept in the type table. Called at start-up; the
    /// lookups below build it themselves when nobody did.
    void BuildRuntimeCache();

    /// The player character's model; null when it isn't authored.
    PredefinedCustomerController* Player();
    /// The first passer-by of that type, or null.
    SkinnedCustomerController* GetSkinnedCustomer(CustomerType type);
    /// A passer-by drawn uniformly from those that list `group`, or null when none does.
    SkinnedCustomerController* GetSkinnedCustomer(CustomerGroup group);
    /// The first named customer with that id; an unknown id logs a warning and answers the first named customer
    /// (null only when there is none).
    PredefinedCustomerController* GetPredefinedCustomer(std::string_view id);
    /// A named customer drawn uniformly, or null when there is none.
    PredefinedCustomerController* GetRandomPredefinedCustomer();
    /// The ids of the named customers in catalogue order.
    const std::vector<std::string>& GetAllPredefinedCustomersIds();

    void SetPlayer(std::string templatePath) { _player = engine::AssetRef<engine::Template>(std::move(templatePath)); }
    void SetSkinnedCustomers(std::vector<engine::AssetRef<engine::Template>> templates);
    void SetPredefinedCustomers(std::vector<engine::AssetRef<engine::Template>> templates);

private:
    void EnsureCache();
    engine::SceneObject& ModelHolder();
    template <class T>
    T* MakeModel(const engine::AssetRef<engine::Template>& source);

    engine::AssetRef<engine::Template> _player;
    std::vector<engine::AssetRef<engine::Template>> _skinnedCustomers;
    std::vector<engine::AssetRef<engine::Template>> _predefinedCustomers;

    bool _cacheBuilt = false;
    engine::Ref<engine::SceneObject> _holder;
    engine::Ref<PredefinedCustomerController> _playerModel;
    std::vector<engine::Ref<SkinnedCustomerController>> _skinnedModels;
    std::vector<engine::Ref<PredefinedCustomerController>> _predefinedModels;
    std::map<CustomerType, engine::Ref<SkinnedCustomerController>> _customerTypes;
    std::map<CustomerGroup, std::vector<engine::Ref<SkinnedCustomerController>>> _customerGroups;
    std::vector<std::string> _allCustomersIds;
    bool _idsBuilt = false;
};

} // namespace stowly
