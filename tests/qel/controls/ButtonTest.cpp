// The library button: type bits after subclassing and creation, the check
// state machine of clicks, Space and BM_SETCHECK, radio groups, commands per
// click and per Enter, the look's calls and the text formats, the classic
// borders, the glyph's place, caption colours, images from PNG resources and
// image messages, fonts, the default look and the size to content.
#include <afxwin.h>

#include <algorithm>
#include <cmath>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "CQelPButton.h"
#include "CQelPDlgImpl.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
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
    CQelPToolBarImages& MutableStrip(int nIndex) { return m_Images[nIndex]; }
    CQelPToolBarImages* Strip(BOOL bDisabled, BOOL bHot, BOOL& bGray) { return ChooseStrip(bDisabled, bHot, bGray); }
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
    static CRect lastRect;
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override {
        lastState = nCheck;
        lastRect = rect;
        RecordingVisualManager::OnDrawCheckBoxEx(pDC, rect, nCheck, bHighlighted, bPressed, bEnabled);
    }
};
int CheckStateLook::lastState = -1;
CRect CheckStateLook::lastRect;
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

// A multi-line push button's text, like a single-line one's, is indented by
// half the horizontal margin when left-aligned and ends half a margin early
// when right-aligned.
TEST(Button, AMultiLinePushButtonsTextIsIndentedByHalfAMargin) {
    RecordingLookScope look;
    for (int align : {0, 1}) {
        ButtonFixture f(BS_PUSHBUTTON | BS_MULTILINE, L"Two\nlines");
        f.btn.m_nAlignStyle = align;
        DibCanvas canvas(100, 24);
        f.btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), 0);
        ASSERT_EQ(1u, f.btn.textRects.size());
        const CRect content = f.btn.contentRect;
        // The rectangle shrinks by half the vertical margin (2) first.
        if (align == 0) {
            EXPECT_EQ(content.left + 2 + 5, f.btn.textRects[0].left);
            EXPECT_EQ(content.right - 2, f.btn.textRects[0].right);
        } else {
            EXPECT_EQ(content.left + 2, f.btn.textRects[0].left);
            EXPECT_EQ(content.right - 2 - 5, f.btn.textRects[0].right);
        }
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

// A 32-bit image with straight alpha (as a PNG loads) is premultiplied when
// the button takes it: a half-transparent grey over black comes out half as
// bright, not at its straight value.
TEST(Button, AnAlphaImageIsPremultipliedWhenTheButtonTakesIt) {
    RecordingLookScope look;
    look.Set(QelVMSlot_OnDrawPushButton, TRUE);
    ButtonFixture f(BS_PUSHBUTTON, L"");
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = 16;
    bi.bmiHeader.biHeight = -16;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hbm = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, &pBits, NULL, 0);
    ASSERT_NE(nullptr, hbm);
    for (int i = 0; i < 16 * 16; i++) static_cast<DWORD*>(pBits)[i] = 0x80C8C8C8;  // grey 200 at alpha 128
    f.btn.SetImage(hbm, TRUE);
    ASSERT_EQ(CSize(16, 16), f.btn.m_sizeImage);
    DibCanvas canvas(100, 24, RGB(0, 0, 0));
    f.btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), 0);
    int premultiplied = 0, straight = 0;
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 100; x++) {
            const int r = GetRValue(canvas.Pixel(x, y));
            premultiplied += r >= 90 && r <= 110;
            straight += r >= 190 && r <= 210;
        }
    EXPECT_EQ(16 * 16, premultiplied);
    EXPECT_EQ(0, straight);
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

// A 16 x 16 bitmap of one colour at 24 bits per pixel.
HBITMAP SolidBitmap24(COLORREF clr) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = 16;
    bmi.bmiHeader.biHeight = 16;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    void* pBits = NULL;
    HBITMAP hbm = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, hbm);
    ::SetBkColor(hdc, clr);
    RECT rect = {0, 0, 16, 16};
    ::ExtTextOutW(hdc, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return hbm;
}

