/*
 * Checks the text listing of a macro, first as plain lines and then as drawn on a device context
 * that records its output. The macro is loaded from prepared bytes, so the expected lines are
 * fixed.
 */
#include <gtest/gtest.h>

#include "macros/macro_list.h"
#include "macros/macro_listing.h"
#include "macros/mak_file.h"
#include "mak_bytes.h"
#include "model/model_fixture.h"
#include "settings/settings_fixture.h"

namespace {

// Keeps position and text of each output call as "x,y:text", so that layout and content can be
// compared in one string.
class TTextDC : public TRecordingDC {
  public:
    void TabbedTextOut(int x, int y, std::string_view text) override {
        texts.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + std::string(text));
    }
    std::vector<std::string> texts;
};

TMacroList LoadedList() {
    TMacroList list;
    TQueuedBox box;
    TMemoryStream s(MidpointMacroBytes());
    EXPECT_TRUE(LoadMacroFrom(list, s, "/M.MAK", box));
    return list;
}

}  // namespace

TEST(MacroListing, OneLinePerStepAndTheTreeOfATerm) {
    TMacroList list = LoadedList();
    // The double 2 is 0x4000000000000000. Split into 16-bit words with the lowest first, it reads
    // 0, 0, 0, 16384.
    const std::vector<std::string> expected = {
        "OldNum=  1 NewNum= 11 CmdType=  0 ObjType= 29",
        "OldNum=  2 NewNum= 12 CmdType=  0 ObjType= 29",
        "OldNum=  5 NewNum=  0 CmdType=  2 ObjType= 14 Parents: 1  2  0 ",
        "OldNum=  6 NewNum=  0 CmdType=  1 ObjType= 31 Parents: 1  5  0 ",
        "OldNum=  7 NewNum=  0 CmdType=  1 ObjType= 37 Parents: 1  5  0  Data =     113.39",
        "OldNum=  8 NewNum=  0 CmdType=  2 ObjType= 43 Parents: 5  0  0  Term=2 * D(A;B)",
        // The constant 2 shows its bytes as words; so do the parent numbers of D.
        "(4,  0.00,(0,[0,0,0,16384],(),()),(22,  0.00,(),(0,  0.00,(),(0,[1,2,0,0],(),()))))",
    };
    EXPECT_EQ(MacroListingLines(*list.At(0)), expected);

    TTextDC dc;
    ShowMacroListing(list, dc);
    ASSERT_EQ(dc.texts.size(), expected.size());
    EXPECT_EQ(dc.texts[0], "20,20:" + expected[0]);
    // Lines start at y = 20 and follow 20 apart, so index 6 is at 20 + 6 * 20 = 140.
    EXPECT_EQ(dc.texts[6], "20,140:" + expected[6]);
}

TEST(MacroListing, IndexBeyondTheListStartsAgainAtTheFirstMacro) {
    TMacroList list = LoadedList();
    // With one macro loaded, index 1 is just past the end: nothing is drawn and the index stays.
    // Indexes 2 and -3 are set back to 0, and the macro's 7 lines appear.
    const struct {
        int index;
        std::size_t lines;
        int after;
    } cases[] = {{0, 7, 0}, {1, 0, 1}, {2, 7, 0}, {-3, 7, 0}};
    for (const auto& c : cases) {
        list.currentIndex = c.index;
        TTextDC dc;
        ShowMacroListing(list, dc);
        EXPECT_EQ(dc.texts.size(), c.lines) << c.index;
        EXPECT_EQ(list.currentIndex, c.after) << c.index;
    }
}
