/*
 * Runs a box from setup to removal. InitBox collects and hides the items, and the stages then
 * place the box, reserve its floor and drop it in. Each tap goes through OnClick, which picks the
 * next move from the opened flag, the count of finished steps and the items left. Clips pass
 * through a queue that HandleUpdate empties, and a released item blocks the next one until its
 * Snapped event arrives. Both ways of emptying a box, by taps or by RemoveStuff, end in
 * HideAndUnpack.
 */
#include "game/level/boxes/Box.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/cameras/RoomCamera.h"
#include "game/feedbacks/FXManager.h"
#include "game/feedbacks/FXType.h"
#include "game/feedbacks/Feedback.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/GridShelf.h"
#include "game/level/Level.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSettings.h"
#include "game/records/level/BoxData.h"
#include "game/records/level/LevelData.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {

namespace {

constexpr float PlacementSearchRadius = 5;     // world units around the box
constexpr int PlacementSpiralRadius = 50;      // rings of the spiral
constexpr float PlacementVisibilityOffset = 1; // fraction of half the box's height
constexpr int PlacementVisiblePoints = 4;
constexpr float OccupyRadius = 0.5f;        // world units, when the box holds no snap yet
constexpr float FinishedNormalizedTime = 1; // a state at or past its end has played
constexpr int BaseLayer = 0;

const GameSettings& Settings() {
    // Built-in defaults stand in while no settings instance exists, so callers need no null check.
    static const GameSettings defaults;
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    return settings != nullptr ? *settings : defaults;
}

void PlayEffect(FXType type, const engine::Vector3& position) {
    GameManager* game = GameManager::Instance();
    if (FXManager* effects = game != nullptr ? game->GetFXManager() : nullptr) {
        effects->PlayEffect(position, type);
    }
}

/// Plays one feedback of the library when it is there; a game without sounds still plays.
template <class Pick>
void PlayFeedback(Pick pick) {
    if (const std::shared_ptr<FeedbacksLibrary> library = FeedbacksLibrary::Instance()) {
        pick(*library).Play();
    }
}

} // namespace

void Box::Describe(engine::TypeBuilder<Box>& type) {
    type.Field("OpenAnimations", &Box::OpenAnimations);
    type.Field("CloseAnimation", &Box::CloseAnimation);
    type.Field("IdleAnimation", &Box::IdleAnimation);
    type.Field("openInside", &Box::openInside);
    type.Field("contentContainer", &Box::contentContainer);
    type.Field("lockBox", &Box::lockBox);
    type.Field("_insideLocalMax", &Box::_insideLocalMax);
    type.Field("_insideLocalMin", &Box::_insideLocalMin);
    type.Field("_showInOrder", &Box::_showInOrder);
    type.Field("_animateInsideInterval", &Box::_animateInsideInterval);
    type.Field("PremiumBox", &Box::PremiumBox);
    type.Field("FurnitureBox", &Box::FurnitureBox);
    type.Field("_idleAnimationDelayMin", &Box::_idleAnimationDelayMin);
    type.Field("_idleAnimationDelayMax", &Box::_idleAnimationDelayMax);
    type.Field("_ignoreVisibilityForPlacing", &Box::_ignoreVisibilityForPlacing);
    type.Field("_fixedPlace", &Box::_fixedPlace);
    type.Field("_premiumBoxTargetPosition", &Box::_premiumBoxTargetPosition);
}

Box::Box() = default;
Box::~Box() = default;

void Box::HandleCreated() {
    _animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
    _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    GetSceneObject().SetLayer(engine::Layers::NameToLayer(FurnitureBox ? GameLayers::FurnitureBox : GameLayers::Box));
    // Bounces start from and return to this scale, so it is read at creation and not in the middle
    // of a bounce.
    _defaultScale = GetTransform().LocalScale();
}

const std::string& Box::ID() const {
    return GetSceneObject().Name();
}

bool Box::IsEmpty() const {
    return _stuff.empty();
}

bool Box::FullyUnpackedNonPremiumBox() const {
    return !PremiumBox && _isOpened && IsEmpty();
}

