// The ribbon button: text wrapping, its three sizes, the large-image
// decision, key tips, drawing states, split input, the window list,
// accessibility.
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonSeparator.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

// A DC with a 20-pixel font: at least 15 pixels high, so the gap between a
// large image and its text is 5 at scale 1.
class TallFontDC {
public:
    TallFontDC() {
        dc_.CreateCompatibleDC(NULL);
        LOGFONT lf = {};
        lf.lfHeight = -20;
        lstrcpy(lf.lfFaceName, L"Tahoma");
        font_.CreateFontIndirect(&lf);
        old_ = dc_.SelectObject(&font_);
    }
    ~TallFontDC() { dc_.SelectObject(old_); }
    CDC* get() { return &dc_; }
    int Height() {
        TEXTMETRIC tm;
        dc_.GetTextMetrics(&tm);
        return tm.tmHeight;
    }

private:
    CDC dc_;
    CFont font_;
    CFont* old_;
};

// The width a text of identical letters takes, for the wrapping table.
int Width(FontDC& dc, LPCTSTR lpsz) { return dc.Extent(lpsz).cx; }

// --- wrapping ---------------------------------------------------------------

struct WrapCase {
    LPCTSTR text;
    bool menu;
    int expectedBreak;  // position of the space chosen, -1 for one line
    LPCTSTR line1;      // the lines the chosen break makes (line 2 carries the arrow)
    LPCTSTR line2;
};

const WrapCase kWrapCases[] = {
    // Two equal candidates: the first wins.
    {L"xxxxxxxx xx xxxxxxxx", false, 8, L"xxxxxxxx", L"xx xxxxxxxx"},
    // The arrow on line 2 makes the second candidate narrower.
    {L"xxxxxxxx xx xxxxxxxx", true, 11, L"xxxxxxxx xx", L"xxxxxxxx"},
    // The break that balances the lines.
    {L"xx xxxxxxxx xxxxxxxx", false, 11, L"xx xxxxxxxx", L"xxxxxxxx"},
    // One word keeps one line.
    {L"Paste", false, -1, L"Paste", L""},
};

TEST(RibbonButtonWrap, ThreeWordsBreakWhereTheWiderLineIsNarrowest) {
    ImageCategory category;
    FontDC dc;
    const int cyLine = dc.Extent(L"x").cy;
    const int cxArrow = CQelPMenuImages::Size().cx;
    for (const WrapCase& c : kWrapCases) {
        SCOPED_TRACE(CStringA(c.text).GetString());
        CQelPRibbonButton b(100, c.text, 0, 0);
        if (c.menu) b.SetMenu(::CreatePopupMenu());
        b.SetParentCategory(&category);
        b.OnCalcTextSize(dc.get());
        EXPECT_EQ(c.expectedBreak, b.GetChosenBreak());
        int cx = c.expectedBreak < 0 ? Width(dc, c.text)
                                     : std::max<int>(Width(dc, c.line1), (c.menu ? cxArrow : 0) + Width(dc, c.line2));
        EXPECT_EQ(cx & ~1, b.GetTwoLineTextSize().cx);
        EXPECT_EQ(0, b.GetTwoLineTextSize().cx % 2) << "widths are even";
        EXPECT_EQ(2 * cyLine, b.GetTwoLineTextSize().cy) << "two lines high even for one word";
        if (c.menu) ::DestroyMenu(b.GetMenu());
    }
}

TEST(RibbonButtonWrap, ATextOfSpacesOnlyHasNoBreaksWithTrimmingOff) {
    BOOL bTrim = g_QelGlobalData.bRibbonLabelTrim;
    g_QelGlobalData.bRibbonLabelTrim = FALSE;
    CQelPRibbonButton spaces(100, L"   ");
    EXPECT_EQ(0, spaces.GetWordBreaks().GetSize());
    CQelPRibbonButton words(100, L" a b");
    ASSERT_EQ(1, words.GetWordBreaks().GetSize()) << "leading spaces are skipped";
    EXPECT_EQ(2, words.GetWordBreaks()[0]);
    g_QelGlobalData.bRibbonLabelTrim = bTrim;
}

// --- modes and the large image ------------------------------------------------

TEST(RibbonButtonModes, LargeOnlyButtonsAreAlwaysLargeAndIconButtonsHaveNoLargeMode) {
    ImageCategory category;
    CQelPRibbonButton largeOnly(100, L"Big", -1, 0);
    largeOnly.SetParentCategory(&category);
    EXPECT_TRUE(largeOnly.IsAlwaysLarge());
    CQelPRibbonButton both(101, L"Both", 0, 0);
    both.SetParentCategory(&category);
    EXPECT_FALSE(both.IsAlwaysLarge());
    EXPECT_TRUE(both.HasLargeMode());
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    CQelPRibbonButton icon(102, L"Icon", hIcon);
    EXPECT_FALSE(icon.HasLargeMode());
    EXPECT_TRUE(icon.HasCompactMode());
    EXPECT_EQ(CSize(16, 16), icon.GetImageSize(TRUE));
}

