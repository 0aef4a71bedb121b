/*
 * Runs lists of arguments through ParseCommandLine and compares the resulting action, file names
 * and error with a table. A second test asks IsCommandLineSwitch directly how single items are
 * classed, the distinction on which the choice between switch and drawing file rests.
 */
#include "settings/command_line.h"

#include <gtest/gtest.h>

TEST(CommandLine, TellsSwitchesFilesAndOptionsApart) {
    using TAction = TCommandLine::TAction;
    // The last drawing named wins, but the first action does: "--version" followed by "--help"
    // stays Version. Backslashes in file names come out as slashes.
    const struct {
        std::vector<std::string> items;
        TAction action;
        std::string geoFile;  // "" when none is loaded at start
        std::string describeFile;
    } cases[] = {
        {{}, TAction::Run, "", ""},
        {{"/c3", "A.GEO"}, TAction::Run, "A.GEO", ""},
        {{"A.GEO", "-x", "B.GEO"}, TAction::Run, "B.GEO", ""},
        {{"/home/lehrer/Dreieck.GEO"}, TAction::Run, "/home/lehrer/Dreieck.GEO", ""},
        {{"\\home\\lehrer\\A.GEO"}, TAction::Run, "/home/lehrer/A.GEO", ""},
        {{"--help"}, TAction::Help, "", ""},
        {{"A.GEO", "--version"}, TAction::Version, "A.GEO", ""},
        {{"--describe", "/tmp/x.GEO"}, TAction::Describe, "", "/tmp/x.GEO"},
        {{"--describe", "sub\\x.GEO", "--help"}, TAction::Describe, "", "sub/x.GEO"},
        {{"--version", "--help"}, TAction::Version, "", ""},
        {{"--describe"}, TAction::Error, "", ""},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.items);
        // front() must not be called on the empty list of the first row.
        const std::string shown = c.items.empty() ? "(none)" : c.items.front();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.geoFileName, c.geoFile.empty() ? "KEINNAME.GEO" : c.geoFile) << shown;
        EXPECT_EQ(line.loadAtStart, !c.geoFile.empty()) << shown;
        EXPECT_EQ(line.describeFile, c.describeFile) << shown;
        EXPECT_EQ(line.error, c.action == TAction::Error ? "--describe" : "") << shown;
    }
}

TEST(CommandLine, AnItemIsASwitchWhenItIsNoPath) {
    // A leading dash is enough, even in "-a/b". After a leading slash, a further slash or
    // backslash makes the item a path.
    for (const char* item : {"/C2", "-c:3", "/C=0", "--help", "/x", "-a/b"}) {
        EXPECT_TRUE(IsCommandLineSwitch(item)) << item;
    }
    for (const char* item : {"", "A.GEO", "/home/a.geo", "/c3\\a.geo", "\\c3", "C2"}) {
        EXPECT_FALSE(IsCommandLineSwitch(item)) << item;
    }
}
