#pragma once
// The rules of the file selection dialog DATEI_WAHL without its widgets: what the name box,
// the path and the two lists show, and what each action of the user does. The lists come from
// the directory service, which also moves the current directory.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dir_listing.h"
#include "settings/path_names.h"

class TMessageBox;

// What the type list shows for a pattern: a web page gets its name, others the pattern.
std::string TypeLabel(const std::string& pattern);

class TFileChoice {
  public:
    // typeList: patterns separated by blanks, the first the default ("*.GEO *.BMP").
    TFileChoice(std::string_view proposal, std::string_view typeList, bool confirmOverwrite);

    // Lists the proposal's directory, or the current one when that cannot be listed.
    void Open();

    // What the controls show.
    const std::vector<std::string>& Types() const { return types_; }
    const std::string& BoxText() const { return filePath_; }
    const TDirListing& Listing() const { return listing_; }
    // Rises with every listing, so that the dialog knows when to refill its lists.
    int ListingCount() const { return listingCount_; }
    const std::string& CurrentPattern() const { return pattern_; }
    const std::string& DefaultExtension() const { return defaultExtension_; }

    // The user's actions. Those that list a directory beep when it cannot be listed.
    void SelectFile(int index);
    void SelectDirectory(int index);
    bool EnterDirectory(int index, TMessageBox& box);
    // boxText: what the name box holds at that moment.
    void ChooseType(int index, std::string_view boxText);
    // True when the dialog closes with Result(); otherwise it stays open, having reported a
    // wrong extension, asked about overwriting or moved to the typed directory or pattern.
    bool Okay(std::string_view boxText, bool focusInDirectories, TMessageBox& box);

    // The chosen full path, its case as typed or as on disk.
    const std::string& Result() const { return result_; }

  private:
    bool UpdateLists(const std::string& path);

    std::vector<std::string> types_;
    bool confirmOverwrite_;
    std::string filePath_;
    std::string pattern_;
    std::string defaultExtension_;
    std::string fileSpec_;
    TDirListing listing_;
    int listingCount_ = 0;
    std::string result_;
};