// The image is drawn in a recolouring pass of its strip (the pass that builds
// and may use the strip's faded variant) when the look asks for recoloured
// images; NoImageRecolor keeps the unchecked set out of it, never the
// checked set. The image itself is drawn either way.
TEST(Button, ImagesAreRecolouredAsTheLookAsksUnlessTheButtonRefuses) {
    const COLORREF kImage = RGB(0, 0, 128);
    const struct {
        BOOL lookRecolors, noRecolor, checkedSet, recoloured;
    } cases[] = {
        {FALSE, FALSE, FALSE, FALSE}, {TRUE, FALSE, FALSE, TRUE},  {TRUE, TRUE, FALSE, FALSE},
        {TRUE, TRUE, TRUE, TRUE},     {FALSE, FALSE, TRUE, FALSE},
    };
    for (const auto& c : cases) {
        RecordingLookScope look;
        look.Set(QelVMSlot_UsesRecoloredImages, c.lookRecolors);
        ButtonFixture f(BS_AUTOCHECKBOX | BS_PUSHLIKE, L"");
        f.btn.SetImage(SolidBitmap24(kImage));
        if (c.checkedSet) {
            f.btn.SetImage(SolidBitmap24(kImage), TRUE, NULL, FALSE, TRUE);
            ::SendMessageW(f.hwnd, BM_SETCHECK, 1, 0);
        }
        const int strip = c.checkedSet ? CQelPButton::ImgCheckedNormal : CQelPButton::ImgNormal;
        ASSERT_EQ(1, f.btn.GetStrip(strip).GetCount());
        f.btn.MutableStrip(strip).SetAlwaysLight(TRUE);  // a 24-bit strip has a faded variant too
        ASSERT_EQ(nullptr, f.btn.GetStrip(strip).GetImageWellLight());
        f.btn.m_bDontAutoRecolor = c.noRecolor;
        DibCanvas canvas(100, 24, RGB(255, 255, 255));
        f.btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), 0);
        const std::string where =
            std::to_string(c.lookRecolors) + std::to_string(c.noRecolor) + std::to_string(c.checkedSet);
        EXPECT_EQ(c.recoloured != FALSE, f.btn.GetStrip(strip).GetImageWellLight() != NULL) << where;
        const CPoint centre = f.btn.contentRect.CenterPoint();
        EXPECT_EQ(kImage, canvas.Pixel(centre.x, centre.y)) << where;
    }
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

// The classic border by style: three-dimensional, flat (drawn only while hot),
// semi-flat (the inner frame only while hot) and none; a pressed face turns
// the frames round and moves the content's left and top edges in by the
// pressed offset.
TEST(Button, ClassicBordersByStyleAndThePressedShift) {
    RecordingLookScope look;
    QelButtonsUseWinXPTheme = FALSE;
    const COLORREF hi = g_QelGlobalData.clrBtnHilite, dk = g_QelGlobalData.clrBtnDkShadow,
                   li = g_QelGlobalData.clrBtnLight, sh = g_QelGlobalData.clrBtnShadow,
                   face = g_QelGlobalData.clrBtnFace;
    const COLORREF all[] = {hi, dk, li, sh, face};
    for (int i = 0; i < 5; i++)
        for (int j = i + 1; j < 5; j++) ASSERT_NE(all[i], all[j]) << "system colours " << i << " and " << j;
    const struct {
        int style;
        BOOL hot;
        UINT state;
        COLORREF outerLeft, outerRight, innerLeft, innerRight;
        CRect content;
    } cases[] = {
        {0, FALSE, 0, hi, dk, li, sh, CRect(2, 2, 98, 22)},
        {1, FALSE, 0, face, face, face, face, CRect(2, 2, 98, 22)},
        {1, TRUE, 0, hi, dk, face, face, CRect(2, 2, 98, 22)},
        {2, FALSE, 0, hi, dk, face, face, CRect(2, 2, 98, 22)},
        {2, TRUE, 0, hi, dk, li, sh, CRect(2, 2, 98, 22)},
        {3, TRUE, 0, face, face, face, face, CRect(2, 2, 98, 22)},
        {0, FALSE, ODS_SELECTED, dk, hi, sh, li, CRect(4, 4, 98, 22)},
        {1, FALSE, ODS_SELECTED, dk, hi, face, face, CRect(4, 4, 98, 22)},
        {3, FALSE, ODS_SELECTED, face, face, face, face, CRect(2, 2, 98, 22)},
    };
    for (const auto& c : cases) {
        ButtonFixture f(BS_PUSHBUTTON, L"");
        f.btn.m_bDontUseWinXPTheme = TRUE;
        f.btn.m_nFlatStyle = c.style;
        f.btn.m_bHighlighted = c.hot;
        DibCanvas canvas(100, 24, RGB(1, 2, 3));
        f.btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), c.state);
        const std::string row =
            "style " + std::to_string(c.style) + (c.hot ? " hot" : "") + (c.state == ODS_SELECTED ? " pressed" : "");
        EXPECT_EQ(c.outerLeft, canvas.Pixel(0, 12)) << row;
        EXPECT_EQ(c.outerRight, canvas.Pixel(99, 12)) << row;
        EXPECT_EQ(c.innerLeft, canvas.Pixel(1, 12)) << row;
        EXPECT_EQ(c.innerRight, canvas.Pixel(98, 12)) << row;
        EXPECT_EQ(c.content, f.btn.contentRect) << row;
    }
    // A border the theme drew keeps the content in place when pressed.
    QelButtonsUseWinXPTheme = TRUE;
    look.Set(QelVMSlot_OnDrawThemedButton, TRUE);
    ButtonFixture themed(BS_PUSHBUTTON, L"");
    themed.btn.m_bDontUseWinXPTheme = FALSE;
    DibCanvas canvas(100, 24);
    themed.btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), ODS_SELECTED);
    if (!g_QelGlobalData.IsHighContrastScheme()) EXPECT_EQ(CRect(2, 2, 98, 22), themed.btn.contentRect);
    QelButtonsUseWinXPTheme = FALSE;
}