bool Box::FullyUnpackedAndHidden() const {
    return _isOpened && IsEmpty() && !GetSceneObject().ActiveSelf();
}

bool Box::NotOpenedPremiumBox() const {
    return PremiumBox && !_isOpened;
}

bool Box::CanBeClicked() const {
    if (_isOpened) {
        return !_lastShownStuff && !_hiding;
    }
    // A lock box lets go once its object is inactive, which HideAndUnpack brings about when the
    // lock box has been emptied.
    return !(lockBox && lockBox->GetSceneObject().ActiveInHierarchy());
}

void Box::OnPointerDown([[maybe_unused]] const engine::Vector2& screenPos) {}

void Box::OnPointerUp([[maybe_unused]] const engine::Vector2& screenPos) {}

// Initialisation -------------------------------------------------------------------------------------------------

void Box::InitBox() {
    _stuff.clear();
    _initialStuff.clear();
    if (engine::Transform* content = contentContainer.Get()) {
        std::vector<Stuff*> found;
        content->GetSceneObject().GetComponentsInChildren(found, false);
        for (Stuff* stuff : found) {
            // The two lists start equal and then part: _stuff shrinks as items leave, while
            // _initialStuff keeps the starting set for the filler's depth and the analytics count.
            _stuff.emplace_back(stuff);
            _initialStuff.emplace_back(stuff);
            stuff->SetBox(this);
            stuff->PremiumStuff = PremiumBox;
        }
    }
    if (_stuff.empty()) {
        GetSceneObject().SetActive(false);
    } else {
        // Hidden only after the search above, which takes active items alone. Running InitBox
        // again would therefore miss the items still waiting inside.
        for (const auto& stuff : _stuff) {
            stuff->GetSceneObject().SetActive(false);
        }
        _isOpened = false;
        _completedOpenSteps = 0;
        _timeBeforeNextIdleAnimation = engine::Random::Range(_idleAnimationDelayMin, _idleAnimationDelayMax);
    }
    if (Box* lock = lockBox.Get()) {
        // Measured while both boxes still stand where they were authored; MoveLockBoxAlong relies
        // on it after every later move.
        _lockBoxOffset = lock->GetTransform().Position() - GetTransform().Position();
        // Keeps PlaceBoxToClosestValidSnap from moving the lock box by itself. The owning box must
        // be initialised before the lock box is placed, or the mark comes too late.
        lock->_thisIsALockBox = true;
    }
}

// Taps -----------------------------------------------------------------------------------------------------------

