// The library's themed message box: buttons and their USER32 captions,
// icons, the close command, default button, check box result, help button,
// button widths, the text's wrap width, the clipboard text, accessibility
// children and a missing template.
#include <windows.h>

#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <vector>

#include "CQelPMessageBox.h"

namespace {

// The caption a standard button should have: USER32's string when this
// system ships it (Wine's USER32 may have no string table entry), else the
// box's own default caption.
CString User32String(UINT id, LPCWSTR fallback) {
    wchar_t buf[256] = {};
    ::LoadStringW(::GetModuleHandleW(L"user32.dll"), id, buf, 255);
    return buf[0] != 0 ? CString(buf) : CString(fallback);
}

CString NoMnemonics(CString s) {
    s.Replace(L"&&", L"\x1");
    s.Remove(L'&');
    s.Replace(L"\x1", L"&");
    return s;
}

// Runs act on the first message box of this thread once it is up, while
// show() runs the box's modal loop; answers what show() returned.
struct BoxRun {
    static std::function<void(CQelPMessageBox*)> action;
    static UINT_PTR timer;
    static BOOL CALLBACK Find(HWND hwnd, LPARAM lParam) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPMessageBox)) && ::IsWindowVisible(hwnd)) {
            *reinterpret_cast<CQelPMessageBox**>(lParam) = static_cast<CQelPMessageBox*>(pWnd);
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        CQelPMessageBox* pBox = NULL;
        ::EnumThreadWindows(::GetCurrentThreadId(), Find, (LPARAM)&pBox);
        if (pBox == NULL || !action) return;
        ::KillTimer(NULL, timer);
        auto act = action;
        action = nullptr;
        act(pBox);
    }
    static int Run(const std::function<int()>& show, const std::function<void(CQelPMessageBox*)>& act) {
        action = act;
        timer = ::SetTimer(NULL, 0, 20, Tick);
        int result = show();
        ::KillTimer(NULL, timer);
        action = nullptr;
        return result;
    }
};
std::function<void(CQelPMessageBox*)> BoxRun::action;
UINT_PTR BoxRun::timer = 0;

void Click(CQelPMessageBox* pBox, UINT id) {
    CWnd* pButton = pBox->GetDlgItem(id);
    ASSERT_NE(nullptr, pButton) << "button " << id;
    pBox->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)pButton->GetSafeHwnd());
}

void PressEsc(CQelPMessageBox* pBox) { pBox->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

std::vector<UINT> ButtonIds(CQelPMessageBox* pBox) {
    std::vector<UINT> ids;
    for (INT_PTR i = 0; i < pBox->Buttons.GetSize(); i++) ids.push_back(pBox->Buttons[i]->GetDlgCtrlID());
    return ids;
}

}  // namespace

TEST(MessageBox, YesNoQuestionHasUser32CaptionsAGreyedCloseAndIgnoresEsc) {
    int result = BoxRun::Run([] { return ShowMessageBox(NULL, L"继续吗?", L"T", 36); },
                             [](CQelPMessageBox* pBox) {
                                 EXPECT_EQ((std::vector<UINT>{IDYES, IDNO}), ButtonIds(pBox));
                                 CString yes, no;
                                 pBox->GetDlgItem(IDYES)->GetWindowText(yes);
                                 pBox->GetDlgItem(IDNO)->GetWindowText(no);
                                 EXPECT_EQ(User32String(805, L"&Yes"), yes);
                                 EXPECT_EQ(User32String(806, L"&No"), no);
                                 EXPECT_NE(nullptr, pBox->Icon);
                                 EXPECT_EQ((DWORD)MB_ICONQUESTION, pBox->Params.dwStyle & MB_ICONMASK);
                                 UINT state = pBox->GetSystemMenu(FALSE)->GetMenuState(SC_CLOSE, MF_BYCOMMAND);
                                 EXPECT_TRUE(state & MF_GRAYED);
                                 PressEsc(pBox);
                                 EXPECT_TRUE(::IsWindow(pBox->GetSafeHwnd()) && pBox->IsWindowVisible())
                                     << "Esc does nothing without Cancel";
                                 Click(pBox, IDNO);
                             });
    EXPECT_EQ(IDNO, result);
}

