/*
 * Checks how numbered program texts are parsed, looked up, cut to a length and shown. The parser
 * is fed small tables written in place, while the later tests use the embedded table through
 * ProgramStrings, LoadText and LoadMessageInto, and so depend on its actual wording. Lengths are
 * counted in characters although the strings hold UTF-8 bytes, which is why texts with umlauts are
 * used. The message box is replaced by a recording one, so nothing appears on the screen.
 */
#include "platform/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/messagebox.h"

namespace {

TEST(StringTableParse, ReadsNumbersTextsAndEscapes) {
    TStringTable table = TStringTable::Parse(
        "# comment\n"
        "\n"
        "  \t \n"
        "7\tzwei\\nZeilen\n"
        "8\tTab\\there, Backslash \\\\n\r\n"
        "9\t  Blanks bleiben \n"
        "10\t\n"
        "11\tohne Zeilenende");
    ASSERT_TRUE(table.Valid());
    EXPECT_EQ(table.Texts().size(), 5u);
    EXPECT_EQ(*table.Find(7), "zwei\nZeilen");
    EXPECT_EQ(*table.Find(8), "Tab\there, Backslash \\n");
    EXPECT_EQ(*table.Find(9), "  Blanks bleiben ");
    EXPECT_EQ(*table.Find(10), "");
    EXPECT_EQ(*table.Find(11), "ohne Zeilenende");
    // A missing number gives null, whereas number 10 exists and gives an empty text.
    EXPECT_EQ(table.Find(1), nullptr);
}

TEST(StringTableParse, MalformedLineInvalidatesTheWholeTable) {
    // Each case begins with a good line, so the check for an empty table proves that entries
    // already read are dropped too.
    const char* cases[] = {
        "1\tgut\nkein Tab\n",     // no tab
        "1\tgut\n\tohne Zahl\n",  // no number
        "1\tgut\n12a\tText\n",    // not a number
        "1\tgut\n-3\tText\n",     // negative
        "1\tgut\n 2\tText\n",     // blank before the number
        "1\tgut\n2\tText \\x\n",  // unknown escape
        "1\tgut\n2\tText \\\n",   // backslash at the end
        "1\tgut\n1\tnochmal\n",   // number given twice
    };
    for (const char* source : cases) {
        TStringTable table = TStringTable::Parse(source);
        EXPECT_FALSE(table.Valid()) << source;
        EXPECT_TRUE(table.Texts().empty()) << source;
    }
}

TEST(ProgramStrings, EmbeddedTableIsValidAndHoldsTheExactTexts) {
    const TStringTable& table = ProgramStrings();
    ASSERT_TRUE(table.Valid());
    ASSERT_FALSE(table.Texts().empty());
    // The texts are compared as stored, with the blank at the end of 412 and the doubled && of
    // 1317.
    struct {
        int number;
        const char* text;
    } expected[] = {
        {400, "Zugmodus"},
        {528, "Achtung !"},
        {412, "Den zu spiegelnden Punkt und das Symmetriezentrum bzw. die Achse angeben. "},
        {461,
         "Die aktuelle Zeichnung ist noch nicht gespeichert.\nWollen Sie sie jetzt abspeichern?"},
        {468, "Die zuletzt geladene GEO-Datei hat die Kennung \""},
        {728, "ORTHEX - [ "},
        {301, "\";\" erwartet !"},
        {1512, "%s  ist die x-Achse des Koordiantensystems"},
        {1535, "%s  ist ein Basispunkt, der an %s gebunden ist."},
        {1317, "Hilfe zu Form && Farbe"},
    };
    for (const auto& e : expected) {
        const std::string* text = table.Find(e.number);
        ASSERT_NE(text, nullptr) << e.number;
        EXPECT_EQ(*text, e.text) << e.number;
    }
}

TEST(ProgramStrings, EveryTextIsCp1252AndEveryFormatTakesOnlyStrings) {
    for (const auto& [number, text] : ProgramStrings().Texts()) {
        // The texts end up in a Windows-1252 world (files, clipboard); a mis-encoded source shows.
        EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(text)), text) << number;
        if (number >= 1500 && number <= 1536) {
            // Descriptions go through a printf-like formatter with string arguments only.
            for (std::size_t i = text.find('%'); i != std::string::npos;
                 i = text.find('%', i + 2)) {
                // A lone percent sign at the end gives a piece of one character and fails as well,
                // and so does a doubled one.
                EXPECT_EQ(text.substr(i, 2), "%s") << number;
            }
        }
    }
}

TEST(LoadText, CapacityCountsCharactersNotBytes) {
    // 432: "Das zu löschende Objekt eingeben."
    EXPECT_EQ(LoadText(432, 9), "Das zu lö");
    EXPECT_EQ(LoadText(432, 1000), LoadText(432));
    EXPECT_EQ(LoadText(432, 0), "");
    EXPECT_EQ(LoadText(99999), "");
    EXPECT_EQ(LoadText(99999, 10), "");
}

TEST(LoadMessageInto, RejectsEmptyAndTooLongTextsWithoutTouchingTheTarget) {
    const std::string text = LoadText(432);
    const std::size_t characters = text.size() - 1;  // one umlaut takes two bytes
    std::string target = "alt";
    EXPECT_FALSE(LoadMessageInto(99999, target, 100));
    EXPECT_EQ(target, "alt");
    EXPECT_FALSE(LoadMessageInto(432, target, characters - 1));
    EXPECT_EQ(target, "alt");
    // A capacity equal to the number of characters is enough; no extra place is needed for a
    // terminator.
    EXPECT_TRUE(LoadMessageInto(432, target, characters));
    EXPECT_EQ(target, text);
}

// Records each call in order and returns the preset answer, so a test can check what would have
// been shown without waiting for a user.
class TFakeMessageBox : public TMessageBox {
  public:
    int Show(const std::string& text, const std::string& caption, unsigned type) override {
        shown.push_back({text, caption, type});
        return answer;
    }
    void Beep() override {}

    struct TShown {
        std::string text, caption;
        unsigned type;
    };
    std::vector<TShown> shown;
    int answer = IDNO;
};

TEST(MessageByNumber, ShowsBothTextsWithTheTypeAndReturnsTheAnswer) {
    TFakeMessageBox box;
    // Differs from the default IDNO, which proves that the result is the box's own answer passed
    // through.
    box.answer = IDYES;
    EXPECT_EQ(MessageByNumber(box, 554, 555, MB_OK | MB_ICONSTOP), IDYES);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Dies ist ein unbekannter Befehl!");
    EXPECT_EQ(box.shown[0].caption, "Logischer Fehler !");
    EXPECT_EQ(box.shown[0].type, MB_OK | MB_ICONSTOP);
}

}  // namespace
