// The toolbar window: its class and styles, the process-wide list, the
// minimum size, loading a toolbar resource with its strips and default
// images, the button list (insertion before the chevron, separators,
// removal), the reset notice, the command update through COldToolCmdUI, large
// icons and user images.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CCustomizeButton.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPUserToolsManager.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

CQelPToolbarButton* Plain(UINT id) { return new CQelPToolbarButton(id, 0, NULL, FALSE, TRUE); }

CQelPToolbarButton* NewSeparator() {
    CQelPToolbarButton* p = new CQelPToolbarButton;
    p->m_nStyle = TBBS_SEPARATOR;
    return p;
}

// The command ids of a bar, 0 for separators, -2 for the chevron.
std::vector<int> IdsWithChevron(const CQelPToolBar& bar) {
    std::vector<int> ids;
    for (int i = 0; i < bar.GetCount(); i++) {
        CQelPToolbarButton* p = bar.GetButton(i);
        ids.push_back(p == (CQelPToolbarButton*)bar.GetCustomizeButton() ? -2 : p->IsSeparator() ? 0 : (int)p->m_nID);
    }
    return ids;
}

TEST(ToolBarWindow, ClassStylesAndTheListOfAllToolbars) {
    ToolbarTestState state;
    TestWindow host(0, true);
    const struct {
        DWORD style;
        UINT id;
        DWORD barStyle;
    } cases[] = {
        {WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, 7, CBRS_TOP | CBRS_TOOLTIPS | CBRS_GRIPPER},
        {WS_CHILD | CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC, 0xE800,
         CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC | CBRS_GRIPPER | 0x8},
        {WS_CHILD | CBRS_TOP | CBRS_GRIPPER, 9, CBRS_TOP | CBRS_GRIPPER},
    };
    CString strFirstClass;
    for (const auto& c : cases) {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(host.Wnd(), c.style, c.id));
        EXPECT_EQ(c.barStyle, bar.GetBarStyle()) << std::hex << c.style;
        const DWORD dwWindow = bar.GetStyle();
        EXPECT_EQ(0x4Cu, dwWindow & 0x4C);
        EXPECT_NE(0u, dwWindow & TBSTYLE_FLAT);
        EXPECT_EQ(0u, dwWindow & WS_DLGFRAME) << "the gripper bit is no window style";
        EXPECT_EQ(c.id, (UINT)bar.GetDlgCtrlID());
        WCHAR szClass[128] = {};
        GetClassNameW(bar.GetSafeHwnd(), szClass, 128);
        EXPECT_EQ(0, wcsncmp(szClass, L"QelPToolBar:", 12));
        if (strFirstClass.IsEmpty()) strFirstClass = szClass;
        EXPECT_EQ(strFirstClass, CString(szClass)) << "registered once";
        EXPECT_NE(nullptr, QelAllToolbars.Find(&bar));
        bar.DestroyWindow();
        EXPECT_EQ(nullptr, QelAllToolbars.Find(&bar));
    }
    // The control style loses its bit 0x2.
    CQelPToolBar bar;
    ASSERT_TRUE(bar.CreateEx(host.Wnd(), TBSTYLE_FLAT | 0x2, WS_CHILD | CBRS_TOP));
    EXPECT_EQ(0u, bar.GetStyle() & 0x2);
    EXPECT_EQ(CRect(1, 1, 1, 1), bar.GetBorders());
}

TEST(ToolBarWindow, MinimumSizeIsFixedInPixels) {
    ToolbarTestState state;
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    TestWindow host(0, true);
    CQelPToolBar horizontal, vertical;
    ASSERT_TRUE(horizontal.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 1));
    ASSERT_TRUE(vertical.Create(host.Wnd(), WS_CHILD | CBRS_LEFT, 2));
    CSize size;
    horizontal.GetMinSize(size);
    EXPECT_EQ(CSize(40, 16), size);
    vertical.GetMinSize(size);
    EXPECT_EQ(CSize(16, 40), size);
}

