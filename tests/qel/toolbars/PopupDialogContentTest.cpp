// The content size a desktop alert's dialog computes from its record: each
// text measured word-wrapped in a box three text heights wide and one high
// that grows by that much while the text does not fit, half of the other
// margin added, then the margins around and the icon's part beside it.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPPopupDlg.h"
#include "CQelPPopupWindow.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace popup_dialog_content {

// A text's measure as the alert's rule gives it, in the dialog's client DC
// with the regular font (the work area never stops these short texts).
CSize RuleMeasure(CWnd* pDlg, const CString& str, int nMarginHorz, int nMarginVert) {
    if (str.IsEmpty()) return CSize(0, 0);
    CClientDC dc(pDlg);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
    const int h = g_QelGlobalData.nTextHeightHorz;
    CSize box(3 * h, h);
    CRect rect(CPoint(0, 0), box);
    dc.DrawText(str, rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    while (rect.Height() > box.cy) {
        box += CSize(3 * h, h);
        rect = CRect(CPoint(0, 0), box);
        dc.DrawText(str, rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    dc.SelectObject(pOld);
    return CSize(rect.Width() + nMarginVert / 2, rect.Height() + nMarginHorz / 2);
}

}  // namespace popup_dialog_content

using namespace popup_dialog_content;

TEST(PopupDialogContent, TheContentSizeFollowsTheMeasuredTextsTheMarginsAndTheIcon) {
    RecordingLookScope look;
    DisplayRecordScope display;
    display.SetDpiScale(1.0);
    TestWindow owner;
    const HICON hInfo = ::LoadIcon(NULL, IDI_INFORMATION);
    const CString strLong =
        L"one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
        L"fifteen sixteen seventeen eighteen nineteen twenty";
    struct Case {
        LPCWSTR name;
        CString text;
        CString link;
        HICON icon;
    } cases[] = {
        {L"short text", L"Short", L"", NULL},
        {L"text and link", L"Short", L"Details", NULL},
        {L"long text", strLong, L"", NULL},
        {L"icon and text", L"Short", L"", hInfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelPopupWndParams params;
        params.strText = c.text;
        params.strURL = c.link;
        params.hIcon = c.icon;
        CQelPPopupWindow* popup = new CQelPPopupWindow;  // deletes itself when closed
        ASSERT_TRUE(popup->ShowWithParams(owner.Wnd(), &params, NULL, CPoint(300, 300)));
        CQelPPopupDlg* dlg = popup->GetContentDialog();
        ASSERT_NE(nullptr, dlg);
        const CSize text = RuleMeasure(dlg, c.text, 10, 10);
        const CSize link = RuleMeasure(dlg, c.link, 10, 10);
        const int cxIcon = c.icon != NULL ? ::GetSystemMetrics(SM_CXICON) + 10 : 0;
        const int cyIcon = c.icon != NULL ? ::GetSystemMetrics(SM_CYICON) : 0;
        const CSize expected(std::max<int>(text.cx, link.cx) + 2 * 10 + cxIcon,
                             std::max<int>(cyIcon, text.cy + link.cy) + 2 * 10);
        EXPECT_EQ(expected.cx, dlg->GetContentSize().cx);
        EXPECT_EQ(expected.cy, dlg->GetContentSize().cy);
        // The text starts after the icon and 10 pixels.
        CRect rectText;
        dlg->m_wndText.GetWindowRect(&rectText);
        dlg->ScreenToClient(&rectText);
        EXPECT_EQ(CPoint(10 + cxIcon, 10), rectText.TopLeft());
        popup->SendMessage(WM_CLOSE);
    }
}
