// CQelPWinXPThemeManager: UxTheme bound by name, one theme handle per Windows
// control class, and the themed drawing slots 3-12. Every slot answers FALSE
// without drawing while its handle is closed; the callers then draw their
// plain fallback.
#include "CQelPBaseControlBar.h"
#include "CQelPButton.h"
#include "CQelPControlRenderer.h"
#include "CQelPControlRendererInfo.h"
#include "CQelPDockBar.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPRibbonProgressBar.h"
#include "CQelPWinXPThemeManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"

IMPLEMENT_DYNAMIC(CQelPWinXPThemeManager, CObject)

LPCTSTR CQelPWinXPThemeManager::m_lpszUxThemeModule = _T("UxTheme.dll");
const CQelPWinXPThemeManager::ThemeEntryPoints* CQelPWinXPThemeManager::s_pThemeEntryPoints = NULL;

namespace {

// TRUE for a bar that floats in a mini frame (one of its ancestors is one).
BOOL IsInMiniFrame(CWnd* pBar) {
    for (HWND hWnd = ::GetParent(pBar->GetSafeHwnd()); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPMiniFrameWnd))) return TRUE;
    }
    return FALSE;
}

// The state of a push-button-like part. The push-button, check-box, radio-button
// and drop-down-button states share these four values (and the check and radio
// states repeat them in groups of four).
int ButtonState(BOOL bEnabled, BOOL bPressed, BOOL bHighlighted) {
    return !bEnabled ? PBS_DISABLED : bPressed ? PBS_PRESSED : bHighlighted ? PBS_HOT : PBS_NORMAL;
}

}  // namespace

CQelPWinXPThemeManager::CQelPWinXPThemeManager()
    : m_hThemeWindow(NULL),
      m_hThemeToolBar(NULL),
      m_hThemeRebar(NULL),
      m_hThemeButton(NULL),
      m_hThemeStatusBar(NULL),
      m_hThemeComboBox(NULL),
      m_hThemeProgress(NULL),
      m_hThemeHeader(NULL),
      m_hThemeScrollBar(NULL),
      m_hThemeExplorerBar(NULL),
      m_hThemeTree(NULL),
      m_hThemeStartPanel(NULL),
      m_hThemeTaskBand(NULL),
      m_hThemeTaskBar(NULL),
      m_hThemeTaskDialog(NULL),
      m_hThemeTextStyle(NULL),
      m_hThemeSpin(NULL),
      m_hThemeTab(NULL),
      m_hThemeToolTip(NULL),
      m_hThemeTrackBar(NULL),
      m_hThemeMenu(NULL),
      m_hThemeNavigation(NULL),
      m_hUxTheme(NULL),
      m_pfOpenThemeData(NULL),
      m_pfCloseThemeData(NULL),
      m_pfDrawThemeBackground(NULL),
      m_pfGetThemeColor(NULL),
      m_pfGetThemeSysColor(NULL),
      m_pfGetCurrentThemeName(NULL),
      m_pfGetWindowTheme(NULL),
      m_pfGetThemePartSize(NULL),
      m_pStripRenderer(NULL),
      m_bCustomCheckMark(FALSE),
      m_dblCheckMarkWidth(1.0) {
    ThemeEntryPoints table = {};
    if (s_pThemeEntryPoints != NULL) {
        table = *s_pThemeEntryPoints;
    } else {
        m_hUxTheme = ::LoadLibraryW(m_lpszUxThemeModule);
        if (m_hUxTheme == NULL) return;
        table.pfOpenThemeData = (QelOpenThemeData)::GetProcAddress(m_hUxTheme, "OpenThemeData");
        table.pfCloseThemeData = (QelCloseThemeData)::GetProcAddress(m_hUxTheme, "CloseThemeData");
        table.pfDrawThemeBackground = (QelDrawThemeBackground)::GetProcAddress(m_hUxTheme, "DrawThemeBackground");
        table.pfGetThemeColor = (QelGetThemeColor)::GetProcAddress(m_hUxTheme, "GetThemeColor");
        table.pfGetThemeSysColor = (QelGetThemeSysColor)::GetProcAddress(m_hUxTheme, "GetThemeSysColor");
        table.pfGetCurrentThemeName = (QelGetCurrentThemeName)::GetProcAddress(m_hUxTheme, "GetCurrentThemeName");
        table.pfGetWindowTheme = (QelGetWindowTheme)::GetProcAddress(m_hUxTheme, "GetWindowTheme");
        table.pfGetThemePartSize = (QelGetThemePartSize)::GetProcAddress(m_hUxTheme, "GetThemePartSize");
    }
    m_pfOpenThemeData = table.pfOpenThemeData;
    m_pfCloseThemeData = table.pfCloseThemeData;
    m_pfDrawThemeBackground = table.pfDrawThemeBackground;
    m_pfGetThemeColor = table.pfGetThemeColor;
    m_pfGetThemeSysColor = table.pfGetThemeSysColor;
    m_pfGetCurrentThemeName = table.pfGetCurrentThemeName;
    m_pfGetWindowTheme = table.pfGetWindowTheme;
    m_pfGetThemePartSize = table.pfGetThemePartSize;

    OpenThemes();
}

