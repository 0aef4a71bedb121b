/*
 * Puts widgets around a TFileChoice and keeps the two in step. Each handler passes a row or the
 * typed text to choice_, then Refill and ShowBox copy the resulting state back into the widgets.
 * Rows in the lists are indexes into the current listing, so both lists must be refilled whenever
 * it changes; the listing count shows when. The dialog closes with IDOK only if choice_ accepts
 * the name, and RunFileDialog then hands the path to the caller.
 */
#include "ui/file_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "platform/messagebox.h"

namespace {

constexpr int nameBox = 100;
constexpr int pathText = 101;
constexpr int fileList = 102;
constexpr int directoryList = 103;
constexpr int typeDropDown = 104;
constexpr int nameCapacity = 79;

// Limits what the user types; texts the dialog puts into the box stay whole, so that a long
// directory is never cut into another one.
class TTypingLimit : public QValidator {
  public:
    TTypingLimit(int capacity, QObject* parent) : QValidator(parent), capacity_(capacity) {}
    // Invalid makes the line edit take back a typed change, so a 79th character is accepted and an
    // 80th refused. A maximum length would also cut the texts set by the program.
    State validate(QString& input, int&) const override {
        return input.size() <= capacity_ ? Acceptable : Invalid;
    }

  private:
    int capacity_;
};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TFileDialog::TFileDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                         const std::string& caption, std::string_view proposal,
                         std::string_view typeList, bool confirmOverwrite)
    : TDialogBase(env, helpContext, parent),
      choice_(proposal, typeList, confirmOverwrite),
      name_(new QLineEdit(this)),
      path_(new QLabel(this)),
      files_(new QListWidget(this)),
      directories_(new QListWidget(this)),
      types_(new QComboBox(this)) {
    setWindowTitle(caption.empty() ? QStringLiteral("Datei-Auswahl") : Q(caption));
    Number(name_, nameBox);
    Number(path_, pathText);
    Number(files_, fileList);
    Number(directories_, directoryList);
    Number(types_, typeDropDown);
    // A line edit does not own its validator; the parent name_ deletes it.
    name_->setValidator(new TTypingLimit(nameCapacity, name_));

    auto* nameLabel = new QLabel(QStringLiteral("Datei&name:"), this);
    nameLabel->setBuddy(name_);
    auto* filesLabel = new QLabel(QStringLiteral("Dateien:"), this);
    auto* directoriesLabel = new QLabel(QStringLiteral("Verzeichnisse:"), this);
    auto* typesLabel = new QLabel(QStringLiteral("Dateityp:"), this);
    QPushButton* okay = AddButton(IDOK, QStringLiteral("&Okay"), true);
    QPushButton* cancel = AddButton(IDCANCEL, QStringLiteral("&Abbrechen"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 0, 0);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Pfad:"), this));
    pathRow->addWidget(path_, 1);
    grid->addLayout(pathRow, 0, 1);
    grid->addWidget(name_, 1, 0);
    grid->addWidget(filesLabel, 2, 0);
    grid->addWidget(directoriesLabel, 2, 1);
    grid->addWidget(files_, 3, 0);
    grid->addWidget(directories_, 3, 1);
    grid->addWidget(typesLabel, 4, 0);
    grid->addWidget(types_, 5, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okay);
    buttons->addWidget(cancel);
    buttons->addStretch();
    // The buttons take column 2 beside rows 0 to 3.
    grid->addLayout(buttons, 0, 2, 4, 1);

    for (const std::string& type : choice_.Types()) {
        types_->addItem(Q(TypeLabel(type)));
    }
    // Entry 0 matches the pattern choice_ starts with, the first of the types.
    types_->setCurrentIndex(0);
    // The first listing and name are set before any signal is connected, so no handler runs while
    // the dialog is being built.
    choice_.Open();
    Refill();
    ShowBox();

    connect(name_, &QLineEdit::textChanged, this,
            [okay](const QString& text) { okay->setEnabled(!text.isEmpty()); });
    // ShowBox has already filled the box without the handler above, so the button's first state is
    // set by hand.
    okay->setEnabled(!name_->text().isEmpty());
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when a selection is removed; the row is then -1 and the name box
        // keeps its text.
        if (const int row = SelectedRow(files_); row >= 0) {
            choice_.SelectFile(row);
            ShowBox();
        }
    });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        choice_.SelectFile(files_->row(item));
        // Okay reads the name from the box, so the double-clicked file must be put there first.
        ShowBox();
        Okay();
    });
    connect(directories_, &QListWidget::itemSelectionChanged, this, [this] {
        if (const int row = SelectedRow(directories_); row >= 0) {
            choice_.SelectDirectory(row);
            ShowBox();
        }
    });
    connect(directories_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The row is read before Refill, whose clear() deletes the item.
        const int row = directories_->row(item);
        if (!choice_.EnterDirectory(row, Messages())) {
            name_->selectAll();
        }
        Refill();
        ShowBox();
    });
    // activated comes only from the user, not from setCurrentIndex. The box text goes along
    // because choice_ does not follow what is typed.
    connect(types_, &QComboBox::activated, this, [this](int index) {
        choice_.ChooseType(index, name_->text().toStdString());
        Refill();
        ShowBox();
    });
    files_->installEventFilter(this);
    directories_->installEventFilter(this);
}

