/*
 * Takes items dropped on a box, plays their packing and sends the finished box out of the room.
 * Control enters at OccupyCells, which either packs the item or marks it as foreign; packing takes
 * it off _targetStuff, raises the inside and, once no target is left, closes the covers and
 * requests the tape pin. A tap on the box or pin then runs PlayFinalAnimation, whose delayed step
 * moves the box away and raises Packed. InitBox has to run first, since it fills the target list
 * and opens the box, while _closedCovers decides whether drops are accepted and what a tap does.
 */
#include "game/level/stages/PackBox.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/manager/GameManager.h"
#include "game/pins/Pin.h"
#include "game/pins/PinManager.h"
#include "game/records/GameSettings.h"
#include "game/screens/hud/GameHudManager.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly {
namespace {

// Only the parity of the drawn number is used, to choose between the two exit directions.
constexpr int DirectionDrawRange = 100;
constexpr int LabelIconPixels = 128;
constexpr float PackFeedbackShare = 0.1f; // of ShowStuffTime before the packing sound

// Falls back to a default-constructed GameSettings, so callers can dereference the result without
// a null check.
std::shared_ptr<GameSettings> Settings() {
    auto settings = GameSettings::Instance();
    return settings != nullptr ? settings : std::make_shared<GameSettings>();
}

PinManager* Pins() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->GetPinManager() : nullptr;
}

// Takes a pointer to a FeedbacksLibrary getter rather than a Feedback, so the library is looked up
// when the sound is due. Without a library the call does nothing, which lets delayed callbacks use
// it freely.
void PlayFeedback(const Feedback& (FeedbacksLibrary::*which)() const) {
    if (const auto feedbacks = FeedbacksLibrary::Instance()) {
        ((*feedbacks).*which)().Play();
    }
}

} // namespace

// Registers the authored members. The rest, such as _targetStuff and _closedCovers, is runtime
// state that InitBox sets up again.
void PackBox::Describe(engine::TypeBuilder<PackBox>& type) {
    type.Base<AbstractTargetPlace>();
    type.Field("_animator", &PackBox::_animator);
    type.Field("openInside", &PackBox::openInside);
    type.Field("contentContainer", &PackBox::contentContainer);
    type.Field("_labelID", &PackBox::_labelID);
    type.Field("_labelTexts", &PackBox::_labelTexts);
    type.Field("_labelIcons", &PackBox::_labelIcons);
    type.Field("_outlineTargetStuff", &PackBox::_outlineTargetStuff);
    type.Field("covers", &PackBox::covers);
    type.Field("coversOpenRotation", &PackBox::coversOpenRotation);
    type.Field("_insideMaxY", &PackBox::_insideMaxY);
    type.Field("_insideMinY", &PackBox::_insideMinY);
}

// Creation ----------------------------------------------------------------------------------------------------

void PackBox::HandleCreated() {
    if (!_animator) {
        engine::Log::Error("_animator is null {}", Utils::GetObjectPath(GetSceneObject()));
    } else {
        // Must start disabled: PlayFinalAnimation takes an enabled animator as the sign that the
        // closing sequence is already running, and would return before the box ever leaves.
        _animator->SetEnabled(false);
    }
    // Scales the member in place, so this handler must run just once per box; a second run would
    // apply the scale twice.
    _insideMinY *= GetTransform().LocalScale().y;
    // Captured before any bounce. BoxBounce both starts from and returns to this value, so reading
    // the scale later could freeze a squashed box.
    _defaultScale = GetTransform().LocalScale();
    SaveCurrentRoom();
    SaveCamera();
    GetSceneObject().SetLayer(engine::Layers::NameToLayer(GameLayers::Box));
}

// The pin comes from the PinManager, so its visibility is made to follow this component by hand,
// here and in HandleDisabled.
void PackBox::HandleEnabled() {
    if (Pin* pin = _skotchPin.Get()) {
        pin->GetSceneObject().SetActive(true);
    }
}

void PackBox::HandleDisabled() {
    if (Pin* pin = _skotchPin.Get()) {
        pin->GetSceneObject().SetActive(false);
    }
}

void PackBox::HandleDestroyed() {
    FreeSkotchPin();
}

// The id is derived from the object's path, and packed items are saved under it, so a change to
// that path changes the id that saved items refer to.
void PackBox::InitID() {
    _id = Utils::GetObjectPath(GetSceneObject());
}

