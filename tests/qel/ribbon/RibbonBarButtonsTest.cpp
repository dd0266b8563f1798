// The ribbon bar's own buttons and menus: the application button, the
// caption buttons, the system menu and the images the bar draws into menu
// items.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPToolbarMenuButton.h"
#include "RecordingVisualManager.h"
#include "RibbonBarKit.h"

namespace {

// Takes a WM_SYSCOMMAND posted to the window out of the queue (so that it
// closes nothing); its command, or 0 when none was posted.
WPARAM TakeSysCommand(HWND hwnd) {
    MSG msg;
    if (!::PeekMessage(&msg, hwnd, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) return 0;
    return msg.wParam;
}

// The state bits a client reads through get_accState.
UINT AccStateOf(CQelPBaseRibbonElement& element) {
    VARIANT state;
    ::VariantInit(&state);
    if (element.GetAccessible()->get_accState(AccChild(0), &state) != S_OK || state.vt != VT_I4) return 0xFFFFFFFFu;
    return (UINT)state.lVal;
}

TEST(RibbonApplicationButton, AnEmptyTextIsAnnouncedAsApplicationMenu) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainButton button;
    host.bar().SetApplicationButton(&button);
    QelAccessibilityData data;
    button.FillAccessibilityData(NULL, data);
    EXPECT_EQ(L"Application menu", data.m_strAccName);
    EXPECT_EQ(58, data.m_nAccRole);
    EXPECT_EQ(0x40000000u | 0x100000u, (UINT)data.m_nAccHit);
    EXPECT_EQ(0x40000000u | 0x100000u, AccStateOf(button)) << "a client sees the popup and the focus";
    button.SetHighlighted(TRUE);
    EXPECT_EQ(0x40000000u | 0x100000u | 4u, AccStateOf(button));
    button.SetHighlighted(FALSE);
    button.SetFocusedFlag(TRUE);
    button.SetText(L"File");
    button.FillAccessibilityData(NULL, data);
    EXPECT_EQ(L"File", data.m_strAccName);
    EXPECT_EQ(0x40000000u | 0x100000u | 4u, AccStateOf(button));
    EXPECT_FALSE(button.CanBeAddedToQuickAccessToolbar());
    EXPECT_TRUE(button.IsApplicationButton());
    host.bar().SetApplicationButton(NULL);
}

TEST(RibbonApplicationButton, RightAndNextLeadToTheQuickAccessToolbar) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainButton button;
    host.bar().SetApplicationButton(&button);
    IAccessible* pToolbar = host.bar().GetQuickAccessToolbar().GetAccessible();
    ASSERT_NE(nullptr, pToolbar);
    const struct {
        long nDir;
        bool bToolbar;
    } cases[] = {{NAVDIR_RIGHT, true},     {NAVDIR_NEXT, true}, {NAVDIR_LEFT, false},
                 {NAVDIR_PREVIOUS, false}, {NAVDIR_UP, false},  {NAVDIR_FIRSTCHILD, false}};
    for (const auto& c : cases) {
        VARIANT end;
        const HRESULT hr = button.GetAccessible()->accNavigate(c.nDir, AccChild(0), &end);
        if (c.bToolbar) {
            EXPECT_EQ(S_OK, hr) << c.nDir;
            EXPECT_EQ(VT_DISPATCH, end.vt) << c.nDir;
            EXPECT_EQ((IDispatch*)pToolbar, end.pdispVal) << c.nDir;
            ::VariantClear(&end);
        } else {
            EXPECT_EQ(S_FALSE, hr) << c.nDir;
        }
    }
    VARIANT end;
    EXPECT_EQ(S_FALSE, button.GetAccessible()->accNavigate(NAVDIR_RIGHT, AccChild(1), &end)) << "only from itself";
    VARIANT wrong;
    ::VariantInit(&wrong);
    wrong.vt = VT_BSTR;
    EXPECT_EQ(E_INVALIDARG, button.GetAccessible()->accNavigate(NAVDIR_RIGHT, wrong, &end));
    // The toolbar's flag cleared: no way there.
    host.bar().GetQuickAccessToolbar().SetPlainFlag(FALSE);
    EXPECT_EQ(S_FALSE, button.GetAccessible()->accNavigate(NAVDIR_RIGHT, AccChild(0), &end));
    host.bar().GetQuickAccessToolbar().SetPlainFlag(TRUE);
    host.bar().SetApplicationButton(NULL);
    // Without a bar window nothing.
    CQelPRibbonMainButton loose;
    EXPECT_EQ(S_FALSE, loose.GetAccessible()->accNavigate(NAVDIR_RIGHT, AccChild(0), &end));
}

