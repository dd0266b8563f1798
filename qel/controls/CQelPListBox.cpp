// The library's themed list box: item records, captions, pins, mouse and
// keys (see the header). The painting is in CQelPListBoxPaint.cpp.
#include <algorithm>

#include "CQelPCheckListBox.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPListBox.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPListBox, CListBox)

BEGIN_MESSAGE_MAP(CQelPListBox, CListBox)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPListBox::OnMouseLeave)
    ON_WM_CANCELMODE()
    ON_CONTROL_REFLECT_EX(LBN_SELCHANGE, &CQelPListBox::OnSelChange)
    ON_NOTIFY_EX(TTN_NEEDTEXT, 0, &CQelPListBox::OnNeedToolTipText)
    ON_MESSAGE(WM_SETFONT, &CQelPListBox::OnSetFont)
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPListBox::OnPrintClient)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPListBox::OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROBACKSTAGEMMODE, &CQelPListBox::OnSetBackstageMode)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPListBox::OnUpdateToolTips)
END_MESSAGE_MAP()

namespace {
// The styles that make a list owner-drawn.
const DWORD kOwnerDrawMask = LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE;
// A separator's height and a caption's extra height in variable lists.
const int kCaptionExtraHeight = 10;
// The tab stop of a list without stops of its own.
const int kDefaultTabStop = 32;
}  // namespace

CQelPListBox::CQelPListBox()
    : m_bOnGlass(FALSE),
      m_bHighlightHot(TRUE),
      m_bBackstageMode(FALSE),
      m_bPageList(FALSE),
      m_bPropSheetNavigator(FALSE),
      m_bHasDescriptions(FALSE),
      m_bHasColorMarkers(FALSE),
      m_nDescriptionLines(0),
      m_nHotItem(-1),
      m_nPressedItem(-1),
      m_bMouseTracked(FALSE),
      m_hImageList(NULL),
      m_sizeImage(0, 0),
      m_nIconCount(0),
      m_bHotPin(FALSE),
      m_bHasPins(FALSE),
      m_bHotCheck(FALSE),
      m_bHasCheckBoxes(FALSE),
      m_hFont(NULL),
      m_nTextHeight(-1),
      m_nVMExtraHeight(0),
      m_bAddingCaption(FALSE),
      m_bAddingSeparator(FALSE),
      m_pToolTip(NULL),
      m_bToolTipsDirty(FALSE),
      m_nToolTipScrollPos(-1) {
    m_arTabStops.SetSize(0, 32);
    m_arTabStops.Add(kDefaultTabStop);
}

CQelPListBox::~CQelPListBox() { CQelPTooltipManager::DeleteToolTip(m_pToolTip); }

// ---- Small helpers ------------------------------------------------------------

BOOL CQelPListBox::IsOwnerDrawn() const { return GetSafeHwnd() != NULL && (GetStyle() & kOwnerDrawMask) != 0; }

BOOL CQelPListBox::IsFixedWithStrings() const {
    return (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)) == (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
}

CQelPListBoxItem* CQelPListBox::GetItemRecord(int nIndex) const {
    if (!IsOwnerDrawn() || nIndex < 0) return NULL;
    // The system's own data word: the record, 0 for none.
    LRESULT lData = const_cast<CQelPListBox*>(this)->DefWindowProc(LB_GETITEMDATA, nIndex, 0);
    if (lData == LB_ERR || lData == 0) return NULL;
    return reinterpret_cast<CQelPListBoxItem*>(lData);
}

CQelPListBoxItem* CQelPListBox::EnsureItemRecord(int nIndex) {
    if (!IsOwnerDrawn() || nIndex < 0 || nIndex >= (int)DefWindowProc(LB_GETCOUNT, 0, 0)) return NULL;
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    if (pItem != NULL) return pItem;
    pItem = new CQelPListBoxItem;
    if (DefWindowProc(LB_SETITEMDATA, nIndex, (LPARAM)pItem) == LB_ERR) {
        delete pItem;
        return NULL;
    }
    return pItem;
}

