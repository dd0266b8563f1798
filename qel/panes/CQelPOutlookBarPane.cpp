// A page of large buttons of the outlook bar and the outlook window: its
// buttons and images, layout, painting, scrolling and its docking into
// outlook bars (see the header).
#include <afxwin.h>

#include <algorithm>
#include <vector>

#include "CQelPBaseTabWnd.h"
#include "CQelPDrawManager.h"
#include "CQelPGestureConfig.h"
#include "CQelPGestureManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPPngImage.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelCustomizeResources.h"

IMPLEMENT_SERIAL(CQelPOutlookBarPane, CQelPToolBar, 1)

CQelPToolBarImages CQelPOutlookBarPane::m_SharedImages;
CSize CQelPOutlookBarPane::m_csSharedImage(0, 0);

BEGIN_MESSAGE_MAP(CQelPOutlookBarPane, CQelPToolBar)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_CREATE()
    ON_WM_NCCALCSIZE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_TIMER()
    ON_WM_LBUTTONUP()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

// The colour the pane's strips take as transparent.
const COLORREF kPaneTransparent = RGB(255, 0, 255);
// The scroll buttons: their glyph with 3 pixels around it, 5 pixels from the
// client area's edges.
const int kPaneScrollGlyphPad = 3;
const int kPaneScrollButtonGap = 5;
// The border and 3-D bits the pane's bar style loses at creation.
const DWORD kPaneBarStyleMask = 0xFFBFF0FF;
// Panning: one finger, vertically, with gutter and inertia.
const DWORD kPanePanFlags = GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA;

// Draws an icon at (0, 0) of a DC whose bitmap holds the transparent colour.
// An icon with an alpha channel would mix its half-transparent pixels with
// that colour, which then no longer counts as transparent and shows as a
// tinted edge: such an icon gives its pixels that are at least half opaque
// at full strength and leaves the others in the transparent colour. Other
// icons go through their mask.
void DrawIconOverTransparent(CDC& dc, HICON hIcon, CSize size, COLORREF clrTransparent) {
    ICONINFO info = {};
    BOOL bDrawn = FALSE;
    if (clrTransparent != QelNoColor && ::GetIconInfo(hIcon, &info)) {
        BITMAP bm = {};
        if (info.hbmColor != NULL && ::GetObject(info.hbmColor, sizeof(bm), &bm) != 0 && bm.bmBitsPixel == 32 &&
            bm.bmWidth == size.cx && bm.bmHeight == size.cy) {
            BITMAPINFO bmi = {};
            bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
            bmi.bmiHeader.biWidth = size.cx;
            bmi.bmiHeader.biHeight = -size.cy;
            bmi.bmiHeader.biPlanes = 1;
            bmi.bmiHeader.biBitCount = 32;
            bmi.bmiHeader.biCompression = BI_RGB;
            std::vector<DWORD> bits((size_t)size.cx * size.cy);
            if (::GetDIBits(dc.GetSafeHdc(), info.hbmColor, 0, size.cy, bits.data(), &bmi, DIB_RGB_COLORS) == size.cy) {
                const BOOL bAlpha = std::any_of(bits.begin(), bits.end(), [](DWORD px) { return (px >> 24) != 0; });
                if (bAlpha) {
                    const DWORD dwKey = ((DWORD)GetRValue(clrTransparent) << 16) |
                                        ((DWORD)GetGValue(clrTransparent) << 8) | GetBValue(clrTransparent);
                    for (DWORD& px : bits) px = (px >> 24) >= 128 ? (px & 0xFFFFFF) : dwKey;
                    bDrawn = ::SetDIBitsToDevice(dc.GetSafeHdc(), 0, 0, size.cx, size.cy, 0, 0, 0, size.cy, bits.data(),
                                                 &bmi, DIB_RGB_COLORS) == size.cy;
                }
            }
        }
        if (info.hbmColor != NULL) ::DeleteObject(info.hbmColor);
        if (info.hbmMask != NULL) ::DeleteObject(info.hbmMask);
    }
    if (!bDrawn) ::DrawIconEx(dc.GetSafeHdc(), 0, 0, hIcon, size.cx, size.cy, 0, NULL, DI_NORMAL);
}

}  // namespace

