/*
 * Checks the system information window: how its sections keep records and how they are written out
 * as a text report. Most checks work on a window alone, adding records to sections and comparing
 * the report. The last test also passes the window through OnConsoleInitialize with a real
 * designer, which changes the identifier's value and lets the window's widgets be counted.
 */
#include <string>

#include <gtest/gtest.h>

#include "devconsole/DevConsole.h"
#include "devconsole/DevConsoleDesigner.h"
#include "devconsole/systeminfo/SystemInfoWindow.h"
#include "devconsole/widgets/ConsoleWindow.h"
#include "tests/devconsole/widgets/ConsoleWidgetFixture.h"

namespace vantor::devconsole {
namespace {

using testing::ConsoleWidgetFixture;

class SystemInfoWindowTest : public ConsoleWidgetFixture {
protected:
    // Keeps only the named sections' records out of the way: the device's facts differ from machine to machine.
    static void ClearBuiltIns(SystemInfoWindow& window) {
        for (const char* name : {"Project", "Device", "CPU", "GPU"}) {
            SystemInfoWindow::Section* section = window.GetSection(name);
            // Takes the first record by name until none is left, so the list is read afresh after
            // each removal. Misc is not among the names and keeps its record.
            while (!section->Records().empty()) {
                section->RemoveRecord(section->Records().front()->Name());
            }
        }
    }
};

TEST_F(SystemInfoWindowTest, ReportListsSectionsWithUnderlinesAndEmptyValues) {
    SystemInfoWindow window;
    ClearBuiltIns(window);
    SystemInfoWindow::Section& cpu = *window.GetSection("CPU");
    cpu.AddRecord("Cores", "8");
    cpu.AddRecord("Cache", "");
    std::string report;
    cpu.WriteToReport(report);
    // The underline is as long as the section's name, three signs for CPU, and an empty value
    // still leaves the colon and the space.
    EXPECT_EQ(report, "CPU\n===\nCores: 8\nCache: \n");
    // Sections without records keep their heading, and a blank line parts one section from the
    // next.
    EXPECT_EQ(window.CreateReport(), "Project\n=======\n\nDevice\n======\n\nCPU\n===\nCores: 8\nCache: \n\nGPU\n===\n\n"
                                     "Misc\n====\nIDFA: N/A\n");
}

TEST_F(SystemInfoWindowTest, RecordNamesIgnoreCaseAndSectionNamesDoNot) {
    SystemInfoWindow window;
    SystemInfoWindow::Section& project = window.GetOrAddSection("Project");
    project.AddOrReplaceRecord("version", "2.0 (build 7)");
    project.AddOrReplaceRecord("Commit id", "abc123");
    EXPECT_EQ(project.IndexOfRecord("VERSION"), 0);
    EXPECT_EQ(project.Records()[0]->Value(), "2.0 (build 7)");
    // A name not yet in the section goes to the end of its records.
    EXPECT_EQ(project.Records().back()->Name(), "Commit id");
    EXPECT_FALSE(window.ContainsSection("project"));
    EXPECT_FALSE(project.RemoveRecord("Nothing"));
}

TEST_F(SystemInfoWindowTest, MiscGoesLastAndTheIdentifierIsNotSupportedHere) {
    SystemInfoWindow window;
    ClearBuiltIns(window);
    window.AddSection("Extra").AddRecord("Key", "Value");
    DevConsole console;
    DevConsoleDesigner designer(console);
    window.OnConsoleInitialize(designer);
    const std::string report = window.CreateReport();
    // Extra was added after the window was built, yet it stands before Misc.
    EXPECT_NE(report.find("Extra\n=====\nKey: Value\n\nMisc\n====\nIDFA: Not supported\n"), std::string::npos)
        << report;
    EXPECT_GT(window.Window().Widgets().size(), 6u);
}

} // namespace
} // namespace vantor::devconsole
