// QelStyleReading: the description parts the Office 2007 look and the
// Scenic skin read alike.
#include "CQelPTagManager.h"
#include "QelGlobalData.h"
#include "QelStyleReading.h"

namespace {

void SetSolidBrush(CBrush& brush, COLORREF clr) {
    brush.DeleteObject();
    brush.CreateSolidBrush(clr);
}

}  // namespace

void QelReadStyleThemeColors(CQelPTagManager& tm, COLORREF& clrMenuShadowBase, CBrush& brFloatingBorder) {
    QelGlobalData& gd = g_QelGlobalData;
    if (tm.ReadColor(_T("BarFace"), gd.clrThemeFace)) {
        SetSolidBrush(gd.brThemeFace, gd.clrThemeFace);
        clrMenuShadowBase = gd.clrThemeFace;
    }
    if (tm.ReadColor(_T("ActiveCaption"), gd.clrActiveCaption)) {
        gd.clrInactiveCaption = gd.clrActiveCaption;
        SetSolidBrush(gd.brActiveCaption, gd.clrActiveCaption);
    }
    if (tm.ReadColor(_T("CaptionText"), gd.clrCaptionText)) gd.clrInactiveCaptionText = gd.clrCaptionText;
    tm.ReadColor(_T("InactiveCaption"), gd.clrInactiveCaption);
    SetSolidBrush(gd.brInactiveCaption, gd.clrInactiveCaption);
    tm.ReadColor(_T("InactiveCaptionText"), gd.clrInactiveCaptionText);
    tm.ReadColor(_T("BarShadow"), gd.clrThemeShadow);
    tm.ReadColor(_T("BarDkShadow"), gd.clrThemeDkShadow);
    tm.ReadColor(_T("BarLight"), gd.clrThemeLight);
    tm.ReadColor(_T("BarHilite"), gd.clrThemeHilite);

    // Without a colour of its own the floating border keeps the look's.
    COLORREF clrFloatBorder = QelNoColor;
    if (tm.ReadColor(_T("FloatToolBarBorder"), clrFloatBorder)) SetSolidBrush(brFloatingBorder, clrFloatBorder);
}

void QelReadStyleSelectionColors(CQelPTagManager& tm) {
    QelGlobalData& gd = g_QelGlobalData;
    COLORREF clrHilite = QelNoColor, clrTextHilite = QelNoColor;
    const BOOL bHilite = tm.ReadColor(_T("Highlight"), clrHilite);
    const BOOL bTextHilite = tm.ReadColor(_T("HighlightText"), clrTextHilite);
    if (bHilite && bTextHilite) {
        gd.clrHilite = clrHilite;
        SetSolidBrush(gd.brHilite, clrHilite);
        gd.clrTextHilite = clrTextHilite;
    }
}

void QelReadStyleContextParts(CQelPTagManager& tm, QelStyleContextParts& parts) {
    tm.ReadControlRendererInfo(_T("BACK"), parts.back);
    CString strPart;
    if (tm.ExtractTag(_T("TAB"), strPart)) {
        CQelPTagManager tmTab(strPart);
        tmTab.ReadControlRendererInfo(_T("BUTTON"), parts.tab);
        tmTab.ReadColor(_T("TextNormal"), parts.clrText);
        tmTab.ReadColor(_T("TextHighlighted"), parts.clrTextHighlighted);
        tmTab.ReadColor(_T("TextActive"), parts.clrTextActive);
    }
    if (tm.ExtractTag(_T("CAPTION"), strPart)) {
        CQelPTagManager tmCaption(strPart);
        tmCaption.ReadControlRendererInfo(_T("BACK"), parts.caption);
        tmCaption.ReadColor(_T("TextNormal"), parts.clrCaptionText);
    }
    tm.ReadControlRendererInfo(_T("BUTTON_DEFAULT"), parts.btnDefault);
}

void QelCreateStyleContextRenderer(CQelPControlRenderer& renderer, CQelPControlRendererInfo& params,
                                   const CString& strImage) {
    if (params.m_rectImage.IsRectEmpty()) return;
    params.SetResourceID(strImage);
    renderer.Create(params, FALSE);
}
