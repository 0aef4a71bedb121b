// Display state of the drawing: blinking, temporarily shown hidden objects, marks.

#include "model/drawing.h"
#include "platform/timer.h"

// The callback captures this, so the timer has to be stopped before the drawing goes away.
void TDrawing::StartBlink(TTimer& timer, int intervalMs) {
    timer.Start(intervalMs, [this] { BlinkStep(); });
}

void TDrawing::BlinkStep() {
    // activeEnd is the index of the last active object, itself included; the test against Count()
    // keeps the loop inside the list when activeEnd lies beyond it.
    for (int i = 0; i <= activeEnd && i < Count(); ++i) {
        TGeoObject* object = At(i);
        if (object->flags & OF_BLINK) {
            if (blinkPhase) {
                object->Erase();
            } else {
                object->Draw();
            }
        }
    }
    // The phase flips once per pass, after the loop, so that all blinking objects appear and
    // vanish together.
    blinkPhase = !blinkPhase;
}

void TDrawing::StopBlink(TTimer& timer) {
    timer.Stop();
    for (int i = 0; i <= activeEnd && i < Count(); ++i) {
        TGeoObject* object = At(i);
        if (object->flags & OF_BLINK) {
            // A false phase here means the last step erased the objects, so they are drawn once
            // more before losing their flag.
            if (!blinkPhase) {
                object->Draw();
            }
            object->flags &= ~OF_BLINK;
        }
    }
}

void TDrawing::ShowHiddenTemporarily() {
    for (int i = 0; i <= activeEnd && i < Count(); ++i) {
        TGeoObject* object = At(i);
        if (!(object->flags & OF_VISIBLE)) {
            // OF_VISIBLE stays unset; this separate flag is how HideTemporarilyShown finds the
            // objects again.
            object->flags |= OF_TEMP_SHOWN;
            object->Draw();
        }
    }
}

int TDrawing::HideTemporarilyShown() {
    int count = 0;
    // Runs past activeEnd, so objects that have become inactive since they were shown lose the
    // flag too.
    for (int i = 0; i < Count(); ++i) {
        TGeoObject* object = At(i);
        if (object->flags & OF_TEMP_SHOWN) {
            object->Erase();
            object->flags &= ~OF_TEMP_SHOWN;
            ++count;
        }
    }
    return count;
}

int TDrawing::CountHighlighted() const {
    int count = 0;
    for (int i = 0; i <= activeEnd && i < Count(); ++i) {
        if (At(i)->flags & OF_HIGHLIGHT) {
            ++count;
        }
    }
    return count;
}

void TDrawing::ClearMarks() {
    for (int i = 0; i <= activeEnd && i < Count(); ++i) {
        TGeoObject* object = At(i);
        object->Erase();
        object->flags &= ~(OF_MARK | OF_MACRO);
        object->Draw();
    }
}
