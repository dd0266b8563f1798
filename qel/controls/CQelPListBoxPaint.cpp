// The painting of CQelPListBox: item height, the whole list and one item
// (icon or image column, caption line, check box, pin, description lines).
// Colours and glyphs come from the current visual manager in visual-manager
// mode and from QelGlobalData in the classic look.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPListBox.h"
#include "CQelPMemDC.h"
#include "CQelPPropertySheet.h"
#include "CQelPStatic.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {
// DrawText formats of the item title and the description lines.
const UINT kItemTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;  // 0x8824
const UINT kDescriptionFormat = DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX;             // 0x8810

// A colour light enough for the white pin glyph.
BOOL IsLightColor(COLORREF clr) {
    return clr != QelNoColor && GetRValue(clr) > 192 && GetGValue(clr) > 192 && GetBValue(clr) > 192;
}
}  // namespace

// ---- Item height ----------------------------------------------------------------

int CQelPListBox::RecalcItemHeight() {
    if (m_nTextHeight < 1) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
        m_nTextHeight = tm.tmHeight;
    }
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const int nPad = m_nDescriptionLines != 0 ? g_QelGlobalUtils.ScaleByDPI(4) : 0;
    const int nCheckHeight = m_bHasCheckBoxes ? pVM->GetCheckBoxSize().cy + 4 : 0;
    int nImageHeight = m_sizeImage.cy != 0 ? m_sizeImage.cy + g_QelGlobalUtils.ScaleByDPI(4) : 0;
    if (m_bHasPins)
        nImageHeight =
            std::max(nImageHeight, (int)std::max(pVM->GetListImageSize(TRUE).cy, pVM->GetListImageSize(FALSE).cy));
    int nTextHeight;
    if (m_bPropSheetNavigator)
        nTextHeight = m_nTextHeight * 9 / 5;
    else if (m_nDescriptionLines <= 0 || m_bAddingCaption)  // a negative count is no description line
        nTextHeight = m_nTextHeight + nPad + (GetSafeHwnd() != NULL && IsFixedWithStrings() ? 0 : 2);
    else
        nTextHeight = (m_nTextHeight + nPad) * (m_nDescriptionLines + 1);
    int nExtra = 0;
    if (m_bVisualManagerStyle) nExtra = m_nVMExtraHeight = pVM->GetListBoxItemExtraHeight(this);
    return std::max(nTextHeight, std::max(nImageHeight, nCheckHeight)) + nExtra;
}

// ---- Painting -------------------------------------------------------------------

void CQelPListBox::OnPaint() {
    if (!IsOwnerDrawn()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPMemDC memDC(dc, this);
    CDC& dcDraw = memDC.GetDC();
    dcDraw.IntersectClipRect(rectClient);
    OnDraw(&dcDraw);
}

LRESULT CQelPListBox::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if (!IsOwnerDrawn() || !(lParam & PRF_CLIENT)) return Default();
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    OnDraw(pDC);
    return 0;
}

BOOL CQelPListBox::OnEraseBkgnd(CDC* pDC) {
    if (!IsOwnerDrawn()) return (BOOL)Default();
    // The paint fills everything; only a horizontally scrolled wide list
    // lets the system erase what lies beyond its items.
    if (GetHorizontalExtent() > 0 && GetScrollPos(SB_HORZ) > 0) return (BOOL)Default();
    (void)pDC;
    return TRUE;
}

void CQelPListBox::OnNcPaint() {
    Default();
    if (!((GetExStyle() & WS_EX_CLIENTEDGE) || (GetStyle() & WS_BORDER))) return;
    if (!(m_bVisualManagerStyle || m_bOnGlass)) return;
    BOOL bOldGlass = g_bDrawOnGlass;
    g_bDrawOnGlass = m_bOnGlass;
    CQelPVisualManager::GetInstance()->OnDrawWindowBorder(this);
    g_bDrawOnGlass = bOldGlass;
}

