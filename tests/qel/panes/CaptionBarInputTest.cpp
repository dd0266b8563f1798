// The caption bar towards the user: the button's commands on press and on
// release, hyperlink clicks, the close button with its veto, the hand
// cursor, the four tooltips, and the accessibility view of the bar and its
// elements (the element map built on demand).
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPTooltipManager.h"
#include "CaptionBarFixture.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

using namespace captiontest;

namespace {

const UINT kButtonCmd = 100;

CPoint Centre(const CRect& r) { return r.CenterPoint(); }

// A bar whose close action asks first, with the answer a test sets.
class VetoingCaptionBar : public CQelPCaptionBar {
public:
    BOOL bAllowClose = TRUE;
    int nAsked = 0;
    BOOL OnBeforeCloseMessageBar() override {
        nAsked++;
        return bAllowClose;
    }
};

// The tooltip text the bar gives for a tool (TTN_NEEDTEXTW as the control sends it).
CString ToolText(CQelPCaptionBar& bar, UINT uiTool) {
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = bar.GetToolTip()->GetSafeHwnd();
    info.hdr.idFrom = uiTool;
    info.hdr.code = TTN_NEEDTEXTW;
    bar.SendMessage(WM_NOTIFY, uiTool, (LPARAM)&info);
    return info.lpszText != NULL ? CString(info.lpszText) : CString();
}

CRect ToolRect(CQelPCaptionBar& bar, UINT uiTool) {
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.hwnd = bar.GetSafeHwnd();
    ti.uId = uiTool;
    if (!bar.GetToolTip()->SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&ti)) return CRect(-1, -1, -1, -1);
    return ti.rect;
}

VARIANT ChildVariant(long id) {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

}  // namespace

TEST(CaptionBarInput, ADropDownButtonCommandsOnPressAPushButtonOnReleaseOverIt) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    CaptionFixture f;
    ASSERT_TRUE(f.Create(400));
    f.bar.SetButton(L"Options", kButtonCmd, CQelPCaptionBar::ALIGN_RIGHT, TRUE);
    const CPoint pt = Centre(f.bar.GetButtonRect());

    f.Move(pt);
    EXPECT_TRUE(f.bar.IsButtonHot());
    f.Down(pt);
    EXPECT_EQ(std::vector<WPARAM>{kButtonCmd}, f.recorder.WParamsOf(WM_COMMAND)) << "sent on the press";
    f.Up(pt);
    EXPECT_EQ(1, f.recorder.Count(WM_COMMAND)) << "and nothing on the release";

    f.recorder.Clear();
    f.bar.SetButton(L"Options", kButtonCmd, CQelPCaptionBar::ALIGN_RIGHT, FALSE);
    const CPoint ptPush = Centre(f.bar.GetButtonRect());
    f.Move(ptPush);
    f.Down(ptPush);
    EXPECT_EQ(0, f.recorder.Count(WM_COMMAND)) << "a push button waits for the release";
    f.Up(ptPush);
    EXPECT_EQ(std::vector<WPARAM>{kButtonCmd}, f.recorder.WParamsOf(WM_COMMAND));

    // Pressed, then moved off before the release: no command.
    f.recorder.Clear();
    f.Move(ptPush);
    f.Down(ptPush);
    f.Move(CPoint(1, 1), MK_LBUTTON);
    EXPECT_FALSE(f.bar.IsButtonPressed());
    f.Up(CPoint(1, 1));
    EXPECT_EQ(0, f.recorder.Count(WM_COMMAND));
}

TEST(CaptionBarInput, ADisabledButtonOrOneWithoutCommandDoesNotReact) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    for (int i = 0; i < 2; i++) {
        CaptionFixture f;
        ASSERT_TRUE(f.Create(400));
        f.bar.SetButton(L"Options", i == 0 ? kButtonCmd : 0, CQelPCaptionBar::ALIGN_RIGHT, FALSE);
        if (i == 0) f.bar.EnableButton(FALSE);
        f.Click(Centre(f.bar.GetButtonRect()));
        EXPECT_FALSE(f.bar.IsButtonHot()) << i;
        EXPECT_EQ(0, f.recorder.Count(WM_COMMAND)) << i;
    }
}

