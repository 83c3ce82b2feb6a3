/*
 * Keeps system facts as sections of name/value records and presents them both as widgets and as
 * clipboard text. The constructor fills the sections, and OnConsoleInitialize then walks them once
 * to build the rows. The copy handlers walk the same records again at each click, so a value that
 * changed after the rows were built still reaches the report. The advertising identifier is such a
 * value: its record asks the platform while its row is built, and later updates both its stored
 * value and its label.
 */
#include "devconsole/systeminfo/SystemInfoWindow.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "devconsole/ConsoleUtils.h"
#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsoleButton.h"
#include "devconsole/widgets/ConsoleFlexibleSpace.h"
#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsoleSpace.h"
#include "devconsole/widgets/ConsoleText.h"
#include "devconsole/widgets/ConsoleWindow.h"
#include "devconsole/widgets/LayoutApi.h"
#include "devconsole/widgets/Splitter.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"

namespace vantor::devconsole {
namespace {

constexpr float WindowSpacing = 10.0f;
constexpr float SectionGap = 20.0f;
// A reported shader level of 45 is shown as "4.5".
constexpr int ShaderLevelsPerUnit = 10;
// Names are set a little smaller than their values, so that the longest built-in ones ("Engine version") fit the
// name column on one line; a longer name shrinks down to the least size rather than break.
constexpr float NameFontSize = 32.0f;
constexpr float MinNameFontSize = 24.0f;
// Denim rather than a pale lilac-blue: the console's windows are cream, on which a pale name would fade away.
const engine::Color NameColor = engine::Color::FromHex("#4F7CAC");

// The four-iterator form of std::equal also compares lengths, so "OS" doesn't match "OS2". The
// casts are needed because std::tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string YesNo(bool value) {
    return value ? "True" : "False";
}

} // namespace

// Records ---------------------------------------------------------------------------------------------------------

void SystemInfoWindow::Record::AddNameLabel(IConsoleContainerWidget& row) const {
    ConsoleText& label = SetFixedWidth(ConsoleText::AddText(row, _name + ":"), NameWidth)
                             .SetTextAlignment(engine::TextAnchor::MiddleRight)
                             .SetColor(NameColor);
    // Wrapping is turned off and best fit may go from 32 down to 24, so a long name shrinks on its
    // one line. A label without a text component keeps its defaults.
    if (engine::Text* text = label.GetTextComponent()) {
        text->SetWrap(false);
        text->SetFontSize(NameFontSize);
        text->SetMinSize(MinNameFontSize);
        text->SetMaxSize(NameFontSize);
        text->SetBestFit(true);
    }
}

void SystemInfoWindow::Record::CreateView(SystemInfoWindow& window) {
    if (_value.empty()) {
        return;
    }
    ConsoleHorizontalLayout& row = ConsoleHorizontalLayout::AddHorizontalLayout(window.Window());
    row.SetAlignment(engine::TextAnchor::UpperLeft);
    AddNameLabel(row);
    ConsoleText::AddText(row, _value);
}

void SystemInfoWindow::Record::WriteToReport(std::string& report) const {
    report += _name + ": " + _value + "\n";
}

void SystemInfoWindow::AdvertisingIdentifierRecord::CreateView(SystemInfoWindow& window) {
    ConsoleHorizontalLayout& row = ConsoleHorizontalLayout::AddHorizontalLayout(window.Window());
    AddNameLabel(row);
    _text = &ConsoleText::AddText(row, "Requesting...");
    _text->SetFlexibleWidth(1.0f);
    _copy = &SetFixedWidth(ConsoleButton::AddButton(row, "Copy"), CopyButtonWidth);
    // Stays disabled until Answer receives an identifier, so that the placeholder or a failure
    // text can't be copied.
    _copy->SetInteractable(false);
    // The click handler holds the label rather than the record, so it doesn't depend on the
    // record's lifetime. The text is read at the click and is therefore the one on screen.
    ConsoleText* shown = _text;
    _copy->AddClickHandler([shown](ConsoleButton&) { ConsoleUtils::SetClipboard(shown->Text()); });
    // The callback shares ownership of the flag, which the record's destructor sets to false. A
    // late answer can thus test the flag without touching the destroyed record. The label and
    // button are assigned before the request, so an answer given during the call finds them too.
    const std::shared_ptr<bool> alive = _alive;
    const bool asked = engine::DeviceInfo::RequestAdvertisingIdentifier([this, alive](const std::string& identifier) {
        if (*alive) {
            Answer(identifier);
        }
    });
    // No answer is expected in this case, so the stored value is replaced here as well; otherwise
    // the report would still say "N/A" while the row says "Not supported".
    if (!asked) {
        SetValue("Not supported");
        _text->SetText("Not supported");
    }
}

