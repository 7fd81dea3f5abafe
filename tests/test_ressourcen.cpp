// The pictures the program carries, read byte by byte as the files stand, and
// the icons it installs for the desktop.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t o) {
    return b[o] | b[o + 1] << 8 | b[o + 2] << 16 | static_cast<std::uint32_t>(b[o + 3]) << 24;
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t o) { return static_cast<std::uint16_t>(b[o] | b[o + 1] << 8); }

} // namespace

TEST(Ressourcen, TitelbildIst640x480MitPaletteUnkomprimiert) {
    const auto b = lies(KWIEK_RES_DIR "/titel.bmp");
    ASSERT_GT(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 2), b.size());
    EXPECT_EQ(u32(b, 14), 40u);            // BITMAPINFOHEADER
    EXPECT_EQ(u32(b, 18), 640u);           // width
    EXPECT_EQ(u32(b, 22), 480u);           // height, bottom-up
    EXPECT_EQ(u16(b, 28), 8u);             // bits per pixel
    EXPECT_EQ(u32(b, 30), 0u);             // BI_RGB: uncompressed
    EXPECT_EQ(u32(b, 46), 256u);           // colours in the palette
    EXPECT_EQ(u32(b, 10), 14u + 40u + 1024u);
    EXPECT_EQ(b.size(), 14u + 40u + 1024u + 640u * 480u);
    // A picture, not a test pattern: many of its colours are really used.
    std::vector<int> benutzt(256, 0);
    for (std::size_t i = u32(b, 10); i < b.size(); ++i) benutzt[b[i]] = 1;
    int farben = 0;
    for (int n : benutzt) farben += n;
    EXPECT_GT(farben, 200);
}

TEST(Ressourcen, IconIst32x32In16FarbenMitMaske) {
    const auto b = lies(KWIEK_RES_DIR "/kwiek.ico");
    ASSERT_GT(b.size(), 22u + 40u);
    EXPECT_EQ(u16(b, 0), 0u);
    EXPECT_EQ(u16(b, 2), 1u); // an icon
    EXPECT_EQ(u16(b, 4), 1u); // one image
    EXPECT_EQ(b[6], 32);
    EXPECT_EQ(b[7], 32);
    EXPECT_EQ(b[8], 16); // colours
    const std::uint32_t groesse = u32(b, 14), versatz = u32(b, 18);
    ASSERT_EQ(versatz + groesse, b.size());
    EXPECT_EQ(u32(b, versatz + 4), 32u);
    EXPECT_EQ(u32(b, versatz + 8), 64u); // picture and mask
    EXPECT_EQ(u16(b, versatz + 14), 4u);
    // 40 header + 16 * 4 palette + 32 rows of 16 bytes + 32 rows of 4 mask bytes
    EXPECT_EQ(groesse, 40u + 64u + 32u * 16u + 32u * 4u);
    // The mask leaves the corners transparent and the head opaque.
    const std::size_t maske = versatz + 40 + 64 + 32 * 16;
    EXPECT_TRUE(b[maske] & 0x80);                   // bottom-left pixel transparent
    EXPECT_FALSE(b[maske + 16 * 4 + 1] & 0x80 >> 1); // a pixel in the middle opaque (row 16, x 9)
}

namespace {

// The icon's 32 x 32 pixels as ARGB, read from its 16-colour picture and its mask.
std::vector<std::uint32_t> icon_pixel() {
    const auto b = lies(KWIEK_RES_DIR "/kwiek.ico");
    const std::uint32_t versatz = u32(b, 18);
    const std::size_t palette = versatz + 40, bits = palette + 64, maske = bits + 32 * 16;
    std::vector<std::uint32_t> p(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int zeile = 31 - y; // bottom-up
            const std::uint8_t paar = b[bits + static_cast<std::size_t>(zeile * 16 + x / 2)];
            const int i = x % 2 ? paar & 15 : paar >> 4;
            const bool durchsichtig = b[maske + static_cast<std::size_t>(zeile * 4 + x / 8)] & (0x80 >> (x % 8));
            const std::size_t f = palette + static_cast<std::size_t>(4 * i);
            p[static_cast<std::size_t>(y * 32 + x)] =
                durchsichtig ? 0u : 0xFF000000u | b[f + 2] << 16 | b[f + 1] << 8 | b[f];
        }
    return p;
}

} // namespace

TEST(Ressourcen, SymboleFuerDenDesktopSindDasselbeBild) {
    const auto icon = icon_pixel();
    for (int n : {32, 48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        const QImage bild =
            QImage(QStringLiteral(KWIEK_RES_DIR "/symbol/kwiekreigen-%1.png").arg(n)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(bild.size(), QSize(n, n));
        EXPECT_EQ(qAlpha(bild.pixel(0, n - 1)), 0);        // a corner shows the desktop through it
        EXPECT_EQ(qAlpha(bild.pixel(n / 2, n / 2)), 255); // the head is opaque
        // Each pixel of the icon against the render at the middle of its square:
        // the same colour, but for some along the smoothed outlines.
        int gleich = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb mitte = bild.pixel((2 * x + 1) * n / 64, (2 * y + 1) * n / 64);
                const std::uint32_t soll = icon[static_cast<std::size_t>(y * 32 + x)];
                gleich += qAlpha(soll) == 0 ? qAlpha(mitte) == 0 : mitte == soll;
            }
        if (n == 32) {
            EXPECT_EQ(gleich, 32 * 32); // the icon's very pixels
        } else {
            EXPECT_GT(gleich, 32 * 32 * 9 / 10);
        }
    }
}
