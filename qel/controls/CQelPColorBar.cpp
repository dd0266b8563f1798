// The colour bar and its cells (see the header).
#include <afxdlgs.h>

#include <math.h>

#include "CQelPColorBar.h"
#include "CQelPColorDialog.h"
#include "CQelPColorMenuButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPPopupMenu.h"
#include "CQelPVisualManager.h"
#include "QelColorNameMap.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

CMap<UINT, UINT, COLORREF, COLORREF> QelColorsByCommand;

IMPLEMENT_SERIAL(CQelPToolBarColorButton, CQelPToolbarButton, 1)
IMPLEMENT_SERIAL(CQelPColorBar, CQelPPopupMenuBar, 1)

BEGIN_MESSAGE_MAP(CQelPColorBar, CQelPPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPColorBar::OnMouseLeave)
    ON_MESSAGE(WM_SETFONT, &CQelPColorBar::OnSetFontMsg)
    ON_MESSAGE(WM_GETFONT, &CQelPColorBar::OnGetFontMsg)
    ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

namespace {

// The engraved frame of a disabled cell.
void DrawEngraved(CDC* pDC, CRect rect) {
    pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeHilite, g_QelGlobalData.clrThemeShadow);
    rect.OffsetRect(1, 1);
    pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeHilite);
}
}  // namespace

// ---- The cells -----------------------------------------------------------------------------

CQelPToolBarColorButton::CQelPToolBarColorButton(COLORREF color, BOOL bIsAutomatic, BOOL bIsOther,
                                                 LPCTSTR lpszColorName, BOOL bHighlight, BOOL bIsDocument,
                                                 BOOL bIsCurrentColor)
    : m_Color(color),
      m_bHighlight(bHighlight),
      m_bIsAutomatic(bIsAutomatic),
      m_bIsOther(bIsOther),
      m_bIsLabel(FALSE),
      m_bIsDocument(bIsDocument),
      m_bIsCurrentColor(bIsCurrentColor),
      m_pParentBar(NULL) {
    m_strText = lpszColorName != NULL ? lpszColorName : _T("");
    m_bText = TRUE;
    m_bImage = FALSE;
    m_bLocked = TRUE;
}

CQelPToolBarColorButton::CQelPToolBarColorButton(LPCTSTR lpszCaption, BOOL bIsDocument)
    : CQelPToolBarColorButton(QelNoColor, FALSE, FALSE, lpszCaption, FALSE, bIsDocument, FALSE) {
    m_bIsLabel = TRUE;
}

void CQelPToolBarColorButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarButton::OnParentChanged(pWndParent);
    m_pParentBar = DYNAMIC_DOWNCAST(CQelPColorBar, pWndParent);
}

BOOL CQelPToolBarColorButton::OnToolHitTest(const CWnd*, TTTOOLINFOW* pTI) {
    if (pTI == NULL || IsDisabled() || !CQelPToolBar::ShowTooltips) return FALSE;
    CString strText = m_strText;
    if (IsSwatch()) {
        if (!QelColorNameMap.Lookup(m_Color, strText))
            strText.Format(_T("Hex={%02X,%02X,%02X}"), GetRValue(m_Color), GetGValue(m_Color), GetBValue(m_Color));
    }
    return FillToolInfo(pTI, strText);
}

