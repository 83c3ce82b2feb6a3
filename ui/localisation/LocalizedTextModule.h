#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/types/EnumDescription.h"
#include "toolkit/singletons/ComponentModule.h"
#include "ui/services/localization/Culture.h"
#include "ui/services/localization/LocalizedStringEntity.h"

namespace quillora::ui {

/// A case change applied to a localised text.
enum class StringCaseOverriding : int { Disabled = 0, ToLower = 1, ToUpper = 2 };

void DescribeEnum(engine::EnumBuilder<StringCaseOverriding>& type);

/// Shows a localised text on the text element of its object: the text of `Key` in the current culture, or a custom
/// text set by code in a culture of its own. It applies the language's font substitution and size factor, the
/// caller's formatter, a case change, and for right-to-left cultures the display order (`ConvertToLtr`) and a
/// mirrored alignment. Every redraw starts from the element's font, size and alignment captured at first enable, so
/// repeating it never mirrors or scales twice. It redraws at most once a frame, when something marked it dirty, and
/// on every enable, so a text that was off while the culture changed comes back in the new language. Main thread only.
class LocalizedTextModule final : public ComponentModule<engine::Text> {
public:
    using Formatter = std::function<std::string(const localization::Culture&, const std::string&)>;

    /// Stored under "_key", "_inactiveServiceText", "_allowFontOverriding", "_allowFontSizeOverriding",
    /// "_allowTextAlignmentOverriding" and "_stringCaseOverriding".
    static void Describe(engine::TypeBuilder<LocalizedTextModule>& type);

    const std::string& Key() const { return _key; }
    /// A different key marks the view dirty.
    void SetKey(const std::string& key) { SetKey(key, false); }
    /// A different key is stored and marks the view dirty, redrawing at once when forced; the same key does nothing.
    void SetKey(const std::string& key, bool forceUpdateView);
    void SetKey(const std::string& key, const std::string& inactiveServiceText, bool forceUpdateView = false);
    bool HasKey() const { return !_key.empty(); }

    /// The custom text when set; else what the element shows while the service is enabled; else the inactive text.
    std::string Text() const;
    /// A non-empty text becomes the custom text in the current culture; an empty one drops it without redrawing.
    void SetText(const std::string& text);
    void SetCustomText(const std::string& text, bool forceUpdateView = false);
    /// `culture` none: the current one.
    void SetCustomText(const std::string& text, std::optional<localization::Culture> culture,
                       bool forceUpdateView = false);
    void SetCustomText(const localization::LocalizedStringEntity& entity, bool forceUpdateView = false);
    bool HasCustomText() const { return _customText.has_value(); }
    /// Drops the custom text, redrawing only when forced.
    void RemoveCustomText(bool forceUpdateView = false);

    const std::string& InactiveServiceText() const { return _inactiveServiceText; }
    /// Marks the view dirty only while the service is not enabled.
    void SetInactiveServiceText(const std::string& text);
    const Formatter& GetFormatter() const { return _formatter; }
    /// Replacing the formatter marks the view dirty.
    void SetFormatter(Formatter formatter);
    engine::TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(engine::TextAnchor alignment);
    StringCaseOverriding GetStringCaseOverriding() const { return _stringCaseOverriding; }
    void SetStringCaseOverriding(StringCaseOverriding value);
    bool AllowFontOverriding() const { return _allowFontOverriding; }
    void SetAllowFontOverriding(bool value);
    bool AllowFontSizeOverriding() const { return _allowFontSizeOverriding; }
    void SetAllowFontSizeOverriding(bool value);
    bool AllowTextAlignmentOverriding() const { return _allowTextAlignmentOverriding; }
    void SetAllowTextAlignmentOverriding(bool value);

    /// Redraws when dirty or forced.
    void UpdateView(bool force = false);
    bool IsDirty() const { return _dirty; }

    /// The alignment mirrored left to right (the centre column stays); values outside the nine are returned as given.
    static engine::TextAnchor OverrideRltTextAlignment(engine::TextAnchor alignment);

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleUpdate() override;
    void HandleDestroyed() override;

private:
    void MarkDirty() { _dirty = true; }
    void Redraw();
    void OnReady();

    std::string _key;
    std::string _inactiveServiceText;
    bool _allowFontOverriding = true;
    bool _allowFontSizeOverriding = true;
    bool _allowTextAlignmentOverriding = true;
    StringCaseOverriding _stringCaseOverriding = StringCaseOverriding::Disabled;
    bool _dirty = true;
    bool _captured = false;
    engine::Font* _baseFont = nullptr;
    float _baseFontSize = 0.0f;
    std::optional<std::string> _customText;
    std::optional<localization::Culture> _customTextCulture;
    engine::TextAnchor _alignment = engine::TextAnchor::UpperLeft;
    Formatter _formatter;
};

} // namespace quillora::ui
