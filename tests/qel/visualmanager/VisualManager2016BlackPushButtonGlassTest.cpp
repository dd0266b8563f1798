// The 2016 look's own push button of the black style and a button standing
// on glass: the button's own glass flag hands it to the lower looks, off
// glass it is the black style's rectangle.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPButton.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManager2016.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"
#include "TestWindow.h"

using namespace flatlook;

namespace blackpushglass {

struct PushCase {
    const char* name;
    BOOL bHot;     // mouse over the button
    BOOL bPushed;  // mouse button down on it
};

}  // namespace blackpushglass

using namespace blackpushglass;

// Off glass a hot button is filled with the highlight brush and a pushed one
// with the pressed brush and the text on the accent; on glass (the caller's
// glass state left clear, as the button leaves it) the same button is drawn
// exactly as the 2013 look draws it.
TEST_F(FlatLookTest, The2016BlackPushButtonOnGlassFallsBack) {
    TestWindow parent;
    CQelPVisualManager2016* pLook = SelectTheme2016(3);
    ASSERT_TRUE(pLook != NULL);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 20), parent.Wnd(), 100));
    const PushCase cases[] = {{"hot", TRUE, FALSE}, {"pushed", TRUE, TRUE}};
    const BOOL bSavedGlass = g_bDrawOnGlass;
    g_bDrawOnGlass = FALSE;
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        button.m_bHighlighted = c.bHot;
        button.m_bPushed = c.bPushed;

        button.m_bOnGlass = FALSE;
        DibCanvas own(40, 20, kUntouched);
        COLORREF clrOwn = kUntouched;
        EXPECT_TRUE(pLook->OnDrawPushButton(&own.cdc(), CRect(0, 0, 40, 20), &button, clrOwn));
        EXPECT_RGB(c.bPushed ? pLook->clrHighlightPressed : pLook->clrHighlight, own.Pixel(20, 10));
        EXPECT_RGB(c.bPushed ? pLook->m_clrTextOnAccent : g_QelGlobalData.clrThemeText, clrOwn);

        button.m_bOnGlass = TRUE;
        DibCanvas glass(40, 20, kUntouched), below(40, 20, kUntouched);
        COLORREF clrGlass = kUntouched, clrBelow = kUntouched;
        EXPECT_TRUE(pLook->OnDrawPushButton(&glass.cdc(), CRect(0, 0, 40, 20), &button, clrGlass));
        pLook->CQelPVisualManager2013::OnDrawPushButton(&below.cdc(), CRect(0, 0, 40, 20), &button, clrBelow);
        EXPECT_TRUE(glass.SameColors(below)) << "on glass the lower looks draw the button";
        EXPECT_EQ(clrBelow, clrGlass);
        EXPECT_FALSE(own.SameColors(below)) << "the two drawings must differ for the case to tell";
    }
    g_bDrawOnGlass = bSavedGlass;
    button.DestroyWindow();
}