TEST(RibbonApplicationButton, AClassicDoubleClickClosesTheFrameAScenicOneDoesNothing) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainButton button;
    host.bar().SetApplicationButton(&button);
    const HWND hwndFrame = host.frame()->GetSafeHwnd();
    button.OnLButtonDblClk(CPoint(5, 5));
    EXPECT_EQ((WPARAM)SC_CLOSE, TakeSysCommand(hwndFrame));
    button.SetDisabled(TRUE);
    button.OnLButtonDblClk(CPoint(5, 5));
    EXPECT_EQ(0u, TakeSysCommand(hwndFrame));
    button.SetDisabled(FALSE);
    host.bar().SetScenicLook(TRUE, FALSE);
    button.OnLButtonDblClk(CPoint(5, 5));
    EXPECT_EQ(0u, TakeSysCommand(hwndFrame));
    // Without an application menu to open, nothing opens.
    EXPECT_FALSE(button.ShowMainPanel());
    host.bar().SetApplicationButton(NULL);
}

TEST(RibbonApplicationButton, TheThemesLabelIsTheScenicTextMeasuredOnlyInTheScenicLook) {
    CQelPRibbonBar bar;
    CQelPRibbonMainButton button;
    bar.SetApplicationButton(&button);
    bar.SetApplicationButtonLabel(L"文件");
    EXPECT_EQ(L"文件", button.GetScenicText());
    FillStrip(button.GetImage(), CSize(20, 20), 1);
    FontDC dc;
    button.OnCalcTextSize(dc.get());
    EXPECT_EQ(CSize(20, 20), button.GetImageSize(TRUE)) << "classic look: the image";
    bar.SetScenicLook(TRUE, FALSE);
    button.OnCalcTextSize(dc.get());
    EXPECT_EQ(dc.Extent(L"文件"), button.GetImageSize(TRUE));
    // Scenic without a text: the scenic image, else the classic one.
    button.SetScenicText(NULL);
    button.OnCalcTextSize(dc.get());
    EXPECT_EQ(CSize(20, 20), button.GetImageSize(TRUE));
    FillStrip(button.GetScenicImage(), CSize(24, 24), 1);
    EXPECT_EQ(CSize(24, 24), button.GetImageSize(TRUE));
    bar.SetApplicationButton(NULL);
}

TEST(RibbonCaptionButton, TheMenuButtonSizePlusExtraAndACommandOnlyWhenReleasedHotAndPressed) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonCaptionButton button(SC_MINIMIZE);
    button.SetParentRibbonBar(&host.bar());
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE)), button.GetRegularSize(NULL));
    button.SetExtraSize(CSize(3, 2));
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXMENUSIZE) + 3, ::GetSystemMetrics(SM_CYMENUSIZE) + 2),
              button.GetCompactSize(NULL));
    EXPECT_TRUE(button.IsCaptionButton());

    const HWND hwndFrame = host.frame()->GetSafeHwnd();
    const struct {
        BOOL bHighlighted, bPressed;
        WPARAM command;
    } cases[] = {{FALSE, FALSE, 0}, {TRUE, FALSE, 0}, {FALSE, TRUE, 0}, {TRUE, TRUE, SC_MINIMIZE}};
    for (const auto& c : cases) {
        button.SetHighlighted(c.bHighlighted);
        button.SetPressed(c.bPressed);
        button.OnLButtonUp(CPoint(1, 1));
        EXPECT_EQ(c.command, TakeSysCommand(hwndFrame)) << c.bHighlighted << c.bPressed;
    }
    EXPECT_FALSE(button.IsPressed());
    // A button of an MDI child sends to the child.
    CQelPRibbonCaptionButton child(SC_CLOSE, host.bar().GetSafeHwnd());
    child.SetHighlighted(TRUE);
    child.SetPressed(TRUE);
    child.OnLButtonUp(CPoint(1, 1));
    EXPECT_EQ((WPARAM)SC_CLOSE, TakeSysCommand(host.bar().GetSafeHwnd()));
    EXPECT_EQ(0u, TakeSysCommand(hwndFrame));
}

