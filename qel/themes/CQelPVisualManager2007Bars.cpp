// CQelPVisualManager2007: the "BARS" section of a style description, and
// the scroll bars drawn from its images.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPScrollBar.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The share of the bottom line colour in the dark toolbar separator.
const int kBarSeparatorDarkPercent = 95;

}  // namespace

BOOL CQelPVisualManager2007::ReadStyleBars(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    CString strSection;

    if (tm.ExtractTag(_T("DEFAULT"), strSection)) {
        CQelPTagManager tmDefault(strSection);
        if (tmDefault.ReadColor(_T("Bkgnd"), clrBarBackground)) {
            MakeSolidBrush(brBarBackground, clrBarBackground);
            MakeSolidBrush(brBarBackgroundAlt, clrBarBackground);
        }
        tmDefault.ReadColor(_T("GradientLight"), clrBarGradientLight);
        clrBarGradientDark = clrBarGradientLight;
        tmDefault.ReadColor(_T("GradientDark"), clrBarGradientDark);
    }

    if (tm.ExtractTag(_T("TOOLBAR"), strSection)) {
        CQelPTagManager tmToolBar(strSection);
        m_clrToolBarBtnText = g_QelGlobalData.clrThemeText;
        m_clrToolBarBtnTextHighlighted = g_QelGlobalData.clrThemeText;
        ReadToolBarGradients(tmToolBar, clrBarGradientLight, clrBarGradientDark,
                             {clrToolBarGradientLight, clrToolBarGradientDark, clrToolBarGradientMedium,
                              clrToolBarGradientVertLight, clrToolBarGradientVertDark});
        tmToolBar.ReadColor(_T("CustomizeButtonGradientLight"), clrCustomizeButtonGradientLight);
        tmToolBar.ReadColor(_T("CustomizeButtonGradientDark"), clrCustomizeButtonGradientDark);
        ReadStyleImages(tmToolBar, _T("GRIPPER"), m_ToolBarGripper, _T("GRIPPER"));
        ReadStyleImages(tmToolBar, _T("TEAR"), m_ToolBarTear, _T("TEAR"));
        ReadStyleRenderer(tmToolBar, _T("BUTTON"), m_ctrlToolBarBtn, _T("TB_BTN"));
        tmToolBar.ReadColor(_T("TextNormal"), m_clrToolBarBtnText);
        tmToolBar.ReadColor(_T("TextHighlighted"), m_clrToolBarBtnTextHighlighted);
        tmToolBar.ReadColor(_T("TextDisabled"), m_clrToolBarBtnTextDisabled);
        if (tmToolBar.ReadColor(_T("BottomLineColor"), clrToolBarBottomLine))
            MakeSolidPen(penBottomLine, clrToolBarBottomLine);

        // The separators follow the bottom line, read now or before.
        MakeSolidPen(m_penSeparatorDark,
                     CQelPDrawManager::MixColors(clrToolBarBottomLine, RGB(255, 255, 255), kBarSeparatorDarkPercent));
        MakeSolidPen(m_penSeparatorLight, RGB(255, 255, 255));
    }

    if (tm.ExtractTag(_T("MENUBAR"), strSection)) {
        CQelPTagManager tmMenuBar(strSection);
        m_clrMenuBarGradientLight = clrToolBarGradientLight;
        m_clrMenuBarGradientDark = clrToolBarGradientDark;
        m_clrMenuBarBtnText = m_clrToolBarBtnText;
        m_clrMenuBarBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
        m_clrMenuBarBtnTextDisabled = m_clrToolBarBtnTextDisabled;

        tmMenuBar.ReadColor(_T("GradientLight"), m_clrMenuBarGradientLight);
        tmMenuBar.ReadColor(_T("GradientDark"), m_clrMenuBarGradientDark);
        m_clrMenuBarGradientVertLight = m_clrMenuBarGradientLight;
        m_clrMenuBarGradientVertDark = m_clrMenuBarGradientDark;
        tmMenuBar.ReadColor(_T("GradientVertLight"), m_clrMenuBarGradientVertLight);
        tmMenuBar.ReadColor(_T("GradientVertDark"), m_clrMenuBarGradientVertDark);
        tmMenuBar.ReadColor(_T("TextNormal"), m_clrMenuBarBtnText);
        tmMenuBar.ReadColor(_T("TextHighlighted"), m_clrMenuBarBtnTextHighlighted);
        tmMenuBar.ReadColor(_T("TextDisabled"), m_clrMenuBarBtnTextDisabled);
        ReadStyleRenderer(tmMenuBar, _T("BUTTON"), m_ctrlMenuBarBtn, _T("MB_BTN"));
    }

    if (tm.ExtractTag(_T("POPUPBAR"), strSection)) {
        CQelPTagManager tmPopupBar(strSection);
        ReadStyleRenderer(tmPopupBar, _T("BORDER"), m_ctrlPopupBorder, _T("POPMENU_BRD"));
        CString strResizeBar;
        if (tmPopupBar.ExtractTag(_T("RESIZEBAR"), strResizeBar)) {
            CQelPTagManager tmResizeBar(strResizeBar);
            ReadStyleRenderer(tmResizeBar, _T("BACK"), m_ctrlPopupResizeBar, _T("POPMENU_RSB"));
            ReadStyleImages(tmResizeBar, _T("ICON_HV"), m_PopupResizeBar_HV, _T("POPMENU_RSB_ICON_HV"));
            ReadStyleImages(tmResizeBar, _T("ICON_HVT"), m_PopupResizeBar_HVT, _T("POPMENU_RSB_ICON_HVT"));
            ReadStyleImages(tmResizeBar, _T("ICON_V"), m_PopupResizeBar_V, _T("POPMENU_RSB_ICON_V"));
        }
    }

    if (tm.ExtractTag(_T("STATUSBAR"), strSection)) {
        CQelPTagManager tmStatusBar(strSection);
        m_clrStatusBarText = m_clrMenuBarBtnText;
        m_clrStatusBarTextDisabled = m_clrMenuBarBtnTextDisabled;
        m_clrExtenedStatusBarTextDisabled = m_clrMenuBarBtnTextDisabled;
        ReadStyleRenderer(tmStatusBar, _T("BACK"), m_ctrlStatusBarBack, _T("SB_BACK"));
        ReadStyleRenderer(tmStatusBar, _T("BACK_EXT"), m_ctrlStatusBarBack_Ext, _T("SB_BACK_EXT"));
        ReadStyleImages(tmStatusBar, _T("PANEBORDER"), m_StatusBarPaneBorder, _T("SB_PANEBRD"));
        ReadStyleImages(tmStatusBar, _T("SIZEBOX"), m_StatusBarSizeBox, _T("SB_SIZEBOX"));
        tmStatusBar.ReadColor(_T("TextNormal"), m_clrStatusBarText);
        tmStatusBar.ReadColor(_T("TextDisabled"), m_clrStatusBarTextDisabled);
        tmStatusBar.ReadColor(_T("TextExtendedDisabled"), m_clrExtenedStatusBarTextDisabled);
    }

    if (tm.ExtractTag(_T("CAPTIONBAR"), strSection)) {
        CQelPTagManager tmCaptionBar(strSection);
        tmCaptionBar.ReadColor(_T("GradientLight"), m_clrCaptionBarGradientLight);
        tmCaptionBar.ReadColor(_T("GradientDark"), m_clrCaptionBarGradientDark);
        tmCaptionBar.ReadColor(_T("TextNormal"), m_clrCaptionBarText);
        m_clrCaptionBarTextMsg = m_clrCaptionBarText;
        tmCaptionBar.ReadColor(_T("TextMessage"), m_clrCaptionBarTextMsg);
    }

    if (tm.ExtractTag(_T("SCROLLBAR"), strSection)) {
        CQelPTagManager tmScrollBar(strSection);
        const LPCTSTR kDirections[ScrollBarDirections] = {_T("HORZ"), _T("VERT")};
        const LPCTSTR kLetters[ScrollBarDirections] = {_T("H"), _T("V")};
        for (int nDir = 0; nDir < ScrollBarDirections; nDir++) {
            CString strDirection;
            if (!tmScrollBar.ExtractTag(kDirections[nDir], strDirection)) continue;
            CQelPTagManager tmDirection(strDirection);
            for (int nVariant = 0; nVariant < ScrollBarVariants; nVariant++) {
                // Renderer, key, image id "SB_<letter>_<key>".
                const struct {
                    CQelPControlRenderer& renderer;
                    LPCTSTR lpszKey;
                } kKeys[] = {
                    {m_ctrlScrollBar_Back[nDir][nVariant], _T("BACK_")},
                    {m_ctrlScrollBar_Item[nDir][nVariant], _T("ITEM_")},
                    {m_ctrlScrollBar_ThumbBack[nDir][nVariant], _T("THUMB_BACK_")},
                    {m_ctrlScrollBar_ThumbIcon[nDir][nVariant], _T("THUMB_ICON_")},
                };
                for (const auto& key : kKeys) {
                    CString strKey;
                    strKey.Format(_T("%s%d"), key.lpszKey, nVariant + 1);
                    ReadStyleRenderer(tmDirection, strKey, key.renderer,
                                      CString(_T("SB_")) + kLetters[nDir] + _T("_") + strKey);
                }
            }
        }
    }
    return TRUE;
}

