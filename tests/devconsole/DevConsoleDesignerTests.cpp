/*
 * Checks the designer's queue of start-up actions, which runs in passes, and how a console behaves
 * before it is initialised.
 */
#include <string>

#include <gtest/gtest.h>

#include "devconsole/DevConsole.h"
#include "devconsole/DevConsoleDesigner.h"
#include "engine/core/Errors.h"

namespace vantor::devconsole {
namespace {

TEST(DevConsoleDesigner, ActionsAddedWhileAPassRunsFormTheNextPass) {
    DevConsole console;
    DevConsoleDesigner designer(console);
    std::string order;
    designer.AddInitializeAction([&order](IDevConsoleDesigner& again) {
        order += "a";
        // Queued during the first pass, this waits for the second, so "b" still comes before it;
        // running it at once would give "acb".
        again.AddInitializeAction([&order](IDevConsoleDesigner&) { order += "c"; });
    });
    designer.AddInitializeAction([&order](IDevConsoleDesigner&) { order += "b"; });
    designer.InvokeInitializeActions();
    EXPECT_EQ(order, "abc");
}

TEST(DevConsoleDesigner, AnActionThatKeepsAddingItselfStopsInPass513) {
    DevConsole console;
    DevConsoleDesigner designer(console);
    int passes = 0;
    // The type is spelled out because the lambda captures itself by reference, which `auto` would
    // not allow.
    std::function<void(IDevConsoleDesigner&)> again = [&](IDevConsoleDesigner& d) {
        ++passes;
        d.AddInitializeAction(again);
    };
    designer.AddInitializeAction(again);
    try {
        designer.InvokeInitializeActions();
        FAIL() << "the cycle went unnoticed";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Invokation cycle detected."));
    }
    // Each pass holds one action, so the runs count the passes: the limit is used up in full, and
    // the error comes before the action runs again.
    EXPECT_EQ(passes, DevConsoleDesigner::MaxInitializePasses);
}

TEST(DevConsole, OpenAndCloseBeforeStartUpAreRefusedAndTheViewlessConsoleReadsClosed) {
    DevConsole console;
    EXPECT_FALSE(console.IsOpen());
    EXPECT_FALSE(console.IsOverlayVisible());
    EXPECT_EQ(console.Dashboard(), nullptr);
    // Unlike Open and Close, this must return quietly before start-up; an exception here would
    // fail the test.
    console.MoveToPage(3);
    try {
        console.Open();
        FAIL() << "Open before Init";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Dev console is not inited yet.");
    }
    EXPECT_THROW(console.Close(), engine::InvalidOperationError);
}

} // namespace
} // namespace vantor::devconsole
