// The library link button: what a click opens (through a recorder of the
// shell call), what the parent sees, Enter on key release, the look of a
// link and its size around the text.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPURLLinkButton.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

namespace {

struct Opened {
    CString target;
    int show;
};
std::vector<Opened> opened;

HINSTANCE WINAPI RecordShellExecute(HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, INT show) {
    opened.push_back({file, show});
    return (HINSTANCE)33;
}

// The parent counts the clicks it is told of.
class LinkParent : public CWnd {
public:
    int clicks = 0;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        BOOL handled = CWnd::OnCommand(wParam, lParam);
        if (!handled && HIWORD(wParam) == BN_CLICKED) clicks++;
        return handled;
    }
};

struct LinkFixture {
    LinkParent parent;
    CQelPURLLinkButton link;
    CQelPURLLinkButton::ShellExecuteFn saved = CQelPURLLinkButton::m_pfnShellExecute;
    LinkFixture() {
        opened.clear();
        CQelPURLLinkButton::m_pfnShellExecute = RecordShellExecute;
        parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, NULL, NULL);
        link.Create(L"example.org", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 150, 30), &parent, 70);
    }
    ~LinkFixture() {
        CQelPURLLinkButton::m_pfnShellExecute = saved;
        link.DestroyWindow();
        parent.DestroyWindow();
    }
    void Click() { parent.SendMessage(WM_COMMAND, MAKEWPARAM(70, BN_CLICKED), (LPARAM)link.GetSafeHwnd()); }
};

}  // namespace

TEST(URLLinkButton, LooksLikeALink) {
    CQelPURLLinkButton link;
    EXPECT_EQ(3, link.m_nFlatStyle) << "no border";
    EXPECT_EQ(CPoint(0, 0), link.m_ptPressedOffset);
    EXPECT_TRUE(link.m_bTransparent);
    EXPECT_EQ(g_QelGlobalData.GetHandCursor(), link.m_hCursor);
    EXPECT_TRUE(link.m_bAlwaysUnderlineText);
}

TEST(URLLinkButton, AClickOpensThePrefixedURLOrCaptionHidden) {
    RecordingLookScope look;
    LinkFixture f;
    f.link.m_strPrefix = L"http://";
    f.Click();
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(CString(L"http://example.org"), opened[0].target) << "an empty URL opens the caption";
    EXPECT_EQ(SW_HIDE, opened[0].show);
    EXPECT_EQ(0, f.parent.clicks) << "the link keeps its click";
    f.link.m_strURL = L"www.test";
    f.Click();
    ASSERT_EQ(2u, opened.size());
    EXPECT_EQ(CString(L"http://www.test"), opened[1].target);
}

TEST(URLLinkButton, DisabledLinksSwallowTheClickAndCommandModeHandsItOn) {
    RecordingLookScope look;
    LinkFixture f;
    f.link.EnableWindow(FALSE);
    f.Click();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(0, f.parent.clicks);
    f.link.EnableWindow(TRUE);
    f.link.m_bDefaultClickProcess = TRUE;
    f.Click();
    EXPECT_TRUE(opened.empty()) << "command mode opens nothing";
    EXPECT_EQ(1, f.parent.clicks);
}

TEST(URLLinkButton, EnterOpensOnReleaseAndSpaceDoesNothing) {
    RecordingLookScope look;
    LinkFixture f;
    MSG msg = {f.link.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(f.link.PreTranslateMessage(&msg));
    EXPECT_TRUE(opened.empty()) << "nothing on the press";
    msg.message = WM_KEYUP;
    EXPECT_TRUE(f.link.PreTranslateMessage(&msg));
    EXPECT_EQ(1u, opened.size());
    msg.wParam = VK_SPACE;
    EXPECT_TRUE(f.link.PreTranslateMessage(&msg));
    msg.message = WM_KEYDOWN;
    EXPECT_TRUE(f.link.PreTranslateMessage(&msg));
    EXPECT_EQ(1u, opened.size());
    f.link.m_bDefaultClickProcess = TRUE;
    msg.message = WM_KEYUP;
    msg.wParam = VK_RETURN;
    f.link.PreTranslateMessage(&msg);
    EXPECT_EQ(1u, opened.size()) << "command mode: Enter is a button's";
}

TEST(URLLinkButton, FitToTextIsTheExtentAndThreePixelsEachSide) {
    RecordingLookScope look;
    LinkFixture f;
    CClientDC dc(&f.link);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontDefaultGuiUnderline);
    CRect text(0, 0, 140, 20);
    dc.DrawText(L"example.org", text, DT_CALCRECT | DT_SINGLELINE);
    dc.SelectObject(pOld);
    CSize size = f.link.FitToText();
    EXPECT_EQ(CSize(text.Width() + 6, text.Height() + 6), size);
    CRect window;
    f.link.GetWindowRect(window);
    EXPECT_EQ(size, window.Size());
    f.parent.ScreenToClient(window);
    EXPECT_EQ(CPoint(10, 10), window.TopLeft()) << "without centring the place stays";
}

TEST(URLLinkButton, ItsOwnFontIsUnderlinedOnChange) {
    RecordingLookScope look;
    LinkFixture f;
    CFont font;
    font.CreatePointFont(120, L"Tahoma");
    f.link.SetFont(&font);
    // The link's own underlined font is what FitToText measures with now.
    CClientDC dc(&f.link);
    LOGFONT lf = {};
    font.GetLogFont(&lf);
    lf.lfUnderline = TRUE;
    CFont underlined;
    underlined.CreateFontIndirect(&lf);
    CFont* pOld = dc.SelectObject(&underlined);
    CRect text(0, 0, 140, 20);
    dc.DrawText(L"example.org", text, DT_CALCRECT | DT_SINGLELINE);
    dc.SelectObject(pOld);
    EXPECT_EQ(CSize(text.Width() + 6, text.Height() + 6), f.link.FitToText());
}