TEST(RibbonButtonModes, ARegularButtonNarrowerThanItsIconDrawsTheSmallImage) {
    FontDC dc;
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    CQelPRibbonButton b(100, L"Icon");
    b.SetIcons(hIcon, hIcon);
    ASSERT_TRUE(b.HasLargeMode());
    b.SetInitialMode(FALSE);
    b.SetRect(CRect(0, 0, 20, 66));
    b.OnAfterChangeRect(dc.get());
    EXPECT_FALSE(b.IsLargeImage());
    EXPECT_EQ(CSize(3, 3), b.GetMargins());
    b.SetRect(CRect(0, 0, 40, 66));
    b.OnAfterChangeRect(dc.get());
    EXPECT_TRUE(b.IsLargeImage());
    EXPECT_EQ(CSize(5, 1), b.GetMargins());
}

// --- sizes --------------------------------------------------------------------

TEST(RibbonButtonSize, RegularSizeAtScaleOneAndOneAndAHalf) {
    ImageCategory category;
    TallFontDC dc;
    ASSERT_GE(dc.Height(), 15);
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        DisplayRecordScope display;
        display.SetDpiScale(scale);
        CQelPRibbonButton b(100, L"Paste", 0, 0);
        b.SetParentCategory(&category);
        b.OnCalcTextSize(dc.get());
        const CSize two = b.GetTwoLineTextSize();
        const int gap = scale == 1.0 ? 5 : 1;
        CSize size = b.GetRegularSize(dc.get());
        EXPECT_EQ(CSize(5, 1), b.GetMargins());
        EXPECT_EQ(std::max<int>(32 + 2 * 5, two.cx + 5), size.cx);
        EXPECT_EQ(std::max<int>(two.cy, 32 + 1) + gap + 32, size.cy);
    }
}

TEST(RibbonButtonDraw, TheArrowUnderTwoLinesIsTheLargeOneOnAnEnlargedRibbon) {
    ImageCategory category;
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        DisplayRecordScope display;
        display.SetDpiScale(scale);
        RibbonLookScope look;
        CQelPRibbonButton b(100, L"Paste special", 0, 0);
        b.SetParentCategory(&category);
        b.SetMenu(::CreatePopupMenu(), TRUE);
        DibCanvas canvas(300, 200);
        CDC* pDC = &canvas.cdc();
        CFont* pOld = pDC->SelectObject(&g_QelGlobalData.fontRegular);
        b.OnCalcTextSize(pDC);
        const CSize size = b.GetRegularSize(pDC);
        b.SetRect(CRect(CPoint(0, 0), size));
        b.OnAfterChangeRect(pDC);
        b.OnDraw(pDC);
        pDC->SelectObject(pOld);
        ASSERT_TRUE(b.IsLargeImage());
        ASSERT_GE(b.GetChosenBreak(), 0) << "two lines";
        ASSERT_EQ(1u, RibbonLook::MenuArrows().size());
        EXPECT_EQ(scale > 1 ? 13 : 0, RibbonLook::MenuArrows()[0]);
        ::DestroyMenu(b.GetMenu());
    }
}

TEST(RibbonButtonSize, IntermediateAndCompactSizes) {
    ImageCategory category;
    FontDC dc;
    CQelPRibbonButton b(100, L"Paste", 0, 0);
    b.SetParentCategory(&category);
    b.OnCalcTextSize(dc.get());
    const CSize text = b.GetTextSize();
    ASSERT_EQ(dc.Extent(L"Paste"), text);
    EXPECT_EQ(CSize(16 + text.cx + 2 * 3 + 3 + 1, std::max<int>(text.cy, 16) + 2 * 3), b.GetIntermediateSize(dc.get()));
    EXPECT_EQ(CSize(16 + 2 * 3, 16 + 2 * 3), b.GetCompactSize(dc.get()));
    b.SetMenu(::CreatePopupMenu(), TRUE);
    const int cxArrow = CQelPMenuImages::Size().cx;
    EXPECT_EQ(16 + 2 * 3 + (3 / 2 + 1 + cxArrow), b.GetCompactSize(dc.get()).cx) << "split";
    b.SetSplit(FALSE);
    EXPECT_EQ(16 + 2 * 3 + (cxArrow - 3 / 2 - 1), b.GetCompactSize(dc.get()).cx) << "menu only";
    ::DestroyMenu(b.GetMenu());
}

TEST(RibbonButtonSize, QuickAccessCopiesAtScaleOneAndAHalf) {
    FontDC dc;
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    CQelPRibbonButton b(100, L"No image");
    b.SetQuickAccessMode(TRUE);
    // No image: a DPI-scaled 16 x 16 and margins (3, 2).
    EXPECT_EQ(CSize(24 + 2 * 3, 24 + 2 * 2), b.GetRegularSize(dc.get()));
}

