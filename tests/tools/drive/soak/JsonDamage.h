#pragma once

// Damaged copies of a well-formed JSON text, as a broken disk, an old or hostile save or a bad remote configuration
// would hand them to the game: cut short, values of the wrong type, nulls, huge numbers, indexes out of range,
// unknown ids and ids that climb out of their folder.

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace nookwise::testing {

/// A name that no file of the game carries, so that a file written outside the data folder through a damaged id
/// can be found by it.
inline std::string EscapeToken() {
    return "nookwise-soak-escape";
}

/// Makes damaged copies of one text, each reproducible from the seed it was made with.
class JsonDamage {
public:
    explicit JsonDamage(nlohmann::json whole) : _whole(std::move(whole)) { Collect(_whole, ""); }

    /// A damaged copy of the text; one to three values are spoiled, and one copy in eight is also cut short.
    std::string Make(std::uint32_t seed) const {
        std::mt19937 random(seed);
        nlohmann::json copy = _whole;
        const int spoils = std::uniform_int_distribution<int>(1, 3)(random);
        for (int spoil = 0; spoil < spoils && !_paths.empty(); ++spoil) {
            const auto at = std::uniform_int_distribution<std::size_t>(0, _paths.size() - 1)(random);
            const nlohmann::json::json_pointer pointer(_paths[at]);
            if (copy.contains(pointer)) {
                copy[pointer] = Spoiled(copy[pointer], random);
            }
        }
        std::string text = copy.dump();
        if (std::uniform_int_distribution<int>(0, 7)(random) == 0) {
            text.resize(std::uniform_int_distribution<std::size_t>(0, text.size())(random));
        }
        return text;
    }

private:
    void Collect(const nlohmann::json& value, const std::string& path) {
        _paths.push_back(path);
        if (value.is_object()) {
            for (const auto& [key, member] : value.items()) {
                Collect(member, path + "/" + Escaped(key));
            }
        } else if (value.is_array()) {
            for (std::size_t index = 0; index < value.size(); ++index) {
                Collect(value[index], path + "/" + std::to_string(index));
            }
        }
    }

    static std::string Escaped(const std::string& key) {
        std::string escaped;
        for (const char c : key) {
            escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return escaped;
    }

    static nlohmann::json Spoiled(const nlohmann::json& value, std::mt19937& random) {
        const std::vector<nlohmann::json> spoils = {
            nullptr,
            "a word",
            nlohmann::json::array({1, "two", nullptr}),
            nlohmann::json::object({{"unknown", true}}),
            true,
            1e300,
            -1e300,
            std::numeric_limits<std::int64_t>::max(),
            std::numeric_limits<std::int64_t>::min(),
            std::numeric_limits<std::uint64_t>::max(),
            -1,
            1000000000,
            0.5,
            "no-such-id",
            "",
            "../" + EscapeToken(),
            "../../../" + EscapeToken(),
            "/" + EscapeToken(),
            "levels/../../" + EscapeToken(),
        };
        if (value.is_array() && !value.empty() && std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            nlohmann::json longer = value; // an index or a count past the end of what the game knows
            for (int copy = 0; copy < 50; ++copy) {
                longer.push_back(value.back());
            }
            return longer;
        }
        return spoils[std::uniform_int_distribution<std::size_t>(0, spoils.size() - 1)(random)];
    }

    nlohmann::json _whole;
    std::vector<std::string> _paths;
};

} // namespace nookwise::testing