// Records the frame-active flag a caption button had while the look drew it.
class CaptionButtonLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CaptionButtonLook)
public:
    static int& LastActive() {
        static int n = -1;
        return n;
    }
    // The active state the look remembers for a frame, as its non-client
    // handling would record it.
    void RememberActive(CWnd* pFrame, BOOL bActive) {
        m_mapNcActiveState.SetAt((UINT)(UINT_PTR)pFrame->GetSafeHwnd(), bActive);
    }
    void OnDrawRibbonCaptionButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override {
        LastActive() = static_cast<CQelPRibbonCaptionButton*>(pButton)->IsFrameActive();
        RecordingVisualManager::OnDrawRibbonCaptionButton(pDC, pButton);
    }
};
IMPLEMENT_DYNCREATE(CaptionButtonLook, RecordingVisualManager)

TEST(RibbonCaptionButton, TheFramesButtonDrawsInTheFramesRememberedStateAChildsAlwaysActive) {
    RecordingLookScope look(RUNTIME_CLASS(CaptionButtonLook));
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CaptionButtonLook* pLook = static_cast<CaptionButtonLook*>(look.Look());
    DibCanvas canvas(40, 40);
    CQelPRibbonCaptionButton frameButton(SC_MINIMIZE);
    frameButton.SetParentRibbonBar(&host.bar());
    CQelPRibbonCaptionButton childButton(SC_CLOSE, host.bar().GetSafeHwnd());
    childButton.SetParentRibbonBar(&host.bar());
    host.bar().SetFrameActive(TRUE);  // the bar's own flag is not the one read
    pLook->RememberActive(host.frame(), FALSE);
    frameButton.OnDraw(&canvas.cdc());
    EXPECT_EQ(FALSE, CaptionButtonLook::LastActive());
    childButton.OnDraw(&canvas.cdc());
    EXPECT_EQ(TRUE, CaptionButtonLook::LastActive()) << "an MDI child's button draws active";
    pLook->RememberActive(host.frame(), TRUE);
    frameButton.OnDraw(&canvas.cdc());
    EXPECT_EQ(TRUE, CaptionButtonLook::LastActive());
    // Without a bar window: active.
    CQelPRibbonCaptionButton loose(SC_CLOSE);
    loose.OnDraw(&canvas.cdc());
    EXPECT_EQ(TRUE, CaptionButtonLook::LastActive());
}

// --- the system menu ------------------------------------------------------------

