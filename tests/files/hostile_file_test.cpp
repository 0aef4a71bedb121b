// Files made to break the program: flag bits it never sets, parents of the wrong kind, and
// relations that run in a circle. They load with the damage repaired, and what follows —
// dragging, deleting — neither crashes nor runs for ever.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "files/drawing_files.h"
#include "files_fixture.h"
#include "geo_bytes.h"
#include "model/angle.h"
#include "model/base_point.h"
#include "model/circle.h"
#include "model/line.h"
#include "model/segment.h"
#include "platform/strings.h"

namespace {

class HostileFile : public TFilesTest {
  protected:
    HostileFile() {
        TDrawing& d = document.Drawing();
        d.CreateCoordinateSystem(400, 300, 1, false);
        a = Point(100, 100);
        b = Point(250, 120);
        c = Point(160, 260);
    }
    TBasePoint* Point(double x, double y) {
        TDrawing& d = document.Drawing();
        return d.Add(std::make_unique<TBasePoint>(d, x, y, true));
    }
    template <class T, class... Args>
    T* Make(Args... args) {
        TDrawing& d = document.Drawing();
        return d.Add(std::make_unique<T>(d, args..., true));
    }
    // Writes the drawing as it stands, damage and all, and loads it back into a new document.
    bool Reload() {
        TMemoryStream s;
        WriteGeoFile(s, document);
        TMemoryStream in(s.Data());
        box.shown.clear();
        return LoadDrawingFrom(loaded, in, box);
    }
    void Drag(const TGeoObject* o, int x, int y) {
        TDrawing& d = loaded.Drawing();
        d.dragX = static_cast<std::int16_t>(x);
        d.dragY = static_cast<std::int16_t>(y);
        d.DragUpdate(o->Number());
    }
    bool Shown(int text) const {
        for (const auto& shown : box.shown) {
            if (shown.text == LoadText(text)) {
                return true;
            }
        }
        return false;
    }

    TBasePoint* a = nullptr;
    TBasePoint* b = nullptr;
    TBasePoint* c = nullptr;
    TGeoDocument loaded{settings};
};

TEST_F(HostileFile, TopFlagBitsAreClearedAndAnAngleOnACircleIsNotDefined) {
    TCircle* k = Make<TCircle>(a->Number(), b->Number());
    TAngle* w = Make<TAngle>(b->Number(), a->Number(), c->Number());
    w->parents[2] = k->Number();
    k->children.Append(w->Number());
    for (std::uint16_t bits : {0x4000, 0x8000, 0xC000}) {
        w->flags = static_cast<std::uint16_t>(0x3200 | bits);
        ASSERT_TRUE(Reload()) << bits;
        const TGeoObject* angle = loaded.Drawing().ObjectByNumber(w->Number());
        ASSERT_NE(angle, nullptr);
        EXPECT_EQ(angle->flags & 0xC000, 0) << bits;
        Drag(loaded.Drawing().ObjectByNumber(a->Number()), 120, 90);
        EXPECT_FALSE(angle->IsDefined()) << bits;
    }
}

TEST_F(HostileFile, RelationsInACircleGive593AndAreCut) {
    TSegment* s = Make<TSegment>(a->Number(), b->Number());
    TSegment* t = Make<TSegment>(b->Number(), c->Number());
    TLine* g = Make<TLine>(a->Number(), c->Number());
    struct Case {
        const char* what;
        std::int16_t parent;  // becomes parent 2 of s
        std::int16_t child;   // child of s
    } cases[] = {
        {"s is its own parent and child", s->Number(), s->Number()},
        {"s and t are each other's parent", t->Number(), t->Number()},
    };
    for (const Case& k : cases) {
        s->parents[1] = k.parent;
        s->children.Append(k.child);
        t->parents[1] = s->Number();
        s->children.Append(t->Number());
        ASSERT_TRUE(Reload()) << k.what;
        EXPECT_TRUE(Shown(593)) << k.what;
        TDrawing& d = loaded.Drawing();
        EXPECT_TRUE(d.CheckRelations()) << k.what << ": repaired for good";
        Drag(d.ObjectByNumber(a->Number()), 130, 80);
        d.DeleteWithDependants(s->Number());
        EXPECT_EQ(d.ObjectByNumber(s->Number()), nullptr) << k.what;
        EXPECT_NE(d.ObjectByNumber(g->Number()), nullptr) << k.what;
        s->children = TNumberList(5, 5);
        t->parents[1] = c->Number();
    }
}

TEST_F(HostileFile, APointBoundToALaterLineIsNoCycle) {
    TBasePoint* p = Point(300, 200);
    TLine* g = Make<TLine>(a->Number(), b->Number());
    p->AddParent(g->Number());
    Make<TSegment>(p->Number(), c->Number());
    ASSERT_TRUE(Reload());
    EXPECT_FALSE(Shown(593));
    EXPECT_EQ(loaded.Drawing().ObjectByNumber(p->Number())->parents[0], g->Number());
}

TEST_F(HostileFile, StaleCountersScalesAndAMissingCoordinateSystemAreRepaired) {
    auto load = [&](const std::vector<std::uint8_t>& bytes) {
        TMemoryStream in(bytes);
        box.shown.clear();
        return LoadDrawingFrom(loaded, in, box);
    };
    // A counter not above every number: the next object still gets a number of its own.
    for (int stale : {1, 7, 10, -5}) {
        ASSERT_TRUE(load(GeoFile("ORTHEX 1.4", SampleCollections(screenScale, stale)))) << stale;
        TDrawing& d = loaded.Drawing();
        const TBasePoint* p = d.Add(std::make_unique<TBasePoint>(d, 5.0, 5.0, true));
        EXPECT_EQ(p->Number(), 11) << stale;
        EXPECT_EQ(d.IndexOfNumber(6), 5) << stale;
    }
    // A scale that is negative, zero or not a number leaves the drawing as stored, with 465.
    for (double scale : {-screenScale, 0.0, std::nan(""), HUGE_VAL}) {
        ASSERT_TRUE(load(GeoFile("ORTHEX 1.4", SampleCollections(), scale))) << scale;
        EXPECT_TRUE(Shown(465)) << scale;
        const auto* a6 = dynamic_cast<const TBasePoint*>(loaded.Drawing().ObjectByNumber(6));
        ASSERT_NE(a6, nullptr);
        EXPECT_EQ(a6->x, 100) << scale;
        EXPECT_EQ(a6->y, 100) << scale;
    }
    // Without its coordinate system a 1.4 file gets one, and no object is taken for it.
    ASSERT_TRUE(load(GeoFile("ORTHEX 1.4", SampleCollections(screenScale, 11, false))));
    std::string text;
    loaded.Drawing().DescribeAll(text, 100000);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
    EXPECT_NE(text.find("A "), std::string::npos) << text;
}

}  // namespace
