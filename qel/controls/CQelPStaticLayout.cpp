// The library's resize layout (see the header).
#include "CQelPStaticLayout.h"

IMPLEMENT_DYNCREATE(CQelPStaticLayout, CQelPControlsLayout)

namespace {
// Deferred moves never change the z-order, activate, or copy old bits.
const UINT kDeferFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER;  // 0x314

// A direction whose ratio is 0 leaves the mask; a single direction keeps only
// its own ratio.
void Normalise(int& type, POINT& ratio) {
    if (type == 1) ratio.y = 0;
    if (type == 2) ratio.x = 0;
    if (ratio.x == 0) type = (type == 2 || type == 3) ? 2 : 0;
    if (ratio.y == 0) type = (type == 1 || type == 3) ? 1 : 0;
}

// A percentage of a container extent. The product is taken before the
// division: ratio * (extent / 100.0) loses the last bit for extents such as
// 230, and a whole result then truncates one pixel short.
double Share(int ratio, int extent) { return ratio * (double)extent / 100.0; }

BOOL IsEmptyContainer(const CRect& c) { return c.left == 0 && c.top == 0 && c.right == 0 && c.bottom == 0; }
}  // namespace

CQelPStaticLayout::CQelPStaticLayout() : Items(10) {}

CQelPStaticLayout::~CQelPStaticLayout() {}

BOOL CQelPStaticLayout::Create(CWnd* pHostWnd) {
    if (pHostWnd == NULL || pHostWnd->GetSafeHwnd() == NULL) return FALSE;
    Owner = pHostWnd;
    return TRUE;
}

BOOL CQelPStaticLayout::LoadLayout(LPVOID) { return FALSE; }

BOOL CQelPStaticLayout::AddAnchor(UINT nID, int nMoveType, int nSizeType, const POINT& ptMoveRatio,
                                  const POINT& ptSizeRatio) {
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return FALSE;
    HWND hWnd = ::GetDlgItem(Owner->GetSafeHwnd(), nID);
    if (hWnd == NULL) return FALSE;
    return AddAnchor(hWnd, nMoveType, nSizeType, ptMoveRatio, ptSizeRatio);
}

BOOL CQelPStaticLayout::AddAnchor(HWND hWnd, int nMoveType, int nSizeType, const POINT& ptMoveRatio,
                                  const POINT& ptSizeRatio) {
    if (Owner == NULL || !::IsWindow(hWnd) || !::IsChild(Owner->GetSafeHwnd(), hWnd)) return FALSE;
    return AddItem(hWnd, nMoveType, nSizeType, ptMoveRatio, ptSizeRatio);
}

BOOL CQelPStaticLayout::AddItem(HWND hWnd, int nMoveType, int nSizeType, const POINT& ptMoveRatio,
                                const POINT& ptSizeRatio) {
    XWndItem item;
    if (FindItem(hWnd, item)) return FALSE;
    item.Hwnd = hWnd;
    item.MoveType = nMoveType;
    item.SizeType = nSizeType;
    item.MoveRatio = ptMoveRatio;
    item.SizeRatio = ptSizeRatio;
    CorrectItem(item);
    Normalise(item.MoveType, item.MoveRatio);
    Normalise(item.SizeType, item.SizeRatio);
    if (UpdateItem(item)) Items.AddTail(item);
    return TRUE;
}

BOOL CQelPStaticLayout::FindItem(HWND hWnd, XWndItem& item) const {
    for (POSITION pos = Items.GetHeadPosition(); pos != NULL;) {
        const XWndItem& it = Items.GetNext(pos);
        if (it.Hwnd == hWnd) {
            item = it;
            return TRUE;
        }
    }
    return FALSE;
}

void CQelPStaticLayout::CorrectItem(XWndItem& item) const {
    TCHAR szClass[32] = {};
    ::GetClassName(item.Hwnd, szClass, 32);
    BOOL bCombo = _tcsicmp(szClass, _T("COMBOBOX")) == 0 || _tcsicmp(szClass, _T("ComboBoxEx32")) == 0;
    if (!bCombo || (item.SizeType != 2 && item.SizeType != 3)) return;
    if ((::GetWindowLong(item.Hwnd, GWL_STYLE) & CBS_SIMPLE) != 0) return;
    item.SizeType = item.SizeType == 3 ? 1 : 0;
}

void CQelPStaticLayout::GetItemRect(CRect& rect, const XWndItem& item) const {
    ::GetWindowRect(item.Hwnd, &rect);
    if (Owner != NULL) Owner->ScreenToClient(&rect);
}

BOOL CQelPStaticLayout::UpdateItem(XWndItem& item) const {
    CRect c;
    GetHostWndRect(c);
    if (IsEmptyContainer(c)) return FALSE;
    CRect r;
    GetItemRect(r, item);
    item.BaseX = r.left - ((item.MoveType & 1) ? Share(item.MoveRatio.x, c.Width()) : 0.0);
    item.BaseY = r.top - ((item.MoveType & 2) ? Share(item.MoveRatio.y, c.Height()) : 0.0);
    item.BaseCx = r.Width() - ((item.SizeType & 1) ? Share(item.SizeRatio.x, c.Width()) : 0.0);
    item.BaseCy = r.Height() - ((item.SizeType & 2) ? Share(item.SizeRatio.y, c.Height()) : 0.0);
    return TRUE;
}

UINT CQelPStaticLayout::CalcItemRect(const XWndItem& item, CRect& rect) const {
    rect.SetRectEmpty();
    CRect c;
    GetHostWndRect(c);
    if (IsEmptyContainer(c)) return SWP_NOSIZE | SWP_NOMOVE;
    double x = item.BaseX + ((item.MoveType & 1) ? Share(item.MoveRatio.x, c.Width()) : 0.0);
    double y = item.BaseY + ((item.MoveType & 2) ? Share(item.MoveRatio.y, c.Height()) : 0.0);
    double cx = item.BaseCx + ((item.SizeType & 1) ? Share(item.SizeRatio.x, c.Width()) : 0.0);
    double cy = item.BaseCy + ((item.SizeType & 2) ? Share(item.SizeRatio.y, c.Height()) : 0.0);
    rect.left = c.left + (int)x;
    rect.top = c.top + (int)y;
    rect.right = rect.left + (int)cx;
    rect.bottom = rect.top + (int)cy;
    UINT uiFlags = 0;
    if (rect.left == c.left + item.BaseX && rect.top == c.top + item.BaseY) uiFlags |= SWP_NOMOVE;
    if (rect.Width() == item.BaseCx && rect.Height() == item.BaseCy) uiFlags |= SWP_NOSIZE;
    return uiFlags;
}

void CQelPStaticLayout::AdjustLayout() {
    if (Items.IsEmpty()) return;
    HDWP hdwp = ::BeginDeferWindowPos((int)Items.GetCount());
    for (POSITION pos = Items.GetHeadPosition(); pos != NULL;) {
        const XWndItem& item = Items.GetNext(pos);
        if (!::IsWindow(item.Hwnd)) continue;
        CRect rect;
        UINT uiFlags = CalcItemRect(item, rect);
        if ((uiFlags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE)) continue;
        if (hdwp != NULL)
            hdwp = ::DeferWindowPos(hdwp, item.Hwnd, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                    uiFlags | kDeferFlags);
    }
    if (hdwp != NULL) ::EndDeferWindowPos(hdwp);
}
