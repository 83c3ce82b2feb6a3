/*
 * Binds the city's C++ classes, and the character and scrolling classes they share a list with, to
 * string names. RegisterCityTypes is a straight run of Types::Register calls with no condition and
 * no result, so one call enters the whole list. Classes are written with their full namespace,
 * stowly or stowly::city, which keeps the city's MapObject or MapPoint apart from the home's. Each
 * name is a separate string literal, so renaming a class leaves its registered name as it was.
 */
#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/characters/CharactersLibrary.h"
#include "game/characters/CustomerController.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/SkinnedCustomerController.h"
#include "game/characters/navigation/NavMeshArea.h"
#include "game/characters/navigation/NavMeshCharacterAgent.h"
#include "game/characters/navigation/NavMeshObstacleCreator.h"
#include "game/characters/navigation/NavigationController.h"
#include "game/maps/city/Car.h"
#include "game/maps/city/CarLinearWay.h"
#include "game/maps/city/CarsController.h"
#include "game/maps/city/CityMap.h"
#include "game/maps/city/MapButtonAnchorBase.h"
#include "game/maps/city/MapButtonBase.h"
#include "game/maps/city/MapCharactersController.h"
#include "game/maps/city/MapObject.h"
#include "game/maps/city/MapObjectButton.h"
#include "game/maps/city/MapObjectButtonAnchor.h"
#include "game/maps/city/MapPoint.h"
#include "game/maps/city/MapPoints.h"
#include "game/maps/city/MapScrollArea.h"
#include "game/screens/city/CityScreen.h"
#include "game/screens/city/IntroControl.h"
#include "game/screens/city/StartLevelControl.h"
#include "game/screens/city/StartLevelWindow.h"
#include "game/screens/scroll/CameraScrollArea.h"
#include "game/screens/scroll/ScrollArea.h"
#include "game/screens/scroll/ScrollArea2D.h"
#include "game/screens/scroll/ScrollArea3D.h"

namespace nookwise {

// The city: its screen, orders, map, characters and the navigation that moves them. The home map has classes of the
// same names, so the city's are registered under "City.".
void RegisterCityTypes() {
    using namespace engine;
    // The types from here to ScrollArea3D sit directly in stowly, not in stowly::city, and take no
    // prefix. A second class with one of these short names would need a prefix of its own.
    Types::Register<stowly::CharactersLibrary>("CharactersLibrary");
    Types::Register<stowly::CustomerController>("CustomerController");
    Types::Register<stowly::PredefinedCustomerController>("PredefinedCustomerController");
    Types::Register<stowly::SkinnedCustomerController>("SkinnedCustomerController");
    Types::Register<stowly::NavigationController>("NavigationController");
    Types::Register<stowly::NavMeshCharacterAgent>("NavMeshCharacterAgent");
    Types::Register<stowly::NavMeshObstacleCreator>("NavMeshObstacleCreator");
    Types::Register<stowly::NavMeshArea>("NavMeshArea");
    Types::Register<stowly::ScrollArea>("ScrollArea");
    Types::Register<stowly::CameraScrollArea>("CameraScrollArea");
    Types::Register<stowly::ScrollArea2D>("ScrollArea2D");
    Types::Register<stowly::ScrollArea3D>("ScrollArea3D");
    // The prefix matters here: the home registers its own MapScrollArea as "Home.MapScrollArea".
    Types::Register<stowly::city::MapScrollArea>("City.MapScrollArea");
    Types::Register<stowly::city::MapButtonBase>("City.MapButtonBase");
    Types::Register<stowly::city::MapObjectButton>("City.MapObjectButton");
    Types::Register<stowly::city::MapButtonAnchorCore>("City.MapButtonAnchorCore");
    // A class template has to be registered per instantiation. The city has one, over
    // MapObjectButton, so the bare template name is enough; the home registers two and tells them
    // apart by a suffix.
    Types::Register<stowly::city::MapButtonAnchorBase<stowly::city::MapObjectButton>>("City.MapButtonAnchorBase");
    Types::Register<stowly::city::MapObjectButtonAnchor>("City.MapObjectButtonAnchor");
    Types::Register<stowly::city::MapObject>("City.MapObject");
    Types::Register<stowly::city::MapPoint>("City.MapPoint");
    Types::Register<stowly::city::MapPoints>("City.MapPoints");
    Types::Register<stowly::city::Car>("City.Car");
    Types::Register<stowly::city::CarLinearWay>("City.CarLinearWay");
    Types::Register<stowly::city::CarsController>("City.CarsController");
    Types::Register<stowly::city::MapCharactersController>("City.MapCharactersController");
    Types::Register<stowly::city::CityMap>("City.CityMap");
    Types::Register<stowly::city::StartLevelWindow>("City.StartLevelWindow");
    Types::Register<stowly::city::StartLevelControl>("City.StartLevelControl");
    Types::Register<stowly::city::IntroControl>("City.IntroControl");
    // The screen goes without "City." although its class is in stowly::city. Its name already
    // differs from the home's, which is "HomeScreen".
    Types::Register<stowly::city::CityScreen>("CityScreen");
}

} // namespace nookwise