// Looks the collider up on first use and keeps it; while none is found, each call searches again.
// Callers that need bounds then use an empty box at the transform's position.
engine::Collider* PackBox::GetCollider() {
    if (!_colliderInternal) {
        _colliderInternal = GetSceneObject().GetComponent<engine::Collider>();
    }
    return _colliderInternal.Get();
}

// Label and targets -------------------------------------------------------------------------------------------

void PackBox::ApplyLabel() {
    const auto labels = PackBoxLabels::Instance();
    const PackBoxLabels::Label* label = labels != nullptr ? labels->GetLabel(_labelID) : nullptr;
    // With no label entry the authored texts and icons stay as they are.
    if (label == nullptr) {
        return;
    }
    if (!label->icon.empty()) {
        // Held in a member because the images receive only a raw pointer, so the sprite has to
        // outlive this method.
        _labelSprite = engine::SpriteLibrary::Load(label->icon, LabelIconPixels);
    }
    for (const engine::Ref<engine::Image>& image : _labelIcons) {
        // Images authored without a sprite are left blank, and if no icon could be loaded the
        // authored ones remain.
        if (engine::Image* each = image.Get(); each != nullptr && each->Sprite() != nullptr && _labelSprite) {
            each->SetSprite(_labelSprite.get());
        }
    }
    for (const engine::Ref<engine::Text>& text : _labelTexts) {
        engine::Text* each = text.Get();
        if (each == nullptr) {
            continue;
        }
        each->SetColor(label->textColor);
        // Set directly as well, so a text object without a localisation module still shows the
        // default wording.
        each->SetText(label->DefaultText);
        if (auto* localized = each->GetSceneObject().GetComponent<quillora::ui::LocalizedTextModule>()) {
            localized->SetText(label->DefaultText);
            localized->SetKey(label->LocalisationKey, false);
            if (!label->DefaultText.empty()) {
                localized->SetCustomText(label->DefaultText, false);
            }
        }
    }
}

void PackBox::CollectTargets() {
    _targetStuff.clear();
    if (const engine::Transform* content = contentContainer.Get()) {
        std::vector<Stuff*> found;
        content->GetSceneObject().GetComponentsInChildren(found, false);
        for (Stuff* stuff : found) {
            _targetStuff.emplace_back(*stuff);
            stuff->SetInvalidStateCanBeShown(_outlineTargetStuff);
            if (StuffTargetPlaces* places = stuff->TargetPlaces()) {
                // Replaces whatever places the item had with this box alone. IsValidShelfForStuff
                // relies on this: an item collected by box A carries A as its one target shelf, so
                // when dropped on box B it gets marked instead of packed.
                places->RemoveAllExcept({});
                places->SetForbiddenShelves({});
                places->AddTargetShelf(*this);
            }
            // The other half of the validity check: an item without a pack box is refused whatever
            // its target places say.
            stuff->SetPackBox(this);
        }
    }
    // Fixed here as the denominator of BoxProgress, while _targetStuff shrinks with every packed
    // item.
    _initialTargetStuffCount = static_cast<int>(_targetStuff.size());
}

void PackBox::InitBox() {
    ApplyLabel();
    CollectTargets();
    // Leaves the covers untouched, as a box with nothing to pack is switched off and not
    // presented.
    if (_targetStuff.empty()) {
        GetSceneObject().SetActive(false);
        return;
    }
    OpenWithoutAnimation(true);
}

void PackBox::OpenWithoutAnimation(bool openCovers) {
    if (engine::Transform* inside = openInside.Get()) {
        inside->GetSceneObject().SetActive(true);
    }
    // Reset even when openCovers is false, so the box accepts items again although its covers keep
    // their current rotation.
    _closedCovers = 0;
    if (!openCovers) {
        return;
    }
    // Stops at the shorter list: with four covers and three authored rotations, the fourth cover
    // keeps its pose.
    for (std::size_t i = 0; i < covers.size() && i < coversOpenRotation.size(); ++i) {
        if (engine::Transform* cover = covers[i].Get()) {
            cover->SetLocalEulerAngles(coversOpenRotation[i]);
        }
    }
}

