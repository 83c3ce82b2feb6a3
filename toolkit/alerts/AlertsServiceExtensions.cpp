/*
 * Turns short calls into filled `AlertOptions` and hands them to the service's `ShowAlert`. Three
 * private builders set the options, `Loading` and `Hint` starting from `Message` and changing what
 * differs. Each family has one full overload that calls its builder; the shorter and tagged forms
 * fill the gaps with absent values and forward to it, so a change to a whole family belongs in
 * those two places. Texts are taken by value and moved along the way.
 */
#include "toolkit/alerts/AlertsServiceExtensions.h"

namespace quillora {
namespace {

using Text = AlertsServiceExtensions::Text;

// Shade on, no indicator and closing by tap are left as `AlertOptions` defaults them.
AlertOptions Message(Text message, Text localizationKey, Text tag, float duration) {
    AlertOptions options;
    options.Message = std::move(message);
    options.LocalizationKey = std::move(localizationKey);
    options.Tag = std::move(tag);
    options.Duration = duration;
    return options;
}

// `UntilClosed` is -1, which fails the `duration > 0` test that starts the closing timer in
// `CommonAlert`. As taps and back presses don't close it either, the caller needs the returned
// reference or a tag to end it.
AlertOptions Loading(Text message, Text localizationKey, Text tag) {
    AlertOptions options =
        Message(std::move(message), std::move(localizationKey), std::move(tag), AlertsServiceExtensions::UntilClosed);
    options.ShowLoadingIndicator = true;
    options.AllowCloseByClick = false;
    return options;
}

// Dropping the shade is the one change from a message, so a hint still closes on a tap.
AlertOptions Hint(Text message, Text localizationKey, Text tag, float duration) {
    AlertOptions options = Message(std::move(message), std::move(localizationKey), std::move(tag), duration);
    options.ShowShade = false;
    return options;
}

} // namespace

engine::Ref<IAlert> AlertsServiceExtensions::ShowMessage(IAlertsService& service, Text message, Text localizationKey,
                                                         Text tag, float duration) {
    return service.ShowAlert(Message(std::move(message), std::move(localizationKey), std::move(tag), duration));
}
// `{}` becomes an absent `Text`, which is not the same as an empty one: without a key
// `CommonAlert` shows the message as it is, while an empty key would still be looked up.
engine::Ref<IAlert> AlertsServiceExtensions::ShowMessage(IAlertsService& service, Text message, float duration) {
    return ShowMessage(service, std::move(message), {}, {}, duration);
}
engine::Ref<IAlert> AlertsServiceExtensions::ShowMessage(IAlertsService& service, Text message, Text localizationKey,
                                                         float duration) {
    return ShowMessage(service, std::move(message), std::move(localizationKey), {}, duration);
}
// The second text is the tag here, and the key is passed as absent.
engine::Ref<IAlert> AlertsServiceExtensions::ShowMessageWithTag(IAlertsService& service, Text message, Text tag,
                                                                float duration) {
    return ShowMessage(service, std::move(message), {}, std::move(tag), duration);
}
engine::Ref<IAlert> AlertsServiceExtensions::ShowMessageWithTag(IAlertsService& service, Text message,
                                                                Text localizationKey, Text tag, float duration) {
    return ShowMessage(service, std::move(message), std::move(localizationKey), std::move(tag), duration);
}

// Takes no duration, because `Loading` supplies it.
engine::Ref<IAlert> AlertsServiceExtensions::ShowLoadingIndicator(IAlertsService& service, Text message,
                                                                  Text localizationKey, Text tag) {
    return service.ShowAlert(Loading(std::move(message), std::move(localizationKey), std::move(tag)));
}
engine::Ref<IAlert> AlertsServiceExtensions::ShowLoadingIndicator(IAlertsService& service, Text message,
                                                                  Text localizationKey) {
    return ShowLoadingIndicator(service, std::move(message), std::move(localizationKey), {});
}
engine::Ref<IAlert> AlertsServiceExtensions::ShowLoadingIndicator(IAlertsService& service, Text message) {
    return ShowLoadingIndicator(service, std::move(message), {}, {});
}
// With no texts there is no tag to close by, which leaves the returned reference as the handle on
// the alert.
engine::Ref<IAlert> AlertsServiceExtensions::ShowLoadingIndicator(IAlertsService& service) {
    return ShowLoadingIndicator(service, {}, {}, {});
}
engine::Ref<IAlert> AlertsServiceExtensions::ShowLoadingIndicatorWithTag(IAlertsService& service, Text message,
                                                                         Text localizationKey, Text tag) {
    return ShowLoadingIndicator(service, std::move(message), std::move(localizationKey), std::move(tag));
}
engine::Ref<IAlert> AlertsServiceExtensions::ShowLoadingIndicatorWithTag(IAlertsService& service, Text message,
                                                                         Text tag) {
    return ShowLoadingIndicator(service, std::move(message), {}, std::move(tag));
}
// The lone text is a tag; `ShowLoadingIndicator` with one text would display it instead.
engine::Ref<IAlert> AlertsServiceExtensions::ShowLoadingIndicatorWithTag(IAlertsService& service, Text tag) {
    return ShowLoadingIndicator(service, {}, {}, std::move(tag));
}

// The duration passes through unchanged, so 0 or less gives a hint that stays until it is closed.
engine::Ref<IAlert> AlertsServiceExtensions::ShowHint(IAlertsService& service, Text message, Text localizationKey,
                                                      Text tag, float duration) {
    return service.ShowAlert(Hint(std::move(message), std::move(localizationKey), std::move(tag), duration));
}
engine::Ref<IAlert> AlertsServiceExtensions::ShowHint(IAlertsService& service, Text message, Text localizationKey,
                                                      float duration) {
    return ShowHint(service, std::move(message), std::move(localizationKey), {}, duration);
}
// For example, "Saved" with 2.0f gives a hint with no key and no tag that starts to close two
// seconds after its fade-in.
engine::Ref<IAlert> AlertsServiceExtensions::ShowHint(IAlertsService& service, Text message, float duration) {
    return ShowHint(service, std::move(message), {}, {}, duration);
}
engine::Ref<IAlert> AlertsServiceExtensions::ShowHintWithTag(IAlertsService& service, Text message,
                                                             Text localizationKey, Text tag, float duration) {
    return ShowHint(service, std::move(message), std::move(localizationKey), std::move(tag), duration);
}
// The absent key keeps the tag in its own place: "Saved", "save" becomes message "Saved", no key,
// tag "save".
engine::Ref<IAlert> AlertsServiceExtensions::ShowHintWithTag(IAlertsService& service, Text message, Text tag,
                                                             float duration) {
    return ShowHint(service, std::move(message), {}, std::move(tag), duration);
}

} // namespace quillora
