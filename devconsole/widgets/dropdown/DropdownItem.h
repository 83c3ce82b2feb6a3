#pragma once

#include <memory>
#include <string>

#include "engine/canvas/Dropdown.h"

namespace vantor::devconsole {

/// A value and the dropdown entry that shows it; the entry is created with the item and shared with the control's
/// list, so that writing `Text` changes what the list shows. Main thread only.
template <class T>
class DropdownItem {
public:
    explicit DropdownItem(T value, std::string text = {})
        : _option(std::make_shared<engine::DropdownOption>(engine::DropdownOption{std::move(text)})),
          _value(std::move(value)) {}

    const std::shared_ptr<engine::DropdownOption>& Option() const { return _option; }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }
    const std::string& Text() const { return _option->text; }
    void SetText(std::string text) { _option->text = std::move(text); }

private:
    std::shared_ptr<engine::DropdownOption> _option;
    T _value;
};

} // namespace vantor::devconsole