// Share of the original targets already taken off the list: with 4 at the start and 3 left it
// gives 1 - 3/4 = 0.25. A box that had no targets counts as complete, which also avoids dividing
// by zero.
float PackBox::BoxProgress() const {
    if (_initialTargetStuffCount == 0) {
        return 1.0f;
    }
    return 1.0f - static_cast<float>(_targetStuff.size()) / static_cast<float>(_initialTargetStuffCount);
}

// Entries that are gone or inactive count as packed too, so this can be true while _targetStuff
// still holds entries, for instance while the content container is hidden. BoxProgress looks at
// the list size alone and may then be below 1.
bool PackBox::IsAllTargetStuffPacked() const {
    return std::none_of(_targetStuff.begin(), _targetStuff.end(), [](const engine::Ref<Stuff>& stuff) {
        const Stuff* each = stuff.Get();
        return each != nullptr && each->GetSceneObject().ActiveInHierarchy();
    });
}

// The result tells callers whether the item was still an open target here; PackStuff uses a false
// to look for another owner.
bool PackBox::RemoveTarget(Stuff& stuff) {
    const auto found = std::find_if(_targetStuff.begin(), _targetStuff.end(),
                                    [&stuff](const auto& ref) { return ref.Get() == &stuff; });
    if (found == _targetStuff.end()) {
        return false;
    }
    _targetStuff.erase(found);
    return true;
}

// As a place --------------------------------------------------------------------------------------------------

std::shared_ptr<SnapResult> PackBox::LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) {
    engine::Collider* collider = GetCollider();
    const engine::Bounds b =
        collider != nullptr ? collider->GetBounds() : engine::Bounds(GetTransform().Position(), {});
    auto result = std::make_shared<SnapResult>();
    result->shelf = engine::Ref<IShelf>(static_cast<IShelf*>(this));
    if (const auto& current = stuff.CurrentSnap(); current != nullptr && current->rotation != nullptr) {
        result->rotation = current->rotation;
    } else if (!stuff.PossibleRotations().empty()) {
        result->rotation = stuff.PossibleRotations().front();
    }
    if (result->rotation != nullptr) {
        result->snapRotation = result->rotation->angles;
    }
    const float e = stuff.GetSnappingBounds().Extents().y;
    // Places the item's centre above the lid. With the box centre at y 0.5, half height 0.5 and an
    // item half height of 0.2, y is 0.5 + 0.5 + 0.2 + 0.1 = 1.3, while the hint position sits on
    // the lid itself at 1.0.
    result->snapPosition = engine::Vector3(b.Center().x, b.Center().y + b.Extents().y + e + LidClearance, b.Center().z);
    result->positionForHint = engine::Vector3(b.Center().x, b.Center().y + b.Extents().y, b.Center().z);
    result->cellsArea = CellsArea(CellAddress(0, 0), CellAddress(1, 1));
    return result;
}

// A marked item blocks the lid only while it is active. Otherwise one open cover is enough: with 4
// covers, 3 closed still accepts and 4 refuses. A box without covers accepts nothing.
bool PackBox::CanReceiveStuff(Stuff& stuff) {
    if (const Stuff* marked = _invalidStuff.Get(); marked != nullptr && marked->GetSceneObject().ActiveInHierarchy()) {
        return false;
    }
    return _closedCovers < static_cast<int>(covers.size());
}

bool PackBox::IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) {
    if (stuff.GetPackBox() == nullptr) {
        return false;
    }
    const StuffTargetPlaces* places = stuff.TargetPlaces();
    return places != nullptr && places->IsValidPlace(*this, stuff);
}

// Both flags are ignored: a valid item always gets the lid position, even when the lid is occupied
// or out of view.
std::shared_ptr<SnapResult> PackBox::FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) {
    if (!IsValidShelfForStuff(stuff, nullptr)) {
        return nullptr;
    }
    SnapSettings none;
    return LookForSnap(stuff.GetTransform().Position(), stuff, none);
}

void PackBox::OccupyCells(const SnapResult& result, Stuff* stuff) {
    if (stuff == nullptr) {
        return;
    }
    // Restoring a save takes the same route as a drop, but without animation or badge, so the box
    // reaches its final state within this call.
    const bool loading = Stuff::LoadingFromSaveIsInProgress;
    if (IsValidShelfForStuff(*stuff, &result)) {
        PackStuff(*stuff, loading);
    } else {
        MarkInvalidStuff(*stuff, loading);
    }
}