TEST(ToolBarWindow, AToolbarResourceGivesButtonsSizesAndDefaultImages) {
    ToolbarTestState state;
    TestWindow host(0, true);
    MessageRecorder log(host.Hwnd());
    for (double scale : {1.0, 1.5}) {
        ToolbarTestState::Reset();
        DisplayRecordScope display;
        display.SetDpiScale(scale);
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
        ASSERT_TRUE(bar.LoadToolBar(30100));
        EXPECT_EQ(CSize(16, 15), bar.GetImageSize()) << scale;
        EXPECT_EQ(scale == 1.0 ? CSize(22, 21) : CSize(33, 32), bar.GetButtonSize()) << scale;
        EXPECT_EQ(std::vector<int>({30201, 30202, 0, 30203}), IdsWithChevron(bar));
        EXPECT_EQ(3, CQelPToolBar::GetGlobalImages().GetCount());
        for (int i = 0; i < 3; i++) EXPECT_EQ(bar.GetImagesOffset() + i, CQelPToolBar::GetDefaultImage(30201 + i)) << i;
        EXPECT_EQ(1, bar.GetButton(1)->GetImage());
        EXPECT_EQ(4, (int)bar.GetOriginalButtons().GetCount());
        EXPECT_EQ(4, (int)bar.GetResetButtons().GetCount());
        EXPECT_EQ(30100u, bar.GetResourceID());

        // A second load rebuilds the buttons without loading the bitmap again.
        bar.RemoveButton(0);
        ASSERT_TRUE(bar.LoadToolBar(30100));
        EXPECT_EQ(4, bar.GetCount());
        EXPECT_EQ(3, CQelPToolBar::GetGlobalImages().GetCount());
    }
    // Each load told the owner, with the resource id.
    EXPECT_EQ(std::vector<WPARAM>({30100, 30100, 30100, 30100}), log.WParamsOf(QelTOOLBAR_RESETTOOLBAR));
}

// An owner that renames the first button of a bar that was reset.
class RenamingOwner : public CWnd {
public:
    RenamingOwner() { CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP, 0, 0, 10, 10, NULL, NULL); }
    ~RenamingOwner() override { DestroyWindow(); }
    CQelPToolBar* bar = nullptr;
    std::vector<WPARAM> resets;
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == QelTOOLBAR_RESETTOOLBAR) {
            resets.push_back(w);
            if (bar != nullptr && bar->GetCount() > 0) bar->SetButtonText(0, L"Renamed by the owner");
        }
        return CWnd::WindowProc(m, w, l);
    }
};

// Setting the buttons by ids: separators need a button before them, ids
// without a known image are left out unless images are remapped, every id
// is an original item, the owner may change the new buttons, and the reset
// items are copies of the buttons as the owner left them.
TEST(ToolBarWindow, SetButtonsTellsTheOwnerAndKeepsWhatItLeftAsTheResetItems) {
    ToolbarTestState state;
    RenamingOwner owner;
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(&owner, WS_CHILD | CBRS_TOP, 5));
    owner.bar = &bar;

    // Separators only: an empty bar takes none.
    EXPECT_TRUE(bar.SetButtons(NULL, 3, FALSE));
    EXPECT_EQ(0, bar.GetCount());

    // Without remapping only ids with a default image become buttons.
    CQelPToolBar::m_DefaultImages.SetAt(0x9E01, 4);
    const UINT ids[] = {0x9E01, 0, 0x9E02};
    EXPECT_TRUE(bar.SetButtons(ids, 3, FALSE));
    EXPECT_EQ(std::vector<int>({0x9E01, 0}), IdsWithChevron(bar));
    EXPECT_EQ(4, bar.GetButton(0)->GetImage());
    EXPECT_EQ(3, (int)bar.GetOriginalButtons().GetCount());

    // Remapped: images counted from the bar's offset, recorded as defaults.
    EXPECT_TRUE(bar.SetButtons(ids, 3, TRUE));
    EXPECT_EQ(std::vector<int>({0x9E01, 0, 0x9E02}), IdsWithChevron(bar));
    EXPECT_EQ(bar.GetImagesOffset() + 1, CQelPToolBar::GetDefaultImage(0x9E02));
    EXPECT_EQ(CString(L"Renamed by the owner"), bar.GetButtonText(0));
    ASSERT_EQ(3, (int)bar.GetResetButtons().GetCount());
    auto* reset0 = (CQelPToolbarButton*)bar.GetResetButtons().GetHead();
    EXPECT_NE(bar.GetButton(0), reset0) << "a copy";
    EXPECT_EQ(CString(L"Renamed by the owner"), reset0->m_strText);
    EXPECT_EQ(std::vector<WPARAM>({0, 0, 0}), owner.resets);
    bar.DestroyWindow();
}

