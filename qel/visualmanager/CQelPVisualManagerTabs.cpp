// CQelPVisualManager, tabs area (slots 97-128): the strip of the library's
// tab windows. Erasing the strip and the frame, the shape, background and
// content of each tab, close and pin buttons on tabs, the strip's navigation
// buttons, the resize bar, the pointer line of pointer-style strips, the
// dots of centered strips, the frame colours, and the answers the tab window
// asks the look for.
//
// The tab window's style tells the shape: flat (styles 1 and 2), overlapped
// (4), sloped (5), stepped (6 and 7) and shapeless (8); every other style
// draws 3-D tabs. Overlapped and sloped tabs are "shaped". A tab window in
// the dialog look (a property sheet's strip outside visual-manager mode)
// takes the system button colours instead of the theme colours.
#include <algorithm>
#include <vector>

#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

using namespace QelBaseLook;

namespace {

BOOL IsShaped(CQelPBaseTabWnd* pTabWnd) { return pTabWnd->IsSlantedTab() || pTabWnd->IsCompactSlantedTab(); }

BOOL IsAbove(CQelPBaseTabWnd* pTabWnd) { return pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_TOP; }

// Draws a line between two points with the pen selected.
void Line(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// Selects a region made from points as the clip region.
void ClipToPolygon(CDC* pDC, const POINT* pts, int nCount) {
    CRgn rgn;
    rgn.CreatePolygonRgn(pts, nCount, WINDING);
    pDC->SelectClipRgn(&rgn);
}

// The outline of a stepped tab (styles 6 and 7), down the left side and back
// up the right side, with the content's left and right edges.
std::vector<POINT> SteppedOutline(const CRect& rectTab, BOOL bAbove, int& nContentLeft, int& nContentRight) {
    const int left = rectTab.left, right = rectTab.right, top = rectTab.top, bottom = rectTab.bottom;
    std::vector<POINT> pointsLeft = {{left, top}, {left, top + 2}};
    std::vector<POINT> pointsRight = {{right, top}, {right, top + 2}};
    int x = left + 1, u = right - 1, y = top + 2;
    for (; y < bottom - 4; x++, u--, y += 2) {
        pointsLeft.push_back({x, y});
        pointsLeft.push_back({x, y + 2});
        pointsRight.push_back({u, y});
        pointsRight.push_back({u, y + 2});
    }
    if (bAbove) {
        x--;
        u++;
    }
    nContentLeft = x - 1;
    nContentRight = u + 1;
    for (; y < bottom - 1; x++, u--, y++) {
        pointsLeft.push_back({x, y});
        pointsLeft.push_back({x + 1, y + 1});
        pointsRight.push_back({u, y});
        pointsRight.push_back({u - 1, y + 1});
        if (y + 2 == bottom) {
            pointsLeft.push_back({x + 1, y + 1});
            pointsLeft.push_back({x + 3, y + 1});
            pointsRight.push_back({u, y + 1});
            pointsRight.push_back({u - 2, y + 1});
        }
    }
    pointsLeft.push_back({x + 2, bottom});
    pointsRight.push_back({u - 2, bottom});

    std::vector<POINT> outline = pointsLeft;
    outline.insert(outline.end(), pointsRight.rbegin(), pointsRight.rend());
    if (bAbove) {
        for (POINT& pt : outline) pt.y = top + bottom - pt.y;
    }
    return outline;
}

}  // namespace

// ---- Erasing ------------------------------------------------------------------------------------------

void CQelPVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* /*pTabWnd*/) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

BOOL CQelPVisualManager::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL) return FALSE;
    const COLORREF clrActive = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    if (clrActive == QelNoColor) return FALSE;
    pDC->FillSolidRect(rect, clrActive);
    return TRUE;
}

void CQelPVisualManager::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* /*pButton*/,
                                           CQelPBaseTabWnd* /*pTabWnd*/) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

// ---- One tab ----------------------------------------------------------------------------------------------

void CQelPVisualManager::OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                       CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || pTabWnd->IsPointerTab()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (bIsActive && pTabWnd->GetTabBkColor(iTab) == QelNoColor && (IsShaped(pTabWnd) || pTabWnd->IsRoundedTab()) &&
        !gd.IsHighContrastScheme()) {
        pDC->FillRect(rectFill, const_cast<CBrush*>(&gd.brWindow));
        return;
    }
    FillWithBrush(pDC, rectFill, pbrFill);
}

