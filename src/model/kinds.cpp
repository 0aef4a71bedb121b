/*
 * Decides whether a kind code belongs to a category by comparing it with number ranges. Some
 * categories are groups of their own; a number without a case stands for just the kind of the same
 * value.
 */
#include "model/kinds.h"

namespace {

bool Between(int kind, int low, int high) {
    return kind >= low && kind <= high;
}

}  // namespace

bool KindInCategory(int category, int kind) {
    // A category may share its number with a kind and still be wider: 31 also accepts the points
    // 10 to 25, and 48 accepts 25 to 49. To test for one exact kind, compare directly unless the
    // number falls to the default.
    switch (category) {
        case 0:
            return kind % 10 == 0;
        case 1:
            return kind % 10 == 0 || kind == 52 || Between(kind, 71, 89);
        case 17:
            return kind == 10 || kind == 16;
        case 20:
            return Between(kind, 20, 29);
        case 28:
            return kind <= 25 && kind % 10 != 0;
        case 29:
            return Between(kind, 10, 25);
        case 31:
            return Between(kind, 10, 25) || kind == 31 || kind == 37;
        case 37:
            return kind == 31 || kind == 37;
        case 38:
            return Between(kind, 10, 39) || kind == 48;
        case 39:
            return Between(kind, 26, 39) || kind == 48;
        case 47:
            return Between(kind, 10, 49);
        case 48:
            return Between(kind, 25, 49);
        case 49:
            return Between(kind, 40, 45);
        case 59:
            return Between(kind, 10, 25) || kind == 52;
        case 69:
            return kind <= 69;
        case 77:
            return Between(kind, 71, 78);
        case 78:
            return kind <= 79;
        case 79:
            return Between(kind, 71, 79);
        case 89:
            return Between(kind, 81, 89);
        case 100:
            return kind < 100;
        default:
            return kind == category;
    }
}
