// The library edit: the browse button's room and hit test, Alt+Down, the file
// mode's check of the name, the prompt and message texts, the calculator key
// filter and which edits may have library scroll bars.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDlgImpl.h"
#include "CQelPEdit.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

class Host : public CWnd {
public:
    Host() { CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, NULL, NULL); }
    ~Host() override {
        if (GetSafeHwnd()) DestroyWindow();
    }
};

// An edit whose balloon tips and browse actions are recorded (the balloon
// seam: Wine's edit shows no balloon a test could see).
class ProbeEdit : public CQelPEdit {
public:
    int browses = 0;
    std::vector<CString> balloons;
    BOOL balloonShown = TRUE;
    void OnBrowse() override {
        browses++;
        CQelPEdit::OnBrowse();
    }
    BOOL ShowBalloonTip(LPCTSTR title, LPCTSTR text, int icon) override {
        balloons.push_back(CString(title) + L"|" + text);
        return balloonShown;
    }
};

struct EditFixture {
    Host host;
    ProbeEdit edit;
    HWND hwnd = NULL;
    explicit EditFixture(DWORD style = ES_AUTOHSCROLL, const wchar_t* text = L"") {
        hwnd = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10,
                                 200, 24, host.GetSafeHwnd(), (HMENU)800, NULL, NULL);
        edit.SubclassWindow(hwnd);
    }
    int ClientWidth() {
        CRect rect;
        edit.GetClientRect(rect);
        return rect.Width();
    }
};

TEST(Edit, ABrowseButtonNarrowsTheClientAndAnswersHtBorder) {
    RecordingLookScope look;
    EditFixture f;
    const int before = f.ClientWidth();
    f.edit.EnableBrowseButton();
    EXPECT_EQ(1, f.edit.GetMode());
    EXPECT_EQ(before - 20, f.ClientWidth());
    CRect window;
    f.edit.GetWindowRect(window);
    EXPECT_EQ(HTBORDER, ::SendMessageW(f.hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.right - 5, window.top + 10)));
    EXPECT_NE(HTBORDER, ::SendMessageW(f.hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.left + 20, window.top + 10)));
    f.edit.EnableBrowseButton(FALSE);
    EXPECT_EQ(before, f.ClientWidth());
}

TEST(Edit, AltDownBrowsesOnlyWithAMode) {
    EditFixture f;
    MSG msg = {f.hwnd, WM_SYSKEYDOWN, VK_DOWN, 0};
    EXPECT_FALSE(f.edit.PreTranslateMessage(&msg));
    EXPECT_EQ(0, f.edit.browses);
    f.edit.EnableBrowseButton();
    EXPECT_TRUE(f.edit.PreTranslateMessage(&msg));
    msg.wParam = VK_RIGHT;
    EXPECT_TRUE(f.edit.PreTranslateMessage(&msg));
    EXPECT_EQ(2, f.edit.browses);
    f.edit.SetBrowseMode(CQelPEdit::BrowseMode_PasswordReveal);
    EXPECT_FALSE(f.edit.PreTranslateMessage(&msg)) << "the reveal button has no key";
}

