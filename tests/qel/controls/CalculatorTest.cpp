// The calculator: the display after key sequences, the keyboard codes, the
// layout of its grid and the popup of an edit in calculator mode.
#include <windows.h>

#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CQelPCalculator.h"
#include "CQelPCalculatorPopup.h"
#include "CQelPEdit.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

struct CalculatorHost : PopupHost {
    CalculatorHost() : PopupHost(50, 50, 400, 300) {}
};

std::vector<std::wstring> Split(const wchar_t* text) {
    std::wistringstream in(text);
    std::vector<std::wstring> parts;
    for (std::wstring s; in >> s;) parts.push_back(s);
    return parts;
}

// Chooses the key with this label, as a click does.
void Press(CQelPCalculator& calc, const std::wstring& label) {
    for (int i = 1; i < calc.GetCount(); i++) {
        if (calc.GetButton(i)->m_strText == label.c_str()) {
            calc.OnChooseButton(calc.GetButton(i));
            return;
        }
    }
    ADD_FAILURE() << "no key " << CStringA(label.c_str()).GetString();
}

class CalculatorTest : public ::testing::Test {
protected:
    void Make(const CList<UINT, UINT>* pExtended = NULL, CRect rect = CRect(0, 0, 250, 250)) {
        if (pExtended != NULL) calc.SetExtendedCommands(*pExtended);
        ASSERT_TRUE(calc.Create(&host, rect, 100));
    }
    CalculatorHost host;
    CQelPCalculator calc;
};

}  // namespace

