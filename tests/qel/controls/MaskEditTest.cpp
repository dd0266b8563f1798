// The masked edit: typing through a mask and template, rejected characters,
// Backspace and Delete over groups and runs, the text messages and the
// selection on focus.
#include <windows.h>

#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMaskEdit.h"
#include "MessagePump.h"
#include "TestWindow.h"

namespace {

int g_nBeeps = 0;
BOOL WINAPI CountBeep(UINT) {
    g_nBeeps++;
    return TRUE;
}

struct MaskEditHost : PopupHost {
    MaskEditHost() : PopupHost(0, 0, 300, 100) {}
};

class MaskEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_nBeeps = 0;
        m_pfnOld = CQelPMaskEdit::s_pfnMessageBeep;
        CQelPMaskEdit::s_pfnMessageBeep = CountBeep;
    }
    void TearDown() override { CQelPMaskEdit::s_pfnMessageBeep = m_pfnOld; }

    // Creates the edit with a mask; the caret at position 0.
    void Make(LPCTSTR lpszMask, LPCTSTR lpszTemplate, LPCTSTR lpszValue = NULL) {
        ASSERT_TRUE(edit.SetMask(lpszMask, lpszTemplate, L'_'));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 200, 24), &host, 1));
        if (lpszValue != NULL) {
            ASSERT_TRUE(edit.SetValue(lpszValue));
        }
        ShowValue();
        edit.SetSel(0, 0);
    }
    void ShowValue() { ::SetWindowText(edit.m_hWnd, edit.GetValue()); }
    // What the edit shows (its own buffer, past the masked WM_GETTEXT).
    CString Shown() {
        TCHAR sz[64] = {};
        *(WORD*)sz = 63;
        int n = (int)edit.SendMessage(EM_GETLINE, 0, (LPARAM)sz);
        return CString(sz, n);
    }
    void Type(LPCTSTR lpsz) {
        for (; *lpsz; lpsz++) edit.SendMessage(WM_CHAR, *lpsz, 1);
    }
    void Key(UINT vk) { edit.SendMessage(WM_KEYDOWN, vk, 1); }
    int Caret() {
        int s, e;
        edit.GetSel(s, e);
        return e;
    }

    MaskEditHost host;
    CQelPMaskEdit edit;
    BOOL(WINAPI* m_pfnOld)(UINT) = nullptr;
};

}  // namespace

// 1 2 3 4 from the first position shows 12-34, the caret jumping the hyphen.
TEST_F(MaskEditTest, DigitsFillTheGroupsAndJumpTheLiteral) {
    Make(L"DD-DD", L"__-__");
    EXPECT_EQ(CString(L"__-__"), Shown());
    Type(L"12");
    EXPECT_EQ(3, Caret());
    Type(L"34");
    EXPECT_EQ(CString(L"12-34"), edit.GetValue());
    EXPECT_EQ(CString(L"12-34"), Shown());
    EXPECT_EQ(0, g_nBeeps);
}

// A letter in a digit position beeps and changes nothing.
TEST_F(MaskEditTest, LetterInDigitPositionBeeps) {
    Make(L"DD-DD", L"__-__");
    Type(L"x");
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_EQ(CString(L"__-__"), edit.GetValue());
    EXPECT_EQ(CString(L"__-__"), Shown());
}

// A space is accepted by d, c, a, + and * positions only.
TEST_F(MaskEditTest, SpaceByMaskCharacter) {
    struct {
        LPCTSTR mask;
        bool accepted;
    } cases[] = {{L"d", true}, {L"c", true},  {L"a", true},  {L"+", true},
                 {L"*", true}, {L"D", false}, {L"C", false}, {L"A", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CStringA(c.mask).GetString());
        CQelPMaskEdit one;
        ASSERT_TRUE(one.SetMask(c.mask, L"_", L'_'));
        ASSERT_TRUE(one.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &host, 2));
        one.SetSel(0, 0);
        g_nBeeps = 0;
        one.SendMessage(WM_CHAR, L' ', 1);
        EXPECT_EQ(c.accepted ? CString(L" ") : CString(L"_"), one.GetValue());
        EXPECT_EQ(c.accepted ? 0 : 1, g_nBeeps);
    }
}

// Backspace at the first position of the second group moves the caret to the
// end of the first group and deletes nothing; inside a group it deletes.
TEST_F(MaskEditTest, BackspaceAtGroupStartMovesBack) {
    Make(L"DD-DD", L"__-__", L"12-34");
    edit.SetSel(3, 3);
    Key(VK_BACK);
    edit.SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(CString(L"12-34"), edit.GetValue());
    EXPECT_EQ(2, Caret());
    Key(VK_BACK);
    EXPECT_EQ(CString(L"1_-34"), edit.GetValue());
    EXPECT_EQ(1, Caret());
}