// The glyph stands at the left edge, or at the right one with BS_LEFTTEXT,
// centred unless a multi-line box puts it at its top or bottom; the text
// keeps a gap of two pixels from it. A font more than one and a half times
// the default scales the glyph and the gap.
TEST(Button, TheCheckGlyphSideAndTheTextGap) {
    RecordingLookScope look(RUNTIME_CLASS(CheckStateLook));
    const CSize glyph = look.Look()->CQelPVisualManager::GetCheckBoxSize();
    ASSERT_GT(glyph.cx, 0);
    LOGFONT lfDefault = {};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lfDefault), &lfDefault);
    LOGFONT lfBig = lfDefault;
    lfBig.lfHeight = lfDefault.lfHeight * 3;
    CFont bigFont;
    bigFont.CreateFontIndirect(&lfBig);
    const CSize bigGlyph(glyph.cx * 3 - 2, glyph.cy * 3 - 2);
    const int centred = (24 - glyph.cy) / 2;
    const struct {
        DWORD style;
        BOOL big;
        CRect glyphRect;
        int textLeft, textRight;
    } cases[] = {
        {BS_AUTOCHECKBOX, FALSE, CRect(CPoint(0, centred), glyph), glyph.cx + 2, 100},
        {BS_AUTOCHECKBOX | BS_LEFTTEXT, FALSE, CRect(CPoint(100 - glyph.cx, centred), glyph), 2, 100 - glyph.cx - 2},
        {BS_AUTOCHECKBOX | BS_MULTILINE | BS_TOP, FALSE, CRect(CPoint(0, 0), glyph), glyph.cx + 2, 100},
        {BS_AUTOCHECKBOX | BS_MULTILINE | BS_BOTTOM, FALSE, CRect(CPoint(0, 24 - glyph.cy), glyph), glyph.cx + 2, 100},
        {BS_AUTOCHECKBOX | BS_TOP, FALSE, CRect(CPoint(0, centred), glyph), glyph.cx + 2, 100},
        {BS_AUTOCHECKBOX, TRUE, CRect(CPoint(0, (24 - bigGlyph.cy) / 2), bigGlyph), bigGlyph.cx + 6, 100},
    };
    for (const auto& c : cases) {
        ButtonFixture f(c.style);
        if (c.big) ::SendMessageW(f.hwnd, WM_SETFONT, (WPARAM)bigFont.GetSafeHandle(), 0);
        CheckStateLook::lastRect.SetRectEmpty();
        Draw(f.btn);
        EXPECT_EQ(c.glyphRect, CheckStateLook::lastRect) << "style 0x" << std::hex << c.style << " big " << c.big;
        ASSERT_EQ(1u, f.btn.textRects.size());
        EXPECT_EQ(c.textLeft, f.btn.textRects[0].left) << "style 0x" << std::hex << c.style << " big " << c.big;
        EXPECT_EQ(c.textRight, f.btn.textRects[0].right) << "style 0x" << std::hex << c.style << " big " << c.big;
    }
}

// The scale the look holds while a check or radio glyph is drawn.
class GlyphScaleLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(GlyphScaleLook)
public:
    static std::vector<std::pair<BOOL, double>> scales;
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override {
        scales.push_back({IsScaledCheckBoxes(), GetDrawScale()});
        RecordingVisualManager::OnDrawCheckBoxEx(pDC, rect, nCheck, bHighlighted, bPressed, bEnabled);
    }
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override {
        scales.push_back({IsScaledCheckBoxes(), GetDrawScale()});
        RecordingVisualManager::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
    }
};
std::vector<std::pair<BOOL, double>> GlyphScaleLook::scales;
IMPLEMENT_DYNCREATE(GlyphScaleLook, RecordingVisualManager)

