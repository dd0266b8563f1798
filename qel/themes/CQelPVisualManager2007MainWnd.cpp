// CQelPVisualManager2007: the "MAINWND" and "MENU" sections of a style
// description, the style's renderers and image lists, the menu glyph tints
// and the separator lines drawn with the menu's pens.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The caption button glyphs of a set, in reading order, with their image-id
// names after "SYS_BTN_".
struct CaptionGlyphStrip {
    LPCTSTR lpszName;
    CQelPToolBarImages (CQelPVisualManager2007::*pStrips)[CQelPVisualManager2007::SysButtonsSets];
};
const CaptionGlyphStrip kCaptionGlyphStrips[] = {
    {_T("CLOSE"), &CQelPVisualManager2007::m_SysBtnClose},
    {_T("RESTORE"), &CQelPVisualManager2007::m_SysBtnRestore},
    {_T("MAXIMIZE"), &CQelPVisualManager2007::m_SysBtnMaximize},
    {_T("MINIMIZE"), &CQelPVisualManager2007::m_SysBtnMinimize},
    {_T("HELP"), &CQelPVisualManager2007::m_SysBtnHelp},
};

// The menu glyph variants "COLORS" may tint besides black (0) and black 2 (5).
struct MenuGlyphColorKey {
    LPCTSTR lpszKey;
    int nVariant;
};
const MenuGlyphColorKey kMenuGlyphColorKeys[] = {
    {_T("Gray"), 1},
    {_T("LtGray"), 2},
    {_T("White"), 3},
    {_T("DkGray"), 4},
};

// The glyph variants the style always tints.
const int kMenuGlyphsBlack = 0;
const int kMenuGlyphsBlack2 = 5;

// The colour a pen draws with.
COLORREF SeparatorPenColor(CPen& pen) {
    LOGPEN lp = {};
    if (pen.GetSafeHandle() == NULL || ::GetObject((HPEN)pen.GetSafeHandle(), sizeof(lp), &lp) == 0) return QelNoColor;
    return lp.lopnColor;
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared reading helpers

BOOL CQelPVisualManager2007::ReadStyleRenderer(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPControlRenderer& renderer,
                                               LPCTSTR lpszImageID) {
    return tm.ReadControlRenderer(lpszTag, renderer, MakeResourceID(lpszImageID));
}

BOOL CQelPVisualManager2007::ReadStyleImages(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPToolBarImages& images,
                                             LPCTSTR lpszImageID) {
    return tm.ReadToolBarImages(lpszTag, images, MakeResourceID(lpszImageID));
}

void CQelPVisualManager2007::TintMenuGlyphs(int nVariant, COLORREF clr) {
    CQelPMenuImages::SetColor(nVariant, clr);
    m_nTintedGlyphs |= 1u << nVariant;
}

// ---------------------------------------------------------------------------
// "MAINWND"

void CQelPVisualManager2007::ReadCaptionTexts(CQelPTagManager& tmCaption) {
    NONCLIENTMETRICS ncm = {};
    if (g_QelGlobalData.GetNonClientMetrics(ncm)) {
        if (m_AppCaptionFont.GetSafeHandle() != NULL) m_AppCaptionFont.DeleteObject();
        m_AppCaptionFont.CreateFontIndirect(&ncm.lfCaptionFont);
    }
    tmCaption.ReadColor(_T("ActiveText"), m_clrAppCaptionActiveText);
    tmCaption.ReadColor(_T("InactiveText"), m_clrAppCaptionInactiveText);
    tmCaption.ReadColor(_T("ActiveTitleText"), m_clrAppCaptionActiveTitleText);
    tmCaption.ReadColor(_T("InactiveTitleText"), m_clrAppCaptionInactiveTitleText);
    tmCaption.ReadBool(_T("TextCenter"), m_bNcTextCenter);
}

BOOL CQelPVisualManager2007::ReadStyleMainWnd(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);

    CString strCaption;
    if (tm.ExtractTag(_T("CAPTION"), strCaption)) {
        CQelPTagManager tmCaption(strCaption);

        tmCaption.ReadColor(_T("ActiveStart"), m_clrAppCaptionActiveStart);
        tmCaption.ReadColor(_T("ActiveFinish"), m_clrAppCaptionActiveFinish);
        tmCaption.ReadColor(_T("InactiveStart"), m_clrAppCaptionInactiveStart);
        tmCaption.ReadColor(_T("InactiveFinish"), m_clrAppCaptionInactiveFinish);
        ReadCaptionTexts(tmCaption);

        ReadStyleRenderer(tmCaption, _T("BORDER"), m_ctrlMainBorderCaption, _T("MAINBRD_CAPTION"));
        if (!ReadStyleRenderer(tmCaption, _T("APP_BORDER"), m_ctrlMainBorderCaptionApp, _T("MAINBRD_APPCAPTION"))) {
            m_ctrlMainBorderCaptionApp.CleanUp();
            m_ctrlMainBorderCaption.CopyFrom(m_ctrlMainBorderCaptionApp);
        }

        m_SysBtnSize[SysButtonsNormal] = CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
        m_SysBtnSize[SysButtonsSmall] = CSize(::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE));

        CString strButtons;
        if (tmCaption.ExtractTag(_T("BUTTONS"), strButtons)) {
            CQelPTagManager tmButtons(strButtons);
            const LPCTSTR kSets[SysButtonsSets] = {_T("NORMAL"), _T("SMALL")};
            const LPCTSTR kSuffixes[SysButtonsSets] = {_T(""), _T("_S")};
            for (int nSet = 0; nSet < SysButtonsSets; nSet++) {
                CString strSet;
                if (!tmButtons.ExtractTag(kSets[nSet], strSet)) continue;
                CQelPTagManager tmSet(strSet);

                SIZE size = m_SysBtnSize[nSet];
                if (tmSet.ReadSize(_T("ConstSize"), size)) m_SysBtnSize[nSet] = size;

                SIZE sizeIcon = {0, 0};
                if (tmSet.ReadSize(_T("IconSize"), sizeIcon)) {
                    for (const CaptionGlyphStrip& glyph : kCaptionGlyphStrips) {
                        CQelPToolBarImages& strip = (this->*glyph.pStrips)[nSet];
                        strip.Clear();
                        strip.SetPreMultiplyAutoCheck(TRUE);
                        strip.SetImageSize(sizeIcon);
                        strip.LoadStr(MakeResourceID(CString(_T("SYS_BTN_")) + glyph.lpszName + kSuffixes[nSet]));
                    }
                }

                // What remains of the set describes both button backgrounds.
                const CString strGeometry = tmSet.GetBuffer();
                CQelPTagManager::ParseControlRenderer(strGeometry, m_SysBtnBack[nSet],
                                                      MakeResourceID(_T("SYS_BTN_BACK")));
                CQelPTagManager::ParseControlRenderer(strGeometry, m_SysBtnBackClose[nSet],
                                                      MakeResourceID(_T("SYS_BTN_CLOSE_BACK")));
            }
        }
    }

    ReadStyleRenderer(tm, _T("BORDER"), m_ctrlMainBorder, _T("MAINBRD"));
    ReadStyleRenderer(tm, _T("BORDER_MDICHILD"), m_ctrlMDIChildBorder, _T("MDICHILDBRD"));
    ReadStyleRenderer(tm, _T("BORDER_DIALOG"), m_ctrlDialogBorder, _T("DIALOGBRD"));

    if (tm.ReadColor(_T("MainClientArea"), m_clrMainClientArea))
        MakeSolidBrush(m_brMainClientArea, m_clrMainClientArea);
    return TRUE;
}

