// Releasing a dragged MDI tab over another tab group where no drop place was
// shown, and no group menu was shown for it either: the tab goes into that
// group.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "MDITestFrames.h"
#include "QelRegisteredMessages.h"

TEST(MDITabRelease, ATabReleasedOverAnotherGroupsDocumentGoesIntoThatGroup) {
    MDIFrameHolder<DocumentFrame<>> holder(CRect(0, 0, 800, 600));
    ASSERT_TRUE(holder.IsMade());
    ASSERT_NE(nullptr, holder->Make(L"alpha"));
    ASSERT_NE(nullptr, holder->Make(L"beta"));
    ASSERT_NE(nullptr, holder->Make(L"gamma"));
    CQelPTabWnd* pSecond = holder.Split();
    ASSERT_NE(nullptr, pSecond);
    CQelPTabWnd* pFirst = holder.Group(0);
    ASSERT_EQ(2, pFirst->GetTabsNum());
    ASSERT_EQ(1, pSecond->GetTabsNum());
    CWnd* pDragged = pFirst->GetTabWnd(pFirst->GetActiveTab());
    ASSERT_NE(nullptr, pDragged);

    // The middle of the second group's document: not its tab area, not the
    // strip along its right edge that would make a new group.
    CRect rectSecond;
    pSecond->GetWindowRect(&rectSecond);
    ASSERT_GT(rectSecond.Width(), 2 * holder.client().NewGroupZone);
    CPoint pt = rectSecond.CenterPoint();
    pFirst->ScreenToClient(&pt);

    CQelPMainClientAreaWnd& client = holder.client();
    pFirst->SetCapture();
    client.SendMessage(QelM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    ASSERT_TRUE(client.DropRect.IsRectEmpty()) << "no drop place is shown there";
    ::ReleaseCapture();
    // The frame's group menu shows nothing for plain documents.
    ASSERT_FALSE(holder->OnShowMDITabContextMenu(CPoint(0, 0), client.GetGroupMenuFlags(), TRUE));
    client.SendMessage(QelM_ON_MOVETABCOMPLETE, (WPARAM)pFirst, MAKELPARAM(pt.x, pt.y));

    ASSERT_EQ(2, client.Groups.GetCount());
    EXPECT_EQ(1, pFirst->GetTabsNum());
    EXPECT_EQ(2, pSecond->GetTabsNum());
    EXPECT_GE(pSecond->GetTabFromHwnd(pDragged->GetSafeHwnd()), 0) << "the dragged document is in the second group";
}