// While a check or radio glyph is drawn the look holds the glyph scale: the
// font's ratio to the default font, marked scaled above one and a half (so
// a look that draws its glyphs from images stretches them to the larger
// box); afterwards it is back to unscaled 1.0.
TEST(Button, TheLookHoldsTheGlyphScaleWhileTheGlyphIsDrawn) {
    RecordingLookScope look(RUNTIME_CLASS(GlyphScaleLook));
    LOGFONT lfDefault = {};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lfDefault), &lfDefault);
    ASSERT_NE(0, lfDefault.lfHeight);
    const struct {
        DWORD type;
        double factor;  // the font's height in default heights, or 0: no font
        BOOL scaled;
    } cases[] = {
        {BS_AUTOCHECKBOX, 0, FALSE},   {BS_AUTOCHECKBOX, 3, TRUE},     {BS_AUTOCHECKBOX, 1.3, FALSE},
        {BS_AUTORADIOBUTTON, 2, TRUE}, {BS_AUTORADIOBUTTON, 0, FALSE},
    };
    for (const auto& c : cases) {
        ButtonFixture f(c.type);
        ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
        CFont font;
        double ratio = 1.0;
        if (c.factor != 0) {
            LOGFONT lf = lfDefault;
            lf.lfHeight = (LONG)(lfDefault.lfHeight * c.factor);
            ratio = fabs((double)lf.lfHeight) / fabs((double)lfDefault.lfHeight);
            font.CreateFontIndirect(&lf);
            ::SendMessageW(f.hwnd, WM_SETFONT, (WPARAM)font.GetSafeHandle(), 0);
        }
        GlyphScaleLook::scales.clear();
        Draw(f.btn);
        ASSERT_EQ(1u, GlyphScaleLook::scales.size()) << c.type << " " << c.factor;
        EXPECT_EQ(c.scaled, GlyphScaleLook::scales[0].first) << c.type << " " << c.factor;
        EXPECT_DOUBLE_EQ(ratio, GlyphScaleLook::scales[0].second) << c.type << " " << c.factor;
        EXPECT_FALSE(look.Look()->IsScaledCheckBoxes()) << "reset after the glyph";
        EXPECT_DOUBLE_EQ(1.0, look.Look()->GetDrawScale());
    }
}

// The caption colour: the button's own colour, its hot colour while hot, and
// for a disabled button the look's disabled colour (with an embossed copy one
// pixel right and down in the highlight colour when the look asks for it) or
// the system's grey text outside the look's mode.
TEST(Button, CaptionColoursByState) {
    RecordingLookScope look;
    look.Set(QelVMSlot_OnDrawPushButton, TRUE);
    look.Set<COLORREF>(QelVMSlot_GetDisabledTextColor, RGB(0, 0, 200));
    const COLORREF red = RGB(200, 0, 0), green = RGB(0, 160, 0), blue = RGB(0, 0, 200);
    const COLORREF hilite = g_QelGlobalData.clrBtnHilite, gray = ::GetSysColor(COLOR_GRAYTEXT);
    const struct {
        const char* name;
        BOOL lookMode, hot, disabled, emboss;
        COLORREF expected, absent, alsoPresent;
    } cases[] = {
        {"own colour", TRUE, FALSE, FALSE, FALSE, red, green, red},
        {"hot colour", TRUE, TRUE, FALSE, FALSE, green, red, green},
        {"disabled in the look", TRUE, FALSE, TRUE, FALSE, blue, red, blue},
        {"disabled and embossed", TRUE, FALSE, TRUE, TRUE, blue, red, hilite},
        {"disabled outside the look", FALSE, FALSE, TRUE, FALSE, gray, blue, gray},
    };
    for (const auto& c : cases) {
        look.Set(QelVMSlot_UsesEmbossedDisabledText, c.emboss);
        ButtonFixture f(BS_PUSHBUTTON, L"WWWW");
        f.btn.m_bDontUseWinXPTheme = TRUE;
        f.btn.m_bVisualManagerStyle = c.lookMode;
        f.btn.m_clrText = red;
        f.btn.m_clrHotText = green;
        f.btn.m_bHighlighted = c.hot;
        DibCanvas canvas(100, 24, RGB(40, 40, 40));
        f.btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), c.disabled ? ODS_DISABLED : 0);
        EXPECT_GT(canvas.Count(c.expected), 0) << c.name;
        EXPECT_EQ(0, canvas.Count(c.absent)) << c.name;
        EXPECT_GT(canvas.Count(c.alsoPresent), 0) << c.name;
        if (!c.emboss && c.lookMode) EXPECT_EQ(0, canvas.Count(hilite)) << c.name;
    }
}

