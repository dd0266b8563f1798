// The toolbar as a user meets it: a real double click (through the input
// queue) on the empty space of a floating bar docks it back; a paint whose
// image pass cannot start draws nothing over the background; a bar's state
// is found only under the key of the index and second id it was saved with;
// a button's label and its tool's text come from the second part of its
// command's string; and a toolbar's archive part leaves the fields after it
// readable when no workspace gives a data version.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AppRegistryScope.h"
#include "ArchiveBytes.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "MouseClicks.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace toolbar_use_reading {

CQelPToolbarButton* PlainButton(UINT id) { return new CQelPToolbarButton(id, 0, NULL, FALSE, TRUE); }

CQelPToolbarButton* LabelButton(UINT id, LPCTSTR text) {
    CQelPToolbarButton* p = new CQelPToolbarButton(id, -1, text, FALSE, TRUE);
    p->m_bText = TRUE;
    return p;
}

std::vector<int> IdsOf(const CQelPToolBar& bar) {
    std::vector<int> ids;
    for (int i = 0; i < bar.GetCount(); i++) ids.push_back((int)bar.GetButton(i)->m_nID);
    return ids;
}

// ---- Docking back -------------------------------------------------------------------------------------

// Two clicks of the mouse itself on the empty space of a floating bar: the
// first starts (and ends) a move of its floating frame, the second arrives
// as a double click and docks the bar where it was.
TEST(ToolBarUseReading, ARealDoubleClickOnAFloatingBarsEmptySpaceDocksItBack) {
    ToolbarTestState state;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    ASSERT_TRUE(pFrame->EnableDocking(CBRS_ALIGN_ANY));
    pFrame->ShowWindow(SW_SHOW);
    {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 7));
        for (int i = 0; i < 2; i++) bar.InsertButton(PlainButton(100 + i));
        bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(&bar);
        ASSERT_TRUE(bar.FloatControlBar(CRect(200, 150, 500, 250), 0, true));
        ASSERT_TRUE(bar.IsFloating());
        CQelPMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pMiniFrame);
        ::SetWindowPos(pMiniFrame->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        FlushEvents();

        CRect client;
        bar.GetClientRect(&client);
        CPoint empty(client.right - 3, client.CenterPoint().y);
        ASSERT_LT(bar.HitTest(empty), 0);
        bar.ClientToScreen(&empty);
        ASSERT_EQ(bar.GetSafeHwnd(), ::WindowFromPoint(empty));
        POINT ptSaved;
        ::GetCursorPos(&ptSaved);
        ClickScreenAt(empty);
        ClickScreenAt(empty);
        EXPECT_TRUE(PumpUntil([&] { return !bar.IsFloating(); }, 3000));
        // The cursor goes back where it was, away from the windows of later tests.
        ::SetCursorPos(ptSaved.x, ptSaved.y);
        FlushEvents();
        EXPECT_NE(nullptr, bar.GetParentDockBar());
        if (GetCapture() != NULL) ReleaseCapture();
        bar.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

// ---- Painting ------------------------------------------------------------------------------------------

// A bar whose customize selection and drop marker a test sets.
class SelectingBar : public CQelPToolBar {
public:
    void SelectHere(int iButton) {
        m_iSelected = iButton;
        m_pSelToolbar = this;
    }
    void SetMarker(const CRect& rect) {
        m_iDragIndex = 0;
        m_rectDrag = rect;
    }
};

// When the drawing pass of the images cannot start, nothing is drawn over
// the background: no button, and in customize mode neither the selection
// frame nor the drop marker.
TEST(ToolBarUseReading, APaintWhoseImagePassCannotStartDrawsNoSelectionFrameOrMarker) {
    ToolbarTestState state;
    RecordingLookScope look;
    // The theme text colour comes back however the test ends.
    struct ThemeText {
        const COLORREF saved = g_QelGlobalData.clrThemeText;
        ~ThemeText() { g_QelGlobalData.clrThemeText = saved; }
    } themeText;
    g_QelGlobalData.clrThemeText = RGB(255, 0, 0);  // the marker's pen takes it when the bar is made
    TestWindow host(0, true);
    SelectingBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    ASSERT_TRUE(bar.LoadToolBar(30100));
    bar.SetWindowPos(NULL, 0, 0, 200, 40, SWP_NOZORDER);
    bar.AdjustLocations();
    ASSERT_FALSE(bar.GetButton(0)->IsSeparator());
    const CRect rectSelected = bar.GetButton(0)->Rect();
    const CRect marker(150, 2, 160, 20);
    bar.SelectHere(0);
    bar.SetMarker(marker);
    TestWindow sheet;
    QelCustomizeMode = sheet.Wnd();
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    const COLORREF red = RGB(255, 0, 0);
    struct Case {
        const char* name;
        bool bHoldStrip;  // the strip's bitmap held by another DC: the pass cannot start
        bool bDrawn;
    } const cases[] = {{"the pass starts", false, true}, {"the pass cannot start", true, false}};
    for (const Case& c : cases) {
        CDC other;
        other.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = NULL;
        if (c.bHoldStrip) {
            hOld = SelectObject(other.GetSafeHdc(), CQelPToolBar::GetGlobalImages().GetImageWell());
            ASSERT_NE(nullptr, hOld) << c.name;
        }
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(0, 0, 255));
        g_QelGlobalData.clrThemeText = red;  // the colours may have been refreshed since
        bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        if (hOld != NULL) SelectObject(other.GetSafeHdc(), hOld);
        // The frame's outer ring, and the marker's middle line.
        EXPECT_EQ(c.bDrawn, canvas.Pixel(rectSelected.left, rectSelected.CenterPoint().y) == red) << c.name;
        EXPECT_EQ(c.bDrawn, canvas.Pixel(rectSelected.right - 1, rectSelected.CenterPoint().y) == red) << c.name;
        const int xMiddle = marker.left + marker.Width() / 2 - 1;
        EXPECT_EQ(c.bDrawn, canvas.Pixel(xMiddle, marker.top + 9) == red) << c.name;
    }
    QelCustomizeMode = NULL;
    bar.DestroyWindow();
}