void CQelPToolBarColorButton::OnDraw(CDC* pDC, const CRect& rectCell, CQelPToolBarImages*, BOOL bHorz, BOOL,
                                     BOOL bHighlight, BOOL, BOOL) {
    CPalette* pOldPalette = m_pParentBar != NULL ? m_pParentBar->SelectPalette(pDC) : NULL;
    const UINT nSavedStyle = m_nStyle;
    const BOOL bDisabled = (m_nStyle & TBBS_DISABLED) != 0;
    if (m_bHighlight) m_nStyle |= TBBS_CHECKED;

    CRect rect = rectCell;
    if (m_bIsOther) rect.DeflateRect(0, 1);
    FillBackground(pDC, rect, bHighlight && !m_bIsLabel);

    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const BOOL bDrawBorders = m_pParentBar == NULL || m_pParentBar->IsDrawBorders();
    if (!bDisabled && !m_bIsLabel && HasHotBorder() && bDrawBorders && QelCustomizeMode == NULL && pVM != NULL) {
        int nState = -1;
        if (m_nStyle & (TBBS_CHECKED | TBBS_PRESSED))
            nState = CQelPVisualManager::ButtonsIsPressed;
        else if (bHighlight && !(m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)))
            nState = CQelPVisualManager::ButtonsIsHighlighted;
        if (nState >= 0) pVM->OnFillButtonInterior(pDC, this, rect, (CQelPVisualManager::QelButtonState)nState);
    }

    CRect rectInner = rect;
    rectInner.DeflateRect(2, 2);

    if (IsSwatch()) {
        if (!bDisabled) {
            CBrush br(PALETTERGB(GetRValue(m_Color), GetGValue(m_Color), GetBValue(m_Color)));
            CPen pen(PS_SOLID, 1, g_QelGlobalData.clrThemeShadow);
            CBrush* pOldBrush = pDC->SelectObject(&br);
            CPen* pOldPen = pDC->SelectObject(&pen);
            pDC->Rectangle(rectInner.left, rectInner.top, rectInner.right - 1, rectInner.bottom - 1);
            pDC->SelectObject(pOldPen);
            pDC->SelectObject(pOldBrush);
        }
    } else {
        CRect rectText = rect;
        if (m_bIsAutomatic && m_Color != QelNoColor) {
            CRect box = rectInner;
            box.DeflateRect(3, 3);
            box.right = box.left + box.Height();
            if (!bDisabled) {
                CBrush br(PALETTERGB(GetRValue(m_Color), GetGValue(m_Color), GetBValue(m_Color)));
                CPen pen(PS_SOLID, 1, g_QelGlobalData.clrThemeShadow);
                CBrush* pOldBrush = pDC->SelectObject(&br);
                CPen* pOldPen = pDC->SelectObject(&pen);
                pDC->Rectangle(box);
                pDC->SelectObject(pOldPen);
                pDC->SelectObject(pOldBrush);
            } else {
                DrawEngraved(pDC, box);
            }
            rectText.left = box.right + 2;
        }
        COLORREF clrText = g_QelGlobalData.clrGrayedText;
        if (!bDisabled || m_bIsLabel) {
            clrText =
                pVM != NULL ? pVM->GetToolbarButtonTextColor(this, CQelPVisualManager::ButtonsIsRegular) : QelNoColor;
            if (clrText == QelNoColor) clrText = g_QelGlobalData.clrBtnText;
        }
        CFont* pOldFont = !bHorz ? pDC->SelectObject(&g_QelGlobalData.fontRegular) : NULL;
        pDC->SetTextColor(clrText);
        pDC->SetBkMode(TRANSPARENT);
        UINT uiFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | (m_bIsLabel ? DT_LEFT : DT_CENTER);
        pDC->DrawText(m_strText, rectText, uiFormat);
        if (pOldFont != NULL) pDC->SelectObject(pOldFont);
    }

    if (!m_bIsOther && !m_bIsLabel) {
        if (!bDisabled)
            pDC->Draw3dRect(rectInner, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeShadow);
        else
            DrawEngraved(pDC, rectInner);
    }

    if (pOldPalette != NULL) pDC->SelectPalette(pOldPalette, FALSE);
    m_nStyle = nSavedStyle;
}

// ---- The bar: construction ---------------------------------------------------------------

void CQelPColorBar::CommonInit() {
    m_bActiveInCustomizeMode = FALSE;
    m_nNumColumns = 0;
    m_nNumRowsHorz = 0;
    m_nNumColumnsVert = 0;
    m_BoxSize = CSize(0, 0);
    m_nRowHeight = 0;
    m_ColorSelected = QelNoColor;
    m_ColorAutomatic = QelNoColor;
    m_nCommandID = 0;
    m_bStdColorDlg = FALSE;
    m_bIsEnabled = TRUE;
    m_bIsTearOff = TRUE;
    m_bShowDocColorsWhenDocked = FALSE;
    m_pWndGridOwner = NULL;
    m_hBarFont = NULL;
    m_ptOffset = CPoint(0, 0);
    m_nVertMargin = 4;
    m_nHorzMargin = 4;
    m_lstDocColors.RemoveAll();
}

CQelPColorBar::CQelPColorBar() { CommonInit(); }

CQelPColorBar::CQelPColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor,
                             LPCTSTR lpszOtherColor, LPCTSTR lpszDocColors, CList<COLORREF, COLORREF>& lstDocColors,
                             int nColumns, int nRowsDockHorz, int nColDockVert, COLORREF colorAutomatic,
                             UINT nCommandID) {
    CommonInit();
    m_colors.Copy(colors);
    m_ColorSelected = color;
    m_strAutoColor = lpszAutoColor != NULL ? lpszAutoColor : _T("");
    m_strOtherColor = lpszOtherColor != NULL ? lpszOtherColor : _T("");
    m_strDocColors = lpszDocColors != NULL ? lpszDocColors : _T("");
    m_lstDocColors.AddTail(&lstDocColors);
    m_nNumColumns = nColumns;
    m_nNumRowsHorz = nRowsDockHorz;
    m_nNumColumnsVert = nColDockVert;
    m_ColorAutomatic = colorAutomatic;
    m_nCommandID = nCommandID;
    m_bIsTearOff = FALSE;
    m_bShowDocColorsWhenDocked = TRUE;
}

CQelPColorBar::CQelPColorBar(CQelPColorBar& src, UINT uiCommandID) {
    CommonInit();
    m_nNumColumns = src.m_nNumColumns;
    m_nNumRowsHorz = src.m_nNumRowsHorz;
    m_nNumColumnsVert = src.m_nNumColumnsVert;
    m_colors.Copy(src.m_colors);
    m_ColorSelected = src.m_ColorSelected;
    m_ColorAutomatic = src.m_ColorAutomatic;
    m_strAutoColor = src.m_strAutoColor;
    m_strOtherColor = src.m_strOtherColor;
    m_strDocColors = src.m_strDocColors;
    m_lstDocColors.AddTail(&src.m_lstDocColors);
    m_bStdColorDlg = src.m_bStdColorDlg;
    m_nCommandID = uiCommandID;
    m_bIsTearOff = TRUE;
    m_bShowDocColorsWhenDocked = FALSE;
}