CQelPWinXPThemeManager::~CQelPWinXPThemeManager() {
    CloseThemes();
    if (m_hUxTheme != NULL) {
        ::FreeLibrary(m_hUxTheme);
        m_hUxTheme = NULL;
    }
    delete m_pStripRenderer;
    m_pStripRenderer = NULL;
}

const CQelPWinXPThemeManager::ThemeEntryPoints* CQelPWinXPThemeManager::SetThemeEntryPoints(
    const ThemeEntryPoints* pTable) {
    const ThemeEntryPoints* pOld = s_pThemeEntryPoints;
    s_pThemeEntryPoints = pTable;
    return pOld;
}

void CQelPWinXPThemeManager::OpenThemes() {
    if (m_pfOpenThemeData != NULL) {
        CloseThemes();

        if (m_pfOpenThemeData != NULL && m_pfCloseThemeData != NULL && m_pfDrawThemeBackground != NULL) {
            CWnd* pMainWnd = AfxGetMainWnd();
            HWND hWnd = pMainWnd != NULL ? pMainWnd->GetSafeHwnd() : NULL;

            m_hThemeWindow = m_pfOpenThemeData(hWnd, L"WINDOW");
            m_hThemeToolBar = m_pfOpenThemeData(hWnd, L"TOOLBAR");
            m_hThemeButton = m_pfOpenThemeData(hWnd, L"BUTTON");
            m_hThemeStatusBar = m_pfOpenThemeData(hWnd, L"STATUS");
            m_hThemeRebar = m_pfOpenThemeData(hWnd, L"REBAR");
            m_hThemeComboBox = m_pfOpenThemeData(hWnd, L"COMBOBOX");
            m_hThemeProgress = m_pfOpenThemeData(hWnd, L"PROGRESS");
            m_hThemeHeader = m_pfOpenThemeData(hWnd, L"HEADER");
            m_hThemeScrollBar = m_pfOpenThemeData(hWnd, L"SCROLLBAR");
            m_hThemeExplorerBar = m_pfOpenThemeData(hWnd, L"EXPLORERBAR");
            m_hThemeTree = m_pfOpenThemeData(hWnd, L"TREEVIEW");
            m_hThemeStartPanel = m_pfOpenThemeData(hWnd, L"STARTPANEL");
            m_hThemeTaskBand = m_pfOpenThemeData(hWnd, L"TASKBAND");
            m_hThemeTaskBar = m_pfOpenThemeData(hWnd, L"TASKBAR");
            m_hThemeTaskDialog = m_pfOpenThemeData(hWnd, L"TASKDIALOG");
            m_hThemeTextStyle = m_pfOpenThemeData(hWnd, L"TEXTSTYLE");
            m_hThemeSpin = m_pfOpenThemeData(hWnd, L"SPIN");
            m_hThemeTab = m_pfOpenThemeData(hWnd, L"TAB");
            m_hThemeToolTip = m_pfOpenThemeData(hWnd, L"TOOLTIP");
            m_hThemeTrackBar = m_pfOpenThemeData(hWnd, L"TRACKBAR");
            m_hThemeMenu = m_pfOpenThemeData(hWnd, L"MENU");
            m_hThemeNavigation = m_pfOpenThemeData(hWnd, L"NAVIGATION");
        }
    }
    // The strip renderer is rebuilt from the new theme on the next slot-3 call.
    delete m_pStripRenderer;
    m_pStripRenderer = NULL;
}