// ---- State keys ----------------------------------------------------------------------------------------

// A bar's buttons are found only under the key they were saved with: the
// index (or the control id for -1) and the second id in hexadecimal after it.
// The answer also carries the control bar's part, which keeps its own key.
TEST(ToolBarUseReading, AStateIsFoundOnlyUnderTheIndexAndSecondIdItWasSavedWith) {
    ToolbarTestState state;
    struct Case {
        const char* name;
        int nSaveIndex;
        UINT uiSaveId;
        int nLoadIndex;
        UINT uiLoadId;
        bool bFound;
    } const cases[] = {
        {"same index, no second id", 3, (UINT)-1, 3, (UINT)-1, true},
        {"same index and second id", 3, 0x1F, 3, 0x1F, true},
        {"saved without, loaded with a second id", 3, (UINT)-1, 3, 0x1F, false},
        {"saved with, loaded without a second id", 3, 0x1F, 3, (UINT)-1, false},
        {"another second id", 3, 0x1F, 3, 0x2F, false},
        {"the control id stands for -1", -1, (UINT)-1, 12, (UINT)-1, true},
        {"another index", 3, (UINT)-1, 4, (UINT)-1, false},
    };
    int nCase = 0;
    for (const Case& c : cases) {
        AppRegistryScope registry(L"tbusekeys" + std::to_wstring(nCase++));
        TestWindow host(0, true);
        {
            CQelPToolBar saved;
            ASSERT_TRUE(saved.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 12));
            saved.InsertButton(LabelButton(101, _T("One")));
            saved.InsertButton(LabelButton(102, _T("Two")));
            ASSERT_TRUE(saved.SaveState(NULL, c.nSaveIndex, c.uiSaveId)) << c.name;
            saved.DestroyWindow();
        }
        CQelPToolBar loaded;
        ASSERT_TRUE(loaded.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 12));
        loaded.InsertButton(LabelButton(900, _T("Resource")));
        const BOOL bAnswer = loaded.LoadState(NULL, c.nLoadIndex, c.uiLoadId);
        EXPECT_EQ(c.bFound ? std::vector<int>({101, 102}) : std::vector<int>({900}), IdsOf(loaded)) << c.name;
        if (!c.bFound) EXPECT_FALSE(bAnswer) << c.name;
        if (c.bFound) EXPECT_TRUE(bAnswer) << c.name;
        loaded.DestroyWindow();
    }
}

