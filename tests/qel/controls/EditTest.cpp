// The library edit: the browse button's room and hit test, Alt+Down, the file
// mode's check of the name, the prompt and message texts, the calculator key
// filter and which edits may have library scroll bars.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPCalculatorPopup.h"
#include "CQelPDlgImpl.h"
#include "CQelPEdit.h"
#include "CQelPMessageBox.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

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
    PopupHost host;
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
    // The image strip, when it gets one, is the library's: one image per mode.
    EXPECT_TRUE(f.edit.m_bDefaultImage);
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

// An edit that behaves as a button: the arrow cursor over it, no caret when
// it takes the focus; a plain edit keeps its text cursor and caret.
TEST(Edit, AButtonLikeEditShowsTheArrowAndNoCaret) {
    const HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    const HCURSOR hBeam = ::LoadCursor(NULL, IDC_IBEAM);
    const HCURSOR hWait = ::LoadCursor(NULL, IDC_WAIT);
    for (const BOOL bAsButton : {FALSE, TRUE}) {
        EditFixture f;
        f.edit.m_bAsButton = bAsButton;
        ::SetCursor(hWait);
        const LRESULT lResult =
            ::SendMessageW(f.hwnd, WM_SETCURSOR, (WPARAM)f.hwnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(bAsButton ? hArrow : hBeam, ::GetCursor()) << bAsButton;
        if (bAsButton) EXPECT_EQ(TRUE, lResult);

        f.host.SetFocus();
        f.edit.SetFocus();
        HWND hCaretOwner = NULL;
        GUITHREADINFO info = {sizeof(info)};
        if (::GetGUIThreadInfo(::GetCurrentThreadId(), &info)) hCaretOwner = info.hwndCaret;
        EXPECT_EQ(bAsButton ? (HWND)NULL : f.hwnd, hCaretOwner) << bAsButton;
    }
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

namespace {

// Closes the first box of this thread once it is up (from a thread timer,
// which the box's modal loop dispatches) and notes whether it was the
// library's themed box or the system's.
struct IllegalNameBoxCloser {
    static int libraryBoxes, systemBoxes;
    static CString text;
    static UINT_PTR timer;
    static BOOL CALLBACK Find(HWND hwnd, LPARAM) {
        wchar_t cls[16] = {};
        ::GetClassNameW(hwnd, cls, 16);
        if (!::IsWindowVisible(hwnd) || lstrcmpW(cls, L"#32770") != 0) return TRUE;
        CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPMessageBox))) {
            // The library box draws its text itself.
            libraryBoxes++;
            text += static_cast<CQelPMessageBox*>(pWnd)->Text;
        } else {
            systemBoxes++;
            for (HWND h = ::GetWindow(hwnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
                wchar_t buf[256] = {};
                ::GetWindowTextW(h, buf, 255);
                text += buf;
            }
        }
        ::PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
        ::KillTimer(NULL, timer);
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { ::EnumThreadWindows(::GetCurrentThreadId(), Find, 0); }
    IllegalNameBoxCloser() {
        libraryBoxes = systemBoxes = 0;
        text.Empty();
        timer = ::SetTimer(NULL, 0, 20, Tick);
    }
    ~IllegalNameBoxCloser() { ::KillTimer(NULL, timer); }
};
int IllegalNameBoxCloser::libraryBoxes = 0;
int IllegalNameBoxCloser::systemBoxes = 0;
CString IllegalNameBoxCloser::text;
UINT_PTR IllegalNameBoxCloser::timer = 0;

}  // namespace

// Where no balloon can show, the report is a box: the library's themed box in
// the look's mode, the system's otherwise.
TEST(Edit, AnIllegalFileNameWithoutABalloonGoesToTheBoxOfTheMode) {
    RecordingLookScope look;
    for (BOOL vmMode : {TRUE, FALSE}) {
        SCOPED_TRACE(vmMode);
        EditFixture f(ES_AUTOHSCROLL, L"a?b");
        f.edit.balloonShown = FALSE;
        f.edit.SendMessage(QelM_ONSETCONTROLVMMODE, vmMode);
        f.edit.SetBrowseMode(CQelPEdit::BrowseMode_File);
        IllegalNameBoxCloser closer;
        f.edit.OnBrowse();
        EXPECT_EQ(vmMode ? 1 : 0, IllegalNameBoxCloser::libraryBoxes);
        EXPECT_EQ(vmMode ? 0 : 1, IllegalNameBoxCloser::systemBoxes);
        EXPECT_NE(-1, IllegalNameBoxCloser::text.Find(L"a?b"));
        EXPECT_NE(-1, IllegalNameBoxCloser::text.Find(L"文件名不正确。"));
    }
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

// The text the edit's tooltip asks for, as the tooltip asks it.
CString CutTextTipOf(CQelPEdit& edit) {
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = edit.m_pToolTip != NULL ? edit.m_pToolTip->GetSafeHwnd() : NULL;
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_GETDISPINFOW;
    edit.SendMessage(WM_NOTIFY, 1, (LPARAM)&info);
    return info.lpszText != NULL && info.lpszText != LPSTR_TEXTCALLBACKW ? CString(info.lpszText) : CString();
}

TEST(Edit, APromptCutByTheWidthShowsWholeInATooltip) {
    EditFixture f;
    ::SetFocus(f.host.GetSafeHwnd());
    // A prompt that fits: no tooltip.
    f.edit.SetPromptText(L"短");
    f.edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(nullptr, f.edit.m_pToolTip);
    EXPECT_FALSE(f.edit.m_bShowToolTip);
    // One far wider than the 200-pixel edit: the tooltip gives it whole.
    const CString strLong(L'W', 120);
    f.edit.SetPromptText(strLong);
    f.edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_NE(nullptr, f.edit.m_pToolTip);
    EXPECT_TRUE(f.edit.m_bShowToolTip);
    EXPECT_EQ(1, f.edit.m_pToolTip->GetToolCount());
    EXPECT_EQ(strLong, CutTextTipOf(f.edit));
    // A message text, cut as well, comes before the prompt.
    const CString strMessage(L'M', 120);
    f.edit.SetMessageText(strMessage);
    f.edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(strMessage, CutTextTipOf(f.edit));
    // Once the text fits again the tooltip has nothing to show.
    f.edit.SetWindowText(L"x");
    f.edit.SetPromptText(L"短");
    f.edit.SetWindowText(L"");
    f.edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_FALSE(f.edit.m_bShowToolTip);
    EXPECT_EQ(CString(), CutTextTipOf(f.edit));
    f.edit.DestroyWindow();
    EXPECT_EQ(nullptr, f.edit.m_pToolTip) << "the tooltip goes with the edit";
}

TEST(Edit, OnGlassAKeyThatMovesTheCaretRepaintsAtOnce) {
    for (BOOL bGlass : {FALSE, TRUE}) {
        SCOPED_TRACE(bGlass);
        EditFixture f(ES_AUTOHSCROLL, L"abcdef");
        f.edit.SendMessage(QelM_ONSETCONTROLAERO, bGlass);
        f.edit.SetFocus();
        ::SendMessageW(f.hwnd, EM_SETSEL, 0, 0);
        f.edit.UpdateWindow();
        MessageRecorder paints(f.hwnd);
        // At the start with nothing selected a Left moves nothing.
        f.edit.SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        EXPECT_EQ(0, paints.Count(WM_PAINT)) << "the caret stayed";
        // A Right moves the caret: on glass the edit paints before the key returns.
        paints.Clear();
        f.edit.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        EXPECT_EQ(bGlass ? 1 : 0, paints.Count(WM_PAINT));
    }
}

TEST(Edit, AMultiLineEditWithAPromptReportsATextSetFromOutside) {
    for (bool bPrompt : {false, true}) {
        SCOPED_TRACE(bPrompt);
        EditFixture f(ES_MULTILINE);
        if (bPrompt) f.edit.SetPromptText(L"说明");
        FlushEvents();
        MessageRecorder host(f.host.GetSafeHwnd());
        const WPARAM change = MAKEWPARAM(800, EN_CHANGE);
        f.edit.SetWindowText(L"text");
        const std::vector<WPARAM> sent = host.WParamsOf(WM_COMMAND);
        FlushEvents();
        const std::vector<WPARAM> all = host.WParamsOf(WM_COMMAND);
        EXPECT_EQ(bPrompt ? 1 : 0,
                  std::count(all.begin(), all.end(), change) - std::count(sent.begin(), sent.end(), change))
            << "posted";
        if (bPrompt) EXPECT_FALSE(f.edit.m_bTextIsEmpty) << "the prompt followed the change";
    }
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

// A look that records the browse-button calls and can refuse them.
class BrowseLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(BrowseLook)
public:
    static int lastState;
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState, COLORREF& clrText) override {
        lastState = nState;
        pDC->FillSolidRect(rect, RGB(10, 20, 30));
        return RecordingVisualManager::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    }
};
int BrowseLook::lastState = -1;
IMPLEMENT_DYNCREATE(BrowseLook, RecordingVisualManager)

TEST(Edit, CalculatorButtonCarriesItsImageListsAndFormat) {
    RecordingLookScope look;
    EditFixture f;
    const int before = f.ClientWidth();
    CStringList extra;
    extra.AddTail(L"税");
    CList<UINT, UINT> keys;
    keys.AddTail(51);
    keys.AddTail(52);
    f.edit.EnableCalculatorButton(&extra, &keys, L"%.2f");
    EXPECT_EQ(CQelPEdit::BrowseMode_Calculator, f.edit.GetMode());
    EXPECT_EQ(4, f.edit.m_ImageBrowse.GetCount()) << "the library's browse strip";
    EXPECT_EQ(CSize(16, 15), f.edit.m_sizeImage);
    EXPECT_EQ(1, (int)f.edit.m_lstCalcAdditional.GetCount());
    EXPECT_EQ(2, (int)f.edit.m_lstCalcExtended.GetCount());
    EXPECT_EQ(CString(L"%.2f"), f.edit.m_strCalcDisplayFormat);
    // The button is 8 pixels wider than its image, at least 20.
    EXPECT_EQ(before - 24, f.ClientWidth());
    f.edit.EnableCalculatorButton();
    EXPECT_EQ(0, (int)f.edit.m_lstCalcAdditional.GetCount()) << "emptied";
    EXPECT_EQ(CString(L"%.2f"), f.edit.m_strCalcDisplayFormat) << "kept without a new one";
    f.edit.EnableBrowseButton();
    EXPECT_EQ(0, f.edit.m_ImageBrowse.GetCount());
    EXPECT_EQ(before - 20, f.ClientWidth());
}

TEST(Edit, TheLookDrawsTheButtonFaceAndCanStopTheContent) {
    RecordingLookScope look(RUNTIME_CLASS(BrowseLook));
    EditFixture f;
    f.edit.EnableCalculatorButton();
    DibCanvas canvas(24, 24, RGB(255, 255, 255));
    look.Set(QelVMSlot_OnDrawBrowseButton, FALSE);
    f.edit.OnDrawBrowseButton(&canvas.cdc(), CRect(0, 0, 24, 24), TRUE, FALSE);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawBrowseButton));
    EXPECT_EQ(1, BrowseLook::lastState) << "pressed";
    EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(12, 12)) << "FALSE: no image over the face";
    look.Set(QelVMSlot_OnDrawBrowseButton, TRUE);
    f.edit.OnDrawBrowseButton(&canvas.cdc(), CRect(0, 0, 24, 24), FALSE, TRUE);
    EXPECT_EQ(2, BrowseLook::lastState) << "highlighted";
    int ink = 0;
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 24; x++) ink += canvas.Pixel(x, y) != RGB(10, 20, 30);
    EXPECT_GT(ink, 20) << "the calculator image drawn over the face";
}

