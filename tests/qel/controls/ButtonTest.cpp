// The library button: type bits after subclassing and creation, the check
// state machine of clicks, Space and BM_SETCHECK, radio groups, commands per
// click, the look's calls and the text formats, images from PNG resources and
// the size to content.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPButton.h"
#include "CQelPDlgImpl.h"
#include "DibCanvas.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

// A top-level window that reflects owner-draw messages (as every CWnd does)
// and logs the WM_COMMAND it receives.
class CommandParent : public PopupHost {
public:
    std::vector<WPARAM> commands;
    int Clicks(UINT id) const {
        int n = 0;
        for (WPARAM w : commands)
            if (LOWORD(w) == id && HIWORD(w) == BN_CLICKED) n++;
        return n;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) {
            commands.push_back(wParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A button that keeps the text formats and rectangles it draws with.
class ProbeButton : public CQelPButton {
public:
    std::vector<UINT> formats;
    std::vector<CRect> textRects;
    CRect contentRect;
    void DoDrawText(CDC* pDC, CRect& rect, const CString& strText, UINT uiDTFlags, UINT uiState) override {
        formats.push_back(uiDTFlags);
        textRects.push_back(rect);
        CQelPButton::DoDrawText(pDC, rect, strText, uiDTFlags, uiState);
    }
    void OnDrawContent(CDC* pDC, CRect rect, UINT uiState) override {
        contentRect = rect;
        CQelPButton::OnDrawContent(pDC, rect, uiState);
    }
    CQelPToolBarImages* Strip(BOOL bDisabled, BOOL& bGray) { return ChooseStrip(bDisabled, FALSE, bGray); }
};

struct ButtonFixture {
    CommandParent parent;
    ProbeButton btn;
    HWND hwnd = NULL;
    ButtonFixture(DWORD type, const wchar_t* text = L"Button", UINT id = 100, int x = 10, int y = 10) {
        hwnd = ::CreateWindowExW(0, L"Button", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | type, x, y, 100, 24,
                                 parent.GetSafeHwnd(), (HMENU)(UINT_PTR)id, NULL, NULL);
        btn.SubclassWindow(hwnd);
    }
    void Click(int x = 5, int y = 5) {
        ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        ::SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    LRESULT Check() { return ::SendMessageW(hwnd, BM_GETCHECK, 0, 0); }
};

TEST(Button, TypeBitsAfterSubclassingAndCreation) {
    const struct {
        DWORD type;
        DWORD bits;
    } cases[] = {{BS_PUSHBUTTON, 0xB},   {BS_DEFPUSHBUTTON, 0xB}, {BS_CHECKBOX, 0xB},
                 {BS_AUTOCHECKBOX, 0xB}, {BS_RADIOBUTTON, 0xF},   {BS_3STATE, 0xF},
                 {BS_AUTO3STATE, 0xF},   {BS_USERBUTTON, 0xB},    {BS_AUTORADIOBUTTON, 0xB}};
    for (const auto& c : cases) {
        ButtonFixture f(c.type);
        EXPECT_EQ(c.bits, f.btn.GetStyle() & 0xF) << "subclassed type " << c.type;
        CQelPButton created;
        ASSERT_TRUE(created.Create(L"x", WS_CHILD | c.type, CRect(0, 0, 50, 20), &f.parent, 200));
        EXPECT_EQ(c.bits, created.GetStyle() & 0xF) << "created type " << c.type;
        EXPECT_EQ(c.type == BS_DEFPUSHBUTTON, created.IsDefaultButton(FALSE));
    }
}

TEST(Button, SubclassingKeepsTheCheckState) {
    const struct {
        DWORD type;
        WPARAM state;
    } cases[] = {{BS_AUTOCHECKBOX, BST_CHECKED},     {BS_CHECKBOX, BST_CHECKED},
                 {BS_AUTORADIOBUTTON, BST_CHECKED},  {BS_AUTOCHECKBOX, BST_UNCHECKED},
                 {BS_AUTO3STATE, BST_INDETERMINATE}, {BS_3STATE, BST_CHECKED}};
    CommandParent parent;
    for (const auto& c : cases) {
        HWND hwnd = ::CreateWindowExW(0, L"Button", L"x", WS_CHILD | c.type, 0, 0, 100, 24, parent.GetSafeHwnd(),
                                      (HMENU)(UINT_PTR)100, NULL, NULL);
        ::SendMessageW(hwnd, BM_SETCHECK, c.state, 0);
        CQelPButton btn;
        btn.SubclassWindow(hwnd);
        EXPECT_EQ((LRESULT)c.state, ::SendMessageW(hwnd, BM_GETCHECK, 0, 0)) << "type " << c.type;
        btn.DestroyWindow();
    }
}

// The system control behind an owner-drawn button knows neither the kind of
// check box nor its state, so the button answers both itself.
TEST(Button, AccessibilityAnswersTheCheckRoleAndState) {
    const long kNoCheckRole = 0;
    const struct {
        DWORD type;
        WPARAM check;
        long role;  // kNoCheckRole: neither a check box nor a radio button
        long state;
    } cases[] = {{BS_AUTOCHECKBOX, BST_UNCHECKED, ROLE_SYSTEM_CHECKBUTTON, 0},
                 {BS_CHECKBOX, BST_CHECKED, ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_CHECKED},
                 {BS_AUTORADIOBUTTON, BST_CHECKED, ROLE_SYSTEM_RADIOBUTTON, STATE_SYSTEM_CHECKED},
                 {BS_RADIOBUTTON, BST_UNCHECKED, ROLE_SYSTEM_RADIOBUTTON, 0},
                 {BS_AUTO3STATE, BST_INDETERMINATE, ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_MIXED},
                 {BS_3STATE, BST_CHECKED, ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_CHECKED},
                 {BS_PUSHBUTTON, BST_UNCHECKED, kNoCheckRole, 0}};
    for (const auto& c : cases) {
        ButtonFixture f(c.type);
        ::SendMessageW(f.hwnd, BM_SETCHECK, c.check, 0);
        VARIANT self = {};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT role = {}, state = {};
        ASSERT_EQ(S_OK, f.btn.get_accRole(self, &role)) << "type " << c.type;
        ASSERT_EQ(S_OK, f.btn.get_accState(self, &state)) << "type " << c.type;
        ASSERT_EQ(VT_I4, state.vt);
        if (c.role == kNoCheckRole) {
            EXPECT_NE(ROLE_SYSTEM_CHECKBUTTON, role.lVal);
            EXPECT_NE(ROLE_SYSTEM_RADIOBUTTON, role.lVal);
        } else {
            EXPECT_EQ(VT_I4, role.vt);
            EXPECT_EQ(c.role, role.lVal) << "type " << c.type;
        }
        EXPECT_EQ(c.state, state.lVal & (STATE_SYSTEM_CHECKED | STATE_SYSTEM_MIXED)) << "type " << c.type;
        VariantClear(&role);
    }
}

TEST(Button, TheDialogMakesOneForButtons) {
    CWnd* pWnd = CQelPDlgImpl::CreateControlObject(CQelPDlgImpl::QelPButton);
    ASSERT_NE(nullptr, pWnd);
    EXPECT_TRUE(pWnd->IsKindOf(RUNTIME_CLASS(CQelPButton)));
    delete pWnd;
}

TEST(Button, AutoThreeStateCyclesOnClicksWithOneCommandEach) {
    ButtonFixture f(BS_AUTO3STATE);
    const LRESULT expected[] = {1, 2, 0, 1};
    int n = 0;
    for (LRESULT e : expected) {
        f.Click();
        n++;
        EXPECT_EQ(e, f.Check()) << "after click " << n;
        EXPECT_EQ(n, f.parent.Clicks(100));
    }
    EXPECT_EQ(4u, f.parent.commands.size());
}

TEST(Button, SpaceCyclesAnAutoThreeStateBox) {
    ButtonFixture f(BS_AUTO3STATE);
    const LRESULT expected[] = {1, 2, 0, 1};
    for (LRESULT e : expected) {
        MSG msg = {f.hwnd, WM_KEYDOWN, VK_SPACE, 0};
        EXPECT_TRUE(f.btn.PreTranslateMessage(&msg));
        EXPECT_EQ(e, f.Check());
    }
    EXPECT_EQ(4, f.parent.Clicks(100));
}

TEST(Button, AReleaseOutsideSendsNothingAndKeepsTheCheck) {
    ButtonFixture f(BS_AUTOCHECKBOX);
    ::SendMessageW(f.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageW(f.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(300, 200));
    EXPECT_EQ(0, f.Check());
    EXPECT_TRUE(f.parent.commands.empty());
    EXPECT_FALSE(f.btn.m_bPushed);
    EXPECT_EQ(NULL, ::GetCapture());
}

TEST(Button, SetCheckOnAPushButtonChangesNothing) {
    ButtonFixture f(BS_PUSHBUTTON);
    ::SendMessageW(f.hwnd, BM_SETCHECK, 1, 0);
    EXPECT_EQ(0, f.Check());
    EXPECT_FALSE(f.btn.m_bChecked);
}

TEST(Button, ClickOnButtonDownSendsOneCommandOnThePress) {
    ButtonFixture f(BS_PUSHBUTTON);
    f.btn.m_bClickOnButtonDown = TRUE;
    ::SendMessageW(f.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(1u, f.parent.commands.size());
    ::SendMessageW(f.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(1u, f.parent.commands.size());
}

TEST(Button, DoubleClickAsClickAddsOneCommand) {
    for (BOOL asClick : {FALSE, TRUE}) {
        ButtonFixture f(BS_PUSHBUTTON);
        f.btn.m_bDoubleClickAsClick = asClick;
        f.Click();
        ::SendMessageW(f.hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        ::SendMessageW(f.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(asClick ? 2 : 1, f.parent.Clicks(100)) << "DoubleClickAsClick " << asClick;
    }
}

struct RadioGroup {
    CommandParent parent;
    ProbeButton radios[3];
    HWND hwnd[3] = {};
    explicit RadioGroup(DWORD type = BS_AUTORADIOBUTTON) {
        for (int i = 0; i < 3; i++) {
            DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | type | (i == 0 ? WS_GROUP : 0);
            hwnd[i] = ::CreateWindowExW(0, L"Button", L"r", style, 10, 10 + 30 * i, 100, 24, parent.GetSafeHwnd(),
                                        (HMENU)(UINT_PTR)(300 + i), NULL, NULL);
            radios[i].SubclassWindow(hwnd[i]);
        }
    }
    int Checked() const {
        int n = 0;
        for (const auto& r : radios) n += r.m_bChecked ? 1 : 0;
        return n;
    }
    int TabStops() const {
        int n = 0;
        for (HWND h : hwnd) n += (::GetWindowLong(h, GWL_STYLE) & WS_TABSTOP) ? 1 : 0;
        return n;
    }
};

TEST(Button, ARadioGroupKeepsOneCheckAndOneTabStop) {
    RadioGroup g;
    ::SendMessageW(g.hwnd[1], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageW(g.hwnd[1], WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(1, g.Checked());
    EXPECT_TRUE(g.radios[1].m_bChecked);
    EXPECT_EQ(1, g.TabStops());
    EXPECT_EQ(1, g.parent.Clicks(301));
    ::SendMessageW(g.hwnd[2], BM_SETCHECK, 1, 0);
    EXPECT_EQ(1, g.Checked());
    EXPECT_EQ(1, ::SendMessageW(g.hwnd[2], BM_GETCHECK, 0, 0));
    EXPECT_EQ(0, ::SendMessageW(g.hwnd[1], BM_GETCHECK, 0, 0));
    EXPECT_EQ(1, g.TabStops());
    EXPECT_TRUE(::SendMessageW(g.hwnd[0], WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON);
}

TEST(Button, ArrowDownSkipsDisabledRadios) {
    RadioGroup g;
    ::SendMessageW(g.hwnd[0], BM_SETCHECK, 1, 0);
    ::EnableWindow(g.hwnd[1], FALSE);
    MSG msg = {g.hwnd[0], WM_KEYDOWN, VK_DOWN, 0};
    EXPECT_TRUE(g.radios[0].PreTranslateMessage(&msg));
    EXPECT_TRUE(g.radios[2].m_bChecked);
    EXPECT_FALSE(g.radios[0].m_bChecked);
    EXPECT_FALSE(g.radios[1].m_bChecked);
    EXPECT_EQ(g.hwnd[2], ::GetFocus());
    EXPECT_EQ(1u, g.parent.commands.size());
}

// A look that keeps the check state it was asked to draw.
class CheckStateLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CheckStateLook)
public:
    static int lastState;
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override {
        lastState = nCheck;
        RecordingVisualManager::OnDrawCheckBoxEx(pDC, rect, nCheck, bHighlighted, bPressed, bEnabled);
    }
};
int CheckStateLook::lastState = -1;
IMPLEMENT_DYNCREATE(CheckStateLook, RecordingVisualManager)

void Draw(CQelPButton& btn, UINT state = 0) {
    DibCanvas canvas(100, 24);
    btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), state);
}

TEST(Button, PushButtonGoesThroughTheLookOnceAndFallsBackToTheClassicPath) {
    RecordingLookScope look;
    ButtonFixture f(BS_PUSHBUTTON);
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    EXPECT_TRUE(f.btn.m_bVisualManagerStyle);
    look.Set(QelVMSlot_OnDrawPushButton, TRUE);
    look.ClearLog();
    Draw(f.btn);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawPushButton));
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawThemedButton));
    look.Set(QelVMSlot_OnDrawPushButton, FALSE);
    look.ClearLog();
    f.btn.m_bDontUseWinXPTheme = FALSE;
    QelButtonsUseWinXPTheme = TRUE;
    Draw(f.btn);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawPushButton));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawThemedButton)) << "classic path tries the themed border";
}

