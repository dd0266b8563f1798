// The ribbon edit element and its windows: box widths, size, the windows'
// styles and places, the shared text of same-id edits, the keys (Enter,
// Escape, clipboard), leaving, the clear button, the spin, the prompt, the
// windows on glass and accessibility.
#include <algorithm>
#include <gtest/gtest.h>
#include <richedit.h>
#include <vector>

#include "CQelPClearButton.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonSpinButtonCtrl.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const UINT kEditID = 0x6100;

// An edit whose menu part can be made hot (the host's mouse handling does
// that for a real element).
class TestEdit : public CQelPRibbonEdit {
public:
    TestEdit(UINT nID = kEditID, int nWidth = 100, LPCTSTR lpszLabel = NULL)
        : CQelPRibbonEdit(nID, nWidth, lpszLabel) {}
    void SetMenuPartHot(BOOL bHot) { m_bIsMenuHighlighted = bHot; }
    // The reason of every command the edit sends, in order.
    BOOL NotifyCommand(BOOL bWithDelay = FALSE) override {
        reasons.push_back(GetNotifyReason());
        return CQelPRibbonEdit::NotifyCommand(bWithDelay);
    }
    std::vector<int> reasons;
};

// An edit hosted by the bar of a visible frame, laid out over a rectangle:
// its windows exist. Commands and notifications go to the frame.
class HostedEdit {
public:
    explicit HostedEdit(RibbonFrame& host, TestEdit& edit, const CRect& rect = CRect(10, 10, 210, 34))
        : host_(host), edit_(edit) {
        edit.SetParentRibbonBar(&host.bar());
        host.bar().AddElement(&edit);
        Place(rect);
    }
    void Place(const CRect& rect) {
        edit_.SetRect(rect);
        CClientDC dc(&host_.bar());
        edit_.OnAfterChangeRect(&dc);
    }
    CQelPRibbonEditCtrl* ctrl() const { return edit_.GetEditCtrl(); }
    // Places the caret in the window and types the text over its content.
    void Type(LPCTSTR lpszText) {
        ctrl()->SetSel(0, -1);
        ctrl()->ReplaceSel(lpszText);
    }
    // A key as the message loop hands it to the window; TRUE when consumed.
    BOOL Key(UINT nChar) {
        MSG msg = {ctrl()->GetSafeHwnd(), WM_KEYDOWN, nChar, 1};
        return ctrl()->PreTranslateMessage(&msg);
    }

private:
    RibbonFrame& host_;
    TestEdit& edit_;
};

CString ClassOf(HWND hwnd) {
    WCHAR sz[64] = {};
    ::GetClassNameW(hwnd, sz, 64);
    return sz;
}

CRect ChildRect(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(rect);
    pWnd->GetParent()->ScreenToClient(rect);
    return rect;
}

// --- width and size ---------------------------------------------------------------

struct WidthCase {
    int width;
    double scale;
    BOOL fixed;
    int maxWidth;
    int expected;  // the edit box width
};

const WidthCase kWidthCases[] = {{80, 1.0, FALSE, -1, 80}, {80, 1.5, FALSE, -1, 120}, {80, 1.5, TRUE, -1, 80},
                                 {80, 1.0, FALSE, 50, 50}, {80, 1.5, FALSE, 50, 50},  {80, 1.5, FALSE, 0, 120},
                                 {80, 1.0, FALSE, 0, 80},  {80, 1.5, TRUE, 200, 80},  {80, 2.0, FALSE, 100, 100}};

TEST(RibbonEditSize, TheBoxWidthFollowsTheScaleUnlessFixedAndStopsAtAMaximumOfOneOrMore) {
    for (const WidthCase& c : kWidthCases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " scale " << c.scale << " fixed " << c.fixed
                                        << " max " << c.maxWidth);
        DisplayRecordScope display;
        display.SetDpiScale(c.scale);
        TestEdit e(kEditID, c.width);
        e.SetFixedWidth(c.fixed);
        e.SetMaxWidth(c.maxWidth);
        EXPECT_EQ(c.expected, e.GetEditBoxWidth());
        FontDC dc;
        e.OnCalcTextSize(dc.get());
        EXPECT_EQ(c.expected, e.GetSize(dc.get()).cx);  // no image, no label
    }
}