TEST(ToolBarWindow, MissingOrBrokenResourcesAreRefused) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 5));
    EXPECT_FALSE(bar.LoadToolBar(30199));                            // no such toolbar resource
    EXPECT_FALSE(bar.LoadToolBar(30100, 0, 0, FALSE, 0, 0, 30198));  // no such bitmap
    EXPECT_EQ(0u, bar.GetResourceID());
    EXPECT_FALSE(bar.LoadToolBar(30110));  // claims nine items, holds one
    EXPECT_EQ(0, bar.GetCount());
}

TEST(ToolBarWindow, LockedBarsUseTheirOwnStripsAndTheLibraryResourceLoads) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 5));
    // The image editor's palette, with this test's bitmap for its images.
    ASSERT_TRUE(bar.LoadToolBar(16138, 30101, 0, TRUE, 30102, 0, 30100));
    EXPECT_TRUE(bar.IsLocked());
    EXPECT_EQ(std::vector<int>({16902, 16901, 16903, 16904, 16905, 16906, 0, 16907, 16908, 16909}),
              IdsWithChevron(bar));
    EXPECT_EQ(3, bar.GetImages()->GetCount());
    EXPECT_EQ(3, bar.GetColdImages()->GetCount());
    EXPECT_EQ(3, bar.GetDisabledImages()->GetCount());
    EXPECT_EQ(0, CQelPToolBar::GetGlobalImages().GetCount());
    EXPECT_EQ(-1, CQelPToolBar::GetDefaultImage(16902));
    EXPECT_TRUE(bar.GetButton(0)->m_bLocked);
}

TEST(ToolBarWindow, InsertionKeepsTheChevronLastAndSeparatorsNeedAButtonBefore) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 5));
    EXPECT_EQ(-1, bar.InsertSeparator());  // an empty bar
    bar.EnableCustomizeButton(TRUE, 0, _T(""));
    EXPECT_EQ(0, bar.InsertButton(Plain(1)));
    EXPECT_EQ(1, bar.InsertButton(Plain(2), -1));
    EXPECT_EQ(std::vector<int>({1, 2, -2}), IdsWithChevron(bar));
    EXPECT_EQ(-1, bar.InsertSeparator(0));
    EXPECT_EQ(1, bar.InsertSeparator(1));
    CQelPToolbarButton* pOutside = Plain(3);
    EXPECT_EQ(-1, bar.InsertButton(pOutside, 9));
    delete pOutside;
    CList<UINT, UINT> refused;
    refused.AddTail(4);
    CQelPToolBar::SetNonPermittedCommands(refused);
    CQelPToolbarButton* pRefused = Plain(4);
    EXPECT_EQ(-1, bar.InsertButton(pRefused));
    delete pRefused;
    // The copying form makes an object of the source's class.
    CCustomizeButton model(5, _T("options"));
    EXPECT_EQ(3, bar.InsertButton(model, 3));
    EXPECT_TRUE(bar.GetButton(3)->IsKindOf(RUNTIME_CLASS(CCustomizeButton)));
    EXPECT_NE((CQelPToolbarButton*)bar.GetCustomizeButton(), bar.GetButton(3));
}

TEST(ToolBarWindow, RemovalTakesSeparatorsItLeavesAtTheEndOrDoubled) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 5));
    for (CQelPToolbarButton* p : {Plain(1), NewSeparator(), Plain(2), NewSeparator(), Plain(3)}) bar.InsertButton(p);
    bar.EnableCustomizeButton(TRUE, 0, _T(""));
    ASSERT_EQ(std::vector<int>({1, 0, 2, 0, 3, -2}), IdsWithChevron(bar));
    EXPECT_FALSE(bar.RemoveButton(5));  // the chevron stays
    EXPECT_FALSE(bar.RemoveButton(17));
    ASSERT_TRUE(bar.RemoveButton(2));  // the only button between two separators
    EXPECT_EQ(std::vector<int>({1, 0, 3, -2}), IdsWithChevron(bar));
    ASSERT_TRUE(bar.RemoveButton(2));  // the last real button: its separator goes too
    EXPECT_EQ(std::vector<int>({1, -2}), IdsWithChevron(bar));
    bar.RemoveAllButtons();
    EXPECT_EQ(nullptr, bar.GetCustomizeButton());
    EXPECT_EQ(0, bar.GetCount());
}

