#include "settings/ini_upgrade.h"

#include "platform/profile.h"
#include "settings/display_settings.h"
#include "settings/menu_profiles.h"
#include "settings/settings_file.h"
#include "settings_fixture.h"

class IniUpgrade : public SettingsDir {
  protected:
    // STANDARD with one key of its own, USER with another.
    void PutVersion(const std::string& version) {
        std::string file = "[STANDARD]\r\nFangbereich=8\r\n[USER]\r\nFangbereich=3\r\n";
        if (!version.empty()) {
            file += "[ORTHEX]\r\nVersion=" + version + "\r\n";
        }
        PutIni(file);
    }
    std::string Standard(const char* key) const {
        return GetProfileString(ini_, "STANDARD", key, "-");
    }
    TDisplaySettings settings_;
    TQueuedBox box_;
};

TEST_F(IniUpgrade, TheStoredVersionDecidesWhatIsDone) {
    const struct {
        std::string stored;  // "" for none
        bool profiles;
        bool upgraded;
    } cases[] = {
        {"", true, true},     {"139", true, true},   {"140", false, true},
        {"141", false, true}, {"144", false, false}, {"150", false, true},
    };
    for (const auto& c : cases) {
        PutVersion(c.stored);
        const std::string before = IniBytes();
        box_.shown.clear();
        settings_ = TDisplaySettings{};
        UpgradeIni(ini_, settings_, box_);
        if (!c.upgraded) {
            EXPECT_EQ(IniBytes(), before) << c.stored;
            EXPECT_TRUE(box_.shown.empty()) << c.stored;
            continue;
        }
        EXPECT_EQ(StoredIniVersion(ini_), 144) << c.stored;
        EXPECT_EQ(ProfileExists(ini_, 1), c.profiles) << c.stored;
        EXPECT_EQ(ProfileCommands(ini_, 4).size(), c.profiles ? 12u : 0u) << c.stored;
        // STANDARD is complete and keeps its own value.
        EXPECT_EQ(Standard("Fangbereich"), "8") << c.stored;
        EXPECT_EQ(Standard("Zoomfaktor"), "1.500") << c.stored;
        EXPECT_EQ(Standard("Profilnummer"), "0") << c.stored;
        // The live settings are the user's again.
        EXPECT_EQ(settings_.catchRange, 3) << c.stored;
        ASSERT_EQ(box_.shown.size(), 1u) << c.stored;
        EXPECT_EQ(box_.shown[0].text,
                  "ORTHEX hat eine alte Version der Initialisierungsdatei gefunden\nund sie "
                  "erfolgreich aktualisiert.");
        EXPECT_EQ(box_.shown[0].caption, "Update abgeschlossen!");
        EXPECT_EQ(box_.shown[0].type, MB_OK | MB_ICONSTOP);
    }
}

TEST_F(IniUpgrade, AFileThatCannotBeWrittenIsLeftSilently) {
    // A settings file inside a "directory" that is a plain file can be read but not replaced.
    Put(Path("datei"), "");
    const std::string ini = Path("datei") + "/ORTHEX.INI";
    UpgradeIni(ini, settings_, box_);
    EXPECT_TRUE(box_.shown.empty());
    EXPECT_EQ(StoredIniVersion(ini), 100);
}

// The settings file that the installation delivers is what WriteFreshIni writes, byte for byte,
// and needs no upgrade at the first start.
TEST_F(IniUpgrade, TheDeliveredFileIsAFreshOne) {
    ASSERT_TRUE(WriteFreshIni(ini_));
    EXPECT_EQ(IniBytes(), Bytes(ORTHEX_SOURCE_DIR "/res/ORTHEX.INI"));
    UpgradeIni(ini_, settings_, box_);
    EXPECT_TRUE(box_.shown.empty());
    TDisplaySettings user;
    user.zoomFactor = 7;
    LoadSettings(ini_, "USER", user);
    EXPECT_EQ(user.zoomFactor, 1.5);
    EXPECT_EQ(ProfileNames(ini_).size(), 4u);
}