TEST(MessageBox, APlainBoxGetsTheExclamationIconAndEscGivesOk) {
    int result =
        BoxRun::Run([] { return ShowMessageBox(NULL, L"X", L"T", 0); },
                    [](CQelPMessageBox* pBox) {
                        EXPECT_EQ((DWORD)MB_ICONEXCLAMATION, pBox->Params.dwStyle & MB_ICONMASK);
                        EXPECT_NE(nullptr, pBox->Icon);
                        EXPECT_TRUE(pBox->CancelAllowed);
                        EXPECT_FALSE(pBox->GetSystemMenu(FALSE)->GetMenuState(SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
                        PressEsc(pBox);
                    });
    EXPECT_EQ(IDOK, result);
}

TEST(MessageBox, SecondDefaultButtonIsFocusedAndDefault) {
    UINT focused = 0;
    LRESULT defId = 0;
    BoxRun::Run([] { return ShowMessageBox(NULL, L"X", L"T", MB_YESNOCANCEL | MB_DEFBUTTON2); },
                [&](CQelPMessageBox* pBox) {
                    HWND hFocus = ::GetFocus();
                    focused = hFocus ? ::GetDlgCtrlID(hFocus) : 0;
                    defId = pBox->SendMessage(DM_GETDEFID);
                    EXPECT_EQ(1, pBox->SendMessage(DM_SETDEFID, IDCANCEL));
                    EXPECT_EQ(MAKELONG(IDCANCEL, DC_HASDEFID), pBox->SendMessage(DM_GETDEFID));
                    Click(pBox, IDCANCEL);
                });
    EXPECT_EQ((UINT)IDNO, focused);
    EXPECT_EQ(MAKELONG(IDNO, DC_HASDEFID), defId);
}

TEST(MessageBox, CheckBoxResultIsTheEndingIdWhenChecked) {
    for (int checked = 0; checked < 2; checked++) {
        int stored = checked;  // the box starts checked as the result says
        int result = BoxRun::Run([&] { return ShowMessageBox(NULL, L"X", L"T", 36, L"不再询问", &stored); },
                                 [&](CQelPMessageBox* pBox) {
                                     ASSERT_NE(nullptr, pBox->CheckBox.GetSafeHwnd());
                                     EXPECT_EQ(checked ? BST_CHECKED : BST_UNCHECKED, pBox->CheckBox.GetCheck());
                                     Click(pBox, IDNO);
                                 });
        EXPECT_EQ(IDNO, result);
        EXPECT_EQ(checked ? IDNO : 0, stored) << "checked " << checked;
    }
}

TEST(MessageBox, HelpStyleAddsAHelpButtonAndCustomButtonsFollow) {
    BoxRun::Run(
        [] {
            MessageBoxParams p;
            p.lpszText = L"X";
            p.lpszCaption = L"T";
            p.dwStyle = MB_OKCANCEL | MB_HELP;
            p.CustomButtonIds[0] = IDRETRY;  // a standard id without caption: USER32's
            p.CustomButtonIds[1] = 300;
            p.CustomButtonTexts[1] =
                L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"
                L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
            return ShowMessageBoxIndirect(&p);
        },
        [](CQelPMessageBox* pBox) {
            EXPECT_EQ((std::vector<UINT>{IDOK, IDCANCEL, IDHELP, IDRETRY, 300}), ButtonIds(pBox));
            CString retry;
            pBox->GetDlgItem(IDRETRY)->GetWindowText(retry);
            EXPECT_EQ(User32String(803, L"&Retry"), retry);
            CRect rect;
            pBox->GetDlgItem(300)->GetWindowRect(rect);
            EXPECT_EQ(522, rect.Width()) << "a caption over 512 px";
            pBox->GetDlgItem(IDOK)->GetWindowRect(rect);
            EXPECT_EQ(pBox->MinButtonWidth, rect.Width());
            Click(pBox, IDCANCEL);
        });
}

TEST(MessageBox, LongTextWrapsAtTheFirstWidthFiveTimesWiderThanTall) {
    CString text;
    for (int i = 0; i < 60; i++) text += L"word ";
    BoxRun::Run([&] { return ShowMessageBox(NULL, text, L"T", MB_OK | MB_ICONINFORMATION); },
                [&](CQelPMessageBox* pBox) {
                    CClientDC dc(pBox);
                    CFont* pOld = dc.SelectObject(&pBox->TextFont);
                    int C = dc.GetTextExtent(pBox->Caption).cx;
                    // Walk the widths the box may try, as a reader would.
                    int expectedWidth = 0, expectedHeight = 0;
                    for (int w = C;; w += 10) {
                        CRect r(0, 0, w, 32676);
                        dc.DrawText(text, r, DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK | DT_CALCRECT);
                        if (r.Width() > 5 * r.Height()) {
                            expectedWidth = r.Width();
                            expectedHeight = r.Height();
                            break;
                        }
                        ASSERT_LT(w, 4000);
                    }
                    dc.SelectObject(pOld);
                    EXPECT_EQ(expectedWidth, pBox->TextRect.Width());
                    EXPECT_EQ(expectedHeight, pBox->TextRect.Height());
                    EXPECT_GT(pBox->TextRect.Height(), 0);
                    Click(pBox, IDOK);
                });
}

TEST(MessageBox, ClipboardTextListsCaptionTextAndButtons) {
    BoxRun::Run([] { return ShowMessageBox(NULL, L"X", L"T", 36); },
                [](CQelPMessageBox* pBox) {
                    CString dash = L"---------------------------\r\n";
                    CString expected = dash + L"T\r\n" + dash + L"X\r\n" + dash + L"[ " +
                                       NoMnemonics(User32String(805, L"&Yes")) + L" ] [ " +
                                       NoMnemonics(User32String(806, L"&No")) + L" ] \r\n" + dash;
                    EXPECT_EQ(expected, pBox->GetClipboardText());
                    Click(pBox, IDYES);
                });
}

TEST(MessageBox, TextAndInstructionAreStaticAccessibleChildren) {
    BoxRun::Run([] { return ShowMessageBox(NULL, L"正文", L"T", MB_OK, NULL, NULL, L"说明"); },
                [](CQelPMessageBox* pBox) {
                    long base = 0;
                    ASSERT_EQ(S_OK, pBox->CQelPDialog::get_accChildCount(&base));
                    long count = 0;
                    ASSERT_EQ(S_OK, pBox->get_accChildCount(&count));
                    EXPECT_EQ(base + 2, count);
                    VARIANT v;
                    v.vt = VT_I4;
                    v.lVal = base + 1;
                    VARIANT role = {}, state = {};
                    EXPECT_EQ(S_OK, pBox->get_accRole(v, &role));
                    EXPECT_EQ(41, role.lVal);
                    EXPECT_EQ(S_OK, pBox->get_accState(v, &state));
                    EXPECT_EQ(0x40, state.lVal);
                    BSTR name = NULL;
                    EXPECT_EQ(S_OK, pBox->get_accName(v, &name));
                    EXPECT_STREQ(L"正文", name);
                    ::SysFreeString(name);
                    v.lVal = base + 2;
                    EXPECT_EQ(S_OK, pBox->get_accName(v, &name));
                    EXPECT_STREQ(L"说明", name);
                    ::SysFreeString(name);
                    IDispatch* pDisp = NULL;
                    EXPECT_EQ(S_FALSE, pBox->get_accChild(v, &pDisp));
                    CRect rect = pBox->TextRect;
                    pBox->ClientToScreen(rect);
                    VARIANT hit = {};
                    EXPECT_EQ(S_OK, pBox->accHitTest(rect.CenterPoint().x, rect.CenterPoint().y, &hit));
                    EXPECT_EQ(base + 1, hit.lVal);
                    Click(pBox, IDOK);
                });
    BoxRun::Run([] { return ShowMessageBox(NULL, L"正文", L"T", MB_OK); },
                [](CQelPMessageBox* pBox) {
                    long base = 0, count = 0;
                    pBox->CQelPDialog::get_accChildCount(&base);
                    pBox->get_accChildCount(&count);
                    EXPECT_EQ(base + 1, count) << "the text alone";
                    Click(pBox, IDOK);
                });
}

TEST(MessageBox, AMissingTemplateGivesMinusOne) {
    MessageBoxParams p;
    p.lpszText = L"X";
    CQelPMessageBox box(&p);
    box.m_lpszTemplateName = MAKEINTRESOURCEW(17399);
    EXPECT_EQ(-1, box.DoModal());
}
