/*
 * Translates Qt key codes and modifiers by offset within runs of consecutive codes, and by a
 * switch for single keys.
 */
#include "app/qt_keys.h"

#include "construct/keys.h"
#include "platform/messages.h"

int VirtualKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return '0' + (qtKey - Qt::Key_0);
    }
    // F3 becomes VK_F1 + 2, while F8 lies outside the range and ends as 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F7) {
        return VK_F1 + (qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Return:
        // The main Return key and the keypad's Enter count as the same key.
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Space:
            return VK_SPACE;
        default:
            return 0;
    }
}

int KeyFlags(Qt::KeyboardModifiers modifiers) {
    int flags = 0;
    if (modifiers & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (modifiers & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    return flags;
}
