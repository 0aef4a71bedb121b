#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app_fixture.h"

namespace {

const std::string program = ORTHEX_BINARY_DIR "/src/programs/orthex";

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real program on a real X server of its own, driven like a user with xdotool; what it
// shows is read from screenshots of the whole X screen.
class XServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(program, dir.path / "orthex");
        ASSERT_TRUE(WriteFreshIni(dir.File("ORTHEX.INI")));
        // The server picks a free display and writes its number.
        Shell("Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>'" + dir.File("display") +
              "' >/dev/null 2>&1 & echo $! >'" + dir.File("xvfb.pid") + "'");
        for (int i = 0; i < 100 && display.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const std::string text = ReadAll(dir.path / "display");
            if (!text.empty() && text.back() == '\n') {
                display = ":" + text.substr(0, text.size() - 1);
            }
        }
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        Shell("cd '" + dir.path.string() + "' && DISPLAY=" + display +
              " QT_QPA_PLATFORM=xcb ./orthex >log.txt 2>&1 & echo $! >'" + dir.File("orthex.pid") +
              "'");
        ASSERT_EQ(X("timeout 30 xdotool search --sync --onlyvisible --name '^ORTHEX' >'" +
                    dir.File("window") + "'"),
                  0)
            << ReadAll(dir.path / "log.txt");
        window = ReadAll(dir.path / "window");
        window = window.substr(0, window.find('\n'));
    }
    void TearDown() override {
        for (const char* pid : {"orthex.pid", "xvfb.pid"}) {
            Shell("kill -9 $(cat '" + dir.File(pid) + "') 2>/dev/null");
        }
    }
    int X(const std::string& command) { return Shell("DISPLAY=" + display + " " + command); }
    void Do(const std::string& xdotool) {
        ASSERT_EQ(X("xdotool " + xdotool), 0) << xdotool;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    QImage Screenshot() {
        const std::string file = dir.File("shot" + std::to_string(++shots) + ".png");
        EXPECT_EQ(X("import -window root '" + file + "'"), 0);
        return QImage(QString::fromStdString(file));
    }
    // A screenshot once the condition holds, or the last one after about five seconds: a
    // loaded machine may take a while to handle what xdotool sent.
    template <class Condition>
    QImage ScreenshotWhen(Condition holds) {
        QImage shot = Screenshot();
        for (int i = 0; i < 50 && !holds(shot); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            shot = Screenshot();
        }
        return shot;
    }
    // Dark pixels in the 9 × 9 box around a screen position.
    static int DarkAround(const QImage& image, int x, int y) {
        int count = 0;
        for (int j = y - 4; j <= y + 4; ++j) {
            for (int i = x - 4; i <= x + 4; ++i) {
                count += image.valid(i, j) && qGray(image.pixel(i, j)) < 128;
            }
        }
        return count;
    }

    TTempDir dir;
    std::string display;
    std::string window;
    int shots = 0;
};

TEST_F(XServerTest, ASegmentByTwoClicksShowsItsFirstPointAndFollowsTheDrag) {
    Do("windowfocus --sync " + window);
    // The title page at the centre of the screen opens at once and may be closed after its
    // delay; until then it takes every key and click.
    for (int i = 0; i < 40 && DarkAround(Screenshot(), 640, 500) == 0; ++i) {
    }
    for (int i = 0; i < 40 && DarkAround(Screenshot(), 640, 500) > 0; ++i) {
        Do("key Return");
    }
    // Without a window manager nobody gives the focus back after the dialog: the program
    // takes keys again once its window gains the focus anew.
    Do("search --maxdepth 0 --name '.*' windowfocus --sync %1");
    Do("windowfocus --sync " + window);
    Do("key alt+k");
    Do("key s");  // "Strecke zwischen 2 Punkten"
    const QImage empty = Screenshot();
    ASSERT_EQ(DarkAround(empty, 400, 400), 0);

    Do("mousemove 400 400 click 1");
    // The picked point blinks: it must be seen within a few blink phases.
    const QImage first = ScreenshotWhen([](const QImage& s) { return DarkAround(s, 400, 400); });
    EXPECT_GT(DarkAround(first, 400, 400), 4) << "the first point never reached the screen";

    Do("mousemove 700 400 click 1");
    const QImage segment =
        ScreenshotWhen([](const QImage& s) { return DarkAround(s, 550, 400) > 0; });
    EXPECT_GT(DarkAround(segment, 550, 400), 0);
    EXPECT_GT(DarkAround(segment, 700, 400), 4);

    Do("mousemove 700 400 mousedown 1");
    for (const int y : {430, 460, 490, 520}) {
        Do("mousemove 700 " + std::to_string(y));
    }
    // Before the release: the end point and the segment have moved on the screen.
    const QImage during =
        ScreenshotWhen([](const QImage& s) { return DarkAround(s, 700, 520) > 4; });
    Do("mouseup 1");
    EXPECT_GT(DarkAround(during, 700, 520), 4);
    EXPECT_EQ(DarkAround(during, 700, 400), 0);
    EXPECT_GT(DarkAround(during, 550, 460), 0);
    EXPECT_EQ(DarkAround(during, 550, 400), 0);
}

}  // namespace
