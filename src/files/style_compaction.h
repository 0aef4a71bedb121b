#pragma once
// Dropping the pens and brushes that no object of a drawing uses.

class TDrawing;
class TStyleTables;

// Compacts both tables over every object of the drawing, active or withdrawn, renumbering the
// objects' pen and brush indices.
void CompactStyles(TDrawing& drawing, TStyleTables& styles);
