/*
 * Runs a crate of furniture variants from the first tap to the chosen piece standing in the room.
 * Taps start the plank steps, then the opening clips, and after those ShowNextStuff brings out the
 * first variant while the crate flattens and hides. With two or more variants a customise panel
 * opens, and closing it settles how the piece gets its place. A pin offers a second way to the
 * same panel, confirmed through ApplyPinVariant. Both ways share _currentVariantIndex, an index
 * into InitialStuff that is also what the save stores.
 */
#include "game/level/furniture/FurnitureBox.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/customisation/CustomizePanelItem.h"
#include "game/customisation/CustomizeVariant.h"
#include "game/feedbacks/FXManager.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/items/Stuff.h"
#include "game/items/placement/Utils.h"
#include "game/level/Level.h"
#include "game/manager/GameManager.h"
#include "game/pins/Pin.h"
#include "game/pins/PinManager.h"
#include "game/records/GameSettings.h"
#include "game/records/level/CustomizableObjectData.h"
#include "game/records/level/LevelData.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {
namespace {

constexpr float IconTurnUp = -45.0f;    // degrees about world up
constexpr float IconTurnRight = -22.0f; // degrees about world right
// The rise takes one show time and the fall HalfTime of it, so 1 + 0.5 = 1.5 ends the turn as the
// piece lands. Change these values together.
constexpr float ShowRise = 1.5f;        // the turn lasts this many times the show time
constexpr float HalfTime = 0.5f;
constexpr float SkyFeedbackShare = 0.8f; // of the sky drop before its sound

// Falls back to default settings, so callers can dereference the result without a null test.
std::shared_ptr<GameSettings> Settings() {
    auto settings = GameSettings::Instance();
    return settings != nullptr ? settings : std::make_shared<GameSettings>();
}

PinManager* Pins() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->GetPinManager() : nullptr;
}

void PlayFeedback(const Feedback& (FeedbacksLibrary::*which)() const) {
    if (const auto feedbacks = FeedbacksLibrary::Instance()) {
        ((*feedbacks).*which)().Play();
    }
}

void RestoreStartPose(Stuff& stuff) {
    stuff.RestoreStartLevelPosition();
    stuff.RestoreStartLevelRotation();
}

} // namespace

void FurnitureBox::PlankAnimation::Describe(engine::TypeBuilder<PlankAnimation>& type) {
    type.Field("plank", &PlankAnimation::plank);
    type.Field("direction", &PlankAnimation::direction);
}

// Only the authored list is described; started is run-time state set by StartPlankStep.
void FurnitureBox::PlankStep::Describe(engine::TypeBuilder<PlankStep>& type) {
    type.Field("planksAnimations", &PlankStep::planksAnimations);
}

void FurnitureBox::Describe(engine::TypeBuilder<FurnitureBox>& type) {
    type.Base<Box>();
    type.Field("_planksSteps", &FurnitureBox::_planksSteps);
    type.Field("_boxRenderer", &FurnitureBox::_boxRenderer);
}

// Initialisation and state ------------------------------------------------------------------------------------

void FurnitureBox::InitBox() {
    Box::InitBox();
    // Cleared so that a second InitBox does not list the variants twice.
    _variants.clear();
    if (const engine::Transform* content = contentContainer.Get()) {
        std::vector<CustomizeVariant*> found;
        // Passing true includes inactive objects, so variants still hidden in the crate are found.
        content->GetSceneObject().GetComponentsInChildren(found, true);
        for (CustomizeVariant* variant : found) {
            // Set before Init, so that Init already sees the replace type.
            variant->Type = CustomizeType::ReplaceObject;
            variant->Init();
            _variants.emplace_back(*variant);
        }
    }
}

bool FurnitureBox::IsEmpty() const {
    // One missing piece is enough: with three variants at the start and two left, 2 < 3 makes the
    // crate count as empty.
    return GetStuff().size() < InitialStuff().size();
}

