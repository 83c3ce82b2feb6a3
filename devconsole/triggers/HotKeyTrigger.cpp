/*
 * Creates a scene object with a key watcher on the first bind and hands it the console, key and
 * modifiers.
 */
#include "devconsole/triggers/HotKeyTrigger.h"

#include "devconsole/triggers/HotKeyEngineInputHandler.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

HotKeyTrigger::HotKeyTrigger(std::string key, KeyModifiers modifiers)
    : _keyCode(std::move(key)), _keyModifiers(modifiers) {}

void HotKeyTrigger::BindToDevConsole(IDevConsoleDesigner&, IDevConsole& console) {
    // Later binds reuse the watcher; a second one would react to the same press and undo the
    // toggle.
    if (!_inputHandler) {
        engine::SceneObject& object = engine::SceneObject::Create("HotKeyEngineInputHandler");
        object.DontDestroyOnLoad();
        _inputHandler = object.AddComponent<HotKeyEngineInputHandler>();
    }
    _inputHandler->BindToDevConsole(console, _keyCode, _keyModifiers);
}

} // namespace vantor::devconsole