void CQelPVisualManager::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    ScopedClipRegion keepClip(pDC);

    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    CRect rectClipBox;
    pDC->GetClipBox(rectClipBox);
    const BOOL bAbove = IsAbove(pTabWnd);
    const int left = rectTab.left, top = rectTab.top, right = rectTab.right, bottom = rectTab.bottom;
    const int h = rectTab.Height();
    CRect rectContent = rectTab;
    CRect rectStrip;
    pTabWnd->GetTabsRect(rectStrip);

    if (pTabWnd->IsPointerTab()) {
        // Shapeless: only the content.
    } else if (pTabWnd->IsFlatTab()) {
        const int m = pTabWnd->GetTabsHeight() / 2;
        POINT pts[4];
        if (bAbove) {
            pts[0] = {left + m, top + 1};
            pts[1] = {left, bottom};
            pts[2] = {right, bottom};
            pts[3] = {right - m, top + 1};
            rectContent.top = top + 1;
            rectContent.left = left + 2;
        } else {
            pts[0] = {left, top};
            pts[1] = {left + m, bottom - 1};
            pts[2] = {right - m, bottom - 1};
            pts[3] = {right, top};
            rectContent.bottom = bottom - 1;
        }
        COLORREF clrFill = clrTab;
        if (clrFill == QelNoColor && bIsActive) clrFill = GetActiveTabBackColor(pTabWnd);
        CBrush brFill;
        CBrush* pOldBrush = NULL;
        if (clrFill != QelNoColor) {
            brFill.CreateSolidBrush(clrFill);
            pOldBrush = pDC->SelectObject(&brFill);
        }
        pDC->Polygon(pts, 4);
        if (pOldBrush != NULL) pDC->SelectObject(pOldBrush);
    } else if (pTabWnd->IsRoundedTab()) {
        int nContentLeft = left, nContentRight = right;
        const std::vector<POINT> outline = SteppedOutline(rectTab, bAbove, nContentLeft, nContentRight);
        {
            ScopedClipRegion keepStripClip(pDC);
            ClipToPolygon(pDC, outline.data(), (int)outline.size());
            CBrush brFill(clrTab != QelNoColor ? clrTab : gd.clrBtnFace);
            OnFillTabArea(pDC, rectTab, &brFill, iTab, bIsActive, pTabWnd);
        }
        CPen penShadow(PS_SOLID, 1, gd.clrThemeShadow);
        CPen* pOldPen = pDC->SelectObject(&penShadow);
        const int nCentre = (left + right) / 2;
        for (size_t i = 0; i + 1 < outline.size(); i += 2) {
            POINT p1 = outline[i], p2 = outline[i + 1];
            if (p1.y > p2.y) std::swap(p1, p2);
            if (p1.x > nCentre && p2.x > nCentre) {
                p1.x--;
                p2.x--;
            }
            Line(pDC, p1.x, p1.y, p2.x, p2.y);
        }
        pDC->SelectObject(pOldPen);
        rectContent.left = nContentLeft;
        rectContent.right = nContentRight;
    } else {
        const BOOL bShaped = IsShaped(pTabWnd);
        const BOOL bOverlapped = pTabWnd->IsSlantedTab();
        const int s = (bOverlapped && !bIsActive && !pTabWnd->IsFirstTab(iTab)) ? h : 0;
        if (left + s + 10 > rectStrip.right || right - 10 <= rectStrip.left) return;

        // The shaped outline, cut at the strip's right edge.
        POINT P[8];
        BOOL bCut = FALSE;
        if (bShaped) {
            const int xs[8] = {left, left, left + 2, left + h, left + h + 4, right - 2, right, right};
            const int yAbove[8] = {bottom, bottom, bottom, top + 2, top, top, top + 2, bottom};
            const int yBelow[8] = {top - 1, top - 1, top - 1, bottom - 3, bottom - 1, bottom - 1, bottom - 3, top - 1};
            for (int i = 0; i < 8; i++) {
                P[i].x = xs[i];
                P[i].y = bAbove ? yAbove[i] : yBelow[i];
                if (P[i].x > rectStrip.right) {
                    P[i].x = rectStrip.right;
                    bCut = TRUE;
                }
            }
        }

        if (clrTab != QelNoColor || bShaped || m_bAlwaysFillTabs) {
            CBrush brFill(clrTab != QelNoColor ? clrTab : gd.clrBtnFace);
            if (bShaped) {
                ScopedClipRegion keepStripClip(pDC);
                ClipToPolygon(pDC, P, 8);
                OnFillTabArea(pDC, rectTab, &brFill, iTab, bIsActive, pTabWnd);
            } else {
                CRect rectFill = rectTab;
                rectFill.DeflateRect(1, 0);
                if (bAbove) {
                    rectFill.top++;
                } else {
                    rectFill.bottom--;
                }
                rectFill.right = std::min(rectFill.right, rectStrip.right);
                OnFillTabArea(pDC, rectFill, &brFill, iTab, bIsActive, pTabWnd);
            }
        }

        if (bShaped) {
            CRect rectClient;
            pTabWnd->GetClientRect(rectClient);
            pDC->ExcludeClipRect(rectClient.left, rectClient.top, rectStrip.left, rectClient.bottom);
            if (!bIsActive && !pTabWnd->IsFirstTab(iTab) && iTab != pTabWnd->GetFirstShownTab()) {
                CRect rectCovered = rectStrip;
                rectCovered.right = left + h - 10;
                const int nExtend = pTabWnd->IsCompactSlantedTab() ? 2 : 1;
                if (bAbove) {
                    rectCovered.bottom += nExtend;
                } else {
                    rectCovered.top -= nExtend;
                }
                pDC->ExcludeClipRect(rectCovered);
            }
            pDC->Polyline(P, 8);
            if (bCut) Line(pDC, rectStrip.right, top, rectStrip.right, bottom);
            pDC->ExcludeClipRect(right, rectStrip.top, rectStrip.right, rectStrip.bottom);
        }

        // Pens: from the look, or from the tab's own colour for an inactive tab.
        const BOOL bDark = IsDarkTheme();
        COLORREF clrHighlight = bDark ? gd.clrThemeDkShadow : gd.clrThemeHilite;
        COLORREF clrShadow = bDark ? gd.clrThemeLight : gd.clrThemeShadow;
        COLORREF clrDarkPen = bDark ? gd.clrThemeHilite : gd.clrThemeDkShadow;
        if (!bIsActive && clrTab != QelNoColor && gd.nBitsPerPixel > 8 && !gd.IsHighContrastScheme()) {
            clrHighlight = CQelPDrawManager::ScaleColorPercent(clrTab, 120);
            clrShadow = clrTab;
            clrDarkPen = CQelPDrawManager::ScaleColorPercent(clrTab, 95);
        }
        CPen penHighlight(PS_SOLID, 1, clrHighlight);
        CPen penShadow(PS_SOLID, 1, clrShadow);
        CPen penDark(PS_SOLID, 1, clrDarkPen);
        CPen* pOldPen = pDC->SelectObject(&penHighlight);

        if (bShaped && bAbove) {
            Line(pDC, P[2].x + 1, P[2].y, P[3].x + 1, P[3].y);
            Line(pDC, P[3].x + 1, P[3].y, P[3].x + 2, P[3].y);
            Line(pDC, P[3].x + 2, P[3].y, P[3].x + 3, P[3].y);
            Line(pDC, P[4].x - 1, P[4].y + 1, P[5].x + 1, P[5].y + 1);
            if (!bIsActive && !bCut && m_b3DTabOutline) {
                pDC->SelectObject(&penShadow);
                Line(pDC, P[6].x - 2, P[6].y - 1, P[6].x - 1, P[6].y - 1);
            }
            Line(pDC, P[6].x - 1, P[6].y, P[7].x - 1, P[7].y);
        } else if (bShaped) {
            if (!bCut) Line(pDC, P[6].x - 1, P[6].y, P[7].x - 1, P[7].y - (bIsActive ? 1 : 0));
        } else {
            ScopedClipRegion keepCutClip(pDC);
            if (right > rectStrip.right) {
                CRgn rgnCut;
                rgnCut.CreateRectRgn(left, top, rectStrip.right, bottom);
                pDC->SelectClipRgn(&rgnCut, RGN_AND);
            }
            CPen* pPenDark = m_b3DTabOutline ? &penDark : &penShadow;
            CPen* pPenHighlight = m_b3DTabOutline ? &penHighlight : &penShadow;
            if (bAbove) {
                pDC->SelectObject(pPenDark);
                pDC->MoveTo(right, bIsActive ? bottom : bottom - 1);
                pDC->LineTo(right, top + 2);
                pDC->LineTo(right - 2, top);
                pDC->SelectObject(pPenHighlight);
                pDC->LineTo(left + 2, top);
                pDC->LineTo(left, top + 2);
                pDC->LineTo(left, bottom);
                if (m_b3DTabOutline) {
                    pDC->SelectObject(&penShadow);
                    Line(pDC, right - 1, bIsActive ? bottom : bottom - 1, right - 1, top + 1);
                }
            } else {
                pDC->SelectObject(pPenHighlight);
                pDC->MoveTo(left, top);
                pDC->LineTo(left, bottom - 2);
                pDC->SelectObject(pPenDark);
                pDC->LineTo(left + 2, bottom);
                pDC->LineTo(right - 2, bottom);
                pDC->LineTo(right, bottom - 2);
                pDC->LineTo(right, top - 1);
                if (m_b3DTabOutline) {
                    pDC->SelectObject(&penShadow);
                    pDC->MoveTo(left + 3, bottom - 1);
                    pDC->LineTo(right - 2, bottom - 1);
                    pDC->LineTo(right - 1, bottom - 2);
                    pDC->LineTo(right - 1, top - 1);
                }
            }
        }

        // The active tab's band over the line to the content.
        if (bIsActive) {
            const int y = bAbove ? bottom : top - 2;
            CRect rectBand(left, y, right, y + 2);
            if (pTabWnd->IsCompactSlantedTab()) rectBand.left += 3;
            if (bOverlapped) {
                rectBand.OffsetRect(1, 0);
                rectBand.left++;
            }
            if (clrTab != QelNoColor) {
                pDC->FillSolidRect(rectBand, clrTab);
            } else if (bShaped) {
                pDC->FillSolidRect(rectBand, bDark ? gd.clrThemeFace : gd.clrWindow);
            } else {
                pDC->FillRect(rectBand, const_cast<CBrush*>(&gd.brThemeFace));
            }
        }
        pDC->SelectObject(pOldPen);

        if (bShaped) {
            int d = h;
            int e = g_QelGlobalUtils.ScaleByDPI(CQelPBaseTabWnd::TabImageMargin);
            const BOOL bActiveSloped = bIsActive && pTabWnd->IsCompactSlantedTab();
            if (bActiveSloped) {
                d = d * 3 / 4;
                e = e * 3 / 4;
            }
            rectContent.left += d;
            rectContent.right -= e;
            if (bActiveSloped && pTabWnd->HasImage(iTab))
                rectContent.OffsetRect(g_QelGlobalUtils.ScaleByDPI(CQelPBaseTabWnd::TabImageMargin), 0);
        }
    }

    // The content, in the tab's own text colour when it has one.
    const COLORREF clrTabText = pTabWnd->GetTabTextColor(iTab);
    const COLORREF clrOldText = clrTabText != QelNoColor ? pDC->SetTextColor(clrTabText) : QelNoColor;
    if (pTabWnd->IsSlantedTab() || pTabWnd->IsCompactSlantedTab())
        rectContent.right = std::min(rectContent.right, rectStrip.right - 2);
    CRgn rgnClipBox;
    rgnClipBox.CreateRectRgnIndirect(rectClipBox);
    pDC->SelectClipRgn(&rgnClipBox);
    OnDrawTabContent(pDC, rectContent, iTab, bIsActive, pTabWnd, QelNoColor);
    if (clrOldText != QelNoColor) pDC->SetTextColor(clrOldText);
}

