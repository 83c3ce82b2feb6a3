/*
 * Moves agents over the navigation surface, one step per frame. StepAll hands the active surface
 * data to each agent's Step, which first puts the agent back on the surface if needed, then plans
 * if a path is pending, then either crosses a link or walks the path, and last writes the pose to
 * the object. SetDestination only records a request that the next Step plans, while Warp, Move and
 * SetPath change the agent's state at once. The state object carries the surface location, the
 * path and the next corner from step to step. Code that moves the object also records where it put
 * it, which is how Step tells its own moves from outside ones.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourObstacleAvoidance.h>

#include "engine/core/math/Quaternion.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavMeshSurfaceData.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {
namespace {

constexpr float CornerReach = 0.05f;           // world units at which a corner counts as reached
// Compared with a squared distance in Step, so 1e-4 stands for a move of 0.01 world units.
constexpr float ExternalMoveTolerance = 1e-4f; // an object moved by more than this was moved by someone else
constexpr int MaxNeighbours = 8;
constexpr float NeighbourRangeSeconds = 1.5f; // others within this many seconds of walking are steered around

/// The sampling effort of each avoidance quality: divisions, rings and depth of the adaptive sampling.
struct AvoidanceQuality {
    unsigned char divisions;
    unsigned char rings;
    unsigned char depth;
};
// Indexed by the numeric value of ObstacleAvoidanceType, so the rows must keep the enum's order,
// and a value past the fifth row would read outside the array.
constexpr AvoidanceQuality Qualities[] = {{5, 2, 1}, {5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}
float FlatDistance(const Vector3& a, const Vector3& b) {
    return Flat(a - b).Magnitude();
}

// One query serves all agents: it is allocated on first use, kept for the life of the program, and
// must be reset before each agent's sampling. Sharing it relies on agents stepping one after
// another on one thread.
dtObstacleAvoidanceQuery& AvoidanceQuery() {
    static dtObstacleAvoidanceQuery* query = [] {
        dtObstacleAvoidanceQuery* made = dtAllocObstacleAvoidanceQuery();
        // Room for eight circles and one segment; Avoid adds circles only and stops at the same
        // limit.
        made->init(MaxNeighbours, 1);
        return made;
    }();
    return *query;
}

} // namespace

/// What an agent knows of its walk between steps.
class NavMeshAgentState {
public:
    // While the agent crosses a link only the position is advanced; the polygon is stale until
    // CompleteOffMeshLink looks up the landing point.
    NavMeshLocation location;
    bool onMesh = false;
    Vector3 velocity;
    Vector3 destination;
    bool pathPending = false;
    bool hasPath = false;
    NavMeshPath path;
    // May equal the number of corners, which WalkPath takes as the end of the walk.
    std::size_t corner = 0; // the next corner to reach
    bool onLink = false;
    OffMeshLinkData link;
    // The surface version the path was planned on; a different version at a later step triggers a
    // new plan.
    std::uint64_t planVersion = 0;
    // Whatever moves the object on the agent's behalf must update this too, or the next Step takes
    // the agent's own move for an outside one and searches the surface again. It means nothing
    // until `wrote` is set.
    Vector3 written; // where the agent last put its object
    bool wrote = false;
};

// The constructor and destructor are defined here because the header only declares
// NavMeshAgentState, and unique_ptr needs the complete type to delete it.
NavMeshAgent::NavMeshAgent() : _state(std::make_unique<NavMeshAgentState>()) {}
NavMeshAgent::~NavMeshAgent() {
    NavigationSystem::RemoveAgent(*this);
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::_speed);
    type.Field("acceleration", &NavMeshAgent::_acceleration);
    type.Field("angularSpeed", &NavMeshAgent::_angularSpeed);
    type.Field("stoppingDistance", &NavMeshAgent::_stoppingDistance);
    type.Field("radius", &NavMeshAgent::_radius);
    type.Field("height", &NavMeshAgent::_height);
    type.Field("obstacleAvoidanceType", &NavMeshAgent::_avoidance);
    type.Field("autoTraverseOffMeshLink", &NavMeshAgent::_autoTraverseOffMeshLink);
    type.Field("updatePosition", &NavMeshAgent::_updatePosition);
    type.Field("updateRotation", &NavMeshAgent::_updateRotation);
}

void NavMeshAgent::HandleCreated() {
    Warp(GetTransform().Position());
}

void NavMeshAgent::HandleEnabled() {
    NavigationSystem::AddAgent(*this);
    // An agent that already has a place keeps it; only one whose earlier warp found no surface
    // tries again.
    if (!_state->onMesh) {
        Warp(GetTransform().Position());
    }
}

void NavMeshAgent::HandleDisabled() {
    NavigationSystem::RemoveAgent(*this);
    ResetPath();
}

namespace {

// How far a surface search may reach from a point. The floor of 1 keeps thin or low agents from
// missing a surface close by: radius 0.2 and height 0.5 give (1, 1, 1), the defaults 0.5 and 2
// give (1, 2, 1).
Vector3 SnapReach(float radius, float height) {
    const float across = std::max(radius * 2.0f, 1.0f);
    return {across, std::max(height, 1.0f), across};
}

} // namespace

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshAgentState& state = *_state;
    // The old walk is dropped before the search, so a failed warp also leaves the agent without
    // path, link or speed.
    state.pathPending = false;
    state.hasPath = false;
    state.onLink = false;
    state.path.Clear();
    state.velocity = Vector3::Zero();
    const NavMeshSurfaceData* data = NavigationSystem::ActiveData();
    // Without active surface data this counts as nothing found, and the agent is off the surface.
    const std::optional<NavMeshLocation> found =
        data != nullptr ? data->FindNearest(position, SnapReach(_radius, _height)) : std::nullopt;
    state.onMesh = found.has_value();
    if (!found) {
        return false;
    }
    state.location = *found;
    if (_updatePosition) {
        GetTransform().SetPosition(found->position);
        state.written = found->position;
        state.wrote = true;
    }
    return true;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    const NavMeshSurfaceData* data = NavigationSystem::ActiveData();
    if (data == nullptr || !_state->onMesh) {
        path.Clear();
        return false;
    }
    return data->CalculatePath(_state->location.position, target, SnapReach(_radius, _height), path);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // A disabled agent is refused because it is taken off the system's list, so no step would plan
    // the request.
    if (!_state->onMesh || !IsActiveAndEnabled()) {
        return false;
    }
    _state->destination = target;
    // An existing path stays in place until Plan replaces it. Several calls before one step cost a
    // single plan, to the last target given.
    _state->pathPending = true;
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.Status() == NavMeshPathStatus::PathInvalid || path.Corners().empty() || !_state->onMesh) {
        return false;
    }
    NavMeshAgentState& state = *_state;
    state.path = path;
    // Corner 0 is the start, so walking begins at corner 1; a path with a single corner clamps to
    // index 0.
    state.corner = std::min<std::size_t>(1, path.Corners().size() - 1);
    // Kept so that a replan after a surface change heads for the same end point.
    state.destination = path.Corners().back();
    state.pathPending = false;
    state.hasPath = true;
    const NavMeshSurfaceData* data = NavigationSystem::ActiveData();
    // Stamped with the current version, otherwise the next Step would see a mismatch and replace
    // the given path at once.
    state.planVersion = data != nullptr ? data->Version() : 0;
    return true;
}

// Leaves the velocity alone: Step then lowers it to zero at the agent's acceleration without
// moving the location. Arrive, by contrast, zeroes it at once.
void NavMeshAgent::ResetPath() {
    _state->pathPending = false;
    _state->hasPath = false;
    _state->path.Clear();
}

void NavMeshAgent::Move(const Vector3& offset) {
    const NavMeshSurfaceData* data = NavigationSystem::ActiveData();
    if (data == nullptr || !_state->onMesh) {
        return;
    }
    _state->location = data->MoveAlongSurface(_state->location, _state->location.position + offset);
    if (_updatePosition) {
        GetTransform().SetPosition(_state->location.position);
        _state->written = _state->location.position;
        _state->wrote = true;
    }
}

void NavMeshAgent::CompleteOffMeshLink() {
    NavMeshAgentState& state = *_state;
    if (!state.onLink) {
        return;
    }
    state.onLink = false;
    const NavMeshSurfaceData* data = NavigationSystem::ActiveData();
    const std::optional<NavMeshLocation> landed =
        data != nullptr ? data->FindNearest(state.link.endPos, SnapReach(_radius, _height)) : std::nullopt;
    // If no surface lies near the link's end, the location stays as the crossing left it.
    if (landed) {
        state.location = *landed;
    }
    state.link = {};
    if (_updatePosition) {
        GetTransform().SetPosition(state.location.position);
        state.written = state.location.position;
        state.wrote = true;
    }
}

bool NavMeshAgent::PathPending() const {
    return _state->pathPending;
}
bool NavMeshAgent::HasPath() const {
    return _state->hasPath;
}

float NavMeshAgent::RemainingDistance() const {
    const NavMeshAgentState& state = *_state;
    if (state.pathPending) {
        return std::numeric_limits<float>::infinity();
    }
    if (!state.hasPath) {
        return 0.0f;
    }
    const auto& corners = state.path.Corners();
    // On a link the next corner already lies beyond the landing point, so the sum starts from
    // there and leaves out the rest of the crossing.
    Vector3 from = state.onLink ? state.link.endPos : state.location.position;
    float distance = 0.0f;
    // For an agent at (0, 0, 0) with corners (3, 0, 0) and (3, 0, 4) still ahead, this adds 3 and
    // 4 and returns 7. Height counts here, unlike in the corner test of FollowCorners.
    for (std::size_t i = state.corner; i < corners.size(); ++i) {
        distance += Vector3::Distance(from, corners[i]);
        from = corners[i];
    }
    return distance;
}

Vector3 NavMeshAgent::Destination() const {
    return _state->destination;
}
Vector3 NavMeshAgent::Velocity() const {
    return _state->velocity;
}
Vector3 NavMeshAgent::NextPosition() const {
    return _state->location.position;
}
bool NavMeshAgent::IsOnNavMesh() const {
    return _state->onMesh;
}
bool NavMeshAgent::IsOnOffMeshLink() const {
    return _state->onLink;
}
OffMeshLinkData NavMeshAgent::CurrentOffMeshLinkData() const {
    return _state->link;
}

} // namespace engine

namespace engine {

void NavMeshAgent::StepAll(float deltaSeconds) {
    const NavMeshSurfaceData* data = NavigationSystem::ActiveData();
    if (data == nullptr) {
        return;
    }
    // A copy of the list, so agents being added or removed during the loop can't disturb the
    // iteration.
    const std::vector<NavMeshAgent*> agents = NavigationSystem::Agents();
    // Agents move one by one, so a later agent avoids earlier ones at their new positions and the
    // rest at their old ones.
    for (NavMeshAgent* agent : agents) {
        agent->Step(deltaSeconds, *data, agents);
    }
}

void NavMeshAgent::Step(float deltaSeconds, const NavMeshSurfaceData& data, const std::vector<NavMeshAgent*>& agents) {
    NavMeshAgentState& state = *_state;
    const Vector3 objectPosition = GetTransform().Position();
    // With position updates off, the object is free to differ from the agent and never pulls it
    // along.
    const bool movedByOthers =
        _updatePosition && state.wrote && (objectPosition - state.written).SqrMagnitude() > ExternalMoveTolerance;
    // Skipped on a link, where the position is legitimately off the surface and the caller may be
    // moving the object.
    if (!state.onLink && (movedByOthers || !state.onMesh || !data.IsValid(state.location.polygon))) {
        // An outside move wins, so the agent follows its object. If only the polygon became
        // invalid, the agent's own position is the better starting point.
        const Vector3 from = movedByOthers || !state.onMesh ? objectPosition : state.location.position;
        const std::optional<NavMeshLocation> found = data.FindNearest(from, SnapReach(_radius, _height));
        state.onMesh = found.has_value();
        if (!found) {
            // The path is kept, and the search is repeated at the next step.
            return;
        }
        state.location = *found;
    }
    if (state.hasPath && state.planVersion != data.Version()) {
        // The surface changed under the path (an obstacle carved or healed): plan the rest again.
        state.pathPending = true;
    }
    // Comes after the surface lookup because Plan starts from the agent's location.
    if (state.pathPending) {
        Plan(data);
    }
    if (state.onLink) {
        if (_autoTraverseOffMeshLink) {
            CrossLink(deltaSeconds);
        }
        // Returns before WritePose, so the object isn't turned on a link, and an agent waiting for
        // its caller doesn't overwrite the object's position.
        return;
    }
    if (state.hasPath) {
        WalkPath(deltaSeconds, data, agents);
    } else {
        state.velocity = Vector3::MoveTowards(state.velocity, Vector3::Zero(), _acceleration * deltaSeconds);
    }
    WritePose(deltaSeconds);
}

void NavMeshAgent::Plan(const NavMeshSurfaceData& data) {
    NavMeshAgentState& state = *_state;
    // Cleared before the query, so a target without a path is tried once and not again at each
    // step.
    state.pathPending = false;
    NavMeshPath path;
    if (!data.CalculatePath(state.location.position, state.destination, SnapReach(_radius, _height), path)) {
        state.hasPath = false;
        state.path.Clear();
        return;
    }
    state.path = std::move(path);
    state.corner = std::min<std::size_t>(1, state.path.Corners().size() - 1);
    state.hasPath = true;
    state.planVersion = data.Version();
}

// Passes the corners already reached, and those that the agent cuts because it sees the one after (it overshot a
// turn); a corner that starts a link must be reached, and puts the agent on the link.
void NavMeshAgent::FollowCorners(const NavMeshSurfaceData& data) {
    NavMeshAgentState& state = *_state;
    const auto& corners = state.path.Corners();
    const auto& links = state.path.LinkStarts();
    while (state.corner < corners.size()) {
        const std::size_t next = state.corner;
        // Measured without height, so a difference in height between the agent and the corner
        // doesn't keep it from being reached.
        const bool reached = FlatDistance(state.location.position, corners[next]) <= CornerReach;
        if (reached && links[next] && next + 1 < corners.size()) {
            state.onLink = true;
            state.link = {true, state.location.position, corners[next + 1]};
            state.velocity = Vector3::Zero();
            // Skips both ends of the link, since the crossing itself leads to the second. With a
            // link starting at corner 2, the agent crosses to corner 3 and then heads for corner
            // 4.
            state.corner = next + 2;
            return;
        }
        // A link start is never cut, because the stretch after it isn't walkable surface. The last
        // corner has no successor and must be reached.
        const bool cut = !links[next] && next + 1 < corners.size() && data.IsVisible(state.location, corners[next + 1]);
        if (!reached && !cut) {
            return;
        }
        ++state.corner;
    }
}

void NavMeshAgent::WalkPath(float deltaSeconds, const NavMeshSurfaceData& data,
                            const std::vector<NavMeshAgent*>& agents) {
    NavMeshAgentState& state = *_state;
    // Runs first, so that the target below is a corner still ahead and an agent that has just
    // reached a link start doesn't walk on past it.
    FollowCorners(data);
    if (state.onLink) {
        return;
    }
    const float remaining = RemainingDistance();
    // CornerReach is the least stopping distance, so a setting of 0 still ends the walk.
    if (state.corner >= state.path.Corners().size() || remaining <= std::max(_stoppingDistance, CornerReach)) {
        Arrive();
        return;
    }
    const Vector3 target = state.path.Corners()[state.corner];
    const Vector3 toTarget = Flat(target - state.location.position);
    // Braking so as to stand still where the walk ends.
    const float brakingSpeed = std::sqrt(2.0f * std::max(_acceleration, 0.0f) * remaining);
    const Vector3 desired = toTarget.Normalized() * std::min(_speed, brakingSpeed);
    const Vector3 steered = _avoidance == ObstacleAvoidanceType::None ? desired : Avoid(desired, agents);
    state.velocity = Vector3::MoveTowards(state.velocity, steered, _acceleration * deltaSeconds);
    Vector3 step = state.velocity * deltaSeconds;
    const bool lastCorner = state.corner + 1 == state.path.Corners().size();
    // The last corner and link starts have to be hit, so the step is cut to end on them: 0.35
    // units towards a corner 0.2 away becomes 0.2. Other corners may be overshot, as FollowCorners
    // cuts them.
    if ((lastCorner || state.path.LinkStarts()[state.corner]) && step.Magnitude() > toTarget.Magnitude()) {
        step = toTarget;
    }
    state.location = data.MoveAlongSurface(state.location, state.location.position + step);
}

void NavMeshAgent::CrossLink(float deltaSeconds) {
    NavMeshAgentState& state = *_state;
    // Goes straight through space at full speed, not along the surface.
    const Vector3 next = Vector3::MoveTowards(state.location.position, state.link.endPos, _speed * deltaSeconds);
    state.location.position = next;
    if (_updatePosition) {
        GetTransform().SetPosition(next);
        state.written = next;
        state.wrote = true;
    }
    // Both sides are squared, which saves the square root. Completing the link then snaps the
    // agent onto the surface at its end.
    if ((next - state.link.endPos).SqrMagnitude() <= CornerReach * CornerReach) {
        CompleteOffMeshLink();
    }
}

Vector3 NavMeshAgent::Avoid(const Vector3& desired, const std::vector<NavMeshAgent*>& agents) const {
    const NavMeshAgentState& state = *_state;
    dtObstacleAvoidanceQuery& query = AvoidanceQuery();
    query.reset();
    // With the defaults this is 0.5 + 3.5 * 1.5 = 5.75 units, to which each neighbour's own radius
    // is added below.
    const float range = _radius + _speed * NeighbourRangeSeconds;
    int added = 0;
    for (const NavMeshAgent* other : agents) {
        // Takes the first eight in range in list order, not the nearest eight.
        if (other == this || !other->_state->onMesh || added == MaxNeighbours) {
            continue;
        }
        const Vector3 position = other->_state->location.position;
        if (FlatDistance(position, state.location.position) > range + other->_radius) {
            continue;
        }
        float p[3] = {position.x, position.y, position.z};
        const Vector3 velocity = other->_state->velocity;
        float v[3] = {velocity.x, velocity.y, velocity.z};
        // The neighbour's current velocity also stands in for its desired one.
        query.addCircle(p, other->_radius, v, v);
        ++added;
    }
    if (added == 0) {
        // With nobody near, the desired velocity is used unchanged and the sampling is saved.
        return desired;
    }
    const AvoidanceQuality quality = Qualities[static_cast<int>(_avoidance)];
    dtObstacleAvoidanceParams params{};
    params.velBias = 0.4f;
    params.weightDesVel = 2.0f;
    params.weightCurVel = 0.75f;
    params.weightSide = 0.75f;
    params.weightToi = 2.5f;
    params.horizTime = 2.5f;
    params.gridSize = 33;
    params.adaptiveDivs = quality.divisions;
    params.adaptiveRings = quality.rings;
    params.adaptiveDepth = quality.depth;
    const Vector3 position = state.location.position;
    float p[3] = {position.x, position.y, position.z};
    float v[3] = {state.velocity.x, state.velocity.y, state.velocity.z};
    float d[3] = {desired.x, desired.y, desired.z};
    // Starts as the desired velocity; the query writes its choice over it.
    float chosen[3] = {desired.x, desired.y, desired.z};
    query.sampleVelocityAdaptive(p, _radius, _speed, v, d, chosen, &params);
    // Height is dropped, since the velocity is kept flat and MoveAlongSurface supplies the height.
    return {chosen[0], 0.0f, chosen[2]};
}

void NavMeshAgent::Arrive() {
    NavMeshAgentState& state = *_state;
    state.hasPath = false;
    state.path.Clear();
    state.velocity = Vector3::Zero();
}

void NavMeshAgent::WritePose(float deltaSeconds) {
    NavMeshAgentState& state = *_state;
    Transform& transform = GetTransform();
    if (_updatePosition) {
        transform.SetPosition(state.location.position);
        state.written = state.location.position;
        state.wrote = true;
    }
    const Vector3 heading = Flat(state.velocity);
    // A squared speed, so below 0.001 units per second the object keeps its rotation; a near-zero
    // heading gives no direction to face.
    if (_updateRotation && heading.SqrMagnitude() > 1e-6f) {
        const Quaternion wanted = Quaternion::LookRotation(heading);
        transform.SetRotation(Quaternion::RotateTowards(transform.Rotation(), wanted, _angularSpeed * deltaSeconds));
    }
}

} // namespace engine
