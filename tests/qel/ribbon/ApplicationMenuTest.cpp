// The application menu: the recent files list (pinned files first, then the
// recent files, numbered, the current folder's prefix gone, pins toggled and
// recorded), the application button opening the main panel, the bottom row
// beside the search box, and the search of the ribbon's commands.
#include <afxwinstate.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonRecentFilesList.h"
#include "CQelPWinApp.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "RibbonBarKit.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// Restores the process's application object and the thread's thread object.
struct MenuAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    ~MenuAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
    }
};

// An application (and workspace) with a recent-file list of its own.
class RecentFilesApp : public CQelPWinApp {
public:
    RecentFilesApp() : CQelPWinApp(TRUE) {}
    int GetRecentFileCount() override { return (int)files.size(); }
    CString GetRecentFilePath(int nIndex) override { return files[nIndex]; }
    BOOL GetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR, int, BOOL) override {
        strName = files[nIndex];
        return TRUE;
    }
    std::vector<CString> files;
};

// The current folder for one test, put back afterwards.
class CurrentFolderScope {
public:
    explicit CurrentFolderScope(LPCTSTR lpszFolder) {
        ::GetCurrentDirectory(MAX_PATH, saved_);
        ::CreateDirectory(lpszFolder, NULL);
        ::SetCurrentDirectory(lpszFolder);
    }
    ~CurrentFolderScope() { ::SetCurrentDirectory(saved_); }

private:
    TCHAR saved_[MAX_PATH + 1] = {0};
};

struct RecentFileRow {
    UINT id;
    CString text;
    CString path;
    BOOL pinned;
};

std::vector<RecentFileRow> RecentRows(CQelPRibbonRecentFilesList& list) {
    std::vector<RecentFileRow> rows;
    for (int i = 0; i < list.GetCount(); ++i) {
        CQelPRecentFileButton* pButton = DYNAMIC_DOWNCAST(CQelPRecentFileButton, list.GetButton(i));
        if (pButton == NULL) continue;
        rows.push_back({pButton->GetID(), pButton->GetText(), pButton->GetPath(), pButton->IsPinned()});
    }
    return rows;
}

}  // namespace

// --- the recent files list ------------------------------------------------------------

TEST(RibbonRecentFilesList, NumbersTheFirstNineThenTenWithTheMnemonicOnTheZeroThenNone) {
    const struct {
        int n;
        LPCTSTR expected;
    } cases[] = {{0, L"&1 a.log"},  {1, L"&2 a.log"}, {8, L"&9 a.log"},
                 {9, L"1&0 a.log"}, {10, L"a.log"},   {14, L"a.log"}};
    for (const auto& c : cases) EXPECT_STREQ(c.expected, CQelPRibbonRecentFilesList::NumberedName(c.n, L"a.log"));
}

TEST(RibbonRecentFilesList, APinnedFileComesFirstOnceAndTheCurrentFolderIsStrippedInAnyCase) {
    MenuAppScope restore;
    RecentFilesApp app;
    TCHAR szTemp[MAX_PATH];
    ::GetTempPath(MAX_PATH, szTemp);
    CString strFolder = CString(szTemp) + L"QelRecent";
    CurrentFolderScope folder(strFolder);
    CString strUpper = strFolder;
    strUpper.MakeUpper();
    CString strLower = strFolder;
    strLower.MakeLower();
    app.files = {strLower + L"\\rules.txt", L"D:\\logs\\attack.log", strUpper + L"\\PINNED.LOG"};
    app.PinItem(TRUE, strFolder + L"\\pinned.log", TRUE);

    CQelPRibbonRecentFilesList list(L"最近使用的文档", TRUE);
    list.FillList();
    ASSERT_EQ(4, list.GetCount()) << "the caption, the pinned file, two recent files";
    EXPECT_TRUE(list.GetButton(0)->IsKindOf(RUNTIME_CLASS(CQelPRecentFileLabel)));
    EXPECT_STREQ(L"最近使用的文档", list.GetButton(0)->GetText());

    const std::vector<RecentFileRow> rows = RecentRows(list);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ((UINT)-2, rows[0].id);
    EXPECT_STREQ(L"&1 pinned.log", rows[0].text);
    EXPECT_TRUE(rows[0].pinned);
    EXPECT_EQ(0xE110u, rows[1].id) << "ID_FILE_MRU_FILE1 + 0";
    EXPECT_STREQ(L"&2 rules.txt", rows[1].text) << "the lower-case folder is stripped too";
    EXPECT_STREQ(strLower + L"\\rules.txt", rows[1].path);
    EXPECT_FALSE(rows[1].pinned);
    EXPECT_EQ(0xE111u, rows[2].id);
    EXPECT_STREQ(L"&3 D:\\logs\\attack.log", rows[2].text);
    EXPECT_STREQ(L"D:\\logs\\attack.log", rows[2].path) << "the tooltip holds the full path";
}

