#include "devconsole/widgets/input/Vector3InputField.h"

#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"

namespace vantor::devconsole {
namespace {

constexpr std::array<std::string_view, 3> Labels{"X:", "Y:", "Z:"};

} // namespace

Vector3InputField::Vector3InputField(IConsoleContainerWidget& layout, std::unique_ptr<IConsoleContainerWidget>&& owned)
    : MultipleValuesInputField(layout, std::move(owned), Labels), _xInputField(ComponentField(0)),
      _yInputField(ComponentField(1)), _zInputField(ComponentField(2)) {}

Vector3InputField::Vector3InputField() : Vector3InputField(ConsoleHorizontalLayout::Create(), nullptr) {}

Vector3InputField::Vector3InputField(std::string title)
    : Vector3InputField(ConsolePropertyLayout::Create(std::move(title))) {}

// The row comes as the base's own pointer type, so that the move binds to the reference with no converted copy made
// before `*row` is read; the base moves it only after its address was taken.
Vector3InputField::Vector3InputField(std::unique_ptr<IConsoleContainerWidget> row)
    : Vector3InputField(*row, std::move(row)) {} // NOLINT(bugprone-use-after-move)

Vector3InputField::Vector3InputField(IConsoleContainerWidget& container) : Vector3InputField(container, nullptr) {}

Vector3InputField& Vector3InputField::AddVector3InputField(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<Vector3InputField>());
}

Vector3InputField& Vector3InputField::AddVector3Property(IConsoleContainerWidget& container, std::string title) {
    return container.AddOwnedWidget(std::make_unique<Vector3InputField>(std::move(title)));
}

} // namespace vantor::devconsole
