// The colour dialog: typed values (a red of 300, a typed hue that survives a
// move of the lightness bar), copying the colour, picking from the screen
// (Esc restores, Enter keeps the colour under the cursor) and the Windows
// colour dialog below 8 bits per pixel.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPColorDialog.h"
#include "CQelPPropertySheetCtrl.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "TestWindow.h"
#include "qel/QelColorDialogResources.h"

namespace {

class LoggingColorDialog : public CQelPColorDialog {
public:
    using CQelPColorDialog::CQelPColorDialog;
    std::vector<COLORREF> shown;

protected:
    void OnNewColor(COLORREF, COLORREF clrNew) override { shown.push_back(clrNew); }
};

struct Dlg {
    TestWindow owner;
    LoggingColorDialog dlg{RGB(10, 100, 200)};
    Dlg() {
        EXPECT_TRUE(dlg.Create(IDD_QELP_COLOR_DIALOG, owner.Wnd()));
        // The custom page's window is made when it is first shown.
        dlg.m_pPropSheet->SetActivePage(1);
    }
    ~Dlg() {
        if (dlg.GetSafeHwnd() != NULL) dlg.DestroyWindow();
    }
    CQelPColorPage2* Custom() { return dlg.m_pColourSheetTwo; }
    CString Edit(UINT id) {
        CString s;
        Custom()->GetDlgItem(id)->GetWindowText(s);
        return s;
    }
    void Type(UINT id, LPCTSTR text) { Custom()->GetDlgItem(id)->SetWindowText(text); }
};

// A typed byte maps to v / 255, without the half step (v + 0.5) / 255: the
// lightness bar writes the typed values back through ToByte, and with the half
// step a typed value would change by itself (128 turning into 129, see the
// test below); so ToByte(FromByte(v)) == v and 0 gives 0.
TEST(ColorDialog, BytesOfTheCustomPage) {
    EXPECT_EQ(0, QelColorToByte(0.0));
    EXPECT_EQ(255, QelColorToByte(1.0));
    EXPECT_EQ(255, QelColorToByte(1.7));
    for (UINT v : {0u, 1u, 127u, 128u, 129u, 254u, 255u}) EXPECT_EQ(v, QelColorToByte(QelColorFromByte(v))) << v;
    EXPECT_EQ(0.0, QelColorFromByte(0));
    EXPECT_EQ(1.0, QelColorFromByte(300));
}

// A palette the caller gives stays valid in the dialog and stays the
// caller's: the dialog wraps it in an object of its own (a temporary wrapper
// would be freed at the next idle time under the pickers), and deletes
// neither it nor its handle.
TEST(ColorDialog, ACallersPaletteStaysValidAndTheCallers) {
    struct {
        LOGPALETTE head;
        PALETTEENTRY more[1];
    } pal = {{0x300, 2, {{255, 0, 0, 0}}}, {{0, 0, 255, 0}}};
    HPALETTE hPal = ::CreatePalette(&pal.head);
    ASSERT_NE(nullptr, hPal);
    {
        TestWindow owner;
        CQelPColorDialog dlg(RGB(10, 100, 200), 0, NULL, hPal);
        CPalette* pPalette = dlg.GetPalette();
        ASSERT_NE(nullptr, pPalette);
        ASSERT_NE((CGdiObject*)pPalette, CGdiObject::FromHandle(hPal)) << "not the temporary wrapper";
        AfxDeleteTempMaps();  // what the message loop does when it is idle
        EXPECT_EQ(hPal, pPalette->GetSafeHandle());
        ASSERT_TRUE(dlg.Create(IDD_QELP_COLOR_DIALOG, owner.Wnd()));
        EXPECT_EQ(pPalette, dlg.GetPalette());
        EXPECT_EQ(hPal, dlg.GetPalette()->GetSafeHandle());
        dlg.DestroyWindow();
    }
    EXPECT_EQ(OBJ_PAL, (int)::GetObjectType(hPal)) << "the caller's palette is not deleted";
    ::DeleteObject(hPal);
}

TEST(ColorDialog, StartsWithTheCurrentColourOnBothPages) {
    Dlg d;
    EXPECT_EQ(CString(_T("10")), d.Edit(IDC_QELP_COLOR_RED));
    EXPECT_EQ(CString(_T("100")), d.Edit(IDC_QELP_COLOR_GREEN));
    EXPECT_EQ(CString(_T("200")), d.Edit(IDC_QELP_COLOR_BLUE));
    EXPECT_EQ(RGB(10, 100, 200), d.dlg.m_pColourSheetOne->m_hexColors.GetColor());
    EXPECT_EQ(RGB(10, 100, 200), d.dlg.m_wndColors.GetOriginalColor());
}

TEST(ColorDialog, RedOf300IsTakenAs255) {
    Dlg d;
    d.Type(IDC_QELP_COLOR_RED, _T("300"));
    EXPECT_EQ(RGB(255, 100, 200), d.dlg.GetColor());
    EXPECT_EQ(CString(_T("255")), d.Edit(IDC_QELP_COLOR_RED));
    EXPECT_EQ(RGB(255, 100, 200), d.dlg.m_pColourSheetOne->m_hexColors.GetColor());
}

// A typed hue stays as typed when the lightness bar moves and the page writes
// hue, lightness and saturation back from the pickers (with a half step in
// FromByte it would read 129).
TEST(ColorDialog, TypedHueSurvivesAMoveOfTheLightnessBar) {
    Dlg d;
    d.Type(IDC_QELP_COLOR_HUE, _T("128"));
    EXPECT_EQ(CString(_T("128")), d.Edit(IDC_QELP_COLOR_HUE));
    EXPECT_NEAR(128 / 255.0, d.Custom()->m_wndColorPicker.GetHue(), 1e-12);
    // The bar moves: the page rewrites hue, lightness and saturation.
    d.Custom()->m_wndLuminance.SetHLS(-1, 0.3, -1, FALSE);
    d.Custom()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QELP_COLOR_LUMBAR, BN_CLICKED),
                            (LPARAM)d.Custom()->m_wndLuminance.GetSafeHwnd());
    EXPECT_EQ(CString(_T("128")), d.Edit(IDC_QELP_COLOR_HUE));
    EXPECT_EQ(CString(_T("77")), d.Edit(IDC_QELP_COLOR_LUMINANCE));  // 0.3 x 255, rounded
}

