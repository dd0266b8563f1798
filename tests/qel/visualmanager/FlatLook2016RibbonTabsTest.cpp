// The 2016 look's category tabs in its dark grey and black styles: the text
// colour of idle, lit and active tabs (with and without a context colour)
// and the fill of a lit tab that is not active.
#include "CQelPDrawManager.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2016.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"

using namespace flatlook;

TEST_F(FlatLookTest, Ribbon2016CategoryTabsInTheDarkGreyAndBlackStyles) {
    enum Expect { White, Grey180, ThemeText, ContextDarkened, ContextLightened };
    const struct {
        const char* name;
        int nStyle;
        BOOL bActive, bHighlighted, bFocused;
        int nContext;  // 0: none
        Expect answer;
    } cases[] = {
        {"dark grey, idle", Qel2016DarkGray, FALSE, FALSE, FALSE, 0, White},
        {"dark grey, lit", Qel2016DarkGray, FALSE, TRUE, FALSE, 0, White},
        {"dark grey, active", Qel2016DarkGray, TRUE, FALSE, FALSE, 0, ThemeText},
        {"dark grey, active, context", Qel2016DarkGray, TRUE, FALSE, FALSE, 1, ContextDarkened},
        {"black, idle", Qel2016Black, FALSE, FALSE, FALSE, 0, Grey180},
        {"black, lit", Qel2016Black, FALSE, TRUE, FALSE, 0, White},
        {"black, active", Qel2016Black, TRUE, FALSE, FALSE, 0, White},
        {"black, active, context", Qel2016Black, TRUE, FALSE, FALSE, 1, ContextLightened},
        {"black, active, context, focused", Qel2016Black, TRUE, FALSE, TRUE, 1, ContextDarkened},
    };
    const CRect rect(10, 10, 60, 34);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManager2016* pLook = SelectTheme2016(c.nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPRibbonBar bar;
        CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
        pCategory->SetContextColor(c.nContext);
        CQelPRibbonTab& tab = pCategory->GetTab();
        tab.SetRect(rect);
        tab.SetHighlighted(c.bHighlighted);
        tab.SetFocusedFlag(c.bFocused);
        const COLORREF clrContext = pLook->GetRibbonContextCategoryColor(c.nContext);
        COLORREF clrExpected = RGB(255, 255, 255);
        switch (c.answer) {
        case White: break;
        case Grey180: clrExpected = RGB(180, 180, 180); break;
        case ThemeText: clrExpected = g_QelGlobalData.clrThemeText; break;
        case ContextDarkened: clrExpected = CQelPDrawManager::DarkenColor(clrContext, 0.5); break;
        case ContextLightened: clrExpected = CQelPDrawManager::LightenColor(clrContext, 0.5); break;
        }
        DibCanvas canvas(80, 50, kUntouched);
        EXPECT_RGB(clrExpected, pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), &tab, c.bActive));
        if (!c.bActive) {
            // A lit tab is filled from 2 pixels below its top to 2 pixels
            // short of its right edge: the highlight in the black style, the
            // light accent's hot shade otherwise; an idle tab is not drawn.
            const COLORREF clrFill = c.nStyle == Qel2016Black ? pLook->clrHighlight : pLook->m_clrAccentHilite;
            EXPECT_RGB(c.bHighlighted ? clrFill : kUntouched, canvas.Pixel(30, rect.top + 2));
            EXPECT_RGB(c.bHighlighted ? clrFill : kUntouched, canvas.Pixel(rect.right - 3, 20));
            EXPECT_RGB(kUntouched, canvas.Pixel(30, rect.top + 1));
            EXPECT_RGB(kUntouched, canvas.Pixel(rect.right - 2, 20));
        }
    }
    CQelPVisualManager2016::SetStyle(0);
}