// The display after each key: "~" where the row does not care.
TEST_F(CalculatorTest, DisplayAfterKeys) {
    CList<UINT, UINT> lstExtended;
    lstExtended.AddTail(QelCalc_Exp);
    Make(&lstExtended);
    struct {
        const wchar_t* keys;
        const wchar_t* shown;
    } rows[] = {
        {L"9 - 2 = =", L"9 9 2 7 5"},
        {L"8 / 2 = =", L"~ ~ ~ 4 2"},
        {L"2 + 3 = =", L"~ ~ ~ 5 8"},
        {L"2 + - 3 =", L"~ ~ ~ 3 -1"},
        {L"5 0 + 1 0 % =", L"~ 50 ~ ~ 10 5 55"},
        {L"1 / 3 =", L"~ ~ ~ 0.3333333333333333"},
        {L"2 . 5 * 2 =", L"2 2. 2.5 ~ ~ 5"},
        {L"0 . 1 + 0 . 2 =", L"~ ~ ~ ~ ~ ~ ~ 0.3"},
        {L". . 5", L"0. 0. 0.5"},
        {L"0 0 7 <-", L"0 0 7 0"},
        {L"2 + 3 = <-", L"~ ~ ~ 5 5"},
        {L"1 / 0 = 5 CE", L"~ ~ ~ Error Error 0"},
        // A failed division still makes + the pending operator: after CE,
        // = adds to the operand the error left (0), 8 / 3 no more.
        {L"8 / 0 + CE 3 =", L"~ ~ ~ Error 0 3 3"},
        {L"4 +/- Sqrt", L"~ -4 Error"},
        {L"2 + 3 M+ = MR", L"~ ~ ~ 5 7 5"},  // M+ leaves the operator pending
        {L"1 0 0 0 Exp", L"~ ~ ~ 1000 Error"},
        {L"1 0 0 0 0 0 0 0 0 0 0 0 * =", L"~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ 100000000000 ~ 10000000000000000000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(CStringA(row.keys).GetString());
        Press(calc, L"C");
        Press(calc, L"MC");
        std::vector<std::wstring> keys = Split(row.keys), shown = Split(row.shown);
        ASSERT_EQ(keys.size(), shown.size());
        for (size_t i = 0; i < keys.size(); i++) {
            Press(calc, keys[i]);
            if (shown[i] != L"~") {
                EXPECT_EQ(CString(shown[i].c_str()), calc.GetDisplayText()) << "after key " << i;
            }
        }
    }
}

// M+ applies the pending operation: 2 + 3 M+ shows 5 with the memory mark;
// the operator stays pending, so a following = adds the 2 once more.
TEST_F(CalculatorTest, MemoryAddAppliesThePendingOperationAndKeepsIt) {
    Make();
    for (const wchar_t* key : {L"2", L"+", L"3", L"M+"}) Press(calc, key);
    EXPECT_EQ(CString(L"5"), calc.GetDisplayText());
    EXPECT_TRUE(calc.HasMemory());
    CCalculatorDisplay* pDisplay = DYNAMIC_DOWNCAST(CCalculatorDisplay, calc.GetButton(0));
    ASSERT_NE(nullptr, pDisplay);
    EXPECT_TRUE(pDisplay->m_bMemory);
    Press(calc, L"=");
    EXPECT_EQ(CString(L"7"), calc.GetDisplayText());
    Press(calc, L"MC");
    EXPECT_FALSE(pDisplay->m_bMemory);
}

// A format without a decimal point keeps the zeros of the number; a format
// that is not one floating-point conversion is not taken.
TEST_F(CalculatorTest, TheDisplayFormatKeepsWholeNumbersAndRefusesOtherConversions) {
    Make();
    calc.SetFormat(L"%.0lf");
    const struct {
        double value;
        const wchar_t* shown;
    } cases[] = {{100, L"100"}, {0, L"0"}, {2.6, L"3"}, {-40, L"-40"}};
    for (const auto& c : cases) {
        calc.SetValue(c.value);
        EXPECT_EQ(CString(c.shown), calc.GetDisplayText()) << c.value;
    }
    calc.SetFormat(L"%.2lf%%");
    calc.SetValue(5);
    EXPECT_EQ(CString(L"5.00%"), calc.GetDisplayText());
    for (const wchar_t* bad : {L"%s", L"%d", L"%lf %lf", L"%*.2lf", L"%n", L"value", L"%.2Lf", L"%"}) {
        EXPECT_FALSE(CQelPCalculator::IsValueFormat(bad)) << CStringA(bad).GetString();
        calc.SetFormat(bad);
        calc.SetValue(2.5);
        EXPECT_EQ(CString(L"2.50%"), calc.GetDisplayText()) << "the format stays " << CStringA(bad).GetString();
    }
    for (const wchar_t* good : {L"%lf", L"%.16lf", L"%+08.3f", L"%g", L"%le", L"= %.1f %%"})
        EXPECT_TRUE(CQelPCalculator::IsValueFormat(good)) << CStringA(good).GetString();
}

// Create makes a child control at the rectangle: top-aligned, without gripper
// and borders, sized as given.
TEST_F(CalculatorTest, CreateMakesAChildControlWithoutGripperOrBorders) {
    Make(NULL, CRect(10, 20, 260, 270));
    EXPECT_EQ(0u, calc.GetBarStyle() & (CBRS_GRIPPER | CBRS_BORDER_ANY));
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, calc.GetBarStyle() & CBRS_ALIGN_ANY);
    CRect rect;
    calc.GetWindowRect(&rect);
    host.ScreenToClient(&rect);
    EXPECT_EQ(CRect(10, 20, 260, 270), rect);
    EXPECT_EQ(&host, calc.GetCommandTarget());
}

// Above 10^22 in magnitude the value is shown in exponent form.
// A look that keeps the calculator whose display it was asked to draw.
class DisplayOwnerLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(DisplayOwnerLook)
public:
    static CQelPCalculator* pLastCalculator;
    static int nCalls;
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) override {
        pLastCalculator = pCalculator;
        ++nCalls;
        return RecordingVisualManager::OnDrawCalculatorDisplay(pDC, rect, pCalculator);
    }
};
CQelPCalculator* DisplayOwnerLook::pLastCalculator = NULL;
int DisplayOwnerLook::nCalls = 0;
IMPLEMENT_DYNCREATE(DisplayOwnerLook, RecordingVisualManager)

