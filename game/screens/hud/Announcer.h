#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {
class LocalizedTextModule;
}

namespace stowly {

/// A short word of praise or regret that bounces onto the screen ("Great!", "Oops") with a coloured outline and goes
/// away after a while, or stays until hidden. Main thread only.
class Announcer final : public engine::Component {
public:
    /// A text key with the text shown while localisation is not running.
    struct LocalizedStringValue {
        /// Stored under "key" and "inactiveServiceText".
        static void Describe(engine::TypeBuilder<LocalizedStringValue>& type);

        std::string key;
        std::string inactiveServiceText;
    };

    static constexpr float ShowDuration = 0.4f; // seconds
    static constexpr float ShowMaxScale = 1.2f;
    static constexpr float OutlineDuration = 0.2f; // seconds
    static constexpr float OutlineDelay = 0.1f;    // seconds
    static constexpr float HideDuration = 0.2f;    // seconds
    /// How long `ShowGood` and `ShowBad` stay before hiding.
    static constexpr float ShortTime = 0.8f; // seconds

    /// Stored under "_text", "_localizedText", "_goodOutlineColor", "_badOutlineColor", "_good" and "_bad" (lists
    /// of {"key", "inactiveServiceText"}).
    static void Describe(engine::TypeBuilder<Announcer>& type);

    /// Shows `value` with the outline `outlineColor` (the good colour when absent); when `time` > 0 it hides
    /// `time` + 0.4 s later, else it stays.
    void Show(const LocalizedStringValue& value, float time, std::optional<engine::Color> outlineColor = {});
    void Show(const std::string& key, const std::string& inactiveServiceText, float time,
              std::optional<engine::Color> outlineColor = {});
    /// The key doubles as the text shown without localisation.
    void Show(const std::string& key, float time, std::optional<engine::Color> outlineColor = {});
    /// A random good entry for 0.8 s, the same until hidden, or a random bad one for 0.8 s. Nothing with an empty
    /// list.
    void ShowGood();
    void ShowGoodInfinite();
    void ShowBad();
    /// Bounces the text away and deactivates the announcer.
    void Hide();

protected:
    void HandleCreated() override;

private:
    void ShowRandom(const std::vector<LocalizedStringValue>& values, float time, const engine::Color& color);
    void SetOutline(const engine::Color& color, float width);
    bool HasOutline() const;

    engine::Ref<engine::Text> _text;
    engine::Ref<quillora::ui::LocalizedTextModule> _localizedText;
    engine::Color _goodOutlineColor;
    engine::Color _badOutlineColor;
    std::vector<LocalizedStringValue> _good;
    std::vector<LocalizedStringValue> _bad;
    float _outlineWidth = 0.0f;
};

} // namespace stowly