CQelPOutlookBarPane::CQelPOutlookBarPane()
    : m_clrRegText(QelNoColor),
      m_clrTransparentColor(kPaneTransparent),
      m_clrBackColor(QelNoColor),
      m_uiBackImageId(0),
      m_iScrollOffset(0),
      m_iFirstVisibleButton(0),
      m_bScrollDown(FALSE),
      m_bLocalImages(FALSE),
      m_csImage(0, 0),
      m_bUseBackgroundHighlight(FALSE),
      m_nExtraSpace(0),
      m_hRecentOutlookWnd(NULL),
      m_bParentLayout(FALSE),
      m_bPageScrollMode(FALSE),
      m_bOwnLook(FALSE) {
    m_SharedImages.SetTransparentColor(kPaneTransparent);
    m_Images.SetTransparentColor(kPaneTransparent);
    m_bLocked = TRUE;
    m_bDisableControlsIfNoHandler = FALSE;
    for (CQelPButton* pButton : {&m_btnUp, &m_btnDown}) {
        pButton->m_nFlatStyle = 0;
        pButton->m_bDrawFocus = FALSE;
        pButton->m_bVisualManagerStyle = TRUE;
    }
}

CQelPOutlookBarPane::~CQelPOutlookBarPane() {
    m_Images.Clear();
    m_bmpBack.Clear();
}

BOOL CQelPOutlookBarPane::Create(CWnd* pParentWnd, DWORD dwStyle, UINT uiID, DWORD dwControlBarStyle) {
    if (!CQelPToolBar::Create(pParentWnd, dwStyle, uiID)) return FALSE;
    // The toolbar's creation sets the bar style again after WM_CREATE.
    SetBarStyle(GetBarStyle() & kPaneBarStyleMask);
    SetControlBarStyle(dwControlBarStyle);
    return TRUE;
}

int CQelPOutlookBarPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPToolBar::OnCreate(lpCreateStruct) == -1) return -1;
    if (lpCreateStruct->lpszName == NULL || lpCreateStruct->lpszName[0] == 0) SetWindowText(_T("ShortcutsPane"));

    CQelPGestureConfig config;
    config.AllowPan(TRUE, kPanePanFlags);
    g_gestureManager.SetGestureConfig(GetSafeHwnd(), config);

    SetBarStyle(GetBarStyle() & kPaneBarStyleMask);
    SetBorders(0, 0, 0, 0);
    SetWindowPos(CWnd::FromHandle(HWND_BOTTOM), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    CreateScrollButton(m_btnUp, CQelPMenuImages::IdArrowUpLarge);
    CreateScrollButton(m_btnDown, CQelPMenuImages::IdArrowDownLarge);
    return 0;
}

void CQelPOutlookBarPane::CreateScrollButton(CQelPButton& button, int nGlyph) {
    CRect rect(CPoint(0, 0), CQelPMenuImages::Size());
    rect.InflateRect(kPaneScrollGlyphPad, kPaneScrollGlyphPad);
    rect.OffsetRect(-rect.TopLeft());
    button.Create(_T(""), WS_CHILD, rect, this, (UINT)-1);
    button.SetMenuGlyph(nGlyph);
}

// ---- Buttons and images ------------------------------------------------------------------------

CQelPToolBarImages* CQelPOutlookBarPane::GetPaneImages() { return m_bLocalImages ? &m_Images : &m_SharedImages; }

void CQelPOutlookBarPane::ClearSharedImages() {
    m_SharedImages.Clear();
    m_csSharedImage = CSize(0, 0);
}

void CQelPOutlookBarPane::EnableLocalImages(BOOL bEnable) {
    if (GetCount() == 0) m_bLocalImages = bEnable;
}