void CQelPVisualManager::OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd,
                                          COLORREF clrText) {
    if (pDC == NULL || pTabWnd == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    m_nDrawnTab = iTab;

    if (bIsActive && pTabWnd->GetActiveTabTextColor() != gd.clrWindowText) clrText = pTabWnd->GetActiveTabTextColor();

    // A shapeless strip marks a tab's own colour with a band next to the content.
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    if (pTabWnd->IsPointerTab() && clrTab != QelNoColor) FillTabColorBand(pDC, rectTab, !IsAbove(pTabWnd), 2, clrTab);

    if (pTabWnd->HasTabCloseButtons()) {
        CRect rectClose;
        BOOL bHot = FALSE, bPressed = FALSE;
        if (pTabWnd->GetTabCloseButton(iTab, rectClose, &bHot, &bPressed) && !rectClose.IsRectEmpty()) {
            rectTab.right = rectClose.left;
            OnDrawTabCloseButton(pDC, rectClose, pTabWnd, bHot, bPressed, FALSE);
        }
    }

    CString strLabel;
    pTabWnd->GetTabLabel(iTab, strLabel);
    if (pTabWnd->IsUpperCaseLabels()) strLabel.MakeUpper();
    const UINT uiNoPrefix = pTabWnd->IsDrawNoPrefix() ? DT_NOPREFIX : 0;
    COLORREF clrOldText = QelNoColor;

    if (pTabWnd->IsFlatTab()) {
        if (clrText != QelNoColor) clrOldText = pDC->SetTextColor(clrText);
        pDC->DrawText(strLabel, rectTab, DT_CENTER | DT_VCENTER | DT_SINGLELINE | uiNoPrefix);
    } else {
        HICON hIcon = pTabWnd->GetTabHicon(iTab);
        CImageList* pImages = pTabWnd->GetImageList();
        const int iImage = (int)pTabWnd->GetTabIcon(iTab);
        const BOOL bHasImage = hIcon != NULL || (pImages != NULL && iImage != -1);
        const CSize sizeImage = bHasImage ? pTabWnd->GetImageSize() : CSize(0, 0);
        const int nImageMargin = g_QelGlobalUtils.ScaleByDPI(CQelPBaseTabWnd::TabImageMargin);
        if (rectTab.Width() >= sizeImage.cx + 2 * nImageMargin) {
            const int xImage = rectTab.left + g_QelGlobalUtils.ScaleByDPI(4);
            if (hIcon != NULL) {
                const CSize sizeIcon = pTabWnd->m_bIconsFixedSize ? sizeImage : g_QelGlobalUtils.GetIconSize(hIcon);
                ::DrawIconEx(pDC->GetSafeHdc(), xImage, rectTab.top + (rectTab.Height() - sizeIcon.cy) / 2, hIcon,
                             sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
            } else if (bHasImage) {
                pImages->Draw(pDC, iImage, CPoint(xImage, rectTab.top + (rectTab.Height() - sizeImage.cy) / 2),
                              ILD_TRANSPARENT);
            }
            CRect rectText = rectTab;
            rectText.left += sizeImage.cx + 2 * g_QelGlobalUtils.ScaleByDPI(3);
            if (rectText.Width() < 2 * sizeImage.cx && !pTabWnd->IsRoundedTab())
                rectText.right -= g_QelGlobalUtils.ScaleByDPI(3);
            const COLORREF clr = clrText != QelNoColor ? clrText : GetTabTextColor(pTabWnd, iTab, bIsActive);
            if (clr != QelNoColor) clrOldText = pDC->SetTextColor(clr);
            UINT uiFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | uiNoPrefix;
            if (IsShaped(pTabWnd)) uiFormat |= DT_CENTER;
            pDC->DrawText(strLabel, rectText, uiFormat);
        }
    }
    if (clrOldText != QelNoColor) pDC->SetTextColor(clrOldText);
    m_nDrawnTab = -1;
}

// ---- Buttons on tabs and on the strip ---------------------------------------------------------------

void CQelPVisualManager::OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* /*pTabWnd*/, int nImageId,
                                              BOOL bHighlighted, BOOL bPressed, BOOL /*bDisabled*/) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (bHighlighted) pDC->FillRect(rect, const_cast<CBrush*>(&gd.brThemeFace));
    CQelPMenuImages::DrawCentered(pDC, nImageId, rect, CQelPMenuImages::ImageBlack);
    if (bHighlighted) {
        if (bPressed) {
            pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeHilite);
        } else {
            pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeDkShadow);
        }
    }
}

