// The library's tooltip control and in-place tooltip (see the header).
#include <algorithm>

#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMemDC.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPToolBar.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPToolTipCtrl, CToolTipCtrl)

BEGIN_MESSAGE_MAP(CQelPToolTipCtrl, CToolTipCtrl)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_NOTIFY_REFLECT(TTN_SHOW, &CQelPToolTipCtrl::OnShow)
    ON_NOTIFY_REFLECT(TTN_POP, &CQelPToolTipCtrl::OnPop)
END_MESSAGE_MAP()

namespace {

BOOL HasDelays(const QelToolTipParams& p) {
    return p.nDelayAutoPop != 0 || p.nDelayInitial != 0 || p.nDelayReshow != 0 || p.nDelayAutomatic != 0;
}

}  // namespace

CQelPToolTipCtrl::CQelPToolTipCtrl(const QelToolTipParams* pParams)
    : m_pToolBar(NULL),
      m_pHotButton(NULL),
      m_pHotImages(NULL),
      m_sizeImage(0, 0),
      m_sizeCornerRounded(0, 0),
      m_nHorzMargin(0),
      m_nVertMargin(0),
      m_ptLocation(-1, -1),
      m_nFixedWidthRegular(0),
      m_nFixedWidthWithImage(0),
      m_bResetDelay(FALSE),
      m_bOwnerDrawnImage(FALSE) {
    ApplyParams(pParams);
}

CQelPToolTipCtrl::~CQelPToolTipCtrl() {}

// ---- Parameters ---------------------------------------------------------------

void CQelPToolTipCtrl::ApplyParams(const QelToolTipParams* pParams) {
    const BOOL bHadDelays = HasDelays(m_Params);
    const BOOL bWasBalloon = m_Params.bBalloon;
    m_Params = pParams != NULL ? *pParams : QelToolTipParams();
    if (bHadDelays && !HasDelays(m_Params)) m_bResetDelay = TRUE;
    if (bWasBalloon != m_Params.bBalloon && GetSafeHwnd() != NULL) {
        if (m_Params.bBalloon)
            ModifyStyle(0, TTS_BALLOON);
        else
            ModifyStyle(TTS_BALLOON, 0);
    }
    ApplyDelays();
}

void CQelPToolTipCtrl::ApplyDelays() {
    if (GetSafeHwnd() == NULL) return;
    if (m_bResetDelay) {
        SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, 0xFFFF);
        m_bResetDelay = FALSE;
        return;
    }
    if (m_Params.nDelayAutomatic != 0) {
        SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, LOWORD(m_Params.nDelayAutomatic));
        return;
    }
    if (m_Params.nDelayAutoPop != 0) SendMessage(TTM_SETDELAYTIME, TTDT_AUTOPOP, m_Params.nDelayAutoPop);
    if (m_Params.nDelayInitial != 0) SendMessage(TTM_SETDELAYTIME, TTDT_INITIAL, m_Params.nDelayInitial);
    if (m_Params.nDelayReshow != 0) SendMessage(TTM_SETDELAYTIME, TTDT_RESHOW, m_Params.nDelayReshow);
}

int CQelPToolTipCtrl::EffectiveFixedWidth() const {
    const double s = g_QelGlobalData.bDpiScaling ? g_QelGlobalData.dblDpiScale : 1.0;
    return (int)(s * 32) < m_sizeImage.cx ? m_nFixedWidthWithImage : m_nFixedWidthRegular;
}

void CQelPToolTipCtrl::AssignDescription(const CString& strDescription) {
    LocateHotButton();
    m_strDescription = strDescription;
    m_strDescription.Replace(L"\t", L"    ");
}