BOOL CQelPOutlookBarPane::AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT uiCmdID, int iInsertAt, BOOL bAlphaBlend) {
    const CSize sizeIcon = g_QelGlobalUtils.GetIconSize(hIcon);
    CQelPToolBarImages* pImages = GetPaneImages();
    int iImage = -1;
    if (hIcon != NULL && bAlphaBlend) {
        if (pImages->GetCount() == 0) {
            pImages->SetImageSize(sizeIcon);
            (m_bLocalImages ? m_csImage : m_csSharedImage) = sizeIcon;
        }
        iImage = pImages->AddIcon(hIcon, TRUE);
    } else if (hIcon != NULL) {
        // The icon is drawn over the transparent colour into a bitmap of the pane's depth.
        CClientDC dcClient(this);
        CDC dcMem;
        CBitmap bmp;
        if (dcMem.CreateCompatibleDC(&dcClient) && bmp.CreateCompatibleBitmap(&dcClient, sizeIcon.cx, sizeIcon.cy)) {
            CBitmap* pOld = dcMem.SelectObject(&bmp);
            if (m_clrTransparentColor != QelNoColor)
                dcMem.FillSolidRect(0, 0, sizeIcon.cx, sizeIcon.cy, m_clrTransparentColor);
            DrawIconOverTransparent(dcMem, hIcon, sizeIcon, m_clrTransparentColor);
            dcMem.SelectObject(pOld);
            iImage = AddBitmapImage((HBITMAP)bmp.GetSafeHandle());
        }
    }
    return InternalAddButton(iImage, lpszLabel, uiCmdID, iInsertAt);
}

int CQelPOutlookBarPane::AddBitmapImage(HBITMAP hBitmap) {
    BITMAP bmp = {};
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bmp), &bmp) == 0) return -1;
    CQelPToolBarImages* pImages = GetPaneImages();
    if (pImages->GetCount() == 0) {
        const CSize size(bmp.bmWidth, bmp.bmHeight);
        pImages->SetImageSize(size);
        (m_bLocalImages ? m_csImage : m_csSharedImage) = size;
    }
    return pImages->AddImage(hBitmap);
}

BOOL CQelPOutlookBarPane::InternalAddButton(int iImage, LPCTSTR lpszLabel, UINT uiCmdID, int iInsertAt) {
    CQelPOutlookButton* pButton = new CQelPOutlookButton;
    pButton->m_nID = uiCmdID;
    pButton->m_strText = lpszLabel != NULL ? lpszLabel : _T("");
    pButton->SetImage(iImage);
    pButton->m_bTextBelow = AreTextLabels();
    if (iInsertAt == -1) iInsertAt = GetCount();
    if (InsertButton(pButton, iInsertAt) < 0) {
        delete pButton;
        return FALSE;
    }
    AdjustLayout();
    return TRUE;
}

void CQelPOutlookBarPane::CopyButtonsList(const CObList& lstSrc, CObList& lstDst) {
    while (!lstDst.IsEmpty()) delete lstDst.RemoveHead();
    for (POSITION pos = lstSrc.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pSrc = (CQelPToolbarButton*)lstSrc.GetNext(pos);
        CQelPToolbarButton* pNew = DYNAMIC_DOWNCAST(CQelPToolbarButton, pSrc->GetRuntimeClass()->CreateObject());
        if (pNew == NULL) continue;
        pNew->CopyFrom(*pSrc);
        pNew->OnParentChanged(this);
        lstDst.AddTail(pNew);
    }
}

void CQelPOutlookBarPane::RemoveAllButtons() {
    CQelPToolBar::RemoveAllButtons();
    m_iScrollOffset = 0;
    m_iFirstVisibleButton = 0;
    AdjustLocations();
    if (GetSafeHwnd() != NULL) {
        UpdateWindow();
        InvalidateRect(NULL);
    }
}

void CQelPOutlookBarPane::RestoreOriginalState() {
    if (m_OrigButtons.IsEmpty()) return;
    CopyButtonsList(m_OrigButtons, m_Buttons);
    AdjustLayout();
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPOutlookBarPane::MergeOriginalItems(CObList& lstSaved) {
    if (lstSaved.IsEmpty()) return;
    m_bResourceWasChanged = FALSE;
    if (lstSaved.GetCount() == m_OrigButtons.GetCount()) {
        BOOL bSame = TRUE;
        POSITION posSaved = lstSaved.GetHeadPosition();
        for (POSITION pos = m_OrigButtons.GetHeadPosition(); pos != NULL && bSame;) {
            const CQelPToolbarButton* pOrig = (CQelPToolbarButton*)m_OrigButtons.GetNext(pos);
            const CQelPToolbarButton* pSaved = (CQelPToolbarButton*)lstSaved.GetNext(posSaved);
            bSame = pOrig->IsSameCommand(*pSaved);
        }
        if (bSame) return;
    }
    RestoreOriginalState();
}

CQelPToolbarButton* CQelPOutlookBarPane::CreateDroppedButton(COleDataObject* pDataObject) {
    CQelPToolbarButton* pButton = CQelPToolBar::CreateDroppedButton(pDataObject);
    if (pButton != NULL && !pButton->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton))) {
        delete pButton;
        return NULL;
    }
    return pButton;
}

