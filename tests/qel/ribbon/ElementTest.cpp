// The ribbon element base: size modes, texts, hosting, commands, the popup
// menu link, key tips, accessibility, copies, lists and search.
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCmdUI.h"
#include "CQelPRibbonLabel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonSeparator.h"
#include "CQelPToolBar.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"

namespace {

// --- size modes -----------------------------------------------------------

enum Mode { R, I, C };

Mode ModeOf(const CQelPBaseRibbonElement& e) {
    if (e.IsCompactMode()) return C;
    return e.IsIntermediateMode() ? I : R;
}

struct ModeCase {
    BOOL large, intermediate, compact;
    Mode initial;       // SetInitialMode(FALSE)
    BOOL initialTaken;  // its result
    Mode oneRow;        // SetInitialMode(TRUE)
    BOOL oneRowTaken;
    BOOL canCompactAtStart;  // CanBeCompacted after SetInitialMode(FALSE)
    Mode down1, down2;       // SetCompactMode(TRUE) once and twice from the initial mode
    Mode upFromOneRow;       // SetCompactMode(FALSE) from the one-row mode
};

// Every combination of the three abilities.
const ModeCase kModeCases[] = {
    {FALSE, FALSE, FALSE, R, FALSE, R, FALSE, FALSE, R, R, R}, {FALSE, FALSE, TRUE, R, FALSE, C, TRUE, FALSE, R, R, R},
    {FALSE, TRUE, FALSE, I, TRUE, I, TRUE, FALSE, I, I, I},    {FALSE, TRUE, TRUE, I, TRUE, C, TRUE, TRUE, C, C, I},
    {TRUE, FALSE, FALSE, R, TRUE, R, FALSE, FALSE, R, R, R},   {TRUE, FALSE, TRUE, R, TRUE, C, TRUE, FALSE, R, R, R},
    {TRUE, TRUE, FALSE, R, TRUE, I, TRUE, TRUE, I, I, I},      {TRUE, TRUE, TRUE, R, TRUE, C, TRUE, TRUE, I, C, I},
};

TEST(RibbonElementModes, TheThreeAbilitiesDecideEveryModeStep) {
    FontDC dc;
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(testing::Message() << "large " << c.large << " intermediate " << c.intermediate << " compact "
                                        << c.compact);
        ModeElement e(c.large, c.intermediate, c.compact);
        EXPECT_EQ(c.initialTaken, e.SetInitialMode(FALSE));
        EXPECT_EQ(c.initial, ModeOf(e));
        EXPECT_EQ(c.canCompactAtStart, e.CanBeCompacted());
        e.SetCompactMode(TRUE);
        EXPECT_EQ(c.down1, ModeOf(e));
        e.SetCompactMode(TRUE);
        EXPECT_EQ(c.down2, ModeOf(e));
        EXPECT_EQ(c.down2 == C   ? ModeElement::Compact()
                  : c.down2 == I ? ModeElement::Intermediate()
                                 : ModeElement::Regular(),
                  e.GetSize(dc.get()));

        EXPECT_EQ(c.oneRowTaken, e.SetInitialMode(TRUE));
        EXPECT_EQ(c.oneRow, ModeOf(e));
        e.SetCompactMode(FALSE);
        EXPECT_EQ(c.upFromOneRow, ModeOf(e));
    }
}

TEST(RibbonElementModes, InAButtonsGroupTheInitialModeIsTheOneRowMode) {
    ModeElement e(TRUE, TRUE, TRUE);
    e.SetParentGroup(reinterpret_cast<CQelPRibbonButtonsGroup*>(&e));  // any non-NULL group
    EXPECT_TRUE(e.SetInitialMode(FALSE));
    EXPECT_EQ(C, ModeOf(e));
    e.SetParentGroup(NULL);
}

TEST(RibbonElementModes, AnAlwaysLargeOrCompactElementCannotBeCompacted) {
    ModeElement large(TRUE, TRUE, TRUE);
    large.SetAlwaysLarge();
    large.SetInitialMode(FALSE);
    EXPECT_FALSE(large.CanBeCompacted());
    ModeElement compact(TRUE, TRUE, TRUE);
    compact.SetInitialMode(TRUE);
    EXPECT_FALSE(compact.CanBeCompacted());
}

TEST(RibbonElementModes, StretchToWholeRowOnlyInRegularMode) {
    FontDC dc;
    ModeElement e(TRUE, TRUE, TRUE);
    e.SetInitialMode(FALSE);
    e.SetRect(CRect(0, 10, 30, 40));
    EXPECT_TRUE(e.StretchToWholeRow(dc.get(), 70));
    EXPECT_EQ(CRect(0, 10, 30, 80), e.GetRect());
    e.SetCompactMode(TRUE);
    EXPECT_FALSE(e.StretchToWholeRow(dc.get(), 20));
    EXPECT_EQ(CRect(0, 10, 30, 80), e.GetRect());
}

TEST(RibbonElementModes, AHiddenElementIsZeroByZeroInEveryMode) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    FontDC dc;
    ModeElement e(TRUE, TRUE, TRUE);
    e.SetParentRibbonBar(&host.bar());
    e.SetVisibilityMask(0x2);
    host.bar().SetVisibilityMask(0x1);
    for (BOOL bOneRow : {FALSE, TRUE}) {
        e.SetInitialMode(bOneRow);
        EXPECT_EQ(CSize(0, 0), e.GetSize(dc.get()));
    }
    host.bar().SetVisibilityMask(0x3);
    EXPECT_EQ(ModeElement::Compact(), e.GetSize(dc.get()));
}