void CQelPListBox::RedrawItem(int nIndex) {
    if (GetSafeHwnd() == NULL) return;
    CRect rect;
    if (GetItemRect(nIndex, rect) == LB_ERR) return;
    RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

int CQelPListBox::GetLineHeight() const {
    return m_nTextHeight == -1 ? g_QelGlobalData.nTextHeightHorz : m_nTextHeight;
}

int CQelPListBox::PinZoneWidth() const {
    return CQelPVisualManager::GetInstance()->GetListImageSize(TRUE).cx + g_QelGlobalUtils.ScaleByDPI(10);
}

void CQelPListBox::ShiftCaptions(int nIndex, BOOL bInsert) {
    POSITION pos = m_lstCaptions.GetHeadPosition();
    while (pos != NULL) {
        POSITION posCur = pos;
        int& n = m_lstCaptions.GetNext(pos);
        if (bInsert) {
            if (n >= nIndex) n++;
        } else if (n == nIndex) {
            m_lstCaptions.RemoveAt(posCur);
        } else if (n > nIndex) {
            n--;
        }
    }
}

// ---- Items ----------------------------------------------------------------------

POSITION CQelPListBox::AddCaption(LPCTSTR lpszCaption) {
    if (!IsOwnerDrawn()) return NULL;
    m_bAddingCaption = TRUE;
    m_bAddingSeparator = lpszCaption == NULL || *lpszCaption == 0;
    int nIndex = (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)(lpszCaption == NULL ? L"" : lpszCaption));
    m_bAddingCaption = FALSE;
    m_bAddingSeparator = FALSE;
    if (nIndex < 0) return NULL;
    return m_lstCaptions.AddTail(nIndex);
}

BOOL CQelPListBox::IsCaptionItem(int nIndex) const { return m_lstCaptions.Find(nIndex) != NULL; }

void CQelPListBox::EnableItem(int nIndex, BOOL bEnable, BOOL bRedraw) {
    CQelPListBoxItem* pItem = EnsureItemRecord(nIndex);
    if (pItem == NULL) return;
    pItem->bEnabled = bEnable;
    if (bRedraw) RedrawItem(nIndex);
}

BOOL CQelPListBox::IsItemEnabled(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem == NULL || pItem->bEnabled;
}

void CQelPListBox::SetItemPinned(int nIndex, BOOL bPinned, BOOL bRedraw) {
    CQelPListBoxItem* pItem = EnsureItemRecord(nIndex);
    if (pItem == NULL) return;
    pItem->bPinned = bPinned;
    if (bRedraw) RedrawItem(nIndex);
}

BOOL CQelPListBox::IsItemPinned(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem != NULL && pItem->bPinned;
}

void CQelPListBox::SetItemImage(int nIndex, int nImage) {
    CQelPListBoxItem* pItem = EnsureItemRecord(nIndex);
    if (pItem != NULL) pItem->nImage = nImage;
}

int CQelPListBox::GetItemImage(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem == NULL ? -1 : pItem->nImage;
}

HICON CQelPListBox::SetItemIcon(int nIndex, HICON hIcon) {
    CQelPListBoxItem* pItem = EnsureItemRecord(nIndex);
    if (pItem == NULL) return NULL;
    if (pItem->hIcon != NULL) {
        ::DestroyIcon(pItem->hIcon);
        pItem->hIcon = NULL;
        m_nIconCount--;
    }
    if (hIcon != NULL) {
        pItem->hIcon = ::CopyIcon(hIcon);
        if (pItem->hIcon != NULL) m_nIconCount++;
    }
    return pItem->hIcon;
}

HICON CQelPListBox::GetItemIcon(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem == NULL ? NULL : pItem->hIcon;
}

void CQelPListBox::SetItemToolTip(int nIndex, LPCTSTR lpszToolTip, LPCTSTR lpszDescription) {
    CQelPListBoxItem* pItem = EnsureItemRecord(nIndex);
    if (pItem == NULL) return;
    pItem->strToolTip = lpszToolTip == NULL ? L"" : lpszToolTip;
    pItem->strToolTipDescription = lpszDescription == NULL ? L"" : lpszDescription;
    RebuildToolTips();
}

