/*
 * Checks where a user's settings are kept: the directory derived from the config home and the home
 * directory, and the choice between using the installed file in place and copying it. The copy
 * test needs a user without write permission, so under root the fixture runs that step in a child
 * process with another user id and reads its result from a pipe.
 */
#include "settings/user_settings.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/profile.h"
#include "settings_fixture.h"

namespace fs = std::filesystem;

namespace {

class UserSettings : public SettingsDir {
  protected:
    // Runs step as a user who may not write what the test's own user made, and returns what it
    // printed. Root can write everything, so it hands the step to "nobody".
    static std::string AsAnotherUser(const std::function<std::string()>& step) {
        if (getuid() != 0) {
            return step();
        }
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            return "no pipe";
        }
        // A child is needed because root cannot take setuid back, and the test itself must go on
        // as root.
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            std::string result = "cannot change user";
            // The group is changed first: after setuid the process has lost the right to change
            // it.
            if (setgid(65534) == 0 && setuid(65534) == 0) {
                result = step();
            }
            const ssize_t written = write(pipeEnds[1], result.data(), result.size());
            // _exit skips the exit handlers and output buffers inherited from the test program,
            // which would otherwise run or be flushed twice.
            _exit(written == ssize_t(result.size()) ? 0 : 1);
        }
        // While the parent holds a write end open, read would never report the end of the data.
        close(pipeEnds[1]);
        std::string result;
        char buffer[512];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
            result.append(buffer, std::size_t(n));
        }
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return result;
    }
};

TEST(UserSettingsDir, FollowsTheConfigHome) {
    EXPECT_EQ(UserSettingsDir("/cfg", "/home/anna"), "/cfg/orthex");
    EXPECT_EQ(UserSettingsDir("", "/home/anna"), "/home/anna/.config/orthex");
    // A config home that is not absolute counts as unset.
    EXPECT_EQ(UserSettingsDir("relativ", "/home/anna"), "/home/anna/.config/orthex");
    EXPECT_EQ(UserSettingsDir(nullptr, nullptr), "");
}

TEST_F(UserSettings, AReadOnlyInstalledFileIsCopiedOnceAndTheCopyTakesTheUsersSettings) {
    const std::string installed = Path("system/ORTHEX.INI");
    Put(installed, "[USER]\r\nZoomFaktor=2\r\n");
    fs::permissions(Path("system"), fs::perms::owner_write | fs::perms::group_write,
                    fs::perm_options::remove);
    fs::permissions(installed, fs::perms::owner_write, fs::perm_options::remove);
    fs::create_directories(Path("config"));
    // The other user must be able to create the orthex directory in here.
    fs::permissions(Path("config"), fs::perms::all);
    const std::string userDir = Path("config/orthex");

    const std::string first = AsAnotherUser([&] {
        const std::string used = WritableSettingsFile(installed, userDir);
        return used + (WriteProfileString(used, "USER", "Punktgroesse", "4") ? " saved" : "");
    });
    EXPECT_EQ(first, userDir + "/ORTHEX.INI saved");
    EXPECT_EQ(Bytes(installed), "[USER]\r\nZoomFaktor=2\r\n");
    EXPECT_EQ(GetProfileString(userDir + "/ORTHEX.INI", "USER", "ZoomFaktor", ""), "2");
    EXPECT_EQ(GetProfileString(userDir + "/ORTHEX.INI", "USER", "Punktgroesse", ""), "4");

    // The next start keeps the user's copy as it is.
    const std::string second =
        AsAnotherUser([&] { return WritableSettingsFile(installed, userDir); });
    EXPECT_EQ(second, userDir + "/ORTHEX.INI");
    EXPECT_EQ(GetProfileString(userDir + "/ORTHEX.INI", "USER", "Punktgroesse", ""), "4");
    // Deleting a file needs write permission on its directory, so a user other than root could not
    // clear it without this.
    fs::permissions(Path("system"), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(UserSettings, AWritableFileIsUsedWhereItIs) {
    Put(ini_, "[USER]\r\n");
    EXPECT_EQ(WritableSettingsFile(ini_, Path("config/orthex")), ini_);
    EXPECT_FALSE(fs::exists(Path("config")));
    EXPECT_EQ(WritableSettingsFile(ini_, ""), ini_);
}

}  // namespace
