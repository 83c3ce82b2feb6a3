#pragma once

namespace engine {
class Rigidbody;
class SceneObject;
} // namespace engine

namespace stowly {

class NavMeshCharacterAgent;

/// A character that the navigation controller can walk: its object, its agent's size and speed, and its walk and
/// stand animations.
class INavMeshCharacter {
public:
    virtual ~INavMeshCharacter() = default;

    /// The object that walks.
    virtual engine::SceneObject& CharacterObject() const = 0;
    /// The rigid body that the walk may make kinematic, or null for a character that physics doesn't move.
    virtual engine::Rigidbody* GetRigidbody() const = 0;
    /// The mover that the navigation controller gave it, or null before the first walk.
    virtual NavMeshCharacterAgent* CharacterAgent() const = 0;
    virtual void SetCharacterAgent(NavMeshCharacterAgent* agent) = 0;
    /// World units per second.
    virtual float AgentSpeed() const = 0;
    /// World units.
    virtual float AgentRadius() const = 0;
    virtual float AgentHeight() const = 0;
    /// Starts the walk animation; calling it while walking does nothing.
    virtual void Walk() = 0;
    /// Back to standing; calling it while standing does nothing.
    virtual void Stay() = 0;
};

} // namespace stowly