// BM_SETIMAGE takes a bitmap the caller keeps (not deleted) with light grey
// as its transparent colour, and BM_GETIMAGE hands the strip back; a menu
// glyph replaces the images and takes the shared glyph size; CleanUp forgets
// both.
TEST(Button, ImageMessagesMenuGlyphAndCleanUp) {
    RecordingLookScope look;
    QelButtonsUseWinXPTheme = FALSE;
    ButtonFixture f(BS_PUSHBUTTON, L"");
    f.btn.m_bDontUseWinXPTheme = TRUE;
    void* pBits = NULL;
    HBITMAP hbm = TopDownDib(16, 16, 24, &pBits);
    ASSERT_NE((HBITMAP)NULL, hbm);
    {
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), hbm);
        dc.FillSolidRect(0, 0, 8, 16, RGB(192, 192, 192));
        dc.FillSolidRect(8, 0, 8, 16, RGB(255, 0, 0));
        ::SelectObject(dc.GetSafeHdc(), old);
    }
    ::SendMessageW(f.hwnd, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hbm);
    EXPECT_EQ(OBJ_BITMAP, (int)::GetObjectType(hbm)) << "the caller's bitmap is not deleted";
    EXPECT_EQ(CSize(16, 16), f.btn.m_sizeImage);
    EXPECT_EQ((LRESULT)f.btn.GetStrip(CQelPButton::ImgNormal).GetImageWell(),
              ::SendMessageW(f.hwnd, BM_GETIMAGE, IMAGE_BITMAP, 0));
    EXPECT_NE(0, ::SendMessageW(f.hwnd, BM_GETIMAGE, IMAGE_BITMAP, 0));
    DibCanvas canvas(100, 24);
    f.btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), 0);
    // The image is centred in the content area (2, 2, 98, 22).
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(42 + 12, 4 + 8));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas.Pixel(42 + 3, 4 + 8)) << "light grey is transparent";
    ::DeleteObject(hbm);

    f.btn.SetMenuGlyph(3, 1, 4, 2);
    EXPECT_EQ(CQelPMenuImages::Size(), f.btn.m_sizeImage);
    EXPECT_EQ(0, f.btn.GetStrip(CQelPButton::ImgNormal).GetCount());
    EXPECT_EQ(3, f.btn.m_nMenuGlyph);
    EXPECT_EQ(1, f.btn.m_nMenuGlyphColor);
    EXPECT_EQ(4, f.btn.m_nDisabledMenuGlyph);
    EXPECT_EQ(2, f.btn.m_nDisabledMenuGlyphColor);
    f.btn.CleanUp();
    EXPECT_EQ(-1, f.btn.m_nMenuGlyph);
    EXPECT_EQ(-1, f.btn.m_nDisabledMenuGlyph);
    EXPECT_EQ(CSize(0, 0), f.btn.m_sizeImage);
}

// Icons follow the DPI scale as bitmaps do: set after the images were scaled,
// an icon's strip is resampled and the image size follows it.
TEST(Button, IconsSetAfterScalingAreScaledLikeBitmaps) {
    RecordingLookScope look;
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    const COLORREF kIcon = RGB(0, 200, 0);
    DibCanvas colour(16, 16, kIcon);
    HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, NULL);
    HBITMAP bits = ::CreateCompatibleBitmap(colour.dc(), 16, 16);
    HDC mem = ::CreateCompatibleDC(colour.dc());
    HGDIOBJ old = ::SelectObject(mem, bits);
    ::BitBlt(mem, 0, 0, 16, 16, colour.dc(), 0, 0, SRCCOPY);
    ::SelectObject(mem, mask);
    ::PatBlt(mem, 0, 0, 16, 16, BLACKNESS);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    ICONINFO info = {TRUE, 0, 0, mask, bits};
    HICON icon = ::CreateIconIndirect(&info);
    ::DeleteObject(mask);
    ::DeleteObject(bits);
    ASSERT_NE(nullptr, icon);
    ButtonFixture f(BS_PUSHBUTTON, L"");
    f.btn.ScaleImagesToDpi();
    ASSERT_TRUE(f.btn.m_bImagesScaled);
    // An alpha icon: a 32-bit strip, which the DPI resampling takes.
    f.btn.SetImage(icon, FALSE, NULL, NULL, TRUE, FALSE);
    EXPECT_EQ(CSize(24, 24), f.btn.m_sizeImage);
    EXPECT_EQ(CSize(24, 24), f.btn.GetStrip(CQelPButton::ImgNormal).GetImageSize());
    ::DestroyIcon(icon);
}