// WM_PRINT of the non-client area draws what the edit draws there itself:
// its border and its browse button.
TEST(Edit, PrintingTheNonClientAreaDrawsTheOwnBorderAndTheBrowseButton) {
    RecordingLookScope look(RUNTIME_CLASS(BrowseLook));
    EditFixture f;
    f.edit.EnableBrowseButton();
    QelEditColorTheme theme;
    theme.clrBorder = RGB(200, 0, 0);
    f.edit.SetColorTheme(theme);
    CRect rectWindow;
    f.edit.GetWindowRect(rectWindow);
    DibCanvas canvas(rectWindow.Width(), rectWindow.Height(), RGB(255, 255, 255));
    f.edit.SendMessage(WM_PRINT, (WPARAM)canvas.dc(), PRF_NONCLIENT | PRF_CLIENT);
    int face = 0;
    for (int y = 0; y < rectWindow.Height(); y++)
        for (int x = rectWindow.Width() - 24; x < rectWindow.Width(); x++)
            face += canvas.Pixel(x, y) == RGB(10, 20, 30);
    EXPECT_GT(face, 50) << "the browse button's face";
    int border = 0;
    for (int x = 0; x < rectWindow.Width(); x++) border += canvas.Pixel(x, 0) == RGB(200, 0, 0);
    EXPECT_GT(border, rectWindow.Width() / 2) << "the border colour of the theme";
}

