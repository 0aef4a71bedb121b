#pragma once
// The rules of ICON_DATA without its widgets: radio 111 with the group list 116, radio 112
// with the name box 115, and "Symbol erzeugen". The Qt dialog forwards its controls' events
// here and shows the state.

#include <string>
#include <vector>

#include "install/install_script.h"

class TMessageBox;
class TProgramManager;

class TIconData {
  public:
    static constexpr std::size_t kGroupNameLength = 80;

    TIconData(const std::vector<TInstallFile>& files, std::string productName,
              TProgramManager& manager, TMessageBox& box);

    // Fills the list with the existing groups and proposes the new group "Geometrie". False
    // when there is no program manager: the dialog then ends at once with OK.
    bool Open();

    bool Ticked111() const { return ticked111_; }
    bool Ticked112() const { return ticked112_; }
    const std::vector<std::string>& Groups() const { return groups_; }
    int Selection() const { return selection_; }  // -1: none
    const std::string& NewName() const { return newName_; }

    // The user's actions, after the control itself has reacted (a radio is ticked, the list
    // selection or the box text is changed).
    void Click111();
    void Click112();
    void NameBoxNotified(const std::string& text);
    void ListNotified(int selection);

    // "Symbol erzeugen": true when the items were created and the dialog ends with OK.
    bool CreateItems();

  private:
    const std::vector<TInstallFile>& files_;
    std::string productName_;
    TProgramManager& manager_;
    TMessageBox& box_;
    std::vector<std::string> groups_;
    bool ticked111_ = false;
    bool ticked112_ = false;
    int selection_ = -1;
    int remembered_ = -1;
    std::string newName_;
};