TEST(RibbonButtonSize, TheGroupExtraFollowsThePlaceInTheGroup) {
    ImageCategory category;
    FontDC dc;
    struct GroupCase {
        int count;
        int extras[3];
    };
    const GroupCase cases[] = {{1, {2}}, {2, {1, 0}}, {3, {1, 2, 1}}};
    for (const GroupCase& c : cases) {
        CQelPRibbonButtonsGroup group;
        group.SetParentCategory(&category);
        for (int i = 0; i < c.count; ++i) group.AddButton(new CQelPRibbonButton(100 + i, L"", 0, -1));
        group.SetRect(CRect(0, 0, 400, 30));
        group.OnAfterChangeRect(dc.get());
        for (int i = 0; i < c.count; ++i) {
            CQelPBaseRibbonElement* pButton = group.GetButton(i);
            EXPECT_EQ(16 + 2 * 3 + c.extras[i], pButton->GetCompactSize(dc.get()).cx) << c.count << " " << i;
        }
    }
    CQelPRibbonButton alone(100, L"", 0, -1);
    alone.SetParentCategory(&category);
    EXPECT_EQ(16 + 2 * 3, alone.GetCompactSize(dc.get()).cx) << "no group, no extra";
}

TEST(RibbonButtonSize, BackstageMarginsWithAndWithoutTheImage) {
    ImageCategory category;
    FontDC dc;
    CQelPRibbonButton b(100, L"Info", 0, -1);
    b.SetParentCategory(&category);
    b.SetBackstageViewMode(TRUE);
    b.OnCalcTextSize(dc.get());
    const CSize text = b.GetTextSize();
    CSize size = b.GetIntermediateSize(dc.get());
    EXPECT_EQ(CSize(15, 5), b.GetMargins());
    EXPECT_EQ(16 + text.cx + 2 * 15 + 15 / 3 + 1, size.cx);
    b.SetBackstageImage(FALSE);
    size = b.GetIntermediateSize(dc.get());
    EXPECT_EQ(CSize(30, 5), b.GetMargins());
    EXPECT_EQ(text.cx + 2 * 30 + 30 / 3 + 1, size.cx);
}

// --- key tips -----------------------------------------------------------------

TEST(RibbonButtonKeyTip, ASplitButtonsTipsSitAtItsRightAndLeft) {
    FontDC dc;
    CQelPRibbonButton b(100, L"Paste");
    b.SetKeys(L"V", L"M");
    b.SetMenu(::CreatePopupMenu(), TRUE);
    const CRect R(100, 40, 180, 62);
    b.SetRect(R);
    const CSize S = b.GetKeyTipSize(dc.get());
    ASSERT_NE(CSize(0, 0), S);
    EXPECT_EQ(CRect(CPoint(R.right - S.cx / 2, R.bottom - S.cy / 2), S), b.GetKeyTipRect(dc.get(), TRUE));
    EXPECT_EQ(CRect(CPoint(R.left + 10, R.bottom - S.cy / 2), S), b.GetKeyTipRect(dc.get(), FALSE));
    b.SetTabElement(TRUE);
    EXPECT_EQ(CRect(CPoint(R.left + 10, R.bottom - S.cy / 2 + 2), S), b.GetKeyTipRect(dc.get(), FALSE));
    ::DestroyMenu(b.GetMenu());
}

TEST(RibbonButtonKeyTip, InAPanelTheTipsSitOnThePanelsBottomOrTheButtonsMiddle) {
    FontDC dc;
    CQelPRibbonCategory category(NULL, L"Home");
    CQelPRibbonPanel* pPanel = category.AddPanel(L"Clipboard");
    const CRect P(0, 0, 300, 100);
    pPanel->SetRect(P);
    pPanel->SetCaptionHeight(20);
    CQelPRibbonButton* pLow = new CQelPRibbonButton(100, L"Cut\nX");
    CQelPRibbonButton* pSpanning = new CQelPRibbonButton(101, L"Copy\nC");
    CQelPRibbonButton* pHigh = new CQelPRibbonButton(102, L"Paste\nV");
    pPanel->Add(pLow);
    pPanel->Add(pSpanning);
    pPanel->Add(pHigh);
    pLow->SetRect(CRect(10, 50, 60, 70));        // below the middle of the panel's content (40)
    pSpanning->SetRect(CRect(70, 30, 120, 50));  // across the middle
    pHigh->SetRect(CRect(130, 5, 180, 25));      // above it
    const CSize S = pLow->GetKeyTipSize(dc.get());
    EXPECT_EQ(80 - S.cy / 2, pLow->GetKeyTipRect(dc.get(), FALSE).top);
    EXPECT_EQ(40 - S.cy / 2, pSpanning->GetKeyTipRect(dc.get(), FALSE).top);
    EXPECT_EQ(5 - S.cy / 2, pHigh->GetKeyTipRect(dc.get(), FALSE).top);
}