BOOL CQelPOutlookBarPane::PrepareButtonMenu(CQelPToolbarButton* pButton, CMenu* pMenu) {
    if (QelIsCustomizeMode() && pMenu != NULL) {
        const UINT uiGreyed[] = {ID_QELP_BUTTON_IMAGE,      ID_QELP_BUTTON_TEXT,        ID_QELP_BUTTON_IMAGE_AND_TEXT,
                                 ID_QELP_BUTTON_APPEARANCE, ID_QELP_BUTTON_START_GROUP, ID_QELP_BUTTON_RESET,
                                 ID_QELP_BUTTON_COPY_IMAGE};
        for (UINT uiCmd : uiGreyed) pMenu->EnableMenuItem(uiCmd, MF_BYCOMMAND | MF_GRAYED);
    }
    CQelPToolBar::PrepareButtonMenu(pButton, pMenu);
    return TRUE;
}

BOOL CQelPOutlookBarPane::OnSendCommand(CQelPToolbarButton* pButton) {
    CQelPOutlookButton* pOutlookButton = DYNAMIC_DOWNCAST(CQelPOutlookButton, pButton);
    return pOutlookButton != NULL && OnClickPaneButton(pOutlookButton);
}

// ---- Look ----------------------------------------------------------------------------------------

void CQelPOutlookBarPane::SetBackImage(UINT uiImageID) {
    if (uiImageID == m_uiBackImageId) return;
    if (m_bmpBack.GetCount() > 0) m_bmpBack.Clear();
    m_bUseBackgroundHighlight = FALSE;
    m_uiBackImageId = 0;
    if (uiImageID != 0) {
        HBITMAP hBitmap = NULL;
        CQelPPngImage png;
        if (png.Load(uiImageID))
            hBitmap = (HBITMAP)png.Detach();
        else
            hBitmap = (HBITMAP)::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(uiImageID), IMAGE_BITMAP, 0, 0,
                                           LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS);
        BITMAP bmp = {};
        if (hBitmap != NULL && ::GetObject(hBitmap, sizeof(bmp), &bmp) != 0) {
            m_bmpBack.SetImageSize(CSize(bmp.bmWidth, bmp.bmHeight));
            // The strip keeps a copy: the loaded bitmap is freed here.
            if (m_bmpBack.AddImage(hBitmap) >= 0) m_uiBackImageId = uiImageID;
        }
        if (hBitmap != NULL) ::DeleteObject(hBitmap);
        m_bUseBackgroundHighlight = g_QelGlobalData.nBitsPerPixel > 8;
    }
    if (GetSafeHwnd() != NULL) {
        InvalidateRect(NULL, TRUE);
        UpdateWindow();
    }
}

