#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace stowly {

class AbstractTutorial;
class Box;
class Level;
class LevelData;

/// One stage of a level (packing, floor and walls, furniture, emptying the boxes), driven by the level's stage
/// machine. The public frame calls are the level's alone; each wraps one slot that the concrete stage fills.
/// A stage is woken once, initialised once before the saved records are applied, told whether it lay at or before
/// the saved stage, then skipped or run, and cleaned up when it reports its completion. Main thread only.
class AbstractStage : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AbstractStage>& type);

    /// Called instead of running the stage when the configuration skips it; nothing by default.
    virtual void SkipStage() {}
    /// The stage's fixed name in the saved stage lists, the skip lists and analytics.
    virtual std::string_view StageName() const = 0;
    /// Deactivates every content node, the stage's own object included; a node that carries the level stays
    /// active, so that a stage on the level's own object never takes the level out of play.
    virtual void HideStageContent();
    /// Activates every content node.
    virtual void ShowStageContent();
    /// Developer auto-completion of the running stage; nothing by default. `variantIdx` picks a variant where the
    /// stage offers choices; `almostComplete` leaves one item per box unplaced where the stage has boxes.
    virtual void ForDebugConsole_TryToAutoComplete(int variantIdx, bool almostComplete);
    /// Whether the HUD offers the hint buttons now; polled every frame for the current stage.
    virtual bool CanShowHint() const = 0;
    /// The player asked for a hint.
    virtual void ShowHint() = 0;

    /// Keeps the level, appends the stage's own transform to the content nodes and finds the tutorials.
    void AwakeStage(Level& level);
    void InitStageBeforeLoadFromSave();
    void WasLoadedFromSave(LevelData& levelData, bool isCurrentStage);
    void RunStage();
    void CleanUpAfterComplete();

    /// Set by the level when the configuration skips the stage.
    bool SkippedStage() const { return _skippedStage; }
    void SetSkippedStage(bool value) { _skippedStage = value; }

    /// The roots under which the stage's content lies; after waking, the stage's own transform is the last one.
    std::vector<engine::Ref<engine::Transform>> contentNodes;

protected:
    virtual void OnAwakeStage() = 0;
    virtual void OnInitStageBeforeLoadFromSave() = 0;
    virtual void OnWasLoadedFromSave(LevelData& levelData, bool isCurrentStage) = 0;
    virtual void OnRunStage() = 0;
    virtual void OnCleanUpAfterComplete() = 0;

    /// For each content node in order, the T on the node and its descendants (inactive ones only when asked), one
    /// node after the other; an object under two nodes is listed twice.
    template <class T>
    std::vector<T*> FindStageContent(bool includeInactive) const;
    /// Hands the room camera to the tutorial controller, then lets every tutorial of the stage decide whether to
    /// show.
    void TutorialsShouldBeShown();
    /// True when no box of the list is opened; true for an empty list.
    static bool AllBoxesAreClosed(const std::vector<Box*>& boxes);

    /// The level that owns the stage; null before waking and once the level is gone.
    Level* GetLevel() const { return _level.Get(); }
    const std::vector<engine::Ref<AbstractTutorial>>& Tutorials() const { return _tutorials; }

private:
    bool IsLevelNode(const engine::Transform& node) const;

    std::vector<engine::Ref<AbstractTutorial>> _tutorials;
    engine::Ref<Level> _level;
    bool _skippedStage = false;
};

template <class T>
std::vector<T*> AbstractStage::FindStageContent(bool includeInactive) const {
    std::vector<T*> found;
    for (const engine::Ref<engine::Transform>& node : contentNodes) {
        const engine::Transform* transform = node.Get();
        if (transform != nullptr && (includeInactive || transform->GetSceneObject().ActiveInHierarchy())) {
            transform->GetSceneObject().GetComponentsInChildren<T>(found, includeInactive);
        }
    }
    return found;
}

} // namespace stowly
