// The scroll bar of a gallery's popup is the library's: a look that draws
// scroll bars draws it.
#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPScrollBar.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

TEST(RibbonPanelMenuScrollBar, AGallerysPopupScrollBarIsDrawnByALookThatDrawsScrollBars) {
    g_QelGlobalData.bDpiScaling = FALSE;
    const int nAnimation = CQelPPopupMenu::m_nAnimationType;
    CQelPPopupMenu::m_nAnimationType = 0;
    DisplayRecordScope display;
    RecordingLookScope look(RUNTIME_CLASS(RecordingVisualManager));
    look.Set(QelVMSlot_IsOwnerDrawScrollBar, TRUE);
    {
        RibbonFrame host;
        ASSERT_TRUE(host.IsMade());
        CQelPRibbonPaletteButton gallery(0x5230, L"g");
        gallery.SetOwnerDraw(TRUE);
        gallery.GetImages().SetImageSize(CSize(16, 16));
        gallery.SetItemCount(12);
        gallery.SetMenuOnly(TRUE);
        gallery.SetMenuColumns(4);
        gallery.SetParentRibbonBar(&host.bar());
        {
            FontDC dc;
            gallery.GetRegularSize(dc.get());
            gallery.SetRect(CRect(10, 10, 70, 60));
            gallery.OnAfterChangeRect(dc.get());
        }
        ASSERT_TRUE(gallery.OnShowPopupMenu());
        CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, gallery.GetPopupMenu());
        ASSERT_NE(nullptr, pMenu);
        CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
        CWnd* pScroll = pBar->GetDlgItem(1);
        ASSERT_NE(nullptr, pScroll);
        EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPScrollBar, CWnd::FromHandlePermanent(pScroll->GetSafeHwnd())));
        CRect rectScroll;
        pScroll->GetClientRect(rectScroll);
        ASSERT_FALSE(rectScroll.IsRectEmpty());

        look.ClearLog();
        DibCanvas canvas(rectScroll.Width(), rectScroll.Height());
        pScroll->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.cdc().GetSafeHdc(), PRF_CLIENT);
        EXPECT_GT(look.Count(QelVMSlot_OnScrollBarDrawButton), 0) << "the arrows come from the look";
        EXPECT_GT(look.Count(QelVMSlot_OnScrollBarFillBackground), 0) << "the channel comes from the look";
        gallery.ClosePopupMenu();
    }
    CQelPPopupMenu::m_nAnimationType = nAnimation;
}

}  // namespace
