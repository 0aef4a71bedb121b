/*
 * Filters the events of the whole application and calls requestHelp_ for F1 without modifiers when
 * the window around the widget is a QDialog but no TDialogBase.
 */
#include "app/help_key_hook.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

#include "ui/dialog_base.h"

THelpKeyHook::THelpKeyHook(std::function<void()> requestHelp, QObject* parent)
    : QObject(parent), requestHelp_(std::move(requestHelp)) {
    qApp->installEventFilter(this);
}

THelpKeyHook::~THelpKeyHook() {
    qApp->removeEventFilter(this);
}

bool THelpKeyHook::eventFilter(QObject* watched, QEvent* event) {
    // Events for objects that are not widgets are passed on, which makes the cast to QWidget below
    // valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (qobject_cast<QDialog*>(window) == nullptr ||
        qobject_cast<TDialogBase*>(window) != nullptr) {
        return false;
    }
    requestHelp_();
    // True stops the event, so the dialog does not see this F1.
    return true;
}