// Answers the command update of the test's commands.
class WindowUpdateTarget : public CWnd {
public:
    std::vector<UINT> asked;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override {
        if (nCode != (int)CN_UPDATE_COMMAND_UI) return FALSE;
        asked.push_back(nID);
        CCmdUI* pCmdUI = (CCmdUI*)pExtra;
        switch (nID) {
        case 1: pCmdUI->SetCheck(3); return TRUE;
        case 2: pCmdUI->SetCheck(2); return TRUE;
        case 3: pCmdUI->SetText(_T("Renamed\tCtrl+R")); return TRUE;
        case 4: pCmdUI->Enable(FALSE); return TRUE;
        default: return FALSE;
        }
    }
};

TEST(ToolBarWindow, CommandUpdateSetsStylesAndTextsAndSkipsReservedIds) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    bar.MoveWindow(0, 0, 400, 30);
    for (UINT id : {1u, 2u, 3u, 4u, 0u, 0xF060u, 0xFF01u, 5u}) bar.InsertButton(id == 0 ? NewSeparator() : Plain(id));
    WindowUpdateTarget target;
    bar.OnUpdateCmdUI(&target, TRUE);
    EXPECT_EQ(std::vector<UINT>({1, 2, 3, 4, 5}), target.asked);
    EXPECT_EQ((UINT)(TBBS_CHECKED | TBBS_CHECKBOX), bar.GetButtonStyle(0) & (TBBS_CHECKED | TBBS_CHECKBOX));
    EXPECT_EQ((UINT)(TBBS_INDETERMINATE | TBBS_CHECKBOX), bar.GetButtonStyle(1) & (TBBS_INDETERMINATE | TBBS_CHECKBOX));
    EXPECT_EQ(CString(_T("Renamed")), bar.GetButtonText(2));
    EXPECT_NE(0u, bar.GetButtonStyle(3) & TBBS_DISABLED);
    EXPECT_NE(0u, bar.GetButtonStyle(7) & TBBS_DISABLED) << "no handler";
    // A bar that ignores command texts keeps its own.
    bar.m_bIgnoreSetText = TRUE;
    bar.SetButtonText(2, _T("Mine"));
    bar.OnUpdateCmdUI(&target, TRUE);
    EXPECT_EQ(CString(_T("Mine")), bar.GetButtonText(2));

    // From the first user-tool command on, no command is disabled for want of a handler.
    CQelPUserToolsManager tools(0x8000, 0x8010);
    CQelPToolBar tooled;
    ASSERT_TRUE(tooled.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 6));
    for (UINT id : {0x7000u, 0x8001u, 0x7001u}) tooled.InsertButton(Plain(id));
    tooled.OnUpdateCmdUI(&target, TRUE);
    EXPECT_NE(0u, tooled.GetButtonStyle(0) & TBBS_DISABLED);
    EXPECT_EQ(0u, tooled.GetButtonStyle(1) & TBBS_DISABLED);
    EXPECT_EQ(0u, tooled.GetButtonStyle(2) & TBBS_DISABLED);
}

// A toolbar that counts its layout passes.
class CLayoutCountingBar : public CQelPToolBar {
public:
    int layouts = 0;
    void AdjustLayout() override {
        layouts++;
        CQelPToolBar::AdjustLayout();
    }
};

