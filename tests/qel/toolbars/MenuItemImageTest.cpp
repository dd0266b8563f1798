// Menu items with images: the task-pane back and forward commands never
// show one, other commands do, and a checked item with an image keeps the
// image inside the pressed frame instead of a check mark.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "QelImagePassState.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

const CRect kImageItem(0, 0, 220, 22);

// An open menu of one item with the command; the image strip the bar would
// pass, with its drawing pass open while the object lives.
struct ImageItemMenu {
    TestWindow owner;
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    HWND hwnd = NULL;
    explicit ImageItemMenu(UINT uiCmd) {
        HMENU h = CreatePopupMenu();
        AppendMenuW(h, MF_STRING, uiCmd, L"Item");
        EXPECT_TRUE(menu->Create(owner.Wnd(), 100, 100, h, FALSE, TRUE));
        hwnd = menu->GetSafeHwnd();
    }
    ~ImageItemMenu() {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    CQelPToolbarMenuButton* Item() {
        return DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, menu->GetMenuBar()->GetButton(0));
    }
};

// The item drawn with or without its image index into a fresh canvas.
std::vector<COLORREF> DrawnPixels(CQelPToolbarMenuButton* item, CQelPToolBarImages& strip, int iImage) {
    item->m_iImage = iImage;
    item->m_bImage = iImage >= 0;
    item->m_bUserButton = FALSE;
    item->m_iUserImage = -1;
    DibCanvas canvas(kImageItem.Width(), kImageItem.Height(), RGB(255, 255, 255));
    CFont* old = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
    QelImagePassState ps;
    EXPECT_TRUE(strip.PrepareDrawImage(ps));
    item->DrawMenuItem(&canvas.cdc(), kImageItem, &strip, FALSE, FALSE);
    strip.EndDrawImage(ps);
    canvas.cdc().SelectObject(old);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kImageItem.Height(); y++)
        for (int x = 0; x < 40; x++) pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

}  // namespace

TEST(MenuItemImages, TheTaskPaneBackAndForwardItemsShowNoImage) {
    ToolbarTestState state;
    RecordingLookScope look;
    DisplayRecordScope display;
    CQelPToolBarImages strip;
    ASSERT_TRUE(strip.Load(30100));
    strip.SetImageSize(CSize(16, 15));
    const struct {
        UINT uiCmd;
        bool bImageShown;
    } cases[] = {{17020, false}, {17021, false}, {17022, true}, {0x9B20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiCmd);
        ImageItemMenu m(c.uiCmd);
        CQelPToolbarMenuButton* item = m.Item();
        ASSERT_NE(nullptr, item);
        const std::vector<COLORREF> without = DrawnPixels(item, strip, -1);
        const std::vector<COLORREF> with = DrawnPixels(item, strip, 0);
        EXPECT_EQ(c.bImageShown, with != without);
    }
}

TEST(MenuItemImages, ACheckedItemWithAnImageShowsTheImageInThePressedFrame) {
    ToolbarTestState state;
    RecordingLookScope look;
    DisplayRecordScope display;
    CQelPToolBarImages strip;
    ASSERT_TRUE(strip.Load(30100));
    strip.SetImageSize(CSize(16, 15));
    ImageItemMenu m(0x9B21);
    CQelPToolbarMenuButton* item = m.Item();
    ASSERT_NE(nullptr, item);
    item->m_nStyle |= TBBS_CHECKED;
    look.ClearLog();
    const std::vector<COLORREF> with = DrawnPixels(item, strip, 0);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawMenuCheck)) << "no check mark over the image";
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawMenuImageRectBorder)) << "the pressed frame";
    look.ClearLog();
    const std::vector<COLORREF> without = DrawnPixels(item, strip, -1);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawMenuCheck)) << "without an image the check mark";
    EXPECT_NE(with, without);
}
