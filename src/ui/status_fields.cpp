/*
 * Holds the starts and texts of the status bar's fields and works out where they are drawn.
 * Callers count fields from 1 while the arrays count from 0, so field n sits at index n - 1. The
 * bool results let the window skip needless painting.
 */
#include "ui/status_fields.h"

#include "platform/cp1252.h"

bool TStatusFields::SetFieldStart(int n, int x) {
    if (!InRange(n)) {
        return false;
    }
    starts_[n - 1] = x;
    return true;
}

bool TStatusFields::SetFieldText(int n, std::string_view text) {
    if (!InRange(n) || starts_[n - 1] < 0) {
        return false;
    }
    // The blank is added before comparing because the stored text has it too: "abc" is kept as
    // "abc ".
    std::string stored = Utf8Left(text, kMaxText) + ' ';
    if (texts_[n - 1] == stored) {
        return false;
    }
    texts_[n - 1] = std::move(stored);
    return true;
}

bool TStatusFields::ClearFieldText(int n) {
    if (!InRange(n)) {
        return false;
    }
    texts_[n - 1].reset();
    return true;
}

bool TStatusFields::CloseField(int n) {
    // The text is cleared only after the number and start have passed, so a refused call changes
    // nothing.
    if (!InRange(n) || starts_[n - 1] < 1 || !ClearFieldText(n)) {
        return false;
    }
    starts_[n - 1] = kClosed;
    return true;
}

bool TStatusFields::SetSimpleMode(bool on) {
    const bool changed = simpleMode_ != on;
    simpleMode_ = on;
    return changed;
}

int TStatusFields::Start(int n) const {
    return InRange(n) ? starts_[n - 1] : kClosed;
}

const std::string* TStatusFields::Text(int n) const {
    if (!InRange(n) || !texts_[n - 1]) {
        return nullptr;
    }
    return &*texts_[n - 1];
}

TRect TStatusFields::FieldRect(int n, int barWidth, int height) const {
    // Past the last field Start gives kClosed, so no bounds check is needed. With starts 0 and 200
    // in a bar 640 wide, field 1 ends at 198 and field 2 at 634.
    const int next = Start(n + 1);
    const int right = next >= 1 ? next - 2 : barWidth - 6;
    return {Start(n) + 6, 4, right, height - 4};
}

std::vector<int> TStatusFields::SeparatorXs(int left, int right) const {
    std::vector<int> xs = {left, right};
    if (simpleMode_) {
        return xs;
    }
    for (int n = 2; n <= kFieldCount && starts_[n - 1] >= 0; ++n) {
        xs.push_back(starts_[n - 1]);
    }
    return xs;
}

int TStatusFields::TextFieldRun() const {
    int n = 0;
    // n is both the count so far and the index of the next field. Texts in fields 1, 2 and 4 give
    // 2.
    while (n < kFieldCount - 1 && texts_[n]) {
        ++n;
    }
    return n;
}