TEST(Button, CheckBoxAndRadioGlyphsThroughTheLook) {
    RecordingLookScope look(RUNTIME_CLASS(CheckStateLook));
    const struct {
        DWORD type;
        WPARAM check;
        int state;
    } cases[] = {{BS_AUTO3STATE, BST_INDETERMINATE, 2},
                 {BS_AUTO3STATE, BST_CHECKED, 1},
                 {BS_AUTOCHECKBOX, 1, 1},
                 {BS_CHECKBOX, 0, 0}};
    for (const auto& c : cases) {
        ButtonFixture f(c.type);
        ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
        ::SendMessageW(f.hwnd, BM_SETCHECK, c.check, 0);
        look.ClearLog();
        CheckStateLook::lastState = -1;
        Draw(f.btn);
        EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawCheckBoxEx));
        EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawPushButton));
        EXPECT_EQ(c.state, CheckStateLook::lastState) << "type " << c.type;
    }
    ButtonFixture r(BS_AUTORADIOBUTTON);
    ::SendMessageW(r.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    look.ClearLog();
    Draw(r.btn);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawRadioButton));
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawCheckBoxEx));
}

TEST(Button, GlyphTextFormatsFollowTheAlignment) {
    RecordingLookScope look;
    const struct {
        DWORD style;
        UINT format;
    } cases[] = {{BS_AUTOCHECKBOX, 0x8024},
                 {BS_AUTOCHECKBOX | BS_RIGHT, 0x8026},
                 {BS_AUTORADIOBUTTON | BS_CENTER, 0x8025},
                 {BS_AUTOCHECKBOX | BS_LEFT, 0x8024}};
    for (const auto& c : cases) {
        ButtonFixture f(c.style);
        Draw(f.btn);
        ASSERT_EQ(1u, f.btn.formats.size());
        EXPECT_EQ(c.format, f.btn.formats[0]) << "style 0x" << std::hex << c.style;
    }
}