TEST(RibbonEditSize, TheLabelAddsItsWidthWithMarginsAndTheHeightIsTheEvenFontHeightWithMargins) {
    FontDC dc;
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    const int evenHeight = tm.tmHeight + (tm.tmHeight & 1);
    TestEdit e(kEditID, 100, L"Name");
    e.OnCalcTextSize(dc.get());
    e.SetInitialMode();
    const CSize text = dc.Extent(L"Name");
    const CSize size = e.GetSize(dc.get());
    // Margins (2, 3): label = text + 2 x 2; height = even font height + 2 x 3 - 1.
    EXPECT_EQ(100 + text.cx + 4, size.cx);
    EXPECT_EQ(std::max<int>(evenHeight + 6, text.cy) - 1, size.cy);
    EXPECT_EQ(text.cx + 4, e.GetLabelWidth());

    // The compact size has no label text.
    e.SetCompactMode(TRUE);
    EXPECT_TRUE(e.IsCompactMode());
    EXPECT_EQ(100, e.GetSize(dc.get()).cx);

    // A quick access copy shows the box alone.
    TestEdit q(kEditID, 100, L"Name");
    q.SetQuickAccessMode(TRUE);
    q.OnCalcTextSize(dc.get());
    EXPECT_EQ(100, q.GetSize(dc.get()).cx);
}

TEST(RibbonEditSize, TheEditTakesItsModesFromTheButtonRules) {
    TestEdit e;
    EXPECT_FALSE(e.HasLargeMode());
    EXPECT_TRUE(e.HasCompactMode());
    EXPECT_FALSE(e.CanBeStretched());
    EXPECT_FALSE(e.CanBeAlignedToBottom());
    EXPECT_FALSE(e.CanBeLastInRow());
    EXPECT_FALSE(e.HasTooltipBelow());
    EXPECT_EQ(CSize(2, 3), e.GetMargins());
    EXPECT_TRUE(e.GetExtraFlag());
    EXPECT_TRUE(e.IsNotifyOnLeaving());
    EXPECT_EQ(0, e.GetNotifyReason());
}

// --- the windows ----------------------------------------------------------------

TEST(RibbonEditWindows, TheEditWindowIsAPlainTextRichEditWithTheStylesAndChangeEvents) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e;
    e.SetTextAlign(CQelPRibbonEdit::AlignRight);
    e.SetTextLimit(12);
    e.SetEditText(L"start");
    HostedEdit hosted(host, e);
    ASSERT_NE(nullptr, hosted.ctrl());
    HWND hwnd = hosted.ctrl()->GetSafeHwnd();
    EXPECT_EQ(L"RichEdit20W", ClassOf(hwnd));
    EXPECT_EQ(host.bar().GetSafeHwnd(), ::GetParent(hwnd));
    EXPECT_EQ(kEditID, (UINT)::GetDlgCtrlID(hwnd));
    const DWORD style = (DWORD)::GetWindowLongW(hwnd, GWL_STYLE);
    const DWORD wanted = ES_RIGHT | WS_CHILD | WS_TABSTOP | ES_WANTRETURN | ES_AUTOHSCROLL | WS_VISIBLE;
    EXPECT_EQ(wanted, style & wanted);
    EXPECT_TRUE((::SendMessage(hwnd, EM_GETTEXTMODE, 0, 0) & TM_PLAINTEXT) != 0);
    EXPECT_TRUE((::SendMessage(hwnd, EM_GETEVENTMASK, 0, 0) & ENM_CHANGE) != 0);
    EXPECT_EQ(12, (int)::SendMessage(hwnd, EM_GETLIMITTEXT, 0, 0));
    CString text;
    hosted.ctrl()->GetWindowText(text);
    EXPECT_EQ(L"start", text);
    // The edit writes in the bar's font (the rich edit keeps it as its
    // default character format).
    const HFONT hBarFont = (HFONT)host.bar().SendMessage(WM_GETFONT);
    ASSERT_NE(nullptr, hBarFont);
    LOGFONTW lf = {};
    ::GetObjectW(hBarFont, sizeof(lf), &lf);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    ::SendMessage(hwnd, EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
    EXPECT_EQ(CString(lf.lfFaceName), CString(cf.szFaceName));

    // Element rectangle (10, 10, 210, 34), box 100 wide at its right edge,
    // shrunk by the margins (2, 3).
    EXPECT_EQ(CRect(112, 13, 208, 31), ChildRect(hosted.ctrl()));

    // An empty rectangle hides the window.
    hosted.Place(CRect(0, 0, 0, 0));
    EXPECT_FALSE(::IsWindowVisible(hwnd));
}

