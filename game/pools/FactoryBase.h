#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/pools/FactoryPoolType.h"
#include "game/pools/IBaseFactoryProduct.h"
#include "toolkit/singletons/SceneSearch.h"

namespace stowly {

/// Base of a scene component that makes products from templates and takes them back, keeping the lists of what is
/// out and what waits to be unloaded. `T` is the concrete factory class. Products destroyed with their scene drop
/// out of the lists by themselves. Main thread only.
template <class T>
class FactoryBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FactoryBase>& type) { type.Field("_pullType", &FactoryBase::_pullType); }

    /// The cached factory of this class while it lives; else the first active T in the loaded scenes, cached; null
    /// when there is none.
    static T* Instance() {
        engine::Ref<T>& cache = Cache();
        if (!cache) {
            cache = engine::Ref<T>(quillora::SceneSearch::FindFirstActive<T>());
        }
        return cache.Get();
    }

    FactoryPoolType PullType() const { return _pullType; }
    void SetPullType(FactoryPoolType type) { _pullType = type; }
    /// Whether every request makes a new product and every return destroys it.
    bool DontUsePool() const { return _pullType == FactoryPoolType::Disabled; }

    /// Lists `product` as handed out; under `Unloadable` it no longer waits to be unloaded.
    void AddProduct(IBaseFactoryProduct& product) {
        _activeProducts.push_back(RefTo(product));
        if (_pullType == FactoryPoolType::Unloadable) {
            Erase(_productsToUnload, product);
        }
    }
    /// Takes `product` off the handed-out list; under `Unloadable` it then waits to be unloaded.
    void RemoveProduct(IBaseFactoryProduct& product) {
        Erase(_activeProducts, product);
        if (_pullType == FactoryPoolType::Unloadable) {
            _productsToUnload.push_back(RefTo(product));
        }
    }
    /// Takes `product` off both lists and destroys its scene object.
    void UnloadProduct(IBaseFactoryProduct& product) {
        Erase(_activeProducts, product);
        Erase(_productsToUnload, product);
        DestroyProduct(product);
    }
    /// A new copy of `original` under `parent` (the scene root for null).
    engine::SceneObject& CreateProduct(const engine::SceneObject& original, engine::SceneObject* parent) {
        return engine::SceneObject::Instantiate(original, parent);
    }
    /// Destroys the product's scene object (at the end of the frame).
    void DestroyProduct(IBaseFactoryProduct& product) { engine::SceneObject::Destroy(product.sceneObject()); }

    /// Returns every handed-out product, the newest first.
    virtual void ReturnAllProducts() {
        ForEachNewestFirst(_activeProducts, [](IBaseFactoryProduct& p) { p.Destroy(); });
    }
    /// Unloads every product that waits to be unloaded, the newest first.
    virtual void UnloadInactiveProducts() {
        ForEachNewestFirst(_productsToUnload, [](IBaseFactoryProduct& p) { p.Unload(); });
    }

    /// The live products handed out, oldest first.
    std::vector<IBaseFactoryProduct*> ActiveProducts() const { return Live(_activeProducts); }
    /// The live products waiting to be unloaded, oldest first.
    std::vector<IBaseFactoryProduct*> ProductsToUnload() const { return Live(_productsToUnload); }

protected:
    FactoryBase() = default;

    void HandleDestroyed() override {
        if (Cache().Is(static_cast<T*>(this))) {
            Cache() = {};
        }
    }

private:
    using ProductList = std::vector<engine::Ref<IBaseFactoryProduct>>;

    static engine::Ref<T>& Cache() {
        static engine::Ref<T> cache;
        return cache;
    }
    // Products are components; their handle is guarded by the component's life.
    static engine::Ref<IBaseFactoryProduct> RefTo(IBaseFactoryProduct& product) {
        auto* component = dynamic_cast<engine::Component*>(&product);
        if (component == nullptr) {
            throw engine::InvalidOperationError("A factory product must be a scene component.");
        }
        return engine::Ref<IBaseFactoryProduct>::FromParts(&product, engine::LifetimeId(component->GetLifetime()));
    }
    static void Erase(ProductList& list, IBaseFactoryProduct& product) {
        std::erase_if(
            list, [&product](const engine::Ref<IBaseFactoryProduct>& entry) { return entry.Is(&product) || !entry; });
    }
    static std::vector<IBaseFactoryProduct*> Live(const ProductList& list) {
        std::vector<IBaseFactoryProduct*> live;
        for (const auto& entry : list) {
            if (IBaseFactoryProduct* product = entry.Get()) {
                live.push_back(product);
            }
        }
        return live;
    }
    // Walks a snapshot: returning or unloading a product edits the list under the walk.
    template <class F>
    static void ForEachNewestFirst(const ProductList& list, F action) {
        const std::vector<IBaseFactoryProduct*> snapshot = Live(list);
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            action(**it);
        }
    }

    FactoryPoolType _pullType = FactoryPoolType::Default;
    ProductList _activeProducts;
    ProductList _productsToUnload;
};

} // namespace stowly
