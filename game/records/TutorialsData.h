#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// The one-time tutorial flags: each is true until the player has done what its hint asks.
struct TutorialsData {
    /// Stored under the flag names.
    static void Describe(engine::TypeBuilder<TutorialsData>& type);

    bool TapToPin = true;
    bool TapToStart = true;
    bool TapToHome = true;
    bool EarnStars = true;
    bool HomeTapToPin = true;
    bool HomeTapToStart = true;
};

} // namespace stowly