CQelPColorBar::~CQelPColorBar() {}

// ---- Palettes ----------------------------------------------------------------------------

BOOL CQelPColorBar::CreatePaletteFromColors(const CArray<COLORREF, COLORREF>& arColors, CPalette& palette) {
    palette.DeleteObject();
    const int nCount = (int)arColors.GetSize();
    if (g_QelGlobalData.nBitsPerPixel != 8 || nCount == 0) return FALSE;
    const int n = std::min(nCount, 100);
    CArray<BYTE, BYTE> buffer;
    buffer.SetSize(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * n);
    LOGPALETTE* pLP = (LOGPALETTE*)buffer.GetData();
    pLP->palVersion = 0x300;
    pLP->palNumEntries = (WORD)n;
    for (int i = 0; i < n; i++) {
        pLP->palPalEntry[i].peRed = GetRValue(arColors[i]);
        pLP->palPalEntry[i].peGreen = GetGValue(arColors[i]);
        pLP->palPalEntry[i].peBlue = GetBValue(arColors[i]);
        pLP->palPalEntry[i].peFlags = 0;
    }
    return palette.CreatePalette(pLP);
}

void CQelPColorBar::FillColorsFromPalette(CPalette* pPalette, CArray<COLORREF, COLORREF>& colors) {
    HPALETTE hPalette =
        pPalette != NULL ? (HPALETTE)pPalette->GetSafeHandle() : (HPALETTE)::GetStockObject(DEFAULT_PALETTE);
    WORD nEntries = 0;
    if (hPalette != NULL) ::GetObject(hPalette, sizeof(WORD), &nEntries);
    if (pPalette == NULL) nEntries = 20;
    colors.SetSize(nEntries);
    for (int i = 0; i < nEntries; i++) {
        PALETTEENTRY pe = {};
        ::GetPaletteEntries(hPalette, i, 1, &pe);
        colors[i] = RGB(pe.peRed, pe.peGreen, pe.peBlue);
    }
}

CPalette* CQelPColorBar::SelectPalette(CDC* pDC) {
    if (g_QelGlobalData.nBitsPerPixel != 8) {
        if (m_Palette.GetSafeHandle() != NULL) m_Palette.DeleteObject();
        return NULL;
    }
    if (m_Palette.GetSafeHandle() == NULL) CreatePaletteFromColors(m_colors, m_Palette);
    if (m_Palette.GetSafeHandle() == NULL) return NULL;
    CPalette* pOld = pDC->SelectPalette(&m_Palette, FALSE);
    pDC->RealizePalette();
    return pOld;
}

// ---- Creation ------------------------------------------------------------------------------

BOOL CQelPColorBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, CPalette* pPalette, int nColumns,
                           int nRowsDockHorz, int nColDockVert) {
    if (m_colors.GetSize() == 0) {
        m_nNumColumns = nColumns;
        m_nNumRowsHorz = nRowsDockHorz;
        m_nNumColumnsVert = nColDockVert;
        FillColorsFromPalette(pPalette, m_colors);
    }
    return CQelPToolBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CQelPColorBar::CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, int nColumns, CPalette* pPalette) {
    EnableScaledSizes(FALSE);
    if (nColumns < 1) {
        nColumns = -1;
        int k = 20;
        if (pPalette != NULL) k = pPalette->GetEntryCount();
        const int W = rect.Width() - 2 * m_nHorzMargin;
        const int H = rect.Height() - 2 * m_nVertMargin;
        for (int c = k; c >= 1; c--) {
            if (W / c != 0 && (k / c) * (W / c) > H) {
                nColumns = c + 1;
                break;
            }
        }
    }
    if (!Create(pParentWnd, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, nID, pPalette, nColumns, 0, 0)) return FALSE;
    SetBarStyle(GetBarStyle() & ~(CBRS_GRIPPER | CBRS_BORDER_ANY));
    MoveWindow(rect);
    FitBoxesToClient(TRUE, TRUE);
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_pOwnerWnd = pParentWnd;
    m_nCommandID = nID;
    m_bRouteThroughFrame = FALSE;
    InheritParentVisualStyle(pParentWnd);
    return TRUE;
}

int CQelPColorBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPPopupMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    m_BoxSize = sizeImage;
    // A bar with its own font makes its cells at least as large as its text.
    HFONT hFont = m_hBarFont;
    if (hFont != NULL) {
        CClientDC dc(this);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        const int nMin = std::max<int>(tm.tmHeight, tm.tmAveCharWidth);
        m_BoxSize.cx = std::max<int>(m_BoxSize.cx, nMin);
        m_BoxSize.cy = std::max<int>(m_BoxSize.cy, nMin);
    }
    m_BoxSize.cx += g_QelGlobalUtils.ScaleByDPI(1);
    m_BoxSize.cy += g_QelGlobalUtils.ScaleByDPI(1);
    m_nRowHeight = m_BoxSize.cy * 3 / 2;
    m_bTrackFocus = FALSE;
    Rebuild();
    // The grid's palette sees every click, so that one outside closes it.
    if (m_pWndGridOwner != NULL) SetCapture();
    return 0;
}

