#pragma once
// Little-endian writer for records built byte by byte from the file layout.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct TRecordBytes {
    std::vector<std::uint8_t> data;
    TRecordBytes& U8(int v) {
        data.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    TRecordBytes& I16(int v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
    TRecordBytes& Real(double v) {
        std::uint8_t raw[8];
        std::memcpy(raw, &v, 8);
        data.insert(data.end(), raw, raw + 8);
        return *this;
    }
    TRecordBytes& Text(const std::string& t) {
        I16(static_cast<int>(t.size()));
        data.insert(data.end(), t.begin(), t.end());
        return *this;
    }
    // The base record of a drawing object up to the parents.
    TRecordBytes& Base(int number, int kind, const std::string& name, int flags, int p1, int p2,
                       int p3) {
        I16(number).I16(kind).Text(name).I16(0).I16(0).I16(1).I16(1).I16(1).I16(2);
        return I16(flags).I16(p1).I16(p2).I16(p3);
    }
    TRecordBytes& Numbers(std::vector<int> numbers, int limit, int delta) {
        I16(50).I16(static_cast<int>(numbers.size())).I16(limit).I16(delta);
        for (int n : numbers) {
            I16(152).I16(n);
        }
        return *this;
    }
    // A term record: status, the 256-byte text field, then the root in Put form.
    TRecordBytes& TermText(int status, const std::string& t) {
        U8(status).U8(static_cast<int>(t.size()));
        data.insert(data.end(), t.begin(), t.end());
        data.insert(data.end(), 255 - t.size(), 0);
        return *this;
    }
    TRecordBytes& Node(int op, double value) { return I16(141).U8(op).Real(value); }
};