void CQelPWinXPThemeManager::CloseThemes() {
    if (m_pfCloseThemeData == NULL) return;
    HTHEME* handles[] = {
        &m_hThemeWindow,    &m_hThemeToolBar,    &m_hThemeRebar,    &m_hThemeButton,    &m_hThemeStatusBar,
        &m_hThemeComboBox,  &m_hThemeProgress,   &m_hThemeHeader,   &m_hThemeScrollBar, &m_hThemeExplorerBar,
        &m_hThemeTree,      &m_hThemeStartPanel, &m_hThemeTaskBand, &m_hThemeTaskBar,   &m_hThemeTaskDialog,
        &m_hThemeTextStyle, &m_hThemeSpin,       &m_hThemeTab,      &m_hThemeToolTip,   &m_hThemeTrackBar,
        &m_hThemeMenu,      &m_hThemeNavigation,
    };
    for (HTHEME* phTheme : handles) CloseThemeHandle(*phTheme);
}

void CQelPWinXPThemeManager::CloseThemeHandle(HTHEME& hTheme) {
    if (hTheme != NULL && m_pfCloseThemeData != NULL) m_pfCloseThemeData(hTheme);
    hTheme = NULL;
}

BOOL CQelPWinXPThemeManager::DrawThemePart(HTHEME hTheme, CDC* pDC, int nPart, int nState, const RECT* pRect,
                                           const RECT* pClip) {
    if (hTheme == NULL || m_pfDrawThemeBackground == NULL) return FALSE;
    m_pfDrawThemeBackground(hTheme, pDC != NULL ? pDC->GetSafeHdc() : NULL, nPart, nState, pRect, pClip);
    return TRUE;
}

BOOL CQelPWinXPThemeManager::DrawHeaderSortArrow(CDC* pDC, CRect rect, BOOL bAscending) {
    if (m_hThemeHeader != NULL && g_QelGlobalData.bIsWin7Plus) {
        const int nArrow = rect.Height() * 3 / 2;
        if (rect.Width() < nArrow) rect.InflateRect(nArrow / 2, 0);
        return DrawThemePart(m_hThemeHeader, pDC, HP_HEADERSORTARROW, bAscending ? HSAS_SORTEDUP : HSAS_SORTEDDOWN,
                             &rect);
    }
    if (pDC == NULL) return FALSE;
    return CQelPMenuImages::DrawCentered(pDC, bAscending ? 24 : 13, rect, CQelPMenuImages::ImageBlack);
}

// ---------------------------------------------------------------------------
// Slots 3-12

BOOL CQelPWinXPThemeManager::DrawThemedStripButton(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot, BOOL bActive,
                                                   BOOL bEnabled) {
    if (m_hThemeWindow == NULL) return FALSE;

    // The eight button states are the rows of the WINDOW theme's
    // maximize-button bitmap, drawn as a nine-grid with 2-pixel corners.
    if (m_pStripRenderer == NULL) {
        m_pStripRenderer = new CQelPControlRenderer;
        HBITMAP hBitmap =
            g_QelGlobalData.GetThemeBitmap(m_hThemeWindow, WP_MAXBUTTON, QelThemeAnyState, TMT_DIBDATA, GBF_DIRECT);
        if (hBitmap == NULL) return FALSE;
        BITMAP bmp = {};
        if (::GetObject(hBitmap, sizeof(bmp), &bmp) == 0 || bmp.bmWidth < 1 || bmp.bmHeight / 8 < 1) return FALSE;
        CQelPControlRendererInfo info(hBitmap, QelNoColor, CRect(0, 0, bmp.bmWidth, bmp.bmHeight / 8),
                                      CRect(2, 2, 2, 2), CRect(0, 0, 0, 0), CRect(0, 0, 0, 0), TRUE);
        if (!m_pStripRenderer->Create(info)) return FALSE;
    }
    if (!m_pStripRenderer->IsValid() || pDC == NULL) return FALSE;

    UINT nRow = 0;
    BYTE bAlpha = 198;
    if (!bEnabled) {
        nRow = 7;
        bAlpha = 120;
    } else if (bPressed)
        nRow = 3;
    else if (bHot)
        nRow = bActive ? 2 : 0;
    else
        nRow = bActive ? 1 : 0;

    m_pStripRenderer->Draw(pDC, rect, nRow, bAlpha);
    return TRUE;
}