TEST(Button, PngImageAndTextPlacement) {
    RecordingLookScope look;
    look.Set(QelVMSlot_OnDrawPushButton, TRUE);
    ButtonFixture f(BS_PUSHBUTTON, L"Page");
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    f.btn.LoadButtonBitmap(30101);
    ASSERT_EQ(CSize(16, 16), f.btn.m_sizeImage);
    ASSERT_EQ(1, f.btn.GetStrip(CQelPButton::ImgNormal).GetCount());
    f.btn.m_nAlignStyle = 0;
    DibCanvas canvas(100, 24);
    f.btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), 0);
    const CRect content = f.btn.contentRect;
    const int imageLeft = content.left + 5;
    const int imageTop = content.top + (content.Height() - 16) / 2;
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(imageLeft, imageTop + 8));
    EXPECT_NE(RGB(255, 0, 0), canvas.Pixel(imageLeft - 1, imageTop + 8));
    ASSERT_EQ(1u, f.btn.textRects.size());
    // Left-aligned text starts half a margin after the image's area, indented by another half.
    EXPECT_EQ(imageLeft + 16 + 5 + 5, f.btn.textRects[0].left);
}

TEST(Button, DisabledImageIsGreyedWithoutItsStrip) {
    RecordingLookScope look;
    ButtonFixture f(BS_PUSHBUTTON, L"");
    f.btn.LoadButtonBitmap(30101);
    BOOL gray = FALSE;
    EXPECT_EQ(&f.btn.GetStrip(CQelPButton::ImgNormal), f.btn.Strip(TRUE, gray));
    EXPECT_TRUE(gray);
    f.btn.LoadButtonBitmap(30101, 0, 30101);
    EXPECT_EQ(&f.btn.GetStrip(CQelPButton::ImgDisabled), f.btn.Strip(TRUE, gray));
    EXPECT_FALSE(gray);
    EXPECT_EQ(&f.btn.GetStrip(CQelPButton::ImgNormal), f.btn.Strip(FALSE, gray));
    EXPECT_FALSE(gray);
}