TEST(ColorDialog, APaletteChoiceReachesTheDialogTheCustomPageAndTheOtherPalette) {
    Dlg d;
    CQelPColorPage1* standard = d.dlg.m_pColourSheetOne;
    standard->m_hexGreyScale.SelectColor(RGB(0, 0, 0));
    standard->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QELP_COLOR_GREYS, BN_CLICKED),
                          (LPARAM)standard->m_hexGreyScale.GetSafeHwnd());
    EXPECT_EQ(RGB(0, 0, 0), d.dlg.GetColor());
    EXPECT_EQ(CString(_T("0")), d.Edit(IDC_QELP_COLOR_BLUE));
    EXPECT_EQ(RGB(0, 0, 0), standard->m_hexColors.GetColor());

    // Down below the hexagon's lowest cell goes on to the grey row's white.
    CQelPColorPickerCtrl& hex = standard->m_hexColors;
    hex.BuildCells();
    int lowest = 0;
    for (int i = 1; i < hex.GetCellCount(); i++)
        if (hex.GetCell(i)->m_y > hex.GetCell(lowest)->m_y) lowest = i;
    hex.SelectColor(hex.GetCell(lowest)->m_Color);
    hex.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(RGB(255, 255, 255), standard->m_hexGreyScale.GetColor());
    EXPECT_EQ(RGB(255, 255, 255), d.dlg.GetColor()) << "the grey row reports its choice";
    EXPECT_EQ(CString(_T("255")), d.Edit(IDC_QELP_COLOR_RED));
}

