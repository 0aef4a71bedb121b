#pragma once
// The dialogs of the command modes on the real widgets: EINGABE_KONST, EINGABE_TERM,
// PUNKT_KOORD, AUSWAHL and OBJEKTEDITOR for the modes, and the two windows of the watched
// terms, TERM_EINGABE and TERM_WERTE, which the main window opens.

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "construct/dialogs.h"
#include "model/drawing_terms.h"
#include "platform/qt/qt_clipboard.h"
#include "terms/term_drawing.h"
#include "ui/dialog_base.h"
#include "ui/term_input_dialog.h"
#include "ui/term_values_dialog.h"
#include "ui/watched_terms_dialog.h"

class QWidget;
class TGeoDocument;
class THost;

struct TQtDialogLinks {
    // The running command mode, the help topic of a dialog opened now.
    std::function<int()> mode;
    // Posts a command to the drawing window.
    std::function<void(int command)> postCommand;
    // Posts the Escape key, which ends the running command.
    std::function<void()> postEscape;
};

class TQtDialogs : public TConstructDialogs {
  public:
    TQtDialogs(QWidget* parent, THost& host, TGeoDocument& document, TQtDialogLinks links);
    ~TQtDialogs() override;

    bool AskConstant(const std::string& label, std::string& buffer, std::size_t size) override;
    bool OpenTermInput(const std::string& label, std::string& buffer, TTermRange range,
                       double& value) override;
    void ForgetTermInput() override;
    void CloseWatchedTerms() override;
    void InsertReference(const std::string& text) override;
    bool AskCoordinates(double& x, double& y) override;
    bool ChooseObject(std::vector<std::int16_t>& candidates) override;
    bool EditObject(std::int16_t number) override;
    void ShowConstructionText() override;
    bool EditComment(const std::string& caption, TRect& rect, std::string& buffer,
                     std::size_t capacity) override;
    TPoint ScreenOrigin() override;
    bool EditCoordinateSystem() override;
    // OKAY_FERTIG is the main window's; without one nothing is shown.
    void ShowReady(const std::string& caption) override;
    void HideReady() override;

    // Where the dialogs post their commands (93, 95, 240): the main window, which passes on
    // what it does not handle itself.
    void SetCommandSink(std::function<void(int command)> sink) {
        links_.postCommand = std::move(sink);
    }

    // Command 157: TERM_EINGABE on the two watched terms, made empty where there are none.
    void OpenWatchedTerms();
    // Command 240: TERM_EINGABE is done; TERM_WERTE shows the values.
    void WatchedTermsConfirmed();
    // TERM_WERTE: shown or hidden, its values evaluated anew while shown, and its place at
    // the top right of the main window.
    void ShowTermValues(bool show);
    void UpdateTermValues();
    bool TermValuesShown() const;
    void PlaceTermValues(const QRect& mainFrame, int captionHeight);
    // Only while the main window closes may TERM_WERTE be destroyed.
    void SetMainWindowClosing();

    TTermInputDialog* TermInput() const { return termInput_; }
    TWatchedTermsDialog* WatchedTerms() const { return watched_; }
    TTermValuesDialog* TermValues() const { return termValues_; }

  private:
    TDialogEnv Env() const;
    int Mode() const;
    // TERM_WERTE follows the terms the document holds now.
    void FollowWatchedTerms();

    QWidget* parent_;
    THost& host_;
    TGeoDocument& document_;
    TQtDialogLinks links_;
    TDrawingTerms terms_;
    TQtClipboard clipboard_;
    QPointer<TTermInputDialog> termInput_;
    QPointer<TWatchedTermsDialog> watched_;
    QPointer<TTermValuesDialog> termValues_;
    const TTerm* shownTerms_[2] = {nullptr, nullptr};
    // The last placement, for a window made anew for new watched terms.
    std::optional<std::pair<QRect, int>> termValuesPlace_;
};