// Needs the widgets that CreateView made, since it uses both without a null check. The value and
// the label are set together to keep report and screen alike.
void SystemInfoWindow::AdvertisingIdentifierRecord::Answer(const std::string& identifier) {
    if (identifier.empty()) {
        SetValue("Failed to request");
        _text->SetText("Failed to request");
        return;
    }
    SetValue(identifier);
    _text->SetText(identifier);
    _copy->SetInteractable(true);
}

// Sections --------------------------------------------------------------------------------------------------------

int SystemInfoWindow::Section::IndexOfRecord(std::string_view name) const {
    // Scans from the front, so the first of several records with equal names wins; -1 means no
    // match.
    for (std::size_t i = 0; i < _records.size(); ++i) {
        if (SameIgnoringCase(_records[i]->Name(), name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SystemInfoWindow::Section::AddRecord(std::unique_ptr<Record> record) {
    // Duplicate names are accepted. The later record gets its own row and report line, but lookups
    // by name stop at the earlier one.
    _records.push_back(std::move(record));
}

void SystemInfoWindow::Section::AddRecord(std::string name, std::string value) {
    AddRecord(std::make_unique<ConstantRecord>(std::move(name), std::move(value)));
}

bool SystemInfoWindow::Section::RemoveRecord(std::string_view name) {
    const int index = IndexOfRecord(name);
    if (index < 0) {
        return false;
    }
    // Destroys the record and moves the following ones down, so indices obtained earlier from
    // IndexOfRecord may no longer fit.
    _records.erase(_records.begin() + index);
    return true;
}

// The lookup goes by `name`, not by the new record's own name, and the two may differ. The
// replaced record is destroyed, so references to it end here.
void SystemInfoWindow::Section::AddOrReplaceRecord(std::string_view name, std::unique_ptr<Record> record) {
    const int index = IndexOfRecord(name);
    if (index < 0) {
        AddRecord(std::move(record));
    } else {
        _records[static_cast<std::size_t>(index)] = std::move(record);
    }
}

void SystemInfoWindow::Section::AddOrReplaceRecord(std::string_view name, std::string value) {
    // The new record takes the spelling passed in: replacing "RAM" through "ram" keeps the
    // position but changes the label to "ram".
    AddOrReplaceRecord(name, std::make_unique<ConstantRecord>(std::string(name), std::move(value)));
}

void SystemInfoWindow::Section::CreateView(SystemInfoWindow& window) const {
    ConsoleWindow& content = window.Window();
    // An empty window marks the first section, which needs no separator above it. This builds the
    // header alone; the caller adds the record rows right after it.
    if (!content.Widgets().empty()) {
        ConsoleSpace::AddSpace(content, SectionGap);
        Splitter::AddSplitter(content);
    }
    ConsoleHorizontalLayout& row = ConsoleHorizontalLayout::AddHorizontalLayout(content);
    ConsoleText::AddText(row, _name);
    ConsoleFlexibleSpace::AddFlexibleSpace(row);
    const Section* self = this; // sections live as long as their window
    SetFixedWidth(ConsoleButton::AddButton(row, "Copy"), CopyButtonWidth).AddClickHandler([self](ConsoleButton&) {
        std::string report;
        self->WriteToReport(report);
        ConsoleUtils::SetClipboard(report);
    });
}

void SystemInfoWindow::Section::WriteToReport(std::string& report) const {
    // A section "CPU" with one record gives "CPU", "===" and then a line such as "Cores: 8".
    report += _name + "\n" + std::string(_name.size(), '=') + "\n";
    for (const std::unique_ptr<Record>& record : _records) {
        record->WriteToReport(report);
    }
}

// The window -------------------------------------------------------------------------------------------------------

SystemInfoWindow::SystemInfoWindow() {
    using engine::DeviceInfo;
    SetCaption("System Info");
    SetSpacing(WindowSpacing);
    // This reference and those below stay valid while more sections are added, because the vector
    // holds pointers and growth moves the pointers, not the sections.
    Section& project = AddSection("Project");
    project.AddRecord("Version", std::string(engine::Application::Version()));
    project.AddRecord("App id", std::string(engine::Application::Identifier()));
    project.AddRecord("Engine version", std::string(engine::Application::EngineVersion()));
    Section& device = AddSection("Device");
    device.AddRecord("Name", DeviceInfo::DeviceName());
    device.AddRecord("Type", DeviceInfo::TypeName());
    device.AddRecord("Model", DeviceInfo::Model());
    device.AddRecord("OS", DeviceInfo::OperatingSystem());
    device.AddRecord("RAM", std::to_string(DeviceInfo::SystemMemoryMB()));
    Section& cpu = AddSection("CPU");
    cpu.AddRecord("Type", DeviceInfo::ProcessorType());
    cpu.AddRecord("Cores", std::to_string(DeviceInfo::ProcessorCount()));
    cpu.AddRecord("Frequency", std::to_string(DeviceInfo::ProcessorFrequencyMHz()));
    Section& gpu = AddSection("GPU");
    gpu.AddRecord("Vendor", DeviceInfo::GraphicsDeviceVendor());
    gpu.AddRecord("Graphics API", DeviceInfo::GraphicsDeviceVersion());
    gpu.AddRecord("VRAM", std::to_string(DeviceInfo::GraphicsMemoryMB()));
    gpu.AddRecord("MT rendering", YesNo(DeviceInfo::GraphicsMultiThreaded()));
    gpu.AddRecord("Shader level",
                  fmt::format("{:.1f}", static_cast<double>(DeviceInfo::GraphicsShaderLevel()) / ShaderLevelsPerUnit));
    MiscSection().AddRecord(std::make_unique<AdvertisingIdentifierRecord>());
}

SystemInfoWindow& SystemInfoWindow::AddSystemInfoWindow(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<SystemInfoWindow>());
}

int SystemInfoWindow::IndexOfSection(std::string_view name) const {
    for (std::size_t i = 0; i < _sections.size(); ++i) {
        if (_sections[i]->Name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

SystemInfoWindow::Section* SystemInfoWindow::GetSection(std::string_view name) const {
    const int index = IndexOfSection(name);
    return index < 0 ? nullptr : _sections[static_cast<std::size_t>(index)].get();
}

SystemInfoWindow::Section& SystemInfoWindow::AddSection(std::string name) {
    return AddSection(std::make_unique<Section>(std::move(name)));
}

SystemInfoWindow::Section& SystemInfoWindow::AddSection(std::unique_ptr<Section> section) {
    // Doesn't look for an existing section of the same name; GetOrAddSection does that. With
    // duplicates, GetSection returns the earliest.
    _sections.push_back(std::move(section));
    return *_sections.back();
}

SystemInfoWindow::Section& SystemInfoWindow::GetOrAddSection(std::string_view name) {
    Section* found = GetSection(name);
    return found != nullptr ? *found : AddSection(std::string(name));
}

SystemInfoWindow::Section& SystemInfoWindow::MiscSection() {
    // Looked up once and then remembered. The pointer survives the reordering in
    // OnConsoleInitialize, which moves the owning pointer and leaves the section where it is in
    // memory. A section already added under that name is reused.
    if (_miscSection == nullptr) {
        _miscSection = &GetOrAddSection(MiscSectionName);
    }
    return *_miscSection;
}

std::string SystemInfoWindow::CreateReport() const {
    std::string report;
    for (std::size_t i = 0; i < _sections.size(); ++i) {
        if (i > 0) {
            report += "\n";
        }
        _sections[i]->WriteToReport(report);
    }
    return report;
}

void SystemInfoWindow::OnConsoleInitialize(IDevConsoleDesigner&) {
    const int misc = IndexOfSection(MiscSectionName);
    // Skipped when the section is absent or already last. With six sections and "Misc" at index 4,
    // 5 < 6 holds, so it goes to the end and the others keep their order.
    if (misc >= 0 && misc + 1 < static_cast<int>(_sections.size())) {
        // Ownership is taken out first, so the erase below removes an empty pointer and doesn't
        // destroy the section.
        std::unique_ptr<Section> moved = std::move(_sections[static_cast<std::size_t>(misc)]);
        _sections.erase(_sections.begin() + misc);
        _sections.push_back(std::move(moved));
    }
    for (const std::unique_ptr<Section>& section : _sections) {
        // The header must come before its records, since widgets are added to the window in call
        // order.
        section->CreateView(*this);
        for (const std::unique_ptr<Record>& record : section->Records()) {
            record->CreateView(*this);
        }
    }
    ConsoleWindow& content = Window();
    Splitter::AddSplitter(content);
    ConsoleHorizontalLayout& row = ConsoleHorizontalLayout::AddHorizontalLayout(content);
    row.SetAlignment(engine::TextAnchor::MiddleRight);
    const SystemInfoWindow* self = this;
    SetFixedWidth(ConsoleButton::AddButton(row, "Copy All"), CopyButtonWidth).AddClickHandler([self](ConsoleButton&) {
        // Built at the click, so it includes an advertising identifier that arrived after the rows
        // were made.
        ConsoleUtils::SetClipboard(self->CreateReport());
    });
}

} // namespace vantor::devconsole
