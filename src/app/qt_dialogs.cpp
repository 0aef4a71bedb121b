/*
 * Opens the dialogs the command modes ask for and manages three longer-lived windows: the term
 * input, the watched terms input and the window of their values. The modal ones run inside a call
 * and report IDOK as true, while the others stay open and answer through posted commands.
 * QPointers track these windows, so a window that deletes itself leaves a null pointer behind. The
 * values window is tied to the two term objects in the document; each method that shows, updates
 * or places it first calls FollowWatchedTerms, which replaces it when those objects have changed.
 */
#include "app/qt_dialogs.h"

#include <QWidget>

#include "construct/host.h"
#include "files/geo_document.h"
#include "model/drawing_terms.h"
#include "platform/help.h"
#include "platform/messagebox.h"
#include "ui/comment_dialog.h"
#include "ui/constant_dialog.h"
#include "ui/construction_text_dialog.h"
#include "ui/coord_system_dialog.h"
#include "ui/object_choice_dialog.h"
#include "ui/object_editor_dialog.h"
#include "ui/point_dialog.h"
#include "ui/ready_dialog.h"
#include "ui/term_input_dialog.h"
#include "ui/term_values_dialog.h"
#include "ui/watched_terms_dialog.h"

namespace {

constexpr int kCmdTermInput = 157;

}  // namespace

// The terms get a function instead of a drawing, so each use asks the document for the drawing it
// holds at that moment. The document must outlive this object.
TQtDialogs::TQtDialogs(QWidget* parent, THost& host, TGeoDocument& document, TQtDialogLinks links)
    : parent_(parent),
      host_(host),
      document_(document),
      links_(std::move(links)),
      terms_([&document]() -> TDrawing& { return document.Drawing(); }) {}

TQtDialogs::~TQtDialogs() {
    delete termInput_;
    delete watched_;
    if (termValues_) {
        // The values window has to be told that it may go before it is deleted.
        termValues_->SetMainWindowClosing(true);
        delete termValues_;
    }
}

TDialogEnv TQtDialogs::Env() const {
    TDialogEnv env;
    env.messages = &host_.Messages();
    THost* host = &host_;
    env.help = [host](int context) { host->ShowHelp(context, HELP_CONTEXT); };
    return env;
}

int TQtDialogs::Mode() const {
    // Calling an empty std::function would throw, so a missing link counts as mode 0.
    return links_.mode ? links_.mode() : 0;
}

bool TQtDialogs::AskConstant(const std::string& label, std::string& buffer, std::size_t size) {
    return RunConstantDialog(Env(), Mode(), parent_, label, buffer, size) == IDOK;
}

bool TQtDialogs::OpenTermInput(const std::string& label, std::string& buffer, TTermRange range,
                               double& value) {
    if (!termInput_) {
        TTermInputLinks links;
        // The dialog gets copies of the links, so a sink set later reaches only dialogs created
        // after it.
        links.postCommand = links_.postCommand;
        links.postEscape = links_.postEscape;
        termInput_ = new TTermInputDialog(Env(), Mode(), parent_, terms_, label, buffer, range,
                                          value, std::move(links));
        // The dialog deletes itself once it is finished, and termInput_ then becomes null.
        QObject::connect(termInput_, &QDialog::finished, termInput_, &QObject::deleteLater);
    }
    // A dialog that still exists is only brought to the front, and the arguments of this call go
    // unused. True means that the dialog is open, not that a value has been entered.
    termInput_->show();
    termInput_->raise();
    return true;
}

void TQtDialogs::ForgetTermInput() {
    // A dialog left without its command would start that command's mode when confirmed.
    if (termInput_ && termInput_->isVisible()) {
        termInput_->hide();
        // Deletion waits for the event loop, so the dialog may still be on the call stack here.
        // Clearing the pointer below lets the next OpenTermInput build a new one at once.
        termInput_->deleteLater();
    }
    termInput_ = nullptr;
}

void TQtDialogs::CloseWatchedTerms() {
    if (watched_ && watched_->isVisible()) {
        watched_->hide();
        watched_->deleteLater();
    }
    watched_ = nullptr;
}

void TQtDialogs::InsertReference(const std::string& text) {
    // The term input takes precedence when both windows exist; with neither, the text is dropped.
    if (termInput_) {
        termInput_->InsertReference(clipboard_, text);
    } else if (watched_) {
        watched_->InsertReference(clipboard_, text);
    }
}

bool TQtDialogs::AskCoordinates(double& x, double& y) {
    return RunPointDialog(Env(), Mode(), parent_, x, y) == IDOK;
}

bool TQtDialogs::ChooseObject(std::vector<std::int16_t>& candidates) {
    return ::ChooseObject(Env(), Mode(), parent_, candidates, document_.Drawing()) == IDOK;
}

bool TQtDialogs::EditObject(std::int16_t number) {
    return ::EditObject(Env(), Mode(), parent_, document_.Drawing(), number) == IDOK;
}