// A painted calculator names itself to the look that draws its display, so
// that a look can tell a calculator placed in a dialog from others.
TEST_F(CalculatorTest, ThePaintedDisplayNamesItsCalculatorToTheLook) {
    RecordingLookScope look(RUNTIME_CLASS(DisplayOwnerLook));
    Make();
    DisplayOwnerLook::pLastCalculator = NULL;
    DisplayOwnerLook::nCalls = 0;
    calc.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    EXPECT_EQ(1, DisplayOwnerLook::nCalls);
    EXPECT_EQ(&calc, DisplayOwnerLook::pLastCalculator);
}

// The calculator paints as a toolbar: its background is the look's bar fill
// alone, with no face colour of its own under it, and its non-client
// painting is the toolbar's (the look's bar border), wherever it stands.
TEST_F(CalculatorTest, ItPaintsAsAToolbarDoes) {
    RecordingLookScope look;
    Make();
    CRect client;
    calc.GetClientRect(&client);
    look.ClearLog();
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    calc.DoPaint(&canvas.cdc());
    EXPECT_EQ(1, look.Count(QelVMSlot_OnFillBarBackground));
    EXPECT_EQ(0, canvas.Count(g_QelGlobalData.clrBtnFace)) << "no face colour of its own";
    look.ClearLog();
    calc.SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawBarBorder));
}

// The command names are one process-wide map, filled on first use.
TEST(CalculatorNames, OneProcessWideMapHoldsTheCommandNames) {
    CQelPCalculator calc;
    EXPECT_EQ(26, (int)QelCalculatorCommandNames.GetCount());
    CString strName;
    ASSERT_TRUE(QelCalculatorCommandNames.Lookup(59, strName));
    EXPECT_EQ(CString(L"Pi"), strName);
    EXPECT_EQ(CString(L"Sqrt"), CQelPCalculator::GetCommandName(12));
    EXPECT_EQ(CString(), CQelPCalculator::GetCommandName(17)) << "no such command";
}

// A look that answers the key text colour by the key's kind.
class KeyColourLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(KeyColourLook)
public:
    static COLORREF s_clrDigits;
    static COLORREF Of(BOOL bUser, int nCommand) {
        return bUser ? RGB(0, 0, 200) : nCommand == 0 ? s_clrDigits : RGB(0, 200, 0);
    }
    COLORREF GetCalculatorButtonTextColor(BOOL bUser, int nCommand) override {
        RecordingVisualManager::GetCalculatorButtonTextColor(bUser, nCommand);
        return Of(bUser, nCommand);
    }
};
COLORREF KeyColourLook::s_clrDigits = RGB(200, 0, 0);
IMPLEMENT_DYNCREATE(KeyColourLook, RecordingVisualManager)