// Delete shifts the rest of its run left and pads the run's end; the next
// run does not move.
TEST_F(MaskEditTest, DeleteShiftsOneRun) {
    Make(L"DDDCC", L"_____", L"123ab");
    edit.SetSel(1, 1);
    Key(VK_DELETE);
    EXPECT_EQ(CString(L"13_ab"), edit.GetValue());
    EXPECT_EQ(CString(L"13_ab"), Shown());
    EXPECT_EQ(1, Caret());
}

// Select-all Delete resets the value to the template.
TEST_F(MaskEditTest, SelectAllDeleteResets) {
    Make(L"DD-DD", L"__-__", L"12-34");
    edit.SetSel(0, -1);
    Key(VK_DELETE);
    EXPECT_EQ(CString(L"__-__"), edit.GetValue());
    EXPECT_EQ(CString(L"__-__"), Shown());
}

// WM_SETTEXT with wrong literals is refused; without literals it is accepted
// when the control takes input characters only.
TEST_F(MaskEditTest, SetTextChecksTheLiterals) {
    Make(L"DD-DD", L"__-__");
    EXPECT_FALSE(edit.SendMessage(WM_SETTEXT, 0, (LPARAM)L"12+34"));
    EXPECT_EQ(CString(L"__-__"), edit.GetValue());
    EXPECT_TRUE(edit.SendMessage(WM_SETTEXT, 0, (LPARAM)L"12-34"));
    EXPECT_EQ(CString(L"12-34"), Shown());
    edit.EnableSetMaskedCharsOnly();
    EXPECT_TRUE(edit.SendMessage(WM_SETTEXT, 0, (LPARAM)L"5678"));
    EXPECT_EQ(CString(L"56-78"), edit.GetValue());
    EXPECT_EQ(CString(L"56-78"), Shown());
}

// WM_GETTEXT answers the input characters and their count; a buffer of size 0
// gets nothing written, a short one a terminated prefix.
TEST_F(MaskEditTest, GetTextAnswersInputCharacters) {
    Make(L"DD-DD", L"__-__", L"12-3_");
    TCHAR sz[16];
    EXPECT_EQ(4, (int)edit.SendMessage(WM_GETTEXT, 16, (LPARAM)sz));
    EXPECT_STREQ(L"123_", sz);
    EXPECT_EQ(4, (int)edit.SendMessage(WM_GETTEXTLENGTH));
    wmemset(sz, L'#', 16);
    EXPECT_EQ(0, (int)edit.SendMessage(WM_GETTEXT, 0, (LPARAM)sz));
    EXPECT_EQ(L'#', sz[0]);
    EXPECT_EQ(2, (int)edit.SendMessage(WM_GETTEXT, 3, (LPARAM)sz));
    EXPECT_STREQ(L"12", sz);
    edit.EnableGetMaskedCharsOnly(FALSE);
    EXPECT_EQ(5, (int)edit.SendMessage(WM_GETTEXT, 16, (LPARAM)sz));
    EXPECT_STREQ(L"12-3_", sz);
}

// A mask and a template of different lengths are refused.
TEST_F(MaskEditTest, MaskAndTemplateMustMatchInLength) {
    CQelPMaskEdit other;
    EXPECT_FALSE(other.SetMask(L"DDD", L"__-__", L'_'));
    EXPECT_EQ(CString(L""), other.GetValue());
    EXPECT_TRUE(other.SetMask(L"DD-DD", L"__-__", L'_'));
    EXPECT_EQ(CString(L"__-__"), other.GetValue());
}

// Receiving the focus selects the first group.
TEST_F(MaskEditTest, FocusSelectsTheFirstGroup) {
    Make(L"  DD-DD", L"( __-__", L"( 12-34");
    edit.SetFocus();
    FlushEvents();
    int s, e;
    edit.GetSel(s, e);
    EXPECT_EQ(2, s);
    EXPECT_EQ(4, e);
}

// The caret keys move between groups: Right at a group's end goes to the next
// group's begin, Left at a group's begin to the previous group's end.
TEST_F(MaskEditTest, ArrowsCrossGroups) {
    Make(L"DD-DD", L"__-__", L"12-34");
    edit.SetSel(2, 2);
    Key(VK_RIGHT);
    EXPECT_EQ(3, Caret());
    Key(VK_LEFT);
    EXPECT_EQ(2, Caret());
    Key(VK_END);
    EXPECT_EQ(2, Caret());
    Key(VK_HOME);
    EXPECT_EQ(0, Caret());
    EXPECT_EQ(0, g_nBeeps);
}

