// Paints the program's two pictures and writes them as files:
//   titel.bmp  640 x 480, 8 bits per pixel, 256-colour palette, uncompressed:
//              a flock of large dark birds flying low over shimmering water at dusk
//   kwiek.ico  32 x 32, 16 colours with a transparency mask: a blue-and-yellow parrot's head
//   symbol/kwiekreigen-N.png  the same head for the desktop's icon theme: at 32 the very
//              pixels of the icon, larger as smooth renders of the same drawing
// Usage: ressourcen OUTDIR
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Rgb {
    double r, g, b;
};
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smooth(double a, double b, double v) {
    const double t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// Deterministic value noise, so that the picture is the same on every machine.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t s) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + s * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
double zufall01(std::int32_t x, std::int32_t y, std::uint32_t s) { return (hash(x, y, s) & 0xFFFFFF) / double(0x1000000); }
double rauschen(double x, double y, std::uint32_t s) {
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const double tx = x - fx, ty = y - fy;
    const double ux = tx * tx * (3 - 2 * tx), uy = ty * ty * (3 - 2 * ty);
    const double a = zufall01(ix, iy, s), b = zufall01(ix + 1, iy, s), c = zufall01(ix, iy + 1, s),
                 d = zufall01(ix + 1, iy + 1, s);
    return a + (b - a) * ux + (c - a) * uy + (a - b - c + d) * ux * uy;
}
double fbm(double x, double y, std::uint32_t s, int oktaven) {
    double summe = 0, amp = 0.5, f = 1;
    for (int o = 0; o < oktaven; ++o) {
        summe += amp * rauschen(x * f, y * f, s + 17u * static_cast<std::uint32_t>(o));
        f *= 2.03;
        amp *= 0.5;
    }
    return summe;
}

constexpr int W = 640, H = 480, horizont = 292;
constexpr double sonne_x = 430, sonne_y = 262, sonne_r = 26;

Rgb himmel(double x, double y) {
    const Rgb oben{0.10, 0.13, 0.30}, mitte{0.42, 0.36, 0.55}, unten{0.98, 0.70, 0.42};
    const double t = y / horizont;
    Rgb c = t < 0.55 ? mix(oben, mitte, smooth(0, 0.55, t)) : mix(mitte, unten, smooth(0.55, 1.0, t));
    const double d = std::hypot(x - sonne_x, (y - sonne_y) * 1.4);
    const double glut = std::exp(-d / 120.0) * 0.55 + std::exp(-d / 40.0) * 0.35;
    c = mix(c, Rgb{1.0, 0.86, 0.55}, clamp01(glut));
    // thin streaks of cloud lit from below
    const double wolke = smooth(0.52, 0.78, fbm(x / 160.0, y / 22.0, 5, 5)) * smooth(40, 200, y) * (1 - smooth(240, 290, y));
    c = mix(c, Rgb{0.95, 0.58, 0.45}, wolke * 0.55);
    if (d < sonne_r) c = mix(c, Rgb{1.0, 0.96, 0.82}, smooth(sonne_r, sonne_r - 3, d));
    return c;
}

Rgb ufer(double x, double y, Rgb hinter) {
    // a low, hazy far shore on the left of the horizon
    const double hoehe = 4 + 22 * fbm(x / 70.0, 0.5, 9, 5) * (1 - smooth(120, 300, x)) + 6 * smooth(0, 80, x) * (1 - smooth(80, 160, x));
    if (y > horizont - hoehe && y <= horizont) return mix(hinter, Rgb{0.22, 0.20, 0.33}, 0.75);
    return hinter;
}

Rgb wasser(double x, double y) {
    const double tiefe = (y - horizont) / (H - horizont); // 0 at the horizon, 1 at the bottom
    const double p = 1.0 / (0.04 + tiefe);                // perspective: rows get wider towards us
    // the sky mirrored, darkened and tinted with depth
    Rgb c = himmel(x + (fbm(x / 40.0, y * p / 18.0, 3, 3) - 0.5) * 18 * tiefe, std::max(0.0, 2 * horizont - y - 8));
    c = mix(c, Rgb{0.05, 0.12, 0.20}, 0.35 + 0.45 * tiefe);
    // long waves: alternating light and shade across each row
    const double welle = fbm(x / (60.0 + 140 * tiefe) * 2.2, y * p * 0.09, 11, 4);
    c = mix(c, Rgb{0.02, 0.05, 0.10}, smooth(0.45, 0.8, welle) * 0.35);
    c = mix(c, Rgb{0.60, 0.55, 0.62}, smooth(0.62, 0.9, 1 - welle) * 0.12);
    // the sun's path: glittering streaks under the sun, wider and sparser close by
    const double breite = 30 + 170 * tiefe;
    const double bahn = std::exp(-std::pow((x - sonne_x) / breite, 2));
    const double funkeln = fbm(x / (3.0 + 9 * tiefe), y * p * 0.35, 23, 3);
    const double glanz = smooth(0.60 - 0.12 * bahn, 0.78, funkeln) * (0.25 + 0.75 * bahn);
    c = mix(c, Rgb{1.0, 0.90, 0.62}, clamp01(glanz * (0.4 + 0.9 * bahn)));
    // scattered sparkles over the whole water
    if (zufall01(static_cast<int>(x), static_cast<int>(y), 31) > 0.9975 - 0.004 * bahn) c = mix(c, Rgb{1, 0.95, 0.8}, 0.8);
    return c;
}

// One bird seen from behind as it flies away from us, in its own units (half
// its wingspan is 1): a dark body, a short tail, and two long wings bent at the
// wrist, raised (fluegel > 0) or lowered in the beat.
double strecke_abstand(double u, double v, double ax, double ay, double bx, double by, double& t) {
    const double dx = bx - ax, dy = by - ay;
    t = std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(u - ax - t * dx, v - ay - t * dy);
}

bool vogel_trifft(double u, double v, double fluegel) {
    auto ell = [&](double cx, double cy, double rx, double ry) {
        const double a = (u - cx) / rx, b = (v - cy) / ry;
        return a * a + b * b <= 1;
    };
    if (ell(0, -0.02, 0.09, 0.13)) return true;  // body
    if (ell(0, 0.1, 0.055, 0.06)) return true;   // head, just above the shoulders
    if (ell(0, -0.17, 0.045, 0.08)) return true; // tail
    const double ellbogen_y = 0.12 + 0.22 * fluegel, spitze_y = 0.02 + 0.5 * fluegel;
    for (double seite : {-1.0, 1.0}) {
        double t;
        const double su = seite * u;
        // arm: shoulder to wrist, broad; hand: wrist to tip, tapering and swept down a little
        if (strecke_abstand(su, v, 0.05, 0.0, 0.48, ellbogen_y, t) < 0.085 - 0.02 * t) return true;
        if (strecke_abstand(su, v, 0.48, ellbogen_y, 1.0, spitze_y - 0.12, t) < 0.065 * (1 - t) + 0.012) return true;
    }
    return false;
}

struct Vogel {
    double x, y, groesse, fluegel, neigung;
};

std::vector<Rgb> titelbild() {
    std::vector<Rgb> bild(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            bild[y * W + x] = py < horizont ? ufer(px, py, himmel(px, py)) : wasser(px, py);
        }

    // The flock: a loose wedge from far on the left towards us on the right, low over the water.
    std::vector<Vogel> schwarm;
    // The flock streams away from us towards the sun, low over the water: the near
    // birds large at the lower left, the far ones small and hazy near the horizon.
    for (int i = 0; i < 21; ++i) {
        const double t = i / 20.0; // 0 near, 1 far
        const double nah = std::pow(1 - t, 2.2);
        Vogel v;
        v.x = 120 + 300 * t + (zufall01(i, 1, 77) - 0.5) * (60 + 260 * nah);
        v.y = horizont - 8 + 150 * nah + (zufall01(i, 2, 77) - 0.5) * (8 + 40 * nah);
        v.groesse = 4 + 58 * nah + zufall01(i, 3, 77) * 4 * (0.3 + nah);
        v.fluegel = std::sin(i * 2.3 + 0.4);
        v.neigung = (zufall01(i, 4, 77) - 0.5) * 0.3;
        schwarm.push_back(v);
    }
    // far ones first, so that the near ones lie over them
    std::sort(schwarm.begin(), schwarm.end(), [](const Vogel& a, const Vogel& b) { return a.groesse < b.groesse; });
    for (const Vogel& v : schwarm) {
        const double nah = clamp01((v.y - horizont + 10) / 160.0);
        const Rgb farbe = mix(Rgb{0.30, 0.27, 0.36}, Rgb{0.03, 0.03, 0.05}, 0.35 + 0.65 * nah);
        const double ausdehnung = v.groesse * 1.3 + 2;
        const double cs = std::cos(v.neigung), sn = std::sin(v.neigung);
        for (int y = static_cast<int>(v.y - ausdehnung); y <= static_cast<int>(v.y + ausdehnung); ++y)
            for (int x = static_cast<int>(v.x - ausdehnung); x <= static_cast<int>(v.x + ausdehnung); ++x) {
                if (x < 0 || y < 0 || x >= W || y >= H) continue;
                int treffer = 0, spiegel = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        const double dx = (x + (sx + 0.5) / 4 - v.x) / v.groesse, dy = -(y + (sy + 0.5) / 4 - v.y) / v.groesse;
                        const double u = dx * cs - dy * sn, w = dx * sn + dy * cs;
                        treffer += vogel_trifft(u, w, v.fluegel);
                        // its dim reflection below, as far under the water line as the bird is above it
                        const double hoehe = 0.6 * v.groesse + 4;
                        const double ry = -(2 * (v.y + hoehe) - (y + (sy + 0.5) / 4) - v.y) / v.groesse;
                        spiegel += vogel_trifft(dx * cs - ry * sn, dx * sn + ry * cs, v.fluegel);
                    }
                Rgb& c = bild[y * W + x];
                if (spiegel && y > horizont) c = mix(c, Rgb{0.03, 0.06, 0.1}, spiegel / 16.0 * 0.45 * (0.5 + 0.5 * nah));
                if (treffer) c = mix(c, farbe, treffer / 16.0);
            }
    }
    return bild;
}

