/*
 * Adapts the common box to the home map by filtering its contents against the save record and by
 * remembering where it first stood. InitBox must run before ReturnToBox, because the pose stored
 * there is the one a hidden box goes back to.
 */
#include "game/screens/hud/HomeScreenBox.h"

#include <vector>

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/items/Stuff.h"
#include "game/records/GameSaveData.h"

namespace stowly {

void HomeScreenBox::Describe(engine::TypeBuilder<HomeScreenBox>& type) {
    type.Base<Box>();
}

void HomeScreenBox::InitBox() {
    const engine::Transform& transform = GetTransform();
    _initialRotation = transform.Rotation();
    _initialPosition = transform.Position();
    _initialScale = transform.LocalScale();
    // Has to come before Box::InitBox, which collects the items still active; a later filter would
    // leave uncollected gifts in the box's list.
    HideUncollectedStuff();
    Box::InitBox();
}

void HomeScreenBox::HideUncollectedStuff() {
    const engine::Transform* content = contentContainer.Get();
    const GameSaveData* save = GameSaveData::Instance();
    // Without a content holder or a save record nothing is filtered, and the items keep their
    // state.
    if (content == nullptr || save == nullptr) {
        return;
    }
    std::vector<Stuff*> found;
    content->GetSceneObject().GetComponentsInChildren(found, false);
    for (Stuff* stuff : found) {
        if (!save->CollectedStuff().contains(stuff->GetGuid())) {
            stuff->GetSceneObject().SetActive(false);
        }
    }
}

void HomeScreenBox::ReturnToBox(Stuff& stuff) {
    // Read once at the start, because both the closing and the restoring below depend on the state
    // before this call. A visible box skips both and stays where it is.
    const bool hidden = !GetSceneObject().ActiveSelf();
    if (hidden) {
        CloseBox();
    }
    if (engine::Transform* content = contentContainer.Get()) {
        stuff.GetSceneObject().SetParent(&content->GetSceneObject(), true);
    }
    AppendStuff(stuff);
    stuff.GetSceneObject().SetActive(false);
    if (hidden) {
        engine::Transform& transform = GetTransform();
        // The pose and scale are restored while the box is still inactive, so it never shows at
        // the place where it was hidden.
        transform.SetPositionAndRotation(_initialPosition, _initialRotation);
        transform.SetLocalScale(_initialScale);
        GetSceneObject().SetActive(true);
    }
}

} // namespace stowly