// With a key strip (black glyphs) the keys draw their images, centred, from
// the copy recoloured for their kind: digits and the point in the digits'
// colour, other commands in the commands' colour (the user keys' copy in
// theirs); a theme change recolours the copies. At 256 colours the keys draw
// their texts. The strip has images of 25 x 20.
TEST_F(CalculatorTest, KeysDrawTheirImagesRecolouredForTheirKind) {
    RecordingLookScope look(RUNTIME_CLASS(KeyColourLook));
    KeyColourLook::s_clrDigits = RGB(200, 0, 0);
    look.Set(QelVMSlot_OnFillCalculatorButton, TRUE);
    CStringList user;
    user.AddTail(L"&Tax");
    calc.SetAdditionalCommands(user);
    Make();
    EXPECT_EQ(CSize(25, 20), calc.m_KeyImages.GetImageSize());
    EXPECT_EQ(0, calc.m_KeyImages.GetCount()) << "the library ships no key strip";
    // A 24-bit strip of 36 images, each a black 5 x 4 block in the middle of grey.
    const COLORREF grey = RGB(192, 192, 192);
    HBITMAP hbm = SolidBitmap24(36 * 25, 20, grey);
    ASSERT_NE(nullptr, hbm);
    {
        HDC mem = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(mem, hbm);
        for (int i = 0; i < 36; i++) ::PatBlt(mem, i * 25 + 10, 8, 5, 4, BLACKNESS);
        ::SelectObject(mem, old);
        ::DeleteDC(mem);
    }
    calc.m_KeyImages.SetImageSize(CSize(25, 20));
    calc.m_KeyImages.SetTransparentColor(grey);
    ASSERT_GE(calc.m_KeyImages.AddImage(hbm), 0);
    ::DeleteObject(hbm);
    ASSERT_EQ(36, calc.m_KeyImages.GetCount());
    calc.SendMessage(QelM_CHANGEVISUALMANAGER);
    ASSERT_EQ(36, calc.m_KeyImagesDigits.GetCount());

    DisplayRecordScope display;
    // Centred in the rectangle less its odd bottom row, the block stands at
    // (10 + 10, 10 + 8).
    const CRect block(20, 18, 25, 22);
    auto Draw = [&](CCalculatorButton* pKey) {
        auto canvas = std::make_unique<DibCanvas>(45, 41, RGB(255, 255, 255));
        calc.DrawKey(&canvas->cdc(), CRect(0, 0, 45, 41), pKey, QelCalcKey_Normal);
        return canvas;
    };
    const struct {
        CCalculatorButton* key;
        COLORREF colour;
    } cases[] = {{calc.FindKey(7, TRUE), RGB(200, 0, 0)},
                 {calc.FindKey(QelCalc_Point), RGB(200, 0, 0)},
                 {calc.FindKey(QelCalc_Add), RGB(0, 200, 0)}};
    for (const auto& c : cases) {
        ASSERT_NE(nullptr, c.key);
        g_QelGlobalData.nBitsPerPixel = 32;
        auto shown = Draw(c.key);
        EXPECT_EQ(20, shown->Count(c.colour, block)) << CStringA(c.key->m_strText).GetString();
        EXPECT_EQ(20, shown->CountOther(RGB(255, 255, 255))) << "the strip's grey is transparent";
        g_QelGlobalData.nBitsPerPixel = 8;
        auto text = Draw(c.key);
        EXPECT_NE(20, text->Count(c.colour, block)) << "at 256 colours the text";
        EXPECT_GT(text->CountOther(RGB(255, 255, 255)), 0);
    }
    g_QelGlobalData.nBitsPerPixel = 32;
    // A user key has no image of the strip (it draws its text); the user keys'
    // copy is recoloured in their colour all the same.
    CCalculatorButton* pUser = calc.FindKey(QelCalc_FirstUser);
    ASSERT_NE(nullptr, pUser);
    EXPECT_EQ(-1, pUser->m_nImageIndex);
    DibCanvas userCopy(25, 20, RGB(255, 255, 255));
    calc.m_KeyImagesUser.DrawEx(&userCopy.cdc(), CRect(0, 0, 25, 20), 0);
    EXPECT_EQ(20, userCopy.Count(RGB(0, 0, 200), CRect(10, 8, 15, 12)));
    // A theme change recolours the copies with the look's new colours.
    KeyColourLook::s_clrDigits = RGB(200, 100, 0);
    calc.SendMessage(QelM_CHANGEVISUALMANAGER);
    auto recoloured = Draw(calc.FindKey(7, TRUE));
    for (int y = block.top; y < block.bottom; y++)
        for (int x = block.left; x < block.right; x++)
            EXPECT_TRUE(NearColor(RGB(200, 100, 0), recoloured->Pixel(x, y))) << x << "," << y;
    KeyColourLook::s_clrDigits = RGB(200, 0, 0);
}