TEST(RibbonRecentFilesList, WithoutPinsTheWorkspacePinnedFilesStayOutAndNothingIsPinnable) {
    MenuAppScope restore;
    RecentFilesApp app;
    app.files = {L"D:\\a.log", L"D:\\b.log"};
    app.PinItem(TRUE, L"D:\\a.log", TRUE);
    CQelPRibbonRecentFilesList list(L"Recent", FALSE);
    list.FillList();
    const std::vector<RecentFileRow> rows = RecentRows(list);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(0xE110u, rows[0].id);
    EXPECT_EQ(0xE111u, rows[1].id);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(DYNAMIC_DOWNCAST(CQelPRecentFileButton, list.GetButton(i + 1))->IsPinnable());
}

TEST(RibbonRecentFilesList, IsThreeHundredPixelsWideAndRowsAreTheTextHeightPlusSeven) {
    MenuAppScope restore;
    RecentFilesApp app;
    app.files = {L"D:\\a.log", L"D:\\b.log", L"D:\\c.log"};
    const BOOL bScaling = g_QelGlobalData.bDpiScaling;
    g_QelGlobalData.bDpiScaling = FALSE;
    CQelPRibbonRecentFilesList list(L"Recent", FALSE);
    list.FillList();
    CClientDC dc(NULL);
    CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);
    const int nRow = g_QelGlobalData.nTextHeightHorz + 7;
    const CSize size = list.GetRegularSize(&dc);
    EXPECT_EQ(300, size.cx);
    EXPECT_EQ(4 + 4 * nRow, size.cy) << "the caption and three files";

    list.SetRect(CRect(10, 20, 310, 20 + size.cy));
    list.OnAfterChangeRect(&dc);
    for (int i = 0; i < list.GetCount(); ++i) {
        SCOPED_TRACE(i);
        const CRect r = list.GetButton(i)->GetRect();
        EXPECT_EQ(CRect(11, 22 + i * nRow, 309, 22 + (i + 1) * nRow), r);
    }
    dc.SelectObject(pOldFont);
    g_QelGlobalData.bDpiScaling = bScaling;
}

