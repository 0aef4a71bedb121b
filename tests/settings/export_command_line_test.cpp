/*
 * Checks how ParseCommandLine handles an export request. The first test covers the two file names
 * after --export and what happens when one is missing. The second covers the picture size and the
 * fragment option, which travel in the exportOptions of the result.
 */
#include <gtest/gtest.h>

#include "settings/command_line.h"

TEST(ExportCommandLine, TakesTheDrawingAndThePicture) {
    using TAction = TCommandLine::TAction;
    // --export takes the two items after it. If an earlier action such as --help has already won,
    // those items are still not loaded as drawings. A drawing named before a faulty --export stays
    // set.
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
        // An export keeps its source drawing in describeFile, the same field that --describe
        // fills.
        EXPECT_EQ(line.describeFile, c.drawing) << shown;
        EXPECT_EQ(line.exportTarget, c.picture) << shown;
        EXPECT_EQ(line.loadAtStart, !c.geoFile.empty()) << shown;
        if (c.action == TAction::Error) {
            EXPECT_EQ(line.error, "--export") << shown;
        }
    }
}

TEST(ExportCommandLine, SizeAndFragmentOptions) {
    using TAction = TCommandLine::TAction;
    // --size may stand before or after --export, and its x may be a capital. Each side runs from 1
    // to 8192, so 0 and 8193 are refused. A refused size leaves both defaults untouched: "8193x10"
    // gives 1024 by 768, not a height of 10. The error is "--size" when the value is missing,
    // otherwise the refused value itself.
    const struct {
        std::vector<std::string> items;
        TAction action;
        int width, height;
        std::string error;
        int errorText;
    } cases[] = {
        {{"--export", "a.geo", "a.png"}, TAction::Export, 1024, 768, "", 0},
        {{"--export", "a.geo", "a.png", "--size", "800x600"}, TAction::Export, 800, 600, "", 0},
        {{"--size", "1X8192", "--export", "a.geo", "a.png"}, TAction::Export, 1, 8192, "", 0},
        {{"--export", "a.geo", "a.png", "--size"}, TAction::Error, 1024, 768, "--size", 1602},
        {{"--export", "a.geo", "a.png", "--size", "0x600"},
         TAction::Error,
         1024,
         768,
         "0x600",
         1736},
        {{"--size", "800x", "--export", "a.geo", "a.png"}, TAction::Error, 1024, 768, "800x", 1736},
        {{"--size", "8193x10", "--export", "a.geo", "a.png"},
         TAction::Error,
         1024,
         768,
         "8193x10",
         1736},
        {{"--size", "-5x10", "--export", "a.geo", "a.png"},
         TAction::Error,
         1024,
         768,
         "-5x10",
         1736},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.items);
        std::string shown;
        for (const auto& item : c.items) {
            shown += item + " ";
        }
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.exportOptions.width, c.width) << shown;
        EXPECT_EQ(line.exportOptions.height, c.height) << shown;
        EXPECT_EQ(line.error, c.error) << shown;
        EXPECT_EQ(line.errorText, c.errorText) << shown;
        // No row asks for a fragment, so the flag must stay off; the call after the loop is the
        // one that turns it on.
        EXPECT_FALSE(line.exportOptions.tikzFragment);
    }
    EXPECT_TRUE(ParseCommandLine({"--export", "a.geo", "a.tex", "--tikz-fragment"})
                    .exportOptions.tikzFragment);
}