void Box::OnClick([[maybe_unused]] const engine::Vector2& screenPos) {
    if (!_isOpened && lockBox && lockBox->GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    // A box that folds away has nothing more to give; a tap on it would report it unpacked twice.
    if (_hiding) {
        return;
    }
    // Raised for taps that lead to nothing further too, for example while a released item still
    // waits to be placed.
    Clicked.Raise(*this);
    BoxBounce();
    if (NotOpenedPremiumBox()) {
        PlayFeedback([](const FeedbacksLibrary& f) -> const Feedback& { return f.BoxClick(); });
        // The popup may answer long after this tap, so the callback holds a reference it can test
        // instead of a bare pointer to the box.
        engine::Ref<Box> self(this);
        if (GameHudManager* hud = GameHudManager::Instance()) {
            hud->ShowPremiumBoxPopup(*this, [self](bool rewarded) {
                if (rewarded && self) {
                    self->OpenBox();
                    self->PremiumBoxGifted.Raise(*self);
                }
            });
        }
        return;
    }
    if (!_isOpened) {
        OpenBox();
        return;
    }
    // With two opening clips, the first tap plays clip 0 through OpenBox, the second plays clip 1
    // below and raises Opened, and the third is the first to release an item.
    if (_completedOpenSteps >= static_cast<int>(OpenAnimations.size())) {
        if (AnimationIsPlaying() || !_animationQueue.empty()) {
            return;
        }
        PlayFeedback([](const FeedbacksLibrary& f) -> const Feedback& { return f.BoxClick(); });
        ShowNextStuff();
        return;
    }
    PlayNextOpenStep();
    PlayFeedback([](const FeedbacksLibrary& f) -> const Feedback& { return f.BoxOpen(); });
    // Goes out on the tap that starts the last clip, without waiting for that clip to end.
    if (_completedOpenSteps == static_cast<int>(OpenAnimations.size())) {
        Opened.Raise(*this);
    }
}

void Box::OpenBox() {
    // Set before StartOpening is raised, so listeners already see the box as opened.
    _isOpened = true;
    StartOpening.Raise(*this);
    PlayNextOpenStep();
    // Goes through the virtual method, so a derived box can play a different sound.
    Utils::DelayedCall(*this, OpenFeedbackDelay, [this] { PlayOpenBoxFeedback(); });
}

void Box::PlayNextOpenStep() {
    if (_completedOpenSteps < static_cast<int>(OpenAnimations.size())) {
        PlayAnimationInOrder(OpenAnimations[static_cast<std::size_t>(_completedOpenSteps)], 0);
    }
    // Counted even when there is no clip to play. A box with no opening clips reaches 1 on its
    // first tap, which is past its 0 steps, so the second tap already releases an item.
    ++_completedOpenSteps;
}

void Box::PlayOpenBoxFeedback() {
    PlayFeedback([](const FeedbacksLibrary& f) -> const Feedback& { return f.BoxKnife(); });
}

void Box::BoxBounce() {
    const GameSettings& settings = Settings();
    // Ends the previous bounce so that two tweens do not pull on the scale at once. The squash
    // starts from the default scale, not the current one, so quick taps do not flatten the box
    // further and further.
    _bounceTween.Kill();
    engine::Transform& transform = GetTransform();
    engine::Vector3 squashed = _defaultScale;
    squashed.y *= settings.ShowStuffBoxBounceScale();
    transform.SetLocalScale(squashed);
    _bounceTween = engine::TransformTweens::Scale(transform, _defaultScale, settings.ShowStuffBoxBounceTime());
    _bounceTween.SetEase(settings.ShowStuffBoxBounceEasing());
}

// Releasing items ------------------------------------------------------------------------------------------------

void Box::ShowNextStuff() {
    // OnClick does not ask CanBeClicked, so the rule of one waiting item at a time is enforced
    // here.
    if (_lastShownStuff) {
        return;
    }
    // Reached on the tap after the last item has been placed: with three items, the fourth
    // releasing tap folds the box away.
    if (_stuff.empty()) {
        HideBox();
        return;
    }
    const std::size_t index =
        _showInOrder ? 0 : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_stuff.size())));
    const engine::Ref<Stuff> next = _stuff[index];
    // Taken out before ShowStuff runs, because ShowStuff uses the remaining count to set the
    // filler's depth and to notice the last item.
    _stuff.erase(_stuff.begin() + static_cast<std::ptrdiff_t>(index));
    // The item was destroyed while inside. Its entry is already gone, so each retry works on a
    // shorter list and ends at a living item or at HideBox.
    if (!next) {
        ShowNextStuff();
        return;
    }
    ShowStuff(*next);
    _lastShownStuff = next;
    next->JustShownFromBox();
    // Placing the item is what frees the box for the next release.
    next->Snapped.Subscribe(*this, [this](Stuff&, bool) { HandleShownStuffSnapped(); });
}

void Box::HandleShownStuffSnapped() {
    if (Stuff* shown = _lastShownStuff.Get()) {
        // Only the first placement counts. If the subscription stayed, moving this item again
        // later would clear the slot of whichever item was released after it.
        shown->Snapped.UnsubscribeAll(*this);
    }
    _lastShownStuff = {};
}