// --- texts ----------------------------------------------------------------

TEST(RibbonElementText, ALineBreakSplitsTextAndKeysAndTheTextIsTrimmed) {
    ModeElement e;
    e.SetText(L"Name\nN");
    EXPECT_EQ(L"Name", e.GetText());
    EXPECT_EQ(L"N", e.GetKeys());
    e.SetText(L"  Open file \nOF");
    EXPECT_EQ(L"Open file", e.GetText());
    EXPECT_EQ(L"OF", e.GetKeys());
}

TEST(RibbonElementText, TheTooltipsShortcutComesFromTheRememberedDetachedFrameFirst) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MDIFrameHolder<DocumentFrame<>> detached(CRect(0, 0, 400, 300), FALSE, L"detached");
    ASSERT_TRUE(detached.IsMade());
    ACCEL own = {FVIRTKEY | FCONTROL, 'S', 0x8001};
    ACCEL other = {FVIRTKEY | FCONTROL, 'Q', 0x8001};
    HACCEL hOwn = ::CreateAcceleratorTable(&own, 1);
    HACCEL hOther = ::CreateAcceleratorTable(&other, 1);
    host.frame()->m_hAccelTable = hOwn;
    detached->m_hAccelTable = hOther;
    CString strOwn, strOther;
    ASSERT_TRUE(CQelPKeyboardManager::LookupCommandAccelerators(0x8001, strOwn, host.frame(), FALSE));
    ASSERT_TRUE(CQelPKeyboardManager::LookupCommandAccelerators(0x8001, strOther, detached.get(), FALSE));
    ASSERT_NE(strOwn, strOther);

    CQelPRibbonButton b(0x8001, L"Save");
    b.SetToolTipText(L"Save");
    b.SetParentRibbonBar(&host.bar());
    EXPECT_EQ(L"Save (" + strOwn + L")", b.GetToolTipText());
    CQelPMDIFrameWnd::s_hwndRememberedDetached = detached->GetSafeHwnd();
    EXPECT_EQ(L"Save (" + strOther + L")", b.GetToolTipText());
    CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;

    host.frame()->m_hAccelTable = NULL;
    detached->m_hAccelTable = NULL;
    ::DestroyAcceleratorTable(hOwn);
    ::DestroyAcceleratorTable(hOther);
}

TEST(RibbonElementText, MnemonicsAreRemovedWithADoubledAmpersandKept) {
    EXPECT_EQ(L"Open", CQelPBaseRibbonElement::RemoveMnemonics(L"&Open"));
    EXPECT_EQ(L"Save & Close", CQelPBaseRibbonElement::RemoveMnemonics(L"Save && Close"));
    EXPECT_EQ(L"O", CQelPBaseRibbonElement::MnemonicKey(L"&Open"));
    EXPECT_EQ(L"", CQelPBaseRibbonElement::MnemonicKey(L"A && B"));
    EXPECT_EQ(L"", CQelPBaseRibbonElement::MnemonicKey(L"Open&"));
}

// --- without a host ---------------------------------------------------------

TEST(RibbonElementHost, WithoutAHostEveryQueryAnswersNothing) {
    CQelPRibbonButton b(100, L"&Open");
    FontDC dc;
    EXPECT_EQ(nullptr, b.GetParentWnd());
    EXPECT_EQ(nullptr, b.GetAccessibleOwnerWnd());
    EXPECT_EQ(nullptr, b.GetNotifyTarget());
    EXPECT_EQ(nullptr, b.GetParentPanel());
    EXPECT_FALSE(b.NotifyCommand(FALSE));
    EXPECT_FALSE(b.OnShowPopupMenu());
    EXPECT_FALSE(b.IsScrolledOut());
    EXPECT_FALSE(b.IsParentPanelListMode());
    EXPECT_EQ(0, b.GetMenuPanelMode());
    EXPECT_EQ(CSize(0, 0), b.GetImageSize(TRUE));
    EXPECT_EQ(CSize(0, 0), b.GetImageSize(FALSE));
    EXPECT_TRUE(b.GetKeyTipRect(dc.get(), FALSE).IsRectEmpty());
    long x = 1, y = 1, cx = 1, cy = 1;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_EQ(S_FALSE, b.accLocation(&x, &y, &cx, &cy, self));
    VARIANT hit;
    EXPECT_EQ(S_FALSE, b.accHitTest(0, 0, &hit));
    IDispatch* pParent = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(S_FALSE, b.get_accParent(&pParent));
    EXPECT_EQ(nullptr, pParent);
}

TEST(RibbonElementHost, InACategoryPopupTheParentPanelIsThePanelOfTheShownCategory) {
    CQelPRibbonCategory category;
    CQelPRibbonPanel* pPanel = category.AddPanel(L"Clipboard");
    pPanel->Add(new CQelPRibbonButton(300, L"Paste"));
    pPanel->SetListMode(TRUE);
    // A minimized ribbon shows the category in a popup whose bar has no
    // panel of its own.
    CQelPRibbonPanelMenuBar bar(&category, CSize(400, 100));
    CQelPRibbonCategory* pShown = bar.GetCategory();
    ASSERT_NE(nullptr, pShown);
    ASSERT_EQ(1, pShown->GetPanelCount());
    ASSERT_EQ(1, pShown->GetPanel(0)->GetCount());
    CQelPBaseRibbonElement* pCopy = pShown->GetPanel(0)->GetElement(0);
    ASSERT_EQ(&bar, pCopy->GetParentMenuBar());
    EXPECT_EQ(pShown->GetPanel(0), pCopy->GetParentPanel());
    EXPECT_TRUE(pCopy->IsParentPanelListMode());
}