bool FurnitureBox::UnpackedAndHidden() const {
    // OnClick calls MarkOpened on the very first tap, while planks may still be on, so the object
    // must also have been switched off.
    return IsOpened() && !GetSceneObject().ActiveSelf();
}

Stuff* FurnitureBox::GetCurrentChoosenStuff() const {
    const auto& items = InitialStuff();
    // The index can lie outside the list: ShowNextStuff sets it to 0 before it knows whether there
    // are any pieces.
    if (_currentVariantIndex < 0 || _currentVariantIndex >= static_cast<int>(items.size())) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(_currentVariantIndex)].Get();
}

Stuff* FurnitureBox::GetVisibleStuff() const {
    for (const engine::Ref<Stuff>& ref : InitialStuff()) {
        if (Stuff* stuff = ref.Get(); stuff != nullptr && stuff->GetSceneObject().ActiveInHierarchy()) {
            return stuff;
        }
    }
    return nullptr;
}

engine::Vector3 FurnitureBox::GetCameraFocusPosition() const {
    const engine::Renderer* renderer = _boxRenderer.Get();
    if (renderer == nullptr) {
        return GetTransform().Position();
    }
    const engine::Bounds bounds = renderer->GetBounds();
    // The middle of the crate's top: an upright crate centred at y 0.5 with half height 0.5 gives
    // y 1.
    return bounds.Center() + GetTransform().Up() * bounds.Extents().y;
}

const std::string& FurnitureBox::RewardedWasShownSaveKey() {
    if (_rewardedWasShownSaveKey.empty()) {
        const engine::Scene* scene = GetSceneObject().GetScene();
        // The scene name keeps crates at the same object path in two scenes apart. The key is
        // built once, so a later rename or move in the hierarchy does not change it.
        _rewardedWasShownSaveKey =
            (scene != nullptr ? scene->Name() : std::string()) + Utils::GetObjectPath(GetSceneObject());
    }
    return _rewardedWasShownSaveKey;
}

void FurnitureBox::RemoveStuff([[maybe_unused]] Stuff& stuff) {
    MarkOpened();
}

// Taps --------------------------------------------------------------------------------------------------------

bool FurnitureBox::OpeningClipPlays() const {
    const engine::Animator* animator = GetAnimator();
    // Without an animator or controller there is no clip to wait for, so the next tap may go on.
    if (animator == nullptr || animator->Controller() == nullptr) {
        return false;
    }
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        // Below 1 the state is still in its first pass; a looping state at 1.4 counts as finished.
        // All layers are checked because PlayAnimationInOrder gives each opening clip its own
        // layer.
        if (animator->GetCurrentStateInfo(layer).normalizedTime < 1.0f || animator->IsInTransition(layer)) {
            return true;
        }
    }
    return false;
}

// One tap does one thing. With two plank steps and one opening clip, taps one and two start the
// planks, tap three opens the crate, and tap four brings the furniture out, provided the clip has
// ended.
void FurnitureBox::OnClick([[maybe_unused]] const engine::Vector2& screenPos) {
    // ShowNextStuff sets this flag, so further taps cannot bring the furniture out twice.
    if (_chooseFurnitureMode) {
        return;
    }
    Clicked.Raise(*this);
    BoxBounce();
    MarkOpened();
    for (PlankStep& step : _planksSteps) {
        if (!step.started) {
            StartPlankStep(step);
            return;
        }
    }
    // A crate without opening clips passes at once, since 0 >= 0.
    if (CompletedOpenSteps() >= static_cast<int>(OpenAnimations.size())) {
        if (OpeningClipPlays()) {
            return;
        }
        PlayFeedback(&FeedbacksLibrary::BoxClick);
        ShowNextStuff();
        return;
    }
    PlayNextOpenStep();
    PlayFeedback(&FeedbacksLibrary::BoxOpen);
    // The count is read again after the step, so Opened goes out with the tap that plays the last
    // clip.
    if (CompletedOpenSteps() == static_cast<int>(OpenAnimations.size())) {
        Opened.Raise(*this);
    }
}

