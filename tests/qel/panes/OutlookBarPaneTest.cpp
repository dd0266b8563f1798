// The outlook bar pane: its creation (name, bar style), the size of its
// buttons, scrolling by buttons, by the wheel and back when the pane grows,
// the scroll buttons' visibility, buttons added one by one, the local image
// strip, the button menu in customize mode, and icons and labels drawn.
#include <afxole.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPOutlookBarPane.h"
#include "CQelPOutlookButton.h"
#include "CQelPToolBar.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

const int kPaneImage = 32;  // image size of the test buttons
// Image height + 10: the height of a button without a label.
const int kPaneButtonHeight = kPaneImage + 10;

// A solid bitmap of the test image size.
HBITMAP MakePaneImage() {
    HDC hdc = ::GetDC(NULL);
    HBITMAP hbm = ::CreateCompatibleBitmap(hdc, kPaneImage, kPaneImage);
    ::ReleaseDC(NULL, hdc);
    return hbm;
}

// The width of three blanks in the regular font (what a label leaves free).
int PaneSpaceWidth() {
    CClientDC dc(NULL);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
    const int cx = dc.GetTextExtent(L"   ").cx;
    dc.SelectObject(pOld);
    return cx;
}

}  // namespace

// A pane in a visible host, with its own image strip.
class OutlookPaneFixture : public ::testing::Test {
protected:
    OutlookPaneFixture() : host(0, true) {}
    void SetUp() override {
        ASSERT_TRUE(pane.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 4321));
        pane.EnableLocalImages(TRUE);
        pane.SetWindowPos(NULL, 0, 0, 120, 100, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void TearDown() override {
        if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
    }
    // Buttons with a 32 x 32 image and no label.
    void AddButtons(int n) {
        HBITMAP hbm = MakePaneImage();
        for (int i = 0; i < n; i++) {
            const int iImage = pane.AddBitmapImage(hbm);
            ASSERT_GE(iImage, 0);
            ASSERT_TRUE(pane.InternalAddButton(iImage, L"", 500 + i));
        }
        ::DeleteObject(hbm);
        pane.AdjustLocations();
    }
    void Resize(int cx, int cy) { pane.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE); }

    RecordingLookScope look;
    TestWindow host;
    CQelPOutlookBarPane pane;
};

TEST_F(OutlookPaneFixture, CreationNamesThePaneAndDropsTheBorderBits) {
    CQelPOutlookBarPane other;
    const DWORD dwBorders =
        CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_RIGHT | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D;
    ASSERT_TRUE(other.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | dwBorders, 4322, 0x10));
    CString strName;
    other.GetWindowText(strName);
    EXPECT_EQ(CString(L"ShortcutsPane"), strName);
    // Style AND 0xFFBFF0FF: the four border bits and the 3-D border go, the alignment stays.
    EXPECT_EQ(0u, other.GetBarStyle() & ~(DWORD)0xFFBFF0FF);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, other.GetBarStyle() & CBRS_ALIGN_ANY);
    EXPECT_EQ(0x10u, other.GetControlBarStyle());
    EXPECT_FALSE(other.CanFloat());
    EXPECT_FALSE(other.AllowsListing());
    other.DestroyWindow();
}

TEST_F(OutlookPaneFixture, ButtonsStackFromTheTopCentredInTheWidth) {
    AddButtons(2);
    CRect rectClient;
    pane.GetClientRect(rectClient);
    // Without a label a button is as wide as its default width (client
    // width - 2, no extra border from the look) less three blanks.
    const int nWidth = rectClient.Width() - 2 - PaneSpaceWidth();
    for (int i = 0; i < 2; i++) {
        const CRect rect = pane.GetButton(i)->Rect();
        EXPECT_EQ(i * kPaneButtonHeight, rect.top) << i;
        EXPECT_EQ(kPaneButtonHeight, rect.Height()) << i;
        EXPECT_EQ(nWidth, rect.Width()) << i;
        EXPECT_EQ((rectClient.Width() - 1 - nWidth) / 2, rect.left) << i;
    }
}

