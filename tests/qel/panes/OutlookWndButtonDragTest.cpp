// An outlook button dragged over the outlook window's page buttons: the page
// under it opens, and the button is copied with Ctrl held, moved without;
// any other dragged button, or a point beside the page buttons, takes
// nothing.
#include <afxole.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPOutlookButton.h"
#include "CQelPOutlookWnd.h"
#include "CQelPToolbarButton.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

class DragTargetOutlookWnd : public CQelPOutlookWnd {
public:
    void SetPageButtonHeight(int nHeight) { m_nTabsHeight = nHeight; }
    DROPEFFECT DragEnter(COleDataObject* pData, DWORD dwKeyState, CPoint point) {
        return OnDragEnterButton(pData, dwKeyState, point);
    }
    DROPEFFECT DragOver(COleDataObject* pData, DWORD dwKeyState, CPoint point) {
        return OnDragOverButton(pData, dwKeyState, point);
    }
};

// The data a drag of the button carries.
class DraggedButtonData {
public:
    explicit DraggedButtonData(CQelPToolbarButton& button) {
        EXPECT_TRUE(button.WriteToDataSource(&source_));
        object_.Attach(source_.GetDataObject(TRUE));
    }
    COleDataObject* Object() { return &object_; }

private:
    COleDataSource source_;
    COleDataObject object_;
};

}  // namespace

// Three pages in a 150 x 200 window, the first active.
TEST(OutlookWndButtonDrag, AnOutlookButtonOpensThePageUnderItCopiedWithCtrlMovedWithout) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow host(0, true);
    DragTargetOutlookWnd wnd;
    ASSERT_TRUE(wnd.Create(CRect(0, 0, 150, 200), host.Wnd(), 103));
    wnd.SetPageButtonHeight(24);
    std::vector<std::unique_ptr<CWnd>> pages;
    for (int i = 0; i < 3; i++) {
        pages.push_back(std::make_unique<CWnd>());
        ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), &wnd, 230 + i));
        wnd.AddTab(pages.back().get(), L"Page", (UINT)-1, FALSE);
    }
    wnd.RecalcLayout();
    ASSERT_TRUE(wnd.SetActiveTab(0));
    auto buttonCentre = [&](int i) {
        CRect rect;
        wnd.GetTabRect(i, rect);
        return rect.CenterPoint();
    };
    const CPoint pageArea = wnd.GetPageArea().CenterPoint();

    CQelPOutlookButton outlook;
    outlook.m_nID = 0x8103;
    outlook.m_strText = L"Mail";
    DraggedButtonData outlookData(outlook);
    CQelPToolbarButton plain(0x8104, -1, L"Plain");
    DraggedButtonData plainData(plain);

    // Not an outlook button: nothing, and the active page stays.
    EXPECT_EQ(DROPEFFECT_NONE, wnd.DragOver(plainData.Object(), 0, buttonCentre(2)));
    EXPECT_EQ(0, wnd.GetActiveTab());
    // Beside the page buttons: nothing.
    EXPECT_EQ(DROPEFFECT_NONE, wnd.DragOver(outlookData.Object(), 0, pageArea));
    EXPECT_EQ(0, wnd.GetActiveTab());

    const struct {
        int page;
        DWORD keys;
        DROPEFFECT effect;
    } cases[] = {{2, 0, DROPEFFECT_MOVE},
                 {1, MK_CONTROL, DROPEFFECT_COPY},
                 {2, MK_CONTROL | MK_LBUTTON, DROPEFFECT_COPY},
                 {0, MK_LBUTTON, DROPEFFECT_MOVE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(c.effect, wnd.DragOver(outlookData.Object(), c.keys, buttonCentre(c.page)));
        EXPECT_EQ(c.page, wnd.GetActiveTab());
    }
    // Entering answers as moving over.
    EXPECT_EQ(DROPEFFECT_COPY, wnd.DragEnter(outlookData.Object(), MK_CONTROL, buttonCentre(1)));
    EXPECT_EQ(1, wnd.GetActiveTab());

    wnd.DestroyWindow();
    for (auto& page : pages)
        if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
}
