// One entry of the window navigator as it draws itself: its label after the
// room of a small icon and two margins, in the colour the look gives a
// highlighted menu item when it is selected (over the look's menu-item
// highlight), the icon at the margin, only an arrow for a scroll entry, and
// nothing for an entry without a rectangle.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPWindowsNavigator.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

namespace {

const COLORREF kEntryBack = RGB(255, 255, 255);  // the canvas
const COLORREF kEntryText = RGB(0, 0, 255);      // the DC's text colour before drawing
const COLORREF kMenuItemText = RGB(200, 0, 0);   // the look's highlighted menu item text
const int kEntryMargin = 5;                      // unscaled at a DPI scale of 1

// The bounding box of the pixels that are not the canvas colour in a rectangle.
CRect EntryInk(const DibCanvas& canvas, const CRect& rect, COLORREF clr) {
    CRect box(0, 0, 0, 0);
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (canvas.Pixel(x, y) == clr) box |= CRect(x, y, x + 1, y + 1);
    return box;
}

}  // namespace

TEST(WindowsNavigatorEntry, TheLabelFollowsTheIconRoomInTheSelectionsColour) {
    RecordingLookScope look;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect r(10, 10, 210, 34);
    const int nTextLeft = r.left + gd.cxSmIcon + 2 * kEntryMargin;
    struct Case {
        BOOL selected;
        COLORREF lookText;  // the look's answer for a highlighted menu item
        COLORREF label;     // the colour the label is drawn in
        int highlights;     // menu-item highlights asked of the look
    } const cases[] = {{FALSE, kMenuItemText, kEntryText, 0},
                       {TRUE, kMenuItemText, kMenuItemText, 1},
                       {TRUE, QelNoColor, kEntryText, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << " look " << std::hex << c.lookText);
        look.Set(QelVMSlot_GetMenuItemTextColor, c.lookText);
        look.ClearLog();
        CQelPWindowsNavigatorObject entry(FALSE, L"Document.txt", NULL, NULL, L"C:\\Document.txt", FALSE);
        entry.m_rect = r;
        DibCanvas canvas(220, 44, kEntryBack);
        CFont* pOld = canvas.cdc().SelectObject(const_cast<CFont*>(&gd.fontRegular));
        canvas.cdc().SetBkMode(TRANSPARENT);
        canvas.cdc().SetTextColor(kEntryText);
        entry.Draw(&canvas.cdc(), c.selected);
        EXPECT_EQ(kEntryText, canvas.cdc().GetTextColor()) << "the DC's colour comes back";
        canvas.cdc().SelectObject(pOld);

        EXPECT_EQ(c.highlights, look.Count(QelVMSlot_OnHighlightMenuItem));
        const CRect label = EntryInk(canvas, CRect(0, 0, 220, 44), c.label);
        ASSERT_FALSE(label.IsRectEmpty());
        EXPECT_GE(label.left, nTextLeft);
        EXPECT_LE(label.left, nTextLeft + 2);
        EXPECT_LE(label.right, r.right - kEntryMargin);
        const COLORREF other = c.label == kEntryText ? kMenuItemText : kEntryText;
        EXPECT_TRUE(EntryInk(canvas, CRect(0, 0, 220, 44), other).IsRectEmpty());
    }
}

// A scroll entry shows an arrow and no label, without a highlight even when
// selected; an entry without a rectangle draws nothing; an icon sits at the
// margin, centred in the height.
TEST(WindowsNavigatorEntry, ScrollEntriesShowAnArrowAndHiddenEntriesNothing) {
    RecordingLookScope look;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect r(10, 10, 210, 34);
    for (const int nMarker : {-1, 1}) {
        SCOPED_TRACE(nMarker);
        CQelPWindowsNavigatorObject entry(TRUE, L"Properties", NULL, NULL, NULL, FALSE);
        entry.m_rect = r;
        entry.m_nScrollMarker = nMarker;
        DibCanvas canvas(220, 44, kEntryBack);
        canvas.cdc().SetTextColor(RGB(0, 0, 0));
        look.ClearLog();
        entry.Draw(&canvas.cdc(), TRUE);
        EXPECT_EQ(0, look.Count(QelVMSlot_OnHighlightMenuItem));
        const CRect ink = EntryInk(canvas, CRect(0, 0, 220, 44), RGB(0, 0, 0));
        ASSERT_FALSE(ink.IsRectEmpty()) << "the arrow";
        EXPECT_NEAR(r.CenterPoint().x, ink.CenterPoint().x, 2) << "centred, where no label would start";
        EXPECT_NEAR(r.CenterPoint().y, ink.CenterPoint().y, 2);
    }

    CQelPWindowsNavigatorObject hidden(FALSE, L"Hidden", NULL, NULL, NULL, FALSE);
    DibCanvas blank(220, 44, kEntryBack);
    blank.cdc().SetTextColor(RGB(0, 0, 0));
    hidden.Draw(&blank.cdc(), TRUE);
    EXPECT_EQ(0, blank.CountOther(kEntryBack));

    const HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    CQelPWindowsNavigatorObject withIcon(FALSE, L"", hIcon, NULL, NULL, FALSE);
    withIcon.m_rect = r;
    DibCanvas icon(220, 44, kEntryBack);
    withIcon.Draw(&icon.cdc(), FALSE);
    const int y = r.top + std::max(0, (r.Height() - gd.cySmIcon) / 2);
    const CRect rectIcon(r.left + kEntryMargin, y, r.left + kEntryMargin + gd.cxSmIcon, y + gd.cySmIcon);
    EXPECT_GT(icon.CountOther(kEntryBack, rectIcon), 0);
    CRect rectOutside = r;
    rectOutside.left = rectIcon.right;
    EXPECT_EQ(0, icon.CountOther(kEntryBack, rectOutside)) << "an empty label draws nothing";
    EXPECT_EQ(0, icon.CountOther(kEntryBack, CRect(0, 0, 220, rectIcon.top)));
}
