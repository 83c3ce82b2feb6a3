#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/input/IClickable.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/IShelf.h"
#include "game/level/ILevelObjectID.h"
#include "game/level/stages/PackBoxLabels.h"

namespace engine {
class Animator;
class ISprite;
class Collider;
class Image;
class Renderer;
class Text;
} // namespace engine

namespace stowly {

class Pin;

/// A labelled cardboard box into which the packing stage's items go. An item dropped on it shrinks inside when it
/// belongs there (and lies on it, marked, when not); with its last item in, the box closes its covers and shows a
/// tape pin; a tap then tapes it and it slides out of the room, raising `Packed`. Keeps no record of its own: the
/// packed items are saved with the box's id as their place. Main thread only.
class PackBox final : public AbstractTargetPlace, public IShelf, public ILevelObjectID, public IClickable {
public:
    static constexpr const char* PackingState = "Packing";
    static constexpr float CoverDelayStep = 0.25f;     // seconds between two covers closing
    static constexpr float LidClearance = 0.1f;        // world units between the lid and an item lying on it
    static constexpr float InsideTurn = 90.0f;         // degrees the inside turns for each packed item
    static constexpr float InsideMoveTime = 0.4f;      // seconds
    static constexpr float SkotchFeedbackDelay = 0.3f; // seconds after the tap
    static constexpr float LeaveDelay = 1.7f;          // seconds of taping before the box leaves
    static constexpr float LeaveDistance = 10.0f;      // world units towards -x or -z
    static constexpr float LeaveDuration = 0.4f;       // seconds
    static constexpr float PinRaise = 1.0f;            // world units above the collider's top
    static constexpr float FloorSearchRadius = 0.5f;

    static void Describe(engine::TypeBuilder<PackBox>& type);

    // IShelf -------------------------------------------------------------------------------------------------
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }
    engine::Vector2Int SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1.0f; }
    /// Always a place on the lid, in the item's current (else first) pose.
    std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) override;
    /// An item dropped (or restored) on the box: packed when it belongs here, else marked as not belonging.
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    void FreeCells(const SnapResult& result, Stuff* stuff) override {}
    /// False while a marked item lies on it; else while a cover is open.
    bool CanReceiveStuff(Stuff& stuff) override;
    /// The item is meant for a pack box and its places accept this one.
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool LockedByDoors() const override { return false; }
    bool RespectesVisibility() const override { return false; }
    bool ContainsArea(const CellsArea& area) const override { return true; }
    std::shared_ptr<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) override;

    // ILevelObjectID -----------------------------------------------------------------------------------------
    const std::string& ID() const override { return _id; }
    void InitID() override;

    // IClickable ---------------------------------------------------------------------------------------------
    void OnPointerDown(const engine::Vector2& screenPos) override {}
    void OnPointerUp(const engine::Vector2& screenPos) override {}
    /// Closes the covers when one is open, else tapes the box.
    void OnClick(const engine::Vector2& screenPos) override;
    /// Every target packed and the component enabled.
    bool CanBeClicked() const override;

    // The stage's operations ---------------------------------------------------------------------------------
    /// Prints the label, collects the targets under the content container and opens the box; a box without
    /// targets deactivates itself.
    void InitBox();
    void OpenWithoutAnimation(bool openCovers);
    void OccupyShelfArea();
    void FreeShelfArea();
    void FreeSkotchPin();
    void ShowBoxAndContent();
    void HideBoxAndContent();
    /// Another box took one of this box's targets inside its carrier; closes this one when it is then complete.
    void StuffWasPackedToOtherBox(Stuff& stuff, bool showAnimation);
    /// Animates the next open cover shut; unused by the game.
    void CloseNextCover();
    bool AllCoversAreClosed() const;
    bool IsAllTargetStuffPacked() const;

    float BoxProgress() const;
    int InitialTargetStuffCount() const { return _initialTargetStuffCount; }
    const std::vector<engine::Ref<Stuff>>& TargetStuff() const { return _targetStuff; }
    bool OutlineTargetStuff() const { return _outlineTargetStuff; }
    void SetOutlineTargetStuff(bool value) { _outlineTargetStuff = value; }
    engine::Collider* GetCollider();
    bool IsPackedAndRemoved = false;
    engine::Transform* ContentContainer() const { return contentContainer.Get(); }

    engine::Event<PackBox&> Packed;

    // Authored -----------------------------------------------------------------------------------------------
    engine::Ref<engine::Transform> openInside;
    engine::Ref<engine::Transform> contentContainer;
    std::vector<engine::Ref<engine::Transform>> covers;
    std::vector<engine::Vector3> coversOpenRotation;

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    void ApplyLabel();
    void CollectTargets();
    void PackStuff(Stuff& stuff, bool loading);
    void HideStuffInBox(Stuff& stuff, bool animate);
    void MarkInvalidStuff(Stuff& stuff, bool loading);
    void BoxBounce();
    void CloseAllCoversWithAnimation();
    void CloseAllCovers();
    void ShowSkotchPin(float delay);
    void PlayFinalAnimation();
    void RemoveFromLevelAndPack();
    void MoveInside(bool animate);
    bool RemoveTarget(Stuff& stuff);

    engine::Ref<engine::Animator> _animator;
    PackBoxLabels::LabelID _labelID = PackBoxLabels::LabelID::Other;
    std::vector<engine::Ref<engine::Text>> _labelTexts;
    std::vector<engine::Ref<engine::Image>> _labelIcons;
    std::shared_ptr<const engine::ISprite> _labelSprite; // kept alive for the label images
    bool _outlineTargetStuff = true;
    engine::Ref<engine::Collider> _colliderInternal;
    int _closedCovers = 0;
    float _insideMaxY = 0;
    float _insideMinY = 0;
    std::vector<engine::Ref<Stuff>> _targetStuff; // a set in spirit, kept in content order for determinism
    int _initialTargetStuffCount = 0;
    engine::Vector3 _defaultScale = engine::Vector3::One();
    std::shared_ptr<SnapResult> _snap;
    engine::Ref<Pin> _skotchPin;
    std::string _id;
    engine::Ref<Stuff> _invalidStuff;
};

} // namespace stowly