TEST(RibbonRecentFilesList, TheKeyOfAFileNumberClicksIt) {
    MenuAppScope restore;
    RecentFilesApp app;
    for (int i = 0; i < 11; ++i) {
        CString str;
        str.Format(L"D:\\f%d.log", i);
        app.files.push_back(str);
    }
    CQelPRibbonRecentFilesList list(L"Recent", FALSE);
    list.FillList();
    const std::vector<RecentFileRow> rows = RecentRows(list);
    ASSERT_EQ(11u, rows.size());
    EXPECT_STREQ(L"1&0 D:\\f9.log", rows[9].text);
    EXPECT_STREQ(L"D:\\f10.log", rows[10].text) << "the eleventh has no number";
    // The key reaches the list through the menu's panel, as a typed key does.
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    for (int i = 1; i < list.GetCount(); ++i) list.GetButton(i)->SetNotifyTarget(host.frame());
    MessageRecorder log(host.frame()->GetSafeHwnd());
    CQelPRibbonPanel panel;
    panel.SetMenuMode(TRUE);
    CQelPRibbonRecentFilesList* pList = new CQelPRibbonRecentFilesList;
    panel.Add(pList);
    pList->CopyFrom(list);
    for (int i = 1; i < pList->GetCount(); ++i) pList->GetButton(i)->SetNotifyTarget(host.frame());
    EXPECT_FALSE(panel.OnKey('X'));
    EXPECT_EQ(0, log.Count(WM_COMMAND));
    EXPECT_TRUE(panel.OnKey('0')) << "the tenth file";
    EXPECT_EQ(1, CommandsOf(log, 0xE110 + 9));
    EXPECT_TRUE(panel.OnKey('3'));
    EXPECT_EQ(1, CommandsOf(log, 0xE110 + 2));
}

// --- the pin ------------------------------------------------------------------------

TEST(RecentFileButton, ThePinAreaIsTheLooksPinImageAndItsRoom) {
    RecordingLookScope look;
    look.Set(QelVMSlot_GetListImageSize, CSize(24, 20));
    CQelPRecentFileButton button;
    EXPECT_EQ(24 + 8, button.GetDropDownImageWidth());
}

TEST(RecentFileButton, AClickOnThePinTogglesItAndRecordsItInTheWorkspace) {
    MenuAppScope restore;
    RecentFilesApp app;
    app.files = {L"D:\\logs\\attack.log"};
    CQelPRibbonRecentFilesList list(L"Recent", TRUE);
    list.FillList();
    ASSERT_EQ(2, list.GetCount());
    CQelPRecentFileButton* pFile = DYNAMIC_DOWNCAST(CQelPRecentFileButton, list.GetButton(1));
    ASSERT_NE(nullptr, pFile);
    ASSERT_TRUE(pFile->IsPinnable());
    pFile->SetRect(CRect(0, 0, 300, 24));
    const CRect rectPin = pFile->GetPinRect();
    ASSERT_FALSE(rectPin.IsRectEmpty());
    EXPECT_EQ(300, rectPin.right);
    EXPECT_EQ(pFile->GetDropDownImageWidth(), rectPin.Width());

    // The press on the pin presses nothing; the release toggles and records.
    pFile->OnLButtonDown(rectPin.CenterPoint());
    EXPECT_FALSE(pFile->IsPressed());
    pFile->OnLButtonUp(rectPin.CenterPoint());
    EXPECT_TRUE(pFile->IsPinned());
    EXPECT_TRUE(app.IsItemPinned(TRUE, L"D:\\logs\\attack.log"));
    pFile->OnLButtonUp(rectPin.CenterPoint());
    EXPECT_FALSE(pFile->IsPinned());
    EXPECT_FALSE(app.IsItemPinned(TRUE, L"D:\\logs\\attack.log"));
}

TEST(RecentFileButton, ThePinsTooltipSaysWhatAClickDoes) {
    CQelPRecentFileButton file(0xE110, L"&1 a.log");
    file.SetToolTipText(L"D:\\a.log");
    file.SetPinnable(TRUE);
    file.SetRect(CRect(0, 0, 300, 24));
    CString strPin, strUnpin;
    ASSERT_TRUE(strPin.LoadString(17238));
    ASSERT_TRUE(strUnpin.LoadString(17239));
    EXPECT_NE(strPin, strUnpin);

    EXPECT_STREQ(L"D:\\a.log", file.GetToolTipText()) << "not over the pin";
    file.SetHighlighted(TRUE);
    file.OnMouseMove(file.GetPinRect().CenterPoint());  // the mouse over the pin
    EXPECT_TRUE(file.IsPinHighlighted());
    EXPECT_STREQ(strPin, file.GetToolTipText());
    file.OnMouseMove(CPoint(5, 5));  // back over the text
    EXPECT_FALSE(file.IsPinHighlighted());
    EXPECT_STREQ(L"D:\\a.log", file.GetToolTipText());
    file.OnMouseMove(file.GetPinRect().CenterPoint());
    file.SetPinned(TRUE);
    EXPECT_STREQ(strUnpin, file.GetToolTipText());
    file.SetPinnable(FALSE);
    EXPECT_STREQ(L"D:\\a.log", file.GetToolTipText()) << "no pin, the path";
}

