/*
 * Checks which key names the hot key handler accepts, by running a table of names through
 * IsSupportedKey.
 */
#include <gtest/gtest.h>

#include "devconsole/triggers/HotKeyEngineInputHandler.h"

namespace vantor::devconsole {
namespace {

TEST(HotKeyEngineInputHandler, AcceptsTheEditingKeysLettersDigitsAndFunctionKeysOnly) {
    struct Case {
        const char* key;
        bool supported;
    };
    // The refused names mark the limits: f12 is accepted and f13 is not, and arrows, modifiers,
    // punctuation and the empty name are turned down.
    const Case cases[] = {{"d", true},       {"0", true},         {"f1", true},     {"f12", true}, {"keypad7", true},
                          {"keypad+", true}, {"backspace", true}, {"pageup", true}, {"up", false}, {"ctrl", false},
                          {"f13", false},    {";", false},        {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(HotKeyEngineInputHandler::IsSupportedKey(c.key), c.supported) << c.key;
    }
}

} // namespace
} // namespace vantor::devconsole