// Buttons added one by one (without the fixture's final layout) stand where
// a full layout puts them, each with its tooltip tool, and the down button
// shows once they reach below the pane.
TEST_F(OutlookPaneFixture, ButtonsAddedOneByOneStandWhereAFullLayoutPutsThem) {
    HBITMAP hbm = MakePaneImage();
    const int iImage = pane.AddBitmapImage(hbm);
    ::DeleteObject(hbm);
    ASSERT_GE(iImage, 0);
    for (int i = 0; i < 4; i++) ASSERT_TRUE(pane.InternalAddButton(iImage, L"", 500 + i));
    std::vector<CRect> added;
    for (int i = 0; i < 4; i++) added.push_back(pane.GetButton(i)->Rect());
    EXPECT_TRUE(pane.CanScrollDown());
    EXPECT_TRUE(pane.GetScrollDownButton().IsWindowVisible());
    ASSERT_NE(nullptr, pane.GetToolTip());
    EXPECT_EQ(4, pane.GetToolTip()->GetToolCount());
    for (int i = 0; i < 4; i++) {
        TTTOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        ti.hwnd = pane.GetSafeHwnd();
        ti.uId = (UINT_PTR)(i + 1);
        ASSERT_TRUE(pane.GetToolTip()->SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&ti)) << i;
        EXPECT_EQ(added[i], CRect(ti.rect)) << i;
    }

    pane.AdjustLocations();
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(i * kPaneButtonHeight, added[i].top) << i;
        EXPECT_EQ(pane.GetButton(i)->Rect(), added[i]) << i;
    }
    EXPECT_EQ(4, pane.GetToolTip()->GetToolCount());
    EXPECT_TRUE(pane.CanScrollDown());
}

namespace {

// A pane that counts the re-layouts of the bar.
class LayoutCountingPane : public CQelPOutlookBarPane {
public:
    int nLayouts = 0;
    void AdjustLayout() override {
        nLayouts++;
        CQelPOutlookBarPane::AdjustLayout();
    }
};

}  // namespace

// Every button added re-lays the bar out, also one appended at the end, so a
// pane that hooks the re-layout hears of every button.
TEST(OutlookPaneLayout, EveryButtonAddedReLaysTheBarOut) {
    RecordingLookScope look;
    TestWindow host(0, true);
    LayoutCountingPane pane;
    ASSERT_TRUE(pane.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 4323));
    pane.EnableLocalImages(TRUE);
    pane.SetWindowPos(NULL, 0, 0, 120, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    HBITMAP hbm = MakePaneImage();
    const int iImage = pane.AddBitmapImage(hbm);
    ::DeleteObject(hbm);
    ASSERT_GE(iImage, 0);
    for (int i = 0; i < 4; i++) {
        const int nBefore = pane.nLayouts;
        ASSERT_TRUE(pane.InternalAddButton(iImage, L"", 600 + i));
        EXPECT_EQ(nBefore + 1, pane.nLayouts) << "button " << i;
    }
    pane.DestroyWindow();
}

TEST_F(OutlookPaneFixture, FourButtonsScrolledByTwoComeBackWhenThePaneGrows) {
    AddButtons(4);
    ASSERT_TRUE(pane.CanScrollDown()) << "168 pixels of buttons in 100";
    EXPECT_FALSE(pane.GetScrollUpButton().IsWindowVisible());
    EXPECT_TRUE(pane.GetScrollDownButton().IsWindowVisible());

    pane.ScrollDown();
    pane.ScrollDown();
    EXPECT_EQ(2, pane.GetFirstVisibleButton());
    EXPECT_EQ(2 * kPaneButtonHeight, pane.GetScrollOffset());
    EXPECT_EQ(-2 * kPaneButtonHeight, pane.GetButton(0)->Rect().top);
    EXPECT_TRUE(pane.GetScrollUpButton().IsWindowVisible());

    // Tall enough for all four: back to the start, the up button hidden.
    Resize(120, 4 * kPaneButtonHeight + 20);
    EXPECT_EQ(0, pane.GetScrollOffset());
    EXPECT_EQ(0, pane.GetFirstVisibleButton());
    EXPECT_EQ(0, pane.GetButton(0)->Rect().top);
    EXPECT_FALSE(pane.GetScrollUpButton().IsWindowVisible());
    EXPECT_FALSE(pane.GetScrollDownButton().IsWindowVisible());
}

