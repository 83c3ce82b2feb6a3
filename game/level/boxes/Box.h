#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/input/IClickable.h"
#include "game/level/ILevelObjectID.h"
#include "game/level/ISaveable.h"

namespace engine {
class Animator;
class Collider;
class SceneObject;
class Transform;
} // namespace engine

namespace stowly {

class LevelData;
class SnapResult;
class Stuff;

/// A moving box of a level: it holds items, drops into the room from above, opens in steps when tapped, then
/// releases its items one at a time, each only after the one before it has been placed, and folds away on the tap
/// after its last item. While closed it wobbles now and then; every tap bounces it; its inner filler sinks as it
/// empties. Saved with its world position under its object name. Furniture boxes and the home map's box derive
/// from it. Main thread only.
class Box : public engine::Component, public IClickable, public ISaveable, public ILevelObjectID {
public:
    /// One clip waiting to play: the animator state named after the clip, started at `normalizedTime`.
    struct AnimationClipProps {
        std::string clip;
        float normalizedTime = 0;
    };

    static constexpr float SkyDropHeight = 30;       // world units above the resting place
    static constexpr float OpenFeedbackDelay = 0.4f; // seconds after the first opening tap
    static constexpr float FillerMoveTime = 0.4f;    // seconds
    static constexpr float ItemLift = 0.25f;         // world units between the box top and a released item

    static void Describe(engine::TypeBuilder<Box>& type);

    Box();
    ~Box() override;

    // State --------------------------------------------------------------------------------------------------
    const std::vector<engine::Ref<Stuff>>& GetStuff() const { return _stuff; }
    const std::vector<engine::Ref<Stuff>>& InitialStuff() const { return _initialStuff; }
    int InitialStuffCount() const { return static_cast<int>(_initialStuff.size()); }
    int CurrentStuffCount() const { return static_cast<int>(_stuff.size()); }
    /// The released item not yet placed; null when none waits.
    Stuff* LastShownStuff() const { return _lastShownStuff.Get(); }
    /// The object name, under which the box is saved.
    const std::string& ID() const override;
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }
    bool IsOpened() const { return _isOpened; }
    int CompletedOpenSteps() const { return _completedOpenSteps; }
    /// The floor cells the box holds; null while it holds none.
    const std::shared_ptr<SnapResult>& Snap() const { return _snap; }

    /// No items left inside.
    virtual bool IsEmpty() const;
    /// Not premium, opened and empty.
    virtual bool FullyUnpackedNonPremiumBox() const;
    /// Opened, empty and its object inactive.
    virtual bool FullyUnpackedAndHidden() const;
    /// Premium and not opened.
    virtual bool NotOpenedPremiumBox() const;

    // Taps ---------------------------------------------------------------------------------------------------
    /// Opened: true only while no released item waits; closed: false while an active lock box holds it.
    bool CanBeClicked() const override;
    void OnPointerDown(const engine::Vector2& screenPos) override;
    void OnPointerUp(const engine::Vector2& screenPos) override;
    /// One tap: open a step, release the next item, or fold the emptied box away. Ignored while a lock box holds
    /// it closed, while an opening clip plays or waits, and once the box is folding away.
    void OnClick(const engine::Vector2& screenPos) override;

    // Operations of the stages --------------------------------------------------------------------------------
    /// Collects the active items under the content container, hides them and closes the box (a box without items
    /// deactivates itself), schedules the first wobble and remembers the lock box.
    virtual void InitBox();
    /// Drops the box from 30 units above onto where it stands, after `delay` seconds; `onComplete` once it settled.
    virtual void ShowBoxWithAnimation(float delay, std::function<void()> onComplete);
    /// Moves the box onto the nearest free floor cells within 5 units (not a lock box, nor a fixed one) and asks for
    /// a save in every case.
    void PlaceBoxToClosestValidSnap();
    /// Reserves the floor cells under the box; `FreeShelfArea` releases them.
    void OccupyShelfArea();
    void FreeShelfArea();
    /// Marks the box opened with every step done, posing it at the end of every opening clip when active.
    virtual void OpenWithoutAnimation();
    /// Takes an item out (restored from the save, the console), sets the filler at once and hides an emptied box.
    virtual void RemoveStuff(Stuff& stuff);
    /// Closed again with no step done (home map).
    void CloseBox();
    /// Deactivates the box and its content container (per-level exclusions).
    void ExcludeFromLevel();
    /// Moves the other box's content under this one's and activates it; done before `InitBox`.
    void StealStuff(Box& other);
    /// The collider's world bounds.
    engine::Bounds GetVisibleBounds() const;
    /// How many of the initial items report a valid place.
    int GetValidBoxStuffCountForAnalytics() const;
    void RaiseShouldSaveEvent();
    /// Takes an item back in; nothing here (the home map's box does).
    virtual void ReturnToBox(Stuff& stuff);
    /// Gives a premium box away: moves it to its target, reserves the floor, makes it an ordinary box, puffs and
    /// raises `PremiumBoxGifted`.
    void ShowPremiumBox();