// ---- Command strings -----------------------------------------------------------------------------------

// A button that records the text its tool is offered.
class ToolTextButton : public CQelPToolbarButton {
public:
    ToolTextButton(UINT id, std::vector<CString>* pOffered)
        : CQelPToolbarButton(id, 0, NULL, FALSE, TRUE), m_pOffered(pOffered) {}
    BOOL AddToolTip(CWnd*, int, CToolTipCtrl*, LPCTSTR lpszText) override {
        m_pOffered->push_back(lpszText != NULL ? lpszText : _T(""));
        return FALSE;
    }

private:
    std::vector<CString>* m_pOffered;
};

// The label a button takes by default and the text its own tool is offered
// are the second newline-separated part of the command's string, read into a
// buffer of 256 characters (29984 holds a 250-character prompt before
// "LabelText", 29985 is "Prompt\nTip\nMore").
TEST(ToolBarUseReading, LabelsAndToolTextsAreTheSecondPartOfACommandStringOf255Characters) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    std::vector<CString> offered;
    bar.InsertButton(new ToolTextButton(29984, &offered));
    bar.InsertButton(new ToolTextButton(29985, &offered));
    ASSERT_NE(nullptr, bar.GetToolTip());
    offered.clear();
    bar.UpdateTooltips();
    EXPECT_EQ(std::vector<CString>({_T("Labe"), _T("Tip")}), offered);

    CQelPToolbarButton longPrompt(29984, 0), threeParts(29985, 0);
    EXPECT_TRUE(bar.OnSetDefaultButtonText(&longPrompt));
    EXPECT_EQ(CString(_T("Labe")), longPrompt.m_strText);
    EXPECT_TRUE(bar.OnSetDefaultButtonText(&threeParts));
    EXPECT_EQ(CString(_T("Tip")), threeParts.m_strText);
    bar.DestroyWindow();
}

// ---- The archive part ----------------------------------------------------------------------------------

// Without a workspace that gives a data version, the toolbar's part of an
// archive reads back no MRU width, so it writes none either: a class that
// archives its own fields after the toolbar's part (the colour bar) would
// otherwise read the width as its first field.
TEST(ToolBarUseReading, FieldsAfterTheToolbarsPartReadBackWithoutAWorkspace) {
    ToolbarTestState state;
    ASSERT_FALSE(CQelPToolbarButton::IsArchiveVersionAtLeast(0x60200));
    TestWindow host(0, true);
    CQelPToolBar a;
    ASSERT_TRUE(a.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    a.InsertButton(LabelButton(101, _T("One")));
    a.SetMRUWidth(260);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) {
        a.Serialize(ar);
        ar << (DWORD)0x5EA1ED;
    });
    CQelPToolBar b;
    ASSERT_TRUE(b.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 8));
    DWORD dwAfter = 0;
    LoadBytes(bytes, [&](CArchive& ar) {
        b.Serialize(ar);
        ar >> dwAfter;
    });
    EXPECT_EQ(std::vector<int>({101}), IdsOf(b));
    EXPECT_EQ(0x5EA1EDu, dwAfter);
    a.DestroyWindow();
    b.DestroyWindow();
}

}  // namespace toolbar_use_reading