BOOL CQelPWinXPThemeManager::DrawThemedPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, UINT /*uiState*/) {
    if (m_hThemeButton == NULL) return FALSE;
    // States beyond push-button-like parts: checked draws pressed, and an
    // idle default button its own "defaulted" state.
    int nState = PBS_NORMAL;
    if (pButton != NULL && pButton->GetSafeHwnd() != NULL) {
        if (!pButton->IsWindowEnabled())
            nState = PBS_DISABLED;
        else if (pButton->IsPressed() || pButton->SendMessage(BM_GETCHECK) != 0)
            nState = PBS_PRESSED;
        else if (pButton->m_bHighlighted)
            nState = PBS_HOT;
        else if (pButton->IsDefaultButton(TRUE))
            nState = PBS_DEFAULTED;
        if (pDC != NULL) pButton->OnDrawParentBackground(pDC, rect);
    }
    return DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, nState, &rect);
}

BOOL CQelPWinXPThemeManager::DrawThemedStatusBarProgress(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectProgress,
                                                         int nTotal, int nCurrent, COLORREF clrBar, COLORREF clrBarDest,
                                                         COLORREF clrText, BOOL bShowText) {
    // The products are taken in 64 bits: a progress counted in bytes passes
    // 2^31 in width x current or current x 100 long before it ends.
    CRect rectChunk = rectProgress;
    if (nTotal == 0)
        rectChunk.right = rectChunk.left;
    else
        rectChunk.right = rectProgress.left + (int)((LONGLONG)rectProgress.Width() * nCurrent / nTotal);

    if (!DrawThemedProgress(pDC, rectProgress, rectChunk, FALSE, FALSE, nCurrent, 0, nTotal)) return FALSE;

    // No percentage can be given for an empty total: the text is left out.
    if (bShowText && nTotal != 0 && pDC != NULL) {
        CString strText;
        strText.Format(_T("%d%%"), (int)((LONGLONG)nCurrent * 100 / nTotal));
        COLORREF clrOld = pDC->SetTextColor(g_QelGlobalData.clrBtnText);
        pDC->DrawText(strText, rectProgress, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->SetTextColor(clrOld);
    }
    return TRUE;
}

BOOL CQelPWinXPThemeManager::DrawThemedComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHot) {
    if (m_hThemeComboBox == NULL) return FALSE;
    const int nState = ButtonState(!bDisabled, bPressed, bHot);
    return DrawThemePart(m_hThemeComboBox, pDC, CP_DROPDOWNBUTTON, nState, &rect);
}

BOOL CQelPWinXPThemeManager::DrawThemedComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHot) {
    if (m_hThemeWindow == NULL) return FALSE;
    if ((bPressed || bHot) && pDC != NULL) {
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g_QelGlobalData.clrHilite, g_QelGlobalData.clrHilite);
    }
    return TRUE;
}