TEST_F(CalculatorTest, LargeValuesInExponentForm) {
    Make();
    Press(calc, L"1");
    for (int i = 0; i < 11; i++) Press(calc, L"0");
    Press(calc, L"*");
    Press(calc, L"=");
    Press(calc, L"=");
    CString strShown = calc.GetDisplayText();
    CString strExpected;
    strExpected.Format(L"%le", 1e33);
    EXPECT_EQ(strExpected, strShown);
    EXPECT_EQ(0, strShown.Find(L"1.000000e+0"));
}

// The error state leaves only through CE and C.
TEST_F(CalculatorTest, ErrorAcceptsOnlyClearKeys) {
    Make();
    for (const wchar_t* key : {L"1", L"/", L"0", L"="}) Press(calc, key);
    ASSERT_TRUE(calc.IsError());
    for (const wchar_t* key : {L"7", L"+", L"MR", L"Sqrt", L"."}) Press(calc, key);
    EXPECT_EQ(CString(L"Error"), calc.GetDisplayText());
    Press(calc, L"C");
    EXPECT_FALSE(calc.IsError());
    EXPECT_EQ(CString(L"0"), calc.GetDisplayText());
}

// Keyboard codes choose keys as the key table binds them; without an owner
// edit Esc is the C key.
TEST_F(CalculatorTest, KeyboardCodes) {
    Make();
    struct {
        UINT key;
        BOOL bVirtual;
        const wchar_t* shown;
    } steps[] = {
        {'4', FALSE, L"4"},      {VK_F9, TRUE, L"-4"}, {VK_ESCAPE, TRUE, L"0"},
        {'9', FALSE, L"9"},      {'@', FALSE, L"3"},   {'r', FALSE, L"0.3333333333333333"},
        {VK_DELETE, TRUE, L"0"}, {',', FALSE, L"0."},  {'5', FALSE, L"0.5"},
        {VK_BACK, TRUE, L"0."},  {'*', FALSE, L"0"},   {'4', FALSE, L"4"},
        {VK_RETURN, TRUE, L"0"}, {'%', FALSE, L"0"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        EXPECT_TRUE(calc.OnCalcKey(s.key, s.bVirtual));
        EXPECT_EQ(CString(s.shown), calc.GetDisplayText());
    }
    // Codes bound to the other message kind, and unbound codes, choose nothing.
    EXPECT_FALSE(calc.OnCalcKey('7', TRUE));
    EXPECT_FALSE(calc.OnCalcKey(VK_F9, FALSE));
    EXPECT_FALSE(calc.OnCalcKey('x', FALSE));
}

// The grid: "<-" beside the display above the last column, margins 3 from
// 150 x 150 and 1 below, keys at least 25 wide; three user keys make 6 rows.
TEST_F(CalculatorTest, Layout) {
    Make();
    EXPECT_EQ(5, calc.GetRows());
    EXPECT_EQ(3, calc.GetHorzMargin());
    CCalculatorButton* pBack = calc.FindKey(QelCalc_Backspace);
    CCalculatorButton* pCE = calc.FindKey(QelCalc_ClearEntry);
    CCalculatorButton* pMC = calc.FindKey(QelCalc_MemoryClear);
    ASSERT_TRUE(pBack && pCE && pMC);
    EXPECT_EQ(pCE->Rect().left, pBack->Rect().left);
    EXPECT_EQ(pCE->Rect().right, pBack->Rect().right);
    EXPECT_LT(pBack->Rect().bottom, pMC->Rect().top);
    EXPECT_LT(calc.GetButton(0)->Rect().right, pBack->Rect().left);
    EXPECT_EQ(pMC->Rect().top, pCE->Rect().top);
    EXPECT_GT(calc.FindKey(7, TRUE)->Rect().top, pMC->Rect().top);

    calc.SetWindowPos(NULL, 0, 0, 120, 200, SWP_NOZORDER);
    EXPECT_EQ(1, calc.GetHorzMargin());
    EXPECT_GE(calc.FindKey(7, TRUE)->Rect().Width() + 2, 25);

    CStringList lstUser;
    for (LPCTSTR s : {L"&Tax", L"Net", L"Gro&ss"}) lstUser.AddTail(s);
    calc.SetAdditionalCommands(lstUser);
    EXPECT_EQ(6, calc.GetRows());
    CCalculatorButton* pTax = calc.FindKey(QelCalc_FirstUser);
    ASSERT_NE(nullptr, pTax);
    EXPECT_EQ((UINT)'t', pTax->m_uiKey);
    EXPECT_EQ(0u, calc.FindKey(QelCalc_FirstUser + 1)->m_uiKey);
    EXPECT_EQ((UINT)'s', calc.FindKey(QelCalc_FirstUser + 2)->m_uiKey);
}

// The mouse highlights the key under it, keeps it while it moves over that
// key, moves it to the next key and clears it when it leaves the window.
TEST_F(CalculatorTest, TheMouseHighlightsTheKeyUnderItUntilItLeaves) {
    Make();
    auto indexOf = [&](CCalculatorButton* pKey) {
        for (int i = 0; i < calc.GetCount(); i++)
            if (calc.GetButton(i) == pKey) return i;
        return -1;
    };
    CCalculatorButton* pSeven = calc.FindKey(7, TRUE);
    CCalculatorButton* pEight = calc.FindKey(8, TRUE);
    ASSERT_TRUE(pSeven != NULL && pEight != NULL);
    const CPoint seven = pSeven->Rect().CenterPoint(), eight = pEight->Rect().CenterPoint();
    calc.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(seven.x, seven.y));
    EXPECT_EQ(indexOf(pSeven), calc.GetHighlightedIndex());
    calc.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(seven.x + 1, seven.y));
    EXPECT_EQ(indexOf(pSeven), calc.GetHighlightedIndex()) << "a second move over the key took its highlight";
    calc.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(eight.x, eight.y));
    EXPECT_EQ(indexOf(pEight), calc.GetHighlightedIndex());
    calc.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(-1, calc.GetHighlightedIndex());
}