TEST(RibbonEditWindows, TheSpinHasItsStylesRangeAndTheEditAsBuddy) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e;
    e.EnableSpinButtons(-5, 40);
    HostedEdit hosted(host, e);
    CQelPRibbonSpinButtonCtrl* pSpin = e.GetSpinCtrl();
    ASSERT_NE(nullptr, pSpin);
    EXPECT_EQ(L"msctls_updown32", ClassOf(pSpin->GetSafeHwnd()));
    const DWORD style = (DWORD)::GetWindowLongW(pSpin->GetSafeHwnd(), GWL_STYLE);
    const DWORD wanted = WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_SETBUDDYINT;
    EXPECT_EQ(wanted, style & wanted);
    EXPECT_EQ(kEditID, (UINT)pSpin->GetDlgCtrlID());
    int nMin = 0, nMax = 0;
    pSpin->SendMessage(UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
    EXPECT_EQ(-5, nMin);
    EXPECT_EQ(40, nMax);
    EXPECT_EQ(hosted.ctrl()->GetSafeHwnd(), (HWND)pSpin->SendMessage(UDM_GETBUDDY));
    EXPECT_TRUE(e.HasSpinButtons());
}

TEST(RibbonEditWindows, InSearchModeTheClearButtonSitsAtTheRightAndShowsOnlyWithText) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e;
    e.EnableSearchMode(TRUE, L"Search");
    HostedEdit hosted(host, e);
    CQelPClearButton* pClear = e.GetClearButton();
    ASSERT_NE(nullptr, pClear);
    EXPECT_EQ(-1, pClear->GetDlgCtrlID());
    // The edit window leaves the element's height (24) at the right.
    EXPECT_EQ(CRect(112, 13, 184, 31), ChildRect(hosted.ctrl()));
    // A square of height - 2 at the right end, 1 pixel inside.
    EXPECT_EQ(CRect(187, 11, 209, 33), ChildRect(pClear));
    EXPECT_FALSE(pClear->IsWindowVisible());

    hosted.Type(L"abc");
    EXPECT_EQ(L"abc", e.GetEditText());
    EXPECT_TRUE(pClear->IsWindowVisible());
    hosted.Type(L"");
    EXPECT_EQ(L"", e.GetEditText());
    EXPECT_FALSE(pClear->IsWindowVisible());
}

struct ClearImageCase {
    BOOL effects;
    int bitsPerPixel;
    BOOL highContrast;
    UINT expected;
};

TEST(RibbonEditWindows, TheClearImageIsTheRichOneOnlyWithEffectsSixteenBitsAndNoHighContrast) {
    const ClearImageCase cases[] = {{TRUE, 32, FALSE, 17139},
                                    {TRUE, 16, FALSE, 17139},
                                    {TRUE, 8, FALSE, 17138},
                                    {FALSE, 32, FALSE, 17138},
                                    {TRUE, 32, TRUE, 17138}};
    for (const ClearImageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.effects << " " << c.bitsPerPixel << " " << c.highContrast);
        DisplayRecordScope display;
        g_QelGlobalData.bHighColorEffects = c.effects;
        g_QelGlobalData.nBitsPerPixel = c.bitsPerPixel;
        g_QelGlobalData.bIsHighContrastBlack = c.highContrast;
        g_QelGlobalData.bIsHighContrastWhite = FALSE;
        EXPECT_EQ(c.expected, CQelPClearButton::ImageResourceForDisplay());
    }
}

TEST(RibbonEditWindows, TheDropDownGlyphIsAResourceOfTheLibrary) {
    HBITMAP hbmp = ::LoadBitmapW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(17319));
    ASSERT_NE(nullptr, hbmp);
    BITMAP bm = {};
    ::GetObjectW(hbmp, sizeof(bm), &bm);
    EXPECT_EQ(16, bm.bmWidth);
    EXPECT_EQ(16, bm.bmHeight);
    ::DeleteObject(hbmp);
}

// --- the shared text --------------------------------------------------------------

TEST(RibbonEditText, EditsWithTheSameIdShareTheTextAndTheReasonWithoutALoop) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    // The bar finds same-id elements in the panels of its categories.
    CQelPRibbonCategory* pCategory = host.bar().AddCategory(L"Home");
    TestEdit& panel = *new TestEdit;
    TestEdit& copy = *new TestEdit;
    TestEdit& other = *new TestEdit(kEditID + 1);
    pCategory->AddPanel(L"One")->Add(&panel);
    pCategory->AddPanel(L"Two")->Add(&copy);
    pCategory->GetPanel(1)->Add(&other);
    for (TestEdit* p : {&panel, &copy, &other}) p->SetParentRibbonBar(&host.bar());
    copy.SetQuickAccessMode(TRUE);
    panel.SetEditText(L"shared");
    EXPECT_EQ(L"shared", copy.GetEditText());
    EXPECT_EQ(L"", other.GetEditText());
    copy.SetEditText(L"back");
    EXPECT_EQ(L"back", panel.GetEditText());
    EXPECT_FALSE(panel.IsBeingSynchronized());
    EXPECT_FALSE(copy.IsBeingSynchronized());

    // The window of the hosted one shows a text another edit set.
    HostedEdit hosted(host, panel);
    copy.SetEditText(L"shown");
    CString text;
    hosted.ctrl()->GetWindowText(text);
    EXPECT_EQ(L"shown", text);
}

