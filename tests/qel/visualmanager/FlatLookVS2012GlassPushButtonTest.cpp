// The VS2012 look's push button standing on glass: a button with a look of
// its own, drawn by the VS2010 rule (which hands a glass button on to the XP
// look), not as the VS2012 look's flat rectangle.
#include "CQelPButton.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "TestWindow.h"

using namespace flatlook;

namespace vs2012glasspushbutton {

// In the light, dark and blue styles, idle and pushed: on glass the face and
// the text colour are the VS2010 rule's; the VS2012 face off glass differs
// from it (in some cases; the blue style's idle face happens to match).
TEST_F(FlatLookTest, AVS2012PushButtonOnGlassIsDrawnByTheVS2010Rule) {
    TestWindow parent;
    int nDiffering = 0;
    for (int nStyle : {0, 1, 2}) {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012::m_Style = nStyle;
        auto* pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
        ASSERT_TRUE(pLook != NULL);
        CQelPButton button;
        ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 20), parent.Wnd(), 100));
        for (BOOL bPushed : {FALSE, TRUE}) {
            SCOPED_TRACE(testing::Message() << "style " << nStyle << (bPushed ? ", pushed" : ", idle"));
            button.m_bPushed = button.m_bHighlighted = bPushed;
            const CRect rect(0, 0, 40, 20);

            button.m_bOnGlass = FALSE;
            DibCanvas flat(40, 20, kUntouched);
            COLORREF clrFlat = kUntouched;
            pLook->OnDrawPushButton(&flat.cdc(), rect, &button, clrFlat);

            button.m_bOnGlass = TRUE;
            DibCanvas glass(40, 20, kUntouched), expected(40, 20, kUntouched);
            COLORREF clrGlass = kUntouched, clrExpected = kUntouched;
            const BOOL bDrew = pLook->OnDrawPushButton(&glass.cdc(), rect, &button, clrGlass);
            const BOOL bExpected =
                pLook->CQelPVisualManagerVS2010::OnDrawPushButton(&expected.cdc(), rect, &button, clrExpected);
            EXPECT_EQ(bExpected, bDrew);
            EXPECT_TRUE(glass.SameColors(expected));
            EXPECT_EQ(clrExpected, clrGlass);
            if (!glass.SameColors(flat)) ++nDiffering;
        }
        button.DestroyWindow();
    }
    EXPECT_GE(nDiffering, 4) << "the glass face is not the VS2012 flat face";
}

}  // namespace vs2012glasspushbutton
