/*
 * Checks the rules of the dialogs that name an object, describe it and choose one of several
 * candidates. The fixture installs its own label factory, which is shared by the whole process,
 * and puts the former one back in its destructor. Probes stand in for real objects, so names,
 * parents and flags can be set freely. The choice tests add a candidate list that the dialog
 * object changes in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construct/dialog_rules_choice.h"
#include "construct/dialog_rules_object.h"
#include "model/model_fixture.h"
#include "model/probe.h"

namespace {

// A stand-in name label: child 0 of its owner, as the label classes put themselves.
std::unique_ptr<TGeoObject> MakeLabel(TGeoObject& owner) {
    auto label =
        std::make_unique<TProbe>(owner.Drawing(), 72, std::vector<std::int16_t>{}, nullptr);
    // The link is made in both directions. The label must be the front child of its owner, because
    // LabelShown looks at child 0.
    label->parents[0] = owner.Number();
    owner.children.InsertFront(label->Number());
    return label;
}

struct ObjectRules : testing::Test, TModelFixture {
    // Later tests find the factory that was in place before.
    TLabelFactory previousFactory = SetLabelFactory(MakeLabel);
    ~ObjectRules() override { SetLabelFactory(previousFactory); }

    // A null text leaves the name unset, which the info text shows as "N.N.".
    TProbe* Named(const char* text, std::vector<std::int16_t> parents = {}) {
        TProbe* probe = Make<TProbe>(std::int16_t{31}, std::move(parents), nullptr);
        if (text) {
            probe->name = text;
        }
        return probe;
    }
    bool LabelShown(const TGeoObject& o) const {
        // The flag alone is not enough: the child must exist and be shown. The check of ChildAt(0)
        // comes first, as an object without children has none to ask.
        return (o.flags & OF_LABELLED) && o.ChildAt(0) && o.ChildAt(0)->IsShown();
    }
};

TEST_F(ObjectRules, NamesMayHoldOnlyNameCharacters) {
    TProbe* object = Named(nullptr);
    // Positions count characters, not UTF-8 bytes: in "ßP✓" the check mark is at 2, although ß
    // takes two bytes. In accepted rows the position is not compared.
    const struct {
        const char* name;
        TNameCheck::TOutcome outcome;
        std::size_t position;
    } cases[] = {
        {"P1", TNameCheck::Accepted, 0},
        {"Äußeres_!\"$%&'*+-/?\\`´", TNameCheck::Accepted, 0},
        {"", TNameCheck::Accepted, 0},
        {"P 1", TNameCheck::InvalidCharacter, 1},
        {"ab.c", TNameCheck::InvalidCharacter, 2},
        {"x(1)", TNameCheck::InvalidCharacter, 1},
        {"Ü;", TNameCheck::InvalidCharacter, 1},
        // In Windows-1252 but not a name character; outside it altogether.
        {"P€", TNameCheck::InvalidCharacter, 1},
        {"ßP✓", TNameCheck::InvalidCharacter, 2},
        {"Aπ", TNameCheck::InvalidCharacter, 1},
    };
    for (const auto& c : cases) {
        const TNameCheck check = CheckObjectName(drawing, *object, c.name);
        EXPECT_EQ(check.outcome, c.outcome) << c.name;
        if (c.outcome == TNameCheck::InvalidCharacter) {
            EXPECT_EQ(check.position, c.position) << c.name;
        }
    }
}

TEST_F(ObjectRules, ANameHeldByAnotherObjectEvenAWithdrawnOneIsTaken) {
    TProbe* object = Named("A");
    TProbe* other = Named("P1");
    Named(nullptr);
    EXPECT_EQ(CheckObjectName(drawing, *object, "P1").outcome, TNameCheck::Duplicate);
    // Withdrawing moves the object behind activeEnd but keeps it for undo. Its name stays taken,
    // since bringing it back would otherwise give two objects the same name.
    drawing.WithdrawWithDependants(other->Number());
    ASSERT_GT(drawing.IndexOf(*other), drawing.activeEnd) << "held for undo";
    EXPECT_EQ(CheckObjectName(drawing, *object, "P1").outcome, TNameCheck::Duplicate);
    // Names differ by case, so "p1" does not clash with "P1".
    EXPECT_EQ(CheckObjectName(drawing, *object, "p1").outcome, TNameCheck::Accepted);
    EXPECT_EQ(CheckObjectName(drawing, *object, "A").outcome, TNameCheck::Accepted)
        << "its own name";
}

TEST_F(ObjectRules, OkayNamesAndSwitchesTheLabel) {
    TProbe* object = Named("A");
    ApplyObjectName(*object, "B", true);
    EXPECT_EQ(object->NameText(), "B");
    EXPECT_TRUE(LabelShown(*object));

    ApplyObjectName(*object, "C", false);
    EXPECT_EQ(object->NameText(), "C");
    EXPECT_FALSE(LabelShown(*object));

    ApplyObjectName(*object, "C", true);
    ASSERT_TRUE(LabelShown(*object));
    // An empty box keeps the name and removes the label, ticked or not.
    ApplyObjectName(*object, "", true);
    EXPECT_EQ(object->NameText(), "C");
    EXPECT_FALSE(LabelShown(*object));
}

TEST_F(ObjectRules, InfoOfABasePointWithOnlyItsLabelListsNoChildrenButItsFriends) {
    TBasePoint* point = Point(10, 10);
    point->name = "A";
    // The label becomes a child of the point. The info text must still say that there are no
    // children, so labels are left out of the list.
    point->ShowName(true);
    ASSERT_TRUE(point->flags & OF_LABELLED);
    TBasePoint* friend1 = Point(20, 20);
    friend1->name = "B";
    TBasePoint* friend2 = Point(30, 30);
    // A friend without a name is listed as "N.N." and not skipped.
    friend2->name.reset();
    point->AddFriend(friend1->Number());
    point->AddFriend(friend2->Number());
    EXPECT_EQ(ObjectInfoCaption(*point), "Info über A");
    EXPECT_EQ(ObjectInfoText(*point),
              point->Describe() + "\n\n Kinder:    keine;\n Freunde:   B,  N.N.;");
}

TEST_F(ObjectRules, InfoListsChildrenAndNoFriendsOfOtherKinds) {
    TProbe* owner = Named("s");
    TProbe* child = Named("t", {owner->Number()});
    Named(nullptr, {owner->Number()});
    ASSERT_EQ(owner->children.Size(), 2u);
    // The probe is not a base point, so its text has no line for friends at all, not even an empty
    // one.
    EXPECT_EQ(ObjectInfoText(*owner), owner->Describe() + "\n\n Kinder:   t,  N.N.;");
    EXPECT_EQ(ObjectInfoText(*child), child->Describe() + "\n\n Kinder:    keine;");
    EXPECT_EQ(ObjectInfoCaption(*Named(nullptr)), "Info über N.N.");
}

TEST_F(ObjectRules, InfoIsCutAt255Characters) {
    TProbe* owner = Named("s");
    // Forty names of 21 characters are far more than 255. The cut falls at the end, so the
    // description at the start stays whole.
    for (int i = 0; i < 40; ++i) {
        Named("Kind_mit_langem_Namen", {owner->Number()});
    }
    const std::string text = ObjectInfoText(*owner);
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.rfind(owner->Describe(), 0), 0u);
}

// The member initialisers create the probes before the constructor body collects their numbers.
// The nameless probe is left out of the candidates on purpose: tests either watch that it stays
// unmarked or add it themselves.
struct ObjectChoice : ObjectRules {
    std::vector<std::int16_t> candidates;
    TProbe* a = Named("A");
    TProbe* b = Named("B");
    TProbe* d = Named("D");
    TProbe* nameless = Named(nullptr);

    ObjectChoice() { candidates = {a->Number(), b->Number(), d->Number()}; }
    std::vector<bool> Highlighted() const {
        return {bool(a->flags & OF_HIGHLIGHT), bool(b->flags & OF_HIGHLIGHT),
                bool(d->flags & OF_HIGHLIGHT), bool(nameless->flags & OF_HIGHLIGHT)};
    }
};

TEST_F(ObjectChoice, ListsNewestFirstAndMarksExactlyTheSelection) {
    TObjectChoice choice(drawing, candidates);
    // Entries run against the order of the candidates: index 0 is D, 1 is B and 2 is A. Open marks
    // entry 0.
    EXPECT_EQ(choice.Entries(), (std::vector<std::string>{"D", "B", "A"}));
    choice.Open();
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, false, true, false}));
    nameless->Highlight(false);
    choice.Select(1);
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, true, false, false}));
    choice.Select(2);
    EXPECT_EQ(Highlighted(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(ObjectChoice, OkayLeavesTheChosenObjectAsTheOnlyCandidate) {
    TObjectChoice choice(drawing, candidates);
    choice.Open();
    // An index of -1 is refused and leaves the candidates untouched, so the dialog can stay open.
    EXPECT_FALSE(choice.Okay(-1)) << "no entry selected";
    EXPECT_EQ(candidates.size(), 3u);
    choice.Select(1);
    EXPECT_TRUE(choice.Okay(1));
    // The dialog object works on the caller's vector itself, so the result is read from there.
    EXPECT_EQ(candidates, std::vector<std::int16_t>{b->Number()});
    EXPECT_EQ(Highlighted(), (std::vector<bool>(4, false)));
}

TEST_F(ObjectChoice, CancelLeavesNoCandidateAndNoHighlight) {
    // As the last candidate, the nameless object becomes entry 0, which moves B to index 2, the
    // entry selected below.
    candidates.push_back(nameless->Number());
    TObjectChoice choice(drawing, candidates);
    EXPECT_EQ(choice.Entries().front(), "(Namenlos)");
    choice.Open();
    choice.Select(2);
    choice.Cancel(2);
    EXPECT_TRUE(candidates.empty());
    EXPECT_EQ(Highlighted(), (std::vector<bool>(4, false)));
}

}  // namespace