    // Saving --------------------------------------------------------------------------------------------------
    /// Writes the world position under `ID()`.
    void SaveToSaveData(LevelData& levelData) override;
    /// Nothing: a box's record stays.
    void RemoveFromSaveData(LevelData& levelData) override;
    /// Always true.
    bool SaveDataIsValid(const LevelData& levelData, const LevelObjectsIndex& levelObjects) override;
    /// Moves the box (and its lock box by its offset) to the saved position when the record has one.
    void LoadFromSaveData(LevelData& levelData, const LevelObjectsIndex& levelObjects) override;
    /// Nothing: the id is the object name.
    void InitID() override {}

    // Authored ------------------------------------------------------------------------------------------------
    std::vector<std::string> OpenAnimations; // animator states, one per opening step
    std::string CloseAnimation;              // empty: the box shrinks away
    std::string IdleAnimation;               // empty: no wobble
    engine::Ref<engine::Transform> openInside;
    engine::Ref<engine::Transform> contentContainer;
    engine::Ref<Box> lockBox;
    bool PremiumBox = false;
    bool FurnitureBox = false;

    engine::Event<Box&> Clicked;
    engine::Event<Box&> StartOpening;
    engine::Event<Box&> Opened;
    engine::Event<Box&> PremiumBoxGifted;
    engine::Event<Box&, Stuff&> StuffStartShowing;
    engine::Event<Box&, Stuff&> StuffShown;
    engine::Event<Box&> Unpacked;

protected:
    void HandleCreated() override;
    void HandleUpdate() override;

    virtual void PlayOpenBoxFeedback();
    virtual void ShowNextStuff();
    /// Plays the clip's state now when nothing plays, else queues it (unless it is the one playing).
    virtual void PlayAnimationInOrder(const std::string& clip, float normalizedTime);
    virtual void ShowStuff(Stuff& stuff);
    virtual void BoxBounce();

    engine::Animator* GetAnimator() const { return _animator.Get(); }
    /// Puts an item at the end of the box's items again (the home map's box takes items back).
    void AppendStuff(Stuff& stuff);

    /// For the furniture crate, which opens by its own steps: marks the box opened without starting to open it.
    void MarkOpened() { _isOpened = true; }
    /// An opening clip plays or waits.
    bool AnimationIsPlaying() const;
    /// Plays the next opening clip and counts the step done.
    void PlayNextOpenStep();
    /// Frees the floor cells, deactivates the box and raises `Unpacked`.
    void HideAndUnpack();

private:
    void OpenBox();
    void HideBox();
    void MoveFiller(bool animate);
    engine::Vector3 FillerPosition() const;
    void HandleShownStuffSnapped();
    void MoveLockBoxAlong();

    engine::Vector3 _insideLocalMax;
    engine::Vector3 _insideLocalMin;
    bool _showInOrder = false;
    int _animateInsideInterval = 5;
    float _idleAnimationDelayMin = 10; // seconds
    float _idleAnimationDelayMax = 20; // seconds
    bool _ignoreVisibilityForPlacing = false;
    bool _fixedPlace = false;
    engine::Vector3 _premiumBoxTargetPosition;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider> _collider;
    std::vector<engine::Ref<Stuff>> _stuff;
    std::vector<engine::Ref<Stuff>> _initialStuff;
    bool _isOpened = false;
    bool _hiding = false;
    int _completedOpenSteps = 0;
    engine::Vector3 _defaultScale = engine::Vector3::One();
    bool _thisIsALockBox = false;
    engine::Vector3 _lockBoxOffset;
    std::shared_ptr<SnapResult> _snap;
    engine::Ref<Stuff> _lastShownStuff;
    float _timeBeforeNextIdleAnimation = 0; // seconds
    std::deque<AnimationClipProps> _animationQueue;
    int _itemsWithoutInsideAnimation = 0;
    engine::Tween _bounceTween;
};

} // namespace stowly
