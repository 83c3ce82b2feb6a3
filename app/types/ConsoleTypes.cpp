/*
 * Gives string names to the classes of the developer console, from its views and widgets to its
 * triggers and log pages, and to two debug classes of the game. RegisterConsoleTypes makes the
 * same kind of call for each class, one after another, with no branch that leaves a class out. The
 * console's namespace is opened whole, while from engine just Types is brought in, so the widget
 * names can be written bare. The game's two classes are then spelled out with stowly. These names
 * carry no area prefix and so share one set of plain names with the game's other lists.
 */
#include "app/types/GameTypes.h"
#include "devconsole/InternalResources.h"
#include "devconsole/fps/FpsMeterOverlay.h"
#include "devconsole/log/EngineLogConsolePage.h"
#include "devconsole/log/EngineLogOverlay.h"
#include "devconsole/log/LogRecordDetailsView.h"
#include "devconsole/log/LogRecordView.h"
#include "devconsole/log/OverlayCounter.h"
#include "devconsole/triggers/HotKeyEngineInputHandler.h"
#include "devconsole/triggers/HotKeyLegacyInputHandler.h"
#include "devconsole/triggers/OverlayButtonTriggerView.h"
#include "devconsole/triggers/ThreeFingersTapLegacyInputHandler.h"
#include "devconsole/triggers/UiMovableObject.h"
#include "devconsole/view/ConsoleDashboard.h"
#include "devconsole/view/ConsoleDashboardScroll.h"
#include "devconsole/view/ConsoleDashboardScrollContent.h"
#include "devconsole/view/ConsoleOverlay.h"
#include "devconsole/view/ConsoleView.h"
#include "devconsole/view/DimensionsChangeHandler.h"
#include "devconsole/view/NestedScrollRect.h"
#include "devconsole/view/ScrollContentSizeFitter.h"
#include "devconsole/widgets/ConsoleButton.h"
#include "devconsole/widgets/ConsoleFlexibleSpace.h"
#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsolePage.h"
#include "devconsole/widgets/ConsoleSpace.h"
#include "devconsole/widgets/ConsoleText.h"
#include "devconsole/widgets/ConsoleToggle.h"
#include "devconsole/widgets/ConsoleVertictalLayout.h"
#include "devconsole/widgets/ConsoleWindow.h"
#include "devconsole/widgets/SplitterView.h"
#include "devconsole/widgets/ToolbarToggleButton.h"
#include "devconsole/widgets/columns/ColumnsLayout.h"
#include "devconsole/widgets/columns/ConsoleColumnsLayout.h"
#include "devconsole/widgets/dropdown/DropdownView.h"
#include "devconsole/widgets/input/InputFieldView.h"
#include "devconsole/widgets/slider/SliderView.h"
#include "engine/core/types/Types.h"
#include "game/debug/NavMeshViewer.h"
#include "game/input/DragAndScaleGestureDebug.h"

namespace nookwise {

// The developer console and the game's own console windows.
void RegisterConsoleTypes() {
    using namespace vantor::devconsole;
    using engine::Types;
    // A very general name with nothing in it to mark the console, so a class of the same name
    // elsewhere would have to be registered under another one.
    Types::Register<InternalResources>("InternalResources");
    Types::Register<ConsoleView>("ConsoleView");
    Types::Register<ConsoleDashboard>("ConsoleDashboard");
    Types::Register<ConsoleDashboardScroll>("ConsoleDashboardScroll");
    Types::Register<ConsoleDashboardScrollContent>("ConsoleDashboardScrollContent");
    Types::Register<ConsoleOverlay>("ConsoleOverlay");
    Types::Register<DimensionsChangeHandler>("DimensionsChangeHandler");
    Types::Register<NestedScrollRect>("NestedScrollRect");
    Types::Register<ScrollContentSizeFitter>("ScrollContentSizeFitter");
    // ConsolePage and ConsoleWindow are registered under their own names beside the more specific
    // EngineLogConsolePage further down, which has a separate entry. An entry here covers one
    // class; it does not stand for classes built on it.
    Types::Register<ConsolePage>("ConsolePage");
    Types::Register<ConsoleWindow>("ConsoleWindow");
    Types::Register<ConsoleHorizontalLayout>("ConsoleHorizontalLayout");
    // The string repeats the spelling of the class and of its header. The compiler checks the
    // class name but not the string, so a rename of the class has to be weighed separately from a
    // change of the registered name.
    Types::Register<ConsoleVertictalLayout>("ConsoleVertictalLayout");
    Types::Register<ColumnsLayout>("ColumnsLayout");
    Types::Register<ConsoleColumnsLayout>("ConsoleColumnsLayout");
    Types::Register<ConsoleButton>("ConsoleButton");
    Types::Register<ConsoleText>("ConsoleText");
    Types::Register<ConsoleToggle>("ConsoleToggle");
    Types::Register<ConsoleSpace>("ConsoleSpace");
    Types::Register<ConsoleFlexibleSpace>("ConsoleFlexibleSpace");
    Types::Register<SplitterView>("SplitterView");
    Types::Register<ToolbarToggleButton>("ToolbarToggleButton");
    Types::Register<DropdownView>("DropdownView");
    Types::Register<InputFieldView>("InputFieldView");
    Types::Register<SliderView>("SliderView");
    // The handlers for engine and legacy input are both registered, whichever kind of input the
    // run uses. This list makes no choice between them; it just makes both names known.
    Types::Register<HotKeyEngineInputHandler>("HotKeyEngineInputHandler");
    Types::Register<HotKeyLegacyInputHandler>("HotKeyLegacyInputHandler");
    Types::Register<ThreeFingersTapLegacyInputHandler>("ThreeFingersTapLegacyInputHandler");
    Types::Register<OverlayButtonTriggerView>("OverlayButtonTriggerView");
    Types::Register<UiMovableObject>("UiMovableObject");
    Types::Register<FpsMeterOverlay>("FpsMeterOverlay");
    Types::Register<EngineLogConsolePage>("EngineLogConsolePage");
    Types::Register<EngineLogOverlay>("EngineLogOverlay");
    Types::Register<OverlayCounter>("OverlayCounter");
    Types::Register<LogRecordView>("LogRecordView");
    Types::Register<LogRecordDetailsView>("LogRecordDetailsView");
    // From here on the classes belong to the game, hence the explicit stowly. This one is a
    // different class from DragAndScaleGesture, which RegisterGalleryTypes enters under its own
    // name.
    Types::Register<stowly::DragAndScaleGestureDebug>("DragAndScaleGestureDebug");
    Types::Register<stowly::NavMeshViewer>("NavMeshViewer");
}

} // namespace nookwise