void CQelPOutlookBarPane::SetBackColor(COLORREF clr) {
    m_clrBackColor = clr;
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPOutlookBarPane::SetTextColor(COLORREF clr) {
    m_clrRegText = clr;
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPOutlookBarPane::SetTransparentColor(COLORREF clr) {
    m_clrTransparentColor = clr;
    m_Images.SetTransparentColor(clr);
    m_SharedImages.SetTransparentColor(clr);
}

void CQelPOutlookBarPane::OnSysColorChange() {
    CQelPToolBar::OnSysColorChange();
    if (m_uiBackImageId != 0) {
        // The same id again: forget it first so that the image is reloaded.
        const UINT uiImageID = m_uiBackImageId;
        m_uiBackImageId = (UINT)-1;
        SetBackImage(uiImageID);
    } else {
        Invalidate();
    }
}

// ---- Layout ------------------------------------------------------------------------------------

CSize CQelPOutlookBarPane::CalcFixedLayout(BOOL, BOOL) {
    CRect rectClient;
    GetClientRect(rectClient);
    return rectClient.Size();
}

BOOL CQelPOutlookBarPane::ScrollButtonFits(CWnd& button, const CRect& rectClient) {
    CRect rect;
    button.GetWindowRect(rect);
    return rect.Width() <= rectClient.Width() - kPaneScrollButtonGap &&
           rect.Height() <= rectClient.Height() - kPaneScrollButtonGap;
}

void CQelPOutlookBarPane::AdjustLocations() {
    if (GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);

    const CSize sizeImage = GetPaneImageSize();
    const CSize sizeDefault =
        CSize(rectClient.Width() - 2, sizeImage.cy) + CQelPVisualManager::GetInstance()->GetButtonExtraBorder();
    int y = rectClient.top - m_iScrollOffset + m_nExtraSpace;

    if (m_btnUp.GetSafeHwnd() != NULL) {
        CRect rectButton;
        m_btnUp.GetWindowRect(rectButton);
        if (m_iFirstVisibleButton > 0 && ScrollButtonFits(m_btnUp, rectClient))
            m_btnUp.SetWindowPos(NULL, rectClient.right - rectButton.Width() - kPaneScrollButtonGap,
                                 rectClient.top + kPaneScrollButtonGap, 0, 0,
                                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW);
        else
            m_btnUp.ShowWindow(SW_HIDE);
    }

    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        pButton->m_bTextBelow = AreTextLabels();
        if (CQelPOutlookButton* pOutlookButton = DYNAMIC_DOWNCAST(CQelPOutlookButton, pButton))
            pOutlookButton->m_sizeImage = sizeImage;
        const CSize size = pButton->OnCalculateSize(&dc, sizeDefault, FALSE);
        const int cx = std::min((int)size.cx, rectClient.Width() - 1);
        const int x = rectClient.left + (rectClient.Width() - 1 - cx) / 2;
        const CRect rect(x, y, x + cx, y + size.cy);
        if (rect != pButton->Rect()) pButton->SetRect(rect);
        y = rect.bottom + m_nExtraSpace;
    }
    m_bScrollDown = y > rectClient.bottom;

    if (m_btnDown.GetSafeHwnd() != NULL) {
        CRect rectButton;
        m_btnDown.GetWindowRect(rectButton);
        if (m_bScrollDown && ScrollButtonFits(m_btnDown, rectClient))
            m_btnDown.SetWindowPos(CWnd::FromHandle(HWND_TOP),
                                   rectClient.right - rectButton.Width() - kPaneScrollButtonGap,
                                   rectClient.bottom - rectButton.Height() - kPaneScrollButtonGap, 0, 0,
                                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        else
            m_btnDown.ShowWindow(SW_HIDE);
    }
    dc.SelectObject(pOldFont);

    for (CQelPButton* pScroll : {&m_btnUp, &m_btnDown})
        if (pScroll->GetSafeHwnd() != NULL)
            pScroll->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    OnMouseLeave(0, 0);
    UpdateTooltips();
}

void CQelPOutlookBarPane::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    CRect rectInsets(0, 0, 0, 0);
    CalcInsideRect(rectInsets, FALSE);
    lpncsp->rgrc[0].left += rectInsets.left;
    lpncsp->rgrc[0].top += rectInsets.top;
    lpncsp->rgrc[0].right += rectInsets.right;
    lpncsp->rgrc[0].bottom += rectInsets.bottom;
}

void CQelPOutlookBarPane::OnSize(UINT nType, int cx, int cy) {
    CQelPToolBar::OnSize(nType, cx, cy);
    if (m_bParentLayout)
        AdjustLocations();
    else
        AdjustLayout();
    // A grown pane shows earlier buttons rather than empty space under the last.
    while (GetCount() > 0 && m_iScrollOffset > 0) {
        CQelPToolbarButton* pLast = GetButton(GetCount() - 1);
        if (pLast == NULL || pLast->Rect().bottom >= cy) break;
        const int nOldOffset = m_iScrollOffset;
        ScrollUp();
        if (m_iScrollOffset == nOldOffset) break;
    }
}

BOOL CQelPOutlookBarPane::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPOutlookBarPane::OnSetFocus(CWnd* pOldWnd) { CWnd::OnSetFocus(pOldWnd); }

// ---- Painting ----------------------------------------------------------------------------------

void CQelPOutlookBarPane::DoPaint(CDC* pDCPaint) {
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();

    if (m_bmpBack.GetCount() > 0) {
        const CSize sizeBack = m_bmpBack.GetImageSize();
        QelImagePassState ps;
        if (sizeBack.cx > 0 && sizeBack.cy > 0 && m_bmpBack.PrepareDrawImage(ps)) {
            for (int x = rectClient.left; x < rectClient.right; x += sizeBack.cx)
                for (int y = rectClient.top; y < rectClient.bottom; y += sizeBack.cy) m_bmpBack.Draw(pDC, x, y, 0);
            m_bmpBack.EndDrawImage(ps);
        }
    } else if (m_clrBackColor != QelNoColor) {
        pDC->FillSolidRect(rectClient, m_clrBackColor);
    } else {
        CQelPVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
    }
    if (m_Buttons.IsEmpty()) return;

    pDC->SetTextColor(g_QelGlobalData.clrBtnText);
    pDC->SetBkMode(TRANSPARENT);
    // Buttons without images are drawn even when there is no strip to draw from.
    CQelPToolBarImages* pImages = GetPaneImages();
    QelImagePassState ps;
    const BOOL bImages = pImages->GetCount() > 0 && pImages->PrepareDrawImage(ps, GetPaneImageSize());
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontRegular);
    const BOOL bCustomize = QelIsCustomizeMode();
    int iButton = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; iButton++) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        CRect rectInter;
        if (!rectInter.IntersectRect(pButton->Rect(), rectClient)) continue;
        const BOOL bHot = (!bCustomize || m_bLocked) && (iButton == m_iHighlighted || iButton == m_iButtonCapture) &&
                          (m_iButtonCapture < 0 || m_iButtonCapture == iButton);
        pButton->OnDraw(pDC, pButton->Rect(), bImages ? pImages : NULL, FALSE, bCustomize, bHot, TRUE, TRUE);
    }
    if (m_iSelected >= GetCount()) m_iSelected = -1;
    pDC->SelectClipRgn(NULL);
    pDC->SelectObject(pOldFont);
    if (bImages) pImages->EndDrawImage(ps);
}