// On glass the button's background is the window colour drawn through the
// draw manager, whatever the edit's own background.
TEST(Edit, OnGlassTheButtonBackgroundIsTheWindowColour) {
    RecordingLookScope look;
    EditFixture f;
    f.edit.EnableBrowseButton();
    QelEditColorTheme theme;
    theme.clrBackground = RGB(1, 200, 1);
    f.edit.SetColorTheme(theme);
    DibCanvas plain(20, 20, RGB(255, 255, 255));
    f.edit.OnFillBrowseButtonBackground(&plain.cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ(RGB(1, 200, 1), plain.Pixel(10, 10)) << "off glass: the own background";
    f.edit.SendMessage(QelM_ONSETCONTROLAERO, TRUE);
    DibCanvas glass(20, 20, RGB(255, 255, 255));
    f.edit.OnFillBrowseButtonBackground(&glass.cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ(g_QelGlobalData.clrWindow, glass.Pixel(10, 10));
    f.edit.SendMessage(QelM_ONSETCONTROLAERO, FALSE);
}

// Without a dialog class the popup mode's button opens nothing.
TEST(Edit, PopupDialogModeDrawsTheComboArrowAndWithoutADialogClassOpensNothing) {
    RecordingLookScope look;
    EditFixture f;
    f.edit.SetBrowseMode(CQelPEdit::BrowseMode_PopupDialog);
    look.Set(QelVMSlot_OnDrawBrowseButton, TRUE);
    DibCanvas canvas(20, 20);
    look.ClearLog();
    f.edit.OnDrawBrowseButton(&canvas.cdc(), CRect(0, 0, 20, 20), FALSE, FALSE);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawComboDropButton));
    f.edit.OnBrowse();
    EXPECT_EQ(NULL, f.edit.m_pWndPopupDlg);
}

