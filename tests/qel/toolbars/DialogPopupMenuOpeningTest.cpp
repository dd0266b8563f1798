// The opening of a dialog popup menu as a menu: the frame's say over it and
// the logo band it goes without.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDialog.h"
#include "CQelPFrameWnd.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupMenu.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace dialog_popup_opening {

class OpeningContent : public CQelPDialog {
    DECLARE_DYNCREATE(OpeningContent)
};
IMPLEMENT_DYNCREATE(OpeningContent, CQelPDialog)

// A frame that answers every popup menu with the given verdict and counts
// the questions.
class VerdictFrame : public CQelPFrameWnd {
public:
    BOOL verdict = TRUE;
    int asked = 0;
    BOOL ShowPopupMenuHook(CQelPPopupMenu*) override {
        ++asked;
        return verdict;
    }
};

}  // namespace dialog_popup_opening

using namespace dialog_popup_opening;

// A frame that refuses menus refuses the dialog popup as well: the window is
// not created and the dialog goes with it; a frame that accepts gets it.
TEST(DialogPopupMenuOpening, TheFramesVerdictDecidesWhetherItOpens) {
    ToolbarTestState state;
    RecordingLookScope look;
    for (BOOL verdict : {FALSE, TRUE}) {
        SCOPED_TRACE(verdict);
        VerdictFrame* frame = new VerdictFrame;
        frame->verdict = verdict;
        ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
        CQelPDlgPopupMenu* popup = new CQelPDlgPopupMenu((CQelPEdit*)NULL, RUNTIME_CLASS(OpeningContent), 30300);
        const BOOL created = popup->Create(frame, 40, 40, NULL, TRUE, TRUE);
        EXPECT_EQ(verdict, created);
        EXPECT_GE(frame->asked, 1);
        if (created) {
            EXPECT_TRUE(popup->m_pDlg->GetSafeHwnd() != NULL);
            popup->DestroyWindow();
        } else {
            EXPECT_EQ(NULL, popup->GetSafeHwnd());
            EXPECT_EQ(NULL, popup->m_pDlg->GetSafeHwnd());
            delete popup;
        }
        frame->DestroyWindow();
    }
}

// Whichever opener made it, the menu has no logo: size 0, placed at the
// bottom, without the image column's gutter.
TEST(DialogPopupMenuOpening, EveryOpenerSetsNoLogoAtTheBottom) {
    ToolbarTestState state;
    CQelPDlgPopupMenu fromEdit((CQelPEdit*)NULL, RUNTIME_CLASS(OpeningContent), 30300);
    CQelPDlgPopupMenu fromButton((CQelPMenuButton*)NULL, RUNTIME_CLASS(OpeningContent), 30300);
    CQelPDlgPopupMenu fromRibbon((CQelPRibbonButton*)NULL, RUNTIME_CLASS(OpeningContent), 30300);
    for (CQelPDlgPopupMenu* popup : {&fromEdit, &fromButton, &fromRibbon}) {
        EXPECT_TRUE(popup->m_bNoAnimation);
        EXPECT_EQ(0, popup->m_iLogoSize);
        EXPECT_EQ(3, popup->m_nLogoLocation);
        EXPECT_FALSE(popup->m_bLogoGutter);
    }
}