void PackBox::PackStuff(Stuff& stuff, bool loading) {
    _invalidStuff = nullptr;
    std::vector<Stuff*> carried;
    // An item may carry others on it, and they go into the box together. The search has to return
    // the item itself as well, since this loop is what takes it off the target list.
    stuff.GetSceneObject().GetComponentsInChildren(carried, false);
    for (Stuff* each : carried) {
        if (RemoveTarget(*each)) {
            continue;
        }
        // Carried items that belong to another box are reported there, so that box does not wait
        // for something that has already vanished into this one.
        if (PackBox* other = each->GetPackBox(); other != nullptr && other != this) {
            other->StuffWasPackedToOtherBox(*each, !loading);
        }
    }
    // Comes after the loop because the height of the inside and the completeness check both read
    // the reduced target list.
    HideStuffInBox(stuff, !loading);
}

void PackBox::MarkInvalidStuff(Stuff& stuff, bool loading) {
    // Prevents a second subscription when the same item is occupied here again.
    if (_invalidStuff.Get() == &stuff) {
        return;
    }
    _invalidStuff = stuff;
    // Needed because CollectTargets may have switched the invalid look off for an item that is a
    // target of another box.
    stuff.SetInvalidStateCanBeShown(true);
    if (!loading) {
        if (GameHudManager* hud = GameHudManager::Instance()) {
            hud->ShowInvalidStuffBadge(stuff);
        }
    }
    // Watches for the item's next snap. A snap back onto this box keeps the mark; any other one
    // ends the subscription and frees the lid.
    stuff.Snapped.Subscribe(*this, [this](Stuff& snapped, bool) {
        if (snapped.CurrentSnap() != nullptr && snapped.CurrentSnap()->shelf.Get() == static_cast<IShelf*>(this)) {
            return;
        }
        snapped.Snapped.UnsubscribeAll(*this);
        // A newer mark may have replaced this item meanwhile and must survive.
        if (_invalidStuff.Get() == &snapped) {
            _invalidStuff = nullptr;
        }
    });
}

void PackBox::StuffWasPackedToOtherBox(Stuff& stuff, bool showAnimation) {
    // Stops when the item was not an open target, so a repeated report cannot close the covers
    // again.
    if (!RemoveTarget(stuff) || !IsAllTargetStuffPacked()) {
        return;
    }
    if (showAnimation) {
        CloseAllCoversWithAnimation();
    } else {
        CloseAllCovers();
    }
}

// Packing animations ------------------------------------------------------------------------------------------

void PackBox::MoveInside(bool animate) {
    engine::Transform* inside = openInside.Get();
    if (inside == nullptr) {
        return;
    }
    engine::Vector3 local = inside->LocalPosition();
    // Interpolates the height by progress. With a minimum of 0, a maximum of 0.8 and one of four
    // targets packed, y becomes 0 + 0.8 * 0.25 = 0.2.
    local.y = _insideMinY + (_insideMaxY - _insideMinY) * BoxProgress();
    if (!animate) {
        inside->SetLocalPosition(local);
        return;
    }
    const engine::Quaternion turned =
        engine::Quaternion::AngleAxis(InsideTurn, GetTransform().Up()) * inside->Rotation();
    engine::TransformTweens::Rotate(*inside, turned, InsideMoveTime);
    engine::TransformTweens::LocalMove(*inside, local, InsideMoveTime);
}

void PackBox::HideStuffInBox(Stuff& stuff, bool animate) {
    if (!animate) {
        stuff.GetSceneObject().SetActive(false);
        MoveInside(false);
        if (IsAllTargetStuffPacked()) {
            CloseAllCovers();
        }
        return;
    }
    BoxBounce();
    const auto settings = Settings();
    const float time = settings->ShowStuffTime();
    // The sound follows shortly after the drop: with a ShowStuffTime of 0.5 seconds it plays after
    // 0.05.
    engine::Tweens::Delay(*this, time * PackFeedbackShare, [] { PlayFeedback(&FeedbacksLibrary::BoxPackStuff); });
    engine::Collider* collider = GetCollider();
    const engine::Bounds b =
        collider != nullptr ? collider->GetBounds() : engine::Bounds(GetTransform().Position(), {});
    const engine::Vector3 o = stuff.GetCenterOffset();
    // Aims at the bottom centre of the box, shifted by the item's centre offset.
    const engine::Vector3 target(b.Center().x + o.x, b.Center().y - b.Extents().y + o.y, b.Center().z + o.z);
    engine::TransformTweens::Scale(stuff.GetTransform(), engine::Vector3::Zero(), time).SetEase(engine::Ease::InBack);
    engine::Ref<Stuff> packed(stuff);
    engine::TransformTweens::Move(stuff.GetTransform(), target, time)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this, packed] {
            // The item may have been destroyed during the move, so it is reached through the
            // reference and not a captured pointer.
            if (Stuff* each = packed.Get()) {
                each->GetSceneObject().SetActive(false);
            }
            if (IsAllTargetStuffPacked()) {
                CloseAllCoversWithAnimation();
            }
        });
    MoveInside(true);
}

