#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/home/scripts/IMapActionScript.h"
#include "game/records/home/DataRef.h"
#include "game/records/home/MapActionScriptData.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine
namespace stowly {
class CustomerController;
class INavMeshCharacter;
class NavigationController;
} // namespace stowly

namespace stowly::home {

class BaseMapActionScriptContext;
class Conversation;
class ConversationBindings;
class ConversationsController;
class HomeMap;
class MapPoint;
class MapProgressBar;
class MapZone;

/// The common part of the home's action scripts: the context, the script's saved record (when it names a data key)
/// and the speakers of its conversations, with the routines the scripts are made of. A script's routines hold the
/// script through the controller, which keeps it alive until it has been disposed.
class BaseMapActionScript : public virtual IMapActionScript {
public:
    /// Game seconds the experience routine waits for the bar and its stars.
    static constexpr float ExperienceWait = 1.0f;
    /// Turning speed of characters, degrees per second.
    static constexpr float CharacterTurnSpeed = 300.0f;

    BaseMapActionScript();
    ~BaseMapActionScript() override;

    bool IsComplete() const override { return _isComplete; }
    void Dispose() override;

protected:
    /// The key of the script's saved record; empty for none.
    virtual std::string DataKey() const = 0;

    /// Keeps the context, opens the saved record under `DataKey` and binds the player as the conversations'
    /// speaker.
    void InitializeBase(std::shared_ptr<BaseMapActionScriptContext> context);

    HomeMap* Map() const;
    MapProgressBar* ProgressBar() const;
    NavigationController* Navigation() const;
    ConversationsController* Conversations() const;
    /// Made on first use.
    ConversationBindings& Bindings();
    engine::Transform* ActionsRootObject() const;
    /// The saved record; null before `InitializeBase` or without a data key.
    DataRef<MapActionScriptData>* Data() { return _data ? &*_data : nullptr; }
    /// The map's player character, or null.
    CustomerController* Player() const;

    /// Whether the step's conversations hold one with that id.
    bool HasConversation(const std::string& conversationId) const;
    /// Plays the conversation of that id when the step has it, zoomed in to the map's item zoom meanwhile when
    /// `changeZoom`.
    engine::Routine ShowConversation(std::string conversationId, bool changeZoom);
    /// Walks the character to the point at its own speed, then turns it to the point's direction.
    engine::Routine MoveCharacterAndRotate(engine::Ref<CustomerController> character, engine::Ref<MapPoint> point);
    /// The walk alone.
    engine::Routine MoveCharacter(engine::Ref<CustomerController> character, engine::Vector3 position);
    void StopCharacterMovement(CustomerController& character);
    /// Warps the character's agent there, or places the object when it has no agent.
    void SetCharacterPosition(CustomerController& character, const engine::Vector3& position);
    void SetCharacterPositionAndRotation(CustomerController& character, const MapPoint& point);
    /// Adds to the points, fills the bar (stars fly from `fxStartPosition` when given) and waits a second.
    engine::Routine IncreaseExperiencePoints(int value, std::optional<engine::Vector3> fxStartPosition);
    /// Brings the points to the first point of the next level, unless they stand on a level's first point.
    engine::Routine FillToTheNextLevel();
    /// Moves the transform in a straight line at `speed` units per second of game time, then sets it exactly on
    /// `point`; ends at once when it stands there already.
    engine::Routine MoveObject(engine::Ref<engine::Transform> transform, engine::Vector3 point, float speed);
    /// Continues every frame until the tween has ended; a kill ends the wait as a completion does.
    engine::Routine WaitForTween(engine::Tween tween);
    /// Destroys the object at the end of the frame.
    void DestroyObject(engine::SceneObject* obj);
    /// A copy of the template at `resourcePath` under `ActionsRootObject`, answered as its T component; null when
    /// the template is missing or has no T (the copy is then destroyed).
    template <class T>
    T* CreateObjectFromResource(std::string_view resourcePath) {
        engine::SceneObject* copy = InstantiateResource(resourcePath);
        if (copy == nullptr) {
            return nullptr;
        }
        if (T* found = copy->GetComponent<T>()) {
            return found;
        }
        DestroyObject(copy);
        return nullptr;
    }
    /// Clears the saved record.
    void RemoveData();
    bool OpenZone(MapZone* zone) const;

    bool _isComplete = false;

private:
    engine::SceneObject* InstantiateResource(std::string_view resourcePath);

    std::optional<DataRef<MapActionScriptData>> _data;
    std::unique_ptr<ConversationBindings> _conversationBindings;
    std::shared_ptr<BaseMapActionScriptContext> _context;
};

} // namespace stowly::home