namespace {

// The centre of the key with this label.
CPoint KeyCentre(CQelPCalculator& calc, const wchar_t* label) {
    for (int i = 1; i < calc.GetCount(); i++)
        if (calc.GetButton(i)->m_strText == label) return calc.GetButton(i)->Rect().CenterPoint();
    ADD_FAILURE() << "no key " << CStringA(label).GetString();
    return CPoint(-1, -1);
}

void ClickKey(CQelPCalculator& calc, const wchar_t* label) {
    const CPoint pt = KeyCentre(calc, label);
    calc.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    calc.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

// A calculator whose toolbar layout can be suppressed.
class SuppressibleCalculator : public CQelPCalculator {
public:
    using CQelPToolBar::m_bSuppressLayout;
};

}  // namespace

// Clicks go through the toolbar: a press holds the key pressed under the
// captured mouse, a release over it chooses it; a release elsewhere chooses
// nothing and leaves no key pressed.
TEST_F(CalculatorTest, ClickedKeysAreChosenOnReleaseUnderTheCapturedMouse) {
    Make();
    for (const wchar_t* key : {L"7", L"+", L"8", L"="}) ClickKey(calc, key);
    EXPECT_EQ(CString(L"15"), calc.GetDisplayText());

    CCalculatorButton* pNine = calc.FindKey(9, TRUE);
    ASSERT_NE(nullptr, pNine);
    const CPoint nine = pNine->Rect().CenterPoint();
    calc.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(nine.x, nine.y));
    EXPECT_EQ(calc.GetSafeHwnd(), ::GetCapture()) << "the toolbar tracks the press";
    EXPECT_NE(0u, pNine->m_nStyle & TBBS_PRESSED);
    calc.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-20, -20));
    calc.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-20, -20));
    EXPECT_EQ(0u, pNine->m_nStyle & TBBS_PRESSED);
    EXPECT_NE(calc.GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(CString(L"15"), calc.GetDisplayText()) << "a release outside the key chooses nothing";
}

