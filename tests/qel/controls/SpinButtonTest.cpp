// The library spin button: the state bits it hands to the look (halves
// pressed and hot, disabled, the right half first when horizontal), pressed
// halves kept when the mouse leaves, and a library edit buddy narrowed once.
#include <afxcmn.h>
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPComboBox.h"
#include "CQelPDlgImpl.h"
#include "CQelPEdit.h"
#include "CQelPFontComboBox.h"
#include "CQelPSliderCtrl.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPURLLinkButton.h"
#include "CQelPVisualManager2016.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

// A look that keeps the state and direction handed to the spin drawing.
class SpinArgsLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(SpinArgsLook)
public:
    static int lastState;
    static BOOL lastHorizontal;
    void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal, CQelPSpinButtonCtrl* pSpin) override {
        lastState = nState;
        lastHorizontal = bHorizontal;
        RecordingVisualManager::OnDrawSpinButtons(pDC, rect, nState, bHorizontal, pSpin);
    }
};
IMPLEMENT_DYNCREATE(SpinArgsLook, RecordingVisualManager)
int SpinArgsLook::lastState = -1;
BOOL SpinArgsLook::lastHorizontal = -1;

struct SpinFixture {
    CWnd parent;
    CQelPSpinButtonCtrl spin;
    explicit SpinFixture(DWORD style = 0) {
        parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL);
        HWND hwnd = ::CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | style, 100, 10, 20, 40,
                                      parent.GetSafeHwnd(), (HMENU)50, NULL, NULL);
        spin.SubclassWindow(hwnd);
        spin.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    }
    ~SpinFixture() {
        if (spin.GetSafeHwnd()) spin.DestroyWindow();
        parent.DestroyWindow();
    }
    int Draw() {
        CRect rect;
        spin.GetClientRect(rect);
        DibCanvas canvas(rect.Width(), rect.Height());
        spin.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        return SpinArgsLook::lastState;
    }
};

}  // namespace

TEST(SpinButton, HalvesPressedAndHotGiveTheirBits) {
    RecordingLookScope look(RUNTIME_CLASS(SpinArgsLook));
    struct Case {
        DWORD style;
        CPoint point;  // in a 20 x 40 (or 40 x 20) client area
        int pressed, hot;
    } cases[] = {
        {0, CPoint(10, 5), 0x01, 0x04},
        {0, CPoint(10, 35), 0x02, 0x08},
        {UDS_HORZ, CPoint(15, 10), 0x01, 0x04},  // the right half counts first
        {UDS_HORZ, CPoint(5, 10), 0x02, 0x08},
    };
    for (const Case& c : cases) {
        SpinFixture f(c.style);
        if (c.style & UDS_HORZ) f.spin.SetWindowPos(NULL, 0, 0, 20, 20, SWP_NOMOVE | SWP_NOZORDER);
        LPARAM at = MAKELPARAM(c.point.x, c.point.y);
        f.spin.SendMessage(WM_MOUSEMOVE, 0, at);
        EXPECT_EQ(c.hot, f.Draw()) << c.style << " " << c.point.y;
        EXPECT_EQ((c.style & UDS_HORZ) != 0, SpinArgsLook::lastHorizontal);
        f.spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        EXPECT_EQ(c.hot | c.pressed, f.Draw());
        f.spin.SendMessage(WM_LBUTTONUP, 0, at);
        EXPECT_EQ(0, f.Draw()) << "a release clears every bit";
    }
    SpinFixture f;
    f.spin.EnableWindow(FALSE);
    EXPECT_EQ(0x10, f.Draw());
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawControlBorder)) << "a spin without buddy has no border";
}

TEST(SpinButton, LeavingKeepsThePressedHalf) {
    RecordingLookScope look(RUNTIME_CLASS(SpinArgsLook));
    SpinFixture f;
    f.spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    f.spin.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 6));
    EXPECT_EQ(0x05, f.Draw());
    f.spin.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(0x01, f.Draw()) << "hot goes, pressed stays";
    f.spin.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(0, f.Draw());
}