TEST(CaptionBarInput, AHyperlinkReleasedOnItselfNotifiesTheOwner) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    CaptionFixture f;
    ASSERT_TRUE(f.Create(500));
    f.bar.SetText(L"See \x07one\x07 or \x07two\x07.");
    DibCanvas canvas(500, f.bar.GetBarHeight());
    f.Print(canvas.dc());
    ASSERT_EQ(2, f.bar.GetLinkCount());

    const CPoint ptTwo = Centre(f.bar.GetLinkRect(1));
    f.Click(ptTwo);
    const std::vector<WPARAM> clicked = f.recorder.WParamsOf(QelM_ON_CLICK_CAPTIONBAR_HYPERLINK);
    ASSERT_EQ(std::vector<WPARAM>{1}, clicked);
    for (const auto& e : f.recorder.entries()) {
        if (e.msg == QelM_ON_CLICK_CAPTIONBAR_HYPERLINK) {
            EXPECT_EQ((LPARAM)&f.bar, e.lParam);
        }
    }

    // Pressed on one, released on the other: nothing.
    f.recorder.Clear();
    f.Move(Centre(f.bar.GetLinkRect(0)));
    f.Down(Centre(f.bar.GetLinkRect(0)));
    f.Move(ptTwo, MK_LBUTTON);
    f.Up(ptTwo);
    EXPECT_EQ(0, f.recorder.Count(QelM_ON_CLICK_CAPTIONBAR_HYPERLINK));

    // A message that is only a link is clickable too.
    f.recorder.Clear();
    f.bar.SetText(L"\aDetails\a");  // \a is U+0007
    f.Print(canvas.dc());
    ASSERT_EQ(1, f.bar.GetLinkCount());
    f.Click(Centre(f.bar.GetLinkRect(0)));
    EXPECT_EQ(std::vector<WPARAM>{0}, f.recorder.WParamsOf(QelM_ON_CLICK_CAPTIONBAR_HYPERLINK));
}

TEST(CaptionBarInput, TheCloseButtonAsksBeforeItHidesTheBar) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    TestWindow owner(0, true);
    VetoingCaptionBar bar;
    ASSERT_TRUE(bar.Create(0, owner.Wnd(), 4711, -1, TRUE));
    bar.RecalcLayout();
    bar.SetWindowPos(NULL, 0, 0, 300, bar.GetBarHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
    const CPoint pt = Centre(bar.GetCloseButtonRect());
    auto click = [&] {
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    };

    bar.bAllowClose = FALSE;
    click();
    EXPECT_EQ(1, bar.nAsked);
    EXPECT_TRUE(bar.IsWindowVisible()) << "the veto keeps it";
    bar.bAllowClose = TRUE;
    click();
    EXPECT_EQ(2, bar.nAsked);
    EXPECT_FALSE(bar.IsWindowVisible());
    bar.DestroyWindow();
}

TEST(CaptionBarInput, AHyperlinkShowsTheHandCursor) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    CaptionFixture f;
    ASSERT_TRUE(f.Create(400));
    f.bar.SetText(L"Open \x07the log\x07");
    DibCanvas canvas(400, f.bar.GetBarHeight());
    f.Print(canvas.dc());
    ASSERT_EQ(1, f.bar.GetLinkCount());
    CPoint pt = Centre(f.bar.GetLinkRect(0));
    f.bar.ClientToScreen(&pt);
    ASSERT_TRUE(::SetCursorPos(pt.x, pt.y));
    EXPECT_TRUE(f.bar.SendMessage(WM_SETCURSOR, (WPARAM)f.bar.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(g_QelGlobalData.GetHandCursor(), ::GetCursor());
}

TEST(CaptionBarInput, FourToolsOfTheCaptionBarKindWithTheirTexts) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    CaptionFixture f;
    ASSERT_TRUE(f.Create(150, TRUE));
    ASSERT_NE(nullptr, f.bar.GetToolTip());
    CToolTipCtrl* pTip = f.bar.GetToolTip();
    ASSERT_NE(nullptr, pTip->GetSafeHwnd());
    EXPECT_EQ(640, (int)pTip->SendMessage(TTM_GETMAXTIPWIDTH));
    EXPECT_EQ(4, (int)pTip->SendMessage(TTM_GETTOOLCOUNT));

    const CString strText = L"A \x08long\x08 message with a \x07link\x07 that does not fit into the bar";
    f.bar.SetText(strText);
    f.bar.SetButton(L"Go", kButtonCmd, CQelPCaptionBar::ALIGN_RIGHT, FALSE);
    f.bar.SetButtonToolTip(L"Runs it", L"Runs the thing");
    f.Resize(150);
    ASSERT_TRUE(f.bar.IsTextClipped());

    EXPECT_EQ(f.bar.GetCloseButtonRect(), ToolRect(f.bar, CQelPCaptionBar::ToolClose));
    EXPECT_EQ(f.bar.GetDrawnTextRect(), ToolRect(f.bar, CQelPCaptionBar::ToolText)) << "shown while clipped";
    EXPECT_TRUE(ToolRect(f.bar, CQelPCaptionBar::ToolImage).IsRectEmpty()) << "no image tooltip";
    EXPECT_EQ(L"关闭", ToolText(f.bar, CQelPCaptionBar::ToolClose));
    // Without U+0008, and without the hyperlink delimiter U+0007 too: the bar
    // shows neither, and a tooltip keeping it would show a control character.
    EXPECT_EQ(L"A long message with a link that does not fit into the bar", ToolText(f.bar, CQelPCaptionBar::ToolText));
    EXPECT_EQ(L"Runs it", ToolText(f.bar, CQelPCaptionBar::ToolButton));

    f.Resize(2000);
    EXPECT_TRUE(ToolRect(f.bar, CQelPCaptionBar::ToolText).IsRectEmpty()) << "the whole text is visible";

    // A tooltip kind other than the caption bar's leaves the control as it is.
    const HWND hwndTip = pTip->GetSafeHwnd();
    f.bar.SendMessage(QelM_UPDATETOOLTIPS, QelTooltipTab);
    EXPECT_EQ(hwndTip, f.bar.GetToolTip()->GetSafeHwnd());
}

