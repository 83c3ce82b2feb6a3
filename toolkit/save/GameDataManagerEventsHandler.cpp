#include "toolkit/save/GameDataManagerEventsHandler.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "toolkit/save/GameDataManager.h"

namespace quillora {

void GameDataManagerEventsHandler::HandleCreated() {
    engine::Application::PauseChanged().Subscribe(*this, &GameDataManagerEventsHandler::HandlePauseChanged);
    engine::Application::QuitRequested().Subscribe(*this, &GameDataManagerEventsHandler::HandleQuitRequested);
}

void GameDataManagerEventsHandler::HandleDestroyed() {
    Close();
}

void GameDataManagerEventsHandler::HandlePauseChanged(bool paused) {
    if (!paused) {
        return;
    }
    _lastSaveFrame = engine::Time::FrameCount();
    GameDataManager::Instance().SaveAll();
}

void GameDataManagerEventsHandler::HandleQuitRequested() {
    Close();
}

void GameDataManagerEventsHandler::Close() {
    // The process outlives neither a quit nor this object, so the closing save happens once; a pause that saved in
    // this very frame already wrote everything.
    if (_closed) {
        return;
    }
    _closed = true;
    if (_lastSaveFrame == engine::Time::FrameCount()) {
        return;
    }
    ApplicationClosing.Raise();
}

} // namespace quillora
