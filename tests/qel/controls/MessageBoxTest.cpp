// The library's themed message box: buttons and their USER32 captions,
// icons, the close command, default button, check box result, help button,
// button widths, the text's wrap width, the mirrored button row of a
// right-to-left box, the buttons band the look asks for, an instruction over
// the text and a separated check box, right alignment, the clipboard text,
// accessibility children and a missing template.
#include <windows.h>

#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPMessageBox.h"
#include "CQelPToolBarImages.h"
#include "DibCanvas.h"
#include "RecordingVisualManager.h"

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

// The box keeps its icon as the one image of a strip at the system icon
// size, and the strip draws what the icon itself draws.
void ExpectTheStripShowsTheSystemIcon(CQelPMessageBox* pBox, LPCWSTR lpszIcon) {
    const int cx = ::GetSystemMetrics(SM_CXICON), cy = ::GetSystemMetrics(SM_CYICON);
    ASSERT_EQ(1, pBox->Icon.GetCount());
    EXPECT_EQ(CSize(cx, cy), pBox->Icon.GetImageSize());
    EXPECT_EQ(CRect(0, 0, cx, cy), CRect(CPoint(0, 0), pBox->IconRect.Size()));
    DibCanvas strip(cx, cy, RGB(255, 255, 255)), icon(cx, cy, RGB(255, 255, 255));
    QelImagePassState ps;
    ASSERT_TRUE(pBox->Icon.PrepareDrawImage(ps));
    pBox->Icon.Draw(&strip.cdc(), 0, 0, 0);
    pBox->Icon.EndDrawImage(ps);
    HICON hIcon = (HICON)::LoadImageW(NULL, lpszIcon, IMAGE_ICON, cx, cy, LR_SHARED);
    ASSERT_NE(nullptr, hIcon);
    ::DrawIconEx(icon.dc(), 0, 0, hIcon, cx, cy, 0, NULL, DI_NORMAL);
    int differing = 0, coloured = 0;
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++) {
            const COLORREF a = strip.Pixel(x, y), b = icon.Pixel(x, y);
            if (b != RGB(255, 255, 255)) coloured++;
            if (abs(GetRValue(a) - GetRValue(b)) > 3 || abs(GetGValue(a) - GetGValue(b)) > 3 ||
                abs(GetBValue(a) - GetBValue(b)) > 3)
                differing++;
        }
    EXPECT_GT(coloured, cx * cy / 8) << "the icon covers its square";
    EXPECT_EQ(0, differing);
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
                                 EXPECT_EQ(1, pBox->Icon.GetCount());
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
                        ExpectTheStripShowsTheSystemIcon(pBox, IDI_EXCLAMATION);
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