TEST(ColorDialog, CtrlCCopiesTheColour) {
    Dlg d;
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG msg = {d.dlg.GetSafeHwnd(), WM_KEYDOWN, 'C', 0};
    ((CWnd&)d.dlg).PreTranslateMessage(&msg);
    keys[VK_CONTROL] = saved;
    SetKeyboardState(keys);
    ASSERT_TRUE(OpenClipboard(NULL));
    HANDLE h = GetClipboardData(CF_UNICODETEXT);
    CString text = h != NULL ? CString((LPCWSTR)GlobalLock(h)) : CString();
    if (h != NULL) GlobalUnlock(h);
    CloseClipboard();
    EXPECT_EQ(CString(_T("RGB(10, 100, 200)")), text);
}

COLORREF FakeScreen(POINT) { return RGB(11, 22, 33); }

TEST(ColorDialog, PickFromTheScreenEnterKeepsEscRestores) {
    CQelPColorDialog::s_pfnScreenPixel = FakeScreen;
    // The pick's message loop runs on the current thread object.
    TestWindow main;
    MainWindowScope scope(main.Wnd());
    {
        Dlg d;
        HWND hwnd = d.dlg.GetSafeHwnd();
        d.dlg.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        d.dlg.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        d.dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QELP_COLOR_SELECT, BN_CLICKED),
                          (LPARAM)d.dlg.m_btnColorSelect.GetSafeHwnd());
        ASSERT_TRUE(IsWindow(hwnd));
        EXPECT_FALSE(d.dlg.IsPicking());
        EXPECT_EQ(RGB(10, 100, 200), d.dlg.GetColor());
        ASSERT_GE(d.dlg.shown.size(), 2u);
        EXPECT_EQ(RGB(11, 22, 33), d.dlg.shown[d.dlg.shown.size() - 2]);  // the move showed the screen colour
        EXPECT_EQ(CString(_T("10")), d.Edit(IDC_QELP_COLOR_RED));
    }
    {
        Dlg d;
        d.dlg.PostMessage(WM_KEYDOWN, VK_RETURN, 0);
        d.dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QELP_COLOR_SELECT, BN_CLICKED),
                          (LPARAM)d.dlg.m_btnColorSelect.GetSafeHwnd());
        EXPECT_FALSE(d.dlg.IsPicking());
        EXPECT_EQ(RGB(11, 22, 33), d.dlg.GetColor());
        EXPECT_EQ(CString(_T("11")), d.Edit(IDC_QELP_COLOR_RED));
        EXPECT_EQ(CString(_T("33")), d.Edit(IDC_QELP_COLOR_BLUE));
    }
    CQelPColorDialog::s_pfnScreenPixel = NULL;
}

// Answers the first visible dialog of the thread that is not a class-library
// window with OK.
bool g_answered = false;
void CALLBACK AnswerWindowsDialog(HWND, UINT, UINT_PTR id, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM) -> BOOL {
            WCHAR cls[16] = {};
            GetClassNameW(h, cls, 16);
            if (wcscmp(cls, L"#32770") == 0 && IsWindowVisible(h) && CWnd::FromHandlePermanent(h) == NULL) {
                g_answered = true;
                PostMessageW(h, WM_COMMAND, IDOK, 0);
                return FALSE;
            }
            return TRUE;
        },
        0);
}

TEST(ColorDialog, BelowEightBitsTheWindowsDialogAnswers) {
    const int saved = g_QelGlobalData.nBitsPerPixel;
    g_QelGlobalData.nBitsPerPixel = 4;
    TestWindow owner;
    CQelPColorDialog dlg(RGB(40, 50, 60), 0, owner.Wnd());
    g_answered = false;
    UINT_PTR timer = SetTimer(NULL, 0, 100, AnswerWindowsDialog);
    INT_PTR result = dlg.DoModal();
    KillTimer(NULL, timer);
    g_QelGlobalData.nBitsPerPixel = saved;
    EXPECT_TRUE(g_answered);
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(RGB(40, 50, 60), dlg.GetColor());
    EXPECT_EQ(nullptr, dlg.m_pPropSheet);  // no sheet was made
}

}  // namespace
