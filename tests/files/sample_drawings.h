#pragma once
// The sample drawings shipped with the program, built through the object model the way a user
// would construct them in a 1024 × 768 window at 96 dpi. Every object keeps its automatic name.

#include <string>
#include <vector>

class TGeoDocument;

struct TSampleDrawing {
    std::string file;  // name in res/samples
    void (*build)(TGeoDocument& document);
};

const std::vector<TSampleDrawing>& SampleDrawings();