void FurnitureBox::StartPlankStep(PlankStep& step) {
    // Set at the start, not the end, so the next tap moves on to the next step even while these
    // planks are still moving.
    step.started = true;
    const auto settings = Settings();
    for (std::size_t i = 0; i < step.planksAnimations.size(); ++i) {
        const PlankAnimation& animation = step.planksAnimations[i];
        engine::Transform* plank = animation.plank.Get();
        if (plank == nullptr) {
            continue;
        }
        // Planks start one after another: with 0.1 s per plank the third starts at 0.2 s. A
        // missing plank still uses up its slot.
        const float delay = static_cast<float>(i) * settings->BoxPlankDelayPerPlank;
        engine::TransformTweens::LocalMove(*plank,
                                           plank->LocalPosition() + animation.direction * settings->BoxPlankMovement,
                                           settings->BoxPlankMoveDuration)
            .SetDelay(delay)
            .SetEase(settings->BoxPlankMoveEasing);
        engine::TransformTweens::Scale(*plank, plank->LocalScale() * settings->BoxPlankScale,
                                       settings->BoxPlankMoveDuration)
            .SetDelay(delay)
            .SetEase(settings->BoxPlankMoveEasing);
        // The timer holds a Ref, because the plank may be destroyed before it fires.
        engine::Ref<engine::Transform> target(*plank);
        engine::Tweens::Delay(*this, settings->BoxPlankHideDelay, [target] {
            if (target) {
                target->GetSceneObject().SetActive(false);
            }
        });
        PlayFeedback(&FeedbacksLibrary::RemoveBoxPlank);
    }
}

void FurnitureBox::PlayAnimationInOrder(const std::string& clip, float normalizedTime) {
    engine::Animator* animator = GetAnimator();
    if (clip.empty() || animator == nullptr) {
        return;
    }
    const auto found = std::find(OpenAnimations.begin(), OpenAnimations.end(), clip);
    // The clip's position in OpenAnimations is also its layer, so the second clip plays on layer
    // 1; a clip that is not in the list is passed with -1.
    const int layer = found != OpenAnimations.end() ? static_cast<int>(found - OpenAnimations.begin()) : -1;
    // Switched on first, since a disabled animator would not advance the clip.
    animator->SetEnabled(true);
    animator->Play(clip, layer, normalizedTime);
}

// Taking the furniture out ------------------------------------------------------------------------------------

void FurnitureBox::ShowNextStuff() {
    _chooseFurnitureMode = true;
    _currentVariantIndex = 0;
    const auto& items = InitialStuff();
    if (items.empty() || !items.front()) {
        return;
    }
    Stuff& first = *items.front();
    // Must run before the branches below: ShowStuff may switch on _autoSnapMode, which they and
    // OnCustomizePanelClosed read.
    ShowStuff(first);
    WatchChosenStuff();
    if (_variants.size() < 2) {
        // With drags off, a single variant goes to its place by itself and must still move the stage on.
        if (_autoSnapMode && Settings()->DisableFurnitureBoxesDrag()) {
            FinishAutoSnapChoice();
        } else {
            first.JustShownFromBox();
        }
        return;
    }
    if (Level* level = Level::Current()) {
        level->DisableStuffDrag();
    }
    if (GameHudManager* hud = GameHudManager::Instance()) {
        // The panel's callback can outlive the crate, so it holds a Ref and not a bare this.
        engine::Ref<FurnitureBox> self(*this);
        hud->ShowCustomizePanel(*this, [self] {
            if (self) {
                self->OnCustomizePanelClosed();
            }
        });
    }
}

