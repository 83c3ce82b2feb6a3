/*
 * Spaces items evenly about the object's origin, first filling an empty list with template copies
 * at start, so that the copies are placed by the same `Align` call.
 */
#include "toolkit/components/Aligner.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zorn {

void Aligner::Describe(engine::TypeBuilder<Aligner>& type) {
    type.Field("_itemTemplate", &Aligner::_itemTemplate);
    type.Field("_multiplications", &Aligner::_multiplications);
    type.Field("_margin", &Aligner::_margin);
    type.Field("_axis", &Aligner::_axis);
    type.Field("_items", &Aligner::_items);
}

void Aligner::Align() {
    const std::size_t count = _items.size();
    // Four items give a middle of 1.5, so with a margin of 2 they sit at -3, -1, 1 and 3 along a
    // unit axis.
    const float middle = (static_cast<float>(count) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < count; ++i) {
        // An empty reference is skipped but still counts, leaving a gap in the row.
        if (engine::Transform* item = _items[i].Get()) {
            item->SetLocalPosition(_axis * _margin * (static_cast<float>(i) - middle));
        }
    }
}

void Aligner::HandleStarted() {
    if (_items.empty() && _multiplications > 0) {
        if (const auto itemTemplate = _itemTemplate.Load()) {
            for (int i = 0; i < _multiplications; ++i) {
                engine::SceneObject& copy = itemTemplate->Instantiate(&GetSceneObject());
                _items.emplace_back(&copy.GetTransform());
            }
        }
    }
    Align();
}

} // namespace zorn