// ---- Scrolling ---------------------------------------------------------------------------------

int CQelPOutlookBarPane::ButtonHeight(int iIndex) const {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    return pButton != NULL ? pButton->Rect().Height() : 0;
}

void CQelPOutlookBarPane::ScrollDown() {
    CQelPToolbarButton* pButton = GetButton(m_iFirstVisibleButton);
    if (!m_bScrollDown || m_iFirstVisibleButton + 1 >= GetCount() || pButton == NULL) {
        if (GetSafeHwnd() != NULL) KillTimer(TimerScrollDown);
        return;
    }
    m_iFirstVisibleButton++;
    m_iScrollOffset += pButton->Rect().Height();
    AdjustLocations();
    InvalidateRect(NULL, TRUE);
    UpdateWindow();
}

void CQelPOutlookBarPane::ScrollUp() {
    if (m_iScrollOffset <= 0 || m_iFirstVisibleButton <= 0) {
        m_iScrollOffset = 0;
        m_iFirstVisibleButton = 0;
        if (GetSafeHwnd() != NULL) KillTimer(TimerScrollUp);
        return;
    }
    CQelPToolbarButton* pButton = GetButton(m_iFirstVisibleButton);
    if (pButton == NULL) {
        if (GetSafeHwnd() != NULL) KillTimer(TimerScrollUp);
        return;
    }
    const int iOldFirst = m_iFirstVisibleButton--;
    m_iScrollOffset -= pButton->Rect().Height();
    // Back at the first button the buttons start at the top, whatever their heights.
    if (iOldFirst == 1) m_iScrollOffset = 0;
    AdjustLocations();
    InvalidateRect(NULL, TRUE);
    UpdateWindow();
}