namespace {

// Records each pin the look draws: lit or not.
class PinLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(PinLook)
public:
    static std::vector<BOOL>& Lit() {
        static std::vector<BOOL> lit;
        return lit;
    }
    void OnDrawPinButton(CDC* pDC, const RECT* pRect, BOOL bPinned, BOOL bOnLight, int nValue1, int nValue2,
                         BOOL bSpecial) override {
        Lit().push_back(bSpecial);
        RecordingVisualManager::OnDrawPinButton(pDC, pRect, bPinned, bOnLight, nValue1, nValue2, bSpecial);
    }
};
IMPLEMENT_DYNCREATE(PinLook, RecordingVisualManager)

}  // namespace

TEST(RecentFileButton, ThePinIsDrawnOnceAndLitWhileTheMouseIsOverIt) {
    RecordingLookScope look(RUNTIME_CLASS(PinLook));
    look.Set(QelVMSlot_GetListImageSize, CSize(16, 16));
    CQelPRecentFileButton file(0xE110, L"&1 a.log");
    file.SetPinnable(TRUE);
    file.SetRect(CRect(0, 0, 300, 24));
    DibCanvas canvas(300, 24);
    PinLook::Lit().clear();
    file.OnDraw(&canvas.cdc());
    ASSERT_EQ(1u, PinLook::Lit().size()) << "one pin";
    EXPECT_FALSE(PinLook::Lit()[0]);
    file.SetHighlighted(TRUE);
    file.OnMouseMove(file.GetPinRect().CenterPoint());
    PinLook::Lit().clear();
    file.OnDraw(&canvas.cdc());
    ASSERT_EQ(1u, PinLook::Lit().size());
    EXPECT_TRUE(PinLook::Lit()[0]) << "the mouse over the pin";
    file.OnMouseMove(CPoint(10, 10));
    PinLook::Lit().clear();
    file.OnDraw(&canvas.cdc());
    ASSERT_EQ(1u, PinLook::Lit().size());
    EXPECT_FALSE(PinLook::Lit()[0]) << "the mouse over the text";
}

// --- the application button and the main panel ------------------------------------------

namespace {

const UINT kMenuOpenID = 0x6101;
const UINT kMenuSaveID = 0x6102;
const UINT kMenuSaveAsID = 0x6103;
const UINT kMenuOptionsID = 0x6110;
const UINT kMenuExitID = 0x6111;

// A frame whose bar has an application button and a main category with
// three commands, a search box and two bottom buttons, and a Home page
// with "Save all" and "Print".
class AppMenuFrame : public FocusedRibbonFrame {
public:
    AppMenuFrame() {
        if (!IsMade()) return;
        bar().SetApplicationButton(&button);
        button.SetRect(CRect(0, 0, 40, 40));
        pMain = bar().AddMainCategory(L"File");
        pMain->Add(new CQelPRibbonButton(kMenuOpenID, L"Open"));
        pMain->Add(new CQelPRibbonButton(kMenuSaveID, L"Save"));
        pMain->Add(new CQelPRibbonButton(kMenuSaveAsID, L"Save as"));
        pMain->EnableCommandSearch(L"Search");
        pMain->AddRecentFilesList(L"Recent", 300);
        pMain->AddToBottom(new CQelPRibbonButton(kMenuOptionsID, L"Options of the firewall console and of its rules"));
        pMain->AddToBottom(new CQelPRibbonButton(kMenuExitID, L"Exit the firewall console"));
        CQelPRibbonPanel* pPanel = bar().AddCategory(L"Home")->AddPanel(L"Files");
        pPanel->Add(new CQelPRibbonButton(0x6201, L"Save all"));
        pPanel->Add(new CQelPRibbonButton(0x6202, L"Print"));
    }
    ~AppMenuFrame() { button.ClosePopupMenu(); }
    CQelPRibbonPanelMenu* menu() const { return DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu()); }
    CQelPRibbonMainPanel* shown() const {
        return menu() != NULL ? DYNAMIC_DOWNCAST(CQelPRibbonMainPanel, menu()->GetPanelMenuBar()->GetPanel()) : NULL;
    }
    CQelPRibbonMainButton button;
    CQelPRibbonMainPanel* pMain = NULL;
};