// Median cut to 256 colours, then Floyd-Steinberg dithering onto that palette.
std::vector<std::array<std::uint8_t, 3>> palette_aus(const std::vector<Rgb>& bild) {
    using P = std::array<std::uint8_t, 3>;
    std::vector<P> punkte;
    for (const Rgb& c : bild)
        punkte.push_back({static_cast<std::uint8_t>(clamp01(c.r) * 255 + 0.5), static_cast<std::uint8_t>(clamp01(c.g) * 255 + 0.5),
                          static_cast<std::uint8_t>(clamp01(c.b) * 255 + 0.5)});
    struct Kasten {
        std::size_t von, bis;
    };
    std::vector<Kasten> kaesten{{0, punkte.size()}};
    auto spanne = [&](const Kasten& k, int& kanal) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (std::size_t i = k.von; i < k.bis; ++i) {
                lo = std::min<int>(lo, punkte[i][c]);
                hi = std::max<int>(hi, punkte[i][c]);
            }
            if (hi - lo > best) {
                best = hi - lo;
                kanal = c;
            }
        }
        return best * static_cast<double>(k.bis - k.von);
    };
    while (kaesten.size() < 256) {
        std::size_t wahl = 0;
        int kanal = 0;
        double groesste = -1;
        for (std::size_t i = 0; i < kaesten.size(); ++i) {
            int c = 0;
            const double s = spanne(kaesten[i], c);
            if (kaesten[i].bis - kaesten[i].von > 1 && s > groesste) {
                groesste = s;
                wahl = i;
                kanal = c;
            }
        }
        if (groesste <= 0) break;
        Kasten k = kaesten[wahl];
        std::sort(punkte.begin() + static_cast<long>(k.von), punkte.begin() + static_cast<long>(k.bis),
                  [kanal](const P& a, const P& b) { return a[kanal] < b[kanal]; });
        const std::size_t m = (k.von + k.bis) / 2;
        kaesten[wahl] = {k.von, m};
        kaesten.push_back({m, k.bis});
    }
    std::vector<P> palette;
    for (const Kasten& k : kaesten) {
        double s[3] = {0, 0, 0};
        for (std::size_t i = k.von; i < k.bis; ++i)
            for (int c = 0; c < 3; ++c) s[c] += punkte[i][c];
        const double n = static_cast<double>(k.bis - k.von);
        palette.push_back({static_cast<std::uint8_t>(s[0] / n + 0.5), static_cast<std::uint8_t>(s[1] / n + 0.5),
                           static_cast<std::uint8_t>(s[2] / n + 0.5)});
    }
    while (palette.size() < 256) palette.push_back({0, 0, 0});
    return palette;
}