TEST(RibbonEditText, CopiesTakeTheTextAndOptionsButNotTheWindows) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit src(kEditID, 90, L"Find");
    src.EnableSpinButtons(1, 9);
    src.EnableSearchMode(TRUE, L"prompt");
    src.SetTextAlign(CQelPRibbonEdit::AlignCenter);
    src.SetTextLimit(7);
    src.SetFixedWidth(TRUE);
    src.SetWidth(60, TRUE);
    src.SetEditText(L"value");
    HostedEdit hosted(host, src);
    ASSERT_NE(nullptr, src.GetEditCtrl());

    TestEdit copy;
    copy.CopyFrom(src);
    EXPECT_EQ(L"value", copy.GetEditText());
    EXPECT_EQ(90, copy.GetWidth());
    EXPECT_EQ(60, copy.GetWidth(TRUE));
    EXPECT_TRUE(copy.HasSpinButtons());
    EXPECT_TRUE(copy.IsSearchMode());
    EXPECT_EQ(L"prompt", copy.GetPrompt());
    EXPECT_EQ(CQelPRibbonEdit::AlignCenter, copy.GetTextAlign());
    EXPECT_EQ(nullptr, copy.GetEditCtrl());
    EXPECT_EQ(nullptr, copy.GetSpinCtrl());
}

// --- keys, focus and commands -----------------------------------------------------

TEST(RibbonEditKeys, EscapeRestoresTheTextAtFocusAndSendsNoCommand) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MessageRecorder frameLog(host.frame()->GetSafeHwnd());
    TestEdit e;
    e.SetEditText(L"before");
    HostedEdit hosted(host, e);
    e.OnSetFocus(TRUE);
    ASSERT_EQ(hosted.ctrl()->GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(e.IsEditing());
    hosted.Type(L"typed");
    EXPECT_EQ(L"typed", e.GetEditText());

    EXPECT_TRUE(hosted.Key(VK_ESCAPE));
    FlushEvents();
    EXPECT_EQ(L"before", e.GetEditText());
    CString text;
    hosted.ctrl()->GetWindowText(text);
    EXPECT_EQ(L"before", text);
    EXPECT_NE(hosted.ctrl()->GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(e.IsEditing());
    EXPECT_EQ(0, CommandsOf(frameLog, kEditID));
}

TEST(RibbonEditKeys, EnterSendsOneCommandWithReasonOneAndALaterClickElsewhereNothing) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MessageRecorder frameLog(host.frame()->GetSafeHwnd());
    TestEdit e;
    TestEdit& copy = *new TestEdit;
    copy.SetParentRibbonBar(&host.bar());
    host.bar().AddCategory(L"Home")->AddPanel(L"One")->Add(&copy);
    HostedEdit hosted(host, e);
    e.OnSetFocus(TRUE);
    hosted.Type(L"42");
    EXPECT_TRUE(hosted.Key(VK_RETURN));
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(frameLog, kEditID));
    EXPECT_EQ(CQelPRibbonEdit::ReasonEnter, e.GetNotifyReason());
    EXPECT_EQ(L"42", copy.GetEditText());
    EXPECT_EQ(CQelPRibbonEdit::ReasonEnter, copy.GetNotifyReason());
    EXPECT_NE(hosted.ctrl()->GetSafeHwnd(), ::GetFocus());

    // A click elsewhere (the focus moves on) sends nothing more.
    host.bar().SetFocus();
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(frameLog, kEditID));
}

TEST(RibbonEditKeys, LeavingTheEditSendsItsCommandWithReasonTwo) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MessageRecorder frameLog(host.frame()->GetSafeHwnd());
    TestEdit e;
    HostedEdit hosted(host, e);
    e.OnSetFocus(TRUE);
    hosted.Type(L"left");
    host.frame()->SetFocus();
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(frameLog, kEditID));
    EXPECT_EQ(CQelPRibbonEdit::ReasonLeaving, e.GetNotifyReason());
    EXPECT_EQ(L"left", e.GetEditText());
    EXPECT_FALSE(e.IsEditing());
    EXPECT_TRUE(e.IsNotifyOnLeaving());
}

TEST(RibbonEditKeys, AClickOutsideTheElementEndsTheEditingAndGivesTheFocusToTheBar) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e;
    HostedEdit hosted(host, e);
    EXPECT_FALSE(e.OnClickOutside(CPoint(300, 60)));  // not editing
    e.OnSetFocus(TRUE);
    EXPECT_FALSE(e.OnClickOutside(CPoint(20, 20)));  // inside
    EXPECT_TRUE(e.OnClickOutside(CPoint(300, 60)));
    EXPECT_FALSE(e.IsEditing());
    EXPECT_EQ(host.bar().GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(host.bar().IsFocusReturned());
}