TEST(RibbonElementHost, NullOutputsAreInvalidArguments) {
    CQelPRibbonButton b(100, L"Open");
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    long v = 0;
    EXPECT_EQ(E_INVALIDARG, b.accLocation(NULL, &v, &v, &v, self));
    EXPECT_EQ(E_INVALIDARG, b.accHitTest(0, 0, NULL));
    EXPECT_EQ(E_INVALIDARG, b.accNavigate(NAVDIR_NEXT, self, NULL));
    EXPECT_EQ(E_INVALIDARG, b.get_accParent(NULL));
}

// --- commands ---------------------------------------------------------------

// A button hosted by the test bar of a frame, with the frame's messages recorded.
struct CommandHost {
    RibbonFrame host;
    MessageRecorder frameLog{host.frame()->GetSafeHwnd()};
};

TEST(RibbonElementCommand, TheCommandIsSentToTheHostsParentOrPostedWithDelay) {
    CommandHost h;
    ASSERT_TRUE(h.host.IsMade());
    CQelPRibbonButton b(0x1234, L"Open");
    b.SetParentRibbonBar(&h.host.bar());
    b.SetHighlighted(TRUE);
    b.SetPressed(TRUE);
    EXPECT_EQ(h.host.frame(), b.GetNotifyTarget());
    EXPECT_TRUE(b.NotifyCommand(FALSE));
    ASSERT_EQ(1, h.frameLog.Count(WM_COMMAND));
    EXPECT_EQ((WPARAM)0x1234, h.frameLog.WParamsOf(WM_COMMAND)[0]);
    EXPECT_FALSE(b.IsHighlighted());
    EXPECT_FALSE(b.IsPressed());

    h.frameLog.Clear();
    EXPECT_TRUE(b.NotifyCommand(TRUE));
    EXPECT_EQ(0, h.frameLog.Count(WM_COMMAND)) << "posted, not yet received";
    PumpUntil([&] { return h.frameLog.Count(WM_COMMAND) == 1; });
    EXPECT_EQ(1, h.frameLog.Count(WM_COMMAND));
    for (const auto& entry : h.frameLog.entries()) {
        if (entry.msg == WM_COMMAND) {
            EXPECT_EQ(0, entry.lParam);
        }
    }
}

TEST(RibbonElementCommand, ASetTargetGetsTheCommandInsteadOfTheFrame) {
    CommandHost h;
    ASSERT_TRUE(h.host.IsMade());
    TestWindow target;
    MessageRecorder targetLog(target.Hwnd());
    CQelPRibbonButton b(0x1235, L"Open");
    b.SetParentRibbonBar(&h.host.bar());
    b.SetNotifyTarget(CWnd::FromHandle(target.Hwnd()));
    EXPECT_TRUE(b.NotifyCommand(FALSE));
    EXPECT_EQ(1, targetLog.Count(WM_COMMAND));
    EXPECT_EQ(0, h.frameLog.Count(WM_COMMAND));
}

TEST(RibbonElementCommand, NoCommandForNoIdOrABackstageItem) {
    CommandHost h;
    ASSERT_TRUE(h.host.IsMade());
    for (UINT id : {0u, (UINT)-1}) {
        CQelPRibbonButton b(id, L"None");
        b.SetParentRibbonBar(&h.host.bar());
        EXPECT_FALSE(b.NotifyCommand(FALSE)) << id;
    }
    CQelPRibbonButton backstage(0x1236, L"Info");
    backstage.SetParentRibbonBar(&h.host.bar());
    backstage.AddSubItem(new CQelPRibbonButton(0x1237, L"page"));
    backstage.SetBackstageViewMode(TRUE);
    ASSERT_NE(nullptr, backstage.GetBackstageViewItem());
    EXPECT_FALSE(backstage.NotifyCommand(FALSE));
    EXPECT_EQ(0, h.frameLog.Count(WM_COMMAND));
}

TEST(RibbonElementCommand, ACopyFiresItsSourcesCommand) {
    CommandHost h;
    ASSERT_TRUE(h.host.IsMade());
    CQelPRibbonButton source(0x2001, L"Source");
    source.SetParentRibbonBar(&h.host.bar());
    CQelPBaseRibbonElement* pCopy = source.CreateQATCopy();
    ASSERT_NE(nullptr, pCopy);
    pCopy->SetID(0x2002);  // the copy's own id is not what is sent
    pCopy->SetHighlighted(TRUE);
    EXPECT_TRUE(pCopy->NotifyCommand(FALSE));
    ASSERT_EQ(1, h.frameLog.Count(WM_COMMAND));
    EXPECT_EQ((WPARAM)0x2001, h.frameLog.WParamsOf(WM_COMMAND)[0]);
    EXPECT_FALSE(pCopy->IsHighlighted()) << "a quick access copy drops its highlight";
    delete pCopy;
}