LPCTSTR CQelPListBox::GetItemToolTip(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem == NULL || pItem->strToolTip.IsEmpty() ? NULL : (LPCTSTR)pItem->strToolTip;
}

LPCTSTR CQelPListBox::GetItemToolTipDescription(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem == NULL || pItem->strToolTipDescription.IsEmpty() ? NULL : (LPCTSTR)pItem->strToolTipDescription;
}

CString CQelPListBox::GetItemDescription(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem == NULL ? CString() : pItem->strDescription;
}

COLORREF CQelPListBox::GetItemColor(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem == NULL ? QelNoColor : pItem->clrMarker;
}

int CQelPListBox::ResetPins() {
    if (!IsOwnerDrawn()) return 0;
    int nCount = GetCount();
    for (int i = 0; i < nCount; i++) {
        CQelPListBoxItem* pItem = GetItemRecord(i);
        if (pItem != NULL) pItem->bPinned = FALSE;
    }
    return nCount;
}

void CQelPListBox::EnablePins(BOOL bEnable) {
    m_bHasPins = bEnable;
    if (GetSafeHwnd() != NULL) RedrawWindow();
}

BOOL CQelPListBox::SetImageList(HIMAGELIST hImageList, int nVertMargin) {
    m_hImageList = NULL;
    m_Images.Clear();
    m_sizeImage = CSize(0, 0);
    if (hImageList == NULL) return FALSE;
    IMAGEINFO info = {};
    ImageList_GetImageInfo(hImageList, 0, &info);
    m_hImageList = hImageList;
    m_sizeImage = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    if (GetSafeHwnd() != NULL) {
        int nHeight = std::max(GetItemHeight(-1), (int)m_sizeImage.cy + 2 * nVertMargin);
        SetItemHeight(-1, nHeight);
    }
    return TRUE;
}

void CQelPListBox::SetSelectedItemsCheck(int nCheck) {
    int nSel = GetSelCount();
    if (nSel <= 0) return;
    CArray<int, int> arSel;
    arSel.SetSize(nSel);
    GetSelItems(nSel, arSel.GetData());
    // Through the check list box's SetCheck, which derived lists refine; a
    // plain list keeps the state in the record only.
    CQelPCheckListBox* pCheckList = DYNAMIC_DOWNCAST(CQelPCheckListBox, this);
    for (int i = 0; i < nSel; i++) {
        if (!IsItemEnabled(arSel[i])) continue;
        if (pCheckList != NULL) {
            pCheckList->SetCheck(arSel[i], nCheck, TRUE);
            continue;
        }
        CQelPListBoxItem* pItem = EnsureItemRecord(arSel[i]);
        if (pItem == NULL) continue;
        pItem->nCheck = nCheck;
        RedrawItem(arSel[i]);
    }
}

// ---- Geometry -------------------------------------------------------------------

CRect CQelPListBox::GetCheckBoxRect(const CRect& rectItem) const {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    CSize size = m_bVisualManagerStyle ? pVM->GetCheckBoxSize() : pVM->CQelPVisualManager::GetCheckBoxSize();
    CRect rect = rectItem;
    rect.right = rect.left + size.cx + g_QelGlobalUtils.ScaleByDPI(4);
    if (m_nDescriptionLines > 0) {
        int nHalf = GetLineHeight() / 2;
        rect.DeflateRect(0, nHalf);
        rect.bottom = rect.top + size.cy;
    }
    rect.DeflateRect(std::max(0, (rect.Width() - (int)size.cx) / 2), std::max(0, (rect.Height() - (int)size.cy) / 2));
    return rect;
}