// An edit in a panel of a category reaches its ribbon bar through the
// category: leaving it gives the focus back to that bar all the same.
TEST(RibbonEditKeys, AnEditInAPanelGivesTheFocusBackToItsBar) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit& e = *new TestEdit;
    host.bar().AddCategory(L"Home")->AddPanel(L"One")->Add(&e);
    ASSERT_EQ(&host.bar(), e.GetRibbonBar());
    e.SetRect(CRect(10, 10, 210, 34));
    {
        CClientDC dc(&host.bar());
        e.OnAfterChangeRect(&dc);
    }
    ASSERT_NE(nullptr, e.GetEditCtrl());
    e.OnSetFocus(TRUE);
    ASSERT_EQ(e.GetEditCtrl()->GetSafeHwnd(), ::GetFocus());
    host.bar().SetFocusReturned(FALSE);
    EXPECT_TRUE(e.OnClickOutside(CPoint(300, 60)));
    EXPECT_FALSE(e.IsEditing());
    EXPECT_EQ(host.bar().GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(host.bar().IsFocusReturned());
}

TEST(RibbonEditKeys, AltGrVIsNotCtrlV) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e;
    HostedEdit hosted(host, e);
    e.OnSetFocus(TRUE);
    ASSERT_TRUE(::OpenClipboard(host.frame()->GetSafeHwnd()));
    ::EmptyClipboard();
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, 6 * sizeof(WCHAR));
    wcscpy((LPWSTR)::GlobalLock(hMem), L"paste");
    ::GlobalUnlock(hMem);
    ::SetClipboardData(CF_UNICODETEXT, hMem);
    ::CloseClipboard();

    {
        HeldKeys altGr({VK_CONTROL, VK_MENU});
        EXPECT_FALSE(hosted.Key('V'));  // left to the window: AltGr+V types a character
    }
    EXPECT_EQ(L"", e.GetEditText());
    {
        HeldKeys ctrl({VK_CONTROL});
        EXPECT_TRUE(hosted.Key('V'));
    }
    EXPECT_EQ(L"paste", e.GetEditText());
    {
        HeldKeys ctrl({VK_CONTROL});
        EXPECT_TRUE(hosted.Key('A'));
    }
    WCHAR szSelected[16] = {};
    hosted.ctrl()->SendMessage(EM_GETSELTEXT, 0, (LPARAM)szSelected);
    EXPECT_EQ(CString(L"paste"), CString(szSelected));
}

TEST(RibbonEditKeys, TabPassesOnlyWhenTheElementHasTheKeyboardFocus) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e;
    HostedEdit hosted(host, e);
    EXPECT_TRUE(hosted.Key(VK_TAB));
    e.SetFocusedFlag(TRUE);
    EXPECT_FALSE(hosted.Key(VK_TAB));
}

TEST(RibbonEditKeys, ADisabledEditLeavesTheKeysToTheWindow) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e;
    HostedEdit hosted(host, e);
    e.SetDisabled(TRUE);
    EXPECT_FALSE(hosted.Key(VK_ESCAPE));
    EXPECT_FALSE(hosted.Key(VK_RETURN));
    EXPECT_FALSE(e.OnKey(FALSE));
}

TEST(RibbonEditClear, TheClearButtonEmptiesTheTextSilentlyAndGivesTheFocusBack) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MessageRecorder frameLog(host.frame()->GetSafeHwnd());
    TestEdit e;
    e.EnableSearchMode(TRUE, L"Search");
    HostedEdit hosted(host, e);
    e.OnSetFocus(TRUE);
    hosted.Type(L"query");
    CQelPClearButton* pClear = e.GetClearButton();
    ASSERT_TRUE(pClear->IsWindowVisible());

    // The button takes the focus on its press, then gives it back.
    pClear->SetFocus();
    pClear->SendMessage(BM_CLICK);
    FlushEvents();
    EXPECT_EQ(L"", e.GetEditText());
    EXPECT_EQ(hosted.ctrl()->GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(pClear->IsWindowVisible());
    EXPECT_EQ(0, CommandsOf(frameLog, kEditID));
}

