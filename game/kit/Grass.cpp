/*
 * Publishes the live grass agents' raised positions to two global shader values. HandleCreated
 * must run before the first useful Feed, since until then the list pointer is null and a count of
 * zero is sent.
 */
#include "game/kit/Grass.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "game/kit/GrassAgent.h"

namespace stowly {

void Grass::Describe(engine::TypeBuilder<Grass>& type) {
    (void)type;
}

Grass::Grass()
    : _numberOfGrassAgentsId(engine::Shader::PropertyToID(NumberOfGrassAgents)),
      _positionsId(engine::Shader::PropertyToID(Positions)) {}

void Grass::HandleCreated() {
    // The list is a function-local static that outlives this component, so its address can be kept
    // and read each frame.
    _agents = &GrassAgent::GetInstances();
}

void Grass::HandleUpdate() {
    Feed();
}

void Grass::Feed() {
    int count = 0;
    if (_agents != nullptr) {
        for (const engine::Ref<GrassAgent>& agent : *_agents) {
            if (count == ArraySize) {
                break;
            }
            // An empty reference takes no slot, so the written entries stay contiguous from index
            // 0.
            const GrassAgent* live = agent.Get();
            if (live == nullptr) {
                continue;
            }
            const engine::Vector3 position = live->GetTransform().Position() + engine::Vector3::Up() * AgentLift;
            _positions[static_cast<std::size_t>(count++)] = engine::Vector4(position.x, position.y, position.z, 0.0f);
        }
    }
    engine::Shader::SetGlobalInt(_numberOfGrassAgentsId, count);
    if (count > 0) {
        engine::Shader::SetGlobalVectorArray(_positionsId, _positions);
    }
}

} // namespace stowly