int CQelPListBox::HitTest(CPoint pt, BOOL* pbPin, BOOL* pbCheck) const {
    if (pbPin != NULL) *pbPin = FALSE;
    if (pbCheck != NULL) *pbCheck = FALSE;
    if (GetSafeHwnd() == NULL || (GetStyle() & LBS_NOSEL)) return -1;
    const int nCount = GetCount();
    // The items of a multi-column list start again at the top of each
    // column; a one-column list runs downwards, so the scan stops at the
    // first item below the point.
    const BOOL bColumns = (GetStyle() & LBS_MULTICOLUMN) != 0;
    int nHit = -1;
    CRect rectItem;
    for (int i = 0; i < nCount; i++) {
        if (GetItemRect(i, rectItem) == LB_ERR) break;
        if (!bColumns && rectItem.top > pt.y) break;
        if (rectItem.PtInRect(pt)) {
            nHit = i;
            break;
        }
    }
    if (nHit < 0 || IsCaptionItem(nHit)) return -1;
    BOOL bEnabled = IsItemEnabled(nHit);
    if (pbPin != NULL && m_bHasPins && bEnabled) *pbPin = pt.x > rectItem.right - PinZoneWidth();
    if (pbCheck != NULL && m_bHasCheckBoxes && bEnabled && IsCheckEnabled(nHit) &&
        pt.x < rectItem.left + rectItem.Height()) {
        CRect rect = rectItem;
        rect.left += m_bHasColorMarkers ? g_QelGlobalUtils.ScaleByDPI(6) : 0;
        CRect rectCheck = GetCheckBoxRect(rect);
        rectCheck.DeflateRect(1, 1);
        *pbCheck = rectCheck.PtInRect(pt);
    }
    return nHit;
}

BOOL CQelPListBox::IsInternalScrollBarThemed() const {
    return (g_QelGlobalData.dwThemedScrollBars & QelScrollBarMask_ListBox) != 0 && m_bVisualManagerStyle;
}

// ---- Messages that change items -------------------------------------------------

LRESULT CQelPListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    typedef TQelPInternalScrollBarWrapperWnd<CListBox> Base;
    if (!IsOwnerDrawn()) return Base::WindowProc(message, wParam, lParam);
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        CQelPListBoxItem* pNew = NULL;
        if ((GetStyle() & LBS_HASSTRINGS) == 0) {
            pNew = new CQelPListBoxItem;
            pNew->dwUserData = (DWORD_PTR)lParam;
            lParam = (LPARAM)pNew;
        }
        LRESULT lResult = Base::WindowProc(message, wParam, lParam);
        if (lResult < 0) {
            delete pNew;
        } else {
            // The new item pushes the marks at and behind its place.
            ShiftCaptions((int)lResult, TRUE);
        }
        m_bToolTipsDirty = TRUE;
        return lResult;
    }
    case LB_DELETESTRING: {
        LRESULT lResult = Base::WindowProc(message, wParam, lParam);
        if (lResult != LB_ERR) ShiftCaptions((int)wParam, FALSE);
        m_bToolTipsDirty = TRUE;
        return lResult;
    }
    case LB_RESETCONTENT: {
        LRESULT lResult = Base::WindowProc(message, wParam, lParam);
        m_lstCaptions.RemoveAll();
        m_nHotItem = m_nPressedItem = -1;
        m_bToolTipsDirty = TRUE;
        return lResult;
    }
    case LB_SETITEMDATA: {
        if ((int)wParam < 0 || (int)wParam >= (int)DefWindowProc(LB_GETCOUNT, 0, 0)) return LB_ERR;
        CQelPListBoxItem* pItem = GetItemRecord((int)wParam);
        if (pItem != NULL) {
            pItem->dwUserData = (DWORD_PTR)lParam;
            return TRUE;
        }
        pItem = new CQelPListBoxItem;
        pItem->dwUserData = (DWORD_PTR)lParam;
        LRESULT lResult = Base::WindowProc(message, wParam, (LPARAM)pItem);
        if (lResult == LB_ERR) delete pItem;
        return lResult;
    }
    case LB_GETITEMDATA: {
        LRESULT lData = Base::WindowProc(message, wParam, lParam);
        if (lData == LB_ERR) return LB_ERR;
        return lData == 0 ? 0 : (LRESULT) reinterpret_cast<CQelPListBoxItem*>(lData)->dwUserData;
    }
    case LB_SETCURSEL: {
        LRESULT lResult = Base::WindowProc(message, wParam, lParam);
        RedrawWindow();
        return lResult;
    }
    case LB_SETTABSTOPS: {
        m_arTabStops.RemoveAll();
        if (wParam == 0 || lParam == 0) {
            m_arTabStops.Add(kDefaultTabStop);
        } else {
            const int* pStops = reinterpret_cast<const int*>(lParam);
            for (WPARAM i = 0; i < wParam; i++) m_arTabStops.Add(pStops[i]);
        }
        return Base::WindowProc(message, wParam, lParam);
    }
    default: return Base::WindowProc(message, wParam, lParam);
    }
}