// A system menu with the six commands.
class SysMenu {
public:
    SysMenu() {
        menu.CreatePopupMenu();
        const UINT ids[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
        for (UINT nID : ids) menu.AppendMenu(MF_STRING, nID, L"item");
    }
    // -1: absent; else 1 enabled, 0 grey.
    int State(UINT nID) {
        const UINT nState = menu.GetMenuState(nID, MF_BYCOMMAND);
        if (nState == (UINT)-1) return -1;
        return (nState & (MF_GRAYED | MF_DISABLED)) == 0 ? 1 : 0;
    }
    CMenu menu;
};

TEST(RibbonSysMenu, ItemsFollowTheFrameStyleAndState) {
    const DWORD dwAll = WS_OVERLAPPEDWINDOW;
    const struct {
        DWORD dwStyle;
        BOOL bZoomed;
        int restore, move, size, minimize, maximize;
    } cases[] = {
        {dwAll, FALSE, 0, 1, 1, 1, 1},
        {dwAll, TRUE, 1, 0, 0, 1, 0},
        {dwAll & ~WS_THICKFRAME, FALSE, 0, 1, 0, 1, 1},
        {dwAll & ~WS_THICKFRAME, TRUE, 1, 0, 0, 1, 0},
        {dwAll & ~WS_MAXIMIZEBOX, FALSE, -1, 1, 1, 1, -1},
        {dwAll & ~WS_MINIMIZEBOX, FALSE, 0, 1, 1, -1, 1},
        {WS_CAPTION | WS_SYSMENU, FALSE, -1, 1, 0, -1, -1},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(i++);
        SysMenu sys;
        CQelPRibbonBar::PrepareSysMenu(&sys.menu, c.dwStyle, c.bZoomed);
        EXPECT_EQ(c.restore, sys.State(SC_RESTORE));
        EXPECT_EQ(c.move, sys.State(SC_MOVE));
        EXPECT_EQ(c.size, sys.State(SC_SIZE));
        EXPECT_EQ(c.minimize, sys.State(SC_MINIMIZE));
        EXPECT_EQ(c.maximize, sys.State(SC_MAXIMIZE));
        EXPECT_EQ(1, sys.State(SC_CLOSE));
        EXPECT_EQ((UINT)SC_CLOSE, ::GetMenuDefaultItem(sys.menu.GetSafeHmenu(), FALSE, 0));
    }
}

struct TrackedMenu {
    UINT nFlags = 0;
    POINT pt = {0, 0};
    HWND hwndOwner = NULL;
    int nCalls = 0;
} g_tracked;

BOOL WINAPI RecordTrack(HMENU, UINT nFlags, int x, int y, int, HWND hwnd, const RECT*) {
    g_tracked.nFlags = nFlags;
    g_tracked.pt = {x, y};
    g_tracked.hwndOwner = hwnd;
    ++g_tracked.nCalls;
    return 0;
}

TEST(RibbonSysMenu, TheFramesMenuShowsCentredAtThePointOwnedByTheBarsParent) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    g_tracked = TrackedMenu();
    CQelPRibbonBar::s_pfnTrackPopupMenu = &RecordTrack;
    host.bar().ShowSysMenu(CPoint(120, 80));
    CQelPRibbonBar::s_pfnTrackPopupMenu = NULL;
    EXPECT_EQ(1, g_tracked.nCalls);
    EXPECT_EQ((UINT)TPM_CENTERALIGN, g_tracked.nFlags & TPM_CENTERALIGN);
    EXPECT_EQ(120, g_tracked.pt.x);
    EXPECT_EQ(80, g_tracked.pt.y);
    EXPECT_EQ(host.frame()->GetSafeHwnd(), g_tracked.hwndOwner);
    EXPECT_EQ(0u, TakeSysCommand(host.frame()->GetSafeHwnd()));
}

// --- menu images ------------------------------------------------------------------

class MenuImageButton : public CQelPRibbonButton {
public:
    MenuImageButton(UINT nID, CSize size) : CQelPRibbonButton(nID, L"Paste"), size_(size) {}
    CSize GetImageSize(BOOL bSmall) const override {
        scalingSeen = g_QelGlobalData.bDpiScaling;
        smallAsked = bSmall;
        return size_;
    }
    BOOL OnDrawMenuImage(CDC*, CRect rect) override {
        drawnRect = rect;
        disabledWhileDrawn = IsDisabled();
        checkedWhileDrawn = IsChecked();
        return TRUE;
    }
    CSize size_;
    mutable BOOL scalingSeen = -1, smallAsked = -1;
    CRect drawnRect;
    BOOL disabledWhileDrawn = -1, checkedWhileDrawn = -1;
};

TEST(RibbonMenuImage, TheEditIdsStandForTheirCommandsAndTheImageIsCentredWithoutScaling) {
    CQelPRibbonBar bar;
    MenuImageButton* pPaste = new MenuImageButton(0xE125, CSize(16, 16));
    bar.AddCategory(L"Home")->AddPanel(L"Clipboard")->Add(pPaste);
    pPaste->SetChecked(TRUE);
    DibCanvas canvas(40, 40);
    const BOOL bScaling = g_QelGlobalData.bDpiScaling;
    g_QelGlobalData.bDpiScaling = TRUE;

    CQelPToolbarMenuButton item((UINT)-10004, NULL, -1, L"Paste");
    item.m_nStyle = 0x40000;  // disabled, not checked
    EXPECT_TRUE(bar.DrawMenuImage(&canvas.cdc(), &item, CRect(0, 0, 24, 22)));
    EXPECT_FALSE(pPaste->scalingSeen);
    EXPECT_TRUE(pPaste->smallAsked);
    EXPECT_TRUE(g_QelGlobalData.bDpiScaling);
    EXPECT_EQ(CRect(4, 3, 20, 19), pPaste->drawnRect);
    EXPECT_TRUE(pPaste->disabledWhileDrawn);
    EXPECT_FALSE(pPaste->checkedWhileDrawn);
    EXPECT_FALSE(pPaste->IsDisabled());
    EXPECT_TRUE(pPaste->IsChecked());

    item.m_nStyle = 0x10000;  // checked
    EXPECT_TRUE(bar.DrawMenuImage(&canvas.cdc(), &item, CRect(0, 0, 24, 22)));
    EXPECT_FALSE(pPaste->disabledWhileDrawn);
    EXPECT_TRUE(pPaste->checkedWhileDrawn);

    // Too big for the item, another edit command the ribbon lacks, no command: nothing.
    EXPECT_FALSE(bar.DrawMenuImage(&canvas.cdc(), &item, CRect(0, 0, 15, 22)));
    CQelPToolbarMenuButton copy((UINT)-10003, NULL, -1, L"Copy");
    EXPECT_FALSE(bar.DrawMenuImage(&canvas.cdc(), &copy, CRect(0, 0, 24, 22)));
    CQelPToolbarMenuButton none(0, NULL, -1, L"None");
    EXPECT_FALSE(bar.DrawMenuImage(&canvas.cdc(), &none, CRect(0, 0, 24, 22)));
    g_QelGlobalData.bDpiScaling = bScaling;
}

}  // namespace

