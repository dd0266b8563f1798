// The layout protocol and the container rectangle (see the header).
#include <algorithm>

#include "CQelPControlsLayout.h"
#include "CQelPGlobalUtils.h"

IMPLEMENT_DYNAMIC(CQelPControlsLayout, CObject)

CQelPControlsLayout::CQelPControlsLayout() : Owner(NULL), MinSize(0, 0) {}

CQelPControlsLayout::~CQelPControlsLayout() {}

void CQelPControlsLayout::GetHostWndRect(CRect& rect) const {
    rect.SetRectEmpty();
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return;
    Owner->GetClientRect(&rect);
    // A property page's container is its client area (see the header); the
    // dialog bar's scroll offset waits for the frames. A form view scrolls
    // with its own scroll positions.
    if (QelIsKindOfName(Owner, "CQelPFormView")) {
        int x = Owner->GetScrollPos(SB_HORZ);
        int y = Owner->GetScrollPos(SB_VERT);
        rect.right += x;
        rect.bottom += y;
        rect.OffsetRect(-x, -y);
    }
    rect.right = rect.left + std::max<int>(rect.Width(), MinSize.cx);
    rect.bottom = rect.top + std::max<int>(rect.Height(), MinSize.cy);
}