std::vector<UINT> SearchResultIds(CQelPRibbonMainPanel* pPanel) {
    std::vector<UINT> ids;
    for (int i = pPanel->GetCount() - pPanel->GetSearchResultCount(); i < pPanel->GetCount(); ++i)
        ids.push_back(pPanel->GetElement(i)->GetID());
    return ids;
}

// A second application category: its one panel is an application menu.
class SecondAppCategory : public CQelPRibbonCategory {
public:
    SecondAppCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"Second") {
        pPanel = new CQelPRibbonMainPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
        pPanel->Add(new CQelPRibbonButton(0x6301, L"Info"));
    }
    CQelPRibbonMainPanel* pPanel;
};

// The frame answers the question before the application menu: 1 vetoes.
LRESULT CALLBACK MainPanelVetoProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg == QelM_ON_BEFORE_RIBBON_MAIN_PANEL) return 1;
    return ::DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

TEST(ApplicationMenu, TheButtonOpensACopyOfTheMainPanelWithItsPartsInPlace) {
    AppMenuFrame host;
    ASSERT_TRUE(host.IsMade());
    EXPECT_EQ(3, host.pMain->GetMenuItemCount());
    EXPECT_EQ(3, host.pMain->GetBottomCount()) << "the search box and two buttons";
    ASSERT_TRUE(host.button.ShowMainPanel());
    CQelPRibbonMainPanel* pShown = host.shown();
    ASSERT_NE(nullptr, pShown);
    EXPECT_NE(host.pMain, pShown) << "a copy";
    EXPECT_TRUE(host.button.IsDroppedDown());
    ASSERT_NE(nullptr, pShown->GetSearchBox());
    EXPECT_EQ(3, pShown->GetMenuItemCount());
    EXPECT_EQ(&host.button, pShown->GetApplicationButton());
    // Classic look: the first row half the button's height less 2 down.
    EXPECT_EQ(host.button.GetRect().Height() / 2 - 2, pShown->GetTopOffset());
}

TEST(ApplicationMenu, BottomButtonsWithoutRoomBesideTheSearchBoxWrapRightAligned) {
    AppMenuFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainPanel* pPanel = host.pMain;
    CClientDC dc(&host.bar());
    CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);
    pPanel->Reposition(&dc, CRect(0, 0, 32767, 32767));
    dc.SelectObject(pOldFont);
    CQelPBaseRibbonElement* pBox = pPanel->GetSearchBox();
    CQelPBaseRibbonElement* pOptions = pPanel->GetElement(pPanel->GetCount() - 2);
    CQelPBaseRibbonElement* pExit = pPanel->GetElement(pPanel->GetCount() - 1);
    ASSERT_EQ(kMenuExitID, pExit->GetID());
    const CRect rectBox = pBox->GetRect(), rectOptions = pOptions->GetRect(), rectExit = pExit->GetRect();
    ASSERT_FALSE(rectExit.IsRectEmpty());
    EXPECT_EQ(pPanel->GetCommandsFrame().right, rectBox.right) << "the box reaches the commands' right edge";
    // The last button sits at the right; the other does not fit beside the
    // box and starts a row of its own below, as far right.
    const int g = pPanel->GetMarginX() >= 3 ? pPanel->GetMarginX() : 2;
    EXPECT_EQ(pPanel->GetRect().Width() - pPanel->GetMarginX() - g, rectExit.right);
    EXPECT_GE(rectOptions.top, rectExit.bottom) << "wrapped to the next row";
    EXPECT_EQ(rectExit.right, rectOptions.right) << "aligned right";
    EXPECT_EQ(rectBox.top, rectExit.top) << "the first row shares the box's row";
}