void TQtDialogs::ShowConstructionText() {
    ::ShowConstructionText(Env(), Mode(), parent_, document_.Drawing());
}

bool TQtDialogs::EditComment(const std::string& caption, TRect& rect, std::string& buffer,
                             std::size_t capacity) {
    return ::EditComment(Env(), Mode(), parent_, caption, rect, buffer, capacity) == IDOK;
}

TPoint TQtDialogs::ScreenOrigin() {
    const QPoint origin = parent_->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

bool TQtDialogs::EditCoordinateSystem() {
    return ::EditCoordinateSystem(Env(), Mode(), parent_, document_.Drawing()) == IDOK;
}

void TQtDialogs::ShowReady(const std::string& caption) {
    // The search starts at the top-level window, because the dialog belongs to that window and
    // need not lie below parent_.
    auto* ready = parent_->window()->findChild<TReadyDialog*>();
    if (ready == nullptr) {
        return;
    }
    ready->SetCaption(caption);
    ready->show();
    ready->raise();
    ready->activateWindow();
    ready->setFocus();
}

void TQtDialogs::HideReady() {
    if (auto* ready = parent_->window()->findChild<TReadyDialog*>()) {
        ready->hide();
    }
}

void TQtDialogs::OpenWatchedTerms() {
    // The values are hidden while their terms are being edited; WatchedTermsConfirmed shows them
    // again.
    ShowTermValues(false);
    // Both terms must exist before the dialog is built, since it is given references to them.
    for (auto& term : document_.watched) {
        if (!term) {
            term = std::make_unique<TTerm>();
        }
    }
    if (!watched_) {
        TWatchedTermsLinks links;
        links.postCommand = links_.postCommand;
        links.sendEscape = links_.postEscape;
        watched_ =
            new TWatchedTermsDialog(Env(), kCmdTermInput, parent_, terms_, *document_.watched[0],
                                    *document_.watched[1], std::move(links));
        QObject::connect(watched_, &QDialog::finished, watched_, &QObject::deleteLater);
    }
    watched_->show();
    watched_->raise();
}

void TQtDialogs::WatchedTermsConfirmed() {
    // Only the pointer is dropped here; the dialog's deletion hangs on its finished signal.
    watched_ = nullptr;
    ShowTermValues(true);
}

// Compares the terms by address with those the window was built for. If the document holds new
// ones, the window is deleted and built again with its visibility and place restored; if either
// term is missing, it stays deleted.
void TQtDialogs::FollowWatchedTerms() {
    TTerm* first = document_.watched[0].get();
    TTerm* second = document_.watched[1].get();
    if (termValues_ && shownTerms_[0] == first && shownTerms_[1] == second) {
        return;
    }
    // Read before the deletion, since the new window could not tell whether the old one was
    // visible.
    const bool shown = termValues_ && termValues_->Shown();
    if (termValues_) {
        // The main window stays open here, but the values window may be destroyed only with this
        // flag set.
        termValues_->SetMainWindowClosing(true);
        delete termValues_;
    }
    shownTerms_[0] = first;
    shownTerms_[1] = second;
    if (first == nullptr || second == nullptr) {
        return;
    }
    TTermValuesLinks links;
    links.sendCommand = links_.postCommand;
    QWidget* parent = parent_;
    links.focusMainWindow = [parent] {
        if (parent != nullptr && parent->window() != nullptr) {
            parent->window()->activateWindow();
        }
    };
    termValues_ =
        new TTermValuesDialog(Env(), 0, parent_, terms_, *first, *second, std::move(links));
    if (termValuesPlace_) {
        termValues_->PlaceAtTopRight(termValuesPlace_->first, termValuesPlace_->second);
    }
    if (shown) {
        termValues_->ShowTermValues(true);
    }
}

void TQtDialogs::ShowTermValues(bool show) {
    FollowWatchedTerms();
    if (termValues_) {
        termValues_->ShowTermValues(show);
    }
}

void TQtDialogs::UpdateTermValues() {
    FollowWatchedTerms();
    // A hidden window is not evaluated, which spares the work on each change of the drawing.
    if (termValues_ && termValues_->Shown()) {
        termValues_->UpdateTermValues();
    }
}

bool TQtDialogs::TermValuesShown() const {
    return termValues_ && termValues_->Shown();
}

void TQtDialogs::PlaceTermValues(const QRect& mainFrame, int captionHeight) {
    // Stored first, so that a window built by the next call, or by a later one, already finds its
    // place.
    termValuesPlace_.emplace(mainFrame, captionHeight);
    FollowWatchedTerms();
    if (termValues_) {
        termValues_->PlaceAtTopRight(mainFrame, captionHeight);
    }
}

void TQtDialogs::SetMainWindowClosing() {
    // Only gives the permission; the deletion itself is left to the destructor.
    if (termValues_) {
        termValues_->SetMainWindowClosing(true);
    }
}
