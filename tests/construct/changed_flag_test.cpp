// The changed flag against the bytes: after any command or drag on a sample drawing, the
// drawing counts as changed exactly when saving it now writes other bytes than saving it right
// after it was loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "construct/hit_list.h"
#include "construct/keys.h"
#include "construct/mode_table.h"
#include "files/drawing_files.h"
#include "files/geo_format.h"
#include "model/base_circle.h"
#include "model/base_line.h"
#include "model/base_point.h"
#include "model/kinds.h"
#include "model/text_metrics.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "scripted_dialogs.h"
#include "support/temp_cwd.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A sample drawing in a 1024 × 768 window whose texts have fixed metrics, so that labels,
// measures and text boxes can be hit and dragged.
struct TSampleWindow : TModesFixture {
    TMetricDC metrics;
    TTextOutput text{settings};

    explicit TSampleWindow(const std::string& sample) {
        RegisterGeoStreamTypes();
        core.Resize(1024, 768);
        text.Setup(metrics);
        document.Context().textOutput = &text;
        document.geoFileName = sample;
        EXPECT_TRUE(LoadDrawing(document, host)) << sample;
        dialogs.constants = {"3", "3", "3"};
        dialogs.coordinates = {{1, 1}};
        dialogs.choices = {0, 0, 0, 0, 0, 0};
        dialogs.comments = {std::string("Notiz"), std::string("Notiz")};
        host.answers = {IDYES, IDYES, IDYES, IDYES};
    }
    ~TSampleWindow() { document.Context().textOutput = nullptr; }

    std::vector<TPoint> FreePoints() {
        std::vector<TPoint> points;
        for (int i = 5; i <= Drawing().activeEnd; ++i) {
            const auto* p = dynamic_cast<const TBasePoint*>(Drawing().At(i));
            if (p != nullptr && p->kind == kBasePoint && p->IsShown()) {
                points.push_back(
                    {static_cast<int>(p->Position().x), static_cast<int>(p->Position().y)});
            }
        }
        return points;
    }
    // Where a press in the drag mode grabs the first shown object of the kind; none when the
    // drawing has no such object.
    std::optional<TPoint> GrabPlace(int kind) {
        for (int i = 0; i <= Drawing().activeEnd; ++i) {
            const TGeoObject* o = Drawing().At(i);
            if (o->kind != kind || !o->IsShown()) {
                continue;
            }
            for (int y = 0; y < 768; y += 2) {
                for (int x = 0; x < 1024; x += 2) {
                    const THitList hits = FindHits(Drawing(), x, y, kDragCategory);
                    if (!hits.Empty() && SmallestKindHit(Drawing(), hits) == o->Number()) {
                        return TPoint{x, y};
                    }
                }
            }
            ADD_FAILURE() << "no place grabs object " << o->Number();
        }
        return std::nullopt;
    }
    void Drag(TPoint from, TPoint to) {
        Move(from.x, from.y);
        Press(from.x, from.y);
        Move((from.x + to.x) / 2, (from.y + to.y) / 2);
        Move(to.x, to.y);
        Release(to.x, to.y);
    }
    // Picks for any mode: the free points, the middles between them (on their segments) and
    // a place in empty space; then a term dialog gets "2" and the mode ends.
    void RunMode(int command) {
        core.Command(command);
        const std::vector<TPoint> points = FreePoints();
        std::vector<TPoint> clicks = points;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            clicks.push_back(
                {(points[i].x + points[i + 1].x) / 2, (points[i].y + points[i + 1].y) / 2});
        }
        clicks.push_back({40, 700});
        for (const TPoint& p : clicks) {
            Click(p.x, p.y);
            if (dialogs.termBuffer != nullptr && dialogs.AcceptTerm(Drawing(), "2")) {
                core.Command(93);
            }
            RunPosted();
        }
        core.Escape();
    }
};

struct TCase {
    std::string name;
    std::function<void(TSampleWindow&)> setUp;
    std::function<void(TSampleWindow&)> act;
};

void Nothing(TSampleWindow&) {}

