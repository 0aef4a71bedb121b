/*
 * Dialogs with a queue take its front entry, and an empty queue counts as Cancel, so a test queues
 * its answers before it sends the command. What the modes passed in stays in vectors and counters
 * for later checks. Term input works in two stages: OpenTermInput only keeps the pointers and the
 * range, and AcceptTerm writes the result through them later. TModesFixture connects these dialogs
 * to the interaction, and its RunPosted delivers the commands the host has stored.
 */
#pragma once
// Dialogs of the command modes answered from a script, on a document driven by the scripted
// host, with the command modes plugged into the interaction.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "construct/construct_modes.h"
#include "construct/constructions.h"
#include "construct/dialog_rules_term.h"
#include "construct/dialog_rules_value.h"
#include "construct/dialogs.h"
#include "model/drawing_terms.h"
#include "platform/strings.h"
#include "scripted_host.h"

// The records are not cleared between calls, so checks count from the start of a test. AskConstant
// and OpenTermInput share labels, which therefore shows the order in which the two were used.
class TScriptedDialogs : public TConstructDialogs {
  public:
    bool AskConstant(const std::string& label, std::string& buffer, std::size_t size) override {
        labels.push_back(label);
        proposed.push_back(buffer);
        // A queued nullopt is used up as one Cancel, while an empty queue cancels and stays empty.
        // In both cases buffer keeps the proposed text.
        if (constants.empty() || !constants.front()) {
            if (!constants.empty()) {
                constants.pop_front();
            }
            return false;
        }
        buffer = ConstantBufferText(*constants.front(), size);
        constants.pop_front();
        return true;
    }
    bool OpenTermInput(const std::string& label, std::string& buffer, TTermRange range,
                       double& value) override {
        labels.push_back(label);
        // These point into the caller's variables, because the answer comes after this call has
        // returned. The variables must live until AcceptTerm or ForgetTermInput; a null termBuffer
        // means that no input is open.
        termBuffer = &buffer;
        termValue = &value;
        termRange = range;
        return canOpenTerm;
    }
    // Clearing termBuffer is enough, as AcceptTerm tests it before it writes through either
    // pointer.
    void ForgetTermInput() override { termBuffer = nullptr; }
    void CloseWatchedTerms() override { ++watchedClosed; }
    void InsertReference(const std::string& text) override { references.push_back(text); }
    bool AskCoordinates(double& x, double& y) override {
        // This queue has no entry for Cancel; leaving it empty is the way to cancel.
        if (coordinates.empty()) {
            return false;
        }
        x = coordinates.front().first;
        y = coordinates.front().second;
        coordinates.pop_front();
        return true;
    }
    bool ChooseObject(std::vector<std::int16_t>& candidates) override {
        offered.push_back(candidates);
        // The list is input and output at once: it holds one element after a choice and none after
        // Cancel. With candidates {4, 7, 9} a queued 1 leaves {7}. The index must lie inside the
        // offered list, since it is not checked.
        if (choices.empty() || choices.front() < 0) {
            if (!choices.empty()) {
                choices.pop_front();
            }
            candidates.clear();
            return false;
        }
        const std::int16_t chosen = candidates[static_cast<std::size_t>(choices.front())];
        choices.pop_front();
        candidates.assign(1, chosen);
        return true;
    }
    bool EditObject(std::int16_t number) override {
        edited.push_back(number);
        return true;
    }
    void ShowConstructionText() override { ++descriptions; }
    // Answers KOMMENTAR from the queue: a text for OK (with the rectangle moved by
    // commentShift), nothing for Cancel.
    bool EditComment(const std::string& caption, TRect& rect, std::string& buffer,
                     std::size_t) override {
        // Recorded before the answer is applied, so the vectors hold what the mode proposed and
        // not what the script returned.
        commentCaptions.push_back(caption);
        commentRects.push_back(rect);
        commentTexts.push_back(buffer);
        if (comments.empty() || !comments.front()) {
            if (!comments.empty()) {
                comments.pop_front();
            }
            return false;
        }
        buffer = *comments.front();
        comments.pop_front();
        // Both edges of an axis move by the same amount, which keeps width and height.
        rect.left += commentShift.x;
        rect.right += commentShift.x;
        rect.top += commentShift.y;
        rect.bottom += commentShift.y;
        return true;
    }
    TPoint ScreenOrigin() override { return screenOrigin; }
    bool EditCoordinateSystem() override {
        ++coordSystemEdits;
        return false;
    }
    void ShowReady(const std::string& caption) override {
        readyCaption = caption;
        readyShown = true;
    }
    void HideReady() override { readyShown = false; }

