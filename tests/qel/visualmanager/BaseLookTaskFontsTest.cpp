// Base look, tasks pane: the font and colour of a task's name by kind and
// state (an underlined hot link, a bold label, a grey disabled link).
#include "BaseLookFixture.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPanePage.h"
#include "CQelPTasksPaneTask.h"

using namespace baselook;

namespace {

constexpr COLORREF TaskText = RGB(0, 90, 0);
constexpr COLORREF TaskHotText = RGB(0, 0, 200);

// A name as it should look: one line, vertically centred, ellipsis at the
// end, transparent, in the font and colour, from the task's left plus the gap.
void DrawExpectedTaskName(DibCanvas& canvas, CFont* pFont, COLORREF clr, LPCTSTR lpszName, CRect rect) {
    CDC& dc = canvas.cdc();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(clr);
    CFont* pOld = dc.SelectObject(pFont);
    dc.DrawText(lpszName, -1, rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    dc.SelectObject(pOld);
}

}  // namespace

class BaseLookTaskFonts : public BaseLookTest {};

TEST_F(BaseLookTaskFonts, FontAndColourByKindAndState) {
    QelGlobalData& gd = g_QelGlobalData;
    CQelPTasksPane pane;
    CQelPTasksPanePage page(L"Page", &pane);
    CQelPTasksPaneGroup group(L"Group", &page);
    const CRect rectTask(10, 10, 200, 30);
    const int nGap = pane.GetMetric(QelTasksIconTextGap);
    struct Case {
        const char* name;
        UINT uiCommand;
        BOOL bEnabled, bBold, bHot;
        CFont* pFont;
        CFont* pOtherFont;
        COLORREF clr;
    };
    const Case cases[] = {
        {"link", 100, TRUE, FALSE, FALSE, &gd.fontRegular, &gd.fontUnderline, TaskText},
        {"hot link: underlined in the hot colour", 100, TRUE, FALSE, TRUE, &gd.fontUnderline, &gd.fontRegular,
         TaskHotText},
        {"disabled hot link: regular and grey", 100, FALSE, FALSE, TRUE, &gd.fontRegular, &gd.fontUnderline, GrayText},
        {"bold label", 0, TRUE, TRUE, TRUE, &gd.fontBold, &gd.fontRegular, TaskText},
        {"plain label", 0, TRUE, FALSE, FALSE, &gd.fontRegular, &gd.fontBold, TaskText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPTasksPaneTask task(&group, L"Task name", -1, c.uiCommand);
        task.m_rect = rectTask;
        task.m_bEnabled = c.bEnabled;
        task.m_bIsBold = c.bBold;
        task.m_clrText = TaskText;
        task.m_clrTextHot = TaskHotText;
        DibCanvas canvas(220, 40, Back);
        m_pLook->OnDrawTask(Dc(canvas), &task, NULL, c.bHot, FALSE);
        const CRect rectText(rectTask.left + nGap, rectTask.top, rectTask.right, rectTask.bottom);
        DibCanvas expected(220, 40, Back);
        DrawExpectedTaskName(expected, c.pFont, c.clr, L"Task name", rectText);
        DibCanvas other(220, 40, Back);
        DrawExpectedTaskName(other, c.pOtherFont, c.clr, L"Task name", rectText);
        ASSERT_FALSE(expected.SameColors(other));
        EXPECT_TRUE(canvas.SameColors(expected));
    }
}
