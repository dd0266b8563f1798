// The layout protocol and the container rectangle (see the header).
#include <algorithm>

#include "CQelPControlsLayout.h"
#include "CQelPDialogBar.h"
#include "CQelPFormView.h"
#include "CQelPPropertySheet.h"

IMPLEMENT_DYNAMIC(CQelPControlsLayout, CObject)

CQelPControlsLayout::CQelPControlsLayout() : Owner(NULL), MinSize(0, 0) {}

CQelPControlsLayout::~CQelPControlsLayout() {}

const CQelPPropertySheet* CQelPControlsLayout::SheetOfPage(const CWnd* pOwner) {
    if (DYNAMIC_DOWNCAST(CQelPPropertyPage, const_cast<CWnd*>(pOwner)) == NULL) return NULL;
    return DYNAMIC_DOWNCAST(CQelPPropertySheet, pOwner->GetParent());
}

void CQelPControlsLayout::TakeOffPageHeader(const CQelPPropertySheet& sheet, CRect& rect) {
    const int nHeader = sheet.PageHeaderHeight;
    if (nHeader > 0 && !sheet.PageHeaderInSheetHeader) {
        rect.top += nHeader;
        // Beside a navigation, and in the wizards, the sheet grew the page
        // by its header band; the plain tab look did not.
        if (sheet.Look != 0) rect.bottom -= nHeader;
    }
    rect.OffsetRect(-rect.left, -rect.top);
}

void CQelPControlsLayout::GetHostWndRect(CRect& rect) const {
    rect.SetRectEmpty();
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return;
    Owner->GetClientRect(&rect);
    if (const CQelPPropertySheet* pSheet = SheetOfPage(Owner)) {
        TakeOffPageHeader(*pSheet, rect);
    } else if (const CQelPDialogBar* pBar = DYNAMIC_DOWNCAST(CQelPDialogBar, Owner)) {
        // A dialog bar lays its controls out over its whole content, scrolled.
        const CPoint ptScroll = pBar->GetScrollOffset();
        rect.right += ptScroll.x;
        rect.bottom += ptScroll.y;
        rect.OffsetRect(-ptScroll.x, -ptScroll.y);
    } else if (Owner->IsKindOf(RUNTIME_CLASS(CQelPFormView))) {
        // A form view likewise, by its scroll bars' positions.
        const int x = Owner->GetScrollPos(SB_HORZ), y = Owner->GetScrollPos(SB_VERT);
        rect.right += x;
        rect.bottom += y;
        rect.OffsetRect(-x, -y);
    }
    rect.right = rect.left + std::max<int>(rect.Width(), MinSize.cx);
    rect.bottom = rect.top + std::max<int>(rect.Height(), MinSize.cy);
}