void FurnitureBox::FinishAutoSnapChoice() {
    if (Stuff* chosen = GetCurrentChoosenStuff()) {
        // In this mode the tween in ShowStuff carries the piece to its start pose without a snap,
        // so the event is raised by hand for its listeners.
        chosen->InvokeSnappedEvent();
    }
    ShouldSave.Raise(*this);
    ApplyPinVariant(_currentVariantIndex);
}

void FurnitureBox::OnCustomizePanelClosed() {
    if (Level* level = Level::Current()) {
        // Undoes the DisableStuffDrag call in ShowNextStuff.
        level->EnableStuffDrag();
    }
    Stuff* chosen = GetCurrentChoosenStuff();
    // There are three endings. With drags off, the piece is already on its way to its start pose,
    // so only the event, the save and the pin are left. With drags on, auto-snap comes from a wall
    // piece, which goes to the closest shelf. Otherwise the piece is handed over through
    // JustShownFromBox.
    if (_autoSnapMode && Settings()->DisableFurnitureBoxesDrag()) {
        FinishAutoSnapChoice();
    } else if (_autoSnapMode) {
        if (chosen != nullptr) {
            chosen->SnapToClosestPossibleShelfAndKeepRotation(false);
        }
    } else if (chosen != nullptr) {
        chosen->JustShownFromBox();
    }
}

// The chosen piece's record follows its snaps, so that a restart finds the variant that stands in the room.
void FurnitureBox::WatchChosenStuff() {
    for (const engine::Ref<Stuff>& ref : InitialStuff()) {
        if (Stuff* stuff = ref.Get()) {
            // Dropped from all pieces first, so that repeated calls do not leave two handlers on
            // one piece, and a piece no longer chosen stops asking for saves.
            stuff->Snapped.UnsubscribeAll(*this);
        }
    }
    if (Stuff* chosen = GetCurrentChoosenStuff()) {
        chosen->Snapped.Subscribe(*this, [this](Stuff&, bool) { ShouldSave.Raise(*this); });
    }
}

void FurnitureBox::ShowStuff(Stuff& stuff) {
    const auto settings = Settings();
    const float time = settings->ShowStuffTime();
    // Measured at full size, before FlattenAndHide at the end starts to squash the crate; the
    // positions below build on it.
    const engine::Bounds b = GetVisibleBounds();
    const engine::Vector3 o = stuff.GetCenterOffset();
    const engine::Vector3 up = GetTransform().Up();
    const engine::Vector3 bottom = b.Center() - engine::Vector3(0, b.Extents().y, 0);
    if (GameManager* manager = GameManager::Instance(); manager != nullptr && manager->GetFXManager() != nullptr) {
        manager->GetFXManager()->PlayEffect(b.Center() + engine::Vector3(0, b.Extents().y, 0),
                                            FXType::Furniture_Box_Unpack);
    }
    // Passes 1 when the crate is longer along x than along z: 2 by 1 gives 1, a square footprint
    // gives 0.
    stuff.RotateToPossibleRotation(b.Size().x > b.Size().z ? 1 : 0);
    stuff.GetSceneObject().SetActive(true);
    // The component stays off during the flight and is switched on again when the piece lands.
    stuff.SetEnabled(false);
    // Read after RotateToPossibleRotation, so the target includes that turn; the half height below
    // is measured in the turned pose too.
    engine::Quaternion targetRotation = stuff.GetTransform().Rotation();
    const float h = stuff.GetSnappingBounds().Extents().y;
    if (stuff.ForWall || settings->DisableFurnitureBoxesDrag()) {
        _autoSnapMode = true;
    }
    // Rests the piece where the crate stood. With the crate's underside at y 0, a half height of
    // 0.4 and no offset, its centre ends at 0.4, so its underside is at 0.
    engine::Vector3 finalPosition = bottom + up * h + o;
    if (_autoSnapMode) {
        // Wall pieces, and any piece while drags are off, fly to their start pose in the level
        // instead.
        finalPosition = stuff.StartLevelPosition();
        targetRotation = stuff.StartLevelRotation();
    }
    StuffStartShowing.Raise(*this, stuff);
    engine::Transform& transform = stuff.GetTransform();
    transform.SetPosition(bottom + o);
    // Kept before zeroing, because the scale tween needs the piece's own size as its target.
    const engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale(engine::Vector3::Zero());
    engine::TransformTweens::Scale(transform, scale, time).SetEase(engine::Ease::OutBack);
    // The peak clears the crate's top. With the crate's centre at y 0.5 and half heights of 0.5
    // and 0.4, the piece rises to 1.4 plus LiftAboveCrate.
    engine::TransformTweens::Move(transform, b.Center() + up * (h + b.Extents().y + LiftAboveCrate) + o, time)
        .SetEase(engine::Ease::OutQuad);
    engine::TransformTweens::Rotate(transform, targetRotation, ShowRise * time).SetEase(engine::Ease::OutQuad);
    engine::Ref<Stuff> shown(stuff);
    // Starts the fall when the rise has had its time. The piece is held by Ref through both
    // stages, as it may be destroyed in mid-air.
    engine::Tweens::Delay(*this, time, [this, shown, finalPosition, time] {
        Stuff* each = shown.Get();
        if (each == nullptr) {
            return;
        }
        engine::TransformTweens::Move(each->GetTransform(), finalPosition, HalfTime * time)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([this, shown] {
                if (Stuff* done = shown.Get()) {
                    // Enabled before StuffShown goes out, so listeners receive a piece that
                    // already works.
                    done->SetEnabled(true);
                    StuffShown.Raise(*this, *done);
                }
            });
    });
    // Runs alongside the rise: with a show time of 1 s the crate is flat at 0.5 s, while the piece
    // climbs until 1 s.
    FlattenAndHide();
}

