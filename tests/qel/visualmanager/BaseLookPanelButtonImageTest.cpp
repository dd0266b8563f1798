// Base look: where the collapsed panel's button puts its image and its text.
// On the quick access toolbar (the panel collapsed into a button that opens
// it as a menu) the small image only, 3 pixels in and centred vertically; in
// a panel menu the small image 3 pixels in with the text beside it on one
// line; on the ribbon the large image 10 pixels down, centred, the text under
// it.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPBaseRibbonElement.h"
#include "CQelPRibbonPanelMenuBar.h"

namespace baselook {
namespace {

// An element that reports image sizes and records what it is asked to draw.
class PanelButtonImageProbe : public CQelPBaseRibbonElement {
public:
    struct Image {
        BOOL bSmall;
        CRect rect;
    };
    struct Text {
        CString str;
        CRect rect;
        UINT uiFlags;
    };
    CSize GetRegularSize(CDC*) override { return CSize(60, 66); }
    void OnDraw(CDC*) override {}
    CSize GetImageSize(BOOL bSmall) const override { return bSmall ? CSize(16, 16) : CSize(32, 32); }
    void DrawImage(CDC*, BOOL bSmall, CRect rectImage) override { images.push_back({bSmall, rectImage}); }
    int DoDrawText(CDC*, const CString& strText, CRect rectText, UINT uiDTFlags, COLORREF) override {
        texts.push_back({strText, rectText, uiDTFlags});
        return 0;
    }
    std::vector<Image> images;
    std::vector<Text> texts;
};

class BaseLookPanelButtonImage : public BaseLookTest {};

TEST_F(BaseLookPanelButtonImage, QuickAccessMenuAndRibbonLayouts) {
    const CRect rect(10, 20, 70, 86);  // 60 x 66
    DibCanvas canvas(100, 100, Back);

    {
        SCOPED_TRACE("on the quick access toolbar: the image only");
        PanelButtonImageProbe button;
        button.SetText(_T("Font"));
        button.SetRect(CRect(10, 20, 32, 42));  // 22 x 22
        button.SetQuickAccessMode(TRUE);
        m_pLook->OnDrawRibbonDefaultPanelButtonImage(&canvas.cdc(), &button);
        ASSERT_EQ(1u, button.images.size());
        EXPECT_TRUE(button.images[0].bSmall);
        EXPECT_EQ(CRect(13, 23, 29, 39), button.images[0].rect);
        EXPECT_TRUE(button.texts.empty());
    }
    {
        SCOPED_TRACE("in a panel menu: the image and the text beside it");
        CQelPRibbonPanelMenuBar menuBar;
        PanelButtonImageProbe button;
        button.SetText(_T("Font"));
        button.SetRect(rect);
        button.SetParentMenu(&menuBar);
        m_pLook->OnDrawRibbonDefaultPanelButtonImage(&canvas.cdc(), &button);
        ASSERT_EQ(1u, button.images.size());
        EXPECT_TRUE(button.images[0].bSmall);
        EXPECT_EQ(CRect(13, 45, 29, 61), button.images[0].rect);
        ASSERT_EQ(1u, button.texts.size());
        EXPECT_EQ(CString(_T("Font")), button.texts[0].str);
        EXPECT_EQ((UINT)(DT_VCENTER | DT_SINGLELINE), button.texts[0].uiFlags);
        EXPECT_GE(button.texts[0].rect.left, 29) << "beside the image";
        EXPECT_EQ(rect.top, button.texts[0].rect.top);
        EXPECT_EQ(rect.bottom, button.texts[0].rect.bottom);
        button.SetParentMenu(NULL);
    }
    {
        SCOPED_TRACE("on the ribbon: the large image 10 pixels down, the text under it");
        PanelButtonImageProbe button;
        button.SetText(_T("Font"));
        button.SetRect(rect);
        m_pLook->OnDrawRibbonDefaultPanelButtonImage(&canvas.cdc(), &button);
        ASSERT_EQ(1u, button.images.size());
        EXPECT_FALSE(button.images[0].bSmall);
        EXPECT_EQ(CRect(24, 30, 56, 62), button.images[0].rect);
        ASSERT_EQ(1u, button.texts.size());
        EXPECT_GE(button.texts[0].rect.top, 62) << "under the image";
        EXPECT_EQ(rect.left, button.texts[0].rect.left);
        EXPECT_EQ(rect.right, button.texts[0].rect.right);
    }
}

}  // namespace
}  // namespace baselook