void schreibe_u16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void schreibe_u32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
void info_kopf(std::vector<std::uint8_t>& b, int w, int h, int bits, std::uint32_t bildbytes, std::uint32_t farben) {
    schreibe_u32(b, 40);
    schreibe_u32(b, static_cast<std::uint32_t>(w));
    schreibe_u32(b, static_cast<std::uint32_t>(h));
    schreibe_u16(b, 1);
    schreibe_u16(b, static_cast<unsigned>(bits));
    schreibe_u32(b, 0); // BI_RGB: uncompressed
    schreibe_u32(b, bildbytes);
    schreibe_u32(b, 3780); // 96 dpi
    schreibe_u32(b, 3780);
    schreibe_u32(b, farben);
    schreibe_u32(b, 0);
}

bool schreibe_datei(const std::string& pfad, const std::vector<std::uint8_t>& b) {
    std::ofstream f(pfad, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(f);
}

bool titel_bmp(const std::string& pfad) {
    const std::vector<Rgb> bild = titelbild();
    const auto palette = palette_aus(bild);
    auto naechste = [&](double r, double g, double b) {
        int best = 0;
        double bd = 1e18;
        for (int i = 0; i < 256; ++i) {
            const double dr = r - palette[i][0], dg = g - palette[i][1], db = b - palette[i][2];
            const double d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
            if (d < bd) {
                bd = d;
                best = i;
            }
        }
        return best;
    };
    std::vector<std::array<double, 3>> fehler(W * H);
    for (int i = 0; i < W * H; ++i) fehler[i] = {clamp01(bild[i].r) * 255, clamp01(bild[i].g) * 255, clamp01(bild[i].b) * 255};
    std::vector<std::uint8_t> index(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            auto& c = fehler[y * W + x];
            const int k = naechste(c[0], c[1], c[2]);
            index[y * W + x] = static_cast<std::uint8_t>(k);
            for (int ch = 0; ch < 3; ++ch) {
                const double e = (c[ch] - palette[k][ch]) * 0.8; // damped: dither without crawling noise
                auto verteile = [&](int xx, int yy, double w) {
                    if (xx >= 0 && xx < W && yy < H) fehler[yy * W + xx][ch] += e * w;
                };
                verteile(x + 1, y, 7 / 16.0);
                verteile(x - 1, y + 1, 3 / 16.0);
                verteile(x, y + 1, 5 / 16.0);
                verteile(x + 1, y + 1, 1 / 16.0);
            }
        }
    std::vector<std::uint8_t> b;
    const std::uint32_t zeile = W; // 640 is a multiple of 4: no padding
    const std::uint32_t versatz = 14 + 40 + 256 * 4;
    b.push_back('B');
    b.push_back('M');
    schreibe_u32(b, versatz + zeile * H);
    schreibe_u32(b, 0);
    schreibe_u32(b, versatz);
    info_kopf(b, W, H, 8, zeile * H, 256);
    for (const auto& p : palette) {
        b.push_back(p[2]);
        b.push_back(p[1]);
        b.push_back(p[0]);
        b.push_back(0);
    }
    for (int y = H - 1; y >= 0; --y) b.insert(b.end(), index.begin() + y * W, index.begin() + (y + 1) * W);
    return schreibe_datei(pfad, b);
}

// The icon: pixel art on the 16 standard colours. '.' is transparent.
const char* const papagei[32] = {
    "................................",
    "...........BBBBBB...............",
    ".........BBbbbbbBBB.............",
    "........BbbbbbbbbbBB............",
    ".......BbbbbbbbbbbbbB...........",
    "......BGGGbbbbbbbbbbbB..........",
    ".....BGGGGGbbbbbbbbbbbB.........",
    ".....BGGGGbbbbbbbbbbbbbB........",
    "....BbbbbbbbbbbbbbbbbbbbB.......",
    "....BbbbWWWWWbbbbbbbbbbbB.......",
    "...BbbWWWkWkWWWbbbbbbbbbbB......",
    "...BbWWWkWWWkWWWbbbbbbbbbB......",
    "...BWWWkWWkkkWWWWbbbbbbbbbB.....",
    "..kkkWWWWkwwkkWWWbbbbbbbbbB.....",
    ".kkkkkWWWWkwkkWWWWbbbbbbbbbB....",
    ".kkkkkkWWWWkkWWWWWYbbbbbbbbB....",
    "kkkkkkkkWWWWWWWWWYYYbbbbbbbbB...",
    "kkkkkkkkkWWWWWWWYYYYYbbbbbbbB...",
    "kkkkkkkkkWWWWWWYYYYYYYbbbbbbB...",
    ".kkkkkkkkkWWWYYYYYYYYYYbbbbbbB..",
    ".kkkk..kkkkYYYYYYYYYYYYYbbbbbB..",
    "..kkk...kkYYYYYYYYYYYYYYYbbbbB..",
    "...kk...kYYYYYYYYYYYYYYYYYbbbbB.",
    "....k..kYYYYYYYYYYYYYYYYYYYbbbB.",
    ".......yYYYYYYYYYYYYYYYYYYYYbbB.",
    ".......yYYYYYYYYYYYYYYYYYYYYYbB.",
    "........yYYYYYYYYYYYYYYYYYYYYYB.",
    "........yyYYYYYYYYYYYYYYYYYYYYB.",
    ".........yyYYYYYYYYYYYYYYYYYYyy.",
    "..........yyyYYYYYYYYYYYYYYyyy..",
    "............yyyyyyyyyyyyyyyy....",
    "................................",
};

// The 16 standard colours; the letters pick from them.
const std::uint8_t farben[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
int index(char c) {
    switch (c) {
    case 'B': return 4;  // dark blue outline
    case 'b': return 12; // blue feathers
    case 'G': return 10; // green crown
    case 'W': return 15; // white face
    case 'k': return 0;  // black beak and face lines
    case 'w': return 8;  // grey in the beak and the eye's ring
    case 'Y': return 11; // yellow breast and cheek
    case 'y': return 3;  // olive shade under the yellow
    default: return 0;
    }
}

// The head at n x n pixels. At 32 each pixel is the icon's own. Larger, every
// point takes the letter that weighs most around it, each pixel of the drawing
// weighed by a narrow Gaussian: outlines become smooth curves while single
// pixels (the eye, the face lines) keep their place; 4 x 4 samples per pixel
// give the edges their coverage.
QImage symbol(int n) {
    QImage bild(n, n, QImage::Format_ARGB32);
    const int proben = n == 32 ? 1 : 4;
    const auto buchstabe = [](double u, double v) {
        if (u < 0 || v < 0 || u >= 32 || v >= 32) return '.';
        const int cx = static_cast<int>(u), cy = static_cast<int>(v);
        std::array<double, 128> gewicht{};
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x) {
                const char c = x < 0 || y < 0 || x >= 32 || y >= 32 ? '.' : papagei[y][x];
                const double dx = u - (x + 0.5), dy = v - (y + 0.5);
                gewicht[static_cast<unsigned char>(c)] += std::exp(-(dx * dx + dy * dy) / (2 * 0.45 * 0.45));
            }
        return static_cast<char>(std::max_element(gewicht.begin(), gewicht.end()) - gewicht.begin());
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < proben; ++j)
                for (int i = 0; i < proben; ++i) {
                    const double u = (x + (i + 0.5) / proben) * 32.0 / n, v = (y + (j + 0.5) / proben) * 32.0 / n;
                    const char c = n == 32 ? papagei[y][x] : buchstabe(u, v);
                    if (c == '.') continue;
                    const auto& f = farben[index(c)];
                    r += f[0];
                    g += f[1];
                    b += f[2];
                    a += 1;
                }
            const double p = proben * proben;
            bild.setPixel(x, y, a == 0 ? 0u
                                       : qRgba(static_cast<int>(std::lround(r / a)), static_cast<int>(std::lround(g / a)),
                                               static_cast<int>(std::lround(b / a)), static_cast<int>(std::lround(255 * a / p))));
        }
    return bild;
}