void CQelPColorBar::OnDestroy() {
    CQelPGridCtrl* pGrid = m_pWndGridOwner;
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL) {
        if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
        pGrid->SetFocus();
        pGrid->ResetColorItemPopup();
    }
    CQelPPopupMenuBar::OnDestroy();
}

LRESULT CQelPColorBar::OnSetFontMsg(WPARAM wParam, LPARAM) {
    m_hBarFont = (HFONT)wParam;
    return 0;
}

LRESULT CQelPColorBar::OnGetFontMsg(WPARAM, LPARAM) { return (LRESULT)m_hBarFont; }

// ---- Cells and layout -----------------------------------------------------------------------

void CQelPColorBar::Rebuild() {
    if (GetSafeHwnd() == NULL) return;
    RemoveAllButtons();
    BOOL bFound = FALSE;
    if (!m_strAutoColor.IsEmpty()) {
        InsertButton(
            new CQelPToolBarColorButton(m_ColorAutomatic, TRUE, FALSE, m_strAutoColor, m_ColorSelected == QelNoColor));
        bFound = m_ColorSelected == QelNoColor;
    }
    for (int i = 0; i < m_colors.GetSize(); i++) {
        const BOOL bMatch = m_colors[i] == m_ColorSelected;
        InsertButton(new CQelPToolBarColorButton(m_colors[i], FALSE, FALSE, NULL, bMatch));
        if (bMatch) bFound = TRUE;
    }
    if (!m_strDocColors.IsEmpty() && !m_lstDocColors.IsEmpty()) {
        InsertSeparator();
        InsertButton(new CQelPToolBarColorButton(m_strDocColors, TRUE));
        for (POSITION pos = m_lstDocColors.GetHeadPosition(); pos != NULL;) {
            COLORREF color = m_lstDocColors.GetNext(pos);
            InsertButton(
                new CQelPToolBarColorButton(color, FALSE, FALSE, NULL, !bFound && color == m_ColorSelected, TRUE));
        }
    }
    if (!m_strOtherColor.IsEmpty()) {
        InsertSeparator();
        InsertButton(new CQelPToolBarColorButton(QelNoColor, FALSE, TRUE, m_strOtherColor));
        InsertButton(new CQelPToolBarColorButton(m_ColorSelected, FALSE, FALSE, NULL, !bFound, FALSE, TRUE));
    }
}

CSize CQelPColorBar::GetGridSize(BOOL bVertical) const {
    const int n = (int)m_colors.GetSize();
    int nColumns = 0, nRows = 0;
    if (m_bIsTearOff && !IsFloating() && !bVertical && m_nNumRowsHorz > 0) {
        nRows = m_nNumRowsHorz;
        nColumns = (n + nRows - 1) / nRows;
    } else if (m_bIsTearOff && !IsFloating() && m_nNumColumnsVert > 0) {
        nColumns = m_nNumColumnsVert;
        nRows = (n + nColumns - 1) / nColumns;
    } else {
        nColumns = m_nNumColumns > 0 ? m_nNumColumns : (int)sqrt((double)n) + 1;
        nRows = (n + nColumns - 1) / nColumns;
    }
    return CSize(nColumns, nRows);
}

int CQelPColorBar::GetExtraHeight(int nNumColumns) const {
    int e = 0;
    if (!m_strAutoColor.IsEmpty())
        e = m_nRowHeight;
    else if (!m_strOtherColor.IsEmpty())
        e = m_nVertMargin;
    if (!m_strOtherColor.IsEmpty()) e += m_nRowHeight;
    if (!m_strDocColors.IsEmpty() && !m_lstDocColors.IsEmpty() && (m_bShowDocColorsWhenDocked || IsFloating()) &&
        nNumColumns > 0) {
        const int nDocs = (int)m_lstDocColors.GetCount();
        e += (nDocs + nNumColumns - 1) / nNumColumns * m_BoxSize.cy + m_nVertMargin + m_nRowHeight + 4;
    }
    return e;
}

CSize CQelPColorBar::CalcBarSize(BOOL bVertical) {
    CSize grid = GetGridSize(bVertical);
    return CSize(grid.cx * m_BoxSize.cx + 2 * m_nHorzMargin,
                 grid.cy * m_BoxSize.cy + GetExtraHeight(grid.cx) + 2 * m_nVertMargin);
}

void CQelPColorBar::AdjustLayout() {
    if (m_bSuppressLayout || GetSafeHwnd() == NULL) return;
    LayoutButtons();
    Invalidate();
}