TEST(CaptionBarInput, TheBarIsAnAccessibleClientWithItsElementsAsChildren) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    CaptionFixture f;
    ASSERT_TRUE(f.Create(600, TRUE));
    f.bar.SetText(L"Updates: \x07install\x07 or \x07later\x07");
    f.bar.SetButton(L"More", kButtonCmd, CQelPCaptionBar::ALIGN_RIGHT, TRUE);
    f.bar.SetButtonToolTip(L"", L"More actions");
    DibCanvas canvas(600, f.bar.GetBarHeight());
    f.Print(canvas.dc());

    const VARIANT self = ChildVariant(CHILDID_SELF);
    BSTR bstr = NULL;
    ASSERT_EQ(S_OK, f.bar.get_accName(self, &bstr));
    EXPECT_EQ(L"Caption Bar", CString(bstr));
    ::SysFreeString(bstr);
    ASSERT_EQ(S_OK, f.bar.get_accValue(self, &bstr));
    EXPECT_EQ(L"Updates: install or later", CString(bstr));
    ::SysFreeString(bstr);
    VARIANT var;
    ASSERT_EQ(S_OK, f.bar.get_accRole(self, &var));
    EXPECT_EQ(10, var.lVal);
    ASSERT_EQ(S_OK, f.bar.get_accState(self, &var));
    EXPECT_EQ(0, var.lVal);
    EXPECT_EQ(E_INVALIDARG, f.bar.get_accChildCount(NULL));

    // Before anybody counted the children the map is empty: a hit test
    // names the bar itself and a default action does nothing.
    CPoint pt = Centre(f.bar.GetLinkRect(1));
    f.bar.ClientToScreen(&pt);
    ASSERT_EQ(S_OK, f.bar.accHitTest(pt.x, pt.y, &var));
    EXPECT_EQ(VT_I4, var.vt);
    EXPECT_EQ(CHILDID_SELF, var.lVal);
    EXPECT_EQ(S_OK, f.bar.accDoDefaultAction(ChildVariant(4)));
    EXPECT_EQ(S_OK, f.bar.accDoDefaultAction(ChildVariant(1)));
    EXPECT_EQ(0, f.recorder.Count(QelM_ON_CLICK_CAPTIONBAR_HYPERLINK));
    EXPECT_EQ(0, f.recorder.Count(WM_COMMAND));
    EXPECT_FALSE(f.bar.OnSetAccData(1));

    // Counted, the elements are children 1 to 4.
    long nChildren = 0;
    ASSERT_EQ(S_OK, f.bar.get_accChildCount(&nChildren));
    EXPECT_EQ(4, nChildren);
    ASSERT_EQ(S_OK, f.bar.accHitTest(pt.x, pt.y, &var));
    EXPECT_EQ(VT_I4, var.vt);
    EXPECT_EQ(4, var.lVal) << "button 1, close 2, links 3 and 4";
    EXPECT_EQ(S_OK, f.bar.accDoDefaultAction(ChildVariant(4)));
    EXPECT_EQ(std::vector<WPARAM>{1}, f.recorder.WParamsOf(QelM_ON_CLICK_CAPTIONBAR_HYPERLINK));
    const struct {
        long id;
        const wchar_t* name;
        int role;
        const wchar_t* action;
    } children[] = {{1, L"More", 56, L"Open"},
                    {2, L"Close", 43, L"Press"},
                    {3, L"install", 30, L"Jump"},
                    {4, L"later", 30, L"Jump"}};
    for (const auto& c : children) {
        ASSERT_TRUE(f.bar.OnSetAccData(c.id)) << c.id;
        EXPECT_EQ(CString(c.name), f.bar.m_AccData.m_strAccName) << c.id;
        EXPECT_EQ(c.role, f.bar.m_AccData.m_nAccRole) << c.id;
        EXPECT_EQ(CString(c.action), f.bar.m_AccData.m_strAccDefAction) << c.id;
        EXPECT_EQ(STATE_SYSTEM_FOCUSABLE, f.bar.m_AccData.m_nAccHit) << c.id;
    }
    ASSERT_TRUE(f.bar.OnSetAccData(1));
    EXPECT_EQ(L"More actions", f.bar.m_AccData.m_strDescription);
    ASSERT_TRUE(f.bar.OnSetAccData(2));
    EXPECT_EQ(L"Close CaptionBar button", f.bar.m_AccData.m_strDescription);
    EXPECT_FALSE(f.bar.OnSetAccData(5));

    // The hot, pressed button reports it.
    f.Move(Centre(f.bar.GetButtonRect()));
    f.Down(Centre(f.bar.GetButtonRect()));
    ASSERT_TRUE(f.bar.OnSetAccData(1));
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE | 0xC | STATE_SYSTEM_HOTTRACKED, f.bar.m_AccData.m_nAccHit);
    f.recorder.Clear();
    EXPECT_EQ(S_OK, f.bar.accDoDefaultAction(ChildVariant(1)));
    EXPECT_EQ(std::vector<WPARAM>{kButtonCmd}, f.recorder.WParamsOf(WM_COMMAND));
    VARIANT notI4;
    ::VariantInit(&notI4);
    EXPECT_EQ(E_INVALIDARG, f.bar.accDoDefaultAction(notI4));
}