void CQelPListBox::DeleteItem(LPDELETEITEMSTRUCT lpDIS) {
    if (IsOwnerDrawn() && lpDIS->itemData != 0) {
        CQelPListBoxItem* pItem = reinterpret_cast<CQelPListBoxItem*>(lpDIS->itemData);
        if (pItem->hIcon != NULL) {
            ::DestroyIcon(pItem->hIcon);
            m_nIconCount--;
        }
        lpDIS->itemData = pItem->dwUserData;
        delete pItem;
    }
    CListBox::DeleteItem(lpDIS);
}

void CQelPListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
    lpMIS->itemHeight = RecalcItemHeight();
    const DWORD dwStyle = GetStyle();
    if ((dwStyle & LBS_OWNERDRAWVARIABLE) && (dwStyle & LBS_HASSTRINGS)) {
        // While an item is being added its index may still carry the mark of
        // the caption it pushes on; only AddCaption adds captions.
        if (m_bAddingCaption) {
            lpMIS->itemHeight = m_bAddingSeparator ? kCaptionExtraHeight : lpMIS->itemHeight + kCaptionExtraHeight;
        }
    }
}

// ---- Creation and fonts ---------------------------------------------------------

void CQelPListBox::PreSubclassWindow() {
    TQelPInternalScrollBarWrapperWnd<CListBox>::PreSubclassWindow();
    if ((GetStyle() & (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)) == (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS))
        SetItemHeight(0, RecalcItemHeight());
}

int CQelPListBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CListBox::OnCreate(lpCreateStruct) == -1) return -1;
    if (IsFixedWithStrings()) SetItemHeight(0, RecalcItemHeight());
    return 0;
}

LRESULT CQelPListBox::OnSetFont(WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = Default();
    m_hFont = (HFONT)wParam;
    m_nTextHeight = -1;
    if (m_hFont != NULL) {
        CClientDC dc(this);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), m_hFont);
        TEXTMETRIC tm = {};
        ::GetTextMetrics(dc.GetSafeHdc(), &tm);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        m_nTextHeight = tm.tmHeight;
    }
    if (IsFixedWithStrings()) SetItemHeight(0, RecalcItemHeight());
    (void)lParam;
    return lResult;
}

// ---- Messages -------------------------------------------------------------------

void CQelPListBox::OnSize(UINT nType, int cx, int cy) {
    CListBox::OnSize(nType, cx, cy);
    m_bToolTipsDirty = TRUE;
}

void CQelPListBox::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (!IsOwnerDrawn()) {
        Default();
        return;
    }
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->SendMessage(TTM_POP);
    Default();
    RedrawWindow();
    (void)nSBCode, (void)nPos, (void)pScrollBar;
}

void CQelPListBox::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    Default();
    if (IsOwnerDrawn()) RedrawWindow();
    (void)nSBCode, (void)nPos, (void)pScrollBar;
}

BOOL CQelPListBox::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    BOOL bHandled = (BOOL)Default();
    if (IsOwnerDrawn() && bHandled) {
        RedrawWindow();
        return TRUE;
    }
    (void)nFlags, (void)zDelta, (void)pt;
    return bHandled;
}

BOOL CQelPListBox::OnSelChange() {
    if (IsOwnerDrawn()) RedrawWindow();
    return FALSE;  // the parent sees the notification too
}