namespace {
void PutOnClipboard(HWND owner, const wchar_t* text) {
    ASSERT_TRUE(::OpenClipboard(owner));
    ::EmptyClipboard();
    const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(::GlobalLock(h), text, bytes);
    ::GlobalUnlock(h);
    ::SetClipboardData(CF_UNICODETEXT, h);
    ::CloseClipboard();
}
}  // namespace

// A paste overwrites as many positions as it brings and must fit the mask.
TEST_F(MaskEditTest, PasteOverwritesPositionsOrIsUndone) {
    Make(L"DD-DD", L"__-__", L"12-34");
    PutOnClipboard(host.GetSafeHwnd(), L"56");
    edit.SetSel(3, 3);
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(CString(L"12-56"), edit.GetValue());
    EXPECT_EQ(CString(L"12-56"), Shown());
    EXPECT_EQ(3, Caret()) << "the caret goes to the begin of the pasted group";
    EXPECT_EQ(0, g_nBeeps);

    PutOnClipboard(host.GetSafeHwnd(), L"7x");
    edit.SetSel(0, 0);
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_EQ(CString(L"12-56"), edit.GetValue());
    EXPECT_EQ(CString(L"12-56"), Shown()) << "the window shows the value again";
}

// Cut and clear are checked afterwards: removing the input characters in
// front of a literal breaks the mask; clearing everything resets the value.
TEST_F(MaskEditTest, CutAndClearKeepTheMask) {
    Make(L"DD-DD", L"__-__", L"12-34");
    edit.SetSel(0, 2);
    edit.SendMessage(WM_CUT);
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_EQ(CString(L"12-34"), edit.GetValue());
    EXPECT_EQ(CString(L"12-34"), Shown());
    edit.SetSel(0, -1);
    edit.SendMessage(WM_CLEAR);
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_EQ(CString(L"__-__"), edit.GetValue());
    EXPECT_EQ(CString(L"__-__"), Shown());
    EXPECT_EQ(0, Caret()) << "the caret at the first group";
}

namespace {
// Holds Shift and Control down (as GetKeyState sees them) for a scope.
class HeldKeys {
public:
    HeldKeys(BOOL bShift, BOOL bCtrl) {
        ::GetKeyboardState(m_old);
        BYTE state[256];
        memcpy(state, m_old, sizeof(state));
        state[VK_SHIFT] = bShift ? 0x80 : 0;
        state[VK_CONTROL] = bCtrl ? 0x80 : 0;
        ::SetKeyboardState(state);
    }
    ~HeldKeys() { ::SetKeyboardState(m_old); }

private:
    BYTE m_old[256];
};

struct CaretKeyCase {
    int nAnchor, nCaret;  // the selection before the key (EM_SETSEL order)
    UINT nKey;
    BOOL bShift, bCtrl;
    int nStart, nEnd;  // the selection after it
    int nBeeps;
};
}  // namespace

