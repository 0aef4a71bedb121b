/*
 * Lets tests run macro commands without real dialogs: a test fills the answer members beforehand
 * and reads the recording members afterwards. Requests are noted before an answer is looked up, so
 * a cancelled dialog leaves its trace too. File and text answers are used up one by one, while
 * chooseAnswer is returned again and again.
 */
#pragma once
// A macro host whose dialogs answer from queues and which records what it was asked to show.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "macros/macro.h"
#include "macros/macro_dialog_rules.h"
#include "macros/macro_host.h"
#include "settings/settings_fixture.h"

class TScriptedMacroHost : public TMacroHost {
  public:
    struct TTexts {
        std::string name, help;
    };

    TMessageBox& Messages() override { return box; }
    std::optional<std::string> AskFileName(const std::string& caption, const std::string& pattern,
                                           const std::string& proposal, bool forSave) override {
        // Packs the whole request into one string, ending in |S for saving or |L for loading, so a
        // single comparison checks it.
        fileDialogs.push_back(caption + "|" + pattern + "|" + proposal + (forSave ? "|S" : "|L"));
        if (fileAnswers.empty()) {
            return std::nullopt;
        }
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    int ChooseMacroDialog(const std::vector<std::string>& names) override {
        choices.push_back(names);
        return chooseAnswer;
    }
    // Without queued texts the dialog is cancelled.
    bool EditMacroTexts(TMacro& macro) override {
        // Noted before the new texts are applied, so this is the old name.
        edited.push_back(macro.name);
        if (textAnswers.empty()) {
            return false;
        }
        ApplyMacroTexts(macro, textAnswers.front().name, textAnswers.front().help);
        textAnswers.pop_front();
        return true;
    }
    void ShowMacroHelp(const std::string& title, const std::string& text) override {
        helps.push_back(title + "|" + text);
    }
    void ShowReady(const std::string& caption) override { ready.push_back(caption); }
    // Goes into the same list as the captions, which keeps the order of showing and hiding
    // visible.
    void HideReady() override { ready.push_back("(hidden)"); }
    void EndPicking() override { ++picksEnded; }

    TQueuedBox box;
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<std::string> fileDialogs;
    int chooseAnswer = -1;
    std::vector<std::vector<std::string>> choices;
    std::deque<TTexts> textAnswers;
    std::vector<std::string> edited;
    std::vector<std::string> helps;
    std::vector<std::string> ready;
    int picksEnded = 0;
};