void CQelPToolTipCtrl::LocateHotButton() {
    m_pHotButton = NULL;
    m_pHotImages = NULL;
    // A ribbon element's tip shows that element, not a toolbar button (a
    // panel's menu bar is a toolbar too).
    if (m_pRibbonButton != NULL) return;
    if (m_pToolBar == NULL || m_pToolBar->GetSafeHwnd() == NULL) return;
    CPoint pt;
    ::GetCursorPos(&pt);
    m_pToolBar->ScreenToClient(&pt);
    const int nButton = m_pToolBar->HitTest(pt);
    m_pHotButton = nButton >= 0 ? m_pToolBar->GetButton(nButton) : NULL;
    if (m_pHotButton == NULL) return;
    if (m_pToolBar->IsLocked()) {
        m_pHotImages = m_pToolBar->GetImages();
    } else if (m_pHotButton->m_bUserButton) {
        // The scaled copy of the user images when there is one.
        m_pHotImages = CQelPToolBar::GetUserImages(TRUE);
    } else {
        // The shared menu images when they hold images, else the shared images.
        CQelPToolBarImages& menuImages = CQelPToolBar::GetGlobalMenuImages();
        m_pHotImages = menuImages.GetCount() > 0 ? &menuImages : &CQelPToolBar::GetGlobalImages();
    }
}

CString CQelPToolTipCtrl::CleanText(CString str, BOOL bTabs) {
    if (bTabs) str.Replace(L"\t", L"    ");
    str.Replace(L"&&", L"&");
    return str;
}

CFont* CQelPToolTipCtrl::TooltipFont() const { return &g_QelGlobalData.fontStatusStyle; }

CString CQelPToolTipCtrl::QueryLabelText() {
    CString str;
    if (GetSafeHwnd() != NULL) GetWindowText(str);
    return str;
}

// ---- Messages -----------------------------------------------------------------

int CQelPToolTipCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CToolTipCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    // The window the tip was made for: the system makes a popup's owner the
    // top-level window above it, so only the creation record names a bar.
    CWnd* pParent = CWnd::FromHandlePermanent(lpCreateStruct->hwndParent);
    if (pParent == NULL) pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    if (pParent == NULL) pParent = CWnd::FromHandlePermanent(::GetWindow(m_hWnd, GW_OWNER));
    // An outlook-bar pane is a toolbar too, but its buttons show no images in tips.
    m_pToolBar = DYNAMIC_DOWNCAST(CQelPToolBar, pParent);
    if (m_pToolBar != NULL && m_pToolBar->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarPane))) m_pToolBar = NULL;
    ModifyStyle(WS_BORDER, 0);
    if (m_Params.bBalloon) ModifyStyle(0, TTS_BALLOON);
    ApplyDelays();
    return 0;
}

BOOL CQelPToolTipCtrl::OnEraseBkgnd(CDC* pDC) {
    CRect rect;
    GetClientRect(rect);
    COLORREF clrText = 0, clrLine = 0;
    PaintBackground(pDC, rect, clrText, clrLine);
    return TRUE;
}

void CQelPToolTipCtrl::OnShow(NMHDR*, LRESULT* pResult) { *pResult = HandleShow(); }

void CQelPToolTipCtrl::OnPop(NMHDR*, LRESULT* pResult) {
    HandlePop();
    *pResult = 0;
}

void CQelPToolTipCtrl::AttachRibbonButton(CQelPBaseRibbonElement* pButton, LPCTSTR lpszFooter) {
    m_pRibbonButton = pButton;
    m_strFooter.Empty();
    if (pButton != NULL && lpszFooter != NULL && pButton->GetID() != 0 && pButton->GetID() != (UINT)-1)
        m_strFooter = lpszFooter;
}

void CQelPToolTipCtrl::HandlePop() {
    if (m_pRibbonButton != NULL) {
        // The bar that shows the element forgets its last tooltip command.
        if (CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonButton->GetParentWnd()))
            pBar->SetLastCommandFromElement(NULL);
        m_pRibbonButton = NULL;
    }
    m_strFooter.Empty();
    m_strDescription.Empty();
    m_pHotButton = NULL;
    m_pHotImages = NULL;
    m_nRibbonImageKind = 0;
    m_ptLocation = CPoint(-1, -1);
}