void CQelPColorBar::LayoutButtons() {
    if (GetSafeHwnd() == NULL || m_bSuppressLayout) return;
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(m_ptOffset.x + m_nHorzMargin, m_ptOffset.y + m_nVertMargin);
    int x = rect.left, y = rect.top;
    BOOL bShowCurrent = m_strAutoColor.IsEmpty() || m_ColorSelected != QelNoColor;
    BOOL bLastWasSeparator = FALSE;
    const int nTextRow = m_nRowHeight - m_nVertMargin / 2;

    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        CRect rectButton(0, 0, 0, 0);
        if (pButton->IsSeparator()) {
            if (!bLastWasSeparator) {
                if (x > rect.left) {
                    x = rect.left;
                    y += m_BoxSize.cy + m_nVertMargin;
                }
                rectButton = CRect(rect.left, y, rect.right, y + 2);
                y += 4;
            }
        } else {
            CQelPToolBarColorButton* pCell = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, pButton);
            if (pCell == NULL) continue;  // not a colour cell: keeps its rectangle
            if (pCell->m_bIsDocument && !m_bShowDocColorsWhenDocked && !IsFloating()) {
                // hidden document block
            } else if (pCell->m_bIsAutomatic || pCell->m_bIsOther || pCell->m_bIsLabel) {
                if (x > rect.left) {
                    x = rect.left;
                    y += m_BoxSize.cy + m_nVertMargin;
                }
                if (pCell->m_bIsOther && bShowCurrent) {
                    rectButton = CRect(x, y, rect.right - m_BoxSize.cx, y + nTextRow);
                    x = rect.right - m_BoxSize.cx;
                    y += (nTextRow - m_BoxSize.cy) / 2;
                } else {
                    rectButton = CRect(x, y, rect.right, y + nTextRow);
                    x = rect.left;
                    y += nTextRow;
                }
                if (pCell->m_bIsOther) rectButton.DeflateRect(m_nHorzMargin / 2, m_nVertMargin / 2);
            } else {
                if (x + m_BoxSize.cx > rect.right) {
                    x = rect.left;
                    y += m_BoxSize.cy;
                }
                if (!(pCell->m_bIsCurrentColor && !bShowCurrent)) {
                    rectButton = CRect(x, y, x + m_BoxSize.cx, y + m_BoxSize.cy);
                    x += m_BoxSize.cx;
                }
                if (!pCell->m_bIsCurrentColor && pCell->m_Color == m_ColorSelected) bShowCurrent = FALSE;
            }
        }
        if (!rectButton.IsRectEmpty()) bLastWasSeparator = pButton->IsSeparator();
        pButton->SetRect(rectButton);
    }
    UpdateTooltips();
}

void CQelPColorBar::FitBoxesToClient(BOOL bSquare, BOOL bCentre) {
    if (GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    const int h = rectClient.Height(), w = rectClient.Width();
    m_ptOffset = CPoint(0, 0);
    // The cell height, then the cell width, step by step towards the client size.
    int nStep = CalcBarSize(TRUE).cy < h ? 1 : -1;
    for (int guard = 0; guard < 10000 && m_BoxSize.cy + nStep > 0; guard++) {
        m_BoxSize.cy += nStep;
        m_nRowHeight = m_BoxSize.cy * 3 / 2;
        const int cy = CalcBarSize(TRUE).cy;
        if (cy == h) break;
        if (nStep > 0 && cy > h) {
            m_BoxSize.cy -= nStep;
            m_nRowHeight = m_BoxSize.cy * 3 / 2;
            break;
        }
        if (nStep < 0 && cy < h) break;
    }
    nStep = CalcBarSize(TRUE).cx < w ? 1 : -1;
    for (int guard = 0; guard < 10000 && m_BoxSize.cx + nStep > 0; guard++) {
        m_BoxSize.cx += nStep;
        const int cx = CalcBarSize(TRUE).cx;
        if (cx == w) break;
        if (nStep > 0 && cx > w) {
            m_BoxSize.cx -= nStep;
            break;
        }
        if (nStep < 0 && cx < w) break;
    }
    m_BoxSize.cx = std::max<int>(1, m_BoxSize.cx - 1);
    m_BoxSize.cy = std::max<int>(1, m_BoxSize.cy - 1);
    if (bSquare) {
        m_BoxSize.cx = m_BoxSize.cy = std::min(m_BoxSize.cx, m_BoxSize.cy);
        m_nRowHeight = m_BoxSize.cy * 3 / 2;
    }
    m_nRowHeight = m_BoxSize.cy * 3 / 2;
    if (bCentre) {
        CSize size = CalcBarSize(TRUE);
        m_ptOffset = CPoint((w - size.cx) / 2, (h - size.cy) / 2);
    }
    AdjustLayout();
}

void CQelPColorBar::SetHorzMargin(int nMargin) {
    m_nHorzMargin = nMargin;
    AdjustLayout();
}

void CQelPColorBar::SetVertMargin(int nMargin) {
    m_nVertMargin = nMargin;
    AdjustLayout();
}

void CQelPColorBar::ShowAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bShow) {
    m_ColorAutomatic = colorAutomatic;
    m_strAutoColor = bShow && lpszLabel != NULL ? lpszLabel : _T("");
    Rebuild();
    AdjustLayout();
}

void CQelPColorBar::ShowOtherButton(LPCTSTR lpszLabel, BOOL bLibraryDialog, BOOL bShow) {
    m_bStdColorDlg = !bLibraryDialog;
    m_strOtherColor = bShow && lpszLabel != NULL ? lpszLabel : _T("");
    Rebuild();
    AdjustLayout();
}

// ---- Selection ---------------------------------------------------------------------------------