void CQelPWinXPThemeManager::FillThemedBarBackground(CDC* pDC, CWnd* pBar, CRect rect) {
    if (pDC == NULL) return;
    if (m_hThemeRebar == NULL || m_pfDrawThemeBackground == NULL || pBar == NULL || pBar->GetSafeHwnd() == NULL) {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        return;
    }

    // The rebar texture continues across the bars of a frame: the rectangle
    // reaches to the right and bottom of the frame around the bar (for a bar
    // in a mini frame, the frame that owns it) and, for a docked bar, starts
    // at the frame's left and the top of its client area.
    CWnd* pRef = FindParentFrame(pBar);
    if (pRef == NULL || pRef->GetSafeHwnd() == NULL) pRef = pBar->GetParent();
    if (pRef != NULL && pRef->GetSafeHwnd() != NULL) {
        CRect rectRef;
        pRef->GetWindowRect(rectRef);
        pBar->ScreenToClient(rectRef);
        rect.right = std::max(rect.right, rectRef.right);
        rect.bottom = std::max(rect.bottom, rectRef.bottom);

        // A floating bar, a bar in a mini frame and a dock bar keep their own
        // left and top; the others reach back to the frame.
        CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
        const BOOL bAnchored = pControlBar != NULL
                                   ? !pControlBar->IsFloating() && pControlBar->GetParentMiniFrame(FALSE) == NULL &&
                                         !pControlBar->IsKindOf(RUNTIME_CLASS(CQelPDockBar))
                                   : !IsInMiniFrame(pBar);
        if (bAnchored) {
            rect.left = rectRef.left;
            rect.top = rectRef.top;
            // The top is that of the client area of the top-level frame set
            // for the application, else of the reference window's root.
            CWnd* pOverride = GetTopLevelFrameOrOverride(NULL);
            HWND hWndTop = pOverride != NULL && pOverride->GetSafeHwnd() != NULL
                               ? pOverride->GetSafeHwnd()
                               : ::GetAncestor(pRef->GetSafeHwnd(), GA_ROOT);
            if (hWndTop != NULL) {
                CRect rectTop;
                ::GetClientRect(hWndTop, rectTop);
                ::MapWindowPoints(hWndTop, pBar->GetSafeHwnd(), (LPPOINT)(LPRECT)rectTop, 2);
                rect.top = rectTop.top;
            }
        }
    }
    DrawThemePart(m_hThemeRebar, pDC, QelThemeAnyPart, QelThemeAnyState, &rect);
}

BOOL CQelPWinXPThemeManager::DrawThemedCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled,
                                                BOOL bPressed) {
    if (m_hThemeButton == NULL) return FALSE;

    nCheck = std::max(0, std::min(2, nCheck));
    const BOOL bCustomMark = m_bCustomCheckMark && nCheck == 1;
    const int nBoxCheck = bCustomMark ? 0 : nCheck;

    // States by check value: normal 1/5/9, disabled 4/8/12, pressed 3/7/11, hot 2/6/10.
    const int nState = ButtonState(bEnabled, bPressed, bHighlighted) + 4 * nBoxCheck;

    DrawThemePart(m_hThemeButton, pDC, BP_CHECKBOX, nState, &rect);

    if (bCustomMark && pDC != NULL) {
        CRect rectMark = rect;
        rectMark.DeflateRect(rect.Width() / 4 + 1, rect.Height() / 4 + 1);
        CQelPDrawManager dm(*pDC);
        dm.DrawCheckMark(rectMark, bEnabled ? g_QelGlobalData.clrThemeText : g_QelGlobalData.clrGrayedText,
                         (int)(m_dblCheckMarkWidth + 0.5));
    }
    return TRUE;
}

BOOL CQelPWinXPThemeManager::DrawThemedRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked,
                                                   BOOL bEnabled, BOOL bPressed) {
    if (m_hThemeButton == NULL) return FALSE;
    const int nState = ButtonState(bEnabled, bPressed, bHighlighted) + (bChecked ? 4 : 0);
    return DrawThemePart(m_hThemeButton, pDC, BP_RADIOBUTTON, nState, &rect);
}

BOOL CQelPWinXPThemeManager::DrawThemedProgress(CDC* pDC, CRect rectBar, CRect rectChunk, BOOL bMarquee, BOOL bVertical,
                                                int nPos, int nLower, int nUpper) {
    if (m_hThemeProgress == NULL) return FALSE;

    const BOOL bVista = g_QelGlobalData.bIsVistaPlus;
    if (bVista)
        DrawThemePart(m_hThemeProgress, pDC, bVertical ? PP_TRANSPARENTBARVERT : PP_TRANSPARENTBAR, PBBS_NORMAL,
                      &rectBar);
    else
        DrawThemePart(m_hThemeProgress, pDC, PP_BAR, QelThemeAnyState, &rectBar);

    if (rectChunk.IsRectEmpty()) return TRUE;
    if ((!bMarquee && nPos == nLower) || (bMarquee && nLower == nUpper)) return TRUE;

    if (!bMarquee) {
        if (bVertical)
            rectChunk.bottom--;
        else
            rectChunk.left++;
    }

    if (bVista) {
        DrawThemePart(m_hThemeProgress, pDC, bVertical ? PP_FILLVERT : PP_FILL, PBFS_NORMAL, &rectChunk, &rectBar);
    } else {
        if (bVertical)
            rectChunk.DeflateRect(1, 0);
        else
            rectChunk.DeflateRect(0, 1);
        DrawThemePart(m_hThemeProgress, pDC, bVertical ? PP_CHUNKVERT : PP_CHUNK, QelThemeAnyState, &rectChunk,
                      &rectBar);
    }
    return TRUE;
}