int TFileDialog::SelectedRow(const QListWidget* list) const {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

// Selecting the whole text lets the next typed character replace it.
void TFileDialog::ShowBox() {
    name_->setText(Q(choice_.BoxText()));
    name_->selectAll();
}

void TFileDialog::Refill() {
    // Both counts start at 0 and choice_ raises its own with each successful listing. After a
    // failed one they are equal, and the lists keep their entries and selection.
    if (shownListing_ == choice_.ListingCount()) {
        return;
    }
    shownListing_ = choice_.ListingCount();
    const TDirListing& listing = choice_.Listing();
    path_->setText(Q(listing.directory));
    // The lists stay silent until this method returns, so no selection handler can run while the
    // rows and the listing do not match.
    const QSignalBlocker blockFiles(files_);
    const QSignalBlocker blockDirectories(directories_);
    files_->clear();
    for (const std::string& file : listing.files) {
        files_->addItem(Q(file));
    }
    directories_->clear();
    for (const TDirEntry& entry : listing.directories) {
        // The row shows one text, but choice_ uses the entry's path at the same index, so the
        // order must not be changed here, for example by sorting.
        directories_->addItem(Q(entry.shown));
    }
}

void TFileDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        Okay();
        return;
    }
    TDialogBase::ButtonPressed(id);
}

void TFileDialog::Okay() {
    // The count before the call tells afterwards whether a directory was listed. If not, as after
    // a No to overwriting, the typed text stays in the box and is only selected.
    const int listed = choice_.ListingCount();
    if (choice_.Okay(name_->text().toStdString(), directories_->hasFocus(), Messages())) {
        EndDialog(IDOK);
        return;
    }
    if (choice_.ListingCount() != listed) {
        Refill();
        ShowBox();
    }
    name_->selectAll();
}

void TFileDialog::showEvent(QShowEvent* event) {
    TDialogBase::showEvent(event);
    // Done on showing, after the base class, so that the user can type over the proposal at once.
    name_->selectAll();
    name_->setFocus();
}

bool TFileDialog::eventFilter(QObject* watched, QEvent* event) {
    // A list gives up its selection with the focus, so that its entry no longer looks chosen.
    if (event->type() == QEvent::FocusOut && (watched == files_ || watched == directories_)) {
        // Clearing is not a choice by the user, so the selection handlers are not told of it.
        const QSignalBlocker block(watched);
        static_cast<QListWidget*>(watched)->clearSelection();
    }
    return TDialogBase::eventFilter(watched, event);
}

int RunFileDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                  const std::string& caption, std::string& result, std::string_view typeList,
                  bool confirmOverwrite) {
    // result serves as the proposal first and is overwritten only after an IDOK.
    TFileDialog dialog(env, helpContext, parent, caption, result, typeList, confirmOverwrite);
    const int answer = dialog.Execute();
    if (answer == IDOK) {
        result = dialog.Result();
    }
    return answer;
}