void Box::ShowStuff(Stuff& stuff) {
    const GameSettings& settings = Settings();
    stuff.GetSceneObject().SetActive(true);
    const engine::Bounds bounds = GetVisibleBounds();
    // Offset and size are taken before the item is scaled down to zero for its entrance. The value
    // named height is half the item's height.
    const engine::Vector3 offset = stuff.GetCenterOffset();
    const float height = stuff.GetSnappingBounds().Extents().y;
    StuffStartShowing.Raise(*this, stuff);

    engine::Transform& item = stuff.GetTransform();
    // Remembered as the target of the growing tween, since the scale is zeroed two lines below.
    const engine::Vector3 scale = item.LocalScale();
    item.SetPosition(engine::Vector3(bounds.Center().x, bounds.Min().y, bounds.Center().z) + offset);
    item.SetLocalScale(engine::Vector3::Zero());
    engine::TransformTweens::Scale(item, scale, settings.ShowStuffTime()).SetEase(engine::Ease::OutBack);
    // With a box half-height of 1 and an item half-height of 0.5, the target lies 1 + 0.5 + 0.25 =
    // 1.75 above the box centre before the offset, leaving a gap of 0.25 over the lid. The lift
    // follows the box's own up axis.
    const engine::Vector3 lifted =
        bounds.Center() + GetTransform().Up() * (bounds.Extents().y + height + ItemLift) + offset;
    engine::Ref<Box> self(this);
    engine::Ref<Stuff> shown(&stuff);
    engine::TransformTweens::Move(item, lifted, settings.ShowStuffTime())
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, shown] {
            // Either one may be destroyed while the tween runs; StuffShown is raised only if both
            // are still there.
            if (self && shown) {
                self->StuffShown.Raise(*self, *shown);
            }
        });

    // The filler sinks in stages and not with every item. With an interval of 5 and seven items it
    // moves on the fifth release and again on the seventh, which empties the box.
    ++_itemsWithoutInsideAnimation;
    if (_itemsWithoutInsideAnimation >= _animateInsideInterval || IsEmpty()) {
        _itemsWithoutInsideAnimation = 0;
        MoveFiller(true);
    }
    // The unpacking effect plays at the filler's position, so a box without a filler shows none.
    if (engine::Transform* inside = openInside.Get()) {
        PlayEffect(PremiumBox ? FXType::Premiumbox_Unpack : FXType::Box_Unpack, inside->Position());
    }
}

engine::Vector3 Box::FillerPosition() const {
    // At least 1, so a box that started without items does not divide by zero.
    const float initial = static_cast<float>(std::max<std::size_t>(_initialStuff.size(), 1));
    // The share of items gone: 4 left of 10 gives 0.6, which puts the filler 60% of the way from
    // its top position to its bottom one. The clamp also covers AppendStuff, which can raise the
    // count above the starting number.
    const float t = std::clamp(1 - static_cast<float>(_stuff.size()) / initial, 0.0f, 1.0f);
    return _insideLocalMax + (_insideLocalMin - _insideLocalMax) * t;
}

void Box::MoveFiller(bool animate) {
    engine::Transform* inside = openInside.Get();
    if (inside == nullptr) {
        return;
    }
    if (!animate) {
        inside->SetLocalPosition(FillerPosition());
        if (IsEmpty()) {
            inside->SetLocalScale(engine::Vector3::Zero());
        }
        return;
    }
    engine::TransformTweens::LocalMove(*inside, FillerPosition(), FillerMoveTime);
    if (IsEmpty()) {
        // Waits out the sinking move, so the filler first reaches the bottom and then shrinks
        // away, 0.8 seconds in all.
        engine::TransformTweens::Scale(*inside, engine::Vector3::Zero(), FillerMoveTime).SetDelay(FillerMoveTime);
    }
}

void Box::RemoveStuff(Stuff& stuff) {
    // Also drops entries whose item has been destroyed, which would otherwise keep the box from
    // counting as empty.
    std::erase_if(_stuff, [&stuff](const engine::Ref<Stuff>& held) { return !held || held.Get() == &stuff; });
    MoveFiller(false);
    if (IsEmpty()) {
        // Goes straight to the end state, without the closing clip, sound or puff that HideBox
        // gives.
        HideAndUnpack();
    }
}

// Folding away ---------------------------------------------------------------------------------------------------

