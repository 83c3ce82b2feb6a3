#pragma once

#include <optional>
#include <string>

namespace quillora {

/// What one alert shows and how it goes away.
class AlertOptions {
public:
    static constexpr float DefaultDuration = 1.0f;

    /// The text, or the fallback of a localised one; absent for none.
    std::optional<std::string> Message;
    /// The key of a localised text; absent shows `Message` as it is.
    std::optional<std::string> LocalizationKey;
    /// Names the alert for `CloseAlert(tag)`.
    std::optional<std::string> Tag;
    /// Seconds the alert stays after its fade-in; 0 or less keeps it until it is closed.
    float Duration = DefaultDuration;
    bool ShowShade = true;
    bool ShowLoadingIndicator = false;
    /// Whether a tap or the back button closes it.
    bool AllowCloseByClick = true;
};

} // namespace quillora