BOOL CQelPToolTipCtrl::HandleShow() {
    BOOL bPlaced = FALSE;
    m_bOwnerDrawnImage = FALSE;
    if (m_Params.bFromVisualManager) {
        CQelPVisualManager::GetInstance()->GetToolTipInfo(m_Params, (UINT)-1);
        m_Params.bFromVisualManager = TRUE;
    }
    if (m_Params.bBalloon) return FALSE;

    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    LocateHotButton();
    m_sizeImage = m_Params.bDrawIcon ? MeasureImage() : CSize(0, 0);
    m_nHorzMargin = g_QelGlobalUtils.ScaleByDPI(6) + m_Params.nPaddingX;
    m_nVertMargin = g_QelGlobalUtils.ScaleByDPI(4) + m_Params.nPaddingY;

    // The tip's size from its parts.
    CClientDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CSize sizeLabel = PaintLabel(&dc, rectClient, TRUE);
    int w = sizeLabel.cx, h = sizeLabel.cy;
    CSize sizeDescr(0, 0);
    if (m_Params.bDrawDescription && !m_strDescription.IsEmpty()) {
        sizeDescr = PaintDescription(&dc, rectClient, TRUE);
        h += sizeDescr.cy + 2 * m_nVertMargin;
        w = std::max(w, (int)sizeDescr.cx);
    }
    h = std::max(h, (int)m_sizeImage.cy);
    const CSize sizeFooter = PaintFooter(&dc, rectClient, TRUE);
    if (sizeFooter.cx != 0 || sizeFooter.cy != 0) {
        h += sizeFooter.cy + m_nVertMargin;
        w = std::max(w, (int)sizeFooter.cx);
    }
    if (m_sizeImage.cx > 0 && m_Params.bDrawIcon) w += m_sizeImage.cx + m_nHorzMargin;
    int W = w + 2 * m_nHorzMargin;
    const int H = h + 2 * m_nVertMargin;
    if (EffectiveFixedWidth() > 0 && (sizeDescr.cx != 0 || sizeDescr.cy != 0)) W = std::max(W, EffectiveFixedWidth());

    // A region one pixel larger keeps the system from clipping the frame
    // while the tip moves; it goes at the end.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    ::SetWindowRgn(m_hWnd, ::CreateRectRgn(0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1), FALSE);

    CPoint p = rectWindow.TopLeft();
    if (m_ptLocation.x != -1 || m_ptLocation.y != -1) {
        p = m_ptLocation;
        bPlaced = TRUE;
    }
    const CRect rectWork = CQelPGlobalUtils::GetWorkAreaAt(p);
    const int nLowest = std::max(p.y + H + 2, ptCursor.y + ::GetSystemMetrics(SM_CYCURSOR) + H);
    if (nLowest > rectWork.bottom) {
        p.y = ptCursor.y - H - 1;
        // A ribbon element's tip at a fixed place goes above its ribbon.
        CWnd* pRibbon = m_pRibbonButton != NULL && bPlaced ? m_pRibbonButton->GetParentWnd() : NULL;
        if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL) {
            CRect rectRibbon;
            pRibbon->GetWindowRect(rectRibbon);
            p.y = rectRibbon.top - H;
        }
        bPlaced = TRUE;
    }
    if (p.x + W + 2 > rectWork.right) {
        if (bPlaced) {
            p.x = ptCursor.x - W - 1;
        } else {
            p.x = rectWork.right - W - 1;
            bPlaced = TRUE;
        }
    }
    if (bPlaced)
        SetWindowPos(NULL, p.x, p.y, W, H, SWP_NOZORDER | SWP_NOACTIVATE);
    else
        SetWindowPos(NULL, 0, 0, W, H, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    m_sizeCornerRounded = CQelPVisualManager::GetInstance()->GetToolTipCornerSize(this);
    // The tip stands behind a remembered detached MDI frame, else on top.
    CQelPMDIFrameWnd* pDetached = CQelPFrameImpl::GetDetachedOrMDIFrame();
    const HWND hwndAfter =
        pDetached != NULL && ::IsWindow(pDetached->GetSafeHwnd()) ? pDetached->GetSafeHwnd() : HWND_TOP;
    ::SetWindowPos(m_hWnd, hwndAfter, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ::SetWindowRgn(m_hWnd, NULL, FALSE);
    return bPlaced;
}

// ---- Painting -----------------------------------------------------------------

void CQelPToolTipCtrl::OnPaint() {
    if (m_Params.bBalloon) {
        Default();
        return;
    }
    CPaintDC dcPaint(this);
    CQelPMemDC memDC(dcPaint, this, 0, 1.0);
    CDC* pDC = &memDC.GetDC();

    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectMargin(0, 0, 0, 0);
    SendMessage(TTM_GETMARGIN, 0, (LPARAM)&rectMargin);
    CRect rectText = rectClient;
    rectText.DeflateRect(rectMargin.left, rectMargin.top, rectMargin.right, rectMargin.bottom);
    rectText.DeflateRect(m_nHorzMargin, m_nVertMargin);

    COLORREF clrLine = m_Params.clrBorder != QelNoColor ? m_Params.clrBorder : ::GetSysColor(COLOR_INFOTEXT);
    COLORREF clrText = m_Params.clrText != QelNoColor ? m_Params.clrText : ::GetSysColor(COLOR_INFOTEXT);
    PaintBackground(pDC, rectClient, clrText, clrLine);

    CPen pen(PS_SOLID, 1, clrLine);
    CPen* pOldPen = pDC->SelectObject(&pen);
    PaintFrame(pDC, rectClient, clrLine);

    int nImageBottom = rectText.top;
    if (m_sizeImage != CSize(0, 0) && m_Params.bDrawIcon) {
        PaintImage(pDC,
                   CRect(rectText.left, rectText.top, rectText.left + m_sizeImage.cx, rectText.top + m_sizeImage.cy));
        rectText.left += m_sizeImage.cx + m_nHorzMargin;
        nImageBottom = rectText.top + m_sizeImage.cy + m_nVertMargin;
    }

    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    const CSize sizeLabel = PaintLabel(pDC, rectText, FALSE);
    int y = rectText.top + (3 * m_nVertMargin) / 2 + sizeLabel.cy;

    if (m_Params.bDrawDescription && !m_strDescription.IsEmpty()) {
        CRect rectDescr = rectText;
        rectDescr.top = y;
        if (m_Params.bDrawSeparator) PaintSeparatorLine(pDC, rectDescr.left, rectDescr.right, y - m_nVertMargin / 2);
        const CSize sizeDescr = PaintDescription(pDC, rectDescr, FALSE);
        y += m_nVertMargin + sizeDescr.cy;
    }

    if (!m_strFooter.IsEmpty()) {
        y = std::max(y, nImageBottom);
        const int s = g_QelGlobalUtils.ScaleByDPI(5);
        CQelPDrawManager dm(*pDC);
        // Without a border colour of its own the line takes the look's
        // separator colour (the query the image editor's grid uses too).
        COLORREF clrSeparator = m_Params.clrBorder;
        if (clrSeparator == QelNoColor) clrSeparator = CQelPVisualManager::GetInstance()->GetImageEditorGridColor();
        dm.DrawLine(rectClient.left + s, y, rectClient.right - s, y, clrSeparator);
        PaintFooter(pDC, CRect(rectClient.left + m_nHorzMargin, y, rectClient.right - m_nHorzMargin, rectClient.bottom),
                    FALSE);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPToolTipCtrl::PaintBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrLine) {
    if (m_Params.clrFill == QelNoColor) {
        CQelPVisualManager::GetInstance()->OnFillToolTip(pDC, this, rect, clrText, clrLine);
    } else if (m_Params.clrFillGradient == QelNoColor) {
        CBrush br(m_Params.clrFill);
        pDC->FillRect(rect, &br);
    } else {
        CQelPDrawManager dm(*pDC);
        dm.FillGradientByAngle(rect, m_Params.clrFillGradient, m_Params.clrFill,
                               m_Params.nGradientAngle == -1 ? 90 : m_Params.nGradientAngle);
    }
}

void CQelPToolTipCtrl::PaintFrame(CDC* pDC, CRect rect, COLORREF clrLine) {
    const int c = m_sizeCornerRounded.cx / 2, d = m_sizeCornerRounded.cy / 2;
    if (g_QelGlobalData.bIsWin8Plus || c == 0 || d == 0) {
        pDC->Draw3dRect(rect, clrLine, clrLine);
        return;
    }
    const POINT pts[] = {{rect.left + c, rect.top},
                         {rect.right - c - 1, rect.top},
                         {rect.right - 1, rect.top + d},
                         {rect.right - 1, rect.bottom - d - 1},
                         {rect.right - c - 1, rect.bottom - 1},
                         {rect.left + c, rect.bottom - 1},
                         {rect.left, rect.bottom - d - 1},
                         {rect.left, rect.top + d},
                         {rect.left + c, rect.top}};
    pDC->Polyline(pts, 9);
}

CSize CQelPToolTipCtrl::MeasureImage() {
    CWnd* pParent = GetParent();
    if (pParent == NULL) pParent = GetOwner();
    if (pParent != NULL && pParent->GetSafeHwnd() != NULL) {
        SIZE size = {0, 0};
        if (pParent->SendMessage(QelM_GET_TOOLTIP_IMAGE_SIZE, 0, (LPARAM)&size) != 0) {
            m_bOwnerDrawnImage = TRUE;
            return size;
        }
    }
    if (CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, m_pRibbonButton)) {
        CSize size(0, 0);
        pButton->MeasureToolTipImage(size, m_nRibbonImageKind);
        return size;
    }
    if (m_pHotButton != NULL && m_pHotImages != NULL && m_pHotImages->GetCount() > 0)
        return g_QelGlobalUtils.ScaleSizeByDPI(m_pHotButton->GetImage() < 0 ? CSize(0, 0)
                                                                            : m_pHotImages->GetImageSize());
    return CSize(0, 0);
}

BOOL CQelPToolTipCtrl::PaintImage(CDC* pDC, CRect rect) {
    CWnd* pParent = GetParent();
    if (pParent == NULL) pParent = GetOwner();
    if (m_bOwnerDrawnImage && pParent != NULL && pParent->GetSafeHwnd() != NULL)
        return (BOOL)pParent->SendMessage(QelM_ON_DRAW_TOOLTIP_IMAGE, (WPARAM)pDC->GetSafeHdc(), (LPARAM)&rect);
    if (CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, m_pRibbonButton)) {
        pButton->PaintToolTipImage(pDC, m_nRibbonImageKind, rect);
        return TRUE;
    }
    if (m_pHotButton == NULL || m_pHotImages == NULL) return FALSE;
    return PaintHotButtonImage(pDC, rect);
}

