#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace zorn {

/// Lines its items up along an axis, `_margin` apart and centred on itself. An aligner without items but with a
/// template and a count makes that many copies of the template under itself when it starts.
class Aligner final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Aligner>& type);

    /// Item i of n goes to the local position axis x margin x (i - (n - 1) / 2); nothing without items.
    void Align();

    const std::vector<engine::Ref<engine::Transform>>& Items() const { return _items; }

protected:
    void HandleStarted() override;

private:
    engine::AssetRef<engine::Template> _itemTemplate;
    int _multiplications = 0;
    float _margin = 1.0f;
    engine::Vector3 _axis{1.0f, 0.0f, 0.0f};
    std::vector<engine::Ref<engine::Transform>> _items;
};

} // namespace zorn