// The tooltip is given the keys and the client-area mouse messages, and
// nothing else: no non-client button, no double click.
TEST(CaptionBarInput, ThePreTranslationRelaysNineMessagesToTheTooltip) {
    CaptionFixture f;
    ASSERT_TRUE(f.Create(400));
    ASSERT_NE(nullptr, f.bar.GetToolTip());
    ASSERT_NE(nullptr, f.bar.GetToolTip()->GetSafeHwnd());
    MessageRecorder tips(f.bar.GetToolTip()->GetSafeHwnd());
    const struct {
        UINT msg;
        bool relayed;
    } cases[] = {{WM_KEYDOWN, true},        {WM_SYSKEYDOWN, true},     {WM_MOUSEMOVE, true},
                 {WM_LBUTTONDOWN, true},    {WM_LBUTTONUP, true},      {WM_RBUTTONDOWN, true},
                 {WM_RBUTTONUP, true},      {WM_MBUTTONDOWN, true},    {WM_MBUTTONUP, true},
                 {WM_RBUTTONDBLCLK, false}, {WM_LBUTTONDBLCLK, false}, {WM_NCLBUTTONDOWN, false},
                 {WM_NCLBUTTONUP, false},   {WM_NCRBUTTONDOWN, false}, {WM_NCMBUTTONUP, false},
                 {WM_KEYUP, false},         {WM_NCMOUSEMOVE, false}};
    for (const auto& c : cases) {
        tips.Clear();
        MSG msg = {f.bar.GetSafeHwnd(), c.msg, 0, MAKELPARAM(5, 5), 0, {5, 5}};
        f.bar.PreTranslateMessage(&msg);
        EXPECT_EQ(c.relayed ? 1 : 0, tips.Count(TTM_RELAYEVENT)) << std::hex << c.msg;
    }
}