TEST_F(OutlookPaneFixture, ScrollUpFromTheSecondButtonLandsExactlyAtTheStart) {
    AddButtons(4);
    pane.ScrollDown();
    // Another button height at the first index would leave a remainder.
    pane.SetButtonSpacing(3);
    pane.AdjustLocations();
    pane.ScrollUp();
    EXPECT_EQ(0, pane.GetScrollOffset());
    EXPECT_EQ(0, pane.GetFirstVisibleButton());
}

TEST_F(OutlookPaneFixture, AWheelNotchScrollsOneRowAndOverPansAtTheStart) {
    AddButtons(4);
    pane.ScrollDown();
    pane.ScrollDown();
    const int nRow = pane.GetRowHeight();
    ASSERT_GT(nRow, 0);
    ASSERT_LT(nRow, 2 * kPaneButtonHeight);
    CPoint pt(10, 10);
    pane.ClientToScreen(&pt);
    pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(2 * kPaneButtonHeight - nRow, pane.GetScrollOffset());

    // At the start the whole amount comes back as over-pan and nothing moves.
    pane.ScrollUp();
    pane.ScrollUp();
    ASSERT_EQ(0, pane.GetScrollOffset());
    CSize sizeOverPan(0, 0);
    EXPECT_TRUE(pane.ScrollBy(nRow, &sizeOverPan));
    EXPECT_EQ(nRow, sizeOverPan.cy);
    EXPECT_EQ(0, pane.GetScrollOffset());
    EXPECT_EQ(0, pane.GetButton(0)->Rect().top);
}

// A page step is as many single steps as buttons like the first shown one
// fit in the client height (100 / 42 = 2 here), up and down.
TEST_F(OutlookPaneFixture, PageStepsMoveByTheButtonsThatFitTheHeight) {
    AddButtons(8);
    ASSERT_TRUE(pane.CanScrollDown());
    pane.ScrollPageDown();
    EXPECT_EQ(2, pane.GetFirstVisibleButton());
    EXPECT_EQ(2 * kPaneButtonHeight, pane.GetScrollOffset());
    pane.ScrollPageDown();
    EXPECT_EQ(4, pane.GetFirstVisibleButton());
    pane.ScrollPageUp();
    EXPECT_EQ(2, pane.GetFirstVisibleButton());
    EXPECT_EQ(2 * kPaneButtonHeight, pane.GetScrollOffset());
    pane.ScrollPageUp();
    EXPECT_EQ(0, pane.GetFirstVisibleButton());
    EXPECT_EQ(0, pane.GetScrollOffset());
    // At the start a page up keeps the start.
    pane.ScrollPageUp();
    EXPECT_EQ(0, pane.GetFirstVisibleButton());
    EXPECT_EQ(0, pane.GetScrollOffset());
}

TEST_F(OutlookPaneFixture, APaneShorterThanTheScrollButtonsNeverShowsThem) {
    AddButtons(4);
    pane.ScrollDown();
    const CRect rectUp = [&] {
        CRect r;
        pane.GetScrollUpButton().GetWindowRect(r);
        return r;
    }();
    Resize(120, rectUp.Height() + 4);
    pane.AdjustLocations();
    EXPECT_FALSE(pane.GetScrollUpButton().IsWindowVisible());
    EXPECT_FALSE(pane.GetScrollDownButton().IsWindowVisible());
}

TEST_F(OutlookPaneFixture, LocalImagesAreChosenOnlyBeforeTheFirstButton) {
    CQelPOutlookBarPane other;
    ASSERT_TRUE(other.Create(host.Wnd(), WS_CHILD | CBRS_ALIGN_LEFT, 4323));
    ASSERT_TRUE(other.InternalAddButton(-1, L"x", 1));
    other.EnableLocalImages(TRUE);
    EXPECT_FALSE(other.IsLocalImages());
    other.DestroyWindow();
    EXPECT_TRUE(pane.IsLocalImages());
}