void CQelPVisualManager2007::ReadToolBarGradients(CQelPTagManager& tm, COLORREF clrBarLight, COLORREF clrBarDark,
                                                  const ToolBarGradientTargets& targets) {
    targets.clrLight = clrBarLight;
    targets.clrDark = clrBarDark;
    targets.clrMedium = CQelPDrawManager::MixColorsWeighted(clrBarDark, clrBarLight, 1.0, 1, 1);
    tm.ReadColor(_T("GradientLight"), targets.clrLight);
    tm.ReadColor(_T("GradientDark"), targets.clrDark);
    targets.clrVertLight = targets.clrLight;
    tm.ReadColor(_T("GradientVertLight"), targets.clrVertLight);
    targets.clrVertDark = targets.clrDark;
    tm.ReadColor(_T("GradientVertDark"), targets.clrVertDark);
}

// ---------------------------------------------------------------------------
// Scroll bars

int CQelPVisualManager2007::GetScrollBarImageSet(const CQelPScrollBar* pScrollBar) {
    return pScrollBar != NULL && pScrollBar->m_ScrollBarStyle == 2 ? 0 : 1;
}

void CQelPVisualManager2007::OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                  BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnScrollBarDrawThumb(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bDisabled);
        return;
    }
    const int nDir = bHorz ? ScrollBarHorz : ScrollBarVert;
    const int nSet = GetScrollBarImageSet(pScrollBar);
    m_ctrlScrollBar_Back[nDir][nSet].Draw(pDC, rect, 0);
    if (bDisabled) return;
    // Styles from type 20 leave a pixel of the track on both sides.
    if (GetStyleType() > 19) {
        if (bHorz)
            rect.DeflateRect(0, 1);
        else
            rect.DeflateRect(1, 0);
    }
    const int nImage = bPressed ? 2 : bHighlighted ? 1 : 0;
    m_ctrlScrollBar_ThumbBack[nDir][nSet].Draw(pDC, rect, nImage);
    // The grip, when the thumb has room for it.
    CQelPControlRenderer& icon = m_ctrlScrollBar_ThumbIcon[nDir][nSet];
    const CSize sizeIcon = icon.GetParams().m_rectImage.Size();
    if (rect.Width() - 4 > sizeIcon.cx && rect.Height() - 4 > sizeIcon.cy) {
        rect.OffsetRect(1, 1);
        icon.FillInterior(pDC, rect, 1, 1, nImage);
    }
}