TEST(RibbonEditSpin, ASpinClickCommitsTheTypingThenSendsReasonThree) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MessageRecorder frameLog(host.frame()->GetSafeHwnd());
    TestEdit e;
    e.EnableSpinButtons(0, 100);
    HostedEdit hosted(host, e);
    e.OnSetFocus(TRUE);
    hosted.Type(L"7");
    EXPECT_TRUE(e.IsEditing());

    CQelPRibbonSpinButtonCtrl* pSpin = e.GetSpinCtrl();
    ASSERT_NE(nullptr, pSpin);
    CRect rectSpin;
    pSpin->GetClientRect(rectSpin);
    const CPoint upper(rectSpin.CenterPoint().x, rectSpin.top + 2);
    MessageRecorder editLog(hosted.ctrl()->GetSafeHwnd());
    pSpin->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(upper.x, upper.y));
    EXPECT_FALSE(e.IsEditing());  // the typing was committed first
    // Through the edit's own kill-focus message, the buddy as the new focus:
    // its default handling sees that message, not the spin's press.
    const std::vector<WPARAM> kills = editLog.WParamsOf(WM_KILLFOCUS);
    EXPECT_NE(kills.end(), std::find(kills.begin(), kills.end(), (WPARAM)hosted.ctrl()->GetSafeHwnd()));
    pSpin->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(upper.x, upper.y));
    FlushEvents();

    // The typing leaves the edit first (reason 2), then the spin counts on
    // from the typed value (reason 3).
    EXPECT_EQ(2, CommandsOf(frameLog, kEditID));
    const std::vector<int> expected = {CQelPRibbonEdit::ReasonLeaving, CQelPRibbonEdit::ReasonSpin};
    EXPECT_EQ(expected, e.reasons);
    EXPECT_EQ(L"8", e.GetEditText());
}

// --- prompt ---------------------------------------------------------------------

// Pixels of pure red in the window as it is on the screen.
int RedPixelsOf(CWnd* pWnd) {
    pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CRect rect;
    pWnd->GetClientRect(rect);
    DibCanvas canvas(rect.Width(), rect.Height());
    CClientDC dc(pWnd);
    ::BitBlt(canvas.dc(), 0, 0, rect.Width(), rect.Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
    int n = 0;
    for (int y = 0; y < rect.Height(); ++y)
        for (int x = 0; x < rect.Width(); ++x) {
            const COLORREF c = canvas.Pixel(x, y);
            if (GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90) ++n;
        }
    return n;
}

TEST(RibbonEditPrompt, ThePromptIsPaintedOnlyWhileEmptyIdleAndEnabled) {
    RecordingLookScope look;
    look.Set(QelVMSlot_GetRibbonEditPromptColor, RGB(255, 0, 0));
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e(kEditID, 160);
    e.EnableSearchMode(TRUE, L"WWWW");
    HostedEdit hosted(host, e, CRect(10, 10, 190, 40));
    CQelPRibbonEditCtrl* pCtrl = hosted.ctrl();

    EXPECT_GT(RedPixelsOf(pCtrl), 0);  // empty, idle, enabled

    e.SetEditText(L"text");
    EXPECT_EQ(0, RedPixelsOf(pCtrl));
    e.SetEditText(L"");
    EXPECT_GT(RedPixelsOf(pCtrl), 0);

    e.OnSetFocus(TRUE);  // editing
    EXPECT_EQ(0, RedPixelsOf(pCtrl));
    host.frame()->SetFocus();
    FlushEvents();
    EXPECT_GT(RedPixelsOf(pCtrl), 0);

    e.OnEnable(FALSE);
    EXPECT_EQ(0, RedPixelsOf(pCtrl));
}

TEST(RibbonEditColors, TheBaseLookGivesTheWindowTheSpecifiedColours) {
    // The base look itself, whichever look the tests before left active.
    CRuntimeClass* pBefore = CQelPVisualManager::GetInstance()->GetRuntimeClass();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    EXPECT_EQ(g_QelGlobalData.clrWindow, pLook->GetRibbonButtonBackColor(NULL, TRUE, FALSE, FALSE));
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, pLook->GetRibbonButtonBackColor(NULL, FALSE, FALSE, FALSE));
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, pLook->GetRibbonButtonBackColor(NULL, TRUE, TRUE, TRUE));
    EXPECT_EQ(g_QelGlobalData.clrGrayedText, pLook->GetRibbonButtonTextColor(NULL, FALSE, TRUE));
    EXPECT_EQ(QelNoColor, pLook->GetRibbonButtonTextColor(NULL, TRUE, FALSE));
    EXPECT_EQ(pLook->GetDimmedTextColor(), pLook->GetRibbonEditPromptColor(NULL, FALSE, FALSE));
    CQelPVisualManager::SetDefaultManager(pBefore);
}

// --- on glass -------------------------------------------------------------------

