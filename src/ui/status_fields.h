#pragma once
// The fields of the status bar without the window: where each starts, what it holds and
// which part of the bar an operation has to redraw.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

class TStatusFields {
  public:
    static constexpr int kFieldCount = 20;
    static constexpr std::size_t kMaxText = 253;  // characters kept of a field text
    static constexpr int kClosed = -1;

    // False for n outside 1..20; the whole bar needs a repaint otherwise.
    bool SetFieldStart(int n, int x);
    // False for n outside 1..20, a closed field, or a text equal to the stored one; then
    // nothing needs drawing. Otherwise field n alone needs drawing.
    bool SetFieldText(int n, std::string_view text);
    // False for n outside 1..20.
    bool ClearFieldText(int n);
    // False unless field n starts at x ≥ 1.
    bool CloseField(int n);

    // Whether the mode changed.
    bool SetSimpleMode(bool on);
    bool IsSimpleMode() const { return simpleMode_; }
    void SetSimpleText(std::string_view text) { simpleText_ = std::string(text); }
    void ClearSimpleText() { simpleText_.clear(); }
    const std::string& SimpleText() const { return simpleText_; }

    // kClosed for a closed field or n outside 1..20.
    int Start(int n) const;
    // The stored text (with its appended blank), null when the field has none.
    const std::string* Text(int n) const;

    // Where field n is drawn in a bar of that width and height; its text is clipped to it.
    TRect FieldRect(int n, int barWidth, int height) const;
    // The x positions of the separators in field mode: both edges and the starts of the
    // fields from 2 up to the first closed one.
    std::vector<int> SeparatorXs(int left, int right) const;
    // The fields painted one after the other: from field 1 while a field has a text.
    int TextFieldRun() const;

  private:
    static bool InRange(int n) { return n >= 1 && n <= kFieldCount; }

    std::array<int, kFieldCount> starts_ = [] {
        std::array<int, kFieldCount> a{};
        a.fill(kClosed);
        return a;
    }();
    std::array<std::optional<std::string>, kFieldCount> texts_;
    bool simpleMode_ = false;
    std::string simpleText_;
};
