/*
 * Checks what SaveDrawing leaves in the document and on disk when writing fails and when it
 * succeeds. The fixture fills the drawing with a coordinate system and fifty points. Each test
 * sets geoFileName, saves, and then looks at the recorded messages and at the bytes on disk. The
 * two failing saves must give one message and leave the document marked as changed; the last test
 * expects silent saves that keep mode bits and symbolic links.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "files/drawing_files.h"
#include "files_fixture.h"
#include "model/base_point.h"
#include "platform/strings.h"

namespace {

namespace fs = std::filesystem;

class SaveFailure : public TFilesTest {
  protected:
    SaveFailure() {
        TDrawing& d = document.Drawing();
        d.CreateCoordinateSystem(400, 300, 1, false);
        // The points make the file longer than the 1500 bytes allowed in the full device test.
        for (int i = 0; i < 50; ++i) {
            d.Add(std::make_unique<TBasePoint>(d, 10.0 + i, 20.0, true));
        }
    }
    void ExpectReported457() {
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, LoadText(457));
        EXPECT_EQ(box.shown[0].caption, LoadText(449));
        EXPECT_EQ(box.shown[0].type, MB_OK | MB_ICONSTOP);
        EXPECT_TRUE(document.Changed());
    }
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

TEST_F(SaveFailure, DirectoryThatCannotHoldFilesReports457) {
    // Even root cannot create a file below a plain file.
    WriteFile(Path("plain"), {1, 2, 3});
    document.geoFileName = Path("plain") + "/zeichnung.geo";
    EXPECT_FALSE(SaveDrawing(document, box));
    ExpectReported457();
    EXPECT_EQ(ReadFile(Path("plain")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(SaveFailure, FullDeviceLeavesTheOldFileAsItWas) {
    const std::vector<std::uint8_t> old(700, 0xAB);
    document.geoFileName = Path("alt.geo");
    WriteFile(document.geoFileName, old);
    // A file size limit below the size of the new file makes the write fail half-way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the limit raises SIGXFSZ, which by default ends the process; once ignored, the write
    // itself fails and the program can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so the saved value can be set again without privileges.
    small.rlim_cur = 1500;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = SaveDrawing(document, box);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    ExpectReported457();
    EXPECT_EQ(ReadFile(document.geoFileName), old);
    EXPECT_EQ(FilesInDir(), 1u) << "temporary file left behind";
}

TEST_F(SaveFailure, ReplacedFileKeepsItsPermissionsAndLinksStayLinks) {
    document.geoFileName = Path("alt.geo");
    WriteFile(document.geoFileName, {1});
    ASSERT_EQ(chmod(document.geoFileName.c_str(), 0640), 0);
    ASSERT_TRUE(SaveDrawing(document, box));
    EXPECT_EQ(fs::status(document.geoFileName).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_GT(ReadFile(document.geoFileName).size(), 1u);

    fs::create_symlink(document.geoFileName, Path("link.geo"));
    const std::vector<std::uint8_t> first = ReadFile(document.geoFileName);
    document.Drawing().Add(std::make_unique<TBasePoint>(document.Drawing(), 1.0, 2.0, true));
    document.geoFileName = Path("link.geo");
    ASSERT_TRUE(SaveDrawing(document, box));
    EXPECT_TRUE(fs::is_symlink(Path("link.geo")));
    EXPECT_GT(ReadFile(Path("alt.geo")).size(), first.size());
    // The target and the link are the two entries, so no temporary file remains.
    EXPECT_EQ(FilesInDir(), 2u);
    EXPECT_TRUE(box.shown.empty());
}

}  // namespace