BOOL CQelPToolTipCtrl::PaintHotButtonImage(CDC* pDC, const CRect& rect) {
    QelImagePassState ps;
    if (!m_pHotImages->PrepareDrawImage(ps)) return FALSE;
    // The button draws its image alone, small, as on a plain bar; its own
    // fields come back afterwards (the drawing writes the orientation it was
    // given, and the button may stand on a vertical bar).
    CQelPToolbarButton& button = *m_pHotButton;
    const UINT nStyle = button.m_nStyle;
    const BOOL bText = button.m_bText, bImage = button.m_bImage, bHorz = button.m_bHorz;
    const BOOL bLargeIcons = CQelPToolBar::LargeIcons;
    button.m_nStyle = 0;
    button.m_bText = FALSE;
    button.m_bImage = TRUE;
    button.m_bHorz = FALSE;
    CQelPToolBar::LargeIcons = FALSE;
    button.OnDraw(pDC, rect, m_pHotImages, TRUE, FALSE, FALSE, TRUE, TRUE);
    button.m_nStyle = nStyle;
    button.m_bText = bText;
    button.m_bImage = bImage;
    button.m_bHorz = bHorz;
    CQelPToolBar::LargeIcons = bLargeIcons;
    m_pHotImages->EndDrawImage(ps);
    return TRUE;
}

