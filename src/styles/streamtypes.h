#pragma once
// Registers the stream types of the font entry and table, the pen and brush entries and the
// pen and brush tables.

void RegisterStyleStreamTypes();