TEST(ApplicationMenu, OneCharacterShowsNoResultsTwoShowEveryMatchTheFirstHighlighted) {
    AppMenuFrame host;
    ASSERT_TRUE(host.IsMade());
    ASSERT_TRUE(host.button.ShowMainPanel());
    CQelPRibbonMainPanel* pShown = host.shown();
    ASSERT_NE(nullptr, pShown);

    pShown->Search(L"s");
    EXPECT_FALSE(pShown->IsSearchMode());
    EXPECT_EQ(0, pShown->GetSearchResultCount());

    pShown->Search(L"sA");  // any case
    EXPECT_TRUE(pShown->IsSearchMode());
    const std::vector<UINT> ids = SearchResultIds(pShown);
    EXPECT_EQ((std::vector<UINT>{kMenuSaveID, kMenuSaveAsID, 0x6201}), ids);
    CQelPBaseRibbonElement* pFirst = pShown->GetElement(pShown->GetCount() - pShown->GetSearchResultCount());
    EXPECT_EQ(pFirst, pShown->GetHighlighted());
    EXPECT_TRUE(pFirst->IsSearchResultMode());
    EXPECT_TRUE(pShown->GetElement(0)->GetRect().IsRectEmpty()) << "the commands give way";

    pShown->Search(L"s");
    EXPECT_FALSE(pShown->IsSearchMode());
    EXPECT_EQ(0, pShown->GetSearchResultCount()) << "fewer characters: the results go";
    EXPECT_EQ(nullptr, pShown->GetHighlighted());
}

TEST(ApplicationMenu, WithHideDisabledTheDisabledCommandsAreNotListed) {
    AppMenuFrame host;
    ASSERT_TRUE(host.IsMade());
    host.pMain->SetHideDisabledSearchResults(TRUE);
    ASSERT_TRUE(host.button.ShowMainPanel());
    CQelPRibbonMainPanel* pShown = host.shown();
    ASSERT_NE(nullptr, pShown);
    // The frame has no handler for any of the commands: all come out disabled.
    pShown->Search(L"save");
    EXPECT_TRUE(pShown->IsSearchMode());
    EXPECT_EQ(0, pShown->GetSearchResultCount());

    pShown->SetHideDisabledSearchResults(FALSE);
    pShown->Search(L"save");
    EXPECT_EQ(3, pShown->GetSearchResultCount());
}

