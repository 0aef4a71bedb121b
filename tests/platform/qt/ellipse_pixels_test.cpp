// Ellipses, circles and point marks keep their pixels: every size, pen, brush and mix mode of
// the table gives the picture that the rasteriser gave before it was made faster (the hashes
// below were taken from it).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/qt/qt_image_dc.h"

namespace {

// Right and bottom are exclusive, so 2, 2, 3, 3 is a single pixel. In the small cases the image is
// 2 pixels larger on each side, which lets stray pixels around the box change the hash.
struct TBox {
    const char* what;
    int left, top, right, bottom;
    int width, height;  // of the image
};

// Takes the running value in and gives it back, so several images chain into one hash that depends
// on their order. It reads four bytes per pixel as they lie in memory: image format and byte order
// enter into the result, and a change in either would change the hashes without a pixel having
// moved.
std::uint64_t Hash(const QImage& image, std::uint64_t h) {
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int i = 0; i < image.width() * 4; ++i) {
            h = (h ^ row[i]) * 1099511628211ull;
        }
    }
    return h;
}

// Every pen and brush of the table drawn with the mix mode, each on an image of its own that
// is white with a blue left half.
std::uint64_t PicturesOf(const TBox& b, int mode) {
    // Order and contents of both tables are part of the hash. Adding, removing or moving an entry
    // makes the expected values below invalid.
    const TLogPen pens[] = {{PS_SOLID, 0, RGB(255, 0, 0)},
                            {PS_DASH, 0, RGB(255, 0, 0)},
                            {PS_DOT, 0, RGB(0, 0, 0)},
                            {PS_SOLID, 2, RGB(0, 0, 0)},
                            {PS_NULL, 0, 0}};
    const TLogBrush brushes[] = {{BS_SOLID, RGB(0, 160, 0), 0}, {BS_NULL, 0, 0}};
    std::uint64_t h = 14695981039346656037ull;
    for (const TLogPen& pen : pens) {
        for (const TLogBrush& brush : brushes) {
            // Neither outline nor fill would draw anything. That leaves 5 * 2 - 1 = 9 pictures for
            // a box and mode.
            if (pen.style == PS_NULL && brush.style == BS_NULL) {
                continue;
            }
            TQtImageDC dc(b.width, b.height, 96);
            // Filled before the mix mode is set, so the ground is the same in all modes. The two
            // colours let a mode that reads the old pixel show itself. The half is an integer: a
            // width of 5 gives two blue columns.
            dc.FillRect({0, 0, b.width / 2, b.height}, {BS_SOLID, RGB(30, 120, 200), 0});
            dc.SetROP2(mode);
            dc.SelectPen(pen);
            dc.SelectBrush(brush);
            dc.Ellipse(b.left, b.top, b.right, b.bottom);
            h = Hash(dc.Image(), h);
        }
    }
    return h;
}

// The last box is 40,001 pixels each way with its top at row 75 of a 200 by 150 image, so just the
// top of the circle falls into the picture.
constexpr TBox kBoxes[] = {
    {"1x1", 2, 2, 3, 3, 5, 5},
    {"2x2", 2, 2, 4, 4, 6, 6},
    {"3x3", 2, 2, 5, 5, 7, 7},
    {"4x4", 2, 2, 6, 6, 8, 8},
    {"5x5", 2, 2, 7, 7, 9, 9},
    {"6x6", 2, 2, 8, 8, 10, 10},
    {"7x7", 2, 2, 9, 9, 11, 11},
    {"8x8", 2, 2, 10, 10, 12, 12},
    {"9x9", 2, 2, 11, 11, 13, 13},
    {"10x10", 2, 2, 12, 12, 14, 14},
    {"11x11", 2, 2, 13, 13, 15, 15},
    {"13x13", 2, 2, 15, 15, 17, 17},
    {"3x7", 2, 2, 5, 9, 7, 11},
    {"20x9", 2, 2, 22, 11, 24, 13},
    {"9x20", 2, 2, 11, 22, 13, 24},
    {"61x61", 3, 3, 64, 64, 67, 67},
    {"601x401", 5, 5, 606, 406, 611, 411},
    {"partly outside", -7, -5, 13, 11, 20, 16},
    {"radius 20000, clipped", 100 - 20000, 75, 100 + 20001, 75 + 40001, 200, 150},
};

TEST(EllipsePixels, EverySizeStyleAndModeKeepsItsPixels) {
    // Hashes stand in the order of kBoxes, and a box added without its hash is compared with 0.
    // The 1x1 entries of R2_COPYPEN and R2_NOTXORPEN agree: the box lies at column 2, right of the
    // blue columns 0 and 1, and on white, not (pen xor white) is the pen's own colour.
    const struct {
        int mode;
        std::uint64_t hashes[std::size(kBoxes)];
    } expected[] = {
        {R2_COPYPEN,
         {0x6a089ae1dc76e3ecull, 0x129c6ef78d6b66fdull, 0xc37d476ed00719f9ull,
          0x64fef214e95110c5ull, 0x79e989cec6714397ull, 0x7019fe7ad15524d9ull,
          0xd315438d48c16a6eull, 0xa1cddf5347172648ull, 0x0de1df70fc0b3097ull,
          0x9964834deaf1d25dull, 0x2c53e967d5bb1807ull, 0x21928a117ddf716bull,
          0x0064200c8931f9c9ull, 0x446da1aa3036260bull, 0x3665da8bd1ab7ebcull,
          0x06d258b7f00b79b8ull, 0xf53502d760d5546bull, 0x1b17aedb88f1497full,
          0x05a1ced1e3bc9e29ull}},
        {R2_NOTXORPEN,
         {0x6a089ae1dc76e3ecull, 0x7229532af2ac1899ull, 0xbb67226cb65452b2ull,
          0xc396afa623331a8dull, 0x9c7c32a619455298ull, 0x5759300b710c9e4dull,
          0xbc8a1daa5436681full, 0x7a1390987bd273e9ull, 0x88b15ff574f57334ull,
          0x67174835536147c5ull, 0x28476929d1997a27ull, 0xea93609617b050bcull,
          0x85c0ac2bffa08d5eull, 0x3fba857eec4f6609ull, 0xeb29f79b64857329ull,
          0x6a9a223cfa3ca66full, 0x62992334cb031733ull, 0xd8ab5e915e60d9d4ull,
          0x8a4dbfa12ba89c99ull}},
        {R2_WHITE,
         {0x3f2b18bd25811ed5ull, 0x7a2bdd5d608f104dull, 0xb98416cf7dd0e6e5ull,
          0x555a5b51cb3eb1a5ull, 0x83857682a7b1460eull, 0xdecffc95ebee5371ull,
          0x8d4130641c3b33a2ull, 0x50b98171e81ed8b9ull, 0x42cac8ae8243922eull,
          0x414ff51bd02c52e9ull, 0xd315488b0aa1152eull, 0x354ecb7343790362ull,
          0xbd86f98c28444865ull, 0x8af0478b52a76c52ull, 0x8b6649edfc267c55ull,
          0x908b70b666694f9dull, 0xa3ab29020292ff2eull, 0x22a8a00d1e5b7472ull,
          0xaac77cd922e5dc8dull}},
    };
    for (const auto& e : expected) {
        for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
            const std::uint64_t h = PicturesOf(kBoxes[i], e.mode);
            // A hash covers nine pictures, so a failure names the box and mode but not the pen or
            // brush that differs.
            EXPECT_EQ(h, e.hashes[i]) << kBoxes[i].what << ", mode " << e.mode;
        }
    }
}

}  // namespace