TEST_F(OutlookPaneFixture, InCustomizeModeOnlyDeleteStaysInTheButtonMenu) {
    AddButtons(1);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // Reset, copy image, delete, appearance, image, text, image and text, begin group.
    for (UINT id = 16910; id <= 16917; id++) menu.AppendMenu(MF_STRING, id, L"item");
    ASSERT_TRUE(CQelPToolBar::SetCustomizeMode(TRUE));
    EXPECT_TRUE(pane.PrepareButtonMenu(pane.GetButton(0), &menu));
    CQelPToolBar::SetCustomizeMode(FALSE);
    for (UINT id = 16910; id <= 16917; id++) {
        const UINT uiState = menu.GetMenuState(id, MF_BYCOMMAND);
        const UINT uiExpected = id == 16912 ? 0u : (UINT)MF_GRAYED;  // only Delete stays enabled
        EXPECT_EQ(uiExpected, uiState & MF_GRAYED) << id;
    }
}

namespace {

// A pane whose default buttons a test can give.
class RestorablePane : public CQelPOutlookBarPane {
public:
    CObList& DefaultButtons() { return m_OrigButtons; }
    void MarkDefaultsChanged() { m_bResourceWasChanged = TRUE; }
};

// Outlook buttons with the given commands, owned by the caller's list.
void AddOutlookButtons(CObList& lst, const std::vector<UINT>& ids) {
    for (UINT id : ids) {
        CQelPOutlookButton* pButton = new CQelPOutlookButton;
        pButton->m_nID = id;
        lst.AddTail(pButton);
    }
}

void DeleteButtons(CObList& lst) {
    while (!lst.IsEmpty()) delete lst.RemoveHead();
}

}  // namespace

// Without default buttons the pane cannot be restored and keeps its buttons;
// with them, restoring replaces the buttons by copies of the defaults, each
// an outlook button of the pane, laid out.
TEST(OutlookPaneRestore, RestoringCopiesTheDefaultButtonsIntoThePane) {
    RecordingLookScope look;
    TestWindow host(0, true);
    RestorablePane pane;
    ASSERT_TRUE(pane.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 4330));
    pane.SetWindowPos(NULL, 0, 0, 120, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(pane.InternalAddButton(-1, L"Own", 700));
    EXPECT_FALSE(pane.CanBeRestored());
    pane.RestoreOriginalState();
    ASSERT_EQ(1, pane.GetCount());
    EXPECT_EQ(700u, pane.GetButton(0)->m_nID);

    CObList lstDefaults;
    for (UINT id : {11u, 12u}) {
        CQelPOutlookButton* pButton = new CQelPOutlookButton;
        pButton->m_nID = id;
        pButton->m_strText.Format(L"Default %u", id);
        lstDefaults.AddTail(pButton);
    }
    pane.CopyButtonsList(lstDefaults, pane.DefaultButtons());
    ASSERT_TRUE(pane.CanBeRestored());
    pane.RestoreOriginalState();
    ASSERT_EQ(2, pane.GetCount());
    POSITION posDefault = lstDefaults.GetHeadPosition();
    for (int i = 0; i < 2; i++) {
        CQelPOutlookButton* pCopy = DYNAMIC_DOWNCAST(CQelPOutlookButton, pane.GetButton(i));
        const CQelPOutlookButton* pDefault = (CQelPOutlookButton*)lstDefaults.GetNext(posDefault);
        ASSERT_NE(nullptr, pCopy) << i;
        EXPECT_NE(pDefault, pCopy) << i;
        EXPECT_EQ(pDefault->m_nID, pCopy->m_nID) << i;
        EXPECT_EQ(pDefault->m_strText, pCopy->m_strText) << i;
        EXPECT_EQ(&pane, pCopy->m_pWndParentBar) << i;
        EXPECT_FALSE(pCopy->Rect().IsRectEmpty()) << i;
    }
    while (!lstDefaults.IsEmpty()) delete lstDefaults.RemoveHead();
    pane.DestroyWindow();
}

