// What the ribbon's elements are to their neighbours: the owner of a
// drop-down list, the opener of a popup dialog (through the dialog's
// back-pointer), and what the base look answers the elements.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDialog.h"
#include "CQelPDlgImpl.h"
#include "CQelPDropDownList.h"
#include "CQelPPopupDlg.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonLabel.h"
#include "CQelPToolbarMenuButton.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

// --- the owner of a drop-down list ------------------------------------------------

// An element that records what its list tells it and answers as set.
class ListOwner : public CQelPRibbonButton {
public:
    std::vector<int> highlighted, selected, drawn, measured;
    int measuredWidth = 0;
    BOOL drawAnswer = FALSE;
    CSize sizeAnswer = CSize(0, 0);
    void OnHighlightListItem(int nIndex) override { highlighted.push_back(nIndex); }
    void OnSelectListItem(int nIndex) override { selected.push_back(nIndex); }
    BOOL OnDrawListItem(CDC*, int nIndex, CQelPToolbarMenuButton*, BOOL) override {
        drawn.push_back(nIndex);
        return drawAnswer;
    }
    CSize OnGetListItemSize(CDC*, int nIndex, CQelPToolbarMenuButton*, int cx, int) override {
        measured.push_back(nIndex);
        measuredWidth = cx;
        return sizeAnswer;
    }
};

TEST(RibbonListOwner, TheListPassesChoiceHighlightAndItemsToItsRibbonOwner) {
    ListOwner owner;
    CQelPDropDownList* pList = new CQelPDropDownList;
    pList->m_pRibbonElement = &owner;
    EXPECT_FALSE(pList->PassesClosingClick());
    pList->OnListItemChosen(CQelPDropDownList::ItemId(2));
    pList->OnListHotItemChanged(1);
    EXPECT_EQ(std::vector<int>{2}, owner.selected);
    EXPECT_EQ(std::vector<int>{1}, owner.highlighted);

    FontDC dc;
    CQelPToolbarMenuButton item(CQelPDropDownList::ItemId(3), NULL, -1, L"three");
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL);
    CSize size;
    pList->OnGetItemSize(size, dc.get(), &item, 40, 18);
    EXPECT_EQ(CSize(40 + cxBar, 18), size);  // the owner answered 0 x 0
    EXPECT_EQ(40 + cxBar, owner.measuredWidth);
    owner.sizeAnswer = CSize(77, 21);
    pList->OnGetItemSize(size, dc.get(), &item, 40, 18);
    EXPECT_EQ(CSize(77, 21), size);
    EXPECT_EQ((std::vector<int>{3, 3}), owner.measured);

    owner.drawAnswer = TRUE;
    EXPECT_TRUE(pList->OnDrawItem(dc.get(), &item, FALSE));
    EXPECT_EQ(std::vector<int>{3}, owner.drawn);

    pList->m_pRibbonElement = NULL;
    EXPECT_TRUE(pList->PassesClosingClick());
    pList->OnListItemChosen(CQelPDropDownList::ItemId(0));
    EXPECT_EQ(1u, owner.selected.size());
    delete pList;  // never shown: the caller deletes it
}

TEST(RibbonListOwner, TheListTakesTheFontOfItsOwnersWindowUnlessItIsTheRegularOne) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    ListOwner owner;
    owner.SetParentRibbonBar(&host.bar());
    CQelPDropDownList* pList = new CQelPDropDownList;
    pList->m_pRibbonElement = &owner;
    EXPECT_EQ(nullptr, pList->GetItemFont());  // the bar has the regular font
    host.bar().SetFont(&g_QelGlobalData.fontBold, FALSE);
    ASSERT_NE(nullptr, pList->GetItemFont());
    EXPECT_EQ(g_QelGlobalData.fontBold.GetSafeHandle(), pList->GetItemFont()->GetSafeHandle());
    delete pList;
}

// --- the popup dialog ---------------------------------------------------------------

// A button whose popup text is its own field.
class DialogButton : public CQelPRibbonButton {
public:
    DialogButton() : CQelPRibbonButton(0x6300, L"Pick") {}
    CString text;
    int afterClosed = 0;
    void GetPopupDlgText(CString& strText) override { strText = text; }
    void SetPopupDlgText(LPCTSTR lpszText) override { text = lpszText; }
    void OnAfterPopupDlgClosed(BOOL bNotify) override {
        ++afterClosed;
        CQelPRibbonButton::OnAfterPopupDlgClosed(bNotify);
    }
};