// A checked button draws from the checked set (disabled, pressed, hot,
// normal in that order of preference) and falls back to the unchecked set
// when it has none; loading a set without a normal image only clears it.
TEST(Button, CheckedButtonsDrawTheCheckedSetFirst) {
    ButtonFixture f(BS_AUTOCHECKBOX | BS_PUSHLIKE, L"");
    f.btn.LoadButtonBitmap(30101, 30101, 30101, 30101);
    ::SendMessageW(f.hwnd, BM_SETCHECK, 1, 0);
    BOOL gray = TRUE;
    EXPECT_EQ(&f.btn.GetStrip(CQelPButton::ImgHot), f.btn.Strip(FALSE, TRUE, gray)) << "no checked set yet";
    f.btn.SetImageFromResources(30101, 30101, TRUE, 30101, 30101);
    const struct {
        BOOL disabled, pushed, hot;
        int strip;
    } cases[] = {
        {FALSE, FALSE, FALSE, CQelPButton::ImgCheckedNormal},
        {FALSE, FALSE, TRUE, CQelPButton::ImgCheckedHot},
        {FALSE, TRUE, TRUE, CQelPButton::ImgCheckedPressed},
        {TRUE, TRUE, TRUE, CQelPButton::ImgCheckedDisabled},
    };
    for (const auto& c : cases) {
        f.btn.m_bPushed = c.pushed;
        EXPECT_EQ(&f.btn.GetStrip(c.strip), f.btn.Strip(c.disabled, c.hot, gray)) << "strip " << c.strip;
        EXPECT_FALSE(gray);
    }
    f.btn.m_bPushed = FALSE;
    f.btn.SetImageFromResources(0, 30101, TRUE);
    for (int i = CQelPButton::ImgCheckedNormal; i <= CQelPButton::ImgCheckedPressed; i++)
        EXPECT_EQ(0, f.btn.GetStrip(i).GetCount()) << "strip " << i;
    EXPECT_EQ(1, f.btn.GetStrip(CQelPButton::ImgNormal).GetCount()) << "the unchecked set stays";
    EXPECT_EQ(&f.btn.GetStrip(CQelPButton::ImgNormal), f.btn.Strip(FALSE, FALSE, gray));
}