void CQelPColorBar::SetColor(COLORREF color) {
    if (color == m_ColorSelected) return;
    m_ColorSelected = color;
    if (GetSafeHwnd() == NULL) return;
    BOOL bNeedRelayout = m_ColorAutomatic == QelNoColor || color != QelNoColor;
    BOOL bShown = FALSE;
    m_iHighlighted = -1;
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolBarColorButton* pCell = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, GetButton(i));
        if (pCell == NULL || pCell->m_bIsOther || pCell->m_bIsLabel) continue;
        if (pCell->m_bIsCurrentColor) {
            pCell->m_Color = color;
            pCell->m_bHighlight = TRUE;
            InvalidateButton(i);
            bShown = !pCell->m_rect.IsRectEmpty();
            continue;
        }
        if (pCell->m_bHighlight) {
            pCell->m_bHighlight = FALSE;
            InvalidateButton(i);
        }
        // Every cell of the colour is marked (a document colour that is also
        // in the palette too); the last of them is the highlighted cell.
        const BOOL bMatch = pCell->m_bIsAutomatic ? color == QelNoColor : pCell->m_Color == color;
        if (bMatch) {
            pCell->m_bHighlight = TRUE;
            m_iHighlighted = i;
            InvalidateButton(i);
            if (!pCell->m_bIsAutomatic) bNeedRelayout = FALSE;
        }
    }
    if (bNeedRelayout != bShown) {
        LayoutButtons();
        Invalidate();
    }
    UpdateWindow();
}

// ---- Choosing ------------------------------------------------------------------------------------

CWnd* CQelPColorBar::OwnerOrParent() const { return m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent(); }

BOOL CQelPColorBar::RunOtherColors(COLORREF& color) {
    SetLocked(TRUE);
    CQelPPopupMenu* pPopup = GetPopupMenu();
    if (pPopup != NULL) {
        pPopup->ShowWindow(SW_HIDE);
        CQelPPopupMenu::ActivatePopupMenu(GetTopLevelFrameOrOverride(pPopup), NULL);
        pPopup->SetActiveMenu(FALSE);
    }
    InvalidateButton(m_iHighlighted);
    HWND hwnd = GetSafeHwnd();
    BOOL bOK = OpenColorDialog(m_ColorSelected == QelNoColor ? m_ColorAutomatic : m_ColorSelected, color);
    if (!::IsWindow(hwnd)) return FALSE;
    SetLocked(FALSE);
    if (!bOK) {
        if (m_pWndGridOwner != NULL) {
            CloseGridPopup();
        } else if (pPopup != NULL) {
            // The hidden popup goes without a colour.
            ExecuteMenuCommand(0, NULL);
        } else if (CWnd* pFrame = GetTopLevelFrameOrOverride(this)) {
            pFrame->SetFocus();
        }
    }
    return bOK;
}

BOOL CQelPColorBar::OnChooseButton(CQelPToolbarButton* pButton) {
    CQelPToolBarColorButton* pCell = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, pButton);
    if (m_pWndGridOwner != NULL && ::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    if (pCell == NULL || pCell->m_bIsLabel) return FALSE;
    COLORREF color = pCell->m_bIsAutomatic ? QelNoColor : pCell->m_Color;
    if (pCell->m_bIsOther && !RunOtherColors(color)) return TRUE;
    ApplyChosenColor(color);
    return TRUE;
}

BOOL CQelPColorBar::OnSendCommand(CQelPToolbarButton* pButton) {
    if (pButton != NULL && !pButton->IsDisabled()) OnChooseButton(pButton);
    return TRUE;
}

BOOL CQelPColorBar::OnUserToolTip(CQelPToolbarButton* pButton, CString& strTTText) const {
    CQelPToolBarColorButton* pCell = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, pButton);
    if (pCell == NULL) return FALSE;
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    // A cell that gives no tip has none (its command's texts do not stand in).
    if (pCell->OnToolHitTest(this, &ti) && ti.lpszText != NULL) strTTText = ti.lpszText;
    free(ti.lpszText);
    return TRUE;
}

void CQelPColorBar::CloseGridPopup() {
    if (CWnd* pParent = GetParent()) pParent->SendMessage(WM_CLOSE);
}