void FurnitureBox::FlattenAndHide() {
    const float time = Settings()->ShowStuffTime();
    engine::Transform& transform = GetTransform();
    engine::Vector3 flat = transform.LocalScale();
    // Only the height goes to zero; width and depth stay, so the crate collapses onto its base.
    flat.y = 0;
    engine::TransformTweens::Scale(transform, flat, HalfTime * time).SetEase(engine::Ease::InBack).OnComplete([this] {
        HideAndUnpack();
    });
}

void FurnitureBox::ShowBoxWithAnimation(float delay, std::function<void()> onComplete) {
    // With a sky time of 1 s the sound starts 0.8 s after this call.
    engine::Tweens::Delay(*this, SkyFeedbackShare * Settings()->ShowBoxFromSkyTime,
                          [] { PlayFeedback(&FeedbacksLibrary::ShowFurnitureBox); });
    Box::ShowBoxWithAnimation(delay, std::move(onComplete));
}

// Variants ----------------------------------------------------------------------------------------------------

void FurnitureBox::FillVariantsUI(std::span<CustomizePanelItem* const> uiItems) {
    const auto& items = InitialStuff();
    // Slot, variant and piece are matched by index, and the shorter of the first two lists ends
    // the loop, so surplus slots are left untouched.
    for (std::size_t i = 0; i < uiItems.size() && i < _variants.size(); ++i) {
        CustomizeVariant* variant = _variants[i].Get();
        if (uiItems[i] == nullptr || variant == nullptr || variant->GetIcon() == nullptr) {
            continue;
        }
        engine::Transform& icon = *variant->GetIcon();
        if (i < items.size() && items[i]) {
            // Starting again from the piece's own rotation keeps the two turns below from adding
            // up each time the panel is filled.
            icon.SetRotation(items[i]->StartLevelRotation());
        }
        // Multiplying on the left turns about world axes, first up and then right; the other order
        // would tilt the icon differently.
        icon.SetRotation(engine::Quaternion::AngleAxis(IconTurnUp, engine::Vector3::Up()) * icon.Rotation());
        icon.SetRotation(engine::Quaternion::AngleAxis(IconTurnRight, engine::Vector3::Right()) * icon.Rotation());
        variant->ShowVariantIconUI(*uiItems[i]);
    }
}

