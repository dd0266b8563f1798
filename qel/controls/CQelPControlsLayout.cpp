// The layout protocol and the container rectangle (see the header).
#include <algorithm>

#include "CQelPControlsLayout.h"
#include "CQelPDialogBar.h"

IMPLEMENT_DYNAMIC(CQelPControlsLayout, CObject)

CQelPControlsLayout::CQelPControlsLayout() : Owner(NULL), MinSize(0, 0) {}

CQelPControlsLayout::~CQelPControlsLayout() {}

void CQelPControlsLayout::GetHostWndRect(CRect& rect) const {
    rect.SetRectEmpty();
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return;
    Owner->GetClientRect(&rect);
    // A property page's container is its client area (see the header). A
    // dialog bar lays its controls out over its whole content, scrolled.
    if (const CQelPDialogBar* pBar = DYNAMIC_DOWNCAST(CQelPDialogBar, Owner)) {
        const CPoint ptScroll = pBar->GetScrollOffset();
        rect.right += ptScroll.x;
        rect.bottom += ptScroll.y;
        rect.OffsetRect(-ptScroll.x, -ptScroll.y);
    }
    rect.right = rect.left + std::max<int>(rect.Width(), MinSize.cx);
    rect.bottom = rect.top + std::max<int>(rect.Height(), MinSize.cy);
}