TEST(RibbonButtonKeyTip, BackstageTipsWithAndWithoutSubItems) {
    FontDC dc;
    CQelPRibbonButton b(100, L"Info\nI");
    b.SetBackstageViewMode(TRUE);
    b.GetIntermediateSize(dc.get());  // the backstage margins (15, 5)
    const CRect R(0, 100, 120, 140);
    b.SetRect(R);
    const CSize S = b.GetKeyTipSize(dc.get());
    EXPECT_EQ(CRect(CPoint(R.left + 15 + S.cx / 2, (R.top + R.bottom) / 2 - S.cy), S),
              b.GetKeyTipRect(dc.get(), FALSE));
    b.AddSubItem(new CQelPRibbonButton(101, L"page"));
    EXPECT_EQ(CRect(CPoint(R.left + 15 - S.cx, R.top - 1), S), b.GetKeyTipRect(dc.get(), FALSE));
}

// --- drawing states -----------------------------------------------------------

TEST(RibbonButtonDraw, ADisabledMenuOnlyButtonDrawsEnabledAndOneWithAnIdDisabled) {
    RibbonLookScope look;
    DibCanvas canvas(200, 100);
    CQelPRibbonButton menuOnly(0, L"Menu");
    menuOnly.SetMenu(::CreatePopupMenu(), FALSE);
    menuOnly.SetDisabled(TRUE);
    menuOnly.SetHighlighted(TRUE);
    menuOnly.SetRect(CRect(0, 0, 80, 22));
    menuOnly.OnDraw(&canvas.cdc());
    CQelPRibbonButton command(100, L"Command");
    command.SetMenu(::CreatePopupMenu(), TRUE);
    command.SetDisabled(TRUE);
    command.SetHighlighted(TRUE);
    command.SetRect(CRect(0, 30, 80, 52));
    command.OnDraw(&canvas.cdc());
    ASSERT_EQ(2u, RibbonLook::Fills().size());
    EXPECT_FALSE(RibbonLook::Fills()[0].disabled);
    EXPECT_TRUE(RibbonLook::Fills()[1].disabled);
    EXPECT_FALSE(RibbonLook::Fills()[1].highlighted);
    EXPECT_TRUE(menuOnly.IsDisabled()) << "the state comes back after drawing";
    EXPECT_TRUE(command.IsHighlighted());
    ::DestroyMenu(menuOnly.GetMenu());
    ::DestroyMenu(command.GetMenu());
}

TEST(RibbonButtonDraw, AFocusedButtonDrawsHotInBothParts) {
    RibbonLookScope look;
    DibCanvas canvas(200, 100);
    CQelPRibbonButton b(100, L"Paste");
    b.SetMenu(::CreatePopupMenu(), TRUE);
    b.SetFocusedFlag(TRUE);
    b.SetRect(CRect(0, 0, 80, 22));
    b.OnDraw(&canvas.cdc());
    ASSERT_EQ(1u, RibbonLook::Fills().size());
    EXPECT_TRUE(RibbonLook::Fills()[0].highlighted);
    EXPECT_TRUE(RibbonLook::Fills()[0].menuHot);
    EXPECT_TRUE(RibbonLook::Fills()[0].commandHot);
    EXPECT_FALSE(b.IsHighlighted());
    ::DestroyMenu(b.GetMenu());
}

TEST(RibbonButtonDraw, BesideALargeImageTheMenuPartIsOneArrowWider) {
    RibbonLookScope look;
    FontDC dc;
    DibCanvas canvas(240, 100);
    ImageCategory category;
    CQelPRibbonButton b(0x5000, L"Save as", 0, 0);
    b.SetParentCategory(&category);
    b.SetMenu(::CreatePopupMenu(), TRUE);
    b.SetTextOnRight(TRUE);
    b.OnCalcTextSize(dc.get());
    b.SetRect(CRect(0, 0, 200, 44));
    b.OnAfterChangeRect(dc.get());
    ASSERT_TRUE(b.IsLargeImage());
    b.OnDraw(&canvas.cdc());
    const int cxArrow = CQelPMenuImages::Size().cx;
    // The arrow strip starts at right - menu area margin (2) - arrow width;
    // the split runs one pixel left of it, and one arrow width further.
    const int xSplit = 200 - 2 - cxArrow - 1 - cxArrow;
    EXPECT_EQ(CRect(xSplit, 0, 200, 44), b.GetMenuRect());
    EXPECT_EQ(CRect(0, 0, xSplit, 44), b.GetCommandRect());
    ::DestroyMenu(b.GetMenu());
}

// --- split input ----------------------------------------------------------------