// The default buttons read back from the registry: an empty list changes
// nothing; the same commands in the same order keep the pane's own buttons
// and clear the changed-defaults mark; any other list (another command, or
// another count) puts the defaults back into the pane.
TEST(OutlookPaneRestore, SavedDefaultsThatDifferPutTheDefaultsBack) {
    RecordingLookScope look;
    TestWindow host(0, true);
    RestorablePane pane;
    ASSERT_TRUE(pane.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 4331));
    pane.SetWindowPos(NULL, 0, 0, 120, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    CObList lstDefaults;
    AddOutlookButtons(lstDefaults, {21, 22});
    pane.CopyButtonsList(lstDefaults, pane.DefaultButtons());
    DeleteButtons(lstDefaults);

    auto resetToOwn = [&] {
        pane.RemoveAllButtons();
        ASSERT_TRUE(pane.InternalAddButton(-1, L"Own", 700));
        pane.MarkDefaultsChanged();
    };
    auto ownButtonKept = [&] { return pane.GetCount() == 1 && pane.GetButton(0)->m_nID == 700u; };

    resetToOwn();
    CObList lstSaved;
    pane.MergeOriginalItems(lstSaved);
    EXPECT_TRUE(ownButtonKept());
    EXPECT_TRUE(pane.IsResourceChanged());

    AddOutlookButtons(lstSaved, {21, 22});
    pane.MergeOriginalItems(lstSaved);
    EXPECT_TRUE(ownButtonKept());
    EXPECT_FALSE(pane.IsResourceChanged());
    DeleteButtons(lstSaved);

    const std::vector<std::vector<UINT>> differing = {{21, 23}, {22, 21}, {21}, {21, 22, 23}};
    for (const std::vector<UINT>& ids : differing) {
        resetToOwn();
        AddOutlookButtons(lstSaved, ids);
        pane.MergeOriginalItems(lstSaved);
        DeleteButtons(lstSaved);
        ASSERT_EQ(2, pane.GetCount()) << ids.size();
        EXPECT_EQ(21u, pane.GetButton(0)->m_nID);
        EXPECT_EQ(22u, pane.GetButton(1)->m_nID);
        EXPECT_FALSE(pane.IsResourceChanged());
    }
    pane.DestroyWindow();
}

// A background resource id the module does not hold loads no image, yet the
// buttons mark their hot state on the image frame as over a background on a
// display of more than 8 bits per pixel.
TEST_F(OutlookPaneFixture, ABackgroundIdWithoutResourceShowsNoImage) {
    EXPECT_FALSE(pane.UsesBackgroundHighlight());
    pane.SetBackImage(0x7F31);
    EXPECT_FALSE(pane.HasBackImage());
    EXPECT_EQ(g_QelGlobalData.nBitsPerPixel > 8, pane.UsesBackgroundHighlight() != FALSE);
}

// A dragged button is taken only when it is an outlook button.
TEST_F(OutlookPaneFixture, ADroppedButtonIsTakenOnlyAsAnOutlookButton) {
    ToolbarTestState state;
    auto drop = [&](CQelPToolbarButton& source) {
        COleDataSource data;
        EXPECT_TRUE(source.WriteToDataSource(&data));
        COleDataObject object;
        object.Attach(data.GetDataObject(TRUE));
        return pane.CreateDroppedButton(&object);
    };
    CQelPToolbarButton plain(0x8101, -1, L"Plain");
    EXPECT_EQ(nullptr, drop(plain));
    CQelPOutlookButton outlook;
    outlook.m_nID = 0x8102;
    outlook.m_strText = L"Mail";
    CQelPToolbarButton* pDropped = drop(outlook);
    ASSERT_NE(nullptr, pDropped);
    EXPECT_TRUE(pDropped->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton)));
    EXPECT_EQ(0x8102u, pDropped->m_nID);
    delete pDropped;
}

