#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devconsole/IConsoleInitializeHandler.h"
#include "devconsole/widgets/CustomConsoleWindow.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;
class ConsoleButton;
class ConsoleText;

/// "System Info": named sections of name/value records about the build, the device, its processor and graphics,
/// each with "Copy", and "Copy All" for the whole report. Sections and records may change until the console
/// initialises; the views are built then, while reports are made at each click. Owned by its page. Main thread only.
class SystemInfoWindow final : public CustomConsoleWindow, public IConsoleInitializeHandler {
public:
    static constexpr float CopyButtonWidth = 150.0f;
    static constexpr std::string_view MiscSectionName = "Misc";

    /// A name and a value; kinds of record build their own row.
    class Record {
    public:
        static constexpr float NameWidth = 250.0f;

        virtual ~Record() = default;
        const std::string& Name() const { return _name; }
        const std::string& Value() const { return _value; }
        /// A row with the name label and the value; nothing for an empty value.
        virtual void CreateView(SystemInfoWindow& window);
        /// "name: value" and a line break, also for an empty value.
        virtual void WriteToReport(std::string& report) const;

    protected:
        Record(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
        void SetValue(std::string value) { _value = std::move(value); }
        /// The name with ":", right-aligned in denim, `NameWidth` wide.
        void AddNameLabel(IConsoleContainerWidget& row) const;

    private:
        std::string _name;
        std::string _value;
    };

    /// A record whose value is given at creation.
    class ConstantRecord final : public Record {
    public:
        ConstantRecord(std::string name, std::string value) : Record(std::move(name), std::move(value)) {}
    };

    /// "IDFA": "N/A" until the platform answers; "Not supported" where it can't ask, "Failed to request" for an empty
    /// answer, else the identifier, which "Copy" then copies.
    class AdvertisingIdentifierRecord final : public Record {
    public:
        AdvertisingIdentifierRecord() : Record("IDFA", "N/A") {}
        ~AdvertisingIdentifierRecord() override { *_alive = false; }
        void CreateView(SystemInfoWindow& window) override;

    private:
        void Answer(const std::string& identifier);

        ConsoleText* _text = nullptr; // components of the console's view, which outlives the record
        ConsoleButton* _copy = nullptr;
        std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // the platform may answer after the record
    };

    /// A named, ordered list of records; record names are looked up ignoring case.
    class Section {
    public:
        explicit Section(std::string name) : _name(std::move(name)) {}
        const std::string& Name() const { return _name; }
        const std::vector<std::unique_ptr<Record>>& Records() const { return _records; }
        int IndexOfRecord(std::string_view name) const;
        void AddRecord(std::unique_ptr<Record> record);
        void AddRecord(std::string name, std::string value);
        /// Removes the first record so named; false when none is.
        bool RemoveRecord(std::string_view name);
        /// Replaces, in its place, the first record so named, else appends.
        void AddOrReplaceRecord(std::string_view name, std::unique_ptr<Record> record);
        void AddOrReplaceRecord(std::string_view name, std::string value);
        /// A space and a splitter above all but the first section, then the name and "Copy".
        void CreateView(SystemInfoWindow& window) const;
        /// The name, a line of "=" as long, and the records.
        void WriteToReport(std::string& report) const;

    private:
        std::string _name;
        std::vector<std::unique_ptr<Record>> _records;
    };

    /// The built-in sections "Project", "Device", "CPU", "GPU" and "Misc".
    SystemInfoWindow();
    /// A new window appended to `container`, which owns it.
    static SystemInfoWindow& AddSystemInfoWindow(IConsoleContainerWidget& container);

    /// Exact, case-sensitive names.
    int IndexOfSection(std::string_view name) const;
    bool ContainsSection(std::string_view name) const { return IndexOfSection(name) >= 0; }
    Section* GetSection(std::string_view name) const;
    Section& AddSection(std::string name);
    Section& AddSection(std::unique_ptr<Section> section);
    Section& GetOrAddSection(std::string_view name);
    Section& MiscSection();

    /// Every section, one empty line apart.
    std::string CreateReport() const;
    /// Moves "Misc" last, then builds the rows, a splitter and "Copy All".
    void OnConsoleInitialize(IDevConsoleDesigner& designer) override;

private:
    std::vector<std::unique_ptr<Section>> _sections;
    Section* _miscSection = nullptr;
};

} // namespace vantor::devconsole
