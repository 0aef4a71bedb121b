/*
 * Runs DescribeGeoFile on saved, damaged and unusual files and checks its return value and its two
 * streams. Success is 0 with a line per described object on the first stream, failure is 1 with a
 * message on the second. Drawings are built in the fixture's document and saved first, so the
 * description has to come from the file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "files/describe_file.h"
#include "files/drawing_files.h"
#include "files_fixture.h"
#include "geo_bytes.h"
#include "model/base_point.h"
#include "model/segment.h"
#include "platform/strings.h"

namespace {

using Describe = TFilesTest;

TEST_F(Describe, SavedDrawingIsDescribedOneLinePerObject) {
    TDrawing& d = document.Drawing();
    d.CreateCoordinateSystem(400, 300, 1, false);
    auto* a = d.Add(std::make_unique<TBasePoint>(d, 100.0, 100.0, true));
    auto* b = d.Add(std::make_unique<TBasePoint>(d, 200.0, 100.0, true));
    auto* s = d.Add(std::make_unique<TSegment>(d, a->Number(), b->Number(), false));
    auto* c = d.Add(std::make_unique<TBasePoint>(d, 300.0, 100.0, true));
    // Named without name labels, which would be objects of their own.
    a->name = "A";
    b->name = "\u00C4";  // written as one CP1252 byte, printed as UTF-8
    s->name = "s1";
    c->name = "C";
    // C differs from A in name, place and this cleared flag; the flag is what brings the double
    // braces in the expected line.
    c->flags &= ~OF_DEFINED;
    document.geoFileName = Path("beschreibung.geo");
    ASSERT_TRUE(SaveDrawing(document, box));

    std::ostringstream out, err;
    EXPECT_EQ(DescribeGeoFile(document.geoFileName, out, err), 0);
    // The objects of the coordinate system get no line. The segment names its end points, so their
    // names must have come back from the file too.
    EXPECT_EQ(out.str(),
              " A  ist ein freier Basispunkt\n"
              " \u00C4  ist ein freier Basispunkt\n"
              "  ( s1  ist die Strecke  [ A ; \u00C4 ]  )\n"
              "  {{ C  ist ein freier Basispunkt }}\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(Describe, FileThatCannotBeLoadedPrintsTheMessageAndFails) {
    struct Case {
        const char* what;
        std::string path;
        int text;
    };
    std::vector<std::uint8_t> cut = SampleFile();
    // The header and the pen table end at byte 80, so the file breaks off inside the brush table.
    cut.resize(100);
    WriteFile(Path("kaputt.geo"), cut);
    std::vector<std::uint8_t> old = SampleFile();
    // The characters start at offset 2 behind the length, which puts the two version digits at 9
    // and 11.
    old[11] = '0';  // "ORTHEX 1.4" becomes "ORTHEX 0.0"
    old[9] = '0';
    WriteFile(Path("alt.geo"), old);
    // A missing file gives 454 here, while LoadDrawing reports it with 458.
    for (const Case& c :
         {Case{"cut", Path("kaputt.geo"), 458}, Case{"missing", Path("fehlt.geo"), 454},
          Case{"directory", dir.string(), 454}, Case{"unknown header", Path("alt.geo"), 464}}) {
        std::ostringstream out, err;
        EXPECT_EQ(DescribeGeoFile(c.path, out, err), 1) << c.what;
        EXPECT_EQ(out.str(), "") << c.what;
        EXPECT_NE(err.str().find(LoadText(c.text)), std::string::npos)
            << c.what << ": " << err.str();
    }
}

TEST_F(Describe, AFifoIsRefusedWithoutWaiting) {
    const std::string fifo = Path("rohr.geo");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. Code that
    // opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ostringstream out, err;
    EXPECT_EQ(DescribeGeoFile(fifo, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(FillFormat(LoadText(1604), {fifo})), std::string::npos) << err.str();
}

TEST_F(Describe, ControlCharactersFromTheFileReachTheTerminalAsEscapes) {
    // A header that would set the terminal's title and clear its screen, then a C1 control.
    const std::string header = "ORTHEX\x1B]0;x\x07\x1B[2J\x9D";
    WriteFile(Path("titel.geo"), GeoFile(header, SampleCollections()));
    std::ostringstream out, err;
    EXPECT_EQ(DescribeGeoFile(Path("titel.geo"), out, err), 1);
    // Byte 9D becomes U+009D, which is C2 9D in UTF-8, and both bytes appear as escapes. The
    // printable characters between the controls stay as they are.
    EXPECT_NE(err.str().find(R"(ORTHEX\x1B]0;x\x07\x1B[2J\xC2\x9D .)"), std::string::npos)
        << err.str();

    TDrawing& d = document.Drawing();
    d.CreateCoordinateSystem(400, 300, 1, false);
    d.Add(std::make_unique<TBasePoint>(d, 100.0, 100.0, true))->name = "A\x1B[2J\t";
    document.geoFileName = Path("name.geo");
    ASSERT_TRUE(SaveDrawing(document, box));
    std::ostringstream described, none;
    EXPECT_EQ(DescribeGeoFile(document.geoFileName, described, none), 0);
    // A raw string, so the backslashes are expected in the output itself; the tab of the name
    // appears as \x09. The line end is the describer's own and stays a real one.
    EXPECT_EQ(described.str(), R"( A\x1B[2J\x09  ist ein freier Basispunkt)"
                               "\n");
}

}  // namespace
