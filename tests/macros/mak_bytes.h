#pragma once
// MAK file pieces written byte by byte after the documented layout.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct TMakBytes {
    std::vector<std::uint8_t> data;

    TMakBytes& Byte(int v) {
        data.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    TMakBytes& I16(int v) { return Byte(v & 0xFF).Byte((v >> 8) & 0xFF); }
    TMakBytes& Real(double v) {
        std::uint8_t raw[8];
        std::memcpy(raw, &v, 8);
        data.insert(data.end(), raw, raw + 8);
        return *this;
    }
    TMakBytes& Text(const std::string& t) {
        I16(static_cast<int>(t.size()));
        data.insert(data.end(), t.begin(), t.end());
        return *this;
    }
    TMakBytes& MacroHead(const std::string& header, const std::string& name,
                         const std::string& help, int command, int error, int steps) {
        Text(header).I16(145).Text(name).Text(help).I16(command).I16(error);
        return I16(steps).I16(10).I16(5);
    }
    // Type 146 and the fixed part of a step.
    TMakBytes& Step(int oldNum, int newNum, int cmdType, int objType, int p1, int p2, int p3) {
        return I16(146).I16(oldNum).I16(newNum).I16(cmdType).I16(objType).I16(p1).I16(p2).I16(p3);
    }
    // A term node in Put form without children; close it with Leaf or give children.
    TMakBytes& Node(int op, double value) { return I16(141).Byte(op).Real(value); }
    TMakBytes& None() { return I16(0); }
    // A term stored directly: status, 256-byte text field, root node.
    TMakBytes& TermField(int status, const std::string& text) {
        Byte(status).Byte(static_cast<int>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        data.insert(data.end(), 255 - text.size(), 0);
        return *this;
    }
};

// Start points 1 and 2 in this order; target 5, the midpoint of 1 and 2; a segment 6 from 1 to
// 5 (no parameter bytes); a fixed-length segment 7 from 1 to 5 with its length; a term circle 8
// about 5 with radius «2*D(A;B)», the measure 9 reading points 1 and 2.
inline std::vector<std::uint8_t> MidpointMacroBytes(const std::string& header = "ORTHEX 1.4",
                                                    int command = 170) {
    TMakBytes b;
    b.MacroHead(header, "Mitte", "Baut die Mitte", command, 0, 6);
    b.Step(1, 11, 0, 29, 0, 0, -100);
    b.Step(2, 12, 0, 29, 0, 0, -99);
    b.Step(5, 0, 2, 14, 1, 2, 0);
    b.Step(6, 0, 1, 31, 1, 5, 0);
    b.Step(7, 0, 1, 37, 1, 5, 0).Real(113.385);
    b.Step(8, 0, 2, 43, 5, 0, 0).TermField(3, "2 * D(A;B)");
    const std::int16_t parents[4] = {1, 2, 0, 0};
    double packed;
    std::memcpy(&packed, parents, 8);
    // 2 * D(argument 0 with the parent list 1, 2)
    b.Node(4, 0).Node(0, 2).None().None();
    b.Node(22, 0).None().Node(0, 0).None().Node(0, packed).None().None();
    b.Byte(0);
    return b.data;
}