CSize CQelPToolTipCtrl::PaintLabel(CDC* pDC, CRect rect, BOOL bCalcOnly) {
    const CString strText = CleanText(QueryLabelText(), TRUE);
    const BOOL bDescription = m_Params.bDrawDescription && !m_strDescription.IsEmpty();
    CFont* pFont = m_Params.bBoldLabel && bDescription ? &g_QelGlobalData.fontBold : TooltipFont();
    CFont* pOldFont = pDC->SelectObject(pFont);
    CSize size;
    if (strText.Find(L'\n') >= 0) {
        const int nHeight = pDC->DrawText(strText, rect, DT_NOPREFIX | (bCalcOnly ? DT_CALCRECT : 0));
        size = CSize(rect.Width(), nHeight);
    } else if (bCalcOnly) {
        ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strText, strText.GetLength(), &size);
    } else {
        UINT nFormat = DT_SINGLELINE | DT_NOCLIP;
        if (!bDescription && m_strFooter.IsEmpty()) nFormat |= DT_VCENTER;
        // A ribbon element's label is shown as it stands: an ampersand is no
        // mnemonic there.
        if (m_pRibbonButton != NULL) nFormat |= DT_NOPREFIX;
        const int nHeight = pDC->DrawText(strText, rect, nFormat);
        size = CSize(rect.Width(), nHeight);
    }
    pDC->SelectObject(pOldFont);
    return size;
}