TEST(RibbonElementCommand, AWindowListItemRestoresAMinimizedChildThenActivatesIt) {
    MDIFrameHolder<DocumentFrame<>> mdi;
    ASSERT_TRUE(mdi.IsMade());
    CQelPMDIChildWnd* pFirst = mdi->Make(L"first");
    CQelPMDIChildWnd* pSecond = mdi->Make(L"second");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    TestRibbonBar bar;
    ASSERT_TRUE(bar.CreateIn(mdi.get()));
    pFirst->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(pFirst->IsIconic());
    HWND hwndActive = (HWND)::SendMessage(mdi->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0);
    ASSERT_NE(pFirst->GetSafeHwnd(), hwndActive);

    CQelPRibbonButton item(0xFF00, L"&1 first");
    item.SetData((DWORD_PTR)pFirst->GetSafeHwnd());
    item.SetParentRibbonBar(&bar);
    EXPECT_TRUE(item.NotifyCommand(FALSE));
    EXPECT_FALSE(pFirst->IsIconic());
    EXPECT_EQ(pFirst->GetSafeHwnd(), (HWND)::SendMessage(mdi->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    bar.DestroyWindow();
}

TEST(RibbonElementCommand, AWindowListItemOfAnotherFrameIsActivatedInThatFrame) {
    MDIFrameHolder<DocumentFrame<>> mdi;
    MDIFrameHolder<DocumentFrame<>> other(CRect(100, 100, 600, 500), TRUE, L"other");
    ASSERT_TRUE(mdi.IsMade());
    ASSERT_TRUE(other.IsMade());
    mdi.client().TearOffEnabled = TRUE;
    CQelPMDIChildWnd* pFirst = other->Make(L"first");
    CQelPMDIChildWnd* pSecond = other->Make(L"second");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    ASSERT_EQ(pSecond->GetSafeHwnd(), (HWND)::SendMessage(other->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    TestRibbonBar bar;
    ASSERT_TRUE(bar.CreateIn(mdi.get()));

    mdi->SetActiveWindow();
    ASSERT_EQ(mdi->GetSafeHwnd(), ::GetActiveWindow());

    MessageRecorder mainClient(mdi->m_hWndMDIClient);
    MessageRecorder otherClient(other->m_hWndMDIClient);
    CQelPRibbonButton item(0xFF00, L"&1 first");
    item.SetData((DWORD_PTR)pFirst->GetSafeHwnd());
    item.SetParentRibbonBar(&bar);
    EXPECT_TRUE(item.NotifyCommand(FALSE));
    EXPECT_EQ(pFirst->GetSafeHwnd(), (HWND)::SendMessage(other->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    EXPECT_EQ(other->GetSafeHwnd(), ::GetActiveWindow()) << "the frame that holds the child comes first";
    EXPECT_EQ(0, mainClient.Count(WM_MDIACTIVATE)) << "the main frame's client never gets another frame's child";
    ASSERT_EQ(1, otherClient.Count(WM_MDIACTIVATE));
    EXPECT_EQ((WPARAM)pFirst->GetSafeHwnd(), otherClient.WParamsOf(WM_MDIACTIVATE)[0]);
    mdi.client().TearOffEnabled = FALSE;
    bar.DestroyWindow();
}

TEST(RibbonElementCommand, QuickAccessCopiesAreRefusedForStandardAndEmptyIds) {
    struct IdCase {
        UINT id;
        BOOL allowed;
    };
    const IdCase cases[] = {
        {0, FALSE},      {(UINT)-1, FALSE}, {0xE110, FALSE}, {0xE11F, FALSE}, {0xE210, FALSE}, {0xE21F, FALSE},
        {0xF000, FALSE}, {0xF1EF, FALSE},   {0xFF00, FALSE}, {0xFFFE, FALSE}, {100, TRUE},     {0xE10F, TRUE},
        {0xE120, TRUE},  {0xE20F, TRUE},    {0xE220, TRUE},  {0xF1F0, TRUE},  {0xFEFF, TRUE},
    };
    for (const IdCase& c : cases) {
        CQelPRibbonButton b(c.id, L"x");
        EXPECT_EQ(c.allowed, b.CanBeAddedToQuickAccessToolbar()) << std::hex << c.id;
    }
    EXPECT_TRUE(CQelPRibbonSeparator().CanBeAddedToQuickAccessToolbar());
    EXPECT_FALSE(CQelPRibbonLabel(L"label").CanBeAddedToQuickAccessToolbar());
}

// A frame whose update handler checks and disables command 0x3001.
class UpdateFrame : public CFrameWnd {
public:
    int updates = 0;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (nID == 0x3001 && (UINT)nCode == CN_UPDATE_COMMAND_UI) {
            if (pHandlerInfo == NULL) {
                ++updates;
                CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
                pCmdUI->Enable(FALSE);
                pCmdUI->SetCheck(1);
            }
            return TRUE;
        }
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

TEST(RibbonElementCommand, CommandUpdatesReachTheElementExceptForSystemAndHighIds) {
    UpdateFrame frame;
    CQelPRibbonCmdUI cmdUI;
    CQelPRibbonButton b(0x3001, L"Bold");
    b.OnUpdateCmdUI(&cmdUI, &frame, TRUE);
    EXPECT_EQ(1, frame.updates);
    EXPECT_TRUE(b.IsDisabled());
    EXPECT_TRUE(b.IsChecked());
    EXPECT_EQ(nullptr, cmdUI.m_pUpdated) << "the element is let go after the update";
    for (UINT id : {0u, 0xF000u, 0xF1EFu, 0xFF00u}) {
        CQelPRibbonButton skipped(id, L"x");
        skipped.OnUpdateCmdUI(&cmdUI, &frame, TRUE);
        EXPECT_FALSE(skipped.IsDisabled()) << std::hex << id;
    }
}

TEST(RibbonElementCommand, TheCommandUpdateObjectAppliesItsResults) {
    CQelPRibbonCmdUI cmdUI;
    CQelPRibbonButton b(10, L"Old");
    cmdUI.m_pUpdated = &b;
    cmdUI.SetText(L"New\nK");
    EXPECT_EQ(L"New", b.GetText());
    cmdUI.SetRadio(TRUE);
    EXPECT_TRUE(b.IsRadio());
    EXPECT_TRUE(b.IsChecked());
    cmdUI.Enable(FALSE);
    EXPECT_TRUE(cmdUI.m_bEnableChanged);
    EXPECT_TRUE(b.IsDisabled());
    cmdUI.SetCheck(2);
    EXPECT_EQ(2, b.IsChecked());
}

// --- popup-menu link ----------------------------------------------------------

TEST(RibbonElementMenu, TheFrameHearsOnceBeforeEachDrop) {
    CommandHost h;
    ASSERT_TRUE(h.host.IsMade());
    const UINT msg = QelM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU;
    CQelPRibbonButton b(0x4001, L"Paste");
    b.SetParentRibbonBar(&h.host.bar());
    b.CQelPBaseRibbonElement::OnShowPopupMenu();
    b.CQelPBaseRibbonElement::OnShowPopupMenu();
    ASSERT_EQ(1, h.frameLog.Count(msg));
    for (const auto& entry : h.frameLog.entries()) {
        if (entry.msg != msg) continue;
        EXPECT_EQ(0u, entry.wParam);
        EXPECT_EQ((LPARAM)(CQelPBaseRibbonElement*)&b, entry.lParam);
    }
    b.SetDroppedDown(NULL);
    b.CQelPBaseRibbonElement::OnShowPopupMenu();
    EXPECT_EQ(2, h.frameLog.Count(msg));
}

TEST(RibbonElementMenu, TheMenuLinkSetsAndClearsTheDroppedState) {
    CQelPRibbonButton b(0x4002, L"Paste");
    CQelPPopupMenu menu;  // never shown
    b.SetPressed(TRUE);
    b.SetDroppedDown(&menu);
    EXPECT_TRUE(b.IsDroppedDown());
    EXPECT_EQ(&menu, b.GetPopupMenu());
    EXPECT_EQ(&b, menu.GetParentRibbonElement());
    b.SetDroppedDown(NULL);
    EXPECT_FALSE(b.IsDroppedDown());
    EXPECT_FALSE(b.IsPressed());
    EXPECT_EQ(nullptr, b.GetPopupMenu());
    menu.SetParentRibbonElement(NULL);
}

// --- key tips -------------------------------------------------------------------

// A panel shown in a menu, with its bar.
struct MenuPanel {
    CQelPRibbonPanel panel{L"menu"};
    CQelPRibbonPanelMenuBar bar{&panel};
    MenuPanel() {
        panel.SetMenuMode(TRUE);
        bar.SetMenuMode(TRUE);
    }
};

TEST(RibbonElementKeyTip, AMnemonicInAPanelMenuBecomesTheKeys) {
    MenuPanel menu;
    FontDC dc;
    CQelPRibbonButton b(100, L"&Open");
    b.SetParentMenu(&menu.bar);
    CSize size = b.GetKeyTipSize(dc.get());
    EXPECT_EQ(L"O", b.GetKeys());
    CSize sizeO = dc.Extent(L"O");
    CSize sizeKeys = dc.Extent(L"O");
    EXPECT_EQ(CSize(std::max(sizeO.cx, sizeKeys.cx) + 10, std::max(sizeO.cy, sizeKeys.cy) + 2), size);

    CQelPRibbonButton wide(101, L"Save\nWX");
    wide.SetParentMenu(&menu.bar);
    CSize sizeWX = dc.Extent(L"WX");
    EXPECT_EQ(CSize(std::max(sizeO.cx, sizeWX.cx) + 10, std::max(sizeO.cy, sizeWX.cy) + 2),
              wide.GetKeyTipSize(dc.get()));
    b.SetParentMenu(NULL);
    wide.SetParentMenu(NULL);
}

TEST(RibbonElementKeyTip, OnAPanelOrWithADoubledAmpersandNoKeyIsDerived) {
    FontDC dc;
    CQelPRibbonButton onPanel(100, L"&Open");
    EXPECT_EQ(CSize(0, 0), onPanel.GetKeyTipSize(dc.get()));
    EXPECT_EQ(L"", onPanel.GetKeys());
    MenuPanel menu;
    CQelPRibbonButton doubled(101, L"Save && Close");
    doubled.SetParentMenu(&menu.bar);
    EXPECT_EQ(CSize(0, 0), doubled.GetKeyTipSize(dc.get()));
    doubled.SetParentMenu(NULL);
}

// --- accessibility ----------------------------------------------------------------

TEST(RibbonElementAccessibility, RolesActionsAndStatesOfAButton) {
    CQelPRibbonButton b(100, L"&Open");
    QelAccessibilityData data;
    b.FillAccessibilityData(NULL, data);
    EXPECT_EQ(L"Open", data.m_strAccName);
    EXPECT_EQ(43, data.m_nAccRole);
    EXPECT_EQ(L"Press", data.m_strAccDefAction);
    EXPECT_EQ(0x100000, data.m_nAccHit);

    b.SetChecked(TRUE);
    b.SetDisabled(TRUE);
    b.FillAccessibilityData(NULL, data);
    EXPECT_EQ(0x100000 | 0x10 | 0x1, data.m_nAccHit);
    for (int flag = 0; flag < 3; ++flag) {
        CQelPRibbonButton hot(100, L"x");
        if (flag == 0) hot.SetPressed(TRUE);
        if (flag == 1) hot.SetHighlighted(TRUE);
        if (flag == 2) hot.SetFocusedFlag(TRUE);
        hot.FillAccessibilityData(NULL, data);
        EXPECT_EQ(0x100000 | 0x4, data.m_nAccHit) << flag;
    }

    MenuPanel menu;
    CQelPRibbonButton item(100, L"Open");
    item.SetParentMenu(&menu.bar);
    item.FillAccessibilityData(NULL, data);
    EXPECT_EQ(12, data.m_nAccRole);
    EXPECT_EQ(L"Execute", data.m_strAccDefAction);
    item.SetParentMenu(NULL);
}

TEST(RibbonElementAccessibility, TheShortcutNamesTheCategoryKeysThenTheElementKeys) {
    CQelPRibbonCategory category(NULL, L"File");
    category.SetKeys(L"F");
    CQelPRibbonButton b(100, L"Open\nO");
    b.SetParentCategory(&category);
    QelAccessibilityData data;
    b.FillAccessibilityData(NULL, data);
    EXPECT_EQ(L"Alt, F, O", data.m_strAccKeys);
    CQelPRibbonButton alone(100, L"Open\nO");
    alone.FillAccessibilityData(NULL, data);
    EXPECT_EQ(L"Alt, O", data.m_strAccKeys);
}

TEST(RibbonElementAccessibility, ASeparatorIsNamedAndHasNoAction) {
    CQelPRibbonSeparator sep;
    QelAccessibilityData data;
    sep.FillAccessibilityData(NULL, data);
    EXPECT_EQ(L"Separator", data.m_strAccName);
    EXPECT_EQ(21, data.m_nAccRole);
    EXPECT_EQ(0, data.m_nAccHit);
    EXPECT_EQ(L"", data.m_strAccDefAction);
}

TEST(RibbonElementAccessibility, TheHostedElementAnswersThroughIAccessible) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton b(100, L"Open");
    b.SetParentRibbonBar(&host.bar());
    b.SetRect(CRect(10, 5, 60, 30));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    ASSERT_EQ(S_OK, b.get_accRole(self, &role));
    EXPECT_EQ(43, role.lVal);
    long x = 0, y = 0, cx = 0, cy = 0;
    ASSERT_EQ(S_OK, b.accLocation(&x, &y, &cx, &cy, self));
    CPoint origin(10, 5);
    host.bar().ClientToScreen(&origin);
    EXPECT_EQ(origin.x, x);
    EXPECT_EQ(origin.y, y);
    EXPECT_EQ(50, cx);
    EXPECT_EQ(25, cy);
    VARIANT hit;
    ASSERT_EQ(S_OK, b.accHitTest(0, 0, &hit));
    EXPECT_EQ(CHILDID_SELF, hit.lVal);
}

// --- copies -----------------------------------------------------------------------

TEST(RibbonElementCopy, TheCheckStateTravelsOnlyAboveTheStandardIds) {
    struct CheckCase {
        UINT id;
        BOOL copied;
    };
    for (CheckCase c : {CheckCase{100, FALSE}, CheckCase{0xFEFF, FALSE}, CheckCase{0xFF00, TRUE}}) {
        CQelPRibbonButton src(c.id, L"x");
        src.SetChecked(TRUE);
        CQelPRibbonButton copy;
        copy.CopyFrom(src);
        EXPECT_EQ(c.copied, copy.IsChecked()) << std::hex << c.id;
    }
}

TEST(RibbonElementCopy, ACustomCopyOfAButtonShowsItsIconSmallOnly) {
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    CQelPRibbonButton source(100, L"Paste");
    source.SetIcons(hIcon, hIcon, FALSE);
    ASSERT_EQ(g_QelGlobalUtils.ScaleSizeByDPI(32, 32), source.GetImageSize(FALSE));
    std::unique_ptr<CQelPBaseRibbonElement> pCopy(source.CreateCustomCopy());
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(CSize(0, 0), pCopy->GetImageSize(FALSE));
    EXPECT_EQ(g_QelGlobalUtils.ScaleSizeByDPI(16, 16), pCopy->GetImageSize(TRUE));
    EXPECT_FALSE(pCopy->HasLargeMode());
}

// A ribbon bar that keeps the large images of customization copies gives
// a button's copy its large icon too.
TEST(RibbonElementCopy, TheRibbonBarMayKeepTheLargeIconsOfCustomCopies) {
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    CQelPRibbonBar bar;
    CQelPRibbonButton* pSource = new CQelPRibbonButton(100, L"Paste");
    pSource->SetIcons(hIcon, hIcon, FALSE);
    bar.AddCategory(L"Home")->AddPanel(L"Clipboard")->Add(pSource);
    std::unique_ptr<CQelPBaseRibbonElement> pSmall(pSource->CreateCustomCopy());
    ASSERT_NE(nullptr, pSmall);
    EXPECT_FALSE(pSmall->HasLargeMode()) << "by default the icon is small only";
    bar.SetLargeCustomImages(TRUE);
    std::unique_ptr<CQelPBaseRibbonElement> pLarge(pSource->CreateCustomCopy());
    ASSERT_NE(nullptr, pLarge);
    EXPECT_TRUE(pLarge->HasLargeMode());
    EXPECT_EQ(g_QelGlobalUtils.ScaleSizeByDPI(32, 32), pLarge->GetImageSize(FALSE));
}

// A customization record gives the element its text (keys after a line
// break) and its flag word.
TEST(RibbonElementCustomization, ARecordGivesTheTextAndTheFlagWord) {
    CQelPRibbonButton button(100, L"Paste");
    EXPECT_EQ((DWORD)-1, button.GetCustomizationFlags()) << "all bits at first";
    CQelPRibbonCustomizationData::ElementRecord record;
    record.strText = L"Insert\nI";
    record.dwFlags = 0x5;
    button.ApplyCustomizationData(record);
    EXPECT_EQ(CString(L"Insert"), button.GetText());
    EXPECT_EQ(CString(L"I"), button.GetKeys());
    EXPECT_EQ(0x5u, button.GetCustomizationFlags());
}

TEST(RibbonElementCopy, ACopyOfACopyHasTheRootAsSource) {
    CQelPRibbonButton root(100, L"Root");
    CQelPBaseRibbonElement* pFirst = root.CreateQATCopy();
    CQelPBaseRibbonElement* pSecond = pFirst->CreateQATCopy();
    EXPECT_EQ(&root, pFirst->GetSourceElement());
    EXPECT_EQ(&root, pSecond->GetSourceElement());
    EXPECT_TRUE(pSecond->IsQATMode());
    CQelPRibbonButton generated(0xFF00, L"&1 doc");
    generated.SetGenerated();
    CQelPBaseRibbonElement* pCopy = generated.CreateQATCopy();
    EXPECT_EQ(nullptr, pCopy->GetSourceElement());
    delete pCopy;
    delete pSecond;
    delete pFirst;
}

TEST(RibbonElementCopy, CheckKindsMakeCheckBoxAndRadioCopies) {
    CQelPRibbonButton box(100, L"Ruler");
    box.SetCheckKind(1);
    CQelPBaseRibbonElement* pBox = box.CreateQATCopy();
    EXPECT_STREQ("CQelPRibbonCheckBox", pBox->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(&box, pBox->GetSourceElement());
    EXPECT_TRUE(pBox->IsQATMode());
    CQelPRibbonButton radio(101, L"Left");
    radio.SetCheckKind(2);
    CQelPBaseRibbonElement* pRadio = radio.CreateQATCopy();
    EXPECT_STREQ("CQelPRibbonRadioButton", pRadio->GetRuntimeClass()->m_lpszClassName);
    CQelPRibbonButton plain(102, L"Cut");
    CQelPBaseRibbonElement* pPlain = plain.CreateQATCopy();
    EXPECT_STREQ("CQelPRibbonButton", pPlain->GetRuntimeClass()->m_lpszClassName);
    delete pBox;
    delete pRadio;
    delete pPlain;
}

// --- customization lists ----------------------------------------------------------

TEST(RibbonElementLists, TheSeparatorRowCarriesTheLibraryLabel) {
    PopupHost host;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), &host, 1));
    CQelPRibbonSeparator sep;
    int n = sep.AddToListBox(&list, FALSE);
    ASSERT_GE(n, 0);
    CString row;
    list.GetText(n, row);
    EXPECT_EQ(L" <分隔符>", row);
    EXPECT_EQ((DWORD_PTR)&sep, list.GetItemData(n));

    RibbonFrame frame;
    ASSERT_TRUE(frame.IsMade());
    frame.bar().SetSeparatorLabel(L"----");
    sep.SetParentRibbonBar(&frame.bar());
    list.GetText(sep.AddToListBox(&list, FALSE), row);
    EXPECT_EQ(L" ----", row);
}

TEST(RibbonElementLists, ListRowsSkipEmptyRecentFileAndRepeatedIds) {
    PopupHost host;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), &host, 1));
    CQelPRibbonButton open(100, L"&Open");
    CQelPRibbonButton again(100, L"Open again");
    CQelPRibbonButton none(0, L"None");
    CQelPRibbonButton recent(0xE110, L"Recent");
    int n = open.AddToListBox(&list, FALSE);
    ASSERT_GE(n, 0);
    CString row;
    list.GetText(n, row);
    EXPECT_EQ(L"Open", row);
    EXPECT_EQ(-1, again.AddToListBox(&list, FALSE));
    EXPECT_EQ(-1, none.AddToListBox(&list, FALSE));
    EXPECT_EQ(-1, recent.AddToListBox(&list, FALSE));
    EXPECT_EQ(1, list.GetCount());
}

TEST(RibbonElementLists, AGridRowHoldsTheElementAndItsText) {
    PopupHost host;
    CQelPGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1));
    grid.InsertColumn(0, L"Command", 200);
    CQelPRibbonButton open(100, L"&Open");
    CQelPGridRow* pRow = open.AddToGrid(&grid, NULL);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ((DWORD_PTR)(CQelPBaseRibbonElement*)&open, pRow->GetData());
    EXPECT_EQ(CString(L"Open"), CString(pRow->GetItem(0)->GetValue().bstrVal));
    EXPECT_EQ(nullptr, open.AddToGrid(&grid, NULL)) << "one row per id";

    CQelPRibbonSeparator sep;
    CQelPRibbonButton none(0, L"None"), minusOne((UINT)-1, L"None"), recent(0xE11F, L"Recent");
    EXPECT_EQ(nullptr, sep.AddToGrid(&grid, NULL));
    EXPECT_EQ(nullptr, none.AddToGrid(&grid, NULL));
    EXPECT_EQ(nullptr, minusOne.AddToGrid(&grid, NULL));
    EXPECT_EQ(nullptr, recent.AddToGrid(&grid, NULL));
    RibbonFrame frame;
    ASSERT_TRUE(frame.IsMade());
    CQelPRibbonButton hidden(200, L"Hidden");
    hidden.SetParentRibbonBar(&frame.bar());
    hidden.SetVisibilityMask(0x2);
    frame.bar().SetVisibilityMask(0x1);
    EXPECT_EQ(nullptr, hidden.AddToGrid(&grid, NULL));
    EXPECT_EQ(1, grid.GetRowCount());
}

