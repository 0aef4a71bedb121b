#pragma once
// DATEI_WAHL: the dialog for choosing a file to load or save. Box 100 holds the name, static
// 101 the current path, list 102 the matching files, list 103 the subdirectories and drives,
// drop-down list 104 the file types.

#include <string>
#include <string_view>

#include "ui/dialog_base.h"
#include "ui/file_choice.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

class TFileDialog : public TDialogBase {
    Q_OBJECT

  public:
    // An empty caption keeps "Datei-Auswahl".
    TFileDialog(const TDialogEnv& env, int helpContext, QWidget* parent, const std::string& caption,
                std::string_view proposal, std::string_view typeList, bool confirmOverwrite);

    // After OK, the chosen full path.
    const std::string& Result() const { return choice_.Result(); }

  protected:
    void ButtonPressed(int id) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Okay();
    void ShowBox();
    void Refill();
    int SelectedRow(const QListWidget* list) const;

    TFileChoice choice_;
    QLineEdit* name_;
    QLabel* path_;
    QListWidget* files_;
    QListWidget* directories_;
    QComboBox* types_;
    int shownListing_ = 0;
};

// The file dialog of the file commands. On OK, result becomes the chosen full path; on Cancel
// it stays as it was. Returns IDOK or IDCANCEL.
int RunFileDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                  const std::string& caption, std::string& result, std::string_view typeList,
                  bool confirmOverwrite);