int CQelPWinXPThemeManager::GetStandardWindowsTheme() {
    if (m_pfGetCurrentThemeName == NULL) return -1;

    WCHAR szFile[256] = {0};
    WCHAR szColor[256] = {0};
    if (FAILED(m_pfGetCurrentThemeName(szFile, 255, szColor, 255, NULL, 0))) return -1;

    // The theme file's name without folder and extension.
    CString strPath = szFile;
    CString strName = strPath;
    int nSlash = strName.ReverseFind(_T('\\'));
    if (nSlash >= 0) strName = strName.Mid(nSlash + 1);
    int nDot = strName.ReverseFind(_T('.'));
    if (nDot >= 0) strName = strName.Left(nDot);

    if (strName.CompareNoCase(_T("Luna")) != 0 && strName.CompareNoCase(_T("Aero")) != 0) return 0;

    if (m_pfGetThemeColor != NULL && m_hThemeButton != NULL) {
        COLORREF clrHint = 0;
        if (FAILED(m_pfGetThemeColor(m_hThemeButton, BP_PUSHBUTTON, QelThemeAnyState, TMT_ACCENTCOLORHINT, &clrHint)) ||
            clrHint == 1)
            return 0;
    }

    CString strColor = szColor;
    if (strColor.CompareNoCase(_T("normalcolor")) == 0) return 1;
    if (strColor.CompareNoCase(_T("homestead")) == 0) return 2;
    if (strColor.CompareNoCase(_T("metallic")) == 0) {
        CString strLower = strPath;
        strLower.MakeLower();
        return strLower.Find(_T("royale")) >= 0 ? 0 : 3;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Shared bodies of the looks that draw with the Windows visual style

BOOL CQelPWinXPThemeManager::DrawThemedExpandingBox(CDC* pDC, CRect rect, BOOL bOpened) {
    if (pDC == NULL || m_hThemeTree == NULL) return FALSE;
    return DrawThemePart(m_hThemeTree, pDC, TVP_GLYPH, bOpened ? GLPS_OPENED : GLPS_CLOSED, &rect);
}

BOOL CQelPWinXPThemeManager::DrawThemedHeaderItem(CDC* pDC, CRect rect) {
    if (pDC == NULL || m_hThemeHeader == NULL) return FALSE;
    return DrawThemePart(m_hThemeHeader, pDC, HP_HEADERITEM, HIS_NORMAL, &rect);
}

BOOL CQelPWinXPThemeManager::DrawThemedRibbonProgress(CDC* pDC, CObject* pProgress, CRect rectProgress, CRect rectChunk,
                                                      BOOL bInfiniteMode) {
    if (pDC == NULL) return FALSE;
    int nPos = 1, nLower = 0, nUpper = 1;
    if (CQelPRibbonProgressBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonProgressBar, pProgress)) {
        nPos = pBar->GetPos();
        nLower = pBar->GetRangeMin();
        nUpper = pBar->GetRangeMax();
    }
    return DrawThemedProgress(pDC, rectProgress, rectChunk, bInfiniteMode, FALSE, nPos, nLower, nUpper);
}

void CQelPWinXPThemeManager::DrawControlBorderFrames(CDC* pDC, CRect rect, COLORREF clrBorder, BOOL bOnGlass) {
    if (pDC == NULL) return;
    const COLORREF clrWindow = g_QelGlobalData.clrWindow;
    if (bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clrBorder);
        rect.DeflateRect(1, 1);
        dm.DrawRect(rect, QelNoColor, clrWindow);
    } else {
        pDC->Draw3dRect(rect, clrBorder, clrBorder);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, clrWindow, clrWindow);
    }
}
