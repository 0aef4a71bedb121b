#pragma once
// Scripted stand-ins for the installer's front end and helpers for temporary trees.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "install/copy_progress.h"
#include "install/install_front.h"
#include "install/program_manager.h"
#include "platform/messagebox.h"

struct TShownBox {
    std::string text;
    std::string caption;
    unsigned type;
};

// Answers questions from a queue; a question without a queued answer fails the test.
class TScriptedBox : public TMessageBox {
  public:
    int Show(const std::string& text, const std::string& caption, unsigned type) override {
        shown.push_back({text, caption, type});
        if ((type & MB_TYPEMASK) == MB_OK) {
            return IDOK;
        }
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return IDCANCEL;
        }
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void Beep() override {}

    std::deque<int> answers;
    std::vector<TShownBox> shown;
};

class TFakeMeter : public TCopyProgress {
  public:
    void ShowPaths(const std::string& source, const std::string& target) override {
        paths.push_back({source, target});
    }
    void AdvanceBar(long n) override { advanced += n; }
    void ProcessMessages() override {
        ++pumps;
        if (onPump) {
            onPump(*this);
        }
    }
    bool CancelRequested() const override { return cancel; }

    std::vector<std::pair<std::string, std::string>> paths;
    long advanced = 0;
    int pumps = 0;
    bool cancel = false;
    std::function<void(TFakeMeter&)> onPump;
};

class TScriptedFront : public TInstallFront {
  public:
    explicit TScriptedFront(TProgramManager& manager) : manager_(manager) {}

    TMessageBox& Box() override { return box; }
    std::unique_ptr<TCopyProgress> OpenCopyMeter(long total) override {
        meterTotal = total;
        ++metersOpened;
        return std::make_unique<TForward>(meter);
    }
    int RunIconData(TIconData& dialog) override {
        ++iconDialogs;
        return iconScript ? iconScript(dialog) : IDCANCEL;
    }
    TProgramManager& ProgramManager() override { return manager_; }
    void ProcessMessages() override {}

    TScriptedBox box;
    TFakeMeter meter;
    long meterTotal = -1;
    int metersOpened = 0;
    int iconDialogs = 0;
    std::function<int(TIconData&)> iconScript;

  private:
    // The meter outlives the copy so that a test can look at it afterwards.
    class TForward : public TCopyProgress {
      public:
        explicit TForward(TFakeMeter& m) : m_(m) {}
        void ShowPaths(const std::string& s, const std::string& t) override { m_.ShowPaths(s, t); }
        void AdvanceBar(long n) override { m_.AdvanceBar(n); }
        void ProcessMessages() override { m_.ProcessMessages(); }
        bool CancelRequested() const override { return m_.CancelRequested(); }

      private:
        TFakeMeter& m_;
    };
    TProgramManager& manager_;
};

// Records the commands it receives; groups and answers are set by the test.
class TRecordingManager : public TProgramManager {
  public:
    bool Available() const override { return available; }
    std::vector<std::string> Groups() const override { return groups; }
    bool Execute(const std::string& command) override {
        commands.push_back(command);
        return failAt < 0 || int(commands.size()) <= failAt;
    }
    bool available = true;
    std::vector<std::string> groups;
    std::vector<std::string> commands;
    int failAt = -1;  // number of commands that succeed before one fails; -1: all succeed
};

// A fresh directory below the system's temporary directory, removed afterwards.
class TTempDir {
  public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    // The directory with a trailing '/'.
    std::string Path() const { return path_.string() + "/"; }
    std::string operator/(const std::string& name) const { return Path() + name; }

  private:
    std::filesystem::path path_;
};

void WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
// Runs a shell command; its exit code and what it wrote to stdout and stderr.
int RunShell(const std::string& command, std::string* output = nullptr);
// What desktop-file-validate says about every menu file below folder that is not accepted
// silently; empty when all pass without a hint.
std::string MenuFileComplaints(const std::string& folder);
// Sets the modification time to the given local time.
void SetLocalTime(const std::string& path, int year, int month, int day, int hour, int minute);