void CQelPListBox::OnFillBackground(CDC* pDC, CRect rectClient, COLORREF* pclrText) {
    if (m_bVisualManagerStyle) {
        const COLORREF clrText = CQelPVisualManager::GetInstance()->OnFillListBox(pDC, this, rectClient);
        if (pclrText != NULL && clrText != QelNoColor) *pclrText = clrText;
        return;
    }
    ::FillRect(pDC->GetSafeHdc(), rectClient, g_QelGlobalData.brWindow);
}

COLORREF CQelPListBox::OnFillItem(CDC* pDC, int nIndex, CRect rect, BOOL bHot, BOOL bSelected, BOOL* pbFocusDrawn) {
    if (m_bVisualManagerStyle)
        return CQelPVisualManager::GetInstance()->OnFillListBoxItem(pDC, this, nIndex, rect, bHot, bSelected);
    ::FillRect(pDC->GetSafeHdc(), rect, g_QelGlobalData.brHilite);
    if (bHot) {
        pDC->DrawFocusRect(rect);
        if (pbFocusDrawn != NULL) *pbFocusDrawn = TRUE;
    }
    return g_QelGlobalData.clrTextHilite;
}

void CQelPListBox::OnFillRect(CDC* pDC, CRect rect, int /*nIndex*/, COLORREF clr) { pDC->FillSolidRect(rect, clr); }

COLORREF CQelPListBox::GetItemTextColor(int nIndex) {
    return CQelPVisualManager::GetInstance()->GetListBoxItemTextColor(this, nIndex);
}