// A right-to-left box shows the row of a left-to-right box mirrored: every
// button inside the window, as far from the right edge as it stands from the
// left edge in the other box.
TEST(MessageBox, ARightToLeftBoxMirrorsItsButtonRowInsideTheWindow) {
    std::vector<CRect> rows[2];
    CRect clients[2];
    for (int rtl = 0; rtl < 2; rtl++) {
        BoxRun::Run([&] { return ShowMessageBox(NULL, L"X", L"T", MB_YESNOCANCEL | (rtl ? MB_RTLREADING : 0)); },
                    [&](CQelPMessageBox* pBox) {
                        EXPECT_EQ(rtl != 0, (pBox->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
                        pBox->GetClientRect(clients[rtl]);
                        // The client area's screen left edge: the side borders are alike.
                        CRect rectWindow;
                        pBox->GetWindowRect(rectWindow);
                        const int left = rectWindow.left + (rectWindow.Width() - clients[rtl].Width()) / 2;
                        for (UINT id : {IDYES, IDNO, IDCANCEL}) {
                            CRect rect;
                            pBox->GetDlgItem(id)->GetWindowRect(rect);
                            rect.OffsetRect(-left, -rectWindow.top);
                            rows[rtl].push_back(rect);
                        }
                        Click(pBox, IDCANCEL);
                    });
    }
    ASSERT_EQ(3u, rows[1].size());
    ASSERT_EQ(clients[0].Width(), clients[1].Width());
    const int cx = clients[1].Width();
    for (size_t i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_GE(rows[1][i].left, 0);
        EXPECT_LE(rows[1][i].right, cx);
        EXPECT_EQ(rows[0][i].left, cx - rows[1][i].right);
        EXPECT_EQ(rows[0][i].top, rows[1][i].top);
    }
}

namespace {

// A look that draws no buttons band under message boxes.
class NoBandLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(NoBandLook)
public:
    BOOL UsesMessageBoxButtonsArea() override { return FALSE; }
};
IMPLEMENT_DYNCREATE(NoBandLook, RecordingVisualManager)

}  // namespace

// A themed box draws its buttons band only while the look uses one.
TEST(MessageBox, TheButtonsBandFollowsTheLook) {
    for (bool band : {true, false}) {
        RecordingLookScope look(band ? RUNTIME_CLASS(RecordingVisualManager) : RUNTIME_CLASS(NoBandLook));
        BoxRun::Run([] { return ShowMessageBox(NULL, L"X", L"T", MB_OKCANCEL); },
                    [&](CQelPMessageBox* pBox) {
                        EXPECT_EQ(band, !pBox->ButtonsAreaRect.IsRectEmpty()) << band;
                        Click(pBox, IDCANCEL);
                    });
    }
}

// The widest text P a box of this style allows, and the instruction font's
// LOGFONT, read from a box of it.
struct BoxWidths {
    int P = 0;
    LOGFONT instruction = {};
};
BoxWidths ReadBoxWidths() {
    BoxWidths widths;
    BoxRun::Run([] { return ShowMessageBox(NULL, L"X", L"T", MB_OK | MB_ICONINFORMATION); },
                [&](CQelPMessageBox* pBox) {
                    const CRect rectWork = CQelPGlobalUtils::GetWorkAreaOf(pBox->GetSafeHwnd());
                    widths.P = rectWork.Width() - pBox->Margins.left - pBox->Margins.right - pBox->IconRect.Width() -
                               pBox->IconGap;
                    pBox->InstructionFont.GetLogFont(&widths.instruction);
                    Click(pBox, IDOK);
                });
    return widths;
}

// The text's width is searched from the caption's width in the instruction
// font (or the widest text width P when that is smaller), in steps of 10:
// the first block more than five times as wide as tall, or at least P wide;
// a text that gets there at no width below P keeps the last block measured,
// not one measured at P.
TEST(MessageBox, LongTextWrapsAtTheFirstWidthFiveTimesWiderThanTall) {
    const BoxWidths widths = ReadBoxWidths();
    ASSERT_GT(widths.P, 100);
    // A caption whose width leaves the last width tried below P 7 to 9
    // pixels short of it, so that a line at P would take one more short word.
    CFont fontInstruction;
    fontInstruction.CreateFontIndirect(&widths.instruction);
    CString longCaption;
    {
        CClientDC dc(NULL);
        CFont* pOld = dc.SelectObject(&fontInstruction);
        for (CString s = L"T"; s.GetLength() < 40 && longCaption.IsEmpty(); s += L"T")
            if ((widths.P - dc.GetTextExtent(s).cx) % 10 >= 7) longCaption = s;
        dc.SelectObject(pOld);
    }
    ASSERT_FALSE(longCaption.IsEmpty());
    struct Case {
        const wchar_t* word;
        int words;
        CString caption;
    } const cases[] = {{L"word ", 60, L"T"}, {L"i ", 9000, longCaption}};
    for (const Case& c : cases) {
        CString text;
        for (int i = 0; i < c.words; i++) text += c.word;
        BoxRun::Run([&] { return ShowMessageBox(NULL, text, c.caption, MB_OK | MB_ICONINFORMATION); },
                    [&](CQelPMessageBox* pBox) {
                        CClientDC dc(pBox);
                        CFont* pOld = dc.SelectObject(&pBox->InstructionFont);
                        const int C = dc.GetTextExtent(pBox->Caption).cx;
                        dc.SelectObject(&pBox->TextFont);
                        const int P = widths.P;
                        // Walk the widths the box may try, as a reader would.
                        CRect expected;
                        for (int w = C < P ? C : P;; w += 10) {
                            if (w >= P && !expected.IsRectEmpty()) break;
                            expected.SetRect(0, 0, w, 32676);
                            dc.DrawText(text, expected, DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK | DT_CALCRECT);
                            if (expected.Width() > 5 * expected.Height() || expected.Width() >= P) break;
                        }
                        CRect atP(0, 0, P, 32676);
                        dc.DrawText(text, atP, DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK | DT_CALCRECT);
                        dc.SelectObject(pOld);
                        EXPECT_EQ(expected.Width(), pBox->TextRect.Width()) << c.words;
                        EXPECT_EQ(expected.Height(), pBox->TextRect.Height()) << c.words;
                        EXPECT_GT(pBox->TextRect.Height(), 0);
                        if (c.words == 9000) {
                            EXPECT_LE(expected.Width(), 5 * expected.Height()) << "the ratio was never reached";
                            EXPECT_NE(atP.Width(), expected.Width()) << "the case tells the two widths apart";
                        }
                        Click(pBox, IDOK);
                    });
    }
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

// A short instruction stands on one line above the text, which starts half an
// instruction line below it; a separated check box stands below a separator
// one bottom margin under the content, a check-box gap further down, and the
// buttons follow twice that gap and the band's top extra below the box.
TEST(MessageBox, AnInstructionAboveTheTextAndASeparatedCheckBoxBelowIt) {
    int checked = 0;
    BoxRun::Run(
        [&] {
            MessageBoxParams p;
            p.lpszText = L"x";
            p.lpszCaption = L"A caption much wider than the short instruction";
            p.InstructionText = L"Short";
            p.dwStyle = MB_RETRYCANCEL;  // no icon
            p.ShowCheckBox = TRUE;
            p.CheckBoxSeparated = TRUE;
            p.CheckBoxText = L"Again";
            p.CheckBoxResult = &checked;
            return ShowMessageBoxIndirect(&p);
        },
        [](CQelPMessageBox* pBox) {
            CClientDC dc(pBox);
            CFont* pOld = dc.SelectObject(&pBox->InstructionFont);
            const CSize S = dc.GetTextExtent(L"Short");
            TEXTMETRICW tm = {};
            ::GetTextMetricsW(dc.GetSafeHdc(), &tm);
            dc.SelectObject(&pBox->TextFont);
            TEXTMETRICW tmText = {};
            ::GetTextMetricsW(dc.GetSafeHdc(), &tmText);
            const CSize X = dc.GetTextExtent(L"x");
            dc.SelectObject(pOld);
            const int L = pBox->Margins.left, T = pBox->Margins.top;
            EXPECT_EQ(CRect(L, T, L + S.cx, T + S.cy), pBox->InstructionRect);
            const int Y0 = S.cy + tm.tmHeight / 2;
            EXPECT_EQ(CRect(L, T + Y0, L + X.cx, T + Y0 + tmText.tmHeight), pBox->TextRect);

            const int H = Y0 + tmText.tmHeight;
            EXPECT_EQ(T + H + pBox->Margins.bottom, pBox->SeparatorY);
            CRect rectCheck;
            pBox->CheckBox.GetWindowRect(rectCheck);
            pBox->ScreenToClient(rectCheck);
            EXPECT_EQ(pBox->SeparatorY + pBox->CheckBoxGap, rectCheck.top);
            EXPECT_EQ(pBox->CheckBoxHeight, rectCheck.Height());
            EXPECT_EQ(L, rectCheck.left);
            CRect rectRetry;
            pBox->GetDlgItem(IDRETRY)->GetWindowRect(rectRetry);
            pBox->ScreenToClient(rectRetry);
            EXPECT_EQ(pBox->SeparatorY + pBox->CheckBoxHeight + 2 * pBox->CheckBoxGap + pBox->ButtonsAreaMargins.top,
                      rectRetry.top);
            Click(pBox, IDCANCEL);
        });
}

// MB_RIGHT sets the text and the instruction flush with the content's right
// edge (the client width less the right margin) and draws them right-aligned.
TEST(MessageBox, RightAlignmentMovesTextAndInstructionToTheRightEdge) {
    BoxRun::Run(
        [] {
            MessageBoxParams p;
            p.lpszText = L"x";
            p.lpszCaption = L"A caption much wider than the short instruction";
            p.InstructionText = L"i";
            p.dwStyle = MB_RETRYCANCEL | MB_RIGHT;
            return ShowMessageBoxIndirect(&p);
        },
        [](CQelPMessageBox* pBox) {
            CRect client;
            pBox->GetClientRect(client);
            const int right = client.Width() - pBox->Margins.right;
            EXPECT_EQ(right, pBox->TextRect.right);
            EXPECT_EQ(right, pBox->InstructionRect.right);
            EXPECT_GT(pBox->TextRect.left, pBox->Margins.left) << "the button row is wider than the text";
            EXPECT_NE(0u, pBox->TextFlags & DT_RIGHT);
            Click(pBox, IDCANCEL);
        });
}
