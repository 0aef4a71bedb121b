#pragma once
// Registers the stream types of the object lists, the drawing's objects of the base families
// and the coordinate system, each with its load constructor; also the term types that objects
// hold, and the maker of name labels that ShowName uses.

void RegisterModelStreamTypes();