TEST(ToolBarWindow, RemovingAUserToolTakesItsButtonsOffTheLiveToolbars) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPUserToolsManager tools(0x8000, 0x8010);
    CQelPUserTool* pTool = tools.CreateNewTool();
    ASSERT_NE(nullptr, pTool);
    const UINT uiTool = pTool->GetCommandId();
    CLayoutCountingBar first, second, untouched;
    ASSERT_TRUE(first.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    ASSERT_TRUE(second.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 6));
    ASSERT_TRUE(untouched.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    for (UINT id : {0x7000u, uiTool, 0x7001u, uiTool}) first.InsertButton(Plain(id));
    second.InsertButton(Plain(uiTool));
    second.InsertSeparator();
    second.InsertButton(Plain(0x7002));
    untouched.InsertButton(Plain(0x7003));
    first.MoveWindow(0, 0, 300, 30);
    second.MoveWindow(0, 40, 300, 30);
    first.AdjustLocations();
    second.AdjustLocations();
    const int nFirstRight = first.GetButton(3)->Rect().right;
    first.layouts = second.layouts = untouched.layouts = 0;

    ASSERT_TRUE(tools.RemoveTool(pTool));
    EXPECT_EQ(std::vector<int>({0x7000, 0x7001}), IdsWithChevron(first));
    // A separator the removal leaves at the start stays in the list, laid out as nothing.
    EXPECT_EQ(std::vector<int>({0, 0x7002}), IdsWithChevron(second));
    EXPECT_EQ(1, first.layouts);
    EXPECT_EQ(1, second.layouts);
    EXPECT_EQ(0, untouched.layouts) << "a bar without the tool keeps its layout";
    // The remaining buttons moved up to close the gaps.
    EXPECT_EQ(first.GetButton(0)->Rect().right, first.GetButton(1)->Rect().left);
    EXPECT_LT(first.GetButton(1)->Rect().right, nFirstRight);
    EXPECT_TRUE(second.GetButton(0)->m_bIsHidden);
    EXPECT_EQ(1, second.GetButton(1)->Rect().left);
}

TEST(ToolBarWindow, LargeIconsDoubleTheSizesOfEveryLiveBar) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 5));
    EXPECT_EQ(CSize(23, 22), bar.GetButtonSize());
    CQelPToolBar::SetLargeIcons(TRUE);
    EXPECT_EQ(CSize(46, 44), bar.GetButtonSize());
    EXPECT_EQ(CSize(32, 30), bar.GetImageSize());
    bar.EnableScaledSizes(FALSE);
    EXPECT_EQ(CSize(23, 22), bar.GetButtonSize());
    CQelPToolBar::SetLargeIcons(FALSE);
}

TEST(ToolBarWindow, UserImagesMustHaveABitmapAndTheImageSize) {
    ToolbarTestState state;
    CQelPToolBarImages none;
    EXPECT_FALSE(CQelPToolBar::SetUserImages(&none));
    CQelPToolBarImages odd;
    ASSERT_TRUE(odd.Load(30100));
    odd.SetImageSize(CSize(24, 15));
    EXPECT_FALSE(CQelPToolBar::SetUserImages(&odd));
    EXPECT_EQ(nullptr, CQelPToolBar::GetUserImages());
    EXPECT_TRUE(CQelPToolBar::SetUserImages(&odd, TRUE));
    EXPECT_EQ(CSize(16, 15), odd.GetImageSize());
    EXPECT_EQ(&odd, CQelPToolBar::GetUserImages(TRUE));  // no scaled copy at 100 %
    ToolbarTestState::Reset();
}

TEST(ToolBarWindow, ShortMenusHideOnlyRarelyUsedOrdinaryCommands) {
    ToolbarTestState state;
    EXPECT_FALSE(CQelPToolBar::IsHiddenInShortMenus(500));  // no always-shown list yet
    CQelPToolBar::AddAlwaysShownCommand(600);
    CQelPToolBar::AddAlwaysShownCommand(600);
    const struct {
        UINT id;
        BOOL hidden;
    } cases[] = {{500, TRUE},    {600, FALSE},   {0, FALSE},     {(UINT)-1, FALSE},
                 {17020, FALSE}, {17021, FALSE}, {17024, FALSE}, {0xF060, FALSE}};
    for (const auto& c : cases) EXPECT_EQ(c.hidden, CQelPToolBar::IsHiddenInShortMenus(c.id)) << c.id;
    CQelPToolBar::CountCommandUse(500);
    EXPECT_FALSE(CQelPToolBar::IsHiddenInShortMenus(500));
    TestWindow sheet;
    QelCustomizeMode = sheet.Wnd();
    EXPECT_FALSE(CQelPToolBar::IsHiddenInShortMenus(501));
    QelCustomizeMode = NULL;
}

}  // namespace
