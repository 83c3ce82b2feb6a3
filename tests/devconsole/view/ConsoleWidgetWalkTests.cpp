/*
 * Checks the order in which ConsoleWidgetWalk visits a tree of widgets, and that it copes with a
 * tree that grows meanwhile. The tests build the tree from named containers and let the visitor
 * append each name and a space to a string, so a single comparison covers both order and
 * completeness.
 */
#include <string>

#include <gtest/gtest.h>

#include "devconsole/view/ConsoleWidgetWalk.h"

namespace vantor::devconsole {
namespace {

// Plain widgets that only carry a name; the walk never touches their rectangles.
class NamedContainer : public IConsolePage {
public:
    explicit NamedContainer(std::string name) : _name(std::move(name)) {}
    const std::vector<IConsoleWidget*>& Widgets() const override { return _widgets; }
    // Keeps a plain pointer and does not own the widget; in these tests the widgets are handed
    // over as unique_ptr through AddOwnedWidget.
    void AddWidget(IConsoleWidget& widget) override { _widgets.push_back(&widget); }
    // Ends the test run if a walk should ask for a rectangle, as these widgets have none to
    // return.
    engine::RectTransform& GetRectTransform() const override { std::abort(); }
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
    const std::string& Title() const override { return _name; }

private:
    std::string _name;
    std::vector<IConsoleWidget*> _widgets;
};

std::string NameOf(IConsoleWidget& widget) {
    // The cast to a reference throws std::bad_cast for a widget of another type.
    return dynamic_cast<NamedContainer&>(widget).Title();
}

TEST(ConsoleWidgetWalk, ContainersComeBeforeTheirWidgetsForwardAndAfterThemBackward) {
    NamedContainer page("P");
    auto& c = page.AddOwnedWidget(std::make_unique<NamedContainer>("C"));
    c.AddOwnedWidget(std::make_unique<NamedContainer>("A"));
    auto& b = c.AddOwnedWidget(std::make_unique<NamedContainer>("B"));
    b.AddOwnedWidget(std::make_unique<NamedContainer>("B1"));
    b.AddOwnedWidget(std::make_unique<NamedContainer>("B2"));
    const std::vector<IConsolePage*> pages{&page};

    std::string forward;
    ConsoleWidgetWalk::Forward(pages, [&](IConsoleWidget& widget) { forward += NameOf(widget) + " "; });
    // The tree is P with C in it, C holds A and B, and B holds B1 and B2. B's widgets come
    // directly after B.
    EXPECT_EQ(forward, "P C A B B1 B2 ");

    std::string backward;
    ConsoleWidgetWalk::Backward(pages, [&](IConsoleWidget& widget) { backward += NameOf(widget) + " "; });
    EXPECT_EQ(backward, "A B B1 B2 C P ");
}

TEST(ConsoleWidgetWalk, AWidgetAddedDuringTheWalkIsVisitedToo) {
    NamedContainer page("P");
    page.AddOwnedWidget(std::make_unique<NamedContainer>("A"));
    const std::vector<IConsolePage*> pages{&page};
    std::string visited;
    ConsoleWidgetWalk::Forward(pages, [&](IConsoleWidget& widget) {
        visited += NameOf(widget) + " ";
        if (NameOf(widget) == "A") {
            // Adds to the page whose widgets are being visited. The list may move in memory as it
            // grows, so the walk must not rely on iterators taken before the visit. "Late" does
            // not match the condition, so one widget is added.
            page.AddOwnedWidget(std::make_unique<NamedContainer>("Late"));
        }
    });
    EXPECT_EQ(visited, "P A Late ");
}

} // namespace
} // namespace vantor::devconsole