// The caret keys with and without Shift and Ctrl over the groups [0, 2) and
// [3, 6) of "__-___": Home and End go to the group's ends, Shift keeps the
// other end and clamps into the group, Ctrl selects whole groups and beeps
// when there is no other one.
TEST_F(MaskEditTest, CaretKeysWithShiftAndCtrlFollowTheGroups) {
    Make(L"DD-DDD", L"__-___", L"12-345");
    const CaretKeyCase cases[] = {
        {4, 4, VK_HOME, FALSE, FALSE, 3, 3, 0},   // to the begin of the group
        {4, 5, VK_HOME, TRUE, FALSE, 3, 5, 0},    // from the group's begin to the end
        {4, 4, VK_HOME, FALSE, TRUE, 3, 3, 0},    // Ctrl: as plain
        {1, 1, VK_END, FALSE, FALSE, 2, 2, 0},    // to the end of the group
        {1, 1, VK_END, TRUE, FALSE, 1, 2, 0},     // from the start to the group's end
        {3, 3, VK_LEFT, FALSE, FALSE, 2, 2, 0},   // at a group's begin: the previous group's end
        {5, 5, VK_UP, FALSE, FALSE, 4, 4, 0},     // inside: one back
        {0, 0, VK_LEFT, FALSE, FALSE, 0, 0, 1},   // no group before the first
        {5, 4, VK_LEFT, TRUE, FALSE, 3, 5, 0},    // the start moves back, the end stays
        {5, 3, VK_LEFT, TRUE, FALSE, 3, 5, 0},    // clamped into the group
        {4, 4, VK_LEFT, FALSE, TRUE, 3, 6, 0},    // Ctrl: the group before position 3
        {3, 6, VK_LEFT, FALSE, TRUE, 0, 2, 0},    // Ctrl: the previous group
        {0, 2, VK_LEFT, FALSE, TRUE, 0, 2, 1},    // Ctrl: already the selection
        {1, 1, VK_RIGHT, FALSE, FALSE, 2, 2, 0},  // inside: one on
        {2, 2, VK_DOWN, FALSE, FALSE, 3, 3, 0},   // at a group's end: the next group's begin
        {6, 6, VK_RIGHT, FALSE, FALSE, 6, 6, 1},  // no group after the last
        {3, 4, VK_RIGHT, TRUE, FALSE, 3, 5, 0},   // the end moves on, the start stays
        {0, 2, VK_RIGHT, TRUE, FALSE, 0, 2, 0},   // clamped into the group
        {0, 0, VK_RIGHT, FALSE, TRUE, 0, 2, 0},   // Ctrl: the group after position 1
        {0, 2, VK_DOWN, FALSE, TRUE, 3, 6, 0},    // Ctrl: the next group
        {3, 6, VK_RIGHT, FALSE, TRUE, 3, 6, 1},   // Ctrl: already the selection
    };
    for (const CaretKeyCase& c : cases) {
        g_nBeeps = 0;
        edit.SendMessage(EM_SETSEL, c.nAnchor, c.nCaret);
        {
            HeldKeys keys(c.bShift, c.bCtrl);
            Key(c.nKey);
        }
        int s = -1, e = -1;
        edit.GetSel(s, e);
        SCOPED_TRACE(testing::Message() << "key " << c.nKey << " shift " << c.bShift << " ctrl " << c.bCtrl << " from "
                                        << c.nAnchor << "," << c.nCaret);
        EXPECT_EQ(c.nStart, s);
        EXPECT_EQ(c.nEnd, e);
        EXPECT_EQ(c.nBeeps, g_nBeeps);
        EXPECT_EQ(CString(L"12-345"), edit.GetValue());
    }
}

// Typing over a selection writes the character at its start and closes the
// run up behind it; a selection longer than its run beeps and selects the run.
// Delete over a selection closes the run up the same way. An upper-case edit
// stores typed letters upper-cased.
TEST_F(MaskEditTest, TypingAndDeletingOverASelectionStayInTheRun) {
    Make(L"DDD-DD", L"___-__", L"123-45");
    edit.SetSel(0, 2);
    Type(L"9");
    EXPECT_EQ(CString(L"93_-45"), edit.GetValue());
    EXPECT_EQ(CString(L"93_-45"), Shown());
    EXPECT_EQ(1, Caret());
    edit.SetSel(0, 2);
    Key(VK_DELETE);
    EXPECT_EQ(CString(L"___-45"), edit.GetValue());
    EXPECT_EQ(CString(L"___-45"), Shown());
    EXPECT_EQ(0, Caret());
    EXPECT_EQ(0, g_nBeeps);
}

// A character typed over a selection that lies after the last group beeps
// and selects the group found there: none, so the selection is removed and
// nothing changes.
TEST_F(MaskEditTest, TypingAfterTheLastGroupBeepsAndRemovesTheSelection) {
    Make(L"DD-DD--", L"__-__--", L"12-34--");
    edit.SetSel(6, 7);
    Type(L"9");
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_EQ(CString(L"12-34--"), edit.GetValue());
    EXPECT_EQ(CString(L"12-34--"), Shown());
    int s = -1, e = -1;
    edit.GetSel(s, e);
    EXPECT_EQ(s, e) << "no selection is left";
}

// A template without any input position gives no group to type into: a
// character typed over a selection from its start beeps and changes nothing
// (pulled into the group (-1, 0), the selection would start before the text
// and the mask would be read there).
TEST(MaskEdit, WithoutAnInputPositionATypedCharacterOnlyBeeps) {
    g_nBeeps = 0;
    auto* pfnOld = CQelPMaskEdit::s_pfnMessageBeep;
    CQelPMaskEdit::s_pfnMessageBeep = CountBeep;
    PopupHost host(0, 0, 300, 100);
    CQelPMaskEdit edit;
    ASSERT_TRUE(edit.SetMask(L"--", L"--", L'_'));
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 200, 24), &host, 1));
    ::SetWindowText(edit.m_hWnd, edit.GetValue());
    edit.SetSel(0, 2);
    edit.SendMessage(WM_CHAR, L'7', 1);
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_EQ(CString(L"--"), edit.GetValue());
    CQelPMaskEdit::s_pfnMessageBeep = pfnOld;
}

