// The library's header control (see the header).
#include "CQelPGlobalUtils.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPMemDC.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CQelPHeaderCtrl, CHeaderCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPHeaderCtrl::OnPrintClient)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPHeaderCtrl::OnMouseLeave)
    ON_WM_CANCELMODE()
    ON_MESSAGE(WM_SETFONT, &CQelPHeaderCtrl::OnSetFont)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPHeaderCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

CQelPHeaderCtrl::CQelPHeaderCtrl()
    : m_bVisualManagerStyle(FALSE),
      m_mapColumnsStatus(10),
      m_bIsMousePressed(FALSE),
      m_bInPrintClient(FALSE),
      m_bMultipleSort(FALSE),
      m_bAscending(TRUE),
      m_nHighlightedItem(-1),
      m_bTracked(FALSE),
      m_bIsDlgControl(FALSE),
      m_hFont(NULL),
      m_bThemeColors(FALSE),
      m_bSystemColors(FALSE) {}

CQelPHeaderCtrl::~CQelPHeaderCtrl() {}

void CQelPHeaderCtrl::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd) {
    if (nColumn < 0) {
        m_mapColumnsStatus.RemoveAll();
    } else {
        if (!(bAdd && m_bMultipleSort)) m_mapColumnsStatus.RemoveAll();
        m_mapColumnsStatus.SetAt(nColumn, bAscending ? 1 : -1);
    }
    if (GetSafeHwnd() != NULL) RedrawWindow();
}

int CQelPHeaderCtrl::GetColumnState(int nColumn) const {
    int nState = 0;
    return m_mapColumnsStatus.Lookup(nColumn, nState) ? nState : 0;
}

void CQelPHeaderCtrl::CheckDialogParent() {
    m_bIsDlgControl = FALSE;
    for (CWnd* pParent = GetParent(); pParent != NULL; pParent = pParent->GetParent()) {
        if (pParent->IsKindOf(RUNTIME_CLASS(CDialog))) {
            m_bIsDlgControl = TRUE;
            return;
        }
    }
}

void CQelPHeaderCtrl::PreSubclassWindow() {
    CheckDialogParent();
    CHeaderCtrl::PreSubclassWindow();
}

int CQelPHeaderCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CHeaderCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    CheckDialogParent();
    return 0;
}

HFONT CQelPHeaderCtrl::SelectFont(CDC* pDC) {
    HFONT hFont = m_hFont;
    if (hFont == NULL)
        hFont = m_bIsDlgControl ? (HFONT)::GetStockObject(DEFAULT_GUI_FONT)
                                : (HFONT)g_QelGlobalData.fontRegular.GetSafeHandle();
    return (HFONT)::SelectObject(pDC->GetSafeHdc(), hFont);
}

void CQelPHeaderCtrl::OnFillBackground(CDC* pDC) {
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPVisualManager::GetInstance()->OnFillHeaderCtrlBackground(this, pDC, rectClient);
}

void CQelPHeaderCtrl::OnDrawSortArrow(CDC* pDC, CRect rectArrow) {
    CQelPVisualManager::GetInstance()->OnDrawHeaderCtrlSortArrow(this, pDC, rectArrow, m_bAscending);
}

void CQelPHeaderCtrl::DoPaint(CDC* pDCPaint) {
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    OnFillBackground(pDC);

    BOOL bFilterBar = (GetStyle() & HDS_FILTERBAR) != 0;
    if (bFilterBar) {
        // The filter row keeps the system's drawing.
        m_bInPrintClient = TRUE;
        SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), PRF_CLIENT);
        m_bInPrintClient = FALSE;
    }

    HFONT hOldFont = SelectFont(pDC);
    pDC->SetTextColor(g_QelGlobalData.clrBtnText);
    pDC->SetBkMode(TRANSPARENT);

    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    int nCount = GetItemCount();
    int xMax = 0;
    for (int i = 0; i < nCount; i++) {
        BOOL bPressed = FALSE;
        if (m_bIsMousePressed) {
            HDHITTESTINFO hti = {};
            hti.pt = ptCursor;
            bPressed = HitTest(&hti) == i && (hti.flags & HHT_ONHEADER);
        }
        CRect rectItem;
        GetItemRect(i, rectItem);
        if (bFilterBar) rectItem.bottom = rectItem.top + rectItem.Height() / 2;
        CRgn rgnClip;
        rgnClip.CreateRectRgnIndirect(rectItem);
        pDC->SelectClipRgn(&rgnClip);
        OnDrawItem(pDC, i, rectItem, bPressed, i == m_nHighlightedItem);
        pDC->SelectClipRgn(NULL);
        xMax = std::max(xMax, (int)rectItem.right);
    }
    // The rest of the header, one pixel beyond the client's right edge.
    CRect rectRest = rectClient;
    if (nCount > 0) rectRest.left = xMax;
    rectRest.right = rectClient.right + 1;
    OnDrawItem(pDC, -1, rectRest, FALSE, FALSE);

    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

