/*
 * Checks reading and writing of macro files against bytes put together by hand, so a loader and a
 * writer that share the same mistake are still caught. The fixture feeds a byte vector through a
 * memory stream into its macro list, and the tests then look at the list and at the queued message
 * box. A refused file must leave one message and an empty list, so loops take out each accepted
 * macro before the next pass.
 */
#include <gtest/gtest.h>

#include "macros/macro_list.h"
#include "macros/mak_file.h"
#include "mak_bytes.h"
#include "settings/settings_fixture.h"

namespace {

class MakFile : public SettingsDir {
  protected:
    bool LoadBytes(const std::vector<std::uint8_t>& bytes, const std::string& path = "/x.MAK") {
        TMemoryStream s(bytes);
        return LoadMacroFrom(list_, s, path, box_);
    }
    // Saving also puts the path into the macro's fileName, which is why the parameter cannot stay
    // const inside. Check the old fileName before calling this.
    std::string Written(const TMacro& macro) {
        const std::string path = Path("out.MAK");
        EXPECT_TRUE(SaveMacroFile(const_cast<TMacro&>(macro), path, box_));
        return Bytes(path);
    }
    // Clears the box at the end so that the next pass of a loop can again expect exactly one
    // message. The count is asserted first because the lines below index into the box.
    void ExpectRefused() {
        ASSERT_EQ(box_.shown.size(), 1u);
        EXPECT_EQ(box_.shown[0].text, "Die Makrodatei hat ein unbekanntes Format !");
        EXPECT_EQ(box_.shown[0].caption, "Datei-Lesefehler !");
        EXPECT_EQ(list_.Count(), 0);
        box_.shown.clear();
    }

    TMacroList list_;
    TQueuedBox box_;
};

}  // namespace

TEST_F(MakFile, FileBuiltFromTheLayoutLoadsAndIsWrittenBackByteForByte) {
    const auto bytes = MidpointMacroBytes();
    ASSERT_TRUE(LoadBytes(bytes, "/tmp/MITTE.MAK"));
    EXPECT_TRUE(box_.shown.empty());
    ASSERT_EQ(list_.Count(), 1);
    const TMacro& m = *list_.At(0);
    EXPECT_EQ(m.name, "Mitte");
    EXPECT_EQ(m.helpText, "Baut die Mitte");
    EXPECT_EQ(m.fileName, "/tmp/MITTE.MAK");
    EXPECT_EQ(m.commandNumber, 170);
    ASSERT_EQ(m.StepCount(), 6);
    struct Expected {
        int oldNum, newNum, cmdType, objType, p1, p2, p3;
        double data;
        bool term;
    } expected[] = {
        {1, 11, 0, 29, 0, 0, -100, 0, false},   {2, 12, 0, 29, 0, 0, -99, 0, false},
        {5, 0, 2, 14, 1, 2, 0, 0, false},       {6, 0, 1, 31, 1, 5, 0, 0, false},
        {7, 0, 1, 37, 1, 5, 0, 113.385, false}, {8, 0, 2, 43, 5, 0, 0, 0, true},
    };
    for (int i = 0; i < m.StepCount(); ++i) {
        const TMacroStep& s = *m.Step(i);
        const Expected& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(s.OldNum, e.oldNum);
        EXPECT_EQ(s.NewNum, e.newNum);
        EXPECT_EQ(s.CmdType, e.cmdType);
        EXPECT_EQ(s.ObjType, e.objType);
        EXPECT_EQ(s.Parents[0], e.p1);
        EXPECT_EQ(s.Parents[1], e.p2);
        EXPECT_EQ(s.Parents[2], e.p3);
        EXPECT_EQ(s.Data, e.data);
        EXPECT_EQ(s.Term != nullptr, e.term);
    }
    // Step index 5 is the term circle, the last step built. Its tree is 2 times node 22, and the
    // right links lead from the root to node 22, then to argument 0, then to the node whose double
    // holds the four 16-bit parent numbers 1, 2, 0, 0.
    const TTerm& term = *m.Step(5)->Term;
    EXPECT_EQ(term.Status(), tsValid);
    EXPECT_EQ(term.Text(), "2 * D(A;B)");
    ASSERT_NE(term.Root(), nullptr);
    EXPECT_EQ(term.Root()->op, toMultiply);
    EXPECT_EQ(UnpackParentList(term.Root()->right->right->right->value), (TParentList{1, 2, 0, 0}));
    // The builder's default command 170 is also the lowest free number in an empty list, so
    // renumbering on load leaves the bytes equal.
    EXPECT_EQ(Written(m), std::string(bytes.begin(), bytes.end()));
}