void CQelPListBox::OnDraw(CDC* pDC) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const BOOL bHotLook = m_bHighlightHot && m_bVisualManagerStyle;
    const int nScrollPos = GetScrollPos(SB_VERT);
    if (m_bToolTipsDirty || (m_nToolTipScrollPos >= 0 && m_nToolTipScrollPos != nScrollPos)) {
        m_bToolTipsDirty = FALSE;
        m_nToolTipScrollPos = nScrollPos;
        if (m_pToolTip != NULL) RebuildToolTips();
    }
    if (m_hFont != NULL && ::GetObjectType(m_hFont) != OBJ_FONT) {
        m_hFont = NULL;
        m_nTextHeight = -1;
    }

    CRect rectClient;
    GetClientRect(rectClient);
    const int nHorzPos = GetScrollPos(SB_HORZ);
    const DWORD dwStyle = GetStyle();
    COLORREF clrDefault = g_QelGlobalData.clrWindowText;
    OnFillBackground(pDC, rectClient, &clrDefault);

    if (m_bBackstageMode && m_bPropSheetNavigator) {
        // The active page's background image may reach under the list.
        if (CQelPPropertySheet* pSheet = DYNAMIC_DOWNCAST(CQelPPropertySheet, GetParent()))
            pSheet->DrawPageImageOnList(pDC, this);
        CQelPStatic wndSeparator;
        wndSeparator.m_bBackstageMode = TRUE;
        pVM->OnDrawSeparatorLine(pDC, &wndSeparator,
                                 CRect(rectClient.right - 3, rectClient.top, rectClient.right - 2, rectClient.bottom),
                                 FALSE);
    }

    const int nTop = GetTopIndex();
    const int nCount = GetCount();
    if (nTop == LB_ERR || nCount <= 0) return;
    pDC->SetBkMode(TRANSPARENT);
    HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(),
                                      m_hFont != NULL ? m_hFont : (HFONT)g_QelGlobalData.fontRegular.GetSafeHandle());

    // The selected items.
    CArray<int, int> arSel;
    int nSelCount = GetSelCount();
    if (nSelCount == LB_ERR || (dwStyle & LBS_NOSEL)) {
        int nCur = GetCurSel();
        if (nCur >= 0) arSel.Add(nCur);
    } else if (nSelCount > 0) {
        arSel.SetSize(nSelCount);
        GetSelItems(nSelCount, arSel.GetData());
    }
    auto isSelected = [&arSel](int n) {
        for (INT_PTR i = 0; i < arSel.GetSize(); i++)
            if (arSel[i] == n) return TRUE;
        return FALSE;
    };
    const BOOL bFocused = ::GetFocus() == GetSafeHwnd();
    BOOL bFocusDrawn = FALSE;
    const int nHorzExtent = GetHorizontalExtent();
    const BOOL bWindowEnabled = IsWindowEnabled();

    for (int nIndex = nTop; nIndex < nCount; nIndex++) {
        CRect rect;
        if (GetItemRect(nIndex, rect) == LB_ERR) break;
        if (rect.bottom < rectClient.top || rect.top > rectClient.bottom) break;
        if (nHorzExtent > rect.Width()) rect.right = rect.left + nHorzExtent;
        rect.OffsetRect(-nHorzPos, 0);
        rect.DeflateRect(2, 0);

        const BOOL bCaption = IsCaptionItem(nIndex);
        CRect rectPin(0, 0, 0, 0);
        if (m_bHasPins && !bCaption) {
            rectPin = rect;
            rectPin.left = rect.right - PinZoneWidth();
            rect.right = rectPin.left;
        }
        const BOOL bSelected = isSelected(nIndex);
        const BOOL bHighlighted = nIndex == m_nHotItem || (bSelected && bFocused);

        COLORREF clrText = QelNoColor;
        if (((bHighlighted && !m_bHotPin && bHotLook) || bSelected) && !bCaption && !(dwStyle & LBS_NOSEL))
            clrText = OnFillItem(pDC, nIndex, rect, bHighlighted && bHotLook, bSelected, &bFocusDrawn);

        const BOOL bDisabled = !(bWindowEnabled && IsItemEnabled(nIndex));
        if (bDisabled) clrText = pVM->GetDisabledTextColor();
        pDC->SetTextColor(clrText == QelNoColor ? clrDefault : clrText);

        OnDrawItem(pDC, rect, nIndex);

        if (bFocused && !bFocusDrawn && !bCaption && !(dwStyle & LBS_NOSEL)) {
            BOOL bFocusHere;
            if (dwStyle & LBS_MULTIPLESEL)
                bFocusHere = nIndex == GetCurSel();
            else if (dwStyle & LBS_EXTENDEDSEL)
                bFocusHere = (arSel.IsEmpty() && nIndex == GetCaretIndex()) ||
                             (!bHotLook && nIndex == m_nHotItem && (::GetKeyState(VK_LBUTTON) & 0x8000));
            else
                bFocusHere = arSel.IsEmpty() && nIndex == GetCaretIndex();
            if (bFocusHere) {
                pDC->DrawFocusRect(rect);
                bFocusDrawn = TRUE;
            }
        }

        if (!rectPin.IsRectEmpty()) {
            BOOL bPinHot = FALSE;
            COLORREF clrPin = clrDefault;
            if (nIndex == m_nHotItem && m_bHotPin) {
                bPinHot = TRUE;
                clrPin = OnFillItem(pDC, nIndex, rectPin, TRUE, FALSE, &bFocusDrawn);
            }
            const BOOL bPinned = IsItemPinned(nIndex);
            CSize sizePin = pVM->GetListImageSize(bPinned);
            CRect rectGlyph(CPoint(rectPin.left + (rectPin.Width() - sizePin.cx) / 2,
                                   rectPin.top + (rectPin.Height() - sizePin.cy) / 2),
                            sizePin);
            pVM->OnDrawPinButton(pDC, rectGlyph, bPinned, !IsLightColor(clrPin), bPinHot, FALSE, bDisabled);
        }
    }
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

// ---- One item -------------------------------------------------------------------

