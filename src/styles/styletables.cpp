#include "styles/styletables.h"

namespace {

// The fixed entries stand in this order in every new table.
constexpr TStateStyles newTableStates{1, 2, 3, 4};

}  // namespace

TStyleTables::TStyleTables() : penStates(newTableStates), brushStates(newTableStates) {}
