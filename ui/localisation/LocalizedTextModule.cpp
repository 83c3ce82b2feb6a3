#include "ui/localisation/LocalizedTextModule.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "ui/localisation/BidirectionalTextUtils.h"
#include "ui/services/localization/IFontOverride.h"
#include "ui/services/localization/ILanguageSettings.h"
#include "ui/services/localization/LocalizationService.h"

namespace quillora::ui {
namespace {

using localization::Culture;
using localization::LocalizationService;

constexpr int AnchorCount = 9;
constexpr int AnchorsPerRow = 3;

/// The font's family, the game font standing for no font.
std::string FamilyOf(const engine::Font* font) {
    return font != nullptr ? font->Family() : std::string(engine::FontLibrary::GameFamily);
}

} // namespace

void DescribeEnum(engine::EnumBuilder<StringCaseOverriding>& type) {
    type.Value("Disabled", StringCaseOverriding::Disabled)
        .Value("ToLower", StringCaseOverriding::ToLower)
        .Value("ToUpper", StringCaseOverriding::ToUpper);
}

void LocalizedTextModule::Describe(engine::TypeBuilder<LocalizedTextModule>& type) {
    type.Base<ComponentModule<engine::Text>>();
    type.Field("_key", &LocalizedTextModule::_key);
    type.Field("_inactiveServiceText", &LocalizedTextModule::_inactiveServiceText);
    type.Field("_allowFontOverriding", &LocalizedTextModule::_allowFontOverriding);
    type.Field("_allowFontSizeOverriding", &LocalizedTextModule::_allowFontSizeOverriding);
    type.Field("_allowTextAlignmentOverriding", &LocalizedTextModule::_allowTextAlignmentOverriding);
    type.Field("_stringCaseOverriding", &LocalizedTextModule::_stringCaseOverriding);
}

void LocalizedTextModule::SetKey(const std::string& key, bool forceUpdateView) {
    if (key == _key) {
        return;
    }
    _key = key;
    MarkDirty();
    if (forceUpdateView) {
        UpdateView(true);
    }
}

void LocalizedTextModule::SetKey(const std::string& key, const std::string& inactiveServiceText, bool forceUpdateView) {
    _inactiveServiceText = inactiveServiceText;
    MarkDirty();
    SetKey(key, forceUpdateView);
}

std::string LocalizedTextModule::Text() const {
    if (_customText) {
        return *_customText;
    }
    engine::Text* text = MainComponent();
    if (LocalizationService::Instance().IsEnabled() && text != nullptr) {
        return text->GetText();
    }
    return _inactiveServiceText;
}

void LocalizedTextModule::SetText(const std::string& text) {
    if (text.empty()) {
        _customText.reset();
        _customTextCulture.reset();
        return;
    }
    SetCustomText(text);
}

void LocalizedTextModule::SetCustomText(const std::string& text, bool forceUpdateView) {
    SetCustomText(text, std::nullopt, forceUpdateView);
}

void LocalizedTextModule::SetCustomText(const std::string& text, std::optional<Culture> culture, bool forceUpdateView) {
    _customText = text;
    if (!culture && LocalizationService::Instance().IsReady()) {
        culture = LocalizationService::Instance().CurrentCulture();
    }
    _customTextCulture = culture;
    MarkDirty();
    if (forceUpdateView) {
        UpdateView(true);
    }
}

void LocalizedTextModule::SetCustomText(const localization::LocalizedStringEntity& entity, bool forceUpdateView) {
    SetCustomText(entity.Value, entity.Culture, forceUpdateView);
}

void LocalizedTextModule::RemoveCustomText(bool forceUpdateView) {
    if (!_customText) {
        return;
    }
    _customText.reset();
    _customTextCulture.reset();
    if (forceUpdateView) {
        UpdateView(true);
    }
}

void LocalizedTextModule::SetInactiveServiceText(const std::string& text) {
    _inactiveServiceText = text;
    if (!LocalizationService::Instance().IsEnabled()) {
        MarkDirty();
    }
}

void LocalizedTextModule::SetFormatter(Formatter formatter) {
    _formatter = std::move(formatter);
    MarkDirty();
}

void LocalizedTextModule::SetAlignment(engine::TextAnchor alignment) {
    if (alignment != _alignment) {
        _alignment = alignment;
        MarkDirty();
    }
}

void LocalizedTextModule::SetStringCaseOverriding(StringCaseOverriding value) {
    if (value != _stringCaseOverriding) {
        _stringCaseOverriding = value;
        MarkDirty();
    }
}

void LocalizedTextModule::SetAllowFontOverriding(bool value) {
    if (value != _allowFontOverriding) {
        _allowFontOverriding = value;
        MarkDirty();
    }
}

void LocalizedTextModule::SetAllowFontSizeOverriding(bool value) {
    if (value != _allowFontSizeOverriding) {
        _allowFontSizeOverriding = value;
        MarkDirty();
    }
}

void LocalizedTextModule::SetAllowTextAlignmentOverriding(bool value) {
    if (value != _allowTextAlignmentOverriding) {
        _allowTextAlignmentOverriding = value;
        MarkDirty();
    }
}

engine::TextAnchor LocalizedTextModule::OverrideRltTextAlignment(engine::TextAnchor alignment) {
    const int value = static_cast<int>(alignment);
    if (value < 0 || value >= AnchorCount) {
        return alignment;
    }
    const int row = value / AnchorsPerRow;
    const int column = value % AnchorsPerRow;
    return static_cast<engine::TextAnchor>(row * AnchorsPerRow + (AnchorsPerRow - 1 - column));
}

void LocalizedTextModule::UpdateView(bool force) {
    if (_dirty || force) {
        Redraw();
    }
}

void LocalizedTextModule::Redraw() {
    engine::Text* element = MainComponent();
    if (element == nullptr) {
        return;
    }
    LocalizationService& service = LocalizationService::Instance();
    engine::Font* font = _baseFont;
    float size = _baseFontSize;
    engine::TextAnchor alignment = _alignment;
    std::string text;
    std::optional<Culture> culture;
    std::shared_ptr<localization::ILanguageSettings> settings;
    if (service.IsReady()) {
        culture = service.CurrentCulture();
    }
    if (_customText) {
        culture = _customTextCulture ? _customTextCulture : culture;
        if (service.IsEnabled() && culture) {
            settings = service.GetLanguageSettings(*culture);
        }
        text = *_customText;
    } else {
        if (service.IsReady()) {
            settings = service.CurrentLanguageSettings();
        }
        if (!service.IsEnabled()) {
            text = _inactiveServiceText;
        } else if (!_key.empty()) {
            localization::LocalizedStringEntity entity = service.GetLocalizedStringEntity(_key);
            culture = entity.Culture;
            settings = service.GetLanguageSettings(entity.Culture);
            text = std::move(entity.Value);
        }
    }
    if (settings) {
        if (const localization::IFontOverride* replacement = settings->GetFontOverride(FamilyOf(_baseFont))) {
            if (_allowFontOverriding) {
                if (engine::Font* overriding =
                        engine::FontLibrary::Shared().FindFamily(replacement->OverridingFont())) {
                    font = overriding;
                }
            }
            if (_allowFontSizeOverriding) {
                size = static_cast<float>(engine::RoundToInt(_baseFontSize * replacement->SizeMultiplier()));
            }
        }
    }
    // A text with a number in it reads wrong without its number, so the formatter runs even before any culture is
    // known, on the process's own.
    if (_formatter) {
        text = _formatter(culture.value_or(Culture::Current()), text);
    }
    const std::string language = culture ? culture->TwoLetterLanguageName() : std::string();
    if (_stringCaseOverriding == StringCaseOverriding::ToUpper) {
        text = engine::CaseMapping::ToUpper(text, language);
    } else if (_stringCaseOverriding == StringCaseOverriding::ToLower) {
        text = engine::CaseMapping::ToLower(text, language);
    }
    if (culture && culture->IsRightToLeft()) {
        text = localization::unicode::BidirectionalTextUtils::ConvertToLtr(text);
        if (_allowTextAlignmentOverriding) {
            alignment = OverrideRltTextAlignment(alignment);
        }
    }
    if (element->GetFont() != font) {
        element->SetFont(font);
    }
    if (element->FontSize() != size) {
        element->SetFontSize(size);
    }
    if (element->Alignment() != alignment) {
        element->SetAlignment(alignment);
    }
    element->SetText(std::move(text));
    _dirty = false;
}

void LocalizedTextModule::HandleEnabled() {
    ComponentModule<engine::Text>::HandleEnabled();
    engine::Text* element = MainComponent();
    if (element != nullptr && !_captured) {
        _captured = true;
        _baseFont = element->GetFont();
        _baseFontSize = element->FontSize();
        _alignment = element->Alignment();
        if (_inactiveServiceText.empty()) {
            _inactiveServiceText = element->GetText();
        }
    }
    LocalizationService& service = LocalizationService::Instance();
    service.ChangedCurrentCulture().Subscribe(*this, [this] { MarkDirty(); });
    if (!service.IsReady()) {
        engine::Log::Warning("LocalizationService is not ready.");
        service.Ready().Subscribe(*this, &LocalizedTextModule::OnReady);
        return;
    }
    // While disabled the module heard no culture change: what it shows may be in the old language.
    MarkDirty();
    UpdateView();
}

void LocalizedTextModule::OnReady() {
    LocalizationService::Instance().Ready().Unsubscribe(*this, &LocalizedTextModule::OnReady);
    UpdateView(true);
}

void LocalizedTextModule::HandleDisabled() {
    LocalizationService& service = LocalizationService::Instance();
    service.ChangedCurrentCulture().UnsubscribeAll(*this);
    service.Ready().UnsubscribeAll(*this);
}

void LocalizedTextModule::HandleUpdate() {
    if (_dirty) {
        Redraw();
    }
}

void LocalizedTextModule::HandleDestroyed() {
    _formatter = {};
}

} // namespace quillora::ui
