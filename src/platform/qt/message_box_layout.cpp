/*
 * Turns the type word of a message box into a layout by taking its bit fields one after the other.
 * The button group comes first, because the Escape and default buttons are then picked from the
 * list it produced. The icon is independent of both.
 */
#include "platform/qt/message_box_layout.h"

#include "platform/messagebox.h"

namespace {

const TBoxButton kOk{IDOK, "OK"};
const TBoxButton kCancel{IDCANCEL, "Abbrechen"};
// Same text as kCancel but a different id, so the Escape search does not match it: an abort,
// retry, ignore box keeps escapeId 0.
const TBoxButton kAbort{IDABORT, "Abbrechen"};
const TBoxButton kRetry{IDRETRY, "Wiederholen"};
const TBoxButton kIgnore{IDIGNORE, "Ignorieren"};
const TBoxButton kYes{IDYES, "Ja"};
const TBoxButton kNo{IDNO, "Nein"};

}  // namespace

TMessageBoxLayout MessageBoxLayout(unsigned type) {
    TMessageBoxLayout layout;
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            layout.buttons = {kOk, kCancel};
            break;
        case MB_ABORTRETRYIGNORE:
            layout.buttons = {kAbort, kRetry, kIgnore};
            break;
        case MB_YESNOCANCEL:
            layout.buttons = {kYes, kNo, kCancel};
            break;
        case MB_YESNO:
            layout.buttons = {kYes, kNo};
            break;
        case MB_RETRYCANCEL:
            layout.buttons = {kRetry, kCancel};
            break;
        default:
            layout.buttons = {kOk};
            break;
    }
    // Escape means Abbrechen where the box has a cancel button; a lone OK button closes too.
    for (const TBoxButton& b : layout.buttons) {
        if (b.id == IDCANCEL) {
            layout.escapeId = IDCANCEL;
        }
    }
    if (layout.buttons.size() == 1) {
        layout.escapeId = layout.buttons.front().id;
    }
    std::size_t defaultIndex = 0;
    if (type & MB_DEFBUTTON3) {
        defaultIndex = 2;
    } else if (type & MB_DEFBUTTON2) {
        defaultIndex = 1;
    }
    // MB_OKCANCEL with MB_DEFBUTTON3 gives index 2 for two buttons, so it falls back to 0 and OK
    // becomes the default. Without this the access below would run past the list.
    if (defaultIndex >= layout.buttons.size()) {
        defaultIndex = 0;
    }
    layout.defaultId = layout.buttons[defaultIndex].id;
    switch (type & MB_ICONMASK) {
        case MB_ICONSTOP:
            layout.icon = TBoxIcon::Stop;
            break;
        case MB_ICONQUESTION:
            layout.icon = TBoxIcon::Question;
            break;
        case MB_ICONEXCLAMATION:
            layout.icon = TBoxIcon::Exclamation;
            break;
        case MB_ICONINFORMATION:
            layout.icon = TBoxIcon::Information;
            break;
        default:
            break;
    }
    return layout;
}