TEST(RibbonPopupDialog, TheButtonOpensItsDialogWhichTalksBackThroughItsPointer) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MessageRecorder frameLog(host.frame()->GetSafeHwnd());
    DialogButton b;
    b.SetPopupDialog(2201, 5);
    b.SetParentRibbonBar(&host.bar());
    b.SetRect(CRect(20, 10, 80, 40));
    ASSERT_TRUE(b.OnShowPopupMenu());
    CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, b.GetPopupDlgWnd());
    ASSERT_NE(nullptr, pDlg);
    ASSERT_TRUE(::IsWindow(pDlg->GetSafeHwnd()));
    CQelPDlgPopupMenu* pPopup = DYNAMIC_DOWNCAST(CQelPDlgPopupMenu, pDlg->GetParent());
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(5, pPopup->m_nDlgData);

    // The popup opens under the button, at its left edge.
    CRect rectButton = b.GetRect();
    host.bar().ClientToScreen(&rectButton);
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    EXPECT_EQ(rectButton.left, rectPopup.left);
    EXPECT_EQ(rectButton.bottom, rectPopup.top);

    // The back-pointer: the button's window and rectangle, its text.
    CQelPParentRibbonButtonPtr* pPtr = dynamic_cast<CQelPParentRibbonButtonPtr*>(pDlg->PopupOwner);
    ASSERT_NE(nullptr, pPtr);
    RECT rect = {};
    EXPECT_EQ(&host.bar(), pPtr->GetParentRect(&rect));
    EXPECT_EQ(b.GetRect(), CRect(rect));
    b.text = L"before";
    CString strText;
    pPtr->GetParentText(strText);
    EXPECT_EQ(L"before", strText);

    // OK with a text: the button takes it, sends its command and forgets the dialog.
    pPtr->ClosePopup(L"chosen", TRUE, 0);
    EXPECT_EQ(nullptr, b.GetPopupDlgWnd());
    EXPECT_EQ(L"chosen", b.text);
    EXPECT_EQ(1, b.afterClosed);
    PumpUntil([&] { return !::IsWindow(pDlg->GetSafeHwnd()); });
    FlushEvents();
    EXPECT_FALSE(::IsWindow(pDlg->GetSafeHwnd()));
    EXPECT_EQ(1, frameLog.Count(WM_COMMAND));
}

TEST(RibbonPopupDialog, ASecondOpeningClosesTheDialogAndAGoneButtonIsForgotten) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    HWND hwndDlg = NULL;
    {
        DialogButton b;
        b.SetPopupDialog(2201);
        b.SetParentRibbonBar(&host.bar());
        b.SetRect(CRect(20, 10, 80, 40));
        b.OnShowPopupMenu();
        ASSERT_NE(nullptr, b.GetPopupDlgWnd());
        b.OnShowPopupMenu();  // closes it without a command
        EXPECT_EQ(nullptr, b.GetPopupDlgWnd());
        EXPECT_EQ(L"", b.text);
        FlushEvents();
        b.OnShowPopupMenu();
        ASSERT_NE(nullptr, b.GetPopupDlgWnd());
        hwndDlg = b.GetPopupDlgWnd()->GetSafeHwnd();
    }  // the button goes while its dialog is open
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndDlg));
}

TEST(RibbonPopupDialog, WithoutAWindowThePointerNamesNone) {
    CQelPParentRibbonButtonPtr ptr(NULL);
    RECT rect = {1, 2, 3, 4};
    EXPECT_EQ(nullptr, ptr.GetParentRect(&rect));
    CQelPRibbonButton b(1, L"x");
    CQelPParentRibbonButtonPtr unhosted(&b);
    EXPECT_EQ(nullptr, unhosted.GetParentRect(&rect));
}

// --- what the base look answers and the elements ask --------------------------------

