#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/navigation/INavMeshCharacter.h"

namespace engine {
template <class T>
class TypeBuilder;
class Animator;
class Rigidbody;
} // namespace engine

namespace stowly {

/// A person of the maps: the player, a named customer or a passer-by. It plays its animator's walk and idle states
/// ("Walk", with the idle picker's "IdleMax" and "IdleValue") and can be walked by the navigation controller.
/// Main thread only.
class CustomerController : public engine::Component, public INavMeshCharacter {
public:
    static constexpr const char* WalkParameter = "Walk";
    static constexpr const char* WalkState = "Walk";
    static constexpr const char* IdleMaxParameter = "IdleMax";
    static constexpr const char* IdleValueParameter = "IdleValue";
    static constexpr float DefaultAgentSpeed = 2.2f;
    static constexpr float DefaultAgentRadius = 0.8f;
    static constexpr float DefaultAgentHeight = 6.0f;

    /// "_animator", "_idleCount", "_agentSpeed", "_agentRadius", "_agentHeight".
    static void Describe(engine::TypeBuilder<CustomerController>& type);

    /// The animator that plays it; null when none is authored.
    engine::Animator* Animator() const { return _animator.Get(); }
    /// How many idle variants its animator picks among.
    int IdleCount() const { return _idleCount; }
    bool IsWalking() const { return _isWalking; }

    engine::SceneObject& CharacterObject() const override { return GetSceneObject(); }
    /// Always null: the people of the maps are carried by their agents alone.
    engine::Rigidbody* GetRigidbody() const override { return nullptr; }
    NavMeshCharacterAgent* CharacterAgent() const override;
    void SetCharacterAgent(NavMeshCharacterAgent* agent) override;
    float AgentSpeed() const override { return _agentSpeed; }
    float AgentRadius() const override { return _agentRadius; }
    float AgentHeight() const override { return _agentHeight; }
    void Walk() override { Walk(false); }
    /// With `forced`, the walk state also plays at once instead of blending in.
    void Walk(bool forced);
    void Stay() override;
    /// Puts the character's object and everything below it on `layer` (0 to 31).
    void SetLayer(int layer);

protected:
    void HandleCreated() override;

private:
    engine::Ref<engine::Animator> _animator;
    int _idleCount = 1;
    float _agentSpeed = DefaultAgentSpeed;
    float _agentRadius = DefaultAgentRadius;
    float _agentHeight = DefaultAgentHeight;
    bool _isWalking = false;
    engine::Ref<NavMeshCharacterAgent> _characterAgent;
};

} // namespace stowly
