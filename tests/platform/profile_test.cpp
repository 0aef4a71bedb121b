#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The path is set but the file is not created, so a test that never calls Put works on a missing
// file.
class Profile : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time in different processes out
        // of each other's files.
        dir_ = fs::temp_directory_path() /
               ("orthex_profile_" + std::to_string(getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left a directory of the same name, and its contents
        // would falsify tests that look at what exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "ORTHEX.INI").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode keeps \r\n and \n as given. The stream is a temporary, so it is flushed and
    // closed at the end of the statement, before the code under test opens the file.
    void Put(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
    // A file that can't be opened reads as an empty string, so a test that must tell missing from
    // empty has to ask fs::exists.
    std::string Bytes() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_;
    std::string path_;
};

// "ö" and "ß" as the file holds them.
const std::string oe = "\xF6";
// Separate strings also keep the following "e" out of the escape: a hex escape takes in all hex
// digits after it, so "\xDFe" would be read as one number too large for a char.
const std::string sz = "\xDF";

}  // namespace

TEST_F(Profile, WritesChangeOnlyTheLinesTheyConcern) {
    const struct {
        const char* what;
        std::string before;  // "" with `missing` for a file that does not exist
        bool missing;
        std::function<bool(const std::string&)> change;
        std::string after;
    } cases[] = {
        {"key replaced in place, found without case",
         "; Einstellungen\r\n[USER]\r\nZoomFaktor=1.5\r\nPunktgr" + oe + sz + "e=4\r\n", false,
         [](const std::string& p) {
             // The key takes the caller's spelling, ZoomFaktor becoming Zoomfaktor, while the
             // section line stays [USER] although "user" was asked for. The spaces before the
             // value are written as given.
             return WriteProfileString(p, "user", "Zoomfaktor", "     1.500");
         },
         "; Einstellungen\r\n[USER]\r\nZoomfaktor=     1.500\r\nPunktgr" + oe + sz + "e=4\r\n"},
        {"umlaut key found without case", "[USER]\r\nPUNKTGR\xD6" + sz + "E=4\r\n", false,
         [](const std::string& p) {
             return WriteProfileString(p, "USER", "Punktgr\u00F6\u00DFe", "5");
         },
         "[USER]\r\nPunktgr" + oe + sz + "e=5\r\n"},
        {"new key after the last key of its section",
         "[A]\r\nx=1\r\nkein Schl\xFC"
         "ssel\r\n; Ende\r\n\r\n[B]\r\ny=2\r\n",
         false, [](const std::string& p) { return WriteProfileString(p, "a", "z", "3"); },
         "[A]\r\nx=1\r\nz=3\r\nkein Schl\xFC"
         "ssel\r\n; Ende\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key in a section without keys", "[A]\r\n\r\n[B]\r\n", false,
         [](const std::string& p) { return WriteProfileString(p, "A", "k", "v"); },
         "[A]\r\nk=v\r\n\r\n[B]\r\n"},
        {"new section after a blank line", "[A]\r\nx=1\r\n", false,
         [](const std::string& p) { return WriteProfileString(p, "MAKROS", "Makro01", "/a.mak"); },
         "[A]\r\nx=1\r\n\r\n[MAKROS]\r\nMakro01=/a.mak\r\n"},
        {"new section when the file ends with a blank line", "[A]\r\nx=1\r\n\r\n", false,
         [](const std::string& p) { return WriteProfileString(p, "B", "y", "2"); },
         "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"new file in Windows-1252", "", true,
         [](const std::string& p) {
             // The euro sign is three bytes in UTF-8 and the single byte \x80 in Windows-1252.
             return WriteProfileString(p, "USER", "Punktgr\u00F6\u00DFe", "\u20AC");
         },
         "[USER]\r\nPunktgr" + oe + sz + "e=\x80\r\n"},
        {"line feeds kept", "[A]\nx=1\n", false,
         [](const std::string& p) { return WriteProfileString(p, "A", "y", "2"); },
         "[A]\nx=1\ny=2\n"},
        {"last line without line end", "[A]\r\nx=1", false,
         [](const std::string& p) { return WriteProfileString(p, "A", "y", "2"); },
         "[A]\r\nx=1\r\ny=2\r\n"},
        {"key deleted", "[A]\r\nx=1\r\ny=2\r\n", false,
         [](const std::string& p) { return DeleteProfileKey(p, "A", "X"); }, "[A]\r\ny=2\r\n"},
        {"section deleted with all its lines",
         "[A]\r\nx=1\r\n\r\n[MAKROS]\r\nMakro01=a\r\n; c\r\n\r\n[C]\r\nz=1\r\n", false,
         [](const std::string& p) { return DeleteProfileSection(p, "makros"); },
         "[A]\r\nx=1\r\n\r\n[C]\r\nz=1\r\n"},
        {"line break in a value refused", "[A]\r\nx=1\r\n", false,
         [](const std::string& p) { return !WriteProfileString(p, "A", "x", "2\r\n[B]"); },
         "[A]\r\nx=1\r\n"},
        {"key with '=' refused", "[A]\r\nx=1\r\n", false,
         [](const std::string& p) { return !WriteProfileString(p, "A", "x=1", "2"); },
         "[A]\r\nx=1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the case before is still there; without this the case for a missing file
        // would find it.
        fs::remove(path_);
        if (!c.missing) {
            Put(c.before);
        }
        // Each change returns true when it went as expected. The refusing cases negate the result,
        // and their expected bytes equal those before, so a refusal may not touch the file.
        EXPECT_TRUE(c.change(path_));
        EXPECT_EQ(Bytes(), c.after);
    }
}

TEST_F(Profile, DeletingFromAMissingFileCreatesNothing) {
    // Nothing to delete counts as success, but it must not leave an empty file behind.
    EXPECT_TRUE(DeleteProfileSection(path_, "MAKROS"));
    EXPECT_TRUE(DeleteProfileKey(path_, "USER", "x"));
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(Profile, ValuesAreFoundWithoutCaseAndTrimmed) {
    Put("; x=9\r\n"
        "[USER]\r\n"
        "ZoomFaktor = 2,5 \r\n"
        "Punktgr" +
        oe + sz +
        "e= 7abc\r\n"
        "Name=\"Orthex Setup\"\r\n"
        "Leer=\r\n"
        "[Men\xFC]\r\n"
        "Gr" +
        oe + sz +
        "e=12\r\n"
        "Minus=-3\r\n"
        "Wort=x\r\n"
        "Text=Gr" +
        oe + sz + "e\r\n");
    const struct {
        const char* section;
        const char* key;
        const char* expected;
        std::size_t capacity;
    } strings[] = {
        {"user", "zoomfaktor", "2,5", 255},
        {"USER", "PUNKTGR\u00D6\u00DFE", "7abc", 255},
        {"USER", "PUNKTGR\u00D6SSE", "def", 255},  // ß has no upper-case partner
        {"MEN\u00DC", "gr\u00F6\u00DFe", "12", 255},
        {"USER", "Name", "Orthex Setup", 255},
        {"USER", "Name", "Ort", 3},
        {"Men\u00FC", "Text", "Gr\u00F6", 3},
        {"USER", "Leer", "", 255},
        {"USER", "Fehlt", "def", 255},
        {"STANDARD", "ZoomFaktor", "def", 255},
        {"", "x", "def", 255},  // lines before the first section belong to none
    };
    for (const auto& c : strings) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(GetProfileString(path_, c.section, c.key, "def", c.capacity), c.expected);
    }
    // A key that exists without a number gives 0; the default 99 is kept for a key that is
    // missing.
    const struct {
        const char* key;
        int expected;
    } ints[] = {
        {"Gr\u00F6\u00DFe", 12},
        {"Minus", -3},
        {"Wort", 0},
        {"Fehlt", 99},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GetProfileInt(path_, "Men\u00FC", c.key, 99), c.expected);
    }
    // The value is "7abc": digits are read up to the first other character.
    EXPECT_EQ(GetProfileInt(path_, "USER", "Punktgr\u00F6\u00DFe", 99), 7);
    // An empty value is still a value, so the result is 0 and not the default.
    EXPECT_EQ(GetProfileInt(path_, "USER", "Leer", 99), 0);
}

TEST_F(Profile, MissingFileGivesTheDefaults) {
    EXPECT_EQ(GetProfileString(path_, "Anwendung", "Name", "Orthex"), "Orthex");
    EXPECT_EQ(GetProfileInt(path_, "Anwendung", "PlattenBedarf", -1), -1);
    EXPECT_EQ(GetProfileKeys(path_, "Dateien", "Anything"), std::vector<std::string>{"Anything"});
}

TEST_F(Profile, KeyListsFollowTheOldBufferRules) {
    Put("[Dateien]\r\nORTHEX.EXE=0,1\r\n; x\r\nOrthex.hlp = 0,1\r\nGr" + oe + sz +
        "e.txt=0\r\n[Leer]\r\n\r\n[Verzeichnisse]\r\n");
    using Keys = std::vector<std::string>;
    // A name takes its length plus one, and the list one more at its end. The three names need 11
    // + 11 + 10, so 33 holds them all; at 32 the last is dropped whole, not cut short. An empty or
    // missing section gives the default as its one entry.
    const struct {
        const char* section;
        std::size_t buffer;
        Keys expected;
    } cases[] = {
        {"dateien", 4096, {"ORTHEX.EXE", "Orthex.hlp", "Gr\u00F6\u00DFe.txt"}},
        {"Dateien", 1 + 11 + 11 + 10, {"ORTHEX.EXE", "Orthex.hlp", "Gr\u00F6\u00DFe.txt"}},
        {"Dateien", 1 + 11 + 11 + 9, {"ORTHEX.EXE", "Orthex.hlp"}},
        {"Leer", 4096, {"Anything"}},
        {"Verzeichnisse", 4096, {"Anything"}},
        {"Fehlt", 4096, {"Anything"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << " " << c.buffer);
        EXPECT_EQ(GetProfileKeys(path_, c.section, "Anything", c.buffer), c.expected);
    }
}

TEST_F(Profile, FailedWriteLeavesTheOldFile) {
    const std::string old = "[USER]\r\nZoomfaktor=1.5\r\n";
    Put(old);
    // A file size limit makes the write of the new contents fail half-way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write return an error that the code under test can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The old contents are 24 bytes and the limit becomes 28, while the new line needs 14 more
    // bytes, so the write starts and then fails. Lowering just the soft limit lets the process
    // raise it again.
    small.rlim_cur = old.size() + 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteProfileString(path_, "USER", "Punktgr\u00F6\u00DFe", "4");
    // The limit holds for the whole process, so it is lifted before the checks, which may
    // themselves write output to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Bytes(), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "temporary file left behind";
    // The directory does not exist, so the write must fail and not create it.
    EXPECT_FALSE(WriteProfileString((dir_ / "fehlt" / "X.INI").string(), "A", "b", "c"));
}
