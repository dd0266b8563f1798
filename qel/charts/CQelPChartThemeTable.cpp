// The built-in chart themes 0 to 35: the colours of each row, applied by
// CQelPChartTheme::Build.
#include "CQelPChartTheme.h"

namespace {
// Colours of the table are 0xRRGGBB.
const DWORD kThemeNoColor = 0xFFFFFFFF;       // an empty colour
const DWORD kThemeBlackLighter = 0xFFFFFFFE;  // black lightened by 0.3

// One series colour set: main colour and second colour.
struct ThemeSetRow {
    DWORD main;
    DWORD second;
};

// One theme: background (c1), foreground (c2), accent (c3), highlight (c4),
// plot area (c5), stripe value, dark flag and the five series sets.
struct ThemeRow {
    DWORD background;
    DWORD foreground;
    DWORD accent;
    DWORD highlight;
    DWORD plotArea;
    double value;
    BOOL dark;
    ThemeSetRow sets[CQelPChartTheme::PredefinedSetCount];
};

const ThemeRow kThemeRows[] = {
    {0xFFFFFF,
     0x000000,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x4169E1, 0x87CEFA},
      {0xCD5C5C, kThemeNoColor},
      {0x556B2F, kThemeNoColor},
      {0x8A2BE2, kThemeNoColor},
      {0xDAA520, kThemeNoColor}}},  // 0
    {0xFFFFFF,
     0xBDB76B,
     0x483D8B,
     kThemeNoColor,
     kThemeNoColor,
     0.06,
     FALSE,
     {{0x5F9EA0, 0x00CED1},
      {0xBC8F8F, kThemeNoColor},
      {0x8FBC8F, kThemeNoColor},
      {0x6A5ACD, kThemeNoColor},
      {0xCD853F, kThemeNoColor}}},  // 1
    {0xFFFFFF,
     0x2F4F4F,
     0x000000,
     kThemeNoColor,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x708090, 0xB0E0E6},
      {0x5F9EA0, kThemeNoColor},
      {0xDAA520, kThemeNoColor},
      {0x8FBC8F, kThemeNoColor},
      {0x1E90FF, kThemeNoColor}}},  // 2
    {0xFFFFFF,
     0x556B2F,
     kThemeNoColor,
     kThemeNoColor,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x006400, 0x3CB371},
      {0x556B2F, kThemeNoColor},
      {0xBDB76B, kThemeNoColor},
      {0x2F4F4F, kThemeNoColor},
      {0x6B8E23, kThemeNoColor}}},  // 3
    {0xFFFFFF,
     0x5F9EA0,
     0x00008B,
     kThemeNoColor,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x1E90FF, 0x87CEEB},
      {0x5F9EA0, kThemeNoColor},
      {0x008080, kThemeNoColor},
      {0x4682B4, kThemeNoColor},
      {0x708090, kThemeNoColor}}},  // 4
    {0xFFFFFF,
     0xB8860B,
     0x8B0000,
     kThemeNoColor,
     kThemeNoColor,
     0.06,
     FALSE,
     {{0xB8860B, 0xF4A460},
      {0xF4A460, kThemeNoColor},
      {0xDEB887, kThemeNoColor},
      {0xDAA520, kThemeNoColor},
      {0xE9967A, kThemeNoColor}}},  // 5
    {0xFFFFFF,
     0xB8860B,
     0x8B0000,
     kThemeNoColor,
     kThemeNoColor,
     0.06,
     FALSE,
     {{0xBC8F8F, 0xFFDAB9},
      {kThemeNoColor, kThemeNoColor},
      {kThemeNoColor, kThemeNoColor},
      {kThemeNoColor, kThemeNoColor},
      {kThemeNoColor, kThemeNoColor}}},  // 6
    {0x000000,
     0xA0522D,
     0xDAA520,
     kThemeNoColor,
     kThemeBlackLighter,
     0.2,
     TRUE,
     {{0xB8860B, 0xF4A460},
      {0xF4A460, kThemeNoColor},
      {0xDEB887, kThemeNoColor},
      {0xDAA520, kThemeNoColor},
      {0xE9967A, kThemeNoColor}}},  // 7
    {0xFFFFFF,
     0x000000,
     kThemeNoColor,
     kThemeNoColor,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x8B0000, 0xFF8C00},
      {0xDAA520, kThemeNoColor},
      {0x5F9EA0, kThemeNoColor},
      {0x006400, kThemeNoColor},
      {0x9400D3, kThemeNoColor}}},  // 8
    {0xF5F5F5,
     0x000000,
     kThemeNoColor,
     kThemeNoColor,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x808080, kThemeNoColor},
      {0xC0C0C0, kThemeNoColor},
      {0x696969, kThemeNoColor},
      {0xA9A9A9, kThemeNoColor},
      {0xD3D3D3, kThemeNoColor}}},  // 9
    {0xFFFFFF,
     0x4682B4,
     kThemeNoColor,
     kThemeNoColor,
     kThemeNoColor,
     0.06,
     FALSE,
     {{0x778899, 0xB0C4DE},
      {0xDEB887, kThemeNoColor},
      {0x008080, kThemeNoColor},
      {0x8FBC8F, kThemeNoColor},
      {0xB0C4DE, kThemeNoColor}}},  // 10
    {0x000000,
     0xA52A2A,
     0xF08080,
     kThemeNoColor,
     kThemeBlackLighter,
     0.2,
     TRUE,
     {{0xCD5C5C, 0xFFA07A},
      {0x696969, kThemeNoColor},
      {0xB22222, kThemeNoColor},
      {0x808080, kThemeNoColor},
      {0xFF0000, kThemeNoColor}}},  // 11
    {0xFFFFFF,
     0x2E8B57,
     0x006400,
     kThemeNoColor,
     kThemeNoColor,
     0.06,
     FALSE,
     {{0xBC8F8F, 0xFFDAB9},
      {0x5F9EA0, kThemeNoColor},
      {0x2F4F4F, kThemeNoColor},
      {0xDAA520, kThemeNoColor},
      {0x483D8B, kThemeNoColor}}},  // 12
    {0xFFFFFF,
     0xDAA520,
     0xB8860B,
     kThemeNoColor,
     kThemeNoColor,
     0.06,
     FALSE,
     {{0xFF0000, 0xFFA500},
      {0x1E90FF, kThemeNoColor},
      {0x008000, kThemeNoColor},
      {0xDAA520, kThemeNoColor},
      {0xDB7093, kThemeNoColor}}},  // 13
    {0xF5F5F5,
     0xEE82EE,
     0x800080,
     kThemeNoColor,
     kThemeNoColor,
     0.06,
     FALSE,
     {{0x8A2BE2, 0xDA70D6},
      {0xFF69B4, kThemeNoColor},
      {0x9370DB, kThemeNoColor},
      {0xEE82EE, kThemeNoColor},
      {0xD8BFD8, kThemeNoColor}}},  // 14
    {0xF5F5F5,
     0x4682B4,
     0x008080,
     kThemeNoColor,
     kThemeNoColor,
     0.05,
     FALSE,
     {{0x9400D3, 0xFE00FE},
      {0x6B8E23, kThemeNoColor},
      {0x800000, kThemeNoColor},
      {0x0000FF, kThemeNoColor},
      {0xFFA500, kThemeNoColor}}},  // 15
    {0xFFFFFF,
     0x4682B4,
     0x696969,
     kThemeNoColor,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x778899, 0xB0C4DE},
      {0x696969, kThemeNoColor},
      {0x708090, kThemeNoColor},
      {0x4682B4, kThemeNoColor},
      {0xB0C4DE, kThemeNoColor}}},  // 16
    {0xFFFFFF,
     0x4682B4,
     0x696969,
     kThemeNoColor,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x778899, 0xB0C4DE},
      {0x808080, kThemeNoColor},
      {0x8FBC8F, kThemeNoColor},
      {0xBDB76B, kThemeNoColor},
      {0xB0C4DE, kThemeNoColor}}},  // 17
    {0xEEE8AA,
     0x556B2F,
     kThemeNoColor,
     kThemeNoColor,
     0xFFFACD,
     0.05,
     FALSE,
     {{0x808000, 0xF0E68C},
      {0x556B2F, kThemeNoColor},
      {0x8FBC8F, kThemeNoColor},
      {0xBDB76B, kThemeNoColor},
      {0x708090, kThemeNoColor}}},  // 18
    {0xFFFFFF,
     0x556B2F,
     kThemeNoColor,
     kThemeNoColor,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x800000, 0xCD853F},
      {0xDAA520, kThemeNoColor},
      {0x778899, kThemeNoColor},
      {0xA0522D, kThemeNoColor},
      {0x6B8E23, kThemeNoColor}}},  // 19
    {0x000000,
     0x556B2F,
     0x9ACD32,
     kThemeNoColor,
     0x000000,
     0.095,
     TRUE,
     {{0x9ACD32, kThemeNoColor},
      {0x3CB371, kThemeNoColor},
      {0x008000, kThemeNoColor},
      {0x32CD32, kThemeNoColor},
      {0x006400, kThemeNoColor}}},  // 20
    {0x000000,
     0x708090,
     0x5F9EA0,
     kThemeNoColor,
     0x000000,
     0.095,
     TRUE,
     {{0x00BFFF, kThemeNoColor},
      {0x1E90FF, kThemeNoColor},
      {0x6495ED, kThemeNoColor},
      {0x4682B4, kThemeNoColor},
      {0x2F4F4F, kThemeNoColor}}},  // 21
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x5B9BD5, kThemeNoColor},
      {0xED7D31, kThemeNoColor},
      {0x70AD47, kThemeNoColor},
      {0xA5A5A5, kThemeNoColor},
      {0xFFC000, kThemeNoColor}}},  // 22
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0xED7D31, kThemeNoColor},
      {0xFFC000, kThemeNoColor},
      {0x70AD47, kThemeNoColor},
      {0x9E480E, kThemeNoColor},
      {0x636363, kThemeNoColor}}},  // 23
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x70AD47, kThemeNoColor},
      {0x4472C4, kThemeNoColor},
      {0xFFC000, kThemeNoColor},
      {0x43682B, kThemeNoColor},
      {0x264478, kThemeNoColor}}},  // 24
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x0072C6, kThemeNoColor},
      {0xFF8057, kThemeNoColor},
      {0x3CB371, kThemeNoColor},
      {0xA300C0, kThemeNoColor},
      {0xA5A5A5, kThemeNoColor}}},  // 25
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x31B6FD, kThemeNoColor},
      {0xF5C040, kThemeNoColor},
      {0x5BD078, kThemeNoColor},
      {0x25DBD2, kThemeNoColor},
      {0xCCCCCC, kThemeNoColor}}},  // 26
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x727CA3, kThemeNoColor},
      {0x9FB8CD, kThemeNoColor},
      {0xD2DA7A, kThemeNoColor},
      {0xFADA7A, kThemeNoColor},
      {0xB88472, kThemeNoColor}}},  // 27
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x6076B4, kThemeNoColor},
      {0x9C5252, kThemeNoColor},
      {0xE68422, kThemeNoColor},
      {0x846648, kThemeNoColor},
      {0x63891F, kThemeNoColor}}},  // 28
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x3891A7, kThemeNoColor},
      {0xFEB80A, kThemeNoColor},
      {0xC32D2E, kThemeNoColor},
      {0x84AA33, kThemeNoColor},
      {0x964305, kThemeNoColor}}},  // 29
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x71B23C, kThemeNoColor},
      {0xAB88B2, kThemeNoColor},
      {0x41C6C1, kThemeNoColor},
      {0x90E952, kThemeNoColor},
      {0x925ACA, kThemeNoColor}}},  // 30
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x6AB0FF, kThemeNoColor},
      {0xEAABA8, kThemeNoColor},
      {0x00BEB6, kThemeNoColor},
      {0xD3D3D3, kThemeNoColor},
      {0xFF9000, kThemeNoColor}}},  // 31
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x48D1FE, kThemeNoColor},
      {0x58847E, kThemeNoColor},
      {0x9B4083, kThemeNoColor},
      {0x7D7D7D, kThemeNoColor},
      {kThemeNoColor, kThemeNoColor}}},  // 32
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x5B9BD5, kThemeNoColor},
      {0xA5A5A5, kThemeNoColor},
      {0x4472C4, kThemeNoColor},
      {kThemeNoColor, kThemeNoColor},
      {kThemeNoColor, kThemeNoColor}}},  // 33
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0x6656C9, kThemeNoColor},
      {0x028BF4, kThemeNoColor},
      {0x12D2B1, kThemeNoColor},
      {0x016A95, kThemeNoColor},
      {0x2AB3EB, kThemeNoColor}}},  // 34
    {0xFFFFFF,
     0x696969,
     kThemeNoColor,
     0xADD8E6,
     kThemeNoColor,
     0.04,
     FALSE,
     {{0xCDB6E8, kThemeNoColor},
      {0x6CA7A3, kThemeNoColor},
      {0xE9B8BA, kThemeNoColor},
      {0xE8DCDD, kThemeNoColor},
      {0xFFAB11, kThemeNoColor}}},  // 35
};