// WM_SETFONT keeps the font WM_GETFONT answers and the paint selects; a font
// deleted behind the button's back is dropped for the default GUI font.
TEST(Button, FontMessagesAndADeletedFont) {
    ButtonFixture f(BS_PUSHBUTTON);
    HFONT hFont = ::CreateFontW(-19, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    ::SendMessageW(f.hwnd, WM_SETFONT, (WPARAM)hFont, 0);
    EXPECT_EQ((LRESULT)hFont, ::SendMessageW(f.hwnd, WM_GETFONT, 0, 0));
    DibCanvas canvas(10, 10);
    CFont* pOld = f.btn.SelectFont(&canvas.cdc());
    EXPECT_EQ((HGDIOBJ)hFont, ::GetCurrentObject(canvas.dc(), OBJ_FONT));
    canvas.cdc().SelectObject(pOld);
    ::DeleteObject(hFont);
    pOld = f.btn.SelectFont(&canvas.cdc());
    EXPECT_EQ(::GetStockObject(DEFAULT_GUI_FONT), ::GetCurrentObject(canvas.dc(), OBJ_FONT));
    EXPECT_EQ((HFONT)NULL, f.btn.m_hFont);
    canvas.cdc().SelectObject(pOld);
}

// Enter on a push button sends its command (check boxes leave Enter to the
// dialog); disabling and losing the focus end a press and free the mouse.
TEST(Button, EnterSendsThePushButtonsCommandAndPressesEndOnDisableAndFocusLoss) {
    ButtonFixture push(BS_PUSHBUTTON, L"Push", 100);
    MSG enter = {push.hwnd, WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(push.btn.PreTranslateMessage(&enter));
    ASSERT_EQ(1u, push.parent.commands.size());
    EXPECT_EQ(100u, LOWORD(push.parent.commands[0]));
    ButtonFixture box(BS_AUTOCHECKBOX, L"Box", 101);
    MSG enterBox = {box.hwnd, WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_FALSE(box.btn.PreTranslateMessage(&enterBox));
    EXPECT_TRUE(box.parent.commands.empty());

    for (UINT message : {(UINT)WM_ENABLE, (UINT)WM_KILLFOCUS}) {
        ::SendMessageW(push.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ASSERT_TRUE(push.btn.IsPressed());
        ASSERT_EQ(push.hwnd, ::GetCapture());
        if (message == WM_ENABLE)
            ::SendMessageW(push.hwnd, WM_ENABLE, FALSE, 0);
        else
            ::SetFocus(push.parent.GetSafeHwnd());
        EXPECT_FALSE(push.btn.m_bPushed) << message;
        EXPECT_FALSE(push.btn.m_bHighlighted) << message;
        EXPECT_FALSE(push.btn.m_bClickiedInside) << message;
        EXPECT_NE(push.hwnd, ::GetCapture()) << message;
        ::ReleaseCapture();
    }
}

// The default button gives up its look while another library push button
// has the focus, not while a check box has it; the push button losing the
// focus to a window that is no default, check box or radio button repaints
// the default button.
TEST(Button, TheDefaultLookFollowsTheFocus) {
    CommandParent parent;
    CQelPButton def, other, box;
    ASSERT_TRUE(def.Create(L"OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, CRect(0, 0, 80, 24), &parent, 1));
    ASSERT_TRUE(other.Create(L"Other", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 30, 80, 54), &parent, 2));
    ASSERT_TRUE(box.Create(L"Box", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 60, 80, 84), &parent, 3));
    parent.UpdateWindow();
    other.SetFocus();
    ASSERT_EQ(other.GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(def.IsDefaultButton(TRUE));
    EXPECT_TRUE(def.IsDefaultButton(FALSE));
    def.ValidateRect(NULL);
    box.SetFocus();
    EXPECT_TRUE(def.IsDefaultButton(TRUE));
    EXPECT_FALSE(::GetUpdateRect(def.GetSafeHwnd(), NULL, FALSE)) << "the focus went to a check box";
    other.SetFocus();
    def.ValidateRect(NULL);
    parent.SetFocus();
    EXPECT_TRUE(::GetUpdateRect(def.GetSafeHwnd(), NULL, FALSE)) << "the default button shows as default again";
}

// The size of a button with its image above the caption, and of a check box
// (the glyph and one more margin beside the text).
TEST(Button, SizeToContentWithAnImageOnTopAndWithACheckGlyph) {
    RecordingLookScope look;
    const CSize glyph = look.Look()->CQelPVisualManager::GetCheckBoxSize();
    CSize text;
    {
        ButtonFixture probe(BS_PUSHBUTTON, L"Apply now");
        CClientDC dc(&probe.btn);
        CFont* pOld = dc.SelectObject(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
        text = dc.GetTextExtent(L"Apply now");
        dc.SelectObject(pOld);
    }
    ButtonFixture top(BS_PUSHBUTTON, L"Apply now");
    top.btn.LoadButtonBitmap(30101);
    top.btn.m_bTopImage = TRUE;
    EXPECT_EQ(CSize(std::max(16L, text.cx) + 20, 16 + 10 + text.cy + 5), top.btn.SizeToContent(TRUE));
    ButtonFixture box(BS_AUTOCHECKBOX, L"Apply now");
    EXPECT_EQ(CSize(text.cx + 20 + 10 + glyph.cx, std::max(text.cy + 10, glyph.cy)), box.btn.SizeToContent(TRUE));
    CRect rect;
    box.btn.GetWindowRect(rect);
    EXPECT_EQ(CSize(100, 24), rect.Size()) << "calcOnly leaves the window alone";
}

// With a description the caption is measured in the large font of the
// display record, the description in the button's own below it.
TEST(Button, SizeToContentMeasuresACaptionWithADescriptionInTheLargeFont) {
    RecordingLookScope look;
    ButtonFixture f(BS_PUSHBUTTON, L"Apply now");
    f.btn.m_strDescription = L"d";
    CSize caption, description;
    {
        CClientDC dc(&f.btn);
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontLarge);
        caption = dc.GetTextExtent(L"Apply now");
        dc.SelectObject(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
        CRect rect;
        f.btn.GetClientRect(rect);
        dc.DrawText(L"d", rect, DT_CALCRECT | DT_WORDBREAK);
        description = rect.Size();
        dc.SelectObject(pOld);
    }
    EXPECT_EQ(CSize(std::max(caption.cx, description.cx) + 20, caption.cy + 5 + description.cy + 10),
              f.btn.SizeToContent(TRUE));
}

namespace {
// The text of the button's tool in its tooltip.
CString ButtonTipText(CQelPButton& btn) {
    wchar_t sz[256] = {};
    TOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.hwnd = btn.GetSafeHwnd();
    ti.uId = (UINT_PTR)btn.GetDlgCtrlID();
    ti.lpszText = sz;
    btn.GetToolTipCtrl()->SendMessage(TTM_GETTEXTW, 256, (LPARAM)&ti);
    return sz;
}
}  // namespace

// SetTooltip makes the tooltip once and then changes its text; the tooltip
// update message re-creates it with the same text only for the button's
// tooltip kind; a caption cut at a paint after a resize becomes the tooltip.
TEST(Button, TooltipsAreMadeOnceRecreatedForTheirKindAndTakeACutCaption) {
    ButtonFixture f(BS_PUSHBUTTON, L"OK", 100);
    f.btn.SetTooltip(L"one");
    CToolTipCtrl* pTip = f.btn.GetToolTipCtrl();
    ASSERT_NE(nullptr, pTip);
    ASSERT_NE(nullptr, pTip->GetSafeHwnd());
    EXPECT_EQ(1, (int)pTip->SendMessage(TTM_GETTOOLCOUNT));
    EXPECT_EQ(CString(L"one"), ButtonTipText(f.btn));
    f.btn.SetTooltip(L"two");
    EXPECT_EQ(pTip, f.btn.GetToolTipCtrl()) << "the same tooltip";
    EXPECT_EQ(1, (int)pTip->SendMessage(TTM_GETTOOLCOUNT));
    EXPECT_EQ(CString(L"two"), ButtonTipText(f.btn));

    const HWND hTip = pTip->GetSafeHwnd();
    ::SendMessageW(f.hwnd, QelM_UPDATETOOLTIPS, 0x01, 0);
    EXPECT_EQ(hTip, f.btn.GetToolTipCtrl()->GetSafeHwnd()) << "another kind leaves it";
    ::SendMessageW(f.hwnd, QelM_UPDATETOOLTIPS, 0x40, 0);
    ASSERT_NE(nullptr, f.btn.GetToolTipCtrl());
    EXPECT_FALSE(::IsWindow(hTip)) << "the old tooltip is gone";
    EXPECT_EQ(CString(L"two"), ButtonTipText(f.btn));

    ButtonFixture cut(BS_PUSHBUTTON, L"A caption far too long to fit in a hundred pixels", 101);
    cut.btn.m_bAutoTooltipOnTruncation = TRUE;
    ::SetWindowPos(cut.hwnd, NULL, 0, 0, 100, 24, SWP_NOMOVE | SWP_NOZORDER);
    ::SendMessageW(cut.hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 24));
    EXPECT_TRUE(cut.btn.m_bCheckTruncation);
    Draw(cut.btn);
    EXPECT_FALSE(cut.btn.m_bCheckTruncation) << "checked once per resize";
    ASSERT_NE(nullptr, cut.btn.GetToolTipCtrl());
    EXPECT_EQ(CString(L"A caption far too long to fit in a hundred pixels"), ButtonTipText(cut.btn));
    ButtonFixture fits(BS_PUSHBUTTON, L"Fits", 102);
    fits.btn.m_bAutoTooltipOnTruncation = TRUE;
    ::SendMessageW(fits.hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 24));
    Draw(fits.btn);
    EXPECT_EQ(nullptr, fits.btn.GetToolTipCtrl()) << "a caption that fits makes no tooltip";
}

// A face colour over the look's push button fills the face less one pixel:
// as it is while idle or pressed, lightened by 0.3 while active (darkened by
// 0.1 when very light); the content then starts 2 pixels in.
TEST(Button, AFaceColourOverTheLooksFace) {
    RecordingLookScope look;
    look.Set(QelVMSlot_OnDrawPushButton, TRUE);
    const COLORREF dark = RGB(40, 80, 120), light = RGB(230, 230, 230);
    const struct {
        const char* name;
        COLORREF face;
        BOOL hot, pushed;
        COLORREF expected;
    } cases[] = {
        {"idle", dark, FALSE, FALSE, dark},
        {"hot", dark, TRUE, FALSE, CQelPDrawManager::LightenColor(dark, 0.3)},
        {"hot and very light", light, TRUE, FALSE, CQelPDrawManager::DarkenColor(light, 0.1)},
        {"pressed", dark, TRUE, TRUE, dark},
    };
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    for (const auto& c : cases) {
        ButtonFixture f(BS_PUSHBUTTON, L"");
        f.btn.m_bVisualManagerStyle = TRUE;
        f.btn.m_bBlendFaceColor = FALSE;
        f.btn.m_clrFace = c.face;
        f.btn.m_bHighlighted = c.hot;
        f.btn.m_bPushed = c.pushed;
        DibCanvas canvas(100, 24);
        f.btn.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), 0);
        EXPECT_EQ(c.expected, canvas.Pixel(1, 12)) << c.name;
        EXPECT_EQ(c.expected, canvas.Pixel(98, 12)) << c.name;
        EXPECT_NE(c.expected, canvas.Pixel(0, 12)) << c.name << ": the outer pixel is the look's";
        EXPECT_NE(c.expected, canvas.Pixel(99, 12)) << c.name << ": the outer pixel is the look's";
        EXPECT_EQ(CRect(2, 2, 98, 22), f.btn.contentRect) << c.name;
    }
}
