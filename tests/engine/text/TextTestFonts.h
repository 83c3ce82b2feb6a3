#pragma once

#include <string>
#include <string_view>

#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine::testing {

/// Right-to-left text as the toolkit hands it to the text engine: mirrored into display order.
inline std::string Mirrored(std::u32string_view logical) {
    std::string out;
    for (auto it = logical.rbegin(); it != logical.rend(); ++it) {
        Utf8::Append(out, *it);
    }
    return out;
}

} // namespace engine::testing