void CQelPHeaderCtrl::OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    pVM->OnDrawHeaderCtrlBorder(this, pDC, rect, bIsPressed, bIsHighlighted);
    if (iItem < 0) return;

    CRect rectLabel = rect;
    int nMark = GetColumnState(iItem);
    if (nMark != 0) {
        CRect rectArrow = rect;
        rectArrow.DeflateRect(5, 5);
        rectArrow.left = rectArrow.right - rectArrow.Height();
        if (bIsPressed) {
            rectArrow.right++;
            rectArrow.bottom++;
        }
        rectLabel.right = rectArrow.left - 1;
        int dy = (int)(rectArrow.Width() * 0.134);
        rectArrow.DeflateRect(0, dy);
        m_bAscending = nMark > 0;
        OnDrawSortArrow(pDC, rectArrow);
    }

    wchar_t szText[256] = {};
    HDITEMW hdi = {};
    hdi.mask = HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE;
    hdi.pszText = szText;
    hdi.cchTextMax = 255;
    if (!GetItem(iItem, &hdi)) return;

    if ((hdi.fmt & HDF_IMAGE) && hdi.iImage >= 0) {
        HIMAGELIST hImages = (HIMAGELIST)SendMessage(HDM_GETIMAGELIST);
        int cx = 0, cy = 0;
        if (hImages != NULL && ::ImageList_GetIconSize(hImages, &cx, &cy)) {
            ::ImageList_Draw(hImages, hdi.iImage, pDC->GetSafeHdc(), rectLabel.left + 1,
                             rectLabel.top + (rectLabel.Height() - cy) / 2, ILD_TRANSPARENT);
            rectLabel.left += cx;
        }
    }
    if ((hdi.fmt & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT)) && hdi.hbm != NULL) {
        BITMAP bmp = {};
        ::GetObject(hdi.hbm, sizeof(bmp), &bmp);
        int y = rectLabel.top + (rectLabel.Height() - bmp.bmHeight) / 2;
        if (hdi.fmt & HDF_BITMAP_ON_RIGHT) {
            int x = rectLabel.right - bmp.bmWidth - 1;
            pDC->DrawState(CPoint(x, y), CSize(bmp.bmWidth, bmp.bmHeight), hdi.hbm, DSS_NORMAL);
            rectLabel.right = x - 1;
        } else {
            int x = rectLabel.left + 1;
            pDC->DrawState(CPoint(x, y), CSize(bmp.bmWidth, bmp.bmHeight), hdi.hbm, DSS_NORMAL);
            rectLabel.left = x + bmp.bmWidth + 1;
        }
    }
    if (hdi.fmt & HDF_STRING) {
        COLORREF clrText = pVM->GetHeaderCtrlTextColor(this, bIsPressed, bIsHighlighted);
        COLORREF clrOld = 0;
        if (clrText != QelNoColor) clrOld = pDC->SetTextColor(clrText);
        CRect rectText = rectLabel;
        rectText.DeflateRect(5, 0);
        pDC->DrawText(szText, -1, rectText, TextFormatOf(hdi.fmt));
        if (clrText != QelNoColor) pDC->SetTextColor(clrOld);
    }
}

UINT CQelPHeaderCtrl::TextFormatOf(int nItemFormat) {
    UINT uiFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
    if ((nItemFormat & HDF_JUSTIFYMASK) == HDF_CENTER)
        uiFormat |= DT_CENTER;
    else if ((nItemFormat & HDF_JUSTIFYMASK) == HDF_RIGHT)
        uiFormat |= DT_RIGHT;
    return uiFormat;
}

BOOL CQelPHeaderCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPHeaderCtrl::OnPaint() {
    CPaintDC dc(this);
    DoPaint(&dc);
}

LRESULT CQelPHeaderCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if (m_bInPrintClient) return Default();
    if (lParam & PRF_CLIENT) DoPaint(CDC::FromHandle((HDC)wParam));
    return 0;
}

void CQelPHeaderCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    m_bIsMousePressed = TRUE;
    CHeaderCtrl::OnLButtonDown(nFlags, point);
}

void CQelPHeaderCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    m_bIsMousePressed = FALSE;
    CHeaderCtrl::OnLButtonUp(nFlags, point);
}

void CQelPHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    if (!(nFlags & MK_LBUTTON)) {
        HDHITTESTINFO hti = {};
        hti.pt = point;
        int nHit = HitTest(&hti);
        int nItem = (nHit >= 0 && (hti.flags & HHT_ONHEADER)) ? nHit : -1;
        if (!m_bTracked) {
            TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
            m_bTracked = TrackMouseLeaveTimer(&tme);
        }
        if (nItem != m_nHighlightedItem) {
            m_nHighlightedItem = nItem;
            RedrawWindow();
        }
    }
    CHeaderCtrl::OnMouseMove(nFlags, point);
}

LRESULT CQelPHeaderCtrl::OnMouseLeave(WPARAM, LPARAM) {
    m_bTracked = FALSE;
    if (m_nHighlightedItem >= 0) {
        m_nHighlightedItem = -1;
        RedrawWindow();
    }
    return 0;
}

void CQelPHeaderCtrl::OnCancelMode() {
    CHeaderCtrl::OnCancelMode();
    if (m_nHighlightedItem >= 0) {
        m_nHighlightedItem = -1;
        RedrawWindow();
    }
}

LRESULT CQelPHeaderCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
    m_hFont = (HFONT)wParam;
    if (LOWORD(lParam)) RedrawWindow();
    return Default();
}

LRESULT CQelPHeaderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    return 0;
}