void PackBox::BoxBounce() {
    const auto settings = Settings();
    engine::Transform& transform = GetTransform();
    // Ends a bounce still in progress before the scale is set, so two quick bounces do not fight
    // over it. This also stops any other tween that targets the box's transform.
    engine::Tweens::KillTarget(transform);
    transform.SetLocalScale(
        engine::Vector3(_defaultScale.x, _defaultScale.y * settings->ShowStuffBoxBounceScale(), _defaultScale.z));
    engine::TransformTweens::Scale(transform, _defaultScale, settings->ShowStuffBoxBounceTime())
        .SetEase(settings->ShowStuffBoxBounceEasing());
}

// Covers, tape and leaving ------------------------------------------------------------------------------------

void PackBox::CloseAllCoversWithAnimation() {
    // Set before any cover moves, so drops are refused from the first frame of closing, and a tap
    // meanwhile counts as one on a closed box.
    _closedCovers = static_cast<int>(covers.size());
    const float time = Settings()->BoxCoverOpenTime();
    for (std::size_t i = 0; i < covers.size(); ++i) {
        engine::Transform* cover = covers[i].Get();
        if (cover == nullptr) {
            continue;
        }
        const engine::Vector3 open = i < coversOpenRotation.size() ? coversOpenRotation[i] : engine::Vector3();
        // Puts the cover in its open pose first, so the tween starts from a known angle. A cover
        // without an authored rotation starts at zero and does not visibly move.
        cover->SetLocalEulerAngles(open);
        engine::Ref<engine::Transform> target(*cover);
        engine::Tweens::To(
            *this, [target] { return target ? target->LocalEulerAngles() : engine::Vector3(); },
            [target](const engine::Vector3& angles) {
                if (target) {
                    target->SetLocalEulerAngles(angles);
                }
            },
            engine::Vector3(), time)
            .SetDelay(static_cast<float>(i) * CoverDelayStep)
            .OnStart([] { PlayFeedback(&FeedbacksLibrary::BoxClose); });
    }
    // Waits one step beyond the last cover's start: four covers start at 0, 0.25, 0.5 and 0.75
    // seconds, and the pin follows at 1.0.
    ShowSkotchPin(static_cast<float>(covers.size()) * CoverDelayStep);
}

void PackBox::CloseAllCovers() {
    _closedCovers = static_cast<int>(covers.size());
    for (const engine::Ref<engine::Transform>& cover : covers) {
        if (engine::Transform* each = cover.Get()) {
            each->SetLocalRotation(engine::Quaternion::Identity());
        }
    }
    ShowSkotchPin(0.0f);
}

void PackBox::CloseNextCover() {
    if (_closedCovers >= static_cast<int>(covers.size())) {
        return;
    }
    // _closedCovers doubles as the index of the next cover, and the check above keeps it in range.
    // An empty entry is still counted, so the sequence moves on.
    if (engine::Transform* cover = covers[static_cast<std::size_t>(_closedCovers)].Get()) {
        engine::TransformTweens::LocalRotate(*cover, engine::Quaternion::Identity(), Settings()->BoxCoverOpenTime());
    }
    ++_closedCovers;
}

bool PackBox::AllCoversAreClosed() const {
    return _closedCovers >= static_cast<int>(covers.size());
}