TEST(SpinButton, TheFirstEraseNarrowsALibraryEditBuddyOnce) {
    RecordingLookScope look;
    SpinFixture f;
    CQelPEdit edit;
    ASSERT_TRUE(
        edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"12", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 34), &f.parent, 51));
    f.spin.SetBuddy(&edit);
    CRect before;
    edit.GetClientRect(before);
    EXPECT_TRUE(f.spin.SendMessage(WM_ERASEBKGND, 0)) << "the spin never erases";
    EXPECT_TRUE(edit.m_bHasSpinButton);
    CRect after;
    edit.GetClientRect(after);
    EXPECT_EQ(before.Width() - 2, after.Width());
    f.spin.SendMessage(WM_ERASEBKGND, 0);
    edit.GetClientRect(after);
    EXPECT_EQ(before.Width() - 2, after.Width()) << "only once";
    edit.DestroyWindow();
}

TEST(SpinButton, TheDialogMakesALibraryObjectForSpinsSlidersAndCombos) {
    struct Case {
        CQelPDlgImpl::QelPControlClass kind;
        CRuntimeClass* pClass;
    } cases[] = {
        {CQelPDlgImpl::QelPSpinButtonCtrl, RUNTIME_CLASS(CQelPSpinButtonCtrl)},
        {CQelPDlgImpl::QelPSliderCtrl, RUNTIME_CLASS(CQelPSliderCtrl)},
        {CQelPDlgImpl::QelPComboBox, RUNTIME_CLASS(CQelPComboBox)},
    };
    for (const Case& c : cases) {
        CWnd* pWnd = CQelPDlgImpl::CreateControlObject(c.kind);
        ASSERT_NE(nullptr, pWnd);
        EXPECT_TRUE(pWnd->IsKindOf(c.pClass)) << c.pClass->m_lpszClassName;
        delete pWnd;
    }
}

// Under theme 25 the spin's pixels are the 2016 look's drawing of its buttons.
TEST(SpinButton, Theme25DrawsTheButtonsOfTheLook) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    SpinFixture f;
    CRect rect;
    f.spin.GetClientRect(rect);
    DibCanvas canvas(rect.Width(), rect.Height(), RGB(1, 2, 3));
    f.spin.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    DibCanvas expected(rect.Width(), rect.Height(), RGB(1, 2, 3));
    expected.cdc().FillRect(rect, &g_QelGlobalData.brWindow);
    look.Look()->OnDrawSpinButtons(&expected.cdc(), rect, 0, FALSE, &f.spin);
    int differences = 0;
    for (int y = 0; y < rect.Height(); y++)
        for (int x = 0; x < rect.Width(); x++) differences += canvas.Pixel(x, y) != expected.Pixel(x, y);
    EXPECT_EQ(0, differences);
    int drawn = 0;  // the arrows and frames of the look, not the window fill
    for (int y = 0; y < rect.Height(); y++)
        for (int x = 0; x < rect.Width(); x++) drawn += canvas.Pixel(x, y) != g_QelGlobalData.clrWindow;
    EXPECT_GT(drawn, 0);
}

// These controls have a run-time class but cannot be created by name; the
// edit stays creatable because the visual container's edit element creates
// its window from the edit's run-time class (an element without a class of
// its own would otherwise get no window at all).
TEST(SpinButton, ControlClassesCreatableByNameOnlyWhereAHostNeedsThem) {
    struct Case {
        CRuntimeClass* pClass;
        const char* name;
        bool creatable;
    } cases[] = {
        {RUNTIME_CLASS(CQelPSpinButtonCtrl), "CQelPSpinButtonCtrl", false},
        {RUNTIME_CLASS(CQelPComboBox), "CQelPComboBox", false},
        {RUNTIME_CLASS(CQelPFontComboBox), "CQelPFontComboBox", false},
        {RUNTIME_CLASS(CQelPURLLinkButton), "CQelPURLLinkButton", false},
        {RUNTIME_CLASS(CQelPEdit), "CQelPEdit", true},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.name, c.pClass->m_lpszClassName);
        EXPECT_EQ(c.creatable, c.pClass->m_pfnCreateObject != NULL) << c.name;
    }
}
