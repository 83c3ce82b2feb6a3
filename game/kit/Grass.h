#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector4.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

class GrassAgent;

/// Hands the grass shaders, every frame, where the grass agents stand: the global integer "_NumberOfGrassAgents"
/// and the global vector array "_Positions" (each agent's world position one unit up, w = 0; at most `ArraySize`,
/// oldest agents first). The array is sent only when there is an agent; entries past the count keep older values.
/// Allocates nothing per frame. Main thread only.
class Grass final : public engine::Component {
public:
    static constexpr int ArraySize = 64;
    static constexpr const char* NumberOfGrassAgents = "_NumberOfGrassAgents";
    static constexpr const char* Positions = "_Positions";
    static constexpr float AgentLift = 1.0f; // world units above an agent's origin where the blades bend from

    static void Describe(engine::TypeBuilder<Grass>& type);

    Grass();

    /// The positions written in the last frame (all `ArraySize` entries).
    const std::array<engine::Vector4, ArraySize>& LastPositions() const { return _positions; }

    /// Writes the agents' positions to the shader values now; the frame loop calls it every frame.
    void Feed();

protected:
    void HandleCreated() override;
    void HandleUpdate() override;

private:
    const std::vector<engine::Ref<GrassAgent>>* _agents = nullptr;
    int _numberOfGrassAgentsId;
    int _positionsId;
    std::array<engine::Vector4, ArraySize> _positions{};
};

} // namespace stowly