TEST(RibbonElementLists, SubItemsBecomeSubRowsOfTheButtonsRow) {
    PopupHost host;
    CQelPGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1));
    grid.InsertColumn(0, L"Command", 200);
    CQelPRibbonButton paste(100, L"Paste");
    paste.AddSubItem(new CQelPRibbonButton(101, L"Paste special"));
    paste.AddSubItem(new CQelPRibbonSeparator);
    paste.AddSubItem(new CQelPRibbonButton(102, L"Paste link"));
    CQelPGridRow* pRow = paste.AddToGrid(&grid, NULL);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(2, pRow->GetSubItemsCount());
    EXPECT_FALSE(pRow->IsExpanded());
}

// --- search -------------------------------------------------------------------------

TEST(RibbonElementSearch, AllWordsCountsEachSearchWordOnce) {
    CStringArray words;
    words.Add(L"file");
    words.Add(L"open");
    struct SearchCase {
        LPCTSTR text;
        BOOL allWords;
        bool found;
    };
    const SearchCase cases[] = {
        {L"File Open", TRUE, true},   {L"Opening files", TRUE, true}, {L"file file", TRUE, false},
        {L"file file", FALSE, true},  {L"Save", FALSE, false},        {L"&Open", FALSE, true},
        {L"Close file", TRUE, false},
    };
    for (const SearchCase& c : cases) {
        CQelPRibbonButton b(100, c.text);
        CQelPRibbonElementArray results;
        b.AddToSearchResults(words, results, 10, FALSE, c.allWords);
        EXPECT_EQ(c.found, results.GetSize() == 1) << CStringA(c.text).GetString() << " all " << c.allWords;
    }
}

