#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"

namespace nookwise {

// The gift-box screen, conversations, the gallery of finished rooms and the drag-and-scale gesture.
void RegisterGalleryTypes() {}

} // namespace nookwise