// Where an edit stands and what of the bar is on glass.
struct GlassCase {
    BOOL quickAccess;       // a quick access copy
    BOOL quickAccessOnTop;  // the bar shows the quick access toolbar in its caption
    BOOL caption;           // the bar's caption is on glass
    BOOL tabRow;            // a tab-row element
    BOOL tabRowOnGlass;     // the bar's tab row is on glass
    BOOL onGlass;           // expected: the edit's windows stand on glass
};

const GlassCase kGlassCases[] = {
    {FALSE, FALSE, TRUE, FALSE, FALSE, FALSE}, {TRUE, FALSE, TRUE, FALSE, FALSE, FALSE},
    {TRUE, TRUE, FALSE, FALSE, FALSE, FALSE},  {TRUE, TRUE, TRUE, FALSE, FALSE, TRUE},
    {FALSE, FALSE, TRUE, TRUE, FALSE, FALSE},  {FALSE, FALSE, TRUE, TRUE, TRUE, TRUE},
    {FALSE, FALSE, FALSE, TRUE, TRUE, FALSE},  {FALSE, TRUE, TRUE, FALSE, TRUE, FALSE},
};

void PlaceOnBar(RibbonFrame& host, const GlassCase& c, TestEdit& e) {
    // The toolbar is in the caption when the bar draws the caption and the
    // toolbar is placed on top.
    host.bar().SetReplaceFrameCaption(c.quickAccessOnTop);
    host.bar().SetQuickAccessToolbarOnTop(c.quickAccessOnTop);
    host.bar().SetTransparentCaption(c.caption);
    host.bar().SetTabRowOnGlass(c.tabRowOnGlass);
    e.SetQuickAccessMode(c.quickAccess);
    e.SetTabElement(c.tabRow);
}

TEST(RibbonEditGlass, TheWindowsStandOnGlassInTheCaptionsQuickAccessToolbarOrOnATabRowOnGlass) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    for (const GlassCase& c : kGlassCases) {
        SCOPED_TRACE(testing::Message() << "qat " << c.quickAccess << " on top " << c.quickAccessOnTop << " caption "
                                        << c.caption << " tab " << c.tabRow << " tab row " << c.tabRowOnGlass);
        TestEdit e;
        e.SetParentRibbonBar(&host.bar());
        PlaceOnBar(host, c, e);
        EXPECT_EQ(c.onGlass, e.IsOnGlass());
    }
    TestEdit unhosted;
    unhosted.SetQuickAccessMode(TRUE);
    EXPECT_FALSE(unhosted.IsOnGlass()) << "no bar, no glass";
}

TEST(RibbonEditGlass, ThePromptStillShowsWhenTheWindowIsMadeOpaqueOnGlass) {
    RecordingLookScope look;
    look.Set(QelVMSlot_GetRibbonEditPromptColor, RGB(255, 0, 0));
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e(kEditID, 160);
    e.EnableSearchMode(TRUE, L"WWWW");
    PlaceOnBar(host, kGlassCases[3], e);
    HostedEdit hosted(host, e, CRect(10, 10, 190, 40));
    ASSERT_TRUE(e.IsOnGlass());
    EXPECT_GT(RedPixelsOf(hosted.ctrl()), 0);
}

// A quick access copy's windows in the caption: the spin draws for glass
// and the clear button stands on glass exactly while the caption is on
// glass; elsewhere they draw as the library's.
struct CaptionGlassCase {
    BOOL quickAccess, quickAccessOnTop, caption, expected;
};

const CaptionGlassCase kCaptionGlassCases[] = {
    {TRUE, TRUE, TRUE, TRUE}, {TRUE, TRUE, FALSE, FALSE}, {TRUE, FALSE, TRUE, FALSE}, {FALSE, TRUE, TRUE, FALSE}};

// An edit of the case on the bar of the host.
void PlaceInCaption(RibbonFrame& host, const CaptionGlassCase& c, TestEdit& e) {
    SCOPED_TRACE(testing::Message() << "qat " << c.quickAccess << " on top " << c.quickAccessOnTop << " caption "
                                    << c.caption);
    PlaceOnBar(host, {c.quickAccess, c.quickAccessOnTop, c.caption, FALSE, FALSE, FALSE}, e);
}

