/*
 * Each function writes one fixed answer into the press's arguments and replaces whatever was
 * there, so the last call made before a handler returns is the one that counts.
 */
#include "toolkit/input/BackButtonPressedEventArgsExtensions.h"

#include "toolkit/input/IBackButtonPressedEventArgs.h"

namespace quillora {

void BackButtonPressedEventArgsExtensions::Hold(IBackButtonPressedEventArgs& args) {
    args.SetResult(BackButtonPressedEventResult::Hold);
}

void BackButtonPressedEventArgsExtensions::Suppress(IBackButtonPressedEventArgs& args) {
    args.SetResult(BackButtonPressedEventResult::Suppress);
}

void BackButtonPressedEventArgsExtensions::PassThrough(IBackButtonPressedEventArgs& args) {
    args.SetResult(BackButtonPressedEventResult::PassThrough);
}

} // namespace quillora
