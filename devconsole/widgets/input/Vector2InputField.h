#pragma once

#include <memory>
#include <string>

#include "devconsole/widgets/input/MultipleValuesInputField.h"
#include "engine/core/math/Vector2.h"

namespace vantor::devconsole {

/// A Vector2 typed as 2 decimal fields labelled X:, Y:. Main thread only.
class Vector2InputField final : public MultipleValuesInputField<Vector2InputField, engine::Vector2, 2> {
public:
    /// The fields on a new row, which the field owns until it is added to a container.
    Vector2InputField();
    /// The fields on a new property row titled `title`.
    explicit Vector2InputField(std::string title);
    /// The fields appended to `container`, which must outlive this field.
    explicit Vector2InputField(IConsoleContainerWidget& container);

    /// A new field on a row of its own, appended to `container`, which owns it.
    static Vector2InputField& AddVector2InputField(IConsoleContainerWidget& container);
    /// A new field on a property row titled `title`, appended to `container`, which owns it.
    static Vector2InputField& AddVector2Property(IConsoleContainerWidget& container, std::string title);

private:
    Vector2InputField(IConsoleContainerWidget& layout, std::unique_ptr<IConsoleContainerWidget>&& owned);
    explicit Vector2InputField(std::unique_ptr<IConsoleContainerWidget> row);

    FloatInputField& _xInputField;
    FloatInputField& _yInputField;
};

} // namespace vantor::devconsole
