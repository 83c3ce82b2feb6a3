#include "devconsole/widgets/input/Vector2InputField.h"

#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"

namespace vantor::devconsole {
namespace {

constexpr std::array<std::string_view, 2> Labels{"X:", "Y:"};

} // namespace

Vector2InputField::Vector2InputField(IConsoleContainerWidget& layout, std::unique_ptr<IConsoleContainerWidget>&& owned)
    : MultipleValuesInputField(layout, std::move(owned), Labels), _xInputField(ComponentField(0)),
      _yInputField(ComponentField(1)) {}

Vector2InputField::Vector2InputField() : Vector2InputField(ConsoleHorizontalLayout::Create(), nullptr) {}

Vector2InputField::Vector2InputField(std::string title)
    : Vector2InputField(ConsolePropertyLayout::Create(std::move(title))) {}

// The row comes as the base's own pointer type, so that the move binds to the reference with no converted copy made
// before `*row` is read; the base moves it only after its address was taken.
Vector2InputField::Vector2InputField(std::unique_ptr<IConsoleContainerWidget> row)
    : Vector2InputField(*row, std::move(row)) {} // NOLINT(bugprone-use-after-move)

Vector2InputField::Vector2InputField(IConsoleContainerWidget& container) : Vector2InputField(container, nullptr) {}

Vector2InputField& Vector2InputField::AddVector2InputField(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<Vector2InputField>());
}

Vector2InputField& Vector2InputField::AddVector2Property(IConsoleContainerWidget& container, std::string title) {
    return container.AddOwnedWidget(std::make_unique<Vector2InputField>(std::move(title)));
}

} // namespace vantor::devconsole