TEST(RibbonLookCalls, TheBaseLookLeavesGroupsAndLabelsToTheDcAndGreysDisabledText) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    FontDC dc;
    CQelPRibbonLabel label(L"label");
    EXPECT_EQ(QelNoColor, pLook->OnDrawRibbonLabel(dc.get(), &label, CRect(0, 0, 10, 10)));
    EXPECT_EQ(QelNoColor, pLook->OnDrawRibbonButtonsGroup(dc.get(), &label, CRect(0, 0, 10, 10)));
    EXPECT_EQ(pLook->GetDisabledTextColor(), pLook->GetRibbonElementTextColor(&label, TRUE));
    EXPECT_EQ(QelNoColor, pLook->GetRibbonElementTextColor(&label, FALSE));
    EXPECT_FALSE(pLook->IsRibbonTextUpperCase(&label));
    EXPECT_EQ(nullptr, pLook->GetBackstageItemFont(&label));
    EXPECT_FALSE(pLook->HasTallBackstageItems());
}

// A look that paints group rows and labels in its own colours, upper-cases
// tab-row texts and makes backstage rows tall.
class ElementLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ElementLook)
public:
    static int& Groups() {
        static int n = 0;
        return n;
    }
    static int& Labels() {
        static int n = 0;
        return n;
    }
    COLORREF OnDrawRibbonButtonsGroup(CDC*, CQelPBaseRibbonElement*, CRect) override {
        ++Groups();
        return RGB(0, 0, 255);
    }
    COLORREF OnDrawRibbonLabel(CDC*, CQelPBaseRibbonElement*, CRect) override {
        ++Labels();
        return RGB(255, 0, 0);
    }
    BOOL IsRibbonTextUpperCase(CQelPBaseRibbonElement*) override { return TRUE; }
    BOOL HasTallBackstageItems() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(ElementLook, RecordingVisualManager)

TEST(RibbonLookCalls, LabelsAndGroupsDrawTheirTextInTheLooksColour) {
    RecordingLookScope look(RUNTIME_CLASS(ElementLook));
    look.Set(QelVMSlot_OnFillRibbonButton, QelNoColor);  // the button keeps the row's colour
    ElementLook::Groups() = ElementLook::Labels() = 0;
    DibCanvas canvas(120, 30);
    canvas.cdc().FillSolidRect(0, 0, 120, 30, RGB(255, 255, 255));
    CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
    CQelPRibbonLabel label(L"WWWW");
    label.SetRect(CRect(0, 0, 120, 30));
    label.OnDraw(&canvas.cdc());
    EXPECT_EQ(1, ElementLook::Labels());
    EXPECT_GT(canvas.CountOfChannel(0), 0);  // red text

    canvas.cdc().FillSolidRect(0, 0, 120, 30, RGB(255, 255, 255));
    CQelPRibbonButtonsGroup group;
    CQelPRibbonButton* pChild = new CQelPRibbonButton(0x6400, L"WWWW");
    group.AddButton(pChild);
    group.SetRect(CRect(0, 0, 120, 30));
    pChild->SetRect(CRect(0, 0, 120, 30));
    pChild->OnCalcTextSize(&canvas.cdc());
    group.OnDraw(&canvas.cdc());
    EXPECT_EQ(1, ElementLook::Groups());
    EXPECT_GT(canvas.CountOfChannel(2), 0);  // blue text
    canvas.cdc().SelectObject(pOld);
}

TEST(RibbonLookCalls, TabRowTextsAreMeasuredInUpperCaseAndBackstageRowsAreTall) {
    RecordingLookScope look(RUNTIME_CLASS(ElementLook));
    FontDC dc;
    CQelPRibbonButton tab(0x6401, L"file");
    tab.SetTabElement(TRUE);
    tab.OnCalcTextSize(dc.get());
    EXPECT_EQ(dc.Extent(L"FILE").cx, tab.GetTextSize().cx);
    CQelPRibbonButton plain(0x6402, L"file");
    plain.OnCalcTextSize(dc.get());
    EXPECT_EQ(dc.Extent(L"file").cx, plain.GetTextSize().cx);

    CQelPRibbonButton row(0x6403, L"Open");
    row.OnCalcTextSize(dc.get());
    const int cyPlain = row.GetIntermediateSize(dc.get()).cy;
    row.SetBackstageViewMode(TRUE);
    row.CleanUpSizes();
    row.OnCalcTextSize(dc.get());
    const int cyBackstage = row.GetIntermediateSize(dc.get()).cy;
    const CSize margins = row.GetMargins();  // the backstage margins (vertical 5)
    EXPECT_EQ(5, margins.cy);
    EXPECT_EQ(cyPlain - 2 * 3 + 2 * margins.cy + 10, cyBackstage);
}

}  // namespace