std::vector<TCase> Cases() {
    std::vector<TCase> cases;
    for (int command = 1; command < 300; ++command) {
        if (FindModeEntry(command) != nullptr) {
            cases.push_back({"mode " + std::to_string(command), Nothing,
                             [command](TSampleWindow& w) { w.RunMode(command); }});
        }
    }
    for (const int command : {90, 92, 115, 116, 118, 149, 159, 203, 241}) {
        cases.push_back(
            {"command " + std::to_string(command), Nothing, [command](TSampleWindow& w) {
                 w.core.Command(command);
                 w.RunPosted();
                 w.core.Escape();
             }});
    }
    const auto undo = [](TSampleWindow& w) { w.core.Command(203); };
    cases.push_back({"undo, then undelete", Nothing, [](TSampleWindow& w) {
                         w.core.Command(203);
                         w.core.Command(204);
                     }});
    cases.push_back({"undelete after a save", undo, [](TSampleWindow& w) { w.core.Command(204); }});
    cases.push_back(
        {"Ctrl+C after a save", undo, [](TSampleWindow& w) { w.core.KeyDown('C', MK_CONTROL); }});
    cases.push_back({"Ctrl+P", undo, [](TSampleWindow& w) { w.core.KeyDown('P', MK_CONTROL); }});
    cases.push_back({"Ctrl+A", [](TSampleWindow& w) { w.RunMode(112); },
                     [](TSampleWindow& w) { w.core.KeyDown('A', MK_CONTROL); }});
    cases.push_back({"moving the sheet", Nothing, [](TSampleWindow& w) {
                         w.core.Command(117);
                         w.Drag({500, 700}, {540, 690});
                         w.core.Escape();
                     }});
    cases.push_back({"zooming in and out again", Nothing, [](TSampleWindow& w) {
                         w.core.Command(115);
                         w.core.Command(116);
                     }});
    const auto textBox = [](TSampleWindow& w) {
        w.core.Command(90);
        w.Click(60, 650);
        w.core.Escape();
    };
    // The samples hold no free lines or circles.
    const auto baseLine = [](TSampleWindow& w) {
        w.Drawing().Add(std::make_unique<TBaseLine>(w.Drawing(), 60, 40, 300, 60, true));
    };
    const auto baseCircle = [](TSampleWindow& w) {
        w.Drawing().Add(std::make_unique<TBaseCircle>(w.Drawing(), 900, 640, 960, 640, true));
    };
    const std::pair<int, std::function<void(TSampleWindow&)>> drags[] = {
        {kBasePoint, Nothing},    {kAngle, Nothing},   {kPointLabel, Nothing},
        {kAngleMeasure, Nothing}, {kTextBox, textBox}, {kBaseLine, baseLine},
        {kBaseCircle, baseCircle}};
    for (const auto& drag : drags) {
        const int kind = drag.first;
        cases.push_back(
            {"drag of kind " + std::to_string(kind), drag.second, [kind](TSampleWindow& w) {
                 if (const auto from = w.GrabPlace(kind)) {
                     w.Drag(*from, {from->x + 17, from->y + 11});
                 }
             }});
    }
    cases.push_back({"drag there and back", Nothing, [](TSampleWindow& w) {
                         if (const auto from = w.GrabPlace(kBasePoint)) {
                             w.Drag(*from, {from->x + 17, from->y + 11});
                             w.Drag({from->x + 17, from->y + 11}, *from);
                         }
                     }});
    return cases;
}

class ChangedFlag : public TempCwd {
  protected:
    // Each case on each sample: the flag after the case against the bytes of a save before
    // and after it. A load makes the image of its unchanged state only when first asked, so
    // the cases run once after a save and once right after the load with no question before.
    void Check(bool saveFirst) {
        const fs::path samples = fs::path(ORTHEX_SOURCE_DIR) / "res" / "samples";
        int changed = 0;
        int unchanged = 0;
        for (const auto& entry : fs::directory_iterator(samples)) {
            for (const TCase& c : Cases()) {
                SCOPED_TRACE(entry.path().filename().string() + ": " + c.name);
                TSampleWindow w(entry.path().string());
                if (saveFirst) {
                    c.setUp(w);
                    w.document.geoFileName = Path("before.geo");
                    ASSERT_TRUE(SaveDrawing(w.document, w.host));
                    ASSERT_FALSE(w.document.Changed());
                } else {
                    TSampleWindow loaded(entry.path().string());
                    loaded.document.geoFileName = Path("before.geo");
                    ASSERT_TRUE(SaveDrawing(loaded.document, loaded.host));
                    c.setUp(w);
                }
                c.act(w);
                const bool flag = w.document.Changed();
                w.document.geoFileName = Path("after.geo");
                ASSERT_TRUE(SaveDrawing(w.document, w.host));
                const bool differs = Bytes(Path("before.geo")) != Bytes(Path("after.geo"));
                EXPECT_EQ(flag, differs);
                EXPECT_FALSE(w.document.Changed());
                (differs ? changed : unchanged) += 1;
            }
        }
        // The script reaches both outcomes, so neither answer can pass the test on its own.
        EXPECT_GT(changed, 60);
        EXPECT_GT(unchanged, 10);
    }
};

TEST_F(ChangedFlag, IsSetExactlyWhenASaveWouldWriteOtherBytes) {
    Check(true);
}

TEST_F(ChangedFlag, AfterALoadIsSetExactlyWhenASaveWouldWriteOtherBytesThanOneRightAfterIt) {
    Check(false);
}

}  // namespace