void CQelPListBox::OnDrawItem(CDC* pDC, CRect rect, int nIndex) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const BOOL bCaption = IsCaptionItem(nIndex);
    const int nPad = g_QelGlobalUtils.ScaleByDPI(4);
    const int nLineHeight = GetLineHeight();

    if (m_bHasColorMarkers) {
        COLORREF clrMarker = GetItemColor(nIndex);
        const int nMarker = g_QelGlobalUtils.ScaleByDPI(6);
        if (clrMarker != QelNoColor) {
            CRect rectMarker(rect.left, rect.top, rect.left + nMarker, rect.bottom);
            rectMarker.DeflateRect(g_QelGlobalUtils.ScaleByDPI(1), g_QelGlobalUtils.ScaleByDPI(1));
            OnFillRect(pDC, rectMarker, nIndex, clrMarker);
        }
        rect.left += nMarker;
    }

    CFont* pOldFont = NULL;
    if (bCaption) {
        pOldFont = pDC->SelectObject(&g_QelGlobalData.fontLarge);
    } else {
        if (m_bHasCheckBoxes) {
            CRect rectCheck = GetCheckBoxRect(rect);
            rect.left = rectCheck.right;
            const BOOL bHot = m_bHotCheck && nIndex == m_nHotItem;
            const BOOL bEnabled = IsWindowEnabled() && IsItemEnabled(nIndex) && IsCheckEnabled(nIndex);
            const int nCheck = GetCheck(nIndex);
            if (m_bVisualManagerStyle)
                pVM->OnDrawCheckBoxEx(pDC, rectCheck, nCheck, bHot, FALSE, bEnabled);
            else if (!pVM->DrawThemedCheckBox(pDC, rectCheck, bHot, nCheck, bEnabled, FALSE))
                pVM->CQelPVisualManager::OnDrawCheckBoxEx(pDC, rectCheck, nCheck, bHot, FALSE, bEnabled);
        }

        // The image column: present while any item owns an icon or this one an image.
        HICON hIcon = GetItemIcon(nIndex);
        CSize sizeImage = m_sizeImage;
        if (hIcon != NULL) {
            ICONINFO ii = {};
            if (::GetIconInfo(hIcon, &ii)) {
                BITMAP bm = {};
                if (ii.hbmColor != NULL && ::GetObject(ii.hbmColor, sizeof(bm), &bm)) {
                    sizeImage = CSize(bm.bmWidth, bm.bmHeight);
                } else if (ii.hbmMask != NULL && ::GetObject(ii.hbmMask, sizeof(bm), &bm)) {
                    sizeImage = CSize(bm.bmWidth, bm.bmHeight / 2);
                }
                if (ii.hbmColor != NULL) ::DeleteObject(ii.hbmColor);
                if (ii.hbmMask != NULL) ::DeleteObject(ii.hbmMask);
            }
        } else if (sizeImage.cx == 0 && sizeImage.cy == 0 && m_nIconCount > 0) {
            sizeImage = CSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
        }
        const int nImage = (m_hImageList != NULL || m_Images.GetCount() > 0) ? GetItemImage(nIndex) : -1;
        if (m_nIconCount < 1 && nImage < 0) {
            rect.DeflateRect(nPad, 0);
        } else {
            CRect rectBand = rect;
            if (m_bHasDescriptions && m_nDescriptionLines > 0 && sizeImage.cy < rect.Height() / 2) {
                rectBand.DeflateRect(0, nLineHeight / 3);
                rectBand.bottom = rectBand.top + rectBand.Height() / (m_nDescriptionLines + 1);
            }
            const int x = rect.left + nPad;
            const int y = std::max(rectBand.top, rectBand.top + (rectBand.Height() - (int)sizeImage.cy) / 2);
            if (hIcon != NULL)
                ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, sizeImage.cx, sizeImage.cy, 0, NULL, DI_NORMAL);
            else if (m_hImageList != NULL && nImage >= 0)
                ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), x, y, ILD_TRANSPARENT);
            else if (nImage >= 0)
                m_Images.DrawEx(pDC, CRect(CPoint(x, y), sizeImage), nImage, 0, 0, CRect(0, 0, 0, 0), 255);
            rect.left += sizeImage.cx + std::max((int)sizeImage.cx / 3, 2 * nPad);
            rect.right -= 2 * nPad;
        }
    }

    CString strText;
    if (GetStyle() & LBS_HASSTRINGS) GetText(nIndex, strText);

    if (bCaption) {
        int nTextHeight = 0;
        if (!strText.IsEmpty()) {
            COLORREF clrCaption = GetItemTextColor(nIndex);
            COLORREF clrOld = clrCaption != QelNoColor ? pDC->SetTextColor(clrCaption) : pDC->GetTextColor();
            nTextHeight = OnDrawItemText(pDC, rect, nIndex, strText, kItemTextFormat);
            pDC->SetTextColor(clrOld);
        }
        // The look's owner-drawn-item query answers whether captions get their line.
        if (pVM->IsListBoxItemOwnerDrawn(this)) {
            const int y = rect.CenterPoint().y + nTextHeight / 2;
            CRect rectLine(rect.left, y, rect.right - nPad - 1, y + 1);
            CQelPStatic wndSeparator;
            wndSeparator.m_bBackstageMode = m_bBackstageMode;
            if (!g_QelGlobalData.IsHighContrastScheme() && pVM->UsesOwnerDrawSeparator(&wndSeparator)) {
                pVM->OnDrawSeparatorLine(pDC, &wndSeparator, rectLine, TRUE);
            } else {
                CPen pen(PS_SOLID, 1, g_QelGlobalData.clrBtnShadow);
                CPen* pOldPen = pDC->SelectObject(&pen);
                pDC->MoveTo(rectLine.left, y);
                pDC->LineTo(rectLine.right, y);
                pDC->SelectObject(pOldPen);
            }
        }
        pDC->SelectObject(pOldFont);
        return;
    }

    // Description lines below the title; a negative count has none (it would
    // split the item into no lines at all).
    if (m_bHasDescriptions && m_nDescriptionLines > 0) {
        CFont* pTitleFont = m_hFont != NULL ? CFont::FromHandle(m_hFont) : &g_QelGlobalData.fontBold;
        CFont* pOld = pDC->SelectObject(pTitleFont);
        rect.DeflateRect(0, nLineHeight / 3);
        CRect rectTitle = rect;
        rectTitle.bottom = rectTitle.top + rect.Height() / (m_nDescriptionLines + 1);
        OnDrawItemText(pDC, rectTitle, nIndex, strText, kItemTextFormat);
        pDC->SelectObject(pOld);
        CString strDescription = GetItemDescription(nIndex);
        if (!strDescription.IsEmpty()) {
            CRect rectDescription = rect;
            rectDescription.top = rectTitle.bottom;
            OnDrawItemDescription(pDC, rectDescription, nIndex, strDescription, kDescriptionFormat);
        }
        return;
    }
    OnDrawItemText(pDC, rect, nIndex, strText, kItemTextFormat);
}

int CQelPListBox::OnDrawItemText(CDC* pDC, CRect rect, int /*nIndex*/, const CString& strText, UINT nFormat) {
    if (!(GetStyle() & LBS_USETABSTOPS) || m_arTabStops.IsEmpty()) {
        CString str = strText;
        return pDC->DrawText(str, rect, nFormat);
    }
    // Tab stops are anchored at the drawn text's left edge.
    CSize size;
    ::GetTextExtentPoint32(pDC->GetSafeHdc(), strText, strText.GetLength(), &size);
    const int y = rect.top + std::max(0, (rect.Height() - (int)size.cy) / 2);
    ::TabbedTextOut(pDC->GetSafeHdc(), rect.left, y, strText, strText.GetLength(), (int)m_arTabStops.GetSize(),
                    m_arTabStops.GetData(), rect.left);
    return size.cy;
}

int CQelPListBox::OnDrawItemDescription(CDC* pDC, CRect rect, int /*nIndex*/, const CString& strText, UINT nFormat) {
    CString str = strText;
    return pDC->DrawText(str, rect, nFormat);
}