LRESULT CQelPListBox::OnChangeVisualManager(WPARAM, LPARAM) {
    if (m_bVisualManagerStyle && IsOwnerDrawn() && IsFixedWithStrings()) {
        int nExtra = CQelPVisualManager::GetInstance()->GetListBoxItemExtraHeight(this);
        if (nExtra != m_nVMExtraHeight) {
            SetItemHeight(0, GetItemHeight(0) - m_nVMExtraHeight + nExtra);
            m_nVMExtraHeight = nExtra;
        }
    }
    return 0;
}

LRESULT CQelPListBox::OnSetBackstageMode(WPARAM, LPARAM) {
    m_bBackstageMode = TRUE;
    return 0;
}

LRESULT CQelPListBox::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if (m_pToolTip != NULL && (wParam & QelTooltipGrid)) RebuildToolTips();
    return 0;
}

// ---- Keys -----------------------------------------------------------------------

void CQelPListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    int nOldSel = GetCurSel();
    Default();
    if (!IsOwnerDrawn() || (GetStyle() & LBS_NOSEL) || m_lstCaptions.IsEmpty()) return;
    SkipCaptions(nOldSel, nChar);
    (void)nRepCnt, (void)nFlags;
}

void CQelPListBox::SkipCaptions(int nOldSel, UINT nKey) {
    int nSel = GetCurSel();
    if (nSel == nOldSel || nSel < 0 || !IsCaptionItem(nSel)) return;
    const BOOL bForward = nKey == VK_NEXT || nKey == VK_HOME || nKey == VK_DOWN;
    const int nCount = GetCount();
    int nNew = nSel;
    do {
        nNew += bForward ? 1 : -1;
    } while (nNew >= 0 && nNew < nCount && IsCaptionItem(nNew));
    if (nNew < 0 || nNew >= nCount) nNew = nOldSel;
    SetCurSel(nNew);
    RedrawWindow();
    // The owner was told about the caption the key landed on; it must learn
    // where the selection really is, or it keeps acting on a stale one.
    CWnd* pOwner = GetParent();
    if ((GetStyle() & LBS_NOTIFY) && pOwner != NULL)
        pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE), (LPARAM)m_hWnd);
}

BOOL CQelPListBox::PreTranslateMessage(MSG* pMsg) {
    CQelPTooltipManager::RelayEvent(m_pToolTip, pMsg);
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && ::GetFocus() == GetSafeHwnd() && OnReturnKey())
        return TRUE;
    return CListBox::PreTranslateMessage(pMsg);
}

// ---- Mouse ----------------------------------------------------------------------

void CQelPListBox::TrackMouseLeave() {
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
    ::TrackMouseEvent(&tme);
    m_bMouseTracked = TRUE;
}

void CQelPListBox::OnMouseMove(UINT nFlags, CPoint point) {
    Default();
    if (!IsOwnerDrawn() || (GetStyle() & LBS_NOSEL)) return;
    const BOOL bRedraw = (m_bHighlightHot && m_bVisualManagerStyle) || (nFlags & MK_LBUTTON);
    BOOL bPin = FALSE, bCheck = FALSE;
    int nHit = HitTest(point, &bPin, &bCheck);
    BOOL bTrackingStarted = FALSE;
    if (!m_bMouseTracked) {
        TrackMouseLeave();
        bTrackingStarted = TRUE;
    }
    if (nHit != m_nHotItem || bPin != m_bHotPin || bCheck != m_bHotCheck) {
        if (bRedraw && m_nHotItem >= 0 && m_nHotItem != nHit) {
            CRect rect;
            if (GetItemRect(m_nHotItem, rect) != LB_ERR) InvalidateRect(rect);
        }
        m_nHotItem = nHit;
        m_bHotPin = bPin;
        m_bHotCheck = bCheck;
        if (bRedraw && m_nHotItem >= 0) {
            CRect rect;
            if (GetItemRect(m_nHotItem, rect) != LB_ERR) InvalidateRect(rect);
            UpdateWindow();
        }
    }
    if (IsBackstagePageNavigator() && bTrackingStarted) {
        CWnd* pTop = GetTopLevelParent();
        if (pTop != NULL) pTop->SendMessage(QelM_ON_CHANGE_BACKSTAGE_PROP_HIGHLIGHTING, 0, 0);
    }
}

