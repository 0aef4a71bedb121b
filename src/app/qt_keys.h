#pragma once
// Qt's keys and modifiers in the terms of the interaction: key codes and MK_ flags.

#include <Qt>

// The key code of a Qt key, 0 for a key the drawing window does not know.
int VirtualKey(int qtKey);

// MK_SHIFT and MK_CONTROL.
int KeyFlags(Qt::KeyboardModifiers modifiers);