// A click takes the focus, and the highlight still follows the mouse: over
// the space between the keys no key stays highlighted.
TEST_F(CalculatorTest, AfterAClickTheHighlightLeavesTheKeyForTheSpaceBesideIt) {
    Make();
    ClickKey(calc, L"7");
    EXPECT_EQ(calc.GetSafeHwnd(), ::GetFocus());
    const CPoint seven = KeyCentre(calc, L"7");
    calc.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(seven.x, seven.y + 1));
    ASSERT_GE(calc.GetHighlightedIndex(), 0);
    calc.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));
    EXPECT_EQ(-1, calc.GetHighlightedIndex());
}

// The prompt of every key is the calculator's command id; the toolbar asks
// the calculator's own text-label, separator and prompt answers.
TEST_F(CalculatorTest, KeysPromptTheCommandIdAndTheToolbarSeesTheCalculatorsAnswers) {
    Make();
    MessageRecorder recorder(host.GetSafeHwnd());
    const CPoint eight = KeyCentre(calc, L"8");
    calc.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(eight.x, eight.y));
    std::vector<WPARAM> prompts = recorder.WParamsOf(WM_SETMESSAGESTRING);
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ((WPARAM)100, prompts.back());
    CQelPToolBar& bar = calc;
    EXPECT_FALSE(bar.AllowsTextLabels());
    EXPECT_FALSE(bar.IndentsSeparators());
}

// A resize is the toolbar's (a region the bar had goes) and lays the keys out
// again, unless the toolbar suppresses its layout.
TEST(CalculatorLayout, AResizeIsTheToolbarsAndLaysOutUnlessSuppressed) {
    CalculatorHost host;
    SuppressibleCalculator calc;
    ASSERT_TRUE(calc.Create(&host, CRect(0, 0, 250, 250), 100));
    ::SetWindowRgn(calc.GetSafeHwnd(), ::CreateRectRgn(0, 0, 10, 10), FALSE);
    calc.SetWindowPos(NULL, 0, 0, 300, 300, SWP_NOZORDER | SWP_NOMOVE);
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(ERROR, ::GetWindowRgn(calc.GetSafeHwnd(), hRgn)) << "the toolbar's region update";
    ::DeleteObject(hRgn);
    const CRect rectSeven = calc.FindKey(7, TRUE)->Rect();
    calc.m_bSuppressLayout = TRUE;
    calc.SetWindowPos(NULL, 0, 0, 200, 200, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(rectSeven, calc.FindKey(7, TRUE)->Rect());
    calc.m_bSuppressLayout = FALSE;
    calc.SetWindowPos(NULL, 0, 0, 210, 210, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_NE(rectSeven, calc.FindKey(7, TRUE)->Rect());
}

namespace {

// An edit in calculator mode that counts its after-update calls.
class CalcEdit : public CQelPEdit {
public:
    int nAfterUpdate = 0;
    void OnAfterUpdate() override {
        nAfterUpdate++;
        CQelPEdit::OnAfterUpdate();
    }
};

}  // namespace

// The edit's button opens the popup with the edit's value; 2 + 3 = writes "5"
// into the edit, runs the after-update hook and closes the popup.
TEST(CalculatorPopup, EqualsWritesTheEditAndCloses) {
    CalculatorHost host;
    CalcEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 150, 34), &host, 7));
    edit.EnableCalculatorButton();
    edit.SetWindowText(L"12,5");
    edit.OnBrowse();
    CQelPCalculatorPopup* pPopup = edit.GetCalculatorPopup();
    ASSERT_NE(nullptr, pPopup);
    HWND hPopup = pPopup->GetSafeHwnd();
    ASSERT_TRUE(::IsWindowVisible(hPopup));
    CQelPCalculator* pCalc = pPopup->GetCalculator();
    EXPECT_DOUBLE_EQ(12.5, pCalc->GetValue());
    for (const wchar_t* key : {L"C", L"2", L"+"}) Press(*pCalc, key);
    // A clicked key leaves the popup's calculator with the mouse, so that a
    // press outside still closes the popup; = closes it from its release.
    ClickKey(*pCalc, L"3");
    EXPECT_EQ(pCalc->GetSafeHwnd(), ::GetCapture());
    ClickKey(*pCalc, L"=");
    FlushEvents();
    CString strText;
    edit.GetWindowText(strText);
    EXPECT_EQ(CString(L"5"), strText);
    EXPECT_EQ(1, edit.nAfterUpdate);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.GetCalculatorPopup());
}

