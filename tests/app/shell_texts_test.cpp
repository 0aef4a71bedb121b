/*
 * Compares the main menu table and the window title with fixed texts, without opening a window.
 * Outline turns a pop-up into one line, so a moved command or separator shows up as a plain text
 * difference.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/main_menu_table.h"
#include "app/window_title.h"

namespace {

// Each pop-up as "title: commands", with "|" for a separator.
std::string Outline(const TMenuPopup& popup) {
    std::string text = std::string(popup.text) + ":";
    for (const TMenuItem& item : popup.items) {
        // Command 0 stands for a separator: the items 102, 0, 105 add " 102 | 105".
        text += item.command == 0 ? " |" : " " + std::to_string(item.command);
    }
    return text;
}

TEST(MainMenuTable, HasTheEightPopupsWithTheirGroups) {
    const char* expected[] = {
        "&Datei: 101 | 102 103 104 | 105 106 | 107",
        "&Bearbeiten: 203 204 201 | 113 112 114 | 119 115 116 117 | 118",
        "&Zeichnen: 121 109 149 | 126 127 | 125 131 154",
        "&Konstruieren: 132 134 133 | 122 128 | 123 135 136 137 138 139 | 124 129",
        "Me&ssen: 156 155 157 | 241 242 244 243",
        "&Makro: 141 147 142 143 144 |",
        "&Verschiedenes: 158 159 | 152 153 | 151 92 90 | 91 231",
        "&Hilfe: 161 162 163 | 164 165 166 | 169",
    };
    const auto popups = MainMenuTable();
    // Must end the test on a mismatch, since the loop indexes expected by the size of the table.
    ASSERT_EQ(popups.size(), std::size(expected));
    for (std::size_t i = 0; i < popups.size(); ++i) {
        EXPECT_EQ(Outline(popups[i]), expected[i]);
    }
    EXPECT_EQ(std::string(popups[macroPopupIndex].text), "&Makro");
}

TEST(MainMenuTable, EveryItemHasOneAccessKey) {
    for (const TMenuPopup& popup : MainMenuTable()) {
        for (const TMenuItem& item : popup.items) {
            if (item.command == 0 || item.command == 118) {  // "Zeichnung ganz löschen" has none
                continue;
            }
            const std::string text = item.text;
            // Equal positions mean one ampersand or none at all, because both searches then give
            // npos; the next check rules out none.
            EXPECT_EQ(text.find('&'), text.rfind('&')) << text;
            EXPECT_NE(text.find('&'), std::string::npos) << text;
        }
    }
}

TEST(WindowTitle, NamesTheFileAsSpelledCutTo78Characters) {
    EXPECT_EQ(WindowTitle(""), "ORTHEX");
    EXPECT_EQ(WindowTitle("/home/lehrer/Geometrie/Mein Dreieck.geo"),
              "ORTHEX - [ /home/lehrer/Geometrie/Mein Dreieck.geo ]");
    EXPECT_EQ(WindowTitle("/home/jörg/Übung.GEO"), "ORTHEX - [ /home/jörg/Übung.GEO ]");
    const std::string title = WindowTitle("/" + std::string(99, 'x'));
    // Uncut, the title would have 11 + 100 + 2 = 113 characters. It is the end of the path that is
    // lost, as the first 12 characters are still the prefix and the leading slash.
    EXPECT_EQ(title.size(), 78u + 2);
    EXPECT_EQ(title.substr(0, 12), "ORTHEX - [ /");
}

}  // namespace
