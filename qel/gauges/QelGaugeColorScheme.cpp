// The built-in colour styles of the circular and linear gauges, kept as
// tables: one row per brush, one column per style. A row entry is a solid
// colour (second colour absent) or a gradient of two colours and a gradient
// type of CQelPBrush.
#include <windows.h>

#include "CQelPVisualManager.h"
#include "QelGaugeColorScheme.h"
#include "QelNoColor.h"

namespace {

const int kStyles = 5;

struct BrushCell {
    COLORREF clr1;
    COLORREF clr2;  // QelNoColor for a solid colour
    int gradientType;
};

template <class Scheme>
struct BrushRow {
    CQelPBrush Scheme::*member;
    BrushCell cells[kStyles];
};

const COLORREF White = RGB(255, 255, 255);

#define CIRC(m) &QelGaugeColorScheme::m
// Rows in the order the brushes are set.
const BrushRow<QelGaugeColorScheme> kCircularRows[] = {
    {CIRC(brPointerOutline),
     {{RGB(112, 128, 144), QelNoColor, 0},
      {RGB(169, 169, 169), QelNoColor, 0},
      {RGB(128, 0, 0), QelNoColor, 0},
      {RGB(169, 169, 169), QelNoColor, 0},
      {RGB(139, 0, 0), QelNoColor, 0}}},
    {CIRC(brPointer),
     {{RGB(0, 191, 255), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0},
      {RGB(139, 69, 19), QelNoColor, 0},
      {RGB(250, 235, 215), QelNoColor, 0},
      {RGB(205, 92, 92), QelNoColor, 0}}},
    {CIRC(brText),
     {{RGB(112, 128, 144), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0},
      {RGB(139, 0, 0), QelNoColor, 0},
      {RGB(250, 235, 215), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0}}},
    {CIRC(brFrameOutline),
     {{RGB(176, 196, 222), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0},
      {RGB(184, 134, 11), QelNoColor, 0},
      {RGB(169, 169, 169), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0}}},
    {CIRC(brFrame),
     {{RGB(112, 128, 144), White, 3},
      {RGB(105, 105, 105), White, 3},
      {RGB(205, 133, 63), RGB(250, 250, 210), 3},
      {RGB(0, 0, 0), RGB(211, 211, 211), 3},
      {RGB(105, 105, 105), White, 3}}},
    {CIRC(brFill),
     {{RGB(176, 196, 222), White, 3},
      {RGB(192, 192, 192), White, 3},
      {RGB(245, 222, 179), White, 3},
      {RGB(47, 79, 79), QelNoColor, 0},
      {RGB(255, 250, 240), QelNoColor, 0}}},
    {CIRC(brCapOutline),
     {{RGB(176, 196, 222), QelNoColor, 0},
      {RGB(192, 192, 192), QelNoColor, 0},
      {RGB(222, 184, 135), QelNoColor, 0},
      {RGB(169, 169, 169), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0}}},
    {CIRC(brCap),
     {{RGB(176, 196, 222), White, 7},
      {RGB(192, 192, 192), White, 7},
      {RGB(222, 184, 135), White, 7},
      {RGB(169, 169, 169), White, 7},
      {RGB(211, 211, 211), White, 7}}},
    {CIRC(brTickMark),
     {{RGB(112, 128, 144), White, 12},
      {RGB(211, 211, 211), White, 12},
      {RGB(184, 134, 11), RGB(245, 222, 179), 12},
      {RGB(169, 169, 169), QelNoColor, 0},
      {RGB(211, 211, 211), White, 12}}},
    {CIRC(brTickMarkOutline),
     {{RGB(112, 128, 144), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0},
      {RGB(184, 134, 11), QelNoColor, 0},
      {RGB(250, 235, 215), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0}}},
};
#undef CIRC

#define LIN(m) &QelLinearGaugeColorScheme::m
const BrushRow<QelLinearGaugeColorScheme> kLinearRows[] = {
    {LIN(brPointer),
     {{RGB(0, 191, 255), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0},
      {RGB(139, 69, 19), QelNoColor, 0},
      {RGB(250, 235, 215), QelNoColor, 0},
      {RGB(205, 92, 92), QelNoColor, 0}}},
    {LIN(brPointerOutline),
     {{RGB(112, 128, 144), QelNoColor, 0},
      {RGB(169, 169, 169), QelNoColor, 0},
      {RGB(128, 0, 0), QelNoColor, 0},
      {RGB(169, 169, 169), QelNoColor, 0},
      {RGB(139, 0, 0), QelNoColor, 0}}},
    {LIN(brText),
     {{RGB(112, 128, 144), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0},
      {RGB(139, 0, 0), QelNoColor, 0},
      {RGB(250, 235, 215), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0}}},
    {LIN(brFrame),
     {{RGB(112, 128, 144), White, 3},
      {RGB(105, 105, 105), White, 3},
      {RGB(205, 133, 63), RGB(250, 250, 210), 3},
      {RGB(0, 0, 0), RGB(211, 211, 211), 3},
      {RGB(105, 105, 105), White, 3}}},
    {LIN(brFrameOutline),
     {{RGB(176, 196, 222), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0},
      {RGB(184, 134, 11), QelNoColor, 0},
      {RGB(169, 169, 169), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0}}},
    {LIN(brFill),
     {{RGB(176, 196, 222), White, 3},
      {RGB(192, 192, 192), White, 3},
      {RGB(245, 222, 179), White, 3},
      {RGB(47, 79, 79), QelNoColor, 0},
      {RGB(255, 250, 240), QelNoColor, 0}}},
    {LIN(brTickMark),
     {{RGB(112, 128, 144), White, 12},
      {RGB(211, 211, 211), White, 12},
      {RGB(184, 134, 11), RGB(245, 222, 179), 12},
      {RGB(169, 169, 169), QelNoColor, 0},
      {RGB(211, 211, 211), White, 12}}},
    {LIN(brTickMarkOutline),
     {{RGB(112, 128, 144), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0},
      {RGB(184, 134, 11), QelNoColor, 0},
      {RGB(250, 235, 215), QelNoColor, 0},
      {RGB(128, 128, 128), QelNoColor, 0}}},
};
#undef LIN

template <class Scheme, size_t N>
void ApplyRows(Scheme& scheme, const BrushRow<Scheme> (&rows)[N], int nStyle) {
    for (size_t i = 0; i < N; i++) {
        CQelPBrush& br = scheme.*(rows[i].member);
        const BrushCell& c = rows[i].cells[nStyle];
        if (c.clr2 == QelNoColor)
            br.SetColors(CQelPColor(c.clr1), CQelPColor(), 0, 1.0);
        else
            br.SetColors(CQelPColor(c.clr1), CQelPColor(c.clr2), c.gradientType, 1.0);
    }
}

}  // namespace

void QelGaugeColorScheme::SetTheme(int nTheme) {
    brFrameInverted.Empty();
    fromVisualManager = FALSE;
    if (nTheme >= 0 && nTheme < kStyles) {
        ApplyRows(*this, kCircularRows, nTheme);
    } else if (nTheme == 5) {
        CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
        if (pVM != NULL) pVM->GetGaugeColorScheme(*this);
        fromVisualManager = TRUE;
    }
}

void QelLinearGaugeColorScheme::SetColors(int nStyle) {
    fromVisualManager = FALSE;
    if (nStyle >= 0 && nStyle < kStyles) {
        ApplyRows(*this, kLinearRows, nStyle);
    } else if (nStyle == 5) {
        CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
        if (pVM != NULL) pVM->GetLinearGaugeColorScheme(*this);
        fromVisualManager = TRUE;
    }
}