namespace {

// A frame whose quick access toolbar holds a copy of a command with a menu,
// and whose Home category holds one plain command.
class OpenMenuFrame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_.IsMade());
        menu_.CreatePopupMenu();
        menu_.AppendMenu(MF_STRING, 0x7101, L"Special");
        source_.SetMenu(menu_.GetSafeHmenu(), FALSE);
        source_.SetParentRibbonBar(&host_.bar());
        ASSERT_TRUE(host_.bar().GetQuickAccessToolbar().AddCommand(&source_));
        pPanelButton_ = new CQelPRibbonButton(0x7102, L"Cut");
        host_.bar().AddCategory(L"Home")->AddPanel(L"Edit")->Add(pPanelButton_);
        pCopy_ = host_.bar().GetQuickAccessToolbar().GetButton(0);
        pCopy_->SetRect(CRect(4, 2, 26, 24));
    }
    void TearDown() override {
        if (pCopy_ != NULL) pCopy_->ClosePopupMenu();
        host_.bar().GetQuickAccessToolbar().RemoveCommands();
        FlushEvents();
    }
    CQelPPopupMenu* OpenCopysMenu() {
        pCopy_->OnShowPopupMenu();
        return pCopy_->GetPopupMenu();
    }
    RibbonFrame host_;
    CMenu menu_;
    CQelPRibbonButton source_{0x7100, L"Paste"};
    CQelPRibbonButton* pPanelButton_ = NULL;  // owned by its panel
    CQelPBaseRibbonElement* pCopy_ = NULL;    // owned by the toolbar
};

TEST_F(OpenMenuFrame, ThePressOfAPanelsElementClosesTheQuickAccessToolbarsMenu) {
    ASSERT_NE(nullptr, OpenCopysMenu());
    EXPECT_EQ(pCopy_, host_.bar().GetDroppedDown());
    pPanelButton_->OnLButtonDown(CPoint(0, 0));
    EXPECT_EQ(nullptr, pCopy_->GetPopupMenu());
    EXPECT_FALSE(pCopy_->IsDroppedDown());
    EXPECT_EQ(nullptr, host_.bar().GetDroppedDown());
}

TEST_F(OpenMenuFrame, APressOnTheBarClosesTheMenuOfTheTabRowOrTheApplicationButton) {
    CQelPRibbonButton* pTabElement = new CQelPRibbonButton(0x7103, L"Help");  // owned by the tab row
    CQelPRibbonButton& tabElement = *pTabElement;
    tabElement.SetMenu(menu_.GetSafeHmenu(), FALSE);
    host_.bar().GetTabElements().AddButton(pTabElement);
    tabElement.SetParentRibbonBar(&host_.bar());
    tabElement.SetRect(CRect(500, 2, 560, 22));
    tabElement.OnShowPopupMenu();
    ASSERT_NE(nullptr, tabElement.GetPopupMenu());
    EXPECT_EQ(&tabElement, host_.bar().GetDroppedDown());
    // A press on an empty place of the bar.
    host_.bar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 130));
    host_.bar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(300, 130));
    EXPECT_EQ(nullptr, tabElement.GetPopupMenu());
    EXPECT_FALSE(tabElement.IsDroppedDown());
    FlushEvents();
    host_.bar().GetTabElements().RemoveAll();
}

}  // namespace