int CQelPOutlookBarPane::PageStepCount() const {
    CRect rectClient;
    GetClientRect(rectClient);
    const int nStep = m_nExtraSpace + ButtonHeight(m_iFirstVisibleButton);
    return nStep > 0 ? rectClient.Height() / nStep : 0;
}

void CQelPOutlookBarPane::ScrollPageDown() {
    if (!m_bScrollDown || m_iFirstVisibleButton + 1 >= GetCount() || GetButton(m_iFirstVisibleButton) == NULL) {
        ScrollDown();  // stops as a single step does
        return;
    }
    for (int i = PageStepCount(); i > 0; i--) ScrollDown();
}

void CQelPOutlookBarPane::ScrollPageUp() {
    if (m_iScrollOffset <= 0 || m_iFirstVisibleButton <= 0 || GetButton(m_iFirstVisibleButton) == NULL) {
        ScrollUp();  // stops as a single step does
        return;
    }
    for (int i = PageStepCount(); i > 0; i--) ScrollUp();
}

void CQelPOutlookBarPane::StepUp() {
    if (m_bPageScrollMode)
        ScrollPageUp();
    else
        ScrollUp();
}

void CQelPOutlookBarPane::StepDown() {
    if (m_bPageScrollMode)
        ScrollPageDown();
    else
        ScrollDown();
}

BOOL CQelPOutlookBarPane::ScrollBy(int dy, SIZE* pOverPan) {
    if (!m_bScrollDown && dy < 0) {
        if (pOverPan != NULL) pOverPan->cy = dy;
        return TRUE;
    }
    int nNewOffset = m_iScrollOffset - dy;
    int nOverPan = 0;
    if (nNewOffset < 0) {
        nOverPan = dy - m_iScrollOffset;
        dy = m_iScrollOffset;
        nNewOffset = 0;
    }
    if (nNewOffset == m_iScrollOffset) {
        if (nOverPan == 0) return FALSE;
        if (pOverPan != NULL) pOverPan->cy = nOverPan;
        return TRUE;
    }
    m_iScrollOffset = nNewOffset;
    m_iFirstVisibleButton = 0;
    if (nNewOffset > 0) {
        CRect rectClient;
        GetClientRect(rectClient);
        for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
            CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
            if (pButton->Rect().top + dy >= rectClient.top - 1) break;
            m_iFirstVisibleButton++;
        }
    }
    AdjustLocations();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

BOOL CQelPOutlookBarPane::OnMouseWheel(UINT, short zDelta, CPoint) {
    CSize sizeOverPan(0, 0);
    ScrollBy(GetRowHeight() * zDelta / WHEEL_DELTA, &sizeOverPan);
    return TRUE;
}

BOOL CQelPOutlookBarPane::OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) {
    return ScrollBy(ptTo.y - ptFrom.y, &sizeOverPan);
}

// ---- The scroll buttons ------------------------------------------------------------------------

CQelPButton* CQelPOutlookBarPane::ScrollButtonAt(CPoint point) {
    for (CQelPButton* pButton : {&m_btnDown, &m_btnUp}) {
        if (pButton->GetSafeHwnd() == NULL || !pButton->IsWindowVisible()) continue;
        CRect rect;
        pButton->GetClientRect(rect);
        pButton->MapWindowPoints(this, rect);
        if (rect.PtInRect(point)) return pButton;
    }
    return NULL;
}

BOOL CQelPOutlookBarPane::PreTranslateMessage(MSG* pMsg) {
    const UINT msg = pMsg->message;
    if (msg == WM_MOUSEMOVE || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) {
        if (msg == WM_LBUTTONUP) {
            KillTimer(TimerScrollUp);
            KillTimer(TimerScrollDown);
        }
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (CQelPButton* pButton = ScrollButtonAt(point)) {
            // A message that went to the pane (while it holds the capture)
            // reaches the button under the cursor; the button's own message
            // goes on to it anyway.
            if (pMsg->hwnd != pButton->GetSafeHwnd()) pButton->SendMessage(msg, pMsg->wParam, pMsg->lParam);
            if (msg == WM_LBUTTONDOWN) {
                const BOOL bDown = pButton == &m_btnDown;
                SetTimer(bDown ? TimerScrollDown : TimerScrollUp, ScrollRepeatPeriod, NULL);
                if (bDown)
                    StepDown();
                else
                    StepUp();
            }
        }
    }
    return CQelPToolBar::PreTranslateMessage(pMsg);
}