TEST(RibbonButtonInput, TheMenuPartOpensTheMenuAndTheCommandPartSends) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MessageRecorder frameLog(host.frame()->GetSafeHwnd());
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 0x5001, L"Special");
    CQelPRibbonButton b(0x5000, L"Paste");
    b.SetMenu(menu.GetSafeHmenu(), TRUE);
    b.SetParentRibbonBar(&host.bar());
    b.SetRect(CRect(10, 10, 110, 32));
    {
        CClientDC dc(&host.bar());
        b.OnDraw(&dc);  // the parts are placed while drawing
    }
    const CRect menuPart = b.GetMenuRect();
    const CRect commandPart = b.GetCommandRect();
    ASSERT_FALSE(menuPart.IsRectEmpty());
    ASSERT_FALSE(commandPart.IsRectEmpty());
    EXPECT_EQ(commandPart.right, menuPart.left);

    b.OnLButtonDown(menuPart.CenterPoint());
    EXPECT_TRUE(b.IsDroppedDown());
    EXPECT_EQ(1, frameLog.Count(QelM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU));
    ASSERT_NE(nullptr, b.GetPopupMenu());
    b.ClosePopupMenu();
    PumpUntil([&] { return !b.IsDroppedDown(); });
    EXPECT_FALSE(b.IsDroppedDown());
    EXPECT_EQ(0, frameLog.Count(WM_COMMAND));

    b.SetHighlighted(TRUE);
    b.SetPressed(TRUE);
    b.OnLButtonDown(commandPart.CenterPoint());
    EXPECT_FALSE(b.IsDroppedDown());
    EXPECT_TRUE(b.OnLButtonUp(commandPart.CenterPoint()));
    ASSERT_EQ(1, frameLog.Count(WM_COMMAND));
    EXPECT_EQ((WPARAM)0x5000, frameLog.WParamsOf(WM_COMMAND)[0]);
}

// --- window list ------------------------------------------------------------------

TEST(RibbonButtonWindowList, TenChildrenListNineWindowsAndTheWindowsItem) {
    MDIFrameHolder<DocumentFrame<>> mdi;
    ASSERT_TRUE(mdi.IsMade());
    mdi->EnableWindowsDialog(0xE130, L"Windows...");
    const std::vector<HWND> children = MakeDocuments(*mdi.get(), 10);
    ASSERT_EQ(10u, children.size());
    TestRibbonBar bar;
    ASSERT_TRUE(bar.CreateIn(mdi.get()));
    CQelPRibbonButton windows(0, L"Switch windows");
    windows.SetParentRibbonBar(&bar);
    windows.SetWindowsMenu();
    HWND hwndActive = (HWND)::SendMessage(mdi->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0);

    std::vector<CString> firstTexts;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        windows.FillWindowList();
        const CQelPRibbonElementArray& items = windows.GetSubItems();
        ASSERT_EQ(11, items.GetSize());
        EXPECT_TRUE(items[0]->IsSeparator());
        int checked = 0;
        for (int i = 1; i <= 9; ++i) {
            CQelPBaseRibbonElement* pItem = items[i];
            CString prefix;
            prefix.Format(L"&%d ", i);
            EXPECT_EQ(prefix, pItem->GetText().Left(3));
            EXPECT_EQ(0xFF00u, pItem->GetID());
            HWND hwnd = (HWND)pItem->GetData();
            EXPECT_NE(children.end(), std::find(children.begin(), children.end(), hwnd));
            CString title;
            ::GetWindowText(hwnd, title.GetBuffer(64), 64);
            title.ReleaseBuffer();
            EXPECT_EQ(prefix + title, pItem->GetText());
            EXPECT_EQ(hwnd == hwndActive, (bool)pItem->IsChecked());
            checked += pItem->IsChecked() ? 1 : 0;
            EXPECT_TRUE(pItem->IsGenerated());
            if (pass == 0) firstTexts.push_back(pItem->GetText());
            if (pass == 1) {
                EXPECT_EQ(firstTexts[i - 1], pItem->GetText());
            }
        }
        EXPECT_EQ(1, checked);
        EXPECT_EQ(0xE130u, items[10]->GetID());
        EXPECT_EQ(L"Windows...", items[10]->GetText());
    }
    bar.DestroyWindow();
}

// --- accessibility ------------------------------------------------------------------

TEST(RibbonButtonAccessibility, AMenuButtonOpensAndClosesItsPopup) {
    CQelPRibbonButton b(0, L"Paste");
    b.SetMenu(::CreatePopupMenu(), FALSE);
    QelAccessibilityData data;
    b.FillAccessibilityData(NULL, data);
    EXPECT_EQ(56, data.m_nAccRole);
    EXPECT_EQ(0x100000 | 0x40000000, data.m_nAccHit);
    EXPECT_EQ(L"Open", data.m_strAccDefAction);
    CQelPPopupMenu menu;
    b.SetDroppedDown(&menu);
    b.FillAccessibilityData(NULL, data);
    EXPECT_EQ(L"Close", data.m_strAccDefAction);
    EXPECT_EQ(0x100000 | 0x40000000 | 0x8, data.m_nAccHit);
    b.SetDroppedDown(NULL);
    menu.SetParentRibbonElement(NULL);
    ::DestroyMenu(b.GetMenu());
}

