#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The system clipboard, for text. Without a display (the driver, the tests) it is a clipboard of this process alone,
/// so that copying never fails. Main thread only.
class Clipboard {
public:
    /// The clipboard's text; empty when it holds none.
    static std::string GetText();
    static void SetText(std::string_view text);
};

} // namespace engine