void CQelPVisualManager2007::OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                   BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnScrollBarDrawButton(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                      bDisabled);
        return;
    }
    const int nDir = bHorz ? ScrollBarHorz : ScrollBarVert;
    const int nSet = GetScrollBarImageSet(pScrollBar);
    const BOOL bOwnColors = ScrollBarHasOwnColors(pScrollBar);
    m_ctrlScrollBar_Back[nDir][nSet].Draw(pDC, rect, 0);
    if (!bDisabled) {
        if (GetStyleType() > 19) {
            if (bHorz)
                rect.DeflateRect(0, 1);
            else
                rect.DeflateRect(1, 0);
        }
        const int nImage = bPressed ? 3 : bHighlighted ? 2 : bOwnColors ? 1 : 0;
        m_ctrlScrollBar_Item[nDir][nSet].Draw(pDC, rect, nImage);
    }
    int nGlyph;
    if (bHorz)
        nGlyph = bFirst ? CQelPMenuImages::IdArrowLeftTab3d : CQelPMenuImages::IdArrowRightTab3d;
    else
        nGlyph = bFirst ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowDownLarge;
    int nVariant = bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack2;
    // The first set's own-coloured arrows under the black style.
    if (nSet == 0 && !bOwnColors && GetStyle() == 1) nVariant = CQelPMenuImages::ImageLtGray;
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, nVariant);
}

void CQelPVisualManager2007::OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                       BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnScrollBarFillBackground(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                          bDisabled);
        return;
    }
    m_ctrlScrollBar_Back[bHorz ? ScrollBarHorz : ScrollBarVert][GetScrollBarImageSet(pScrollBar)].Draw(
        pDC, rect, bPressed ? 1 : 0);
}
