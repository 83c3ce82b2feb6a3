/*
 * Looks up the shared overlay's controller afresh on each call and reaches the hands through it,
 * so nothing is cached here and a missing controller simply ends the call.
 */
#include "game/tutorials/TutorialOverlay.h"

#include "game/manager/GameManager.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/SlideTutorial.h"
#include "game/tutorials/framework/TutorialController.h"

namespace stowly {

TutorialController* TutorialOverlay::Controller() {
    if (const GameManager* game = GameManager::Instance()) {
        // A game manager without a controller leads to the same fallback as no game manager at
        // all.
        if (TutorialController* controller = game->GetTutorialController()) {
            return controller;
        }
    }
    return TutorialController::Current();
}

ClickTutorial* TutorialOverlay::Click() {
    TutorialController* controller = Controller();
    return controller != nullptr ? controller->GetClickTutorial() : nullptr;
}

SlideTutorial* TutorialOverlay::Slide() {
    TutorialController* controller = Controller();
    return controller != nullptr ? controller->GetSlideTutorial() : nullptr;
}

void TutorialOverlay::HideAll() {
    if (TutorialController* controller = Controller()) {
        controller->HideAll();
    }
}

} // namespace stowly
