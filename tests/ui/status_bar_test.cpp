/*
 * Tests the status bar on two levels: TStatusFields, which holds field positions and texts and
 * works out the layout without a window, and the TStatusBar widget that displays them. The widget
 * tests count paint events and inspect grabbed pixels to tell when something is drawn and where.
 * Fields are numbered from 1 to 20, start closed and take text only once they have been given a
 * start position.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/qt/qt_font.h"
#include "support/screen_grab.h"
#include "ui/mouse.h"
#include "ui/status_bar.h"
#include "ui/status_fields.h"

namespace {

// Installed as an event filter on the bar. It returns false so that each paint event is still
// delivered and the bar really draws.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// Pixels darker than the frame's mid grey: text.
int DarkPixels(const QImage& image, QRect area) {
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence the
    // inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                ++count;
            }
        }
    }
    return count;
}

class StatusBarTest : public ::testing::Test {
  protected:
    // Shows the parent, opens fields 1 and 2 and lets the resulting paints run before the counter
    // is zeroed, so that a test counts only the paints it causes itself.
    void SetUp() override {
        parent.resize(800, 300);
        bar = new TStatusBar(&parent);
        bar->installEventFilter(&counter);
        ASSERT_TRUE(ShowAndSettle(parent));
        QCoreApplication::processEvents();
        bar->SetFieldStart(1, 1);
        bar->SetFieldStart(2, 500);
        QCoreApplication::processEvents();
        counter.paints = 0;
    }

    QWidget parent;
    // The parent widget owns the bar and deletes it.
    TStatusBar* bar = nullptr;
    PaintCounter counter;
};

}  // namespace

TEST(StatusFields, RefusesFieldsOutsideOneToTwenty) {
    TStatusFields fields;
    // 0 and 21 lie just outside the valid range; 20, the last valid field, is accepted at the end.
    for (int n : {0, 21, -1}) {
        EXPECT_FALSE(fields.SetFieldStart(n, 10)) << n;
        EXPECT_FALSE(fields.SetFieldText(n, "x")) << n;
        EXPECT_FALSE(fields.ClearFieldText(n)) << n;
        EXPECT_FALSE(fields.CloseField(n)) << n;
        EXPECT_EQ(fields.Start(n), TStatusFields::kClosed) << n;
    }
    EXPECT_TRUE(fields.SetFieldStart(20, 700));
    EXPECT_TRUE(fields.SetFieldText(20, "x"));
}

TEST(StatusFields, TextNeedsAnOpenFieldAndIsStoredWithABlank) {
    TStatusFields fields;
    EXPECT_FALSE(fields.SetFieldText(1, "Zugmodus")) << "every field starts closed";
    EXPECT_EQ(fields.Text(1), nullptr);
    fields.SetFieldStart(1, 1);
    EXPECT_TRUE(fields.SetFieldText(1, "Zugmodus"));
    ASSERT_NE(fields.Text(1), nullptr);
    EXPECT_EQ(*fields.Text(1), "Zugmodus ");
    // The return value tells whether the stored text changed, not merely whether the field is
    // valid.
    EXPECT_FALSE(fields.SetFieldText(1, "Zugmodus")) << "the same text again draws nothing";
    // A blank is added to whatever is passed in, so a text that already ends in one is stored with
    // two and counts as new.
    EXPECT_TRUE(fields.SetFieldText(1, "Zugmodus "));
    EXPECT_EQ(*fields.Text(1), "Zugmodus  ");
}

TEST(StatusFields, LongTextKeepsTwoHundredFiftyThreeCharacters) {
    TStatusFields fields;
    fields.SetFieldStart(1, 1);
    std::string text;
    for (int i = 0; i < 300; ++i) {
        text += "ä";
    }
    EXPECT_TRUE(fields.SetFieldText(1, text));
    // The limit counts characters, not bytes: each "ä" takes two bytes in UTF-8, yet 253 of them
    // remain, and the added blank makes 254.
    EXPECT_EQ(Utf8Length(*fields.Text(1)), 254u);
    EXPECT_EQ(*fields.Text(1), Utf8Left(text, 253) + " ");
    // The 301st character is cut off before the comparison, so nothing has changed.
    EXPECT_FALSE(fields.SetFieldText(1, text + "ö")) << "equal after cutting";
}

TEST(StatusFields, ClosingNeedsAFieldThatStartsInside) {
    TStatusFields fields;
    EXPECT_FALSE(fields.CloseField(2)) << "already closed";
    fields.SetFieldStart(2, 0);
    EXPECT_FALSE(fields.CloseField(2)) << "starts at 0";
    fields.SetFieldStart(2, 500);
    fields.SetFieldText(2, "x: 1 y: 2");
    EXPECT_TRUE(fields.CloseField(2));
    EXPECT_EQ(fields.Start(2), TStatusFields::kClosed);
    // Closing drops the text as well; the field has to be opened and filled again.
    EXPECT_EQ(fields.Text(2), nullptr);
}

TEST(StatusFields, FieldsAndSeparatorsFollowTheOpenFields) {
    TStatusFields fields;
    fields.SetFieldStart(1, 1);
    fields.SetFieldStart(2, 500);
    // Field 1 starts at 1, so its text area begins at 1 + 6 = 7 and ends 2 before field 2, at 498.
    // The last open field ends 6 before the right edge: 800 - 6 = 794. Vertically the area runs
    // from 4 to 24 - 4 = 20.
    EXPECT_EQ(fields.FieldRect(1, 800, 24), (TRect{7, 4, 498, 20}));
    EXPECT_EQ(fields.FieldRect(2, 800, 24), (TRect{506, 4, 794, 20}));
    // The two outer edges come first, then the start of each further open field; field 1 adds no
    // separator of its own.
    EXPECT_EQ(fields.SeparatorXs(0, 800), (std::vector<int>{0, 800, 500}));
    fields.CloseField(2);
    EXPECT_EQ(fields.FieldRect(1, 800, 24), (TRect{7, 4, 794, 20}));
    EXPECT_EQ(fields.SeparatorXs(0, 800), (std::vector<int>{0, 800}));
    // Separators stop at the first closed field.
    fields.SetFieldStart(3, 600);
    // Field 3 is open, but field 2 before it is closed, so 600 is not reached.
    EXPECT_EQ(fields.SeparatorXs(0, 800), (std::vector<int>{0, 800}));
    fields.SetSimpleMode(true);
    fields.SetFieldStart(2, 500);
    // In simple mode the separators between fields are left out, although fields 2 and 3 are both
    // open now.
    EXPECT_EQ(fields.SeparatorXs(0, 800), (std::vector<int>{0, 800}));
}

TEST(StatusFields, PaintedTextsRunFromFieldOne) {
    TStatusFields fields;
    for (int n = 1; n <= 20; ++n) {
        fields.SetFieldStart(n, n * 30);
    }
    EXPECT_EQ(fields.TextFieldRun(), 0);
    fields.SetFieldText(2, "b");
    // The run counts filled fields without a gap from field 1, so a text in field 2 alone gives 0.
    // Once field 1 is filled as well, it becomes 2.
    EXPECT_EQ(fields.TextFieldRun(), 0);
    fields.SetFieldText(1, "a");
    EXPECT_EQ(fields.TextFieldRun(), 2);
    for (int n = 1; n <= 20; ++n) {
        fields.SetFieldText(n, "t");
    }
    // With all twenty fields filled the run is 19.
    EXPECT_EQ(fields.TextFieldRun(), 19);
}

TEST_F(StatusBarTest, PlacesItselfAtTheBottomOfItsParent) {
    EXPECT_EQ(bar->objectName(), "StatusBar");
    EXPECT_EQ(bar->GetHeight(),
              QFontMetrics(FontFromLogFont(TStatusBar::StatusBarFont())).height() + 8);
    EXPECT_EQ(bar->geometry(), QRect(0, 300 - bar->GetHeight(), 800, bar->GetHeight()));
    // Resizing the parent is enough: the bar follows to the new bottom edge and width without
    // being called.
    parent.resize(640, 480);
    EXPECT_EQ(bar->geometry(), QRect(0, 480 - bar->GetHeight(), 640, bar->GetHeight()));
    EXPECT_EQ(bar->GetWidth(), 640);
}

TEST_F(StatusBarTest, SameTextTwiceDrawsOnce) {
    EXPECT_TRUE(bar->SetFieldText(1, "Zugmodus"));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_FALSE(bar->SetFieldText(1, "Zugmodus"));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_TRUE(bar->SetFieldText(1, "Die Zeichnung verschieben."));
    // No events are processed between the call and this check, so the paint must have happened
    // inside SetFieldText.
    EXPECT_EQ(counter.paints, 2) << "a new text is drawn at once";
}

TEST_F(StatusBarTest, RefusedFieldsDrawNothing) {
    EXPECT_FALSE(bar->SetFieldText(0, "x"));
    EXPECT_FALSE(bar->SetFieldText(21, "x"));
    EXPECT_FALSE(bar->SetFieldText(3, "x")) << "closed";
    EXPECT_FALSE(bar->SetFieldStart(21, 10));
    EXPECT_FALSE(bar->ClearFieldText(0));
    QCoreApplication::processEvents();
    // Pending events are run first, so a paint that was merely scheduled would be counted too.
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(StatusBarTest, ClosingFieldTwoLetsFieldOneReachTheRightEdge) {
    // The text is far wider than field 1, so that it would run into field 2 if it were not
    // clipped.
    bar->SetFieldText(1, std::string(120, 'W'));
    bar->SetFieldText(2, "");
    // Covers x from 510 to 779, inside field 2's text area, so dark pixels here can only come from
    // field 1's text as field 2 is given an empty one.
    const QRect rightPart(510, 4, 270, bar->GetHeight() - 8);
    QImage before = bar->grab().toImage();
    EXPECT_EQ(DarkPixels(before, rightPart), 0) << "field 1 is clipped at field 2";
    // Field 2's engraved separator interrupts the grey frame line below the top edge.
    EXPECT_EQ(before.pixelColor(500, 3), QColor(Qt::white));

    EXPECT_TRUE(bar->CloseField(2));
    QImage after = bar->grab().toImage();
    EXPECT_GT(DarkPixels(after, rightPart), 0);
    EXPECT_EQ(after.pixelColor(500, 3), QColor(128, 128, 128));
    EXPECT_FALSE(bar->SetFieldText(2, "x: 1 y: 2")) << "a closed field takes no text";
}

TEST_F(StatusBarTest, SimpleModeShowsOneTextInsteadOfTheFields) {
    bar->SetFieldText(1, std::string(20, 'W'));
    bar->SetSimpleText("");
    bar->SetSimpleMode(true);
    EXPECT_TRUE(bar->IsSimpleMode());
    // The area lies within field 1, whose text of "W"s would show here if simple mode still drew
    // the fields.
    EXPECT_EQ(DarkPixels(bar->grab().toImage(), QRect(7, 4, 480, 16)), 0);
    bar->SetSimpleText("MMMM");
    EXPECT_GT(DarkPixels(bar->grab().toImage(), QRect(12, 4, 60, 16)), 0);
    // Field texts set meanwhile are kept for field mode but not drawn.
    const int paints = counter.paints;
    // True means that the text was stored, even though simple mode draws nothing; the paint count
    // stays the same.
    EXPECT_TRUE(bar->SetFieldText(1, "anders"));
    EXPECT_EQ(counter.paints, paints);
}

TEST_F(StatusBarTest, FontCanBeReplacedButNotByAnUnusableOne) {
    const int width = bar->TextWidth("Zugmodus");
    EXPECT_GT(width, 0);
    TLogFont unusable = TStatusBar::StatusBarFont();
    // Height 0 makes the font unusable. The unchanged text width below shows that the old font is
    // still in use.
    unusable.height = 0;
    EXPECT_FALSE(bar->SetFont(unusable));
    EXPECT_EQ(bar->TextWidth("Zugmodus"), width);
    TLogFont larger = TStatusBar::StatusBarFont();
    larger.height = 32;
    EXPECT_TRUE(bar->SetFont(larger));
    EXPECT_GT(bar->TextWidth("Zugmodus"), width);
}

TEST_F(StatusBarTest, LettersOfAWordStandEquallyApart) {
    bar->SetFieldText(1, "Zugmodus");
    const QImage screen = ScreenOf(*bar);
    // Columns with ink in the text line, left of field 2.
    std::vector<bool> ink;
    for (int x = 2; x < 200; ++x) {
        bool any = false;
        // The rows at the top and bottom are left out so that the frame lines are not taken for
        // ink.
        for (int y = 5; y < bar->GetHeight() - 4; ++y) {
            any = any || qGray(screen.pixel(x, y)) < 100;
        }
        ink.push_back(any);
    }
    std::vector<int> gaps;
    int run = 0;
    bool inWord = false;
    // Collects the widths of the blank stretches between inked columns. Blanks before the first
    // letter are skipped through inWord, and those after the last are never added, as no ink
    // follows. For example, blank, ink, blank, blank, ink, blank gives one gap of 2.
    for (bool column : ink) {
        if (column) {
            if (inWord && run > 0) {
                gaps.push_back(run);
            }
            inWord = true;
            run = 0;
        } else {
            ++run;
        }
    }
    // Also guarantees that the list is not empty before the two iterators are dereferenced.
    ASSERT_EQ(gaps.size(), 7u) << "eight letters apart";
    const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
    // Gaps are whole pixels, so a difference of one between the narrowest and the widest is
    // allowed.
    EXPECT_LE(*widest - *narrowest, 1);
}