void Box::HideBox() {
    const GameSettings& settings = Settings();
    // Set at once, not when the box disappears, so that taps during the closing delay are ignored
    // by OnClick.
    _hiding = true;
    if (!CloseAnimation.empty()) {
        PlayAnimationInOrder(CloseAnimation, 0);
    } else {
        // Lasts exactly as long as the delay before HideAndUnpack, so the box is fully shrunk when
        // it is deactivated.
        engine::TransformTweens::Scale(GetTransform(), engine::Vector3::Zero(), settings.BoxHideDelay());
    }
    PlayFeedback([](const FeedbacksLibrary& f) -> const Feedback& { return f.BoxHide(); });
    // Read now because the collider may be shrinking with the box by the time the puff plays.
    const float halfHeight = _collider ? _collider->GetBounds().Extents().y : 0;
    Utils::DelayedCall(*this, settings.BoxHideFXDelay(), [this, halfHeight] {
        PlayEffect(FXType::Poof, GetTransform().Position() + engine::Vector3::Up() * halfHeight);
    });
    Utils::DelayedCall(*this, settings.BoxHideDelay(), [this] { HideAndUnpack(); });
}

void Box::HideAndUnpack() {
    // Repeated here for RemoveStuff, which arrives without passing through HideBox.
    _hiding = true;
    // The cells are freed and the object is deactivated before the event, so listeners to Unpacked
    // find the floor open and the box already hidden.
    FreeShelfArea();
    GetSceneObject().SetActive(false);
    Unpacked.Raise(*this);
}

// Animation queue ------------------------------------------------------------------------------------------------

bool Box::AnimationIsPlaying() const {
    const engine::Animator* animator = _animator.Get();
    // Without an animator nothing ever counts as playing, so OnClick is not held up waiting for
    // clips.
    if (animator == nullptr || animator->Controller() == nullptr) {
        return false;
    }
    // A state at exactly 1 still counts as playing; it is done only once its time has gone past
    // the end. A blend into another state counts as well.
    return animator->GetCurrentStateInfo(BaseLayer).normalizedTime <= FinishedNormalizedTime ||
           animator->IsInTransition(BaseLayer);
}

void Box::PlayAnimationInOrder(const std::string& clip, float normalizedTime) {
    engine::Animator* animator = _animator.Get();
    if (clip.empty() || animator == nullptr) {
        return;
    }
    // The queue must be empty too, or a new clip would overtake those already waiting.
    if (!AnimationIsPlaying() && _animationQueue.empty()) {
        animator->Play(clip, BaseLayer, normalizedTime);
        return;
    }
    // A request for the clip that is already current is dropped, not queued to run a second time.
    if (animator->GetCurrentStateInfo(BaseLayer).IsName(clip)) {
        return;
    }
    _animationQueue.push_back({clip, normalizedTime});
}

void Box::HandleUpdate() {
    if (!_animationQueue.empty() && !AnimationIsPlaying()) {
        // Copied before the pop, which destroys the queue's own entry. At most one waiting clip is
        // started per update.
        const AnimationClipProps next = _animationQueue.front();
        _animationQueue.pop_front();
        if (engine::Animator* animator = _animator.Get()) {
            animator->Play(next.clip, BaseLayer, next.normalizedTime);
        }
    }
    // Only a closed box wobbles; the countdown stands still once it is opened.
    if (IdleAnimation.empty() || _isOpened) {
        return;
    }
    _timeBeforeNextIdleAnimation -= engine::Time::DeltaTime();
    if (_timeBeforeNextIdleAnimation <= 0) {
        PlayAnimationInOrder(IdleAnimation, 0);
        // Drawn anew each time, by default from 10 to 20 seconds, so that boxes do not wobble in
        // step.
        _timeBeforeNextIdleAnimation = engine::Random::Range(_idleAnimationDelayMin, _idleAnimationDelayMax);
    }
}

// Operations of the stages ---------------------------------------------------------------------------------------

