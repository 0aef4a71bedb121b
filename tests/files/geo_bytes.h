#pragma once
// GEO file pieces written byte by byte after the documented layout: little-endian integers,
// 8-byte reals, texts with an int16 length.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct TGeoBytes {
    std::vector<std::uint8_t> data;

    TGeoBytes& Byte(int v) {
        data.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    TGeoBytes& I16(int v) { return Byte(v & 0xFF).Byte((v >> 8) & 0xFF); }
    TGeoBytes& Real(double v) {
        std::uint8_t raw[8];
        std::memcpy(raw, &v, 8);
        data.insert(data.end(), raw, raw + 8);
        return *this;
    }
    TGeoBytes& Text(const std::string& t) {
        I16(static_cast<int>(t.size()));
        data.insert(data.end(), t.begin(), t.end());
        return *this;
    }
    TGeoBytes& Colour(int r, int g, int b) { return Byte(r).Byte(g).Byte(b).Byte(0); }
    TGeoBytes& Collection(int type, int count, int limit, int delta) {
        return I16(type).I16(count).I16(limit).I16(delta);
    }

    // Pen table with the four fixed pens and one red pen of width 2.
    TGeoBytes& Pens() {
        Collection(147, 5, 10, 5);
        I16(150).I16(0).I16(0).I16(0).Colour(0, 0, 0);
        I16(150).I16(1).I16(0).I16(0).Colour(192, 192, 192);
        I16(150).I16(1).I16(3).I16(3).Colour(25, 207, 25);
        I16(150).I16(0).I16(3).I16(3).Colour(0, 0, 255);
        return I16(150).I16(0).I16(2).I16(2).Colour(255, 0, 0);
    }
    // Brush table with the four fixed brushes and one red brush.
    TGeoBytes& Brushes() {
        Collection(148, 5, 10, 5);
        for (auto [r, g, b] :
             {std::array{0, 0, 0}, std::array{192, 192, 192}, std::array{25, 207, 25},
              std::array{0, 0, 255}, std::array{255, 0, 0}}) {
            I16(151).I16(0).Colour(r, g, b).I16(0);
        }
        return *this;
    }
    // The drawing's counters (points 3, segments 2, lines 1, circles 3, angles 1) and the
    // head of its collection.
    TGeoBytes& Drawing(int nextNumber, int count) {
        I16(149).I16(nextNumber).I16(3).I16(2).I16(1).I16(3).I16(1);
        return I16(count).I16(100).I16(50);
    }
    // The base record of an object of stream type `type`, black with the first pen and brush
    // or red with the fifth ones.
    TGeoBytes& Base(int type, int number, int kind, const std::string& name, bool red, int flags,
                    std::vector<int> parents, std::vector<int> children, int childLimit = 5) {
        const int style = red ? 5 : 1;
        I16(type).I16(number).I16(kind).Text(name).I16(red ? 2 : 0).I16(0).I16(1);
        I16(style).I16(style).I16(2).I16(flags);
        parents.resize(3);
        for (int p : parents) {
            I16(p);
        }
        Numbers(children, childLimit, 5);
        return Real(0.0);
    }
    TGeoBytes& Numbers(const std::vector<int>& numbers, int limit, int delta) {
        Collection(50, static_cast<int>(numbers.size()), limit, delta);
        for (int n : numbers) {
            I16(152).I16(n);
        }
        return *this;
    }
    TGeoBytes& Point(double x, double y) { return Real(x).Real(y).Numbers({}, 0, 3); }
    TGeoBytes& Straight(double ax, double ay, double bx, double by) {
        return Real(ax).Real(ay).Real(bx).Real(by);
    }

    // The coordinate system as the first five objects, numbers 1 to 5, origin at (ox, oy)
    // with unit e1x; hidden.
    TGeoBytes& CoordinateSystem(double ox, double oy, double e1x) {
        Base(182, 1, 20, "", false, 0x3000, {}, {2, 3, 4, 5}).Point(ox, oy);
        Real(e1x).Real(0).Real(0).Real(-e1x).I16(1);
        Base(183, 2, 29, "", false, 0x3000, {1}, {4}).Straight(ox, oy, ox + 100, oy);
        Real(100).Real(0);
        Base(183, 3, 29, "", false, 0x3000, {1}, {5}).Straight(ox, oy, ox, oy + 100);
        Real(0).Real(100);
        Base(184, 4, 20, "", false, 0x3000, {2, 1}, {}).Point(ox + e1x, oy).I16(1);
        return Base(184, 5, 20, "", false, 0x3000, {3, 1}, {}).Point(ox, oy - e1x).I16(2);
    }

    // A valid term holding the constant v, written as text.
    TGeoBytes& ConstantTerm(const std::string& text, double v) {
        I16(140).Byte(3).Byte(static_cast<int>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        data.insert(data.end(), 255 - text.size(), 0);
        return I16(141).Byte(0).Real(v).I16(0).I16(0);
    }
};

constexpr double screenScale = 96.0 / 2.54;

// Everything after the header of a drawing with the coordinate system (unit e1x), a named red
// point A (6), an unnamed hidden point (7), the segment s1 (8), the circle k1 about A through 7
// (9) and the circle k2 of fixed radius about A (10). A damaged file may give another object
// counter or leave the coordinate system out.
inline TGeoBytes SampleCollections(double e1x = screenScale, int nextNumber = 11,
                                   bool coordinateSystem = true) {
    TGeoBytes b;
    b.Pens().Brushes().Drawing(nextNumber, coordinateSystem ? 10 : 5);
    if (coordinateSystem) {
        b.CoordinateSystem(400, 300, e1x);
    }
    b.Base(153, 6, 10, "A", true, 0x3200, {}, {8, 9, 10}).Point(100, 100);
    b.Base(153, 7, 10, "", false, 0x3000, {}, {8, 9}).Point(200, 150);
    b.Base(159, 8, 31, "s1", false, 0x3200, {6, 7}, {}, 7).Straight(100, 100, 200, 150);
    b.Base(165, 9, 41, "k1", true, 0x3200, {6, 7}, {}).Straight(100, 100, 200, 150);
    b.Real(111.80339887498948);
    b.Base(177, 10, 42, "k2", false, 0x3200, {6}, {}).Straight(100, 100, 0, 0).Real(30);
    return b;
}

// A file of the given version: header, collections, the scale (from 1.4 on), then the first
// watched term "2" and no second.
inline std::vector<std::uint8_t> GeoFile(const std::string& header, const TGeoBytes& collections,
                                         double scale = screenScale) {
    TGeoBytes b;
    b.Text(header);
    b.data.insert(b.data.end(), collections.data.begin(), collections.data.end());
    if (header >= "ORTHEX 1.4") {
        b.Real(scale);
    }
    b.ConstantTerm("2", 2).I16(0);
    return b.data;
}

// The sample as this version writes it.
inline std::vector<std::uint8_t> SampleFile(double scale = screenScale) {
    return GeoFile("ORTHEX 1.4", SampleCollections(), scale);
}