TEST_F(MaskEditTest, ASelectionLongerThanItsRunIsCutToTheRun) {
    Make(L"DDCC", L"____", L"12ab");
    edit.SetSel(0, 3);
    Type(L"9");
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_EQ(CString(L"12ab"), edit.GetValue());
    int s = -1, e = -1;
    edit.GetSel(s, e);
    EXPECT_EQ(0, s);
    EXPECT_EQ(2, e);
}

TEST(MaskEdit, AnUpperCaseEditStoresTypedLettersUpperCased) {
    MaskEditHost host;
    CQelPMaskEdit edit;
    ASSERT_TRUE(edit.SetMask(L"CC", L"__", L'_'));
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_UPPERCASE, CRect(0, 0, 200, 24), &host, 1));
    edit.SetSel(0, 0);
    edit.SendMessage(WM_CHAR, L'a', 1);
    edit.SendMessage(WM_CHAR, L'b', 1);
    EXPECT_EQ(CString(L"AB"), edit.GetValue());
}

// With input characters only, a paste lands at the position among the input
// characters (the literals before the selection left out) and the caret goes
// to the begin of the group found forward from there; without a mask the
// paste replaces the selection and the caret ends after the pasted text.
TEST_F(MaskEditTest, PasteInInputCharactersOnlyAndWithoutAMask) {
    Make(L"DD-DD", L"__-__", L"12-34");
    edit.EnableSetMaskedCharsOnly(TRUE);
    PutOnClipboard(host.GetSafeHwnd(), L"56");
    edit.SetSel(3, 3);
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(CString(L"12-56"), edit.GetValue());
    EXPECT_EQ(CString(L"12-56"), Shown());
    EXPECT_EQ(0, Caret()) << "the group found forward from input position 2";
    EXPECT_EQ(0, g_nBeeps);
}

TEST(MaskEdit, APasteWithoutAMaskReplacesTheSelection) {
    MaskEditHost host;
    CQelPMaskEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 24), &host, 1));
    edit.SetWindowText(L"hello");
    ASSERT_EQ(CString(L"hello"), edit.GetValue());
    PutOnClipboard(host.GetSafeHwnd(), L"XYZ");
    edit.SetSel(1, 3);
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(CString(L"hXYZlo"), edit.GetValue());
    CString shown;
    edit.GetWindowText(shown);
    EXPECT_EQ(CString(L"hXYZlo"), shown);
    int s = -1, e = -1;
    edit.GetSel(s, e);
    EXPECT_EQ(4, s);
    EXPECT_EQ(4, e);
}

namespace {
// A host that, at the first change notice of its edit, sets the edit's text
// again from inside the edit's own handling of the first text.
struct ResettingHost : PopupHost {
    ResettingHost() : PopupHost(0, 0, 300, 100) {}
    CString strAgain;
    BOOL bDone = FALSE;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == EN_CHANGE && !bDone) {
            bDone = TRUE;
            ::SetWindowText((HWND)lParam, strAgain);
        }
        return CWnd::OnCommand(wParam, lParam);
    }
};
}  // namespace

// A text set again while the edit handles a text is checked like any other:
// a fitting one becomes the value as well as the window text, one that does
// not fit is refused, so the window never shows what the value does not hold.
TEST(MaskEdit, ATextSetAgainFromAChangeNoticeIsChecked) {
    const struct {
        LPCTSTR again;
        LPCTSTR value;
    } cases[] = {{L"56-78", L"56-78"}, {L"ab-cd", L"12-34"}};
    for (const auto& c : cases) {
        ResettingHost host;
        host.strAgain = c.again;
        CQelPMaskEdit edit;
        ASSERT_TRUE(edit.SetMask(L"DD-DD", L"__-__", L'_'));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 24), &host, 1));
        host.bDone = FALSE;
        ::SetWindowText(edit.m_hWnd, L"12-34");
        EXPECT_TRUE(host.bDone) << "the edit told its parent of the change";
        EXPECT_EQ(CString(c.value), edit.GetValue()) << c.again;
        TCHAR sz[16] = {};
        *(WORD*)sz = 15;
        int n = (int)edit.SendMessage(EM_GETLINE, 0, (LPARAM)sz);
        EXPECT_EQ(CString(c.value), CString(sz, n)) << c.again;
    }
}