TEST(ApplicationMenu, PreferSecondPrintPreviewAndAVeto) {
    AppMenuFrame host;
    ASSERT_TRUE(host.IsMade());
    SecondAppCategory second(&host.bar());
    host.bar().SetSecondApplicationCategory(&second);
    // Both categories and no preference: the main one opens.
    ASSERT_TRUE(host.button.ShowMainPanel());
    EXPECT_EQ(kMenuOpenID, host.shown()->GetElement(0)->GetID());
    host.button.ClosePopupMenu();
    FlushEvents();

    host.bar().SetPreferSecondApplicationCategory(TRUE);
    ASSERT_TRUE(host.button.ShowMainPanel());
    EXPECT_EQ(0x6301u, host.shown()->GetElement(0)->GetID()) << "the second one is preferred";
    host.button.ClosePopupMenu();
    FlushEvents();

    host.bar().EnablePrintPreview(TRUE);
    host.bar().SetPrintPreviewCategory(host.bar().AddCategory(L"Preview"));
    host.bar().SetPrintPreviewMode(TRUE);
    ASSERT_TRUE(host.bar().IsPrintPreviewMode());
    EXPECT_FALSE(host.button.ShowMainPanel()) << "print preview: the second category does not open";
    EXPECT_EQ(nullptr, host.button.GetPopupMenu());
    host.bar().SetPrintPreviewMode(FALSE);
    host.bar().SetPreferSecondApplicationCategory(FALSE);
    host.bar().SetSecondApplicationCategory(NULL);

    const HWND hwndFrame = host.frame()->GetSafeHwnd();
    ::SetWindowSubclass(hwndFrame, &MainPanelVetoProc, 1, 0);
    EXPECT_FALSE(host.button.ShowMainPanel()) << "vetoed";
    EXPECT_EQ(nullptr, host.button.GetPopupMenu());
    EXPECT_FALSE(host.button.IsDroppedDown());
    ::RemoveWindowSubclass(hwndFrame, &MainPanelVetoProc, 1);
}

TEST(ApplicationMenu, TheSearchBoxSearchesAsItsTextChangesAndItsArrowsWalkTheResults) {
    AppMenuFrame host;
    ASSERT_TRUE(host.IsMade());
    ASSERT_TRUE(host.button.ShowMainPanel());
    CQelPRibbonMainPanel* pShown = host.shown();
    ASSERT_NE(nullptr, pShown);
    CQelPRibbonSearchBox* pBox = pShown->GetSearchBox();
    ASSERT_NE(nullptr, pBox);
    EXPECT_EQ(0u, pBox->GetID());
    EXPECT_EQ(pShown, pBox->GetMainPanel());

    pBox->SetEditText(L"sa");
    pBox->OnEditChange();
    ASSERT_EQ(3, pShown->GetSearchResultCount());
    const int nFirst = pShown->GetCount() - 3;
    EXPECT_EQ(pShown->GetElement(nFirst), pShown->GetHighlighted());
    EXPECT_TRUE(pBox->OnProcessKey(VK_DOWN));
    EXPECT_EQ(pShown->GetElement(nFirst + 1), pShown->GetHighlighted()) << "Down: the next result";
    EXPECT_FALSE(pBox->OnProcessKey(VK_LEFT)) << "other keys stay with the edit";

    pBox->SetEditText(L"s");
    pBox->OnEditChange();
    EXPECT_FALSE(pShown->IsSearchMode());
    EXPECT_FALSE(pBox->OnProcessKey(VK_DOWN)) << "outside search mode the box keeps its keys";
}

