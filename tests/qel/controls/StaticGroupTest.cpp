// The themed static control and group box: which types paint themselves, the
// text format of each style, the colour order, fonts that went away, and the
// group box's drawing through the current look or the base look.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPGroup.h"
#include "CQelPStatic.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

// A static that counts its own drawing and shows its text format.
class CountingStatic : public CQelPStatic {
public:
    int draws = 0;
    void OnDraw(CDC* pDC) override {
        draws++;
        CQelPStatic::OnDraw(pDC);
    }
    UINT Format(const CString& text) const { return GetTextFormat(text); }
};

class CountingGroup : public CQelPGroup {
public:
    int draws = 0;
    void OnDraw(CDC* pDC) override {
        draws++;
        CQelPGroup::OnDraw(pDC);
    }
};

struct StaticFixture {
    TestWindow parent{0, true};
    HWND hwnd = NULL;
    CountingStatic ctrl;
    StaticFixture(DWORD style, const wchar_t* text = L"Text") {
        hwnd = CreateWindowExW(0, L"Static", text, WS_CHILD | WS_VISIBLE | style, 5, 5, 120, 40, parent.Hwnd(),
                               (HMENU)100, NULL, NULL);
        ctrl.SubclassWindow(hwnd);
    }
    ~StaticFixture() {
        if (ctrl.GetSafeHwnd()) ctrl.DestroyWindow();
    }
    void Paint() { ::SendMessageW(hwnd, WM_PAINT, 0, 0); }
};

TEST(Static, PaintsItselfOnlyForTextAndIconTypesOnceAModeIsSet) {
    RecordingLookScope look;
    const struct {
        DWORD type;
        int ownDraws;
    } cases[] = {
        {SS_LEFT, 1},        {SS_CENTER, 1}, {SS_RIGHT, 1},  {SS_ICON, 1},           {SS_BLACKRECT, 0},
        {SS_ETCHEDFRAME, 0}, {SS_BITMAP, 0}, {SS_SIMPLE, 0}, {SS_LEFTNOWORDWRAP, 0}, {SS_OWNERDRAW, 0},
    };
    for (const auto& c : cases) {
        StaticFixture f(c.type);
        f.Paint();
        EXPECT_EQ(0, f.ctrl.draws) << "no mode yet, type " << c.type;
        ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
        EXPECT_TRUE(f.ctrl.m_bVisualManagerStyle);
        f.Paint();
        EXPECT_EQ(c.ownDraws, f.ctrl.draws) << "type " << c.type;
    }
}

TEST(Static, AnOwnColourAloneAlsoMakesItPaintItself) {
    RecordingLookScope look;
    StaticFixture f(SS_LEFT);
    f.ctrl.m_clrText = RGB(1, 2, 3);
    f.Paint();
    EXPECT_EQ(1, f.ctrl.draws);
}

TEST(Static, TextFormatFollowsTheStyle) {
    const struct {
        DWORD style;
        const wchar_t* text;
        UINT format;
    } cases[] = {
        {SS_LEFT, L"a", 0x10},
        {SS_CENTER, L"a", 0x11},
        {SS_RIGHT, L"a", 0x12},
        {SS_LEFT | SS_NOPREFIX, L"a", 0x10 | DT_NOPREFIX},
        {SS_LEFT | SS_CENTERIMAGE, L"a", 0x10 | 0x24},
        {SS_CENTER | SS_ENDELLIPSIS, L"a", 0x11 | DT_END_ELLIPSIS},
        {SS_LEFT | SS_PATHELLIPSIS, L"a", 0x10 | DT_PATH_ELLIPSIS},
        {SS_LEFT | SS_WORDELLIPSIS, L"a", 0x10 | DT_WORD_ELLIPSIS},
        {SS_LEFT, L"a\tb", 0x10 | 0xC0},
        {SS_RIGHT | SS_CENTERIMAGE, L"x\ty", 0x12 | 0x24 | 0xC0},
    };
    for (const auto& c : cases) {
        StaticFixture f(c.style, c.text);
        EXPECT_EQ(c.format, f.ctrl.Format(c.text)) << "style 0x" << std::hex << c.style;
    }
}

TEST(Static, TextColourOrderEndsWithTheDisabledColour) {
    RecordingLookScope look;
    const COLORREF dlgText = RGB(10, 120, 10), disabled = RGB(200, 20, 20), own = RGB(20, 20, 200),
                   backstage = RGB(120, 0, 120);
    look.Set<COLORREF>(QelVMSlot_GetDlgTextColor, dlgText);
    look.Set<COLORREF>(QelVMSlot_GetDisabledTextColor, disabled);
    look.Set<COLORREF>(QelVMSlot_GetBackstageTextColor, backstage);
    const struct {
        COLORREF own;
        BOOL backstage;
        BOOL enabled;
        COLORREF expected;
    } cases[] = {
        {QelNoColor, FALSE, TRUE, dlgText},  {own, FALSE, TRUE, own},
        {QelNoColor, TRUE, TRUE, backstage}, {own, TRUE, TRUE, own},
        {own, FALSE, FALSE, disabled},       {QelNoColor, TRUE, FALSE, disabled},
    };
    for (const auto& c : cases) {
        StaticFixture f(SS_LEFT, L"MMMMMMMM");
        f.ctrl.SendMessage(WM_SETFONT, (WPARAM)GetStockObject(SYSTEM_FONT));
        f.ctrl.m_clrText = c.own;
        f.ctrl.m_bBackstageMode = c.backstage;
        f.ctrl.EnableWindow(c.enabled);
        DibCanvas canvas(120, 40);
        f.ctrl.OnDraw(CDC::FromHandle(canvas.dc()));
        EXPECT_GT(canvas.Count(c.expected), 0) << "case own=" << c.own << " backstage=" << c.backstage;
    }
}

