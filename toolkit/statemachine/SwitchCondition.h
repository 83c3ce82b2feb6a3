#pragma once

#include <optional>
#include <string>

namespace zorn::statemachine {

/// One rule of an animator randomizer: when the bool parameter `_conditionParameter` holds (or is not named), the
/// int parameter `_selectorParameter` gets a draw in [0, `_totalVariants`).
class SwitchCondition {
public:
    SwitchCondition() = default;
    SwitchCondition(std::string conditionParameter, std::string selectorParameter, int totalVariants)
        : _conditionParameter(std::move(conditionParameter)), _selectorParameter(std::move(selectorParameter)),
          _totalVariants(totalVariants) {}

    /// The condition's hash, or none when no condition is named.
    std::optional<int> ConditionParameter();
    int SelectorParameter();
    int TotalVariants() const { return _totalVariants; }

private:
    std::string _conditionParameter;
    std::string _selectorParameter;
    int _totalVariants = 0;
    std::optional<int> _conditionParameterHash;
    std::optional<int> _selectorParameterHash;
};

} // namespace zorn::statemachine
