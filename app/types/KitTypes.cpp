/*
 * Registers ragdoll, dragging, grass, batching and text classes, together with three screens,
 * under their plain class names. RegisterKitTypes comes last in the order given in GameTypes.h,
 * after the lists of the other areas. It has no condition, so these names are entered even in a
 * run that never uses the classes.
 */
#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/kit/Draggable.h"
#include "game/kit/DraggableMobile.h"
#include "game/kit/Grass.h"
#include "game/kit/GrassAgent.h"
#include "game/kit/PullJoint.h"
#include "game/kit/Ragdoll.h"
#include "game/kit/RagdollAnimator.h"
#include "game/kit/RagdollBodyPart.h"
#include "game/kit/RuntimeStaticBatcher.h"
#include "game/kit/ZornText.h"
#include "game/screens/premium/OpenPremiumBoxScreen.h"
#include "game/screens/premium/PremiumBoxOfferScreen.h"
#include "game/screens/start/StartScreen.h"

namespace nookwise {

// The kit that the game's flow does not reach: ragdolls, batching, mesh text, grass and the spare screens.
void RegisterKitTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<Ragdoll>("Ragdoll");
    Types::Register<RagdollAnimator>("RagdollAnimator");
    Types::Register<RagdollBodyPart>("RagdollBodyPart");
    Types::Register<PullJoint>("PullJoint");
    Types::Register<Draggable>("Draggable");
    // A separate class from Draggable with a separate name; both are entered on every platform, as
    // the list does not choose between them.
    Types::Register<DraggableMobile>("DraggableMobile");
    Types::Register<RuntimeStaticBatcher>("RuntimeStaticBatcher");
    Types::Register<ZornText>("ZornText");
    Types::Register<Grass>("Grass");
    Types::Register<GrassAgent>("GrassAgent");
    Types::Register<StartScreen>("StartScreen");
    Types::Register<PremiumBoxOfferScreen>("PremiumBoxOfferScreen");
    Types::Register<OpenPremiumBoxScreen>("OpenPremiumBoxScreen");
}

} // namespace nookwise