void FurnitureBox::HideVariantsUI() {
    for (const engine::Ref<CustomizeVariant>& variant : _variants) {
        if (CustomizeVariant* each = variant.Get()) {
            each->HideVariantIconUI();
        }
    }
}

// The replaced piece gives its cells and record up, or the room would count two pieces where one stands.
void FurnitureBox::ApplyVariant(int variantIndex, [[maybe_unused]] bool playEffect) {
    const auto& items = InitialStuff();
    // Choosing the current variant again changes nothing, and an index outside the list, such as
    // -1 from a save made before any choice, is ignored.
    if (variantIndex == _currentVariantIndex || variantIndex < 0 || variantIndex >= static_cast<int>(items.size())) {
        return;
    }
    Stuff* next = items[static_cast<std::size_t>(variantIndex)].Get();
    if (next == nullptr) {
        return;
    }
    next->GetSceneObject().SetActive(true);
    // Must be fetched before the index changes, since GetCurrentChoosenStuff reads that index.
    Stuff* previous = GetCurrentChoosenStuff();
    _currentVariantIndex = variantIndex;
    if (previous != nullptr && previous != next) {
        // Read before RemoveFromLevel, which takes the piece off its place.
        const bool wasSnapped = previous->IsSnapped();
        // With furniture boxes disabled, the new piece neither takes over the old one's place nor
        // snaps below.
        if (!Settings()->DisableFurnitureBoxes()) {
            next->MoveToTheSamePlace(*previous);
        }
        previous->Snapped.UnsubscribeAll(*this);
        previous->RemoveFromLevel();
        previous->GetSceneObject().SetActive(false);
        // Comes after MoveToTheSamePlace, which needs the old piece's pose as it stood in the
        // room.
        RestoreStartPose(*previous);
        // The new piece is snapped only if the old one was, so swapping an unplaced piece leaves
        // the new one unplaced.
        if (wasSnapped && !Settings()->DisableFurnitureBoxes()) {
            next->SnapToClosestPossibleShelfAndKeepRotation(true);
        }
    } else if (!next->IsSnapped()) {
        // With no earlier piece to take a place from, as on a first choice, the new one goes to
        // its start pose unless it is already snapped.
        RestoreStartPose(*next);
    }
    WatchChosenStuff();
}

// Pin mode ----------------------------------------------------------------------------------------------------

void FurnitureBox::EnsurePin() {
    if (_pin) {
        return;
    }
    const auto& items = InitialStuff();
    // Only pieces that were never placed go back to their authored pose; a placed one stays where it stands.
    for (const engine::Ref<Stuff>& ref : items) {
        if (Stuff* stuff = ref.Get(); stuff != nullptr && !stuff->IsSnapped()) {
            RestoreStartPose(*stuff);
        }
    }
    // Comes after the poses are restored, so the pin below is linked at the first piece's final
    // position.
    PinManager* pins = Pins();
    if (pins == nullptr) {
        return;
    }
    Pin& pin = pins->GetUnusedPin();
    // The pin is borrowed from the manager and stays with this box until RemovePin gives it back.
    // While it is held, further EnsurePin calls return at once.
    _pin = pin;
    if (!items.empty() && items.front()) {
        Stuff& first = *items.front();
        pin.LinkToTransform(first.GetTransform(), first.GetVisibleBounds().Center());
    }
    pin.Clicked.Subscribe(*this, [this](Pin&) { OnPinClicked(); });
}

void FurnitureBox::ShowBoxPin(float delay) {
    EnsurePin();
    if (Pin* pin = _pin.Get()) {
        pin->ShowPin(StuffWasChoosen() ? PinType::Done : PinType::Brush, delay);
    }
}

