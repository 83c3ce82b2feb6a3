/*
 * Registers the home's map, buttons, controls and screens, most of them under names that begin
 * with "Home.". RegisterHomeTypes opens stowly::home whole, so a bare MapObject or MapPoint here
 * means the home's class; the city's headers are not included and its namespace is not opened. The
 * prefix in the string is therefore the visible mark that separates the two sets once they are
 * registered. A few classes go without it, so the name of an entry has to be read from its string
 * and not worked out from its namespace.
 */
#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/home/scripts/MapActionScriptsController.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapCharactersController.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapObjectSkin.h"
#include "game/maps/home/MapObjectSkinIcon.h"
#include "game/maps/home/MapObjectsLibrary.h"
#include "game/maps/home/MapPoint.h"
#include "game/maps/home/MapPoints.h"
#include "game/maps/home/MapScrollArea.h"
#include "game/maps/home/MapZone.h"
#include "game/maps/home/MapZoneRemoveOldStuffStep.h"
#include "game/maps/home/MapZoneShade.h"
#include "game/maps/home/SeeThroughMapObject.h"
#include "game/maps/home/VisibilityController.h"
#include "game/maps/home/buttons/MapButtonAnchorBase.h"
#include "game/maps/home/buttons/MapButtonBase.h"
#include "game/maps/home/buttons/MapMissionButton.h"
#include "game/maps/home/buttons/MapObjectButton.h"
#include "game/maps/home/buttons/MapObjectButtonAnchor.h"
#include "game/maps/home/buttons/MapProgressBar.h"
#include "game/maps/home/buttons/MapProgressBarVfx.h"
#include "game/maps/home/buttons/MapZoneButton.h"
#include "game/maps/home/buttons/MapZoneButtonAnchor.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/home/MapObjectControl.h"
#include "game/screens/home/MapObjectControlItem.h"
#include "game/screens/home/MapObjectModifier.h"
#include "game/screens/home/MapObjectModifierItem.h"
#include "game/screens/home/MessageView.h"
#include "game/screens/home/NavigationControllerDebug.h"
#include "game/screens/home/ShadedHint.h"
#include "game/screens/home/StarsTutorialScreen.h"

namespace nookwise {

// The home: zones, objects, skins, scripts and story. The city has map classes of the same names, so the home's
// are registered under "Home.".
void RegisterHomeTypes() {
    using namespace engine;
    using namespace stowly::home;
    Types::Register<HomeMap>("Home.HomeMap");
    Types::Register<MapZone>("Home.MapZone");
    Types::Register<MapObject>("Home.MapObject");
    Types::Register<MapObjectSkin>("Home.MapObjectSkin");
    Types::Register<MapObjectSkinIcon>("Home.MapObjectSkinIcon");
    Types::Register<MapPoint>("Home.MapPoint");
    Types::Register<MapPoints>("Home.MapPoints");
    Types::Register<MapScrollArea>("Home.MapScrollArea");
    Types::Register<MapCharactersController>("Home.MapCharactersController");
    Types::Register<MapZoneRemoveOldStuffStep>("Home.MapZoneRemoveOldStuffStep");
    Types::Register<SeeThroughMapObject>("Home.SeeThroughMapObject");
    Types::Register<VisibilityController>("Home.VisibilityController");
    Types::Register<MapZoneShade>("Home.MapZoneShade");
    // One of the unprefixed entries, in the middle of prefixed ones: the registered name is
    // "MapObjectsLibrary", not "Home.MapObjectsLibrary".
    Types::Register<MapObjectsLibrary>("MapObjectsLibrary");
    // No include is named after this type; it comes in through one of the other headers, so
    // dropping an include that seems unused can break this line.
    Types::Register<TexturesPair>("Home.TexturesPair");
    Types::Register<MapButtonBase>("Home.MapButtonBase");
    Types::Register<MapButtonAnchorCore>("Home.MapButtonAnchorCore");
    // Two instantiations of one template are two distinct C++ types, so each needs its own entry.
    // The suffix keeps the names apart: MapObjectButton gives "Home.MapButtonAnchorBase.Object"
    // and MapZoneButton gives "Home.MapButtonAnchorBase.Zone". An anchor base over a third button
    // type would need another line and another suffix.
    Types::Register<MapButtonAnchorBase<MapObjectButton>>("Home.MapButtonAnchorBase.Object");
    Types::Register<MapButtonAnchorBase<MapZoneButton>>("Home.MapButtonAnchorBase.Zone");
    Types::Register<MapObjectButton>("Home.MapObjectButton");
    // The concrete anchor is registered as well as the template instantiation above, since they
    // are separate classes with separate names.
    Types::Register<MapObjectButtonAnchor>("Home.MapObjectButtonAnchor");
    Types::Register<MapZoneButton>("Home.MapZoneButton");
    Types::Register<MapZoneButtonAnchor>("Home.MapZoneButtonAnchor");
    Types::Register<MapMissionButton>("Home.MapMissionButton");
    Types::Register<MapProgressBar>("Home.MapProgressBar");
    Types::Register<MapProgressBarVfx>("Home.MapProgressBarVfx");
    Types::Register<MapActionScriptsController>("Home.MapActionScriptsController");
    Types::Register<MapObjectControl>("Home.MapObjectControl");
    Types::Register<MapObjectControlItem>("Home.MapObjectControlItem");
    Types::Register<MapObjectModifier>("Home.MapObjectModifier");
    Types::Register<MapObjectModifierItem>("Home.MapObjectModifierItem");
    Types::Register<MessageView>("Home.MessageView");
    Types::Register<ShadedHint>("Home.ShadedHint");
    // A debug class with its own entry; the NavigationController in its name is registered by
    // RegisterCityTypes, without a prefix.
    Types::Register<NavigationControllerDebug>("Home.NavigationControllerDebug");
    // The last two are screens and drop the prefix, in the same way as "CityScreen" in the city's
    // list.
    Types::Register<HomeScreen>("HomeScreen");
    Types::Register<StarsTutorialScreen>("StarsTutorialScreen");
}

} // namespace nookwise