void PackBox::ShowSkotchPin(float delay) {
    // Covers can be closed more than once, but the box takes one pin and subscribes to it once.
    if (_skotchPin) {
        return;
    }
    PinManager* pins = Pins();
    if (pins == nullptr) {
        return;
    }
    Pin& pin = pins->GetUnusedPin();
    _skotchPin = pin;
    engine::Collider* collider = GetCollider();
    const engine::Bounds b =
        collider != nullptr ? collider->GetBounds() : engine::Bounds(GetTransform().Position(), {});
    // Measured from the collider's centre along the box's own up axis: a half height of 0.5 puts
    // the pin 1.5 units above the centre.
    pin.LinkToTransform(GetTransform(), b.Center() + GetTransform().Up() * (b.Extents().y + PinRaise));
    pin.ShowPin(PinType::Skotch, delay);
    pin.Clicked.Subscribe(*this, [this](Pin&) { PlayFinalAnimation(); });
}

void PackBox::FreeSkotchPin() {
    Pin* pin = _skotchPin.Get();
    // Cleared first, so a repeated call, such as the one on destruction after the box has left,
    // finds nothing to free.
    _skotchPin = nullptr;
    if (pin == nullptr) {
        return;
    }
    if (PinManager* pins = Pins()) {
        pins->FreePin(*pin);
    }
    pin->GetSceneObject().SetActive(false);
}

bool PackBox::CanBeClicked() const {
    return IsAllTargetStuffPacked() && Enabled();
}

void PackBox::OnClick(const engine::Vector2& screenPos) {
    if (!CanBeClicked()) {
        return;
    }
    BoxBounce();
    // Reached when all targets are packed but the covers are still open; this tap only closes
    // them, and taping needs another.
    if (!AllCoversAreClosed()) {
        CloseAllCoversWithAnimation();
        return;
    }
    PlayFeedback(&FeedbacksLibrary::BoxClick);
    PlayFinalAnimation();
}

void PackBox::PlayFinalAnimation() {
    // Turns off CanBeClicked, so further taps on the box are ignored while it is taped.
    SetEnabled(false);
    engine::Animator* animator = _animator.Get();
    if (animator != nullptr && animator->Enabled()) {
        return;
    }
    if (animator != nullptr) {
        animator->SetEnabled(true);
    }
    if (Pin* pin = _skotchPin.Get()) {
        pin->HidePinWithAnimation();
    }
    if (animator != nullptr) {
        animator->Play(PackingState);
    }
    engine::Tweens::Delay(*this, SkotchFeedbackDelay, [] { PlayFeedback(&FeedbacksLibrary::BoxSkotch); });
    // Does not depend on the animator, so a box without one still leaves. Counting the slide,
    // Packed is raised about 1.7 + 0.4 = 2.1 seconds after the tap.
    engine::Tweens::Delay(*this, LeaveDelay, [this] { RemoveFromLevelAndPack(); });
}

void PackBox::RemoveFromLevelAndPack() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 start = transform.Position();
    // An odd draw leaves along -x, an even one along -z: from (2, 0, 3) a draw of 37 ends at (-8,
    // 0, 3).
    const bool alongX = engine::Random::Range(0, DirectionDrawRange) % 2 == 1;
    const engine::Vector3 end =
        alongX ? start - engine::Vector3(LeaveDistance, 0, 0) : start - engine::Vector3(0, 0, LeaveDistance);
    engine::TransformTweens::Move(transform, end, LeaveDuration).SetEase(engine::Ease::InBack).OnComplete([this] {
        IsPackedAndRemoved = true;
        GetSceneObject().SetActive(false);
        FreeSkotchPin();
        // Raised last, so subscribers find the box already flagged, inactive and without its pin.
        Packed.Raise(*this);
    });
}

// Shelf area and visibility -----------------------------------------------------------------------------------

void PackBox::OccupyShelfArea() {
    if (engine::Collider* collider = GetCollider()) {
        // The result is kept because FreeShelfArea needs the same snap to release the area.
        _snap = GridShelf::TryToOccupyAreaInCloseShelf(GetSceneObject(), collider->GetBounds(), FloorSearchRadius);
    }
}

void PackBox::FreeShelfArea() {
    GridShelf::TryToFreeArea(_snap);
}

void PackBox::ShowBoxAndContent() {
    GetSceneObject().SetActive(true);
    if (engine::Transform* content = contentContainer.Get()) {
        content->GetSceneObject().SetActive(true);
    }
}

// The content container is switched separately, so this also works when it does not sit below the
// box in the hierarchy.
void PackBox::HideBoxAndContent() {
    GetSceneObject().SetActive(false);
    if (engine::Transform* content = contentContainer.Get()) {
        content->GetSceneObject().SetActive(false);
    }
}

} // namespace stowly