TEST(Edit, SearchModeShowsTheSearchImageWhileEmptyAndClearsOnBrowse) {
    RecordingLookScope look;
    EditFixture f;
    f.edit.EnableSearchMode(TRUE, L"搜索");
    EXPECT_EQ(1, f.edit.m_ImageSearch.GetCount());
    EXPECT_EQ(1, f.edit.m_ImageClear.GetCount());
    DibCanvas canvas(20, 20);
    look.ClearLog();
    f.edit.OnDrawBrowseButton(&canvas.cdc(), CRect(0, 0, 20, 20), FALSE, FALSE);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawBrowseButton)) << "empty: the search image on the background";
    f.edit.SetWindowText(L"abc");
    look.Set(QelVMSlot_OnDrawBrowseButton, TRUE);
    look.ClearLog();
    f.edit.OnDrawBrowseButton(&canvas.cdc(), CRect(0, 0, 20, 20), FALSE, FALSE);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawBrowseButton));
    f.edit.OnBrowse();
    CString text;
    f.edit.GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    f.edit.EnableSearchMode(FALSE, NULL);
    EXPECT_EQ(0, f.edit.m_ImageSearch.GetCount());
}

// A search box whose button was given the calculator afterwards still clears
// its text on the button, and opens no calculator while there is text.
TEST(Edit, ASearchBoxWithTextClearsItBeforeItsModeActs) {
    RecordingLookScope look;
    EditFixture f;
    f.edit.EnableSearchMode(TRUE, L"搜索");
    f.edit.EnableCalculatorButton();
    ASSERT_EQ(CQelPEdit::BrowseMode_Calculator, f.edit.GetMode());
    f.edit.SetWindowText(L"12");
    f.edit.OnBrowse();
    CString text;
    f.edit.GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty()) << (LPCTSTR)text;
    EXPECT_EQ(nullptr, f.edit.GetCalculatorPopup()) << "the clear action is all the press does";
    if (CQelPCalculatorPopup* pPopup = f.edit.GetCalculatorPopup()) pPopup->SendMessage(WM_CLOSE);
    // Empty, the press is the calculator's again.
    f.edit.OnBrowse();
    ASSERT_NE(nullptr, f.edit.GetCalculatorPopup());
    f.edit.GetCalculatorPopup()->SendMessage(WM_CLOSE);
    FlushEvents();
}

}  // namespace