// ---------------------------------------------------------------------------
// "MENU"

BOOL CQelPVisualManager2007::ReadStyleMenu(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);

    if (tm.ReadColor(_T("Light"), m_clrMenuLight)) MakeSolidBrush(m_brMenuLight, m_clrMenuLight);

    // The root gives an unread "Rarely" the bars' background.
    m_clrMenuRarely = QelStyleColorUnset;
    tm.ReadColor(_T("Rarely"), m_clrMenuRarely);

    tm.ReadColor(_T("Border"), clrMenuBorder);
    if (tm.ReadColor(_T("Separator1"), m_clrMenuSeparator1)) MakeSolidPen(m_penMenuSeparator1, m_clrMenuSeparator1);
    if (tm.ReadColor(_T("Separator2"), m_clrMenuSeparator2)) MakeSolidPen(m_penMenuSeparator2, m_clrMenuSeparator2);
    if (tm.ReadColor(_T("GroupBackground"), m_clrMenuGroupBack)) MakeSolidBrush(m_brMenuGroupBack, m_clrMenuGroupBack);
    tm.ReadColor(_T("GroupText"), m_clrMenuGroupText);
    if (tm.ReadColor(_T("ItemBorder"), clrMenuItemBorder)) MakeSolidPen(penMenuItemBorder, clrMenuItemBorder);

    m_nPopupMenuBorderSize = 1;
    tm.ReadInt(_T("BorderSize"), m_nPopupMenuBorderSize);

    ReadStyleRenderer(tm, _T("ItemBack"), m_ctrlMenuItemBack, _T("MENU_ITEM_BACK"));
    ReadStyleImages(tm, _T("ItemCheck"), m_MenuItemMarkerC, _T("MENU_ITEM_MARKER_C"));
    ReadStyleImages(tm, _T("ItemRadio"), m_MenuItemMarkerR, _T("MENU_ITEM_MARKER_R"));
    ReadStyleImages(tm, _T("ItemPin"), m_MenuItemMarkerPin, _T("MENU_ITEM_PIN"));
    ReadStyleRenderer(tm, _T("ItemShowAll"), m_ctrlMenuItemShowAll, _T("MENU_ITEM_SHOWALL"));
    ReadStyleRenderer(tm, _T("Highlighted"), m_ctrlMenuHighlighted[0], _T("MENU_BTN"));
    ReadStyleRenderer(tm, _T("HighlightedDisabled"), m_ctrlMenuHighlighted[1], _T("MENU_BTN_DISABLED"));
    ReadStyleRenderer(tm, _T("ButtonBorder"), m_ctrlMenuButtonBorder, _T("MENU_BTN_V_SEPARATOR"));
    ReadStyleRenderer(tm, _T("ScrollBtn_T"), m_ctrlMenuScrollBtn[0], _T("MENU_BTN_SCROLL_T"));
    ReadStyleRenderer(tm, _T("ScrollBtn_B"), m_ctrlMenuScrollBtn[1], _T("MENU_BTN_SCROLL_B"));

    tm.ReadColor(_T("TextNormal"), m_clrMenuText);
    tm.ReadColor(_T("TextHighlighted"), m_clrMenuTextHighlighted);
    tm.ReadColor(_T("TextDisabled"), m_clrMenuTextDisabled);

    CString strColors;
    if (tm.ExtractTag(_T("COLORS"), strColors)) {
        CQelPTagManager tmColors(strColors);
        COLORREF clrBlack = m_clrMenuText;
        tmColors.ReadColor(_T("Black"), clrBlack);
        TintMenuGlyphs(kMenuGlyphsBlack, clrBlack);
        COLORREF clrBlack2 = clrBlack;
        tmColors.ReadColor(_T("Black2"), clrBlack2);
        TintMenuGlyphs(kMenuGlyphsBlack2, clrBlack2);
        for (const MenuGlyphColorKey& key : kMenuGlyphColorKeys) {
            COLORREF clr = QelNoColor;
            if (tmColors.ReadColor(key.lpszKey, clr)) TintMenuGlyphs(key.nVariant, clr);
        }
    } else {
        COLORREF clrImages = m_clrMenuText;
        tm.ReadColor(_T("ImagesColor"), clrImages);
        TintMenuGlyphs(kMenuGlyphsBlack, clrImages);
        TintMenuGlyphs(kMenuGlyphsBlack2, clrImages);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Separators

void CQelPVisualManager2007::DrawSeparatorLines(CDC* pDC, const CRect& rect, CPen& pen1, CPen& pen2, BOOL bHorz) {
    if (pDC == NULL) return;
    const CPoint ptCenter = rect.CenterPoint();
    // The two lines: from, to, for the first pen; the second one pixel further.
    CPoint pt1 = bHorz ? CPoint(rect.left, ptCenter.y - 1) : CPoint(ptCenter.x - 1, rect.top);
    CPoint pt2 = bHorz ? CPoint(rect.right, ptCenter.y - 1) : CPoint(ptCenter.x - 1, rect.bottom);
    const CSize sizeNext = bHorz ? CSize(0, 1) : CSize(1, 0);

    if (g_bDrawOnGlass) {
        // The draw manager's lines include their last pixel.
        pt2 -= bHorz ? CSize(1, 0) : CSize(0, 1);
        CQelPDrawManager dm(*pDC);
        dm.DrawLine(pt1.x, pt1.y, pt2.x, pt2.y, SeparatorPenColor(pen1));
        dm.DrawLine(pt1.x + sizeNext.cx, pt1.y + sizeNext.cy, pt2.x + sizeNext.cx, pt2.y + sizeNext.cy,
                    SeparatorPenColor(pen2));
        return;
    }

    CPen* pOldPen = NULL;
    if (pen1.GetSafeHandle() != NULL) {
        pOldPen = pDC->SelectObject(&pen1);
        pDC->MoveTo(pt1);
        pDC->LineTo(pt2);
    }
    if (pen2.GetSafeHandle() != NULL) {
        CPen* pPrevious = pDC->SelectObject(&pen2);
        if (pOldPen == NULL) pOldPen = pPrevious;
        pDC->MoveTo(pt1 + sizeNext);
        pDC->LineTo(pt2 + sizeNext);
    }
    if (pOldPen != NULL) pDC->SelectObject(pOldPen);
}

void CQelPVisualManager2007::DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz) {
    DrawSeparatorLines(pDC, rect, m_penMenuSeparator1, m_penMenuSeparator2, bHorz);
}
