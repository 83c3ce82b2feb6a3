/*
 * Declares static helpers that show a message, a loading indicator or a hint through a given
 * `IAlertsService` and return a reference to the alert. The texts share one type, so an argument's
 * position and the method's name decide whether it is read as message, key or tag, and a mix-up
 * still compiles.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "toolkit/alerts/IAlertsService.h"

namespace quillora {

/// Shorthands that fill `AlertOptions` and show them. Messages last `Duration` seconds after their fade-in; loading
/// indicators stay until closed and ignore taps and back presses; hints are messages without the shade.
class AlertsServiceExtensions {
public:
    using Text = std::optional<std::string>;

    // An absent key shows the message as it is, and an absent tag leaves the alert unnamed.
    static engine::Ref<IAlert> ShowMessage(IAlertsService& service, Text message, Text localizationKey, Text tag,
                                           float duration);
    static engine::Ref<IAlert> ShowMessage(IAlertsService& service, Text message,
                                           float duration = AlertOptions::DefaultDuration);
    // Message and hint forms that take a key have no default duration, so the caller must state
    // one.
    static engine::Ref<IAlert> ShowMessage(IAlertsService& service, Text message, Text localizationKey, float duration);
    // With "Hi", "x", 2.0f this form takes "x" as the tag, while `ShowMessage` takes it as the
    // localization key.
    static engine::Ref<IAlert> ShowMessageWithTag(IAlertsService& service, Text message, Text tag,
                                                  float duration = AlertOptions::DefaultDuration);
    static engine::Ref<IAlert> ShowMessageWithTag(IAlertsService& service, Text message, Text localizationKey, Text tag,
                                                  float duration);

    static engine::Ref<IAlert> ShowLoadingIndicator(IAlertsService& service, Text message, Text localizationKey,
                                                    Text tag);
    // The second text is a key here, but a tag in the tagged form with two texts.
    static engine::Ref<IAlert> ShowLoadingIndicator(IAlertsService& service, Text message, Text localizationKey);
    static engine::Ref<IAlert> ShowLoadingIndicator(IAlertsService& service, Text message);
    // Keep the returned reference: without a tag it is the way to close this one.
    static engine::Ref<IAlert> ShowLoadingIndicator(IAlertsService& service);
    static engine::Ref<IAlert> ShowLoadingIndicatorWithTag(IAlertsService& service, Text message, Text localizationKey,
                                                           Text tag);
    static engine::Ref<IAlert> ShowLoadingIndicatorWithTag(IAlertsService& service, Text message, Text tag);
    // The single text names the alert and is not displayed.
    static engine::Ref<IAlert> ShowLoadingIndicatorWithTag(IAlertsService& service, Text tag);

    static engine::Ref<IAlert> ShowHint(IAlertsService& service, Text message, Text localizationKey, Text tag,
                                        float duration);
    static engine::Ref<IAlert> ShowHint(IAlertsService& service, Text message, Text localizationKey, float duration);
    static engine::Ref<IAlert> ShowHint(IAlertsService& service, Text message,
                                        float duration = AlertOptions::DefaultDuration);
    // Takes its texts in the same order as the full `ShowHint`: message, key, tag.
    static engine::Ref<IAlert> ShowHintWithTag(IAlertsService& service, Text message, Text localizationKey, Text tag,
                                               float duration);
    // Skips the key, so the second text is the tag.
    static engine::Ref<IAlert> ShowHintWithTag(IAlertsService& service, Text message, Text tag,
                                               float duration = AlertOptions::DefaultDuration);

    /// The duration of loading indicators: until closed.
    static constexpr float UntilClosed = -1.0f;
};

} // namespace quillora