void CQelPColorBar::ApplyChosenColor(COLORREF color) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    const BOOL bMenuButton = pMenu != NULL && DYNAMIC_DOWNCAST(CQelPColorMenuButton, pMenu->m_pParentBtn) != NULL;
    if (m_pWndGridOwner != NULL && !bMenuButton) {
        // The grid's colour cell takes the colour; the palette closes.
        if (m_pWndGridOwner->GetSafeHwnd() != NULL) m_pWndGridOwner->SetCurColorItemColor(color);
        CloseGridPopup();
        return;
    }
    CQelPPopupMenu* pPopup = GetPopupMenu();
    if (CQelPColorMenuButton* pButton =
            pPopup != NULL ? DYNAMIC_DOWNCAST(CQelPColorMenuButton, pPopup->m_pParentBtn) : NULL) {
        // The colour menu button that opened the popup takes the colour (and
        // with it every button and bar of its command), the colour is the
        // command's last one (what the command's handler reads), and the
        // command runs as the popup's menu command, which closes the menus.
        pButton->SetColor(color, TRUE);
        QelColorsByCommand.SetAt(pButton->m_nID, color);
        ExecuteMenuCommand(pButton->m_nID, pButton);
        return;
    }
    SetColor(color);
    // A torn-off or embedded bar: the toolbars' colour buttons of its command
    // show the choice.
    CObList lstButtons;
    CQelPToolBar::FindButtonsByCommand(m_nCommandID, lstButtons);
    for (POSITION pos = lstButtons.GetHeadPosition(); pos != NULL;) {
        CQelPColorMenuButton* pOther = DYNAMIC_DOWNCAST(CQelPColorMenuButton, lstButtons.GetNext(pos));
        if (pOther != NULL) pOther->SetColor(color, FALSE);
    }
    QelColorsByCommand.SetAt(m_nCommandID, color);
    HWND hwnd = GetSafeHwnd();
    CWnd* pOwner = OwnerOrParent();
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL && pOwner != pPopup)
        pOwner->SendMessage(WM_COMMAND, m_nCommandID, 0);
    if (!::IsWindow(hwnd)) return;
    if (pPopup != NULL) {
        // A choice in a popup closes it.
        ExecuteMenuCommand(0, NULL);
        return;
    }
    if (CWnd* pFrame = GetTopLevelFrameOrOverride(this)) pFrame->SetFocus();
}

BOOL CQelPColorBar::OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes) {
    // A popup of a colour menu button asks the button.
    CQelPPopupMenu* pPopup = GetPopupMenu();
    if (CQelPColorMenuButton* pButton =
            pPopup != NULL ? DYNAMIC_DOWNCAST(CQelPColorMenuButton, pPopup->m_pParentBtn) : NULL)
        return pButton->OpenColorDialog(colorDefault, colorRes);
    return RunColorDialog(m_bStdColorDlg, colorDefault, colorRes);
}

BOOL CQelPColorBar::RunColorDialog(BOOL bStdColorDlg, COLORREF colorDefault, COLORREF& colorRes) {
    if (bStdColorDlg) {
        CColorDialog dlg(colorDefault, CC_FULLOPEN | CC_ANYCOLOR);
        if (dlg.DoModal() != IDOK) return FALSE;
        colorRes = dlg.GetColor();
        return TRUE;
    }
    CQelPColorDialog dlg(colorDefault);
    if (dlg.DoModal() != IDOK) return FALSE;
    colorRes = dlg.GetColor();
    return TRUE;
}

BOOL CQelPColorBar::ProcessKey(UINT nKey) {
    if (nKey == VK_RETURN) {
        CQelPToolbarButton* pButton = GetButton(m_iHighlighted);
        if (pButton == NULL) return FALSE;
        if (CWnd* pOwner = OwnerOrParent()) pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        OnChooseButton(pButton);
        return TRUE;
    }
    // Every other key is the popup menu bar's as it is.
    return CQelPPopupMenuBar::ProcessKey(nKey);
}

void CQelPColorBar::ShowCommandPrompt(UINT) {
    CWnd* pOwner = OwnerOrParent();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return;
    pOwner->SendMessage(WM_SETMESSAGESTRING, m_nCommandID == (UINT)-1 ? AFX_IDS_IDLEMESSAGE : m_nCommandID);
}

// ---- Command-UI update --------------------------------------------------------------------------

void CQelPColorBar::OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) {
    if (m_nCommandID != 0 && m_nCommandID != (UINT)-1 && pTarget != NULL) {
        CQelPColorCCmdUI state;
        state.m_pOther = this;
        state.m_nID = m_nCommandID;
        BOOL bEnabled = FALSE;
        if (pTarget->OnCmdMsg(m_nCommandID, CN_UPDATE_COMMAND_UI, &state, NULL)) {
            bEnabled = state.m_bEnabled;
        } else if (bDisableIfNoHandler && !state.m_bEnableChanged) {
            AFX_CMDHANDLERINFO info = {};
            bEnabled = pTarget->OnCmdMsg(m_nCommandID, CN_COMMAND, NULL, &info);
        }
        if (bEnabled != m_bIsEnabled) {
            m_bIsEnabled = bEnabled;
            for (int i = 0; i < GetCount(); i++) {
                CQelPToolBarColorButton* pCell = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, GetButton(i));
                if (pCell == NULL) continue;
                if (bEnabled)
                    pCell->m_nStyle &= ~TBBS_DISABLED;
                else
                    pCell->m_nStyle |= TBBS_DISABLED;
            }
            Invalidate();
            UpdateWindow();
        }
    }
    CQelPPopupMenuBar::OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
}

// ---- Messages ------------------------------------------------------------------------------------

BOOL CQelPColorBar::IsOutsideCloseMessage(const MSG* pMsg) const {
    switch (pMsg->message) {
    case WM_CONTEXTMENU:
    case WM_SYSKEYDOWN: return TRUE;
    case WM_KEYDOWN: return pMsg->wParam == VK_ESCAPE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        // The point is the target window's; the bar's client area decides.
        CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ::MapWindowPoints(pMsg->hwnd, GetSafeHwnd(), &point, 1);
        CRect rectClient;
        GetClientRect(rectClient);
        return !rectClient.PtInRect(point);
    }
    default: return FALSE;
    }
}