bool symbole(const std::string& ziel) {
    for (int n : {32, 48, 64, 128, 256}) {
        const std::string pfad = ziel + "/symbol/kwiekreigen-" + std::to_string(n) + ".png";
        if (!symbol(n).save(QString::fromStdString(pfad), "PNG")) return false;
    }
    return true;
}

bool kwiek_ico(const std::string& pfad) {
    std::vector<std::uint8_t> xorbits, andbits;
    for (int y = 31; y >= 0; --y) { // bottom-up
        std::uint8_t maske[4] = {0, 0, 0, 0};
        for (int x = 0; x < 32; x += 2) {
            const char a = papagei[y][x], c = papagei[y][x + 1];
            xorbits.push_back(static_cast<std::uint8_t>((a == '.' ? 0 : index(a)) << 4 | (c == '.' ? 0 : index(c))));
        }
        for (int x = 0; x < 32; ++x)
            if (papagei[y][x] == '.') maske[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        andbits.insert(andbits.end(), maske, maske + 4);
    }
    std::vector<std::uint8_t> bild;
    info_kopf(bild, 32, 64, 4, static_cast<std::uint32_t>(xorbits.size() + andbits.size()), 16); // height counts both masks
    for (const auto& f : farben) {
        bild.push_back(f[2]);
        bild.push_back(f[1]);
        bild.push_back(f[0]);
        bild.push_back(0);
    }
    bild.insert(bild.end(), xorbits.begin(), xorbits.end());
    bild.insert(bild.end(), andbits.begin(), andbits.end());

    std::vector<std::uint8_t> b;
    schreibe_u16(b, 0);
    schreibe_u16(b, 1); // icon
    schreibe_u16(b, 1); // one image
    b.push_back(32);
    b.push_back(32);
    b.push_back(16);
    b.push_back(0);
    schreibe_u16(b, 1);
    schreibe_u16(b, 4);
    schreibe_u32(b, static_cast<std::uint32_t>(bild.size()));
    schreibe_u32(b, 6 + 16);
    b.insert(b.end(), bild.begin(), bild.end());
    return schreibe_datei(pfad, b);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string ziel = argv[1];
    if (!titel_bmp(ziel + "/titel.bmp") || !kwiek_ico(ziel + "/kwiek.ico") || !symbole(ziel)) {
        std::fprintf(stderr, "ressourcen: cannot write to %s\n", ziel.c_str());
        return 1;
    }
    return 0;
}