// Leaving the search box gives the focus to the menu it stands in, which
// stays open, not to the ribbon bar.
TEST(ApplicationMenu, LeavingTheSearchBoxGivesTheFocusToTheMenu) {
    AppMenuFrame host;
    ASSERT_TRUE(host.IsMade());
    ASSERT_TRUE(host.button.ShowMainPanel());
    CQelPRibbonMainPanel* pShown = host.shown();
    ASSERT_NE(nullptr, pShown);
    CQelPRibbonSearchBox* pBox = pShown->GetSearchBox();
    ASSERT_NE(nullptr, pBox);
    ASSERT_NE(nullptr, pBox->GetEditCtrl());
    ASSERT_TRUE(pBox->GetEditCtrl()->IsWindowVisible());
    pBox->OnSetFocus(TRUE);
    ASSERT_EQ(pBox->GetEditCtrl()->GetSafeHwnd(), ::GetFocus());
    pBox->OnSetFocus(FALSE);
    EXPECT_FALSE(pBox->IsEditing());
    EXPECT_EQ(host.menu()->GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(::IsWindow(host.menu()->GetSafeHwnd()));
}

TEST(ApplicationMenu, ACommandsSubMenuOpensOverTheRecentFilesAtTheirSize) {
    AppMenuFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton* pSaveAs = DYNAMIC_DOWNCAST(CQelPRibbonButton, host.pMain->FindByID(kMenuSaveAsID));
    ASSERT_NE(nullptr, pSaveAs);
    pSaveAs->AddSubItem(new CQelPRibbonButton(0x6210, L"As text"));
    pSaveAs->AddSubItem(new CQelPRibbonButton(0x6211, L"As rules"));
    ASSERT_TRUE(host.button.ShowMainPanel());
    CQelPRibbonMainPanel* pShown = host.shown();
    ASSERT_NE(nullptr, pShown);
    CQelPRibbonPanelMenuBar* pBar = host.menu()->GetPanelMenuBar();
    CQelPRibbonButton* pShownSaveAs = DYNAMIC_DOWNCAST(CQelPRibbonButton, pShown->FindByID(kMenuSaveAsID));
    ASSERT_NE(nullptr, pShownSaveAs);
    CRect rectOver;
    ASSERT_TRUE(pShown->GetPreferedMenuLocation(rectOver));

    const CPoint pt = pShownSaveAs->GetRect().CenterPoint();
    // The mouse rests on the row: its sub-menu opens when the bar's timer fires.
    CPoint ptScreen = pt;
    pBar->ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::OpenSubMenuTimer);
    CQelPRibbonPanelMenu* pSub = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pShownSaveAs->GetPopupMenu());
    ASSERT_NE(nullptr, pSub);
    pBar->ClientToScreen(&rectOver);
    CRect rectSub;
    pSub->GetWindowRect(&rectSub);
    EXPECT_EQ(rectOver.TopLeft(), rectSub.TopLeft());
    CRect rectSubBar;
    pSub->GetPanelMenuBar()->GetWindowRect(&rectSubBar);
    EXPECT_EQ(rectOver.Width(), rectSubBar.Width());
    EXPECT_FALSE(pSub->GetPanelMenuBar()->IsDefaultMenuLook()) << "not a plain list";
    pShownSaveAs->ClosePopupMenu();
}

// Measuring the application menu's width stages clears the search text,
// also while a search shows its results.
TEST(ApplicationMenu, RecalculatingTheWidthsClearsTheSearchTextInSearchMode) {
    AppMenuFrame host;
    ASSERT_TRUE(host.IsMade());
    ASSERT_TRUE(host.button.ShowMainPanel());
    CQelPRibbonMainPanel* pShown = host.shown();
    ASSERT_NE(nullptr, pShown);
    CQelPRibbonSearchBox* pBox = pShown->GetSearchBox();
    ASSERT_NE(nullptr, pBox);
    pBox->SetEditText(L"sa");
    pBox->OnEditChange();
    ASSERT_TRUE(pShown->IsSearchMode());
    CClientDC dc(&host.bar());
    pShown->RecalcWidths(&dc, 32767);
    EXPECT_EQ(CString(L""), pBox->GetEditText());
}

// The backstage view panel counts every element as a command: the main
// panel's operations that place elements after the commands reach it
// through the virtual count.
TEST(ApplicationMenu, TheBackstagePanelCountsEveryElementAsACommand) {
    CQelPRibbonBackstageViewPanel backstage;
    backstage.AddCommand(new CQelPRibbonButton(0x6301, L"Save"));
    backstage.AddCommand(new CQelPRibbonButton(0x6302, L"Print"));
    backstage.AddToBottom(new CQelPRibbonButton(0x6303, L"Options"));
    CQelPRibbonMainPanel* pMain = &backstage;
    EXPECT_EQ(3, pMain->GetMenuItemCount());
    CQelPRibbonMainPanel menu;
    menu.Add(new CQelPRibbonButton(0x6311, L"Save"));
    menu.AddToBottom(new CQelPRibbonButton(0x6312, L"Options"));
    EXPECT_EQ(1, menu.GetMenuItemCount()) << "the application menu leaves its bottom row out";
}