CSize CQelPToolTipCtrl::PaintDescription(CDC* pDC, CRect rect, BOOL bCalcOnly) {
    if (!m_Params.bDrawDescription) return CSize(0, 0);
    CFont* pOldFont = pDC->SelectObject(TooltipFont());
    CRect rectText = rect;
    const int nFixed = EffectiveFixedWidth();
    if (nFixed < 1 || m_sizeImage.cx > 32) {
        rectText.right = rectText.left + m_Params.nMaxDescrWidth;
    } else {
        rectText.right = rectText.left + nFixed;
        if (m_sizeImage.cx > 0 && m_Params.bDrawIcon) rectText.right -= m_sizeImage.cx + m_nHorzMargin;
    }
    if (rectText.Width() < rect.Width()) rectText = rect;
    const CString strText = CleanText(m_strDescription, FALSE);
    const int nHeight =
        pDC->DrawText(strText, rectText, DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX | (bCalcOnly ? DT_CALCRECT : 0));
    pDC->SelectObject(pOldFont);
    return CSize(rectText.Width(), nHeight);
}

void CQelPToolTipCtrl::PaintSeparatorLine(CDC* pDC, int x1, int x2, int y) {
    pDC->MoveTo(x1, y);
    pDC->LineTo(x2, y);
}

