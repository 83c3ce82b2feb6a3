/*
 * Registers what a level is played with: the level and its rooms, the basic stages, touch input,
 * the room camera and the tutorials. RegisterLevelTypes holds the stage base classes and
 * StowlyStage, while RegisterStageTypes, called later, adds the other stages. A new stage can
 * therefore go into that later list without a change here.
 */
#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/cameras/RoomCamera.h"
#include "game/input/GameplayTouchesBlocker.h"
#include "game/input/ScreenTapDetector.h"
#include "game/input/UserInputController.h"
#include "game/level/Level.h"
#include "game/level/Room.h"
#include "game/level/boxes/Box.h"
#include "game/level/stages/AbstractSnapStuffStage.h"
#include "game/level/stages/AbstractStage.h"
#include "game/level/stages/StowlyStage.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/SlideTutorial.h"
#include "game/tutorials/Tutorial_Box.h"
#include "game/tutorials/Tutorial_Drawer.h"
#include "game/tutorials/Tutorial_Hint.h"
#include "game/tutorials/Tutorial_Zoom.h"
#include "game/tutorials/ZoomTutorialScreen.h"
#include "game/tutorials/framework/TutorialController.h"
#include "game/tutorials/framework/TutorialShade.h"

namespace nookwise {

// A level and what plays it: rooms, stages, the moving box, touch input, the room camera and tutorials.
void RegisterLevelTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<Room>("Room");
    Types::Register<Level>("Level");
    Types::Register<Box>("Box");
    // The stage base classes have entries of their own, so their names are known without regard to
    // the stages registered later.
    Types::Register<AbstractStage>("AbstractStage");
    Types::Register<AbstractSnapStuffStage>("AbstractSnapStuffStage");
    Types::Register<StowlyStage>("StowlyStage");
    Types::Register<GameplayTouchesBlocker>("GameplayTouchesBlocker");
    Types::Register<ScreenTapDetector>("ScreenTapDetector");
    Types::Register<TutorialController>("TutorialController");
    Types::Register<TutorialShade>("TutorialShade");
    Types::Register<ClickTutorial>("ClickTutorial");
    Types::Register<SlideTutorial>("SlideTutorial");
    // The underscore is part of the class name and is kept in the string; "TutorialZoom" would be
    // a different name. ZoomTutorialScreen below is another class, with its own entry.
    Types::Register<Tutorial_Zoom>("Tutorial_Zoom");
    Types::Register<Tutorial_Box>("Tutorial_Box");
    Types::Register<Tutorial_Drawer>("Tutorial_Drawer");
    Types::Register<Tutorial_Hint>("Tutorial_Hint");
    Types::Register<ZoomTutorialScreen>("ZoomTutorialScreen");
    Types::Register<RoomCamera>("RoomCamera");
    Types::Register<UserInputController>("UserInputController");
}

} // namespace nookwise