TEST(RibbonButtonSubItems, AButtonWhoseSubItemsAreAllHiddenIsHidden) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton b(0, L"More");
    b.SetSplit(FALSE);
    b.SetParentRibbonBar(&host.bar());
    CQelPRibbonButton* pItem = new CQelPRibbonButton(101, L"Item");
    b.AddSubItem(pItem);
    b.AddSubItem(new CQelPRibbonSeparator);
    EXPECT_TRUE(b.GetSubItems()[1]->IsSeparator());
    EXPECT_TRUE(static_cast<CQelPRibbonSeparator*>(b.GetSubItems()[1])->IsHorizontal());
    EXPECT_FALSE(b.IsHidden());
    pItem->SetVisibilityMask(0x2);
    host.bar().SetVisibilityMask(0x1);
    EXPECT_TRUE(b.IsHidden());
    b.SetSplit(TRUE);
    EXPECT_FALSE(b.IsHidden()) << "a split button keeps its command";
}

}  // namespace

// --- images ---------------------------------------------------------------------------

namespace {

const COLORREF kCategoryRed = RGB(200, 40, 40);  // ImageCategory's images
const COLORREF kIconGreen = RGB(0, 160, 0);

// A 16 x 16 opaque 32-bit icon of one colour.
HICON OneColourIcon(COLORREF color) {
    HBITMAP hColor = OpaqueBitmap(16, 16, [color](int, int) { return color; });
    HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, NULL);
    ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = ::CreateIconIndirect(&ii);
    ::DeleteObject(hColor);
    ::DeleteObject(hMask);
    return hIcon;
}

// A button whose image drawn as an icon is green, while its category draws it red.
class GreenIconButton : public CQelPRibbonButton {
public:
    GreenIconButton() : CQelPRibbonButton(0x5100, L"Paste", 0) {}
    HICON CreateDrawIcon() override { return OneColourIcon(kIconGreen); }
};

// A bar that draws the images of customization's buttons in blue.
class CustomImageBar : public TestRibbonBar {
public:
    CSize GetCustomImageSize(const CQelPBaseRibbonElement*, BOOL) const override { return CSize(16, 16); }
    BOOL DrawCustomImage(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rectImage, BOOL bSmall) override {
        drawn.push_back({pElement, rectImage, bSmall});
        pDC->FillSolidRect(rectImage, RGB(0, 0, 255));
        return TRUE;
    }
    struct Drawn {
        CQelPBaseRibbonElement* element;
        CRect rect;
        BOOL small;
    };
    std::vector<Drawn> drawn;
};

}  // namespace

TEST(RibbonButtonImage, AQuickAccessCopyDrawsItsSourcesIconWhenTheBarAsksForIcons) {
    RibbonLookScope look;
    ImageCategory category;
    TestRibbonBar bar;
    GreenIconButton source;
    source.SetParentCategory(&category);
    source.SetImageIndex(0, FALSE);
    CQelPRibbonButton copy(0x5100, L"Paste", 0);
    copy.SetParentCategory(&category);
    copy.SetParentRibbonBar(&bar);
    copy.SetSourceElement(&source);
    copy.SetQuickAccessMode(TRUE);
    const CRect rect(0, 0, 22, 22);
    for (int option : {CQelPRibbonBar::IconNever, CQelPRibbonBar::IconAlways}) {
        SCOPED_TRACE(option);
        bar.SetIconOptions(option, CQelPRibbonBar::IconNever, CQelPRibbonBar::IconNever);
        DibCanvas canvas(40, 40);
        copy.SetRect(rect);
        copy.OnDraw(&canvas.cdc());
        const bool icons = option == CQelPRibbonBar::IconAlways;
        EXPECT_EQ(icons ? 0 : 256, canvas.Count(kCategoryRed, rect));
        EXPECT_EQ(icons ? 256 : 0, canvas.Count(kIconGreen, rect));
    }
}

TEST(RibbonButtonImage, TheBarDrawsTheImageOfACustomButton) {
    RibbonLookScope look;
    ImageCategory category;
    CustomImageBar bar;
    CQelPRibbonButton custom(0x5101, L"Mine", 0);
    custom.SetParentCategory(&category);
    custom.SetParentRibbonBar(&bar);
    custom.SetCustom(TRUE);
    DibCanvas canvas(60, 40);
    const CRect rect(0, 0, 40, 22);
    custom.SetRect(rect);
    custom.OnDraw(&canvas.cdc());
    ASSERT_EQ(1u, bar.drawn.size());
    EXPECT_EQ(&custom, bar.drawn[0].element);
    EXPECT_TRUE(bar.drawn[0].small);
    EXPECT_EQ(CSize(16, 16), bar.drawn[0].rect.Size());
    EXPECT_EQ(256, canvas.Count(RGB(0, 0, 255), rect));
    EXPECT_EQ(0, canvas.Count(kCategoryRed, rect)) << "not the category's image of index 0";
}