TEST(RibbonEditGlass, TheSpinOfACaptionQuickAccessCopyDrawsForGlassWhileTheCaptionIsOnGlass) {
    for (const CaptionGlassCase& c : kCaptionGlassCases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - kCaptionGlassCases));
        RibbonLookScope look;
        RibbonFrame host;
        ASSERT_TRUE(host.IsMade());
        TestEdit e;
        e.EnableSpinButtons(0, 10);
        PlaceInCaption(host, c, e);
        HostedEdit hosted(host, e);
        CQelPRibbonSpinButtonCtrl* pSpin = e.GetSpinCtrl();
        ASSERT_NE(nullptr, pSpin);
        EXPECT_EQ(c.quickAccess, pSpin->m_bQuickAccess);
        DibCanvas canvas(40, 40);
        RibbonLook::SpinGlass().clear();
        pSpin->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        ASSERT_EQ(1u, RibbonLook::SpinGlass().size());
        EXPECT_EQ(c.expected, RibbonLook::SpinGlass()[0]);
        EXPECT_FALSE(g_bDrawOnGlass) << "the flag is put back";
    }
}

TEST(RibbonEditGlass, TheClearButtonOfACaptionQuickAccessCopyOnGlassStandsOnGlass) {
    for (const CaptionGlassCase& c : kCaptionGlassCases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - kCaptionGlassCases));
        RibbonLookScope look;
        RibbonFrame host;
        ASSERT_TRUE(host.IsMade());
        TestEdit e(kEditID, 160);
        e.EnableSearchMode(TRUE, L"Search");
        PlaceInCaption(host, c, e);
        HostedEdit hosted(host, e, CRect(10, 10, 190, 34));
        CQelPClearButton* pClear = e.GetClearButton();
        ASSERT_NE(nullptr, pClear);
        EXPECT_EQ(c.expected, pClear->m_bOnGlass);

        e.SetEditText(L"text");  // shows the button
        ASSERT_TRUE(pClear->IsWindowVisible());
        RibbonLook::ClearBorderGlass().clear();
        pClear->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        ASSERT_FALSE(RibbonLook::ClearBorderGlass().empty());
        EXPECT_EQ(c.expected, RibbonLook::ClearBorderGlass().back());
    }
}

// --- accessibility --------------------------------------------------------------

TEST(RibbonEditAccessibility, AnEditableTextWhoseValueIsTheTextAndAButtonWhileItsMenuPartIsHot) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e(kEditID, 100, L"Zoom");
    e.SetParentRibbonBar(&host.bar());
    e.SetEditText(L"150%");
    QelAccessibilityData data;
    e.FillAccessibilityData(&host.bar(), data);
    EXPECT_EQ(42, data.m_nAccRole);
    EXPECT_EQ(L"150%", data.m_strAccValue);
    EXPECT_EQ(0, data.m_nAccHit & STATE_SYSTEM_FOCUSED);

    e.SetFocusedFlag(TRUE);
    e.FillAccessibilityData(&host.bar(), data);
    EXPECT_NE(0, data.m_nAccHit & STATE_SYSTEM_FOCUSED);
    e.SetFocusedFlag(FALSE);

    e.SetHighlighted(TRUE);
    e.SetMenuPartHot(TRUE);
    e.FillAccessibilityData(&host.bar(), data);
    EXPECT_EQ(43, data.m_nAccRole);
    EXPECT_EQ(0, data.m_nAccHit);
}

TEST(RibbonEditAccessibility, TheWindowIsAnEditableTextNamedAsItsElement) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestEdit e(kEditID, 100, L"Zoom");
    e.SetEditText(L"75");
    HostedEdit hosted(host, e);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    ASSERT_EQ(S_OK, hosted.ctrl()->get_accRole(self, &role));
    EXPECT_EQ(42, role.lVal);
    BSTR bstr = NULL;
    ASSERT_EQ(S_OK, hosted.ctrl()->get_accName(self, &bstr));
    EXPECT_EQ(CString(L"Zoom"), CString(bstr));
    ::SysFreeString(bstr);
    ASSERT_EQ(S_OK, hosted.ctrl()->get_accValue(self, &bstr));
    EXPECT_EQ(CString(L"75"), CString(bstr));
    ::SysFreeString(bstr);
    EXPECT_EQ(E_INVALIDARG, hosted.ctrl()->get_accValue(self, NULL));
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = 3;
    EXPECT_EQ(S_FALSE, hosted.ctrl()->get_accRole(child, &role));
}

// --- no host -----------------------------------------------------------------------

TEST(RibbonEditNoHost, WithoutAHostNoWindowIsMadeAndTheTextIsKept) {
    TestEdit e;
    e.SetEditText(L"alone");
    e.SetRect(CRect(0, 0, 120, 22));
    FontDC dc;
    e.OnAfterChangeRect(dc.get());
    EXPECT_EQ(nullptr, e.GetEditCtrl());
    EXPECT_EQ(L"alone", e.GetEditText());
    EXPECT_EQ(nullptr, e.GetPopupDlgOwner());
    e.OnSetFocus(TRUE);
    EXPECT_FALSE(e.IsEditing());
    EXPECT_TRUE(e.OnKey(FALSE));
}

}  // namespace
