#pragma once

namespace quillora {

class IBackButtonPressedEventArgs;

/// The three answers a handler gives, by name.
class BackButtonPressedEventArgsExtensions {
public:
    BackButtonPressedEventArgsExtensions() = delete;

    static void Hold(IBackButtonPressedEventArgs& args);
    static void Suppress(IBackButtonPressedEventArgs& args);
    static void PassThrough(IBackButtonPressedEventArgs& args);
};

} // namespace quillora
