// Colour arithmetic of the draw manager: tables of cases in double precision,
// with the truncations and roundings that palettes depend on.
#include <gtest/gtest.h>

#include "CQelPDrawManager.h"

namespace {

std::string Str(COLORREF c) {
    char buf[40];
    snprintf(buf, sizeof buf, "(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

struct HlsCase {
    double H, L, S;
    COLORREF expected;
};

TEST(DrawManagerColor, HlsToRgbTruncates) {
    const HlsCase cases[] = {
        {0.0, 0.5, 1.0, RGB(255, 0, 0)},        // pure red
        {1.0 / 3.0, 0.5, 1.0, RGB(0, 255, 0)},  // pure green
        {0.3, 0.5, 0.0, RGB(127, 127, 127)},    // grey: trunc(127.5)
        {0.6, 0.3, 0.8, RGB(15, 64, 137)},     {2.0 / 3.0, 0.75, 0.5, RGB(159, 159, 223)},
        {0.0, 1.0, 0.0, RGB(255, 255, 255)},
    };
    for (const HlsCase& c : cases)
        EXPECT_EQ(Str(CQelPDrawManager::HlsToRgb(c.H, c.L, c.S)), Str(c.expected)) << c.H << " " << c.L << " " << c.S;
}

TEST(DrawManagerColor, RgbToHlsOfAccent) {
    double H, S, L;
    CQelPDrawManager::RgbToHls(RGB(43, 87, 154), &H, &S, &L);
    EXPECT_DOUBLE_EQ(H, 0.6006006006006006);
    EXPECT_DOUBLE_EQ(S, 0.5634517766497462);
    EXPECT_DOUBLE_EQ(L, 0.38627450980392153);
    CQelPDrawManager::RgbToHls(RGB(200, 200, 200), &H, &S, &L);
    EXPECT_EQ(H, 0.0);
    EXPECT_EQ(S, 0.0);
}

TEST(DrawManagerColor, HsvConversions) {
    double H, S, V;
    CQelPDrawManager::RgbToHsv(RGB(128, 128, 128), &H, &S, &V);
    EXPECT_EQ(H, 60.0);
    EXPECT_EQ(S, 0.0);
    CQelPDrawManager::RgbToHsv(RGB(0, 0, 0), &H, &S, &V);
    EXPECT_EQ(H, -1.0);
    EXPECT_EQ(S, 0.0);
    CQelPDrawManager::RgbToHsv(RGB(0, 0, 255), &H, &S, &V);
    EXPECT_EQ(H, 240.0);
    EXPECT_EQ(S, 1.0);

    struct {
        double H, S, V;
        COLORREF expected;
    } cases[] = {
        {0, 1, 1, RGB(255, 0, 0)},   {0, 0, 0.5, RGB(128, 128, 128)},  // rounded, not truncated
        {120, 1, 1, RGB(0, 255, 0)}, {300, 0.5, 0.8, RGB(204, 102, 204)}, {359.9, 1, 1, RGB(255, 0, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(CQelPDrawManager::HsvToRgb(c.H, c.S, c.V)), Str(c.expected)) << c.H;
}

TEST(DrawManagerColor, HlsToRgbDegrees) {
    EXPECT_EQ(Str(CQelPDrawManager::HlsToRgbDegrees(0, 0.5, 1)), Str(RGB(255, 0, 0)));
    EXPECT_EQ(Str(CQelPDrawManager::HlsToRgbDegrees(240, 0.5, 1)), Str(RGB(0, 0, 255)));
    EXPECT_EQ(Str(CQelPDrawManager::HlsToRgbDegrees(10, 0.5, 0)), Str(RGB(127, 127, 127)));
}

struct LightCase {
    COLORREF color;
    double ratio;
    BOOL ignoreSaturation;
    COLORREF expected;
};

TEST(DrawManagerColor, LightenAndDarken) {
    const LightCase lighten[] = {
        {RGB(0, 0, 0), 0.1, FALSE, RGB(50, 50, 50)},  // the fixed black case
        {RGB(0, 0, 0), 0.1, TRUE, RGB(50, 50, 50)},
        {RGB(0, 0, 0), 0.2, FALSE, RGB(51, 51, 51)},  // grey of the ratio
        {RGB(0, 0, 0), 0.45, FALSE, RGB(115, 115, 115)},
        {RGB(0, 0, 0), 3.0, FALSE, RGB(255, 255, 255)},  // held to the byte range
        {RGB(43, 87, 154), 0.1, FALSE, RGB(41, 94, 175)},
        {RGB(43, 87, 154), 0.1, TRUE, RGB(47, 95, 169)},
        {RGB(43, 87, 154), 0.5, FALSE, RGB(57, 128, 238)},
        {RGB(43, 87, 154), 1.0, TRUE, RGB(164, 190, 229)},
        {RGB(255, 255, 255), 0.1, FALSE, RGB(255, 255, 255)},
    };
    for (const LightCase& c : lighten)
        EXPECT_EQ(Str(CQelPDrawManager::LightenColor(c.color, c.ratio, c.ignoreSaturation)), Str(c.expected))
            << Str(c.color) << " by " << c.ratio;
    const LightCase darken[] = {
        {RGB(43, 87, 154), 0.1, FALSE, RGB(43, 79, 133)},
        {RGB(43, 87, 154), 0.3, TRUE, RGB(30, 60, 107)},
        {RGB(43, 87, 154), 0.5, FALSE, RGB(35, 46, 63)},
        {RGB(43, 87, 154), 1.5, FALSE, RGB(0, 0, 0)},  // factor held at 0
    };
    for (const LightCase& c : darken)
        EXPECT_EQ(Str(CQelPDrawManager::DarkenColor(c.color, c.ratio, c.ignoreSaturation)), Str(c.expected))
            << Str(c.color) << " by " << c.ratio;
}

TEST(DrawManagerColor, LightnessBoundaries) {
    struct {
        COLORREF color;
        BOOL dark, light, veryLight;
    } cases[] = {
        {RGB(0, 0, 0), TRUE, FALSE, FALSE},        {RGB(76, 76, 76), TRUE, FALSE, FALSE},  // L 0.298
        {RGB(77, 77, 77), FALSE, FALSE, FALSE},                                            // L 0.302
        {RGB(255, 101, 101), FALSE, FALSE, FALSE},                                         // L 0.698
        {RGB(255, 102, 102), FALSE, TRUE, FALSE},                                          // L exactly 0.7 is light
        {RGB(230, 230, 230), FALSE, TRUE, TRUE},                                           // L 0.902
        {RGB(255, 255, 255), FALSE, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CQelPDrawManager::IsDarkColor(c.color), c.dark) << Str(c.color);
        EXPECT_EQ(CQelPDrawManager::IsLightColor(c.color), c.light) << Str(c.color);
        EXPECT_EQ(CQelPDrawManager::IsVeryLightColor(c.color), c.veryLight) << Str(c.color);
    }
}

TEST(DrawManagerColor, ChannelArithmetic) {
    EXPECT_EQ(Str(CQelPDrawManager::ScaleColorPercent(RGB(0, 122, 204), 140)), Str(RGB(0, 170, 255)));
    EXPECT_EQ(Str(CQelPDrawManager::ScaleColorPercent(RGB(0, 122, 204), 75)), Str(RGB(0, 91, 153)));
    EXPECT_EQ(Str(CQelPDrawManager::MixColors(RGB(255, 255, 255), RGB(0, 0, 0), 25)), Str(RGB(63, 63, 63)));
    EXPECT_EQ(Str(CQelPDrawManager::MixColors(RGB(10, 20, 30), RGB(110, 120, 130), 50)), Str(RGB(60, 70, 80)));
    EXPECT_EQ(Str(CQelPDrawManager::InterpolateColor(RGB(0, 100, 200), RGB(255, 0, 250), 0.5)), Str(RGB(127, 50, 225)));
    EXPECT_EQ(Str(CQelPDrawManager::InterpolateColor(RGB(0, 0, 200), RGB(255, 0, 250), 2.0)),
              Str(RGB(255, 0, 255)));  // capped
    // A zero channel grows only with a factor above 1.
    EXPECT_EQ(Str(CQelPDrawManager::ScaleColorChannels(RGB(100, 0, 0), 1.5, 1.5, 0.5)), Str(RGB(150, 128, 0)));
    EXPECT_EQ(Str(CQelPDrawManager::ScaleColorChannels(RGB(200, 3, 0), 2.0, 0.5, 1.0)), Str(RGB(255, 2, 0)));
    EXPECT_EQ(CQelPDrawManager::MixColorsWeighted(RGB(1, 2, 3), RGB(4, 5, 6), 1.0, 0, 0), 0u);
}

TEST(DrawManagerColor, FractionalPart) {
    EXPECT_DOUBLE_EQ(CQelPDrawManager::FractionalPart(1.25), 0.25);
    EXPECT_DOUBLE_EQ(CQelPDrawManager::FractionalPart(-0.25), 0.75);
    EXPECT_DOUBLE_EQ(CQelPDrawManager::FractionalPart(3.0), 0.0);
}

TEST(DrawManagerColor, DashPatterns) {
    auto drawn = [](int style, int period) {
        std::string s;
        for (int i = 0; i < period; ++i) s += CQelPDrawManager::IsDashGap(style, i) ? '.' : '#';
        return s;
    };
    EXPECT_EQ(drawn(0, 24), "########################");
    EXPECT_EQ(drawn(1, 24), "##################......");
    EXPECT_EQ(drawn(2, 10), "##...##...");
    EXPECT_EQ(drawn(3, 24), "##########.....###......");
    EXPECT_EQ(drawn(4, 24), "##########...###...##...");
    EXPECT_EQ(drawn(7, 24), "########################");
}

}  // namespace

namespace {

TEST(DrawManagerColor, MixColorsWeighted) {
    struct {
        COLORREF color1, color2;
        double lightness;
        int weight1, weight2;
        COLORREF expected;
    } cases[] = {
        // Hue of the channel mix, weighted saturation, value of the second colour.
        {RGB(43, 87, 154), RGB(240, 240, 240), 1.0, 1, 3, RGB(232, 235, 240)},
        {RGB(43, 87, 154), RGB(200, 120, 40), 1.0, 2, 1, RGB(123, 134, 200)},
        {RGB(255, 0, 0), RGB(0, 0, 255), 1.0, 1, 1, RGB(255, 0, 255)},
        // A lightness other than 1 scales the HLS lightness of that result.
        {RGB(43, 87, 154), RGB(200, 120, 40), 0.8, 2, 1, RGB(77, 92, 181)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(CQelPDrawManager::MixColorsWeighted(c.color1, c.color2, c.lightness, c.weight1, c.weight2)),
                  Str(c.expected))
            << Str(c.color1) << " " << Str(c.color2) << " " << c.lightness;
}

}  // namespace
