/*
 * Registers the classes of the gift screen, the conversations and the gallery, plus one input
 * gesture, under plain names. RegisterGalleryTypes opens stowly but not the namespaces inside it,
 * so classes from home and gallery keep that part of their qualifier. The qualifier is for the
 * compiler and does not reach the registered name.
 */
#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/conversations/ConversationMessageView.h"
#include "game/conversations/ConversationsController.h"
#include "game/input/DragAndScaleGesture.h"
#include "game/screens/gallery/GalleryController.h"
#include "game/screens/gallery/LevelItem.h"
#include "game/screens/gifts/GiftsScreen.h"
#include "game/screens/gifts/GiftsScreenItem.h"
#include "game/screens/gifts/GiftsScreenItemsReel.h"

namespace nookwise {

// The gift-box screen, conversations, the gallery of finished rooms and the drag-and-scale gesture.
void RegisterGalleryTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<GiftsScreen>("GiftsScreen");
    Types::Register<GiftsScreenItemsReel>("GiftsScreenItemsReel");
    Types::Register<GiftsScreenItem>("GiftsScreenItem");
    // This class lives in stowly::home but is registered without the "Home." prefix that
    // RegisterHomeTypes gives most of its own, so a lookup needs the plain name.
    Types::Register<home::ConversationsController>("ConversationsController");
    Types::Register<home::ConversationMessageView>("ConversationMessageView");
    Types::Register<gallery::GalleryController>("GalleryController");
    Types::Register<gallery::LevelItem>("LevelItem");
    Types::Register<DragAndScaleGesture>("DragAndScaleGesture");
}

} // namespace nookwise