TEST(Static, AFontDeletedAfterSetFontFallsBackToTheDefaultGuiFont) {
    RecordingLookScope look;
    StaticFixture f(SS_LEFT);
    HFONT font = CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    f.ctrl.SendMessage(WM_SETFONT, (WPARAM)font);
    EXPECT_EQ(font, f.ctrl.m_hFont);
    DeleteObject(font);
    DibCanvas canvas(120, 40);
    f.ctrl.OnDraw(CDC::FromHandle(canvas.dc()));
    EXPECT_EQ(nullptr, f.ctrl.m_hFont) << "a font that went away is forgotten";
}

TEST(Static, AnIconStaticWithoutAnIconDrawsNothing) {
    RecordingLookScope look;
    StaticFixture f(SS_ICON);
    DibCanvas canvas(120, 40, RGB(7, 8, 9));
    f.ctrl.OnDraw(CDC::FromHandle(canvas.dc()));
    EXPECT_EQ(RGB(7, 8, 9), canvas.Pixel(10, 10));
    EXPECT_EQ(0, look.Count(QelVMSlot_DrawIconOnGlass));
}

TEST(Static, BackstageMessageTurnsBackstageOnWhateverItsWParam) {
    StaticFixture f(SS_LEFT);
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROBACKSTAGEMMODE, 0, 0);
    EXPECT_TRUE(f.ctrl.m_bBackstageMode);
}

TEST(Static, EtchedSeparatorIsDrawnByTheLookWhenItAsks) {
    RecordingLookScope look;
    look.Set(QelVMSlot_UsesOwnerDrawSeparator, TRUE);
    StaticFixture f(SS_ETCHEDHORZ, L"");
    BOOL horz = FALSE;
    EXPECT_TRUE(f.ctrl.IsOwnerDrawSeparator(horz));
    EXPECT_TRUE(horz);
    look.ClearLog();
    ::SendMessageW(f.hwnd, WM_NCPAINT, 1, 0);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawSeparatorLine));
    StaticFixture vert(SS_ETCHEDVERT, L"");
    EXPECT_TRUE(vert.ctrl.IsOwnerDrawSeparator(horz));
    EXPECT_FALSE(horz);
}

struct GroupFixture {
    TestWindow parent{0, true};
    HWND hwnd = NULL;
    CountingGroup ctrl;
    GroupFixture() {
        hwnd = CreateWindowExW(0, L"Button", L"Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 5, 5, 150, 80,
                               parent.Hwnd(), (HMENU)101, NULL, NULL);
        ctrl.SubclassWindow(hwnd);
    }
    ~GroupFixture() {
        if (ctrl.GetSafeHwnd()) ctrl.DestroyWindow();
    }
};

TEST(Group, VisualManagerModeDrawsThroughTheCurrentLook) {
    RecordingLookScope look;
    GroupFixture f;
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    look.ClearLog();
    ::SendMessageW(f.hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(1, f.ctrl.draws);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawGroup));
    EXPECT_EQ(1, look.Count(QelVMSlot_GetDlgTextColor));
}

TEST(Group, AnOwnColourAloneDrawsWithTheBaseLookAndLeavesPrintClientToTheSystem) {
    RecordingLookScope look;
    GroupFixture f;
    f.ctrl.m_clrText = RGB(0, 0, 255);
    look.ClearLog();
    ::SendMessageW(f.hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(1, f.ctrl.draws);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawGroup)) << "the current look's override is passed by";
    DibCanvas canvas(150, 80);
    ::SendMessageW(f.hwnd, WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(1, f.ctrl.draws) << "WM_PRINTCLIENT goes to the system without a mode";
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    ::SendMessageW(f.hwnd, WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(2, f.ctrl.draws);
    EXPECT_EQ(0, ::SendMessageW(f.hwnd, WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_NONCLIENT));
    EXPECT_EQ(2, f.ctrl.draws) << "without PRF_CLIENT nothing is drawn";
}

// A keyboard-cue change is swallowed: the group passes nothing on to the
// system's group box (which would repaint), and answers 0.
TEST(Group, KeyboardCueChangesAreSwallowed) {
    TestWindow parent{0, true};
    HWND hwnd = CreateWindowExW(0, L"Button", L"Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 5, 5, 150, 80,
                                parent.Hwnd(), (HMENU)101, NULL, NULL);
    // Recorded below the library object: what it passes on to the system.
    MessageRecorder passedOn(hwnd);
    CountingGroup ctrl;
    ctrl.SubclassWindow(hwnd);
    ctrl.m_clrText = RGB(0, 0, 255);
    EXPECT_EQ(0, ::SendMessageW(hwnd, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0));
    EXPECT_EQ(0, passedOn.Count(WM_UPDATEUISTATE));
    ::SendMessageW(hwnd, WM_SETTEXT, 0, (LPARAM)L"Other");
    EXPECT_EQ(1, passedOn.Count(WM_SETTEXT)) << "other messages are passed on";
    ctrl.UnsubclassWindow();
    ::DestroyWindow(hwnd);
}

TEST(Group, WithoutAModeTheSystemPaints) {
    RecordingLookScope look;
    GroupFixture f;
    ::SendMessageW(f.hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(0, f.ctrl.draws);
}

}  // namespace
