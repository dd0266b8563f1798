// The VS2012 and 2016 looks' default panel button in a one-row panel: like a
// quick access copy it is filled as a ribbon button and shows its image only,
// without the panel button's shade and image box.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPRibbonDefaultPanelButton.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace onerowpanelbutton {

// A default panel button whose states the test sets.
class OneRowPanelButton : public CQelPRibbonDefaultPanelButton {
public:
    using CQelPBaseRibbonElement::m_bIsDroppedDown;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
};

// At rest, hot and open: the drawing is the ribbon button fill followed by
// the panel button's image, nothing more; the panel button's own drawing
// (shade and framed image box) differs, so the comparison tells them apart.
void ExpectDrawnAsAQuickAccessCopy(CQelPVisualManager* pLook, int nState) {
    OneRowPanelButton button;
    button.SetRect(CRect(0, 0, 60, 80));
    button.SetOneRow(TRUE);
    button.m_bIsHighlighted = nState == 1;
    button.m_bIsDroppedDown = nState == 2;

    DibCanvas drawn(60, 80, kUntouched), expected(60, 80, kUntouched);
    pLook->OnDrawRibbonDefaultPanelButton(&drawn.cdc(), &button);
    pLook->OnFillRibbonButton(&expected.cdc(), &button);
    pLook->OnDrawRibbonDefaultPanelButtonImage(&expected.cdc(), &button);
    EXPECT_TRUE(drawn.SameColors(expected));

    button.SetOneRow(FALSE);
    DibCanvas panel(60, 80, kUntouched);
    pLook->OnDrawRibbonDefaultPanelButton(&panel.cdc(), &button);
    EXPECT_FALSE(panel.SameColors(expected));
}

}  // namespace onerowpanelbutton

using namespace onerowpanelbutton;

// In every style but the white one.
TEST_F(FlatLookTest, The2016OneRowPanelButtonIsDrawnAsAQuickAccessCopy) {
    for (int nStyle : {0, 1, 3}) {
        for (int nState = 0; nState < 3; ++nState) {
            SCOPED_TRACE(testing::Message() << "style " << nStyle << ", state " << nState);
            CQelPVisualManager2016* pLook = SelectTheme2016(nStyle);
            ASSERT_TRUE(pLook != NULL);
            ExpectDrawnAsAQuickAccessCopy(pLook, nState);
        }
    }
}

// In the light, dark and blue styles.
TEST_F(FlatLookTest, TheVS2012OneRowPanelButtonIsDrawnAsAQuickAccessCopy) {
    for (int nStyle : {0, 1, 2}) {
        for (int nState = 0; nState < 3; ++nState) {
            SCOPED_TRACE(testing::Message() << "style " << nStyle << ", state " << nState);
            CQelPVisualManagerVS2012::m_Style = nStyle;
            CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2012));
            ASSERT_TRUE(pLook != NULL);
            ExpectDrawnAsAQuickAccessCopy(pLook, nState);
        }
    }
}
