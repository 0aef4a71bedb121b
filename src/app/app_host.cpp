/*
 * Passes each request of the interaction code on to the main window or to a part reached through
 * it. Most calls are plain forwards whose results come back unchanged; setting the cursor and
 * reading the toolbar selection add a decision of their own. The only state is the reference to
 * the main window, which must outlive this object.
 */
#include "app/app_host.h"

#include "app/draw_window.h"
#include "app/main_window.h"
#include "ui/pictures.h"
#include "ui/status_bar.h"
#include "ui/tool_bar.h"

void TAppHost::ShowPrompt(int prompt) {
    window_.ShowPrompt(prompt);
}

int TAppHost::StatusBarWidth() {
    return window_.StatusBar().GetWidth();
}

int TAppHost::CoordFieldWidth() {
    return window_.CoordFieldWidth();
}

bool TAppHost::SetStatusFieldStart(int field, int x) {
    return window_.StatusBar().SetFieldStart(field, x);
}

bool TAppHost::SetStatusFieldText(int field, std::string_view text) {
    return window_.StatusBar().SetFieldText(field, text);
}

bool TAppHost::CloseStatusField(int field) {
    return window_.StatusBar().CloseField(field);
}

void TAppHost::SetCursor(TCursorShape shape) {
    window_.DrawWindow().SetShape(shape);
    // The help arrow shows over the whole main window.
    QCursor help;
    // The shape is tested first, so the picture is loaded only for the help arrow. For another
    // shape, or when loading fails, the main window's own cursor is unset, so an earlier help
    // arrow does not linger there.
    if (shape == TCursorShape::HilfePfeil && LoadProgramCursor("HILFE_PFEIL", help)) {
        window_.setCursor(help);
    } else {
        window_.unsetCursor();
    }
}

TMessageBox& TAppHost::Messages() {
    return window_.Messages();
}

int TAppHost::ToolbarPage() {
    return window_.ToolBar().GetPage();
}

void TAppHost::SetToolbarPage(int page) {
    window_.ToolBar().SetPage(page);
}

int TAppHost::ToolbarSelection(int group) {
    // The form and colour groups live on page 3; restyling keeps them when another page shows.
    constexpr int kFormPage = 3;
    const TToolBar& bar = window_.ToolBar();
    // With only two pages the result is 0 and page 3 is never asked for.
    return bar.PageCount() >= kFormPage ? bar.Page(kFormPage).DownInGroup(group) : 0;
}

void TAppHost::ResetToolButton() {
    window_.ResetToolButton();
}

void TAppHost::ShowHelp(int context, unsigned command) {
    window_.Help(context, command);
}

TDC& TAppHost::Screen() {
    return window_.DrawWindow().Screen();
}

void TAppHost::Repaint() {
    window_.DrawWindow().RepaintNow();
}

void TAppHost::Invalidate(bool erase) {
    window_.DrawWindow().Invalidate(erase);
}

void TAppHost::CaptureMouse(bool on) {
    window_.DrawWindow().Capture(on);
}

void TAppHost::PostCommand(int command) {
    window_.DrawWindow().PostCommand(command);
}

TTimer& TAppHost::BlinkTimer() {
    return window_.DrawWindow().BlinkTimer();
}

void TAppHost::WatchedValuesChanged() {
    window_.DrawWindow().Dialogs().UpdateTermValues();
}