TEST_F(MakFile, HeadersFromZeroNineToOneFourAreRead) {
    const struct {
        const char* header;
        bool accepted;
    } cases[] = {
        {"ORTHEX 1.2", true},  {"ORTHEX 0.9", true},  {"ORTHEX 1.4", true},
        {"ORTHEX 2.0", false}, {"ORTHEX 0.8", false}, {"ORTHEX 1.4a", false},
        {"ORTHEX 1.5", false}, {"", false},           {"GEO 1.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(LoadBytes(MidpointMacroBytes(c.header)), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(box_.shown.empty());
            list_.Remove(0);
        } else {
            ExpectRefused();
        }
    }
}

// The 185 in the file is not kept: the two loads get 170 and 171. Macros made with Create fill the
// list up to 30 without adding menu entries, and the load after that fails without a message,
// unlike a file with a bad format.
TEST_F(MakFile, EveryLoadTakesTheLowestFreeNumberUntilThirtyAreTaken) {
    ASSERT_TRUE(LoadBytes(MidpointMacroBytes("ORTHEX 1.4", 185)));
    ASSERT_TRUE(LoadBytes(MidpointMacroBytes("ORTHEX 1.4", 185)));
    ASSERT_EQ(list_.MenuEntries().size(), 2u);
    EXPECT_EQ(list_.MenuEntries()[0].command, 170);
    EXPECT_EQ(list_.MenuEntries()[1].command, 171);
    EXPECT_EQ(list_.MenuEntries()[1].text, "Mitte");
    while (list_.Count() < 30) {
        list_.Create("M", "");
    }
    EXPECT_FALSE(LoadBytes(MidpointMacroBytes()));
    EXPECT_TRUE(box_.shown.empty());
    EXPECT_EQ(list_.Count(), 30);
    EXPECT_EQ(list_.MenuEntries().size(), 2u);
}

TEST_F(MakFile, CutAndDamagedFilesAreRefusedWithoutHarm) {
    const auto bytes = MidpointMacroBytes();
    // Every cut loses a part the macro needs, down to its closing duplicates byte.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(LoadBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + n)));
        ExpectRefused();
    }
    // Damage anywhere may be read as other values, but never past the end.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Flipping bits with 0xA5 changes the byte whatever its value. The result of the load is
        // left open, since a changed number or letter can still make a readable macro; an accepted
        // one is removed to keep the list empty for the refusals below.
        auto damaged = bytes;
        damaged[i] ^= 0xA5;
        if (LoadBytes(damaged)) {
            list_.Remove(0);
        }
        box_.shown.clear();
    }
    // Each entry breaks one rule: a null object or a step (146) where the macro (145) belongs, a
    // null in place of a step, and a count of 30000 steps followed by a single byte.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } refused[] = {
        {"no macro", TMakBytes().Text("ORTHEX 1.4").None().data},
        {"another class", TMakBytes().Text("ORTHEX 1.4").I16(146).data},
        {"an absent step",
         TMakBytes().MacroHead("ORTHEX 1.4", "M", "", 170, 0, 1).None().Byte(0).data},
        {"more steps than bytes",
         TMakBytes().MacroHead("ORTHEX 1.4", "M", "", 170, 0, 30000).Byte(0).data},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(LoadBytes(r.bytes));
        ExpectRefused();
    }
    // A file that does not exist gives the same message as one with an unknown format.
    EXPECT_FALSE(LoadMacroFile(list_, Path("fehlt.MAK"), box_));
    ExpectRefused();
}

// The path lies in a subfolder that the test does not create, so the write fails. The new fileName
// stays in the macro all the same.
TEST_F(MakFile, AFailedWriteIsReportedAndTheMacroKeepsItsNewName) {
    TMacro macro("M", "", 170);
    const std::string path = Path("fehlt/neu.MAK");
    EXPECT_FALSE(SaveMacroFile(macro, path, box_));
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].text, "Die Datei konnte nicht korrekt geschrieben werden.");
    EXPECT_EQ(box_.shown[0].caption, "Datei-Schreibfehler !");
    EXPECT_EQ(macro.fileName, path);
}