TEST(RibbonElementSearch, DescriptionsAndTheResultLimit) {
    CStringArray words;
    words.Add(L"print");
    CQelPRibbonButton b(100, L"Print");
    CQelPRibbonElementArray results;
    b.AddToSearchResults(words, results, 10, TRUE, FALSE);
    EXPECT_EQ(0, results.GetSize()) << "an empty description matches nothing";
    b.SetDescription(L"Print the document");
    EXPECT_TRUE(b.AddToSearchResults(words, results, 1, TRUE, FALSE)) << "the limit is reached";
    EXPECT_EQ(1, results.GetSize());
    EXPECT_FALSE(b.AddToSearchResults(words, results, 10, TRUE, FALSE)) << "already a result";
    EXPECT_EQ(1, results.GetSize());
}

TEST(RibbonElementSearch, ADisabledElementIsSkippedWhenTheBarHidesThem) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CStringArray words;
    words.Add(L"print");
    CQelPRibbonButton b(100, L"Print");
    b.SetParentRibbonBar(&host.bar());
    b.SetDisabled(TRUE);
    CQelPRibbonElementArray results;
    host.bar().SetHideDisabledSearchResults(TRUE);
    b.AddToSearchResults(words, results, 10, FALSE, FALSE);
    EXPECT_EQ(0, results.GetSize());
    host.bar().SetHideDisabledSearchResults(FALSE);
    b.AddToSearchResults(words, results, 10, FALSE, FALSE);
    EXPECT_EQ(1, results.GetSize());
}

TEST(RibbonElementHidden, NonPermittedCommandsAndCopiesOfHiddenElementsAreHidden) {
    CList<UINT, UINT> forbidden;
    forbidden.AddTail(500);
    CQelPToolBar::SetNonPermittedCommands(forbidden);
    CQelPRibbonButton b(500, L"x");
    EXPECT_TRUE(b.IsHidden());
    CList<UINT, UINT> none;
    CQelPToolBar::SetNonPermittedCommands(none);
    EXPECT_FALSE(b.IsHidden());

    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton src(501, L"x");
    src.SetParentRibbonBar(&host.bar());
    src.SetVisibilityMask(0x4);
    CQelPBaseRibbonElement* pCopy = src.CreateQATCopy();
    pCopy->SetVisibilityMask((DWORD)-1);
    host.bar().SetVisibilityMask(0x1);
    EXPECT_TRUE(pCopy->IsHidden()) << "a copy answers for its source";
    delete pCopy;
}

}  // namespace