void Box::ShowBoxWithAnimation(float delay, std::function<void()> onComplete) {
    const GameSettings& settings = Settings();
    GetSceneObject().SetActive(true);
    engine::Transform& transform = GetTransform();
    // Stops tweens already running on the box, which would otherwise fight the fall set up below.
    engine::Tweens::KillTarget(transform);
    const engine::Vector3 position = transform.Position();
    const engine::Vector3 scale = transform.LocalScale();
    // Lifted immediately, not after the delay, so the box waits out of the way until its turn to
    // fall.
    transform.SetPosition(position + engine::Vector3::Up() * SkyDropHeight);
    engine::TransformTweens::Move(transform, position, settings.ShowBoxFromSkyTime)
        .SetDelay(delay)
        .SetEase(settings.ShowBoxFromSkyEasing);
    // The height is changed during the fall and restored on landing: a scale of 1 with a setting
    // of 1.2 reaches 1.2 and then returns to 1.
    engine::Vector3 stretched = scale;
    stretched.y *= settings.ShowBoxFromSkyScale;
    engine::TransformTweens::Scale(transform, stretched, settings.ShowBoxFromSkyTime)
        .SetDelay(delay)
        .SetEase(settings.ShowBoxFromSkyEasing);
    // Starts when the fall ends, and its completion is what reports the box as settled. A delay of
    // 0.5, a fall of 0.4 and a settling time of 0.2 seconds give a call after 1.1 seconds.
    engine::TransformTweens::Scale(transform, scale, settings.ShowBoxFromSkyScaleTime)
        .SetDelay(settings.ShowBoxFromSkyTime + delay)
        .SetEase(settings.ShowBoxFromSkyScaleEasing)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
}

void Box::PlaceBoxToClosestValidSnap() {
    if (!_thisIsALockBox && !_fixedPlace && _collider) {
        SnapSettings settings;
        settings.SearchRadius = PlacementSpiralRadius;
        settings.VisibilityCheckOffset = PlacementVisibilityOffset;
        settings.ShouldBeVisiblePointsCount = PlacementVisiblePoints;
        settings.RespectNotOverlap = true;
        settings.RespectLockDoors = true;
        settings.ValidateSideSnapping = false;
        settings.RespectVisibility = !_ignoreVisibilityForPlacing;
        Level* level = Level::Current();
        if (const RoomCamera* camera = level != nullptr ? level->GetRoomCamera() : nullptr) {
            // Points from the scene back towards the viewer, hence the minus sign. Without a level
            // or room camera the setting keeps its default.
            settings.SetDirectionToCamera(-camera->GetTransform().Forward());
        }
        const engine::Bounds bounds = _collider->GetBounds();
        std::shared_ptr<SnapResult> snap =
            GridShelf::LookForClosestValidSnapInRadius(GetSceneObject(), GetTransform().Position(), bounds.Size(),
                                                       PlacementSearchRadius, ShelfOrientation::Floor, settings);
        // When no free spot is found the box stays where it is and keeps any snap it had.
        if (snap != nullptr) {
            // Only remembered at this point; the cells are reserved when OccupyShelfArea is
            // called.
            _snap = snap;
            // The snap position is meant for the centre of the collider, not the pivot, so the box
            // moves by the difference. With the pivot at x 2, the centre at 2.5 and the snap at 4,
            // it moves by 1.5 and the pivot ends at 3.5.
            GetTransform().SetPosition(GetTransform().Position() + (snap->snapPosition - bounds.Center()));
            MoveLockBoxAlong();
        }
    }
    RaiseShouldSaveEvent();
}

void Box::MoveLockBoxAlong() {
    if (Box* lock = lockBox.Get()) {
        // Set from the box's position and the fixed offset, so repeated calls do not drift.
        // InitBox must have measured the offset first.
        lock->GetTransform().SetPosition(GetTransform().Position() + _lockBoxOffset);
    }
}

void Box::OccupyShelfArea() {
    // A snap found by placement is reused as it is. Otherwise, for instance after loading a saved
    // position, the box looks for a shelf within half a unit of where it stands and may end up
    // with none.
    if (_snap != nullptr && _snap->shelf) {
        _snap->shelf->OccupyCells(*_snap, nullptr);
        return;
    }
    if (_collider) {
        _snap = GridShelf::TryToOccupyAreaInCloseShelf(GetSceneObject(), _collider->GetBounds(), OccupyRadius);
    }
}

void Box::FreeShelfArea() {
    GridShelf::TryToFreeArea(_snap);
}