// In the popup Esc closes it instead of clearing.
TEST(CalculatorPopup, EscapeCloses) {
    CalculatorHost host;
    CalcEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 150, 34), &host, 7));
    edit.EnableCalculatorButton();
    edit.OnBrowse();
    ASSERT_NE(nullptr, edit.GetCalculatorPopup());
    HWND hPopup = edit.GetCalculatorPopup()->GetSafeHwnd();
    EXPECT_TRUE(edit.GetCalculatorPopup()->GetCalculator()->OnCalcKey(VK_ESCAPE, TRUE));
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.GetCalculatorPopup());
    EXPECT_EQ(0, edit.nAfterUpdate);
}

// The popup's calculator shows tooltips and the popup stands where the edit
// ends, as popup menus are placed; torn off, the calculator keeps its state
// and only floats.
TEST(CalculatorPopup, ShowsTooltipsIsPlacedBelowTheEditAndTearsOffAFloatingCopy) {
    CalculatorHost host;
    CalcEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 150, 34), &host, 7));
    edit.EnableCalculatorButton();
    edit.SetWindowText(L"42");
    edit.OnBrowse();
    CQelPCalculatorPopup* pPopup = edit.GetCalculatorPopup();
    ASSERT_NE(nullptr, pPopup);
    CQelPCalculator* pCalc = pPopup->GetCalculator();
    EXPECT_NE(0u, pCalc->GetBarStyle() & CBRS_TOOLTIPS);
    CRect rectEdit, rectPopup;
    edit.GetWindowRect(&rectEdit);
    pPopup->GetWindowRect(&rectPopup);
    EXPECT_EQ(rectEdit.left, rectPopup.left);
    EXPECT_EQ(rectEdit.bottom, rectPopup.top);
    const CSize sizeMenu = pPopup->GetMenuSize();
    EXPECT_EQ(sizeMenu + CSize(pPopup->GetShadowDepth(), pPopup->GetShadowDepth()), rectPopup.Size());

    // The layout gave every button its tooltip tool, at the button.
    CToolTipCtrl* pTip = pCalc->GetToolTip();
    ASSERT_NE(nullptr, pTip);
    EXPECT_EQ(pCalc->GetCount(), pTip->GetToolCount());

    for (const wchar_t* key : {L"M+", L"+", L"8"}) Press(*pCalc, key);
    CQelPToolBar* pBar = pPopup->BuildTearOffBar(&host, 0xE850, L"计算器");
    CQelPCalculator* pCopy = DYNAMIC_DOWNCAST(CQelPCalculator, pBar);
    ASSERT_NE(nullptr, pCopy);
    EXPECT_DOUBLE_EQ(8, pCopy->GetValue());
    EXPECT_TRUE(pCopy->HasMemory());
    EXPECT_EQ(CString(L"8"), pCopy->GetDisplayText());
    EXPECT_EQ(0u, pCopy->GetEnabledAlignment());
    EXPECT_NE(0u, pCopy->GetBarStyle() & CBRS_TOOLTIPS);
    CString strName;
    pCopy->GetWindowText(strName);
    EXPECT_EQ(CString(L"计算器"), strName);
    pCopy->DestroyWindow();
    delete pCopy;
}
