// QelColorRecipe.h: the member colours of the flat looks' colour models
// (slot 514) written as tables. A table has one row per member colour and one
// recipe per style column; the look walks the rows of its style's column in
// order. A recipe takes a fixed colour, one of the six theme colours, the
// window text colour, the accent or a member that an earlier row (or an
// earlier layer of the look) has set, as it is, darkened or lightened by a
// ratio, scaled by a percentage or given a lightness; Keep leaves the member
// as it stands. The recipes are constexpr, so the tables exist before any look
// can be built.
#pragma once

#include "CQelPMenuImages.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelLookColors.h"

namespace QelColorRecipes {

// A member colour of a flat look, reached from the look.
typedef COLORREF& (*MemberColor)(CQelPVisualManagerVS2012&);

enum Source { Fixed, Face, Text, Shadow, Hilite, DkShadow, Light, WindowText, Accent, Member };
enum Op { Keep, Same, DarkenBy, LightenBy, PercentOf, LightnessOf };

struct Recipe {
    Op op;
    Source source;
    COLORREF clrFixed;      // colour of a Fixed source
    MemberColor pfnMember;  // the member of a Member source
    double dblAmount;       // ratio, percentage or lightness of the operation
};

constexpr Recipe kKeep = {Keep, Fixed, 0, nullptr, 0.0};
constexpr Recipe Rgb(BYTE r, BYTE g, BYTE b) { return {Same, Fixed, RGB(r, g, b), nullptr, 0.0}; }
constexpr Recipe Use(Source source) { return {Same, source, 0, nullptr, 0.0}; }
constexpr Recipe Use(MemberColor pfnMember) { return {Same, Member, 0, pfnMember, 0.0}; }
constexpr Recipe Darker(Recipe from, double dblRatio) {
    return {DarkenBy, from.source, from.clrFixed, from.pfnMember, dblRatio};
}
constexpr Recipe Lighter(Recipe from, double dblRatio) {
    return {LightenBy, from.source, from.clrFixed, from.pfnMember, dblRatio};
}
constexpr Recipe Percent(Recipe from, int nPercent) {
    return {PercentOf, from.source, from.clrFixed, from.pfnMember, (double)nPercent};
}
constexpr Recipe WithLightness(Recipe from, double dblLightness) {
    return {LightnessOf, from.source, from.clrFixed, from.pfnMember, dblLightness};
}

// A row of a member table: the member, then its recipe per column.
template <size_t N>
struct MemberRow {
    MemberColor pfnMember;
    Recipe recipes[N];
};

// A row of a glyph table: the tint of a menu glyph variant per column.
template <size_t N>
struct GlyphRow {
    int nVariant;  // a CQelPMenuImages::IMAGE_STATE
    Recipe recipes[N];
};

// The colour a recipe makes for the look.
inline COLORREF MakeColor(const Recipe& recipe, CQelPVisualManagerVS2012& look) {
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clr = recipe.clrFixed;
    switch (recipe.source) {
    case Fixed: break;
    case Face: clr = gd.clrThemeFace; break;
    case Text: clr = gd.clrThemeText; break;
    case Shadow: clr = gd.clrThemeShadow; break;
    case Hilite: clr = gd.clrThemeHilite; break;
    case DkShadow: clr = gd.clrThemeDkShadow; break;
    case Light: clr = gd.clrThemeLight; break;
    case WindowText: clr = gd.clrWindowText; break;
    case Accent: clr = CQelPVisualManagerVS2012::m_clrAccent; break;
    case Member: clr = recipe.pfnMember(look); break;
    }
    switch (recipe.op) {
    case DarkenBy: return QelLookColors::Darken(clr, recipe.dblAmount);
    case LightenBy: return QelLookColors::Lighten(clr, recipe.dblAmount);
    case PercentOf: return QelLookColors::Pct(clr, (int)recipe.dblAmount);
    case LightnessOf: return CQelPDrawManager::SetColorLightness(clr, recipe.dblAmount);
    default: return clr;
    }
}

// Sets the members of one column, row by row.
template <size_t N, size_t R>
void ApplyColumn(const MemberRow<N> (&rows)[R], int nColumn, CQelPVisualManagerVS2012& look) {
    for (const MemberRow<N>& row : rows) {
        const Recipe& recipe = row.recipes[nColumn];
        if (recipe.op != Keep) row.pfnMember(look) = MakeColor(recipe, look);
    }
}

// Tints the menu glyph variants of one column.
template <size_t N, size_t R>
void ApplyColumn(const GlyphRow<N> (&rows)[R], int nColumn, CQelPVisualManagerVS2012& look) {
    for (const GlyphRow<N>& row : rows) {
        const Recipe& recipe = row.recipes[nColumn];
        if (recipe.op != Keep) CQelPMenuImages::SetColor(row.nVariant, MakeColor(recipe, look));
    }
}

}  // namespace QelColorRecipes

// The member `name` of the look class `Look` as a table row names it; the
// table is applied to a look of that class only.
#define QEL_LOOK_MEMBER(Look, name) \
    [](CQelPVisualManagerVS2012& look) -> COLORREF& { return static_cast<Look&>(look).name; }