void Box::OpenWithoutAnimation() {
    _isOpened = true;
    // Counts every step as done, so the next tap goes directly to releasing an item.
    _completedOpenSteps = static_cast<int>(OpenAnimations.size());
    // An inactive box gets only its state changed; no clips are played or queued for it.
    if (GetSceneObject().ActiveInHierarchy()) {
        for (const std::string& clip : OpenAnimations) {
            PlayAnimationInOrder(clip, FinishedNormalizedTime);
        }
    }
}

void Box::CloseBox() {
    // Resets the opening state only: items, filler and the object's active state stay as they are.
    // Clearing the hiding flag lets taps through again.
    _isOpened = false;
    _hiding = false;
    _completedOpenSteps = 0;
}

void Box::ExcludeFromLevel() {
    GetSceneObject().SetActive(false);
    if (engine::Transform* content = contentContainer.Get()) {
        content->GetSceneObject().SetActive(false);
    }
}

void Box::StealStuff(Box& other) {
    engine::Transform* theirs = other.contentContainer.Get();
    engine::Transform* ours = contentContainer.Get();
    if (theirs == nullptr || ours == nullptr || theirs == ours) {
        return;
    }
    // Moves the whole container, not the single items. They become descendants of this box's
    // container, where InitBox searches.
    theirs->GetSceneObject().SetParent(&ours->GetSceneObject());
    // The other box may have been excluded from the level, which switches its container off, and
    // InitBox would pass over inactive items.
    theirs->GetSceneObject().SetActive(true);
}

engine::Bounds Box::GetVisibleBounds() const {
    // Without a collider this is a box of zero size at the pivot, so released items rise from that
    // point.
    return _collider ? _collider->GetBounds() : engine::Bounds(GetTransform().Position(), engine::Vector3::Zero());
}

int Box::GetValidBoxStuffCountForAnalytics() const {
    // Counts over the starting set, so items already released are included; destroyed ones are
    // skipped.
    return static_cast<int>(std::count_if(_initialStuff.begin(), _initialStuff.end(), [](const engine::Ref<Stuff>& s) {
        return s && s->IsValidPlaceForAnalytics();
    }));
}

void Box::RaiseShouldSaveEvent() {
    ShouldSave.Raise(*this);
}

void Box::ReturnToBox([[maybe_unused]] Stuff& stuff) {}

void Box::AppendStuff(Stuff& stuff) {
    _stuff.emplace_back(&stuff);
}

void Box::ShowPremiumBox() {
    // Moved first, because the floor cells are looked up from where the box stands.
    GetTransform().SetPosition(_premiumBoxTargetPosition);
    OccupyShelfArea();
    // From here on a tap opens the box directly instead of bringing up the popup.
    PremiumBox = false;
    const float halfHeight = _collider ? _collider->GetBounds().Extents().y : 0;
    PlayEffect(FXType::Poof, GetTransform().Position() + engine::Vector3::Up() * halfHeight);
    // The box is still closed at this moment, whereas the popup path in OnClick opens it before
    // raising the same event.
    PremiumBoxGifted.Raise(*this);
}

// Saving ---------------------------------------------------------------------------------------------------------

void Box::SaveToSaveData(LevelData& levelData) {
    BoxData data;
    data.worldPos = GetTransform().Position();
    // Replaces an earlier record of the same name. Boxes sharing an object name would share one
    // record, so names must differ within a level.
    levelData.Boxes[ID()] = data;
}

void Box::RemoveFromSaveData([[maybe_unused]] LevelData& levelData) {}

bool Box::SaveDataIsValid([[maybe_unused]] const LevelData& levelData,
                          [[maybe_unused]] const LevelObjectsIndex& levelObjects) {
    return true;
}

void Box::LoadFromSaveData(LevelData& levelData, [[maybe_unused]] const LevelObjectsIndex& levelObjects) {
    const auto saved = levelData.Boxes.find(ID());
    // No record for this box: it stays where it stands.
    if (saved == levelData.Boxes.end()) {
        return;
    }
    GetTransform().SetPosition(saved->second.worldPos);
    // The lock box follows through the offset, so InitBox has to run before loading.
    MoveLockBoxAlong();
}

} // namespace stowly
