/*
 * Compares the mode prompts, the start object prompts and the memory report with fixed German
 * texts, and checks the limits of the hit search. The memory figures are computed from a report
 * passed in as text, so the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "construct/hit_list.h"
#include "construct/prompt_text.h"
#include "construct/system_resources.h"
#include "macros/start_object_prompt.h"
#include "scripted_host.h"

namespace {

TEST(PromptText, IsText400PlusTheNumber) {
    EXPECT_EQ(PromptText(0), "Zugmodus");
    EXPECT_EQ(PromptText(19), "Die Zeichnung verschieben.");
}

TEST(StartObjectPrompt, NamesTheCategoryOfTheNextStartObject) {
    const struct {
        int k;
        int category;
        const char* text;
    } cases[] = {
        {1, 29, " 1. Startobjekt: Geben Sie einen Punkt ein !"},
        {2, 37, " 2. Startobjekt: Geben Sie eine Strecke ein !"},
        {3, 39, " 3. Startobjekt: Geben Sie eine Gerade (oder Strecke) ein !"},
        {2, 49, " 2. Startobjekt: Geben Sie einen Kreis ein !"},
        {4, 31, " 4. Startobjekt: Unbekannter Objekttyp !"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartObjectPrompt(c.k, c.category), c.text);
    }
}

TEST(SystemResources, FiguresComeFromTheMemoryReport) {
    const std::string meminfo =
        "MemTotal:        1000 kB\nMemFree:          200 kB\nMemAvailable:     600 kB\n"
        "SwapTotal:        400 kB\nSwapFree:         100 kB\n";
    // Free memory is 200 * 1024 = 204800 bytes and available memory 600 * 1024 = 614400. Memory is
    // 600 / 1000 = 60 % free and swap 100 / 400 = 25 %; the system figure is the smaller of the
    // two.
    EXPECT_EQ(SystemResourcesText(meminfo),
              "     204800  Byte  freier globaler Speicher\n"
              "     614400  Byte  größter freier Block\n\n"
              "      25  %  freie System-Ressourcen\n"
              "      60  %  freie GDI-Ressourcen\n"
              "      25  %  freie User-Ressourcen");
    // Without swap space only memory limits the system figure.
    const std::string noSwap = "MemTotal: 1000 kB\nMemAvailable: 600 kB\nSwapTotal: 0 kB\n";
    EXPECT_NE(SystemResourcesText(noSwap).find("      60  %  freie System-Ressourcen"),
              std::string::npos);
    // This reads the report of the running machine, so its numbers cannot be fixed here.
    EXPECT_FALSE(ReadMemInfo().empty());
}

TEST(HitList, KeepsTheFiftyNewestAndTheEarliestPointsPosition) {
    TInteractionFixture f;
    // The x of 100.25 marks this point among the later ones at x = 100.
    TBasePoint* first = f.Point(100.25, 100);
    for (int i = 0; i < 60; ++i) {
        f.Point(100, 101);
    }
    const THitList hits = FindHits(f.Drawing(), 100, 100, kDragCategory);
    ASSERT_EQ(hits.numbers.size(), THitList::kMaxHits);
    // The newest object comes first, as the scan runs from the end of the drawing towards its
    // start.
    EXPECT_EQ(hits.numbers.front(), f.Drawing().At(f.Drawing().activeEnd)->Number());
    // The scan stopped before it met the first point.
    EXPECT_NE(hits.pointPosition->x, first->x);

    // No point counts as a hit for category 16, so the list does not fill up and the scan reaches
    // the oldest point, whose position is the one kept.
    const THitList few = FindHits(f.Drawing(), 100, 100, 16);
    EXPECT_TRUE(few.Empty());
    ASSERT_TRUE(few.pointPosition.has_value());
    EXPECT_DOUBLE_EQ(few.pointPosition->x, first->x);
}

}  // namespace
