#pragma once
// Registers the stream types of the object lists, the drawing's objects of the base families
// and the coordinate system, each with its load constructor.

void RegisterModelStreamTypes();
