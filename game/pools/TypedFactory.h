#pragma once

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/pools/FactoryBase.h"
#include "game/pools/TypedFactoryProduct.h"

namespace stowly {

/// A factory whose products are picked by type index. Its templates are prototype products (usually kept under an
/// inactive child of the factory); a request copies the first template of the index, or reuses the first pooled
/// product of that index. `TFactory` is the concrete factory, `TProduct` its product class. Main thread only.
template <class TFactory, class TProduct>
class TypedFactory : public FactoryBase<TFactory> {
public:
    static void Describe(engine::TypeBuilder<TypedFactory>& type) {
        type.template Base<FactoryBase<TFactory>>();
        type.Field("templates", &TypedFactory::templates);
    }

    /// The prototype products, each with its type index.
    std::vector<engine::Ref<TypedFactoryProduct>> templates;

    /// Number of templates.
    int ProductCount() const { return static_cast<int>(templates.size()); }

    /// A product of `typeIndex`: under `Disabled` a new copy of its template under `parent` (the factory's own object
    /// for null); otherwise the first pooled product of that index, activated where it waits, or else a new copy.
    /// Null when the product is not a TProduct. `engine::ArgumentNullError` ("original") when the index has neither a
    /// template nor a pooled product.
    TProduct* Create(int typeIndex, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& under = parent != nullptr ? *parent : this->GetSceneObject();
        TypedFactoryProduct* product = this->DontUsePool() ? nullptr : TakeFromPool(typeIndex);
        if (product == nullptr) {
            product = NewProduct(typeIndex, under);
        }
        product->ReturnedToFactory.Subscribe(*this, &TypedFactory::OnReturnedToFactory);
        product->Unloaded.UnsubscribeAll(*this);
        product->Unloaded.Subscribe(*this, &TypedFactory::OnUnloaded);
        this->AddProduct(*product);
        return dynamic_cast<TProduct*>(product);
    }

    /// A product asked to come back: off the handed-out list, then destroyed under `Disabled`, else deactivated
    /// and pooled.
    void OnReturnedToFactory(TypedFactoryProduct& product) {
        this->RemoveProduct(product);
        if (this->DontUsePool()) {
            this->DestroyProduct(product);
            return;
        }
        product.ReturnedToFactory.Unsubscribe(*this, &TypedFactory::OnReturnedToFactory);
        product.GetSceneObject().SetActive(false);
        _pool.push_back(engine::Ref<TypedFactoryProduct>(product));
    }
    /// A product leaves for good: out of the pool and the lists, and destroyed.
    void OnUnloaded(TypedFactoryProduct& product) {
        std::erase_if(_pool, [&product](const auto& entry) { return entry.Is(&product) || !entry; });
        product.Unloaded.Unsubscribe(*this, &TypedFactory::OnUnloaded);
        this->UnloadProduct(product);
    }

    /// The live pooled products, oldest return first.
    std::vector<TypedFactoryProduct*> Pooled() const {
        std::vector<TypedFactoryProduct*> pooled;
        for (const auto& entry : _pool) {
            if (auto* product = entry.Get()) {
                pooled.push_back(product);
            }
        }
        return pooled;
    }

protected:
    TypedFactory() = default;

private:
    TypedFactoryProduct* TakeFromPool(int typeIndex) {
        for (auto it = _pool.begin(); it != _pool.end(); ++it) {
            TypedFactoryProduct* product = it->Get();
            if (product != nullptr && product->TypeIndex() == typeIndex) {
                _pool.erase(it);
                product->GetSceneObject().SetActive(true);
                return product;
            }
        }
        return nullptr;
    }
    TypedFactoryProduct* NewProduct(int typeIndex, engine::SceneObject& parent) {
        for (const auto& entry : templates) {
            const TypedFactoryProduct* original = entry.Get();
            if (original == nullptr || original->TypeIndex() != typeIndex) {
                continue;
            }
            engine::SceneObject& copy = this->CreateProduct(original->GetSceneObject(), &parent);
            copy.SetActive(true);
            return copy.template GetComponent<TypedFactoryProduct>();
        }
        throw engine::ArgumentNullError("original");
    }

    std::vector<engine::Ref<TypedFactoryProduct>> _pool;
};

} // namespace stowly
