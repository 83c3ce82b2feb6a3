#pragma once

#include <memory>
#include <string>

#include "devconsole/widgets/input/MultipleValuesInputField.h"
#include "engine/core/math/Vector3.h"

namespace vantor::devconsole {

/// A Vector3 typed as 3 decimal fields labelled X:, Y:, Z:. Main thread only.
class Vector3InputField final : public MultipleValuesInputField<Vector3InputField, engine::Vector3, 3> {
public:
    /// The fields on a new row, which the field owns until it is added to a container.
    Vector3InputField();
    /// The fields on a new property row titled `title`.
    explicit Vector3InputField(std::string title);
    /// The fields appended to `container`, which must outlive this field.
    explicit Vector3InputField(IConsoleContainerWidget& container);

    /// A new field on a row of its own, appended to `container`, which owns it.
    static Vector3InputField& AddVector3InputField(IConsoleContainerWidget& container);
    /// A new field on a property row titled `title`, appended to `container`, which owns it.
    static Vector3InputField& AddVector3Property(IConsoleContainerWidget& container, std::string title);

private:
    Vector3InputField(IConsoleContainerWidget& layout, std::unique_ptr<IConsoleContainerWidget>&& owned);
    explicit Vector3InputField(std::unique_ptr<IConsoleContainerWidget> row);

    FloatInputField& _xInputField;
    FloatInputField& _yInputField;
    FloatInputField& _zInputField;
};

} // namespace vantor::devconsole
