/*
 * Stores the two ends of a link and enters it in `NavigationSystem` while it is enabled. The
 * setters touch no tiles themselves: the frame's `ApplyChanges` notices when the link's box has
 * changed.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

// Harmless after `HandleDisabled`, whose call has already nulled the record.
OffMeshLink::~OffMeshLink() {
    NavigationSystem::RemoveLink(*this);
}

void OffMeshLink::Describe(TypeBuilder<OffMeshLink>& type) {
    type.Field("startTransform", &OffMeshLink::_startTransform);
    type.Field("endTransform", &OffMeshLink::_endTransform);
    type.Field("biDirectional", &OffMeshLink::_biDirectional);
    type.Field("radius", &OffMeshLink::_radius);
}

// Follows the start object as it moves; without one, the link's own position stands in.
Vector3 OffMeshLink::StartPosition() const {
    return _startTransform ? _startTransform->Position() : GetTransform().Position();
}

Vector3 OffMeshLink::EndPosition() const {
    return _endTransform ? _endTransform->Position() : GetTransform().Position();
}

void OffMeshLink::SetStart(Transform* start) {
    _startTransform = start;
}
void OffMeshLink::SetEnd(Transform* end) {
    _endTransform = end;
}
void OffMeshLink::SetBiDirectional(bool biDirectional) {
    _biDirectional = biDirectional;
}
void OffMeshLink::SetRadius(float radius) {
    _radius = radius;
}

void OffMeshLink::HandleEnabled() {
    NavigationSystem::AddLink(*this);
}
void OffMeshLink::HandleDisabled() {
    NavigationSystem::RemoveLink(*this);
}

} // namespace engine