TEST(RibbonButtonImage, AClassicMenuItemShowsItsSmallImage) {
    RibbonLookScope look;
    ImageCategory category;
    CQelPRibbonButton item(0x5102, L"Cut", 0);
    item.SetParentCategory(&category);
    item.SetDefaultMenuLook(TRUE);
    DibCanvas canvas(200, 40);
    const CRect rect(0, 0, 160, 24);
    item.SetRect(rect);
    item.OnDraw(&canvas.cdc());
    EXPECT_EQ(256, canvas.Count(kCategoryRed, rect));
    EXPECT_EQ(0, canvas.Count(kCategoryRed, CRect(40, 0, 160, 24))) << "in the image column";
}

TEST(RibbonButtonImage, ADisabledIconKeepsItsShapeGreyedAndItsTransparentCorner) {
    RibbonLookScope look;
    // A 32-bit icon red inside, its top-left quarter transparent (alpha 0).
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 16;
    bmi.bmiHeader.biHeight = -16;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hColor = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    ASSERT_NE(nullptr, pBits);
    DWORD* pPixels = static_cast<DWORD*>(pBits);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pPixels[y * 16 + x] = x < 8 && y < 8 ? 0 : 0xFFC82828;
    HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, NULL);
    ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = ::CreateIconIndirect(&ii);
    ::DeleteObject(hColor);
    ::DeleteObject(hMask);
    CQelPRibbonButton b(0x5103, L"Copy", 0);
    b.SetIcons(NULL, hIcon, TRUE);
    b.SetDisabled(TRUE);
    DibCanvas canvas(40, 40);
    canvas.cdc().FillSolidRect(0, 0, 40, 40, RGB(0, 128, 255));
    const CRect rectImage(0, 0, 16, 16);
    b.DrawImage(&canvas.cdc(), TRUE, rectImage);
    EXPECT_EQ(64, canvas.Count(RGB(0, 128, 255), CRect(0, 0, 8, 8))) << "the transparent corner shows through";
    EXPECT_EQ(0, canvas.Count(kCategoryRed, rectImage));
    // The rest is one grey: the disabled image, not an embossed outline.
    const COLORREF grey = canvas.Pixel(12, 12);
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));
    EXPECT_EQ(GetGValue(grey), GetBValue(grey));
    EXPECT_EQ(256 - 64, canvas.Count(grey, rectImage));
}

namespace {

// A document child that stays out of the lists of windows while its name begins with "hidden".
class UnlistedChild : public DocumentChild {
public:
    BOOL IsListedInWindowsNavigator() override { return m_strDocument.Left(6) != L"hidden"; }
};

}  // namespace

TEST(RibbonButtonWindowList, AChildThatAsksToStayOutIsNotListed) {
    MDIFrameHolder<DocumentFrame<UnlistedChild>> mdi;
    ASSERT_TRUE(mdi.IsMade());
    ASSERT_NE(nullptr, mdi->Make(L"doc0"));
    ASSERT_NE(nullptr, mdi->Make(L"hidden1"));
    ASSERT_NE(nullptr, mdi->Make(L"doc2"));
    TestRibbonBar bar;
    ASSERT_TRUE(bar.CreateIn(mdi.get()));
    CQelPRibbonButton windows(0, L"Switch windows");
    windows.SetParentRibbonBar(&bar);
    windows.SetWindowsMenu();
    windows.FillWindowList();
    const CQelPRibbonElementArray& items = windows.GetSubItems();
    CString listed;
    for (int i = 0; i < items.GetSize(); ++i) listed += items[i]->GetText() + L"|";
    ASSERT_EQ(3, items.GetSize()) << "the separator and two windows: " << CStringA(listed).GetString();
    EXPECT_TRUE(items[0]->IsSeparator());
    for (int i = 1; i < items.GetSize(); ++i) {
        CString title;
        ::GetWindowText((HWND)items[i]->GetData(), title.GetBuffer(64), 64);
        title.ReleaseBuffer();
        EXPECT_EQ(-1, title.Find(L"hidden")) << title;
        EXPECT_EQ(i == 1 ? L"&1 " : L"&2 ", items[i]->GetText().Left(3));
    }
    bar.DestroyWindow();
}

namespace {

// Sub-items with small images only: they take the classic menu look.
CQelPRibbonButton* MenuButtonOfTwo(UINT nID) {
    CQelPRibbonButton* pButton = new CQelPRibbonButton(nID, L"Edit");
    pButton->AddSubItem(new CQelPRibbonButton(nID + 1, L"Cut", 0));
    pButton->AddSubItem(new CQelPRibbonButton(nID + 2, L"Copy", 1));
    return pButton;
}

// The process-wide option that keeps the sub-items' ribbon look, put back.
class SubItemsLookScope {
public:
    SubItemsLookScope() : saved_(CQelPRibbonButton::IsSubItemsRibbonLook()) {}
    ~SubItemsLookScope() { CQelPRibbonButton::SetSubItemsRibbonLook(saved_); }

private:
    BOOL saved_;
};

}  // namespace