void CQelPOutlookBarPane::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == TimerScrollUp) {
        if (m_btnUp.IsPressed()) StepUp();
        return;
    }
    if (nIDEvent == TimerScrollDown) {
        if (m_btnDown.IsPressed()) StepDown();
        return;
    }
    CWnd::OnTimer(nIDEvent);
}

void CQelPOutlookBarPane::OnLButtonUp(UINT nFlags, CPoint point) {
    KillTimer(TimerScrollUp);
    KillTimer(TimerScrollDown);
    CQelPToolBar::OnLButtonUp(nFlags, point);
}

DROPEFFECT CQelPOutlookBarPane::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    CQelPToolbarButton* pButton = CQelPToolbarButton::CreateFromOleData(pDataObject);
    const BOOL bOutlookButton = pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton));
    delete pButton;
    if (!bOutlookButton) return DROPEFFECT_NONE;
    for (CQelPButton* pScroll : {&m_btnUp, &m_btnDown}) {
        if (pScroll->GetSafeHwnd() == NULL || !pScroll->IsWindowVisible()) continue;
        CRect rect;
        pScroll->GetWindowRect(rect);
        ScreenToClient(rect);
        if (!rect.PtInRect(point)) continue;
        if (pScroll == &m_btnUp)
            ScrollUp();
        else
            ScrollDown();
        return DROPEFFECT_NONE;
    }
    return CQelPToolBar::OnDragOver(pDataObject, dwKeyState, point);
}

// ---- Docking into outlook bars ----------------------------------------------------------------

CQelPBaseControlBar* CQelPOutlookBarPane::FindDockTarget(int* pStatus) {
    CPoint point;
    ::GetCursorPos(&point);
    CQelPBaseControlBar* pBar = ControlBarFromPoint(point, 0, FALSE, RUNTIME_CLASS(CQelPOutlookBar));
    if (pStatus != NULL) *pStatus = pBar != NULL;
    return pBar;
}

BOOL CQelPOutlookBarPane::OnBeforeFloat(CRect&, int nDockMethod) {
    if (nDockMethod != 1) return TRUE;
    CWnd* pParent = GetParent();
    CRect rectParent(0, 0, 0, 0);
    if (pParent != NULL) pParent->GetWindowRect(rectParent);
    CPoint point;
    ::GetCursorPos(&point);
    // A drag that stays inside the outlook bar does not tear the pane off.
    if (rectParent.PtInRect(point)) return FALSE;
    CWnd* pSource = pParent;
    if (pParent != NULL && !pParent->IsKindOf(RUNTIME_CLASS(CQelPOutlookBar))) pSource = pParent->GetParent();
    m_hRecentOutlookWnd = pSource != NULL ? pSource->GetSafeHwnd() : NULL;
    return TRUE;
}

BOOL CQelPOutlookBarPane::DockToTarget(CQelPBaseControlBar* pTarget, LPCRECT, int nDockMethod) {
    CQelPOutlookBar* pBar = NULL;
    if (nDockMethod == 1)
        pBar = DYNAMIC_DOWNCAST(CQelPOutlookBar, pTarget);
    else if (nDockMethod == 2)
        pBar = DYNAMIC_DOWNCAST(CQelPOutlookBar, CWnd::FromHandlePermanent(m_hRecentOutlookWnd));
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return FALSE;

    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
    pBar->AddTab(this, TRUE, TRUE, TRUE);
    if (CQelPBaseTabWnd* pTabWnd = pBar->GetTabWindow()) {
        const int iLast = pTabWnd->GetTabsNum() - 1;
        CString strName;
        GetWindowText(strName);
        pTabWnd->SetTabLabel(iLast, strName);
        pTabWnd->SetActiveTab(iLast);
    }
    return TRUE;
}