BOOL CQelPColorBar::PreTranslateMessage(MSG* pMsg) {
    if (m_pWndGridOwner != NULL && !m_bLocked && IsOutsideCloseMessage(pMsg)) {
        CloseGridPopup();
        return TRUE;
    }
    return CQelPPopupMenuBar::PreTranslateMessage(pMsg);
}

void CQelPColorBar::DoPaint(CDC* pDC) {
    CPalette* pOld = SelectPalette(pDC);
    CQelPPopupMenuBar::DoPaint(pDC);
    if (pOld != NULL) pDC->SelectPalette(pOld, FALSE);
}

void CQelPColorBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    // Only a torn-off bar has a non-client area.
    if (m_bIsTearOff)
        CQelPPopupMenuBar::OnNcCalcSize(bCalcValidRects, lpncsp);
    else
        Default();
}

void CQelPColorBar::OnNcPaint() {
    if (m_bIsTearOff)
        CQelPPopupMenuBar::OnNcPaint();
    else
        Default();
}

BOOL CQelPColorBar::IgnoresTheMouse() const { return QelCustomizeMode != NULL && !m_bActiveInCustomizeMode; }

void CQelPColorBar::OnLButtonDown(UINT nFlags, CPoint point) {
    if (IgnoresTheMouse()) return;
    if (HitTest(point) < 0) CQelPToolBar::OnLButtonDown(nFlags, point);
}

void CQelPColorBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (IgnoresTheMouse()) return;
    int iHit = HitTest(point);
    if (iHit >= 0) m_iButtonCapture = iHit;
    // Kept active while the toolbars are customized, the bar chooses as it
    // does outside that mode instead of taking part in the customization.
    if (QelCustomizeMode != NULL) {
        ReleaseButton(nFlags, point);
        return;
    }
    CQelPToolBar::OnLButtonUp(nFlags, point);
}

void CQelPColorBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (IgnoresTheMouse()) return;
    CQelPToolBar::OnLButtonDblClk(nFlags, point);
}

void CQelPColorBar::OnMouseMove(UINT nFlags, CPoint point) {
    if (IgnoresTheMouse()) return;
    CQelPToolBar::OnMouseMove(nFlags, point);
}

LRESULT CQelPColorBar::OnMouseLeave(WPARAM wParam, LPARAM lParam) {
    if (m_pWndGridOwner == NULL) return CQelPToolBar::OnMouseLeave(wParam, lParam);
    if (QelToolbarContextHelpMode) return 0;
    if (m_bMenuMode && QelCustomizeMode == NULL && GetOpenMenuButton() != NULL) return 0;
    m_bTracked = FALSE;
    m_ptLastMouse = CPoint(-1, -1);
    if (m_iHighlighted >= 0) {
        const int iButton = m_iHighlighted;
        CQelPPopupMenuBar::OnChangeHot(-1);
        InvalidateButton(iButton);
        UpdateWindow();
        if (CWnd* pOwner = OwnerOrParent()) pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    }
    return 0;
}

void CQelPColorBar::OnPaletteChanged(CWnd* pFocusWnd) {
    Default();
    if (pFocusWnd != this) {
        Invalidate();
        UpdateWindow();
    }
}

// ---- Archive ---------------------------------------------------------------------------------------

void CQelPColorBar::Serialize(CArchive& ar) {
    // The toolbar's part first (its buttons, options and name); the cells
    // are rebuilt from the fields that follow.
    CQelPPopupMenuBar::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (LONG)m_nNumColumns << (LONG)m_nNumRowsHorz << (LONG)m_nNumColumnsVert << (DWORD)m_ColorAutomatic;
        ar << m_strAutoColor << m_strOtherColor << m_strDocColors;
        ar << (LONG)m_bIsTearOff << (DWORD)m_nCommandID << (LONG)m_bStdColorDlg;
        ar << (LONG)m_colors.GetSize();
        for (int i = 0; i < m_colors.GetSize(); i++) ar << (DWORD)m_colors[i];
        return;
    }
    LONG nColumns = 0, nRowsHorz = 0, nColumnsVert = 0, bTearOff = 0, bStd = 0, n = 0;
    DWORD dwAuto = 0, dwCommand = 0;
    ar >> nColumns >> nRowsHorz >> nColumnsVert >> dwAuto;
    ar >> m_strAutoColor >> m_strOtherColor >> m_strDocColors;
    ar >> bTearOff >> dwCommand >> bStd >> n;
    if (n < 0) AfxThrowArchiveException(CArchiveException::badIndex);
    m_nNumColumns = nColumns;
    m_nNumRowsHorz = nRowsHorz;
    m_nNumColumnsVert = nColumnsVert;
    m_ColorAutomatic = dwAuto;
    m_bIsTearOff = (BOOL)bTearOff;
    m_nCommandID = dwCommand;
    m_bStdColorDlg = (BOOL)bStd;
    m_colors.RemoveAll();
    for (LONG i = 0; i < n; i++) {
        DWORD dwColor = 0;
        ar >> dwColor;
        m_colors.Add(dwColor);
    }
    Rebuild();
    AdjustLayout();
}
