/*
 * Checks how presses of the back button travel through a stack of handlers. A press starts at the
 * newest handler, and the answer left in the arguments decides what follows: PassThrough goes on
 * to the one below, Suppress ends this press only, and Hold, which also applies when nobody
 * answers, blocks the handler for later presses too. Handlers write their names into a shared
 * journal, so the expected lists show who was asked and in which order. Changes made to the stack
 * during a press wait until the walk is over.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "toolkit/input/BackButtonController.h"
#include "toolkit/input/BackButtonPressedEventArgsExtensions.h"
#include "toolkit/input/IBackButtonHandler.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"

namespace quillora {
namespace {

using Calls = std::vector<std::string>;

/// A handler that notes its name in a shared journal and then does what the test tells it to.
class Handler final : public IBackButtonHandler {
public:
    Handler(std::string name, Calls& journal) : _name(std::move(name)), _journal(journal) {}

    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        // Noted before the answer runs, so a handler that throws still appears in the journal.
        _journal.push_back(_name);
        // With no answer set the arguments stay as they came, which is how the tests play a
        // handler that ignores the press.
        if (answer) {
            answer(args);
        }
    }
    std::string ToString() const override { return _name; }
    const engine::Lifetime& GetLifetime() const { return _lifetime; }

    std::function<void(IBackButtonPressedEventArgs&)> answer;

private:
    // Ends together with the handler, which gives a controller a way to drop one that is destroyed
    // without being removed.
    engine::Lifetime _lifetime;
    std::string _name;
    Calls& _journal;
};

// Lets a test start a press by hand, without any input device.
class TestController final : public BackButtonController {
public:
    void Press() { PropagateBackButtonPressed(); }
};

class BackButtonControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
    }

    // Clears the journal first, so the result names only the handlers asked by this one press.
    Calls Press() {
        calls.clear();
        controller.Press();
        return calls;
    }
    // Each handler has its own allocation, so the returned reference stays valid while the vector
    // grows.
    Handler& Make(std::string name) { return *handlers.emplace_back(std::make_unique<Handler>(name, calls)); }

    // The order of these three members matters. Handlers are destroyed first, while the controller
    // that may still list them and the journal they refer to are alive.
    Calls calls;
    TestController controller;
    std::vector<std::unique_ptr<Handler>> handlers;
};

TEST_F(BackButtonControllerTest, EmptyStackPressDoesNothing) {
    EXPECT_EQ(Press(), Calls{});
    EXPECT_EQ(controller.Count(), 0u);
}

// Passing a press on doesn't hold a handler, so B is asked again the second time, while A stays
// held from the first.
TEST_F(BackButtonControllerTest, NewestHandlerIsAskedFirstAndPassThroughReachesTheOneBelow) {
    Handler& a = Make("A");
    Handler& b = Make("B");
    controller.Add(a);
    controller.Add(b);
    b.answer = BackButtonPressedEventArgsExtensions::PassThrough;
    a.answer = BackButtonPressedEventArgsExtensions::Hold;

    EXPECT_EQ(Press(), (Calls{"B", "A"}));
    EXPECT_EQ(Press(), (Calls{"B"})) << "A is held now: B passes the press on, and it stops at A uncalled";
}

TEST_F(BackButtonControllerTest, UnansweredPressHoldsTheHandlerUntilItIsRemoved) {
    Handler& a = Make("A");
    Handler& b = Make("B");
    controller.Add(a);
    controller.Add(b);

    // B gives no answer and no handler came before it, so it counts as held; A isn't reached
    // although it is free.
    EXPECT_EQ(Press(), (Calls{"B"}));
    EXPECT_EQ(Press(), Calls{}) << "a held handler blocks every later press";
    // Removing the held handler is what lifts the block, and the next press starts at A.
    controller.Remove(b);
    EXPECT_EQ(Press(), (Calls{"A"}));
}

TEST_F(BackButtonControllerTest, SuppressTakesEachPressWithoutBlockingTheNext) {
    Handler& a = Make("A");
    Handler& b = Make("B");
    controller.Add(a);
    controller.Add(b);
    b.answer = BackButtonPressedEventArgsExtensions::Suppress;

    EXPECT_EQ(Press(), (Calls{"B"}));
    EXPECT_EQ(Press(), (Calls{"B"}));
}

// One set of arguments serves the whole walk. C's PassThrough is still in it when B and A leave it
// alone, whereas a silent handler at the top would have been held.
TEST_F(BackButtonControllerTest, AnswerCarriesOverToHandlersThatDoNotAnswer) {
    Handler& a = Make("A");
    Handler& b = Make("B");
    Handler& c = Make("C");
    controller.Add(a);
    controller.Add(b);
    controller.Add(c);
    c.answer = BackButtonPressedEventArgsExtensions::PassThrough;

    EXPECT_EQ(Press(), (Calls{"C", "B", "A"})) << "B reads PassThrough still and lets the press go on";
}

TEST_F(BackButtonControllerTest, ThrowingHandlerIsLoggedAndItsAnswerSoFarCounts) {
    Handler& a = Make("A");
    Handler& b = Make("B");
    controller.Add(a);
    controller.Add(b);
    b.answer = [](IBackButtonPressedEventArgs& args) {
        // The answer is given before the throw, so the walk goes on to A; the exception itself
        // costs one logged error and never leaves the controller.
        BackButtonPressedEventArgsExtensions::PassThrough(args);
        throw std::runtime_error("broken screen");
    };
    const std::size_t errors = engine::Log::ErrorCount();

    EXPECT_EQ(Press(), (Calls{"B", "A"}));
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
}

TEST_F(BackButtonControllerTest, HandlerAddedTwiceIsRefusedWithWarning) {
    Handler& a = Make("A");
    std::vector<std::string> warnings;
    engine::Lifetime listener;
    engine::Log::MessageLogged().SubscribeFor(listener, [&warnings](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.push_back(entry.message);
        }
    });
    controller.Add(a);
    controller.Add(a);

    EXPECT_EQ(controller.Count(), 1u);
    // The text is compared letter by letter, so the controller's message and this line have to
    // change together.
    EXPECT_EQ(warnings, (Calls{"The handelr A already exists in queue."}));
}

TEST_F(BackButtonControllerTest, RemovalDuringPressTakesEffectAfterTheWalk) {
    Handler& a = Make("A");
    Handler& b = Make("B");
    controller.Add(a);
    controller.Add(b);
    b.answer = [this, &b](IBackButtonPressedEventArgs& args) {
        // Removes the handler that is being asked at that moment. The walk must not be disturbed
        // by it, so the removal is put off until the press has ended.
        controller.Remove(b);
        BackButtonPressedEventArgsExtensions::Suppress(args);
    };

    EXPECT_EQ(Press(), (Calls{"B"})) << "the same press doesn't reach A";
    EXPECT_EQ(controller.Count(), 1u);
    EXPECT_EQ(Press(), (Calls{"A"}));
}

TEST_F(BackButtonControllerTest, HandlerAddedDuringPressIsOnTopForTheNextOne) {
    Handler& a = Make("A");
    Handler& c = Make("C");
    controller.Add(a);
    a.answer = [this, &c](IBackButtonPressedEventArgs& args) {
        // C becomes the newest handler but isn't asked in the running press; it takes its place at
        // the top only for the next one.
        controller.Add(c);
        BackButtonPressedEventArgsExtensions::Suppress(args);
    };
    c.answer = BackButtonPressedEventArgsExtensions::Suppress;

    EXPECT_EQ(Press(), (Calls{"A"}));
    EXPECT_EQ(Press(), (Calls{"C"}));
}

// Operations queued during a press apply in the order they came: the last one on a handler wins.
TEST_F(BackButtonControllerTest, LastOperationOnAHandlerDuringPressWins) {
    struct Case {
        const char* name;
        bool startsInStack;
        std::vector<bool> operations; // true adds, false removes
        bool endsInStack;
    };
    const std::vector<Case> cases{
        {"added then removed", false, {true, false}, false},
        {"removed then added", true, {false, true}, true},
        {"added, removed, added", false, {true, false, true}, true},
        {"removed then added while absent", false, {false, true}, true},
    };
    for (const Case& test : cases) {
        // A new controller, journal and pair of handlers for every case, so no result depends on
        // the case before.
        TestController local;
        Calls journal;
        Handler presser("P", journal);
        Handler subject("S", journal);
        subject.answer = BackButtonPressedEventArgsExtensions::Suppress;
        if (test.startsInStack) {
            local.Add(subject);
        }
        // Added last and therefore on top: it is asked first, and its Suppress keeps the press
        // from the subject.
        local.Add(presser);
        // Capturing by reference is fine because the press happens within the same pass of the
        // loop, while the case and the handlers still exist.
        presser.answer = [&](IBackButtonPressedEventArgs& args) {
            for (const bool add : test.operations) {
                add ? local.Add(subject) : local.Remove(subject);
            }
            BackButtonPressedEventArgsExtensions::Suppress(args);
        };
        local.Press();
        // The presser always stays, so a count of 2 means that the subject is in the stack and 1
        // that it isn't. In the second case the removal comes first and the add last, which leaves
        // 2.
        EXPECT_EQ(local.Count(), test.endsInStack ? 2u : 1u) << test.name;
    }
}

// The first add is only waiting when the second comes, so the check for duplicates has to look at
// waiting operations as well as the stack. The final count of 2 is A and C.
TEST_F(BackButtonControllerTest, AddingDuringPressAHandlerAlreadyDueIsRefused) {
    Handler& a = Make("A");
    Handler& c = Make("C");
    controller.Add(a);
    a.answer = [this, &c](IBackButtonPressedEventArgs& args) {
        controller.Add(c);
        controller.Add(c);
        BackButtonPressedEventArgsExtensions::Suppress(args);
    };
    Press();
    EXPECT_EQ(controller.Count(), 2u);
}

TEST_F(BackButtonControllerTest, DestroyedHandlerLeavesTheStack) {
    Handler& a = Make("A");
    controller.Add(a);
    {
        Handler gone("Gone", calls);
        controller.Add(gone);
        EXPECT_EQ(Press(), (Calls{"Gone"}));
    }
    EXPECT_EQ(controller.Count(), 1u);
    EXPECT_EQ(Press(), (Calls{"A"})) << "the held handler that died no longer blocks the stack";
}

} // namespace
} // namespace quillora
