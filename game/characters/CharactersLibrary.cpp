/*
 * Loads character templates, instantiates one model of each under a shared inactive holder object,
 * and answers lookups by type, group or id from tables that point at those models. Lookups go
 * through `EnsureCache`, which runs `BuildRuntimeCache` when the tables are marked stale or the
 * holder is gone. A rebuild destroys the holder and its models first, so a pointer obtained from
 * an earlier lookup must not be kept across it. The id list is a second, lazier cache, filled from
 * the named models on first request after a build.
 */
#include "game/characters/CharactersLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/SkinnedCustomerController.h"

namespace stowly {
namespace {

const char* const ModelHolderName = "CharactersLibrary";

const char* TypeName(CustomerType type) {
    switch (type) {
    case CustomerType::Boy:
        return "Boy";
    case CustomerType::Girl:
        return "Girl";
    case CustomerType::Man:
        return "Man";
    case CustomerType::Woman:
        return "Woman";
    }
    // Reached only by a value outside the four cases, so that the log text still gets a valid
    // string.
    return "?";
}

} // namespace

void CharactersLibrary::Describe(engine::TypeBuilder<CharactersLibrary>& type) {
    type.Field("_player", &CharactersLibrary::_player);
    type.Field("_skinnedCustomers", &CharactersLibrary::_skinnedCustomers);
    type.Field("_predefinedCustomers", &CharactersLibrary::_predefinedCustomers);
}

// Only marks the tables stale; the old models stay in place until the next lookup or explicit
// build replaces them.
void CharactersLibrary::SetSkinnedCustomers(std::vector<engine::AssetRef<engine::Template>> templates) {
    _skinnedCustomers = std::move(templates);
    _cacheBuilt = false;
}

void CharactersLibrary::SetPredefinedCustomers(std::vector<engine::AssetRef<engine::Template>> templates) {
    _predefinedCustomers = std::move(templates);
    _cacheBuilt = false;
    _idsBuilt = false;
}

// The models wait, inactive, in the scene that lives for the run, so that copies of them start fresh and every
// reader sees the same id, name and icon.
engine::SceneObject& CharactersLibrary::ModelHolder() {
    if (!_holder) {
        engine::SceneObject& holder = engine::Scenes::Persistent().CreateObject(ModelHolderName);
        // Switched off before the first model is placed under it, so no model ever starts out
        // beneath an active parent.
        holder.SetActive(false);
        _holder = holder;
    }
    return *_holder;
}

// Returns null both when the template doesn't load and when its object lacks a `T`, so callers
// handle the two alike.
template <class T>
T* CharactersLibrary::MakeModel(const engine::AssetRef<engine::Template>& source) {
    const std::shared_ptr<const engine::Template> found = source.Load();
    if (found == nullptr) {
        return nullptr;
    }
    engine::SceneObject& model = found->Instantiate(&ModelHolder());
    T* character = model.GetComponent<T>();
    if (character == nullptr) {
        // Without this, an object of the wrong kind would stay under the holder with no table
        // pointing at it.
        engine::SceneObject::DestroyImmediate(model);
    }
    return character;
}

void CharactersLibrary::BuildRuntimeCache() {
    _cacheBuilt = true;
    // The old holder goes before any `MakeModel` call, because `ModelHolder` reuses a live one and
    // the new models would join the old.
    if (_holder) {
        engine::SceneObject::DestroyImmediate(*_holder);
        _holder = nullptr;
    }
    // A player template that is absent or fails to load gives null here with no warning.
    _playerModel = _player.IsEmpty() ? nullptr : MakeModel<PredefinedCustomerController>(_player);
    _skinnedModels.clear();
    _predefinedModels.clear();
    _customerTypes.clear();
    _customerGroups.clear();
    for (const auto& source : _skinnedCustomers) {
        SkinnedCustomerController* customer = MakeModel<SkinnedCustomerController>(source);
        if (customer == nullptr) {
            engine::Log::Warning("CharactersLibrary has null references.");
            continue;
        }
        _skinnedModels.emplace_back(customer);
        // `emplace` leaves an existing entry alone, so list order decides who represents a type.
        // The later duplicate is left out of this table only: with two `Boy` customers that share
        // a group, lookup by type gives the first, while lookup by group can draw either.
        if (!_customerTypes.emplace(customer->GetCustomerType(), customer).second) {
            engine::Log::Warning("Customer with type '{}' is already exists. Object '{}' skipped.",
                                 TypeName(customer->GetCustomerType()), customer->GetSceneObject().Name());
        }
        for (CustomerGroup group : customer->CustomerGroups()) {
            _customerGroups[group].emplace_back(customer);
        }
    }
    // List order is kept, which fixes both the order of the ids and which customer is the fallback
    // for an unknown id.
    for (const auto& source : _predefinedCustomers) {
        if (PredefinedCustomerController* customer = MakeModel<PredefinedCustomerController>(source)) {
            _predefinedModels.emplace_back(customer);
        } else {
            engine::Log::Warning("CharactersLibrary has null references.");
        }
    }
    // The id list may describe the previous models, so it is refilled on the next request.
    _idsBuilt = false;
}

void CharactersLibrary::EnsureCache() {
    // The holder is tested as well as the flag, since the models live under it and the tables are
    // useless once it is destroyed.
    if (!_cacheBuilt || !_holder) {
        BuildRuntimeCache();
    }
}

PredefinedCustomerController* CharactersLibrary::Player() {
    EnsureCache();
    return _playerModel.Get();
}

SkinnedCustomerController* CharactersLibrary::GetSkinnedCustomer(CustomerType type) {
    EnsureCache();
    const auto found = _customerTypes.find(type);
    return found != _customerTypes.end() ? found->second.Get() : nullptr;
}

SkinnedCustomerController* CharactersLibrary::GetSkinnedCustomer(CustomerGroup group) {
    EnsureCache();
    const auto found = _customerGroups.find(group);
    if (found == _customerGroups.end() || found->second.empty()) {
        return nullptr;
    }
    const auto& members = found->second;
    // With three members the index must be 0, 1 or 2, so this relies on `Range` excluding its
    // upper bound.
    return members[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(members.size())))].Get();
}

PredefinedCustomerController* CharactersLibrary::GetPredefinedCustomer(std::string_view id) {
    EnsureCache();
    for (const auto& customer : _predefinedModels) {
        if (customer && customer->Id() == id) {
            return customer.Get();
        }
    }
    engine::Log::Warning("Missing customer with id '{}'. Returns default customer.", id);
    return _predefinedModels.empty() ? nullptr : _predefinedModels.front().Get();
}

PredefinedCustomerController* CharactersLibrary::GetRandomPredefinedCustomer() {
    EnsureCache();
    if (_predefinedModels.empty()) {
        return nullptr;
    }
    const int index = engine::Random::Range(0, static_cast<int>(_predefinedModels.size()));
    return _predefinedModels[static_cast<std::size_t>(index)].Get();
}

// The returned reference is to the member list, whose contents change when it is refilled after a
// rebuild; copy it to keep a snapshot.
const std::vector<std::string>& CharactersLibrary::GetAllPredefinedCustomersIds() {
    EnsureCache();
    if (!_idsBuilt) {
        _allCustomersIds.clear();
        for (const auto& customer : _predefinedModels) {
            if (customer) {
                _allCustomersIds.push_back(customer->Id());
            }
        }
        _idsBuilt = true;
    }
    return _allCustomersIds;
}

} // namespace stowly
