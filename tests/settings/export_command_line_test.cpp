#include <gtest/gtest.h>

#include "settings/command_line.h"

TEST(ExportCommandLine, TakesTheDrawingAndThePicture) {
    using TAction = TCommandLine::TAction;
    const struct {
        std::vector<std::string> items;
        TAction action;
        std::string drawing, picture, geoFile;
    } cases[] = {
        {{"--export", "a.geo", "a.png"}, TAction::Export, "a.geo", "a.png", ""},
        {{"--export", "sub\\a.geo", "out\\a.svg", "--help"},
         TAction::Export,
         "sub/a.geo",
         "out/a.svg",
         ""},
        {{"--help", "--export", "a.geo", "a.png"}, TAction::Help, "", "", ""},
        // The picture is missing: nothing is taken as a drawing to load.
        {{"--export", "a.geo"}, TAction::Error, "", "", ""},
        {{"b.geo", "--export"}, TAction::Error, "", "", "b.geo"},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.items);
        const std::string shown = c.items.front() + " " + c.items.back();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.describeFile, c.drawing) << shown;
        EXPECT_EQ(line.exportTarget, c.picture) << shown;
        EXPECT_EQ(line.loadAtStart, !c.geoFile.empty()) << shown;
        if (c.action == TAction::Error) {
            EXPECT_EQ(line.error, "--export") << shown;
        }
    }
}