TEST(RibbonButtonSubItems, TheProcessWideOptionKeepsTheRibbonLookOfSubItems) {
    SubItemsLookScope scope;
    EXPECT_FALSE(CQelPRibbonButton::IsSubItemsRibbonLook()) << "off from the start";
    std::unique_ptr<CQelPRibbonButton> pClassic(MenuButtonOfTwo(0x7300));
    EXPECT_TRUE(pClassic->GetSubItems()[0]->IsDefaultMenuLook());

    CQelPRibbonButton::SetSubItemsRibbonLook(TRUE);
    std::unique_ptr<CQelPRibbonButton> pRibbon(MenuButtonOfTwo(0x7310));
    EXPECT_FALSE(pRibbon->GetSubItems()[0]->IsDefaultMenuLook());
    EXPECT_FALSE(pRibbon->GetSubItems()[1]->IsDefaultMenuLook());
    // A category given later derives the look again, with the option.
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = bar.AddCategory(L"Home");
    pClassic->SetParentCategory(pCategory);
    EXPECT_FALSE(pClassic->GetSubItems()[0]->IsDefaultMenuLook());
}

// The menu of a copy (quick access toolbar, search result) of a button of
// the application menu keeps the ribbon look of its rows; a copy of a
// button elsewhere opens a plain menu list.
TEST(RibbonButtonSubItems, ACopyOfAnApplicationMenuButtonKeepsItsRowsRibbonLook) {
    CQelPRibbonBar bar;
    CQelPRibbonMainPanel* pMain = bar.AddMainCategory(L"File");
    CQelPRibbonButton* pInMenu = MenuButtonOfTwo(0x7320);
    pMain->Add(pInMenu);
    CQelPRibbonButton* pOnPanel = MenuButtonOfTwo(0x7330);
    bar.AddCategory(L"Home")->AddPanel(L"Panel")->Add(pOnPanel);

    std::unique_ptr<CQelPBaseRibbonElement> pMenuCopy(pInMenu->CreateQATCopy());
    CQelPRibbonPanelMenuBar menuOfCopy(DYNAMIC_DOWNCAST(CQelPRibbonButton, pMenuCopy.get()));
    EXPECT_FALSE(menuOfCopy.IsDefaultMenuLook());

    std::unique_ptr<CQelPBaseRibbonElement> pPanelCopy(pOnPanel->CreateQATCopy());
    CQelPRibbonPanelMenuBar menuOfPanelCopy(DYNAMIC_DOWNCAST(CQelPRibbonButton, pPanelCopy.get()));
    EXPECT_TRUE(menuOfPanelCopy.IsDefaultMenuLook());
}

namespace {

// A look with a backstage item font of its own.
class BackstageFontLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(BackstageFontLook)
public:
    static CFont& Font() {
        static CFont font;
        if (font.GetSafeHandle() == NULL) font.CreatePointFont(200, L"Arial");
        return font;
    }
    CFont* GetBackstageItemFont(CQelPBaseRibbonElement* /*pElement*/) override { return &Font(); }
};
IMPLEMENT_DYNCREATE(BackstageFontLook, RecordingVisualManager)

// A button that keeps the font selected for each text it draws.
class FontKeepingButton : public CQelPRibbonButton {
public:
    FontKeepingButton() : CQelPRibbonButton(0x7340, L"Options") {}
    int DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags, COLORREF clrText) override {
        fonts.push_back((HFONT)::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT));
        return CQelPRibbonButton::DoDrawText(pDC, strText, rectText, uiDTFlags, clrText);
    }
    std::vector<HFONT> fonts;
};

}  // namespace

// A button of the backstage view is drawn in the font it was measured in:
// the look's backstage item font only when it has a backstage item (its page).
TEST(RibbonButtonDraw, ABackstageButtonDrawsInTheFontItWasMeasuredIn) {
    RecordingLookScope look(RUNTIME_CLASS(BackstageFontLook));
    const HFONT hBackstage = (HFONT)BackstageFontLook::Font().GetSafeHandle();
    for (BOOL bPage : {FALSE, TRUE}) {
        SCOPED_TRACE(bPage ? "with a page" : "a command");
        FontKeepingButton button;
        if (bPage) button.AddSubItem(new CQelPRibbonButton(0x7341, L"Page"));
        button.SetBackstageViewMode(TRUE);
        button.SetTextOnRight(TRUE);
        DibCanvas canvas(300, 60);
        CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
        const HFONT hRegular = (HFONT)g_QelGlobalData.fontRegular.GetSafeHandle();
        button.OnCalcTextSize(&canvas.cdc());
        button.SetRect(CRect(0, 0, 300, 60));
        button.OnDraw(&canvas.cdc());
        canvas.cdc().SelectObject(pOld);
        ASSERT_FALSE(button.fonts.empty());
        EXPECT_EQ(bPage ? hBackstage : hRegular, button.fonts[0]);
    }
}