LRESULT CQelPListBox::OnMouseLeave(WPARAM, LPARAM) {
    if (!IsOwnerDrawn()) return Default();
    m_bMouseTracked = FALSE;
    m_bHotPin = m_bHotCheck = FALSE;
    if (m_nHotItem >= 0) {
        int nOld = m_nHotItem;
        m_nHotItem = -1;
        if (m_bHighlightHot && m_bVisualManagerStyle) RedrawItem(nOld);
    }
    return 0;
}

void CQelPListBox::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!IsOwnerDrawn() || (GetStyle() & LBS_NOSEL)) {
        Default();
        return;
    }
    // In a list with captions a click beside every selectable item is swallowed.
    if (!m_lstCaptions.IsEmpty() && HitTest(point) < 0) return;
    Default();
    m_nPressedItem = HitTest(point);
    if (!(m_bHighlightHot && m_bVisualManagerStyle)) RedrawWindow();
    (void)nFlags;
}

void CQelPListBox::OnLButtonUp(UINT nFlags, CPoint point) {
    Default();
    if (!IsOwnerDrawn() || (GetStyle() & LBS_NOSEL)) return;
    if (!::IsWindow(m_hWnd)) return;
    if (m_nPressedItem >= 0) RedrawWindow();
    int nPressed = m_nPressedItem;
    m_nPressedItem = -1;
    BOOL bPin = FALSE;
    int nHit = HitTest(point, &bPin);
    if (nPressed >= 0 && nHit == nPressed) {
        if (bPin)
            OnClickPin(nHit);
        else
            OnClickItem(nHit);
    }
    (void)nFlags;
}

void CQelPListBox::OnCancelMode() {
    Default();
    m_nPressedItem = -1;
}

void CQelPListBox::OnClickPin(int nIndex) {
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL) pOwner = GetParent();
    if (pOwner != NULL) pOwner->SendMessage(QelM_ON_CLICK_LISTBOX_PIN, GetDlgCtrlID(), nIndex);
}

// ---- Tooltips -------------------------------------------------------------------

void CQelPListBox::RebuildToolTips() {
    if (GetSafeHwnd() == NULL) return;
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    if (!CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipGrid) || m_pToolTip == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);
    int nCount = GetCount();
    for (int i = std::max(0, GetTopIndex()); i < nCount; i++) {
        CRect rect;
        if (GetItemRect(i, rect) == LB_ERR || rect.top >= rectClient.bottom) break;
        if (rect.bottom <= rectClient.top || GetItemToolTip(i) == NULL) continue;
        if (m_bHasPins && !IsCaptionItem(i)) rect.right -= PinZoneWidth();
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rect, i + 1);
    }
}

BOOL CQelPListBox::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT* pResult) {
    // The label outlives the call: the tooltip reads it after the handler.
    static CString strTipText;
    NMTTDISPINFO* pInfo = reinterpret_cast<NMTTDISPINFO*>(pNMH);
    int nIndex = (int)pNMH->idFrom - 1;
    LPCTSTR lpszLabel = GetItemToolTip(nIndex);
    if (lpszLabel == NULL) return FALSE;
    strTipText = lpszLabel;
    CQelPToolTipCtrl* pTip = DYNAMIC_DOWNCAST(CQelPToolTipCtrl, m_pToolTip);
    if (pTip != NULL) {
        LPCTSTR lpszDescription = GetItemToolTipDescription(nIndex);
        pTip->SetDescription(lpszDescription == NULL ? L"" : lpszDescription);
    }
    pInfo->lpszText = const_cast<LPTSTR>((LPCTSTR)strTipText);
    if (pResult != NULL) *pResult = 0;
    return TRUE;
}