// The flat looks: rows 22 to 35.
const int kFirstFlatTheme = 22;

// Theme 9's grey sets 1 and 4 have their own outline and text colours.
const int kGreyTheme = 9;
const DWORD kGreyOutline = 0xA9A9A9;
const DWORD kGreyText = 0x696969;

CQelPColor ThemeTableColor(DWORD rgb) {
    if (rgb == kThemeNoColor) return CQelPColor();
    if (rgb == kThemeBlackLighter) {
        CQelPColor black(0.0, 0.0, 0.0);
        black.MakeLighter(0.3);
        return black;
    }
    return CQelPColor(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}
}  // namespace

BOOL CQelPChartTheme::BuildFromTable(int nTheme) {
    if (nTheme < 0 || nTheme >= static_cast<int>(sizeof(kThemeRows) / sizeof(kThemeRows[0]))) return FALSE;
    const ThemeRow& row = kThemeRows[nTheme];
    SetBackground(ThemeTableColor(row.background), ThemeTableColor(row.foreground), ThemeTableColor(row.accent),
                  ThemeTableColor(row.highlight), ThemeTableColor(row.plotArea), row.value, row.dark);
    for (int i = 0; i < PredefinedSetCount; ++i) {
        const ThemeSetRow& set = row.sets[i];
        if (set.main == kThemeNoColor) continue;
        if (nTheme == kGreyTheme && (i == 1 || i == 4))
            sets[i].SetColorsEx(ThemeTableColor(set.main), CQelPColor(), ThemeTableColor(kGreyText),
                                ThemeTableColor(kGreyOutline));
        else
            sets[i].SetColors(ThemeTableColor(set.main), ThemeTableColor(set.second));
    }
    flat = nTheme >= kFirstFlatTheme;
    return TRUE;
}
