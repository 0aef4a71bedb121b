/*
 * Tests the dialog that picks one object out of several candidates and the one that edits an
 * object's name and label. Both work on probe objects in a model fixture's drawing, and the tests
 * read the outcome from the objects' flags and names, the candidate vector and the queued message
 * box. A label factory is installed for the length of each test so that showing a name creates a
 * real child object.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "model/model_fixture.h"
#include "model/probe.h"
#include "support/queued_box.h"
#include "ui/object_choice_dialog.h"
#include "ui/object_editor_dialog.h"

namespace {

// Links label and owner in both directions: the label stores the owner's number as its first
// parent, and the owner gets the label at the front of its children, which is why LabelShown can
// look at child 0. Ownership of the label passes to the caller.
std::unique_ptr<TGeoObject> MakeLabel(TGeoObject& owner) {
    auto label =
        std::make_unique<TProbe>(owner.Drawing(), 72, std::vector<std::int16_t>{}, nullptr);
    label->parents[0] = owner.Number();
    owner.children.InsertFront(label->Number());
    return label;
}

struct ObjectDialogs : testing::Test, TModelFixture {
    TQueuedBox box;
    TDialogEnv env{&box, {}};

    // Later tests find the factory that was in place before.
    TLabelFactory previousFactory = SetLabelFactory(MakeLabel);
    // The factory outlives a single test, so the one replaced during member initialisation is put
    // back here.
    ~ObjectDialogs() override { SetLabelFactory(previousFactory); }

    TProbe* Named(const char* text) {
        TProbe* probe = Make<TProbe>(std::int16_t{31}, std::vector<std::int16_t>{}, nullptr);
        probe->name = text;
        return probe;
    }
    static bool Highlighted(const TGeoObject* o) { return o->flags & OF_HIGHLIGHT; }
    // A label counts as shown only if the flag is set, a first child exists and that child is
    // shown; the order of the tests guards against a null child.
    static bool LabelShown(const TGeoObject& o) {
        return (o.flags & OF_LABELLED) && o.ChildAt(0) && o.ChildAt(0)->IsShown();
    }
};

// Member order matters: the probes must exist before their numbers go into the candidates, the
// candidates before the dialog, and the dialog before its list is looked up. The dialog works on
// this very vector, so the tests read the choice from it.
struct ChoiceDialog : ObjectDialogs {
    TProbe* a = Named("A");
    TProbe* b = Named("B");
    TProbe* d = Named("D");
    std::vector<std::int16_t> candidates{a->Number(), b->Number(), d->Number()};
    TObjectChoiceDialog dialog{env, 0, nullptr, candidates, drawing};
    QListWidget* list = dialog.Control<QListWidget>(201);

    ChoiceDialog() { dialog.open(); }
    // The point is in viewport coordinates, so clicks using it must go to list->viewport(), not to
    // the list.
    QPoint Row(int row) const { return list->visualItemRect(list->item(row)).center(); }
};

TEST_F(ChoiceDialog, TheListMarksItsSelectionAndADoubleClickChooses) {
    ASSERT_EQ(list->count(), 3);
    // The candidates go in as A, B, D and appear in reverse, so row 0 is D, row 1 is B and row 2
    // is A.
    EXPECT_EQ(list->item(0)->text(), "D");
    EXPECT_EQ(list->item(2)->text(), "A");
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_TRUE(Highlighted(d));
    EXPECT_FALSE(Highlighted(b));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, Row(1));
    // The highlight in the drawing follows the selection: B gains it and D loses it before
    // anything has been chosen.
    EXPECT_TRUE(Highlighted(b));
    EXPECT_FALSE(Highlighted(d));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, Row(1));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDOK);
    // The choice comes back through the vector, cut from three numbers to the chosen one; closing
    // also removes the highlight.
    EXPECT_EQ(candidates, std::vector<std::int16_t>{b->Number()});
    EXPECT_FALSE(Highlighted(b));
}

TEST_F(ChoiceDialog, OkayNeedsASelectionAndCancelLeavesNothing) {
    list->clearSelection();
    QTest::mouseClick(dialog.Control<QPushButton>(IDOK), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Sie müssen eines der Objekte in der Liste markieren!");
    EXPECT_EQ(box.shown[0].caption, "Achtung !");

    // A row is marked again before Escape, so the checks below show that cancelling empties the
    // candidates and clears the highlight in spite of a selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, Row(2));
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_TRUE(candidates.empty());
    EXPECT_FALSE(Highlighted(a) || Highlighted(b) || Highlighted(d));
}

// The object is created before the dialog that edits it, and the dialog before the control
// pointers taken from it.
struct EditorDialog : ObjectDialogs {
    TProbe* object = Named("A");
    TObjectEditorDialog dialog{env, 113, nullptr, *object};
    QLineEdit* name = dialog.Control<QLineEdit>(301);
    QCheckBox* showName = dialog.Control<QCheckBox>(303);

    EditorDialog() { dialog.open(); }
    void Type(const QString& text) {
        name->selectAll();
        // Delete does the clearing, because typing an empty text sends no keys; Type("") therefore
        // really leaves an empty box.
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClicks(name, text);
    }
    void Ok() { QTest::mouseClick(dialog.Control<QPushButton>(IDOK), Qt::LeftButton); }
};

TEST_F(EditorDialog, RefusesInvalidCharactersAndNamesOfOtherObjects) {
    EXPECT_EQ(name->text(), "A");
    EXPECT_TRUE(showName->isChecked()) << "ticked though no label is shown";
    EXPECT_EQ(name->maxLength(), 51);

    Type("P 1");
    Ok();
    EXPECT_TRUE(dialog.isVisible());
    // In "P 1" the blank is the invalid character. It sits at index 1, and the dialog selects
    // exactly that one.
    EXPECT_EQ(name->selectedText(), " ");
    EXPECT_EQ(name->selectionStart(), 1);

    TProbe* deleted = Named("P1");
    // A withdrawn object still holds its name, so "P1" is refused below as already used.
    drawing.WithdrawWithDependants(deleted->Number());
    Type("P1");
    Ok();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(name->selectedText(), "P1");
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].text, "Der Name enthält ein ungültiges Zeichen.");
    EXPECT_EQ(box.shown[1].text, "Dieser Name wurde schon für ein anderes Objekt verwendet.");
    EXPECT_EQ(box.shown[1].caption, "Eingabe - Fehler !");
    EXPECT_EQ(object->NameText(), "A");
    EXPECT_FALSE(object->flags & OF_LABELLED) << "nothing changes before Ok succeeds";

    // The comparison of names is case-sensitive: "p1" passes although "P1" is taken.
    Type("p1");
    Ok();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(object->NameText(), "p1");
    EXPECT_TRUE(LabelShown(*object));
}

TEST_F(EditorDialog, AnEmptyNameKeepsTheOldOneAndRemovesTheLabel) {
    // The label is shown first, and asserted, so that its absence after Ok is a real change.
    object->ShowName(true);
    ASSERT_TRUE(LabelShown(*object));
    Type("");
    Ok();
    EXPECT_FALSE(dialog.isVisible());
    // An empty name is no error: the dialog closes without changing the name and only the label
    // goes.
    EXPECT_EQ(object->NameText(), "A");
    EXPECT_FALSE(LabelShown(*object));
    EXPECT_FALSE(showName->isChecked());
}

TEST_F(EditorDialog, InfoShowsAPlainBoxAndCancelChangesNothing) {
    QTest::mouseClick(dialog.Control<QPushButton>(314), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].caption, "Info über A");
    // No label has been made for the object yet, so the list of children is reported as empty.
    EXPECT_EQ(box.shown[0].text, object->Describe() + "\n\n Kinder:    keine;");
    EXPECT_EQ(box.shown[0].type, unsigned{MB_OK});

    Type("B");
    showName->click();
    QTest::mouseClick(dialog.Control<QPushButton>(IDCANCEL), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(object->NameText(), "A");
    // The tick shown on opening is only a proposal; the object gets its flag on Ok, not before.
    EXPECT_FALSE(object->flags & OF_LABELLED);
}

}  // namespace