TEST(OutlookButton, DropsOnlyOntoOutlookBarPanesAndMeasuresImageOverText) {
    CQelPOutlookBarPane pane;
    CQelPToolBar toolbar;
    CQelPOutlookButton button;
    EXPECT_TRUE(button.CanDropOn(&pane));
    EXPECT_FALSE(button.CanDropOn(&toolbar));

    // Without a label: the default height + 10 high; as wide as the default
    // width less three blanks, but never narrower than the image + 4.
    CClientDC dc(NULL);
    const int nSpace = dc.GetTextExtent(L"   ").cx;
    button.m_sizeImage = CSize(24, 20);
    button.m_bTextBelow = FALSE;
    EXPECT_EQ(CSize(100 - nSpace, 30), button.OnCalculateSize(&dc, CSize(100, 20), FALSE));
    EXPECT_TRUE(button.IsWholeText());
    EXPECT_EQ(CSize(28, 30), button.OnCalculateSize(&dc, CSize(nSpace + 10, 20), FALSE));

    // A label wider than the room is not whole: drawn on one line with an ellipsis.
    button.m_bTextBelow = TRUE;
    button.m_strText = L"Averyveryverylongunbreakablelabel";
    button.OnCalculateSize(&dc, CSize(40, 20), FALSE);
    EXPECT_FALSE(button.IsWholeText());
    button.m_strText = L"Mail";
    button.OnCalculateSize(&dc, CSize(100, 20), FALSE);
    EXPECT_TRUE(button.IsWholeText());
}

// A button added from an icon without alpha: the icon is drawn over the
// transparent colour, which the strip keys out again, so none of it shows
// around the icon, not even mixed into the icon's half-transparent edge (the
// system application icon has one); the label shows under the image only
// while the pane has text labels on.
TEST_F(OutlookPaneFixture, AnIconButtonShowsNoTransparentColourAndItsLabelOnlyWithTextLabels) {
    const COLORREF kBack = RGB(255, 255, 255), kText = RGB(0, 0, 255);
    const HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    const CSize sizeIcon(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    pane.SetBackColor(kBack);
    pane.SetTextColor(kText);
    for (const BOOL bLabels : {FALSE, TRUE}) {
        pane.RemoveAllButtons();
        pane.EnableTextLabels(bLabels);
        ASSERT_TRUE(pane.AddButton(hIcon, L"Rules", 700));
        pane.AdjustLocations();
        CRect rectClient;
        pane.GetClientRect(rectClient);
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(0, 128, 0));
        pane.DoPaint(&canvas.cdc());

        const CRect rectButton = pane.GetButton(0)->Rect();
        const CRect rectImage(CPoint(rectButton.left + (rectButton.Width() - sizeIcon.cx) / 2, rectButton.top + 5),
                              sizeIcon);
        // No pixel takes a tint of the transparent colour (magenta): the
        // icon's half-transparent edge is not mixed with it.
        int nTinted = 0;
        for (int y = 0; y < canvas.height(); y++)
            for (int x = 0; x < canvas.width(); x++) {
                const COLORREF clr = canvas.Pixel(x, y);
                const int g = GetGValue(clr);
                if (GetRValue(clr) > g + 40 && GetBValue(clr) > g + 40) nTinted++;
            }
        EXPECT_EQ(0, nTinted) << bLabels;
        EXPECT_GT(canvas.CountOther(kBack, rectImage), 0) << "no icon drawn " << bLabels;
        // Below the image and its frame: the label's pixels, or nothing.
        CRect rectBelow = rectButton;
        rectBelow.top = rectImage.bottom + 3;
        int nLabel = 0;
        for (int y = rectBelow.top; y < rectBelow.bottom; y++)
            for (int x = rectBelow.left; x < rectBelow.right; x++) {
                const COLORREF clr = canvas.Pixel(x, y);
                if (GetBValue(clr) > 128 && GetRValue(clr) < 128 && GetGValue(clr) < 128) nLabel++;
            }
        if (bLabels) {
            EXPECT_GT(rectBelow.Height(), 5);
            EXPECT_GT(nLabel, 5) << "no label under the image";
        } else {
            EXPECT_EQ(0, nLabel);
        }
    }
}