    // "Okay" of the open EINGABE_TERM with this text, by the dialog's own rules; true when it
    // was accepted (the dialog then closes and posts command 93).
    bool AcceptTerm(TDrawing& drawing, const std::string& text) {
        TDrawingTerms terms(drawing);
        const TTermInput input = CheckTermInput(terms, text, termRange);
        // A rejected text leaves the input open, so a test can try another one. Acceptance clears
        // termBuffer, so a second call returns false until OpenTermInput has run again.
        if (input.outcome != TTermInput::Accepted || termBuffer == nullptr) {
            return false;
        }
        *termBuffer = input.bufferText;
        *termValue = input.value;
        termBuffer = nullptr;
        return true;
    }

    std::deque<std::optional<std::string>> constants;
    std::deque<std::pair<double, double>> coordinates;
    // Index of the candidate to choose, negative for Cancel.
    std::deque<int> choices;
    // Set to false, it makes OpenTermInput report that the dialog could not be opened.
    bool canOpenTerm = true;

    std::vector<std::string> labels;
    std::vector<std::string> proposed;
    std::vector<std::string> references;
    std::vector<std::vector<std::int16_t>> offered;
    std::vector<std::int16_t> edited;
    int watchedClosed = 0;
    int descriptions = 0;
    int coordSystemEdits = 0;
    std::deque<std::optional<std::string>> comments;
    TPoint commentShift;
    std::vector<std::string> commentCaptions;
    std::vector<TRect> commentRects;
    std::vector<std::string> commentTexts;
    // Nonzero and different in x and y, so a forgotten conversion or swapped axes show up in the
    // expected positions.
    TPoint screenOrigin{100, 50};
    std::string readyCaption;
    bool readyShown = false;
    std::string* termBuffer = nullptr;
    double* termValue = nullptr;
    TTermRange termRange;
};

// Members are built in the order of declaration, and modes is constructed with dialogs, so dialogs
// has to stand before it.
struct TModesFixture : TInteractionFixture {
    TScriptedDialogs dialogs;
    TConstructModes modes{core, host, document, dialogs};

    // The base constructor has already called SetUp, which therefore ran without the modes.
    TModesFixture() { core.SetModes(&modes); }

    // A press and release at one place, as a click.
    void Click(int x, int y, int keys = 0) {
        // The move comes first, as a mouse reaches a place before it presses there. It is sent
        // without keys, which go with press and release only.
        Move(x, y);
        Press(x, y, keys);
        Release(x, y, keys);
    }
    // Carries out the commands the host was asked to post, as the window does after the event.
    void RunPosted() {
        while (!host.posted.empty()) {
            const int command = host.posted.front();
            // Removed before it runs, because a command may post others. Those join the end of the
            // queue and are carried out by the same loop.
            host.posted.erase(host.posted.begin());
            core.Command(command);
        }
    }
    int Mode() const { return core.state.commandMode; }
    // activeEnd is the index of the last active object, not a count, hence the + 1 in ActiveCount.
    TGeoObject* Last() { return Drawing().At(Drawing().activeEnd); }
    int ActiveCount() { return Drawing().activeEnd + 1; }
    std::vector<int> BoxTexts() const {
        std::vector<int> texts;
        for (const TBox& box : host.boxes) {
            texts.push_back(TextNumber(box.text));
        }
        return texts;
    }
    static int TextNumber(const std::string& text) {
        // Searches the string table from text to number; if two numbers share a text, the first
        // one met wins. A text that is not in the table as it stands, such as one with inserted
        // values, gives 0.
        for (const auto& [number, t] : ProgramStrings().Texts()) {
            if (t == text) {
                return number;
            }
        }
        return 0;
    }
};
