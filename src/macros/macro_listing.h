#pragma once
// The diagnostic listing of a macro's steps (Ctrl+M in the idle mode), written straight into
// the drawing window; the next repaint removes it.

#include <string>
#include <vector>

class TDC;
class TMacro;
class TMacroList;
class TTermNode;

// One line per step, and a second one with the tree of a step's term.
std::vector<std::string> MacroListingLines(const TMacro& macro);
// The tree in bracketed prefix form: (operation,value,left,right), "()" for no subtree.
std::string TermTreeText(const TTermNode* node);

// Lists the macro at the list's current index at x = 20, a line every 20 pixels from y = 20.
// An index beyond the list is first reset to 0; an index equal to the count shows nothing.
void ShowMacroListing(TMacroList& list, TDC& dc);
