/*
 * Asks the drawing whether it can take count more numbers and, if not, shows a stop message before
 * returning false, so a caller only has to give up its step.
 */
#include "model/number_room.h"

#include "model/drawing.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

constexpr int kTextNumbersUsedUp = 1660;
constexpr int kCaptionAttention = 528;

}  // namespace

bool RoomForObjects(const TDrawing& drawing, TMessageBox& messages, int count) {
    if (drawing.CanTakeNumbers(count)) {
        return true;
    }
    MessageByNumber(messages, kTextNumbersUsedUp, kCaptionAttention, MB_ICONSTOP);
    return false;
}