CSize CQelPToolTipCtrl::PaintFooter(CDC* pDC, CRect rect, BOOL bCalcOnly) {
    if (m_strFooter.IsEmpty()) return CSize(0, 0);
    int w0 = 0;
    if (m_Params.hIcon != NULL) {
        const int cx = g_QelGlobalData.cxSmIcon, cy = g_QelGlobalData.cySmIcon;
        w0 = cx + 2 * m_nHorzMargin;
        if (!bCalcOnly) {
            const int y = rect.top + std::max(0, (int)((rect.Height() - cy) * 0.5 + 0.5));
            ::DrawIconEx(pDC->GetSafeHdc(), rect.left + m_nHorzMargin, y, m_Params.hIcon, cx, cy, 0, NULL, DI_NORMAL);
            rect.left += w0;
        }
    }
    CFont* pOldFont = pDC->SelectObject(TooltipFont());
    const int nHeight = pDC->DrawText(m_strFooter, rect, DT_SINGLELINE | DT_VCENTER | (bCalcOnly ? DT_CALCRECT : 0));
    pDC->SelectObject(pOldFont);
    return CSize(rect.Width() + w0, nHeight);
}

// ---- In-place tooltip ---------------------------------------------------------

IMPLEMENT_DYNAMIC(CQelPInplaceToolTipCtrl, CWnd)

BEGIN_MESSAGE_MAP(CQelPInplaceToolTipCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SETFONT, &CQelPInplaceToolTipCtrl::OnSetFont)
    ON_MESSAGE(WM_MOUSEWHEEL, &CQelPInplaceToolTipCtrl::OnMouseWheel)
END_MESSAGE_MAP()

CQelPInplaceToolTipCtrl::CQelPInplaceToolTipCtrl()
    : m_rectLast(0, 0, 0, 0), m_nTextMargin(10), m_pFont(NULL), m_pWndOwner(NULL), m_bMultiLine(FALSE) {}

CQelPInplaceToolTipCtrl::~CQelPInplaceToolTipCtrl() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
}

BOOL CQelPInplaceToolTipCtrl::Create(CWnd* pWndParent) {
    m_pWndOwner = pWndParent;
    LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    return CreateEx(0, lpszClass, L"", WS_POPUP, CRect(0, 0, 0, 0), pWndParent, 0);
}

HFONT CQelPInplaceToolTipCtrl::CurrentFont() const {
    return m_pFont != NULL ? (HFONT)m_pFont->GetSafeHandle() : (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
}

void CQelPInplaceToolTipCtrl::ShowForItem(CRect rect, const CString& strText) {
    if (GetSafeHwnd() == NULL) return;
    if (rect == m_rectLast && strText == m_strText) return;
    m_rectLast = rect;
    m_strText = strText;

    CClientDC dc(this);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), CurrentFont());
    const int w0 = rect.Width(), h = rect.Height();
    int nWidth = 0, H = h;
    if (strText.Find(L'\n') >= 0 || m_bMultiLine) {
        int nTextHeight = h;
        BOOL bFits = FALSE;
        for (int extra = 0; extra < 3 * w0; extra += 10) {
            CRect r(rect.left, rect.top, rect.right + extra, rect.bottom);
            const int nHeight = dc.DrawText(strText, r, DT_CALCRECT | DT_WORDBREAK | DT_END_ELLIPSIS);
            if (nHeight <= h) {
                nWidth = r.Width();
                nTextHeight = nHeight;
                bFits = TRUE;
                break;
            }
        }
        if (!bFits) {
            nWidth = 3 * w0;
            nTextHeight = h;
        }
        H = nTextHeight + 2 * m_nTextMargin;
    } else {
        SIZE size = {0, 0};
        ::GetTextExtentPoint32W(dc.GetSafeHdc(), strText, strText.GetLength(), &size);
        nWidth = size.cx;
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);

    const int W = nWidth + 2 * m_nTextMargin;
    const BOOL bRTL =
        m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL && (m_pWndOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    if (bRTL)
        rect.left = rect.right - W;
    else
        rect.right = rect.left + W;
    // A tip lower than its item keeps the item's own height.
    if (H >= h) rect.bottom = rect.top + H;

    const CRect rectWork = CQelPGlobalUtils::GetWorkAreaAt(rect.TopLeft());
    if (rect.Width() > rectWork.Width()) {
        rect.left = rectWork.left;
        rect.right = rectWork.right;
    } else if (rect.right > rectWork.right) {
        rect.OffsetRect(rectWork.right - rect.right, 0);
    } else if (rect.left < rectWork.left) {
        rect.left = rectWork.left;
        rect.right = rect.left + W;
    }
    const int nHeight = rect.Height();
    if (nHeight > rectWork.Height()) {
        rect.top = rectWork.top;
        rect.bottom = rectWork.bottom;
    } else if (rect.bottom > rectWork.bottom) {
        rect.OffsetRect(0, rectWork.bottom - rect.bottom);
    } else if (rect.top < rectWork.top) {
        rect.top = rectWork.top;
        rect.bottom = rect.top + nHeight;
    }

    ::SetWindowPos(m_hWnd, HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(),
                   SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate(TRUE);
    UpdateWindow();
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

void CQelPInplaceToolTipCtrl::HideTip() {
    if (GetSafeHwnd() != NULL) ShowWindow(SW_HIDE);
}

void CQelPInplaceToolTipCtrl::Reset() {
    m_strText.Empty();
    m_rectLast.SetRectEmpty();
    HideTip();
}

LRESULT CQelPInplaceToolTipCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
    m_pFont = wParam != 0 ? CFont::FromHandle((HFONT)wParam) : NULL;
    if (LOWORD(lParam) && GetSafeHwnd() != NULL) {
        Invalidate(TRUE);
        UpdateWindow();
    }
    return 0;
}

LRESULT CQelPInplaceToolTipCtrl::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
    if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL)
        return m_pWndOwner->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
    return Default();
}

BOOL CQelPInplaceToolTipCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

BOOL CQelPInplaceToolTipCtrl::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSEHWHEEL && pMsg->hwnd == m_hWnd) {
        if (pMsg->message != WM_MOUSEMOVE) HideTip();
        if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL) {
            CPoint point((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
            ::MapWindowPoints(m_hWnd, m_pWndOwner->GetSafeHwnd(), &point, 1);
            m_pWndOwner->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(point.x, point.y));
        }
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CQelPInplaceToolTipCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    QelToolTipParams params;
    CQelPVisualManager::GetInstance()->GetToolTipInfo(params, (UINT)-1);
    COLORREF clrLine = params.clrBorder != QelNoColor ? params.clrBorder : ::GetSysColor(COLOR_INFOTEXT);
    COLORREF clrText = params.clrText != QelNoColor ? params.clrText : ::GetSysColor(COLOR_INFOTEXT);

    if (params.clrFill == QelNoColor) {
        CQelPToolTipCtrl tip;
        CRect rectFill = rect;
        rectFill.InflateRect(1, 1);
        CQelPVisualManager::GetInstance()->OnFillToolTip(&dc, &tip, rectFill, clrText, clrLine);
    } else if (params.clrFillGradient == QelNoColor) {
        CBrush br(params.clrFill);
        dc.FillRect(rect, &br);
    } else {
        CQelPDrawManager dm(dc);
        dm.FillGradientByAngle(rect, params.clrFillGradient, params.clrFill,
                               params.nGradientAngle == -1 ? 90 : params.nGradientAngle);
    }
    dc.Draw3dRect(rect, clrLine, clrLine);

    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), CurrentFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(clrText);
    if (m_strText.Find(L'\n') >= 0 || m_bMultiLine) {
        rect.DeflateRect(m_nTextMargin, m_nTextMargin);
        if (rect.Height() < m_rectLast.Height() && !m_bMultiLine) rect.top += (m_rectLast.Height() - rect.Height()) / 2;
        dc.DrawText(m_strText, rect, DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS);
    } else {
        rect.DeflateRect(m_nTextMargin, 0);
        dc.DrawText(m_strText, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
}