TEST(Button, SizeToContentAddsTheMargins) {
    ButtonFixture f(BS_PUSHBUTTON, L"Apply now");
    CClientDC dc(&f.btn);
    CFont* pOld = dc.SelectObject(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    CSize text = dc.GetTextExtent(L"Apply now");
    dc.SelectObject(pOld);
    CSize size = f.btn.SizeToContent(FALSE);
    EXPECT_EQ(CSize(text.cx + 20, text.cy + 10), size);
    CRect rect;
    f.btn.GetWindowRect(rect);
    EXPECT_EQ(size, rect.Size());
}

TEST(Button, DrawOnGlassRestoresTheFlag) {
    g_bDrawOnGlass = FALSE;
    {
        CQelPDrawOnGlass scope(TRUE);
        EXPECT_TRUE(g_bDrawOnGlass);
        {
            CQelPDrawOnGlass inner(FALSE);
            EXPECT_FALSE(g_bDrawOnGlass);
        }
        EXPECT_TRUE(g_bDrawOnGlass);
    }
    EXPECT_FALSE(g_bDrawOnGlass);
}

}  // namespace

// Auto-repeat: each tick of timer 1 while the button is pressed sends one more
// command; a cancel ends the press, and ticks then send nothing.
TEST(Button, AutoRepeatSendsACommandPerTickOnlyWhilePressed) {
    ButtonFixture f(BS_PUSHBUTTON);
    f.btn.SetAutoRepeatDelay(100);
    ::SendMessageW(f.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(f.btn.IsPressed());
    ::SendMessageW(f.hwnd, WM_TIMER, 1, 0);
    ::SendMessageW(f.hwnd, WM_TIMER, 1, 0);
    EXPECT_EQ(2, f.parent.Clicks(100)) << "one per tick";
    ::SendMessageW(f.hwnd, WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(f.btn.IsPressed());
    EXPECT_EQ(NULL, ::GetCapture());
    ::SendMessageW(f.hwnd, WM_TIMER, 1, 0);
    EXPECT_EQ(2, f.parent.Clicks(100)) << "no press, no repeat";
}