void CQelPVisualManager::OnDrawTabCloseButton(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, BOOL bHighlighted,
                                              BOOL bPressed, BOOL bDisabled) {
    OnDrawTabButtonImage(pDC, rect, pTabWnd, CQelPMenuImages::IdClose, bHighlighted, bPressed, bDisabled);
}

void CQelPVisualManager::OnDrawTabPinButton(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, BOOL bPinned,
                                            BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    OnDrawTabButtonImage(pDC, rect, pTabWnd, bPinned ? CQelPMenuImages::IdPinVert : CQelPMenuImages::IdPinHorz,
                         bHighlighted, bPressed, bDisabled);
}

void CQelPVisualManager::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                                CQelPBaseTabWnd* /*pTabWnd*/) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bPushed = pButton != NULL && pButton->IsPushed() && pButton->IsHighlighted();
    if (bPushed || (uiState & ODS_SELECTED) != 0) {
        pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeHilite);
        rect.left += 2;
        rect.top += 2;
    } else {
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeDkShadow);
    }
    rect.DeflateRect(2, 2);
}

// ---- Separators, pointer line, dots -----------------------------------------------------------------------

void CQelPVisualManager::OnDrawTabSeparator(CDC* pDC, CWnd* /*pWndOwner*/, BOOL bVertical, CRect rect, CBrush* pbrBack,
                                            CPen* pPen) {
    if (pDC == NULL) return;
    FillWithBrush(pDC, rect, pbrBack);
    if (pPen == NULL) return;
    CPen* pOldPen = pDC->SelectObject(pPen);
    pDC->MoveTo(rect.left, rect.top);
    if (bVertical) {
        pDC->LineTo(rect.left, rect.bottom);
    } else {
        pDC->LineTo(rect.right, rect.top);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPVisualManager::OnDrawTabPointer(CDC* pDC, CQelPBaseTabWnd* pTabWnd, const RECT* pRectStrip,
                                          int nPointerHeight, const RECT* pRectActiveTab) {
    if (pDC == NULL || pTabWnd == NULL || pRectStrip == NULL) return;
    const COLORREF clr = GetTabPointerColor(pTabWnd);
    const CRect rectStrip(*pRectStrip);
    const BOOL bAbove = IsAbove(pTabWnd);
    const int y = bAbove ? rectStrip.bottom - nPointerHeight / 2 : rectStrip.top + nPointerHeight / 2;
    CQelPDrawManager dm(*pDC);
    if (pRectActiveTab == NULL || ::IsRectEmpty(pRectActiveTab)) {
        dm.DrawLine(rectStrip.left, y, rectStrip.right, y, clr);
        return;
    }
    const int s = nPointerHeight - nPointerHeight / 5;
    const int c = (pRectActiveTab->left + pRectActiveTab->right) / 2;
    const int x1 = c - s / 2;
    const int x2 = x1 + s - 1;
    const int yApex = bAbove ? y - s / 2 - 1 : y + s / 2 + 1;
    dm.DrawLine(rectStrip.left, y, x1, y, clr);
    if (pTabWnd->GetSafeHwnd() != NULL && (pTabWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
        dm.DrawLineAntiAliased(x2, y, c, yApex, clr);
        dm.DrawLineAntiAliased(c, yApex, x1, y, clr);
    } else {
        dm.DrawLineAntiAliased(x1, y, c, yApex, clr);
        dm.DrawLineAntiAliased(c, yApex, x2, y, clr);
    }
    dm.DrawLine(x2, y, rectStrip.right, y, clr);
}

COLORREF CQelPVisualManager::GetTabPointerColor(CQelPBaseTabWnd* /*pTabWnd*/) { return g_QelGlobalData.clrThemeShadow; }

int CQelPVisualManager::OnDrawTabDot(CDC* pDC, CQelPBaseTabWnd* pTabWnd, int nShape, const RECT* pRect, int iTab,
                                     BOOL bIsActive, BOOL bHighlighted) {
    if (pDC == NULL || pRect == NULL || (nShape != 0 && nShape != 1)) return nShape - 1;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDialog = pTabWnd != NULL && pTabWnd->IsDialogControl();
    const COLORREF clrBorder = bDialog ? gd.clrBtnShadow : gd.clrThemeShadow;
    const COLORREF clrSelected = bDialog ? ::GetSysColor(COLOR_HIGHLIGHT) : gd.clrHilite;
    const BOOL bMarked = bIsActive || bHighlighted;
    COLORREF clrFill = bMarked ? clrSelected : clrBorder;
    const COLORREF clrLine = clrFill;
    CRect rect(*pRect);
    const COLORREF clrTab = pTabWnd != NULL ? pTabWnd->GetTabBkColor(iTab) : QelNoColor;
    if (rect.Width() >= 8 && clrTab != QelNoColor) {
        clrFill = clrTab;
        if (!bMarked) rect.DeflateRect(2, 2);
    }
    CQelPDrawManager dm(*pDC);
    if (nShape == 0) {
        dm.DrawEllipse(rect, clrFill, clrLine);
    } else {
        dm.DrawRect(rect, clrFill, clrLine);
    }
    return nShape;
}

// ---- Frame colours and border ------------------------------------------------------------------------------

void CQelPVisualManager::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                           COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                           COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDialog = pTabWnd != NULL && pTabWnd->IsDialogControl();
    clrDark = bDialog ? gd.clrBtnShadow : gd.clrThemeShadow;
    clrBlack = bDialog ? gd.clrBtnText : gd.clrThemeText;
    clrHighlight =
        (pTabWnd != NULL && pTabWnd->IsCompactSlantedTab()) ? clrDark : (bDialog ? gd.clrBtnHilite : gd.clrThemeHilite);
    clrFace = bDialog ? gd.clrBtnFace : gd.clrThemeFace;
    if (pTabWnd != NULL && pTabWnd->IsSlantedTab()) {
        const COLORREF clrActive = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
        if (clrActive != QelNoColor) clrFace = clrActive;
    }
    clrDarkShadow = bDialog ? gd.clrBtnDkShadow : gd.clrThemeDkShadow;
    clrLight = bDialog ? gd.clrBtnLight : gd.clrThemeLight;
    pbrFace = bDialog ? &gd.brBtnFace : &gd.brThemeFace;
    pbrBlack = &gd.brBtnDkShadow;
}

void CQelPVisualManager::OnDrawTabBorder(CDC* pDC, CQelPBaseTabWnd* pTabWnd, CRect rectBorder, COLORREF clrBorder,
                                         CPen* pPen) {
    if (pDC == NULL || pTabWnd == NULL) return;
    pDC->Draw3dRect(rectBorder, clrBorder, clrBorder);
    if (pTabWnd->IsSlantedTab() || pPen == NULL) return;
    int w = 0;
    if (pTabWnd->IsKindOf(RUNTIME_CLASS(CQelPTabWnd)) && !((CQelPTabWnd*)pTabWnd)->IsDrawFrame())
        w = pTabWnd->GetTabBorderSize();
    const int y = IsAbove(pTabWnd) ? rectBorder.top : rectBorder.bottom - 1;
    CPen* pOldPen = pDC->SelectObject(pPen);
    pDC->MoveTo(rectBorder.left, y);
    pDC->LineTo(rectBorder.right - 1 - w, y);
    pDC->SelectObject(pOldPen);
}

// ---- Answers ----------------------------------------------------------------------------------------------------

BOOL CQelPVisualManager::IsTabHoverTracked() { return FALSE; }
BOOL CQelPVisualManager::QueryHoverTracking() { return FALSE; }
COLORREF CQelPVisualManager::GetTabTextColor(CQelPBaseTabWnd* /*pTabWnd*/, int /*iTab*/, BOOL /*bIsActive*/) {
    return QelNoColor;
}
int CQelPVisualManager::GetTabImageOffset(CQelPBaseTabWnd* /*pTabWnd*/) { return 0; }
int CQelPVisualManager::GetTabExtraHeight(CQelPBaseTabWnd* /*pTabWnd*/) { return g_QelGlobalUtils.ScaleByDPI(2); }
COLORREF CQelPVisualManager::GetActiveTabBackColor(CQelPBaseTabWnd* /*pTabWnd*/) { return QelNoColor; }
int CQelPVisualManager::GetMDITabsStyle() { return -1; }
BOOL CQelPVisualManager::QueryMDITabsOption() { return TRUE; }
int CQelPVisualManager::GetDockingTabStyle() { return -1; }
BOOL CQelPVisualManager::QueryTabbedPaneOption() { return TRUE; }
BOOL CQelPVisualManager::UsesUpperCaseTabLabels() { return FALSE; }
BOOL CQelPVisualManager::QueryTabbedBarOption() { return FALSE; }
BOOL CQelPVisualManager::QueryElementLook() { return FALSE; }
int CQelPVisualManager::GetActiveTabExtraHeight(CQelPBaseTabWnd* /*pTabWnd*/) { return 0; }
int CQelPVisualManager::GetMDITabsBorderSize(CQelPBaseTabWnd* /*pTabWnd*/, CQelPButton* /*pButton*/) { return -1; }
BOOL CQelPVisualManager::HasTabCustomColor(CQelPBaseTabWnd* pTabWnd, int iTab) {
    return pTabWnd != NULL && pTabWnd->IsPointerTab() && pTabWnd->GetTabBkColor(iTab) != QelNoColor;
}