void FurnitureBox::HideBoxPin() {
    // Goes through EnsurePin, so hiding on a box without a pin also takes one and resets the
    // unplaced pieces.
    EnsurePin();
    if (Pin* pin = _pin.Get()) {
        pin->HidePinWithAnimation();
    }
}

void FurnitureBox::RemovePin() {
    Pin* pin = _pin.Get();
    // Forgotten before it is handed back, so the next EnsurePin asks for a new pin and does not
    // reuse one that may serve another owner.
    _pin = nullptr;
    if (pin == nullptr) {
        return;
    }
    pin->HidePin();
    if (PinManager* pins = Pins()) {
        pins->FreePin(*pin);
    }
}

void FurnitureBox::OnPinClicked() {
    if (Pin* pin = _pin.Get()) {
        pin->HidePinWithAnimation();
    }
    MarkOpened();
    GameHudManager* hud = GameHudManager::Instance();
    if (hud == nullptr) {
        return;
    }
    engine::Ref<FurnitureBox> self(*this);
    hud->ShowCustomizePanel(*this, [self] {
        if (!self) {
            return;
        }
        // Closing the panel confirms the current variant. This comes before the save request, so
        // that the saved state includes the choice. If nothing was chosen, no save is requested,
        // but the closed event still goes out.
        self->ApplyPinVariant(self->_currentVariantIndex);
        if (self->StuffWasChoosen()) {
            self->ShouldSave.Raise(*self);
        }
        self->Pin_CustomizePanelClosed.Raise(*self);
    });
    Pin_CustomizePanelOpened.Raise(*this);
}

// Confirms a variant, whereas ApplyVariant swaps the visible pieces. It neither activates nor
// moves the chosen piece.
void FurnitureBox::ApplyPinVariant(int index) {
    const auto& items = InitialStuff();
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return;
    }
    EnsurePin();
    // The last confirmed variant, read before it is overwritten. Confirming 2 after 0 takes piece
    // 0 out of the level; confirming 2 again removes nothing, because before equals index.
    const int before = _pinVariantIndex;
    _currentVariantIndex = index;
    _pinVariantIndex = index;
    if (before >= 0 && before != index && static_cast<std::size_t>(before) < items.size()) {
        if (Stuff* previous = items[static_cast<std::size_t>(before)].Get()) {
            previous->RemoveFromLevel();
        }
    }
    Stuff* chosen = items[static_cast<std::size_t>(index)].Get();
    Pin* pin = _pin.Get();
    if (chosen != nullptr && pin != nullptr) {
        const engine::Bounds bounds = chosen->GetVisibleBounds();
        // Places the pin above the piece's top: centre y 1 with half height 0.5 gives 1.5 plus
        // PinRaise.
        pin->LinkToTransform(chosen->GetTransform(),
                             bounds.Center() + engine::Vector3::Up() * (bounds.Extents().y + PinRaise));
    }
}

// The save ----------------------------------------------------------------------------------------------------

void FurnitureBox::SaveToSaveData(LevelData& levelData) {
    Box::SaveToSaveData(levelData);
    CustomizableObjectData data;
    // Stored even when nothing is chosen; a negative index then leaves the variants untouched on
    // load.
    data.variantIndex = _currentVariantIndex;
    levelData.Customizables[ID()] = data;
}

void FurnitureBox::LoadFromSaveData(LevelData& levelData, const LevelObjectsIndex& levelObjects) {
    Box::LoadFromSaveData(levelData, levelObjects);
    const auto found = levelData.Customizables.find(ID());
    if (found == levelData.Customizables.end()) {
        return;
    }
    const int index = found->second.variantIndex;
    // ApplyVariant must come first. ApplyPinVariant sets _currentVariantIndex, and with the index
    // already equal ApplyVariant would return without showing the piece.
    ApplyVariant(index, false);
    ApplyPinVariant(index);
    // A saved choice means the crate was opened. A negative index leaves the opened state as the
    // base load set it.
    if (index >= 0) {
        MarkOpened();
    }
}

} // namespace stowly
