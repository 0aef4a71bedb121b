/*
 * Holds the choice of a program group apart from any widget and turns the confirmed choice into
 * program items. Open comes first: it loads the group list and sets the starting state. The click
 * and notify methods then move ticks, selection and new name together, and CreateItems reads that
 * state, asks for confirmation and works through the file rows.
 */
#include "install/icon_data.h"

#include <algorithm>
#include <cctype>

#include "install/install_texts.h"
#include "install/program_items.h"
#include "install/program_manager.h"
#include "platform/cp1252.h"
#include "platform/messagebox.h"

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

TIconData::TIconData(const std::vector<TInstallFile>& files, std::string productName,
                     TProgramManager& manager, TMessageBox& box)
    : files_(files), productName_(std::move(productName)), manager_(manager), box_(box) {}

bool TIconData::Open() {
    ticked111_ = false;
    groups_.clear();
    for (const std::string& name : manager_.Groups()) {
        groups_.push_back(Utf8Left(name, kGroupNameLength));
    }
    // The list box sorts without regard to case.
    std::stable_sort(
        groups_.begin(), groups_.end(),
        [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    // Both numbers are indexes into groups_, so the newly loaded and sorted list makes earlier
    // ones meaningless.
    remembered_ = -1;
    selection_ = -1;
    if (!manager_.Available()) {
        return false;
    }
    ticked112_ = true;
    newName_ = std::string(kTextDefaultGroup);
    return true;
}

void TIconData::Click111() {
    ticked111_ = true;
    ticked112_ = false;
    // An empty list has no row to select. Otherwise the remembered row returns, or row 0 if there
    // is none: with remembered_ at 3 the fourth group is selected again.
    selection_ = groups_.empty() ? -1 : remembered_ >= 0 ? remembered_ : 0;
}

void TIconData::Click112() {
    ticked112_ = true;
    ticked111_ = false;
    selection_ = -1;
}

void TIconData::NameBoxNotified(const std::string& text) {
    newName_ = Utf8Left(text, kGroupNameLength);
    // While 112 is ticked selection_ is already -1, so there is something to reset just on the
    // switch.
    if (!ticked112_) {
        selection_ = -1;
        ticked111_ = false;
        ticked112_ = true;
    }
}

void TIconData::ListNotified(int selection) {
    // A row outside the list becomes -1, which lets CreateItems index groups_ after testing for
    // negative values alone.
    selection_ = selection >= 0 && std::size_t(selection) < groups_.size() ? selection : -1;
    if (!ticked111_) {
        ticked112_ = false;
        ticked111_ = true;
        // A notice without a row leaves the earlier remembered row in place for Click111.
        if (selection_ >= 0) {
            remembered_ = selection_;
        }
    }
}

bool TIconData::CreateItems() {
    std::string group;
    if (ticked111_) {
        if (selection_ < 0) {
            box_.Show(FormatText(kTextNoGroupChosen, {productName_}),
                      std::string(kCaptionNoGroupChosen), MB_OK | MB_ICONINFORMATION);
            return false;
        }
        group = groups_[std::size_t(selection_)];
    } else if (ticked112_) {
        group = newName_;
    }
    // Reached with an empty name box, and also when neither radio is ticked.
    if (group.empty()) {
        box_.Show(FormatText(kTextNoGroupName, {productName_}), std::string(kCaptionNoGroupName),
                  MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const std::string lowerGroup = Lower(group);
    // The result picks the wording of the question, nothing else. A beginning is enough: "geo"
    // matches a held "Geometrie".
    const bool existing = std::any_of(groups_.begin(), groups_.end(), [&](const std::string& g) {
        return Lower(g).starts_with(lowerGroup);
    });
    if (box_.Show(FormatText(existing ? kTextIntoExisting : kTextIntoNew, {productName_, group}),
                  std::string(kCaptionUnderstood), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return false;
    }
    // The first failure ends the loop; items made for earlier rows are not taken back here.
    for (const TInstallFile& row : files_) {
        if (!row.title.empty() &&
            !CreateProgramItem(manager_, group, ItemCommandLine(row), row.title)) {
            box_.Show(FormatText(kTextProgmanError, {productName_, group, productName_}),
                      std::string(kCaptionProgmanError), MB_OK | MB_ICONSTOP);
            return false;
        }
    }
    return true;
}