TEST(Edit, AClickOnTheButtonBrowsesOnRelease) {
    EditFixture f;
    f.edit.EnableBrowseButton();
    CPoint pt = f.edit.m_rectBtn.CenterPoint();
    ::SendMessageW(f.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_TRUE(f.edit.m_bIsButtonPressed);
    EXPECT_EQ(0, f.edit.browses);
    ::SendMessageW(f.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(1, f.edit.browses);
    EXPECT_FALSE(f.edit.m_bIsButtonPressed);
    ::SendMessageW(f.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ::SendMessageW(f.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(1, f.edit.browses) << "released off the button";
}

TEST(Edit, AnIllegalFileNameIsReportedAndOpensNoDialog) {
    EditFixture f(ES_AUTOHSCROLL, L"a*b");
    f.edit.SetBrowseMode(CQelPEdit::BrowseMode_File);
    f.edit.OnBrowse();
    ASSERT_EQ(1u, f.edit.balloons.size());
    EXPECT_EQ(CString(L"文件名不正确。|a*b"), f.edit.balloons[0]);
    EXPECT_EQ(f.hwnd, ::GetFocus());
    EXPECT_EQ(CString(L"a*b"), [&] {
        CString s;
        f.edit.GetWindowText(s);
        return s;
    }());
}

TEST(Edit, PromptOnlyWhileEmptyAndUnfocused) {
    EditFixture f;
    f.edit.SetPromptText(L"搜索");
    ::SetFocus(f.host.GetSafeHwnd());
    EXPECT_TRUE(f.edit.IsDrawPrompt());
    f.edit.SetFocus();
    EXPECT_FALSE(f.edit.IsDrawPrompt()) << "focused";
    ::SetFocus(f.host.GetSafeHwnd());
    f.edit.SetWindowText(L"x");
    EXPECT_FALSE(f.edit.m_bTextIsEmpty);
    EXPECT_FALSE(f.edit.IsDrawPrompt()) << "not empty";
    f.edit.SetWindowText(L"");
    EXPECT_TRUE(f.edit.IsDrawPrompt());
}

TEST(Edit, AMessageTextShowsUntilTheNextChange) {
    EditFixture f(ES_AUTOHSCROLL, L"12");
    ::SetFocus(f.host.GetSafeHwnd());
    f.edit.SetMessageText(L"错误", RGB(255, 0, 0));
    EXPECT_TRUE(f.edit.IsDrawPrompt()) << "shown whatever the content";
    f.edit.SetWindowText(L"13");
    EXPECT_TRUE(f.edit.m_strErrorMessage.IsEmpty());
    EXPECT_FALSE(f.edit.IsDrawPrompt());
}

TEST(Edit, OnlyMultiLineEditsMayHaveLibraryScrollBars) {
    const struct {
        DWORD style;
        BOOL vm;
        BOOL themed;
    } cases[] = {{ES_AUTOHSCROLL, TRUE, FALSE},
                 {ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, TRUE, TRUE},
                 {ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, FALSE, FALSE}};
    for (const auto& c : cases) {
        EditFixture f(c.style);
        ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, c.vm, 0);
        EXPECT_EQ(c.themed, f.edit.IsInternalScrollBarThemed()) << "style 0x" << std::hex << c.style;
    }
}

TEST(Edit, CalculatorKeyFilter) {
    const struct {
        const wchar_t* text;
        int selStart, selEnd;
        UINT ch;
        BOOL allowed;
    } cases[] = {
        {L"", 0, 0, '5', TRUE},     {L"1", 1, 1, 'a', FALSE}, {L"1", 1, 1, ',', TRUE},     {L"1.5", 3, 3, ',', FALSE},
        {L"1,5", 3, 3, '.', FALSE}, {L"", 0, 0, '-', TRUE},   {L"-1", 2, 2, '-', FALSE},   {L"-1", 0, 2, '-', TRUE},
        {L"1", 0, 0, '-', TRUE},    {L"1", 1, 1, '-', FALSE}, {L"1", 1, 1, VK_BACK, TRUE},
    };
    EditFixture f;
    for (const auto& c : cases) {
        f.edit.SetWindowText(c.text);
        f.edit.SetSel(c.selStart, c.selEnd);
        EXPECT_EQ(c.allowed, f.edit.FilterCalculatorKey(c.ch)) << c.text << " + " << c.ch;
    }
}

TEST(Edit, TheDialogMakesOne) {
    CWnd* pWnd = CQelPDlgImpl::CreateControlObject(CQelPDlgImpl::QelPEdit);
    EXPECT_TRUE(pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPEdit)));
    delete pWnd;
}

}  // namespace
