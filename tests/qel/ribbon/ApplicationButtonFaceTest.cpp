// The application button drawn over its application menu: the shown panel
// moves the button into the popup's coordinates, has the look draw its face
// there, draws the button, and puts its rectangle back.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "RibbonBarKit.h"

namespace {

struct FaceCall {
    CQelPRibbonButton* pButton;
    CRect rect;
};

// Records the faces drawn and where the button stood at that moment.
class FaceLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(FaceLook)
public:
    static std::vector<FaceCall>& Faces() {
        static std::vector<FaceCall> faces;
        return faces;
    }
    void OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) override {
        Faces().push_back({pButton, pButton->GetRect()});
        RecordingVisualManager::OnDrawRibbonMainPanelFrame(pDC, pButton);
    }
};
IMPLEMENT_DYNCREATE(FaceLook, RecordingVisualManager)

}  // namespace

TEST(ApplicationButtonFace, TheShownMenuDrawsTheButtonsFaceInItsOwnCoordinates) {
    RecordingLookScope look(RUNTIME_CLASS(FaceLook));
    FaceLook::Faces().clear();
    FocusedRibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainButton button;
    host.bar().SetApplicationButton(&button);
    const CRect rectButton(0, 0, 40, 40);
    button.SetRect(rectButton);
    CQelPRibbonMainPanel* pMain = host.bar().AddMainCategory(L"File");
    pMain->Add(new CQelPRibbonButton(0x6301, L"Open"));
    pMain->Add(new CQelPRibbonButton(0x6302, L"Save"));
    host.bar().AddCategory(L"Home");

    ASSERT_TRUE(button.ShowMainPanel());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pMenuBar = pMenu->GetPanelMenuBar();
    ASSERT_NE(nullptr, pMenuBar);
    CQelPRibbonMainPanel* pShown = DYNAMIC_DOWNCAST(CQelPRibbonMainPanel, pMenuBar->GetPanel());
    ASSERT_NE(nullptr, pShown);
    const CRect rectBefore = button.GetRect();
    ASSERT_FALSE(rectBefore.IsRectEmpty());
    FaceLook::Faces().clear();
    pMenuBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    FlushEvents();

    CRect rectExpected = rectBefore;
    host.bar().ClientToScreen(rectExpected);
    pMenuBar->ScreenToClient(rectExpected);
    ASSERT_LT(rectExpected.top, pShown->GetCommandsFrame().bottom) << "the button reaches into the popup";
    ASSERT_FALSE(FaceLook::Faces().empty());
    EXPECT_EQ(&button, FaceLook::Faces()[0].pButton);
    EXPECT_EQ(rectExpected, FaceLook::Faces()[0].rect);
    EXPECT_EQ(rectBefore, button.GetRect()) << "put back";
    button.ClosePopupMenu();
    FlushEvents();
}

// In the classic look the popup draws the button over its own border too,
// in the popup window's coordinates; the scenic look leaves the border alone.
TEST(ApplicationButtonFace, TheClassicApplicationMenuDrawsTheButtonOverItsBorder) {
    RecordingLookScope look(RUNTIME_CLASS(FaceLook));
    FocusedRibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainButton button;
    host.bar().SetApplicationButton(&button);
    button.SetRect(CRect(0, 0, 40, 40));
    CQelPRibbonMainPanel* pMain = host.bar().AddMainCategory(L"File");
    pMain->Add(new CQelPRibbonButton(0x6301, L"Open"));
    host.bar().AddCategory(L"Home");
    ASSERT_TRUE(button.ShowMainPanel());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    FlushEvents();
    const CRect rectBefore = button.GetRect();
    ASSERT_FALSE(rectBefore.IsRectEmpty());
    CRect rectInMenu = rectBefore;
    host.bar().ClientToScreen(rectInMenu);
    pMenu->ScreenToClient(rectInMenu);
    auto FacesOverTheBorder = [&] {
        FaceLook::Faces().clear();
        CClientDC dc(pMenu);
        pMenu->PaintFrame(&dc);
        int n = 0;
        for (const FaceCall& face : FaceLook::Faces())
            if (face.pButton == &button && face.rect == rectInMenu) ++n;
        return n;
    };
    EXPECT_EQ(1, FacesOverTheBorder());
    EXPECT_EQ(rectBefore, button.GetRect()) << "put back";
    host.bar().SetScenicLook(TRUE, FALSE);
    EXPECT_EQ(0, FacesOverTheBorder());
    button.ClosePopupMenu();
    FlushEvents();
}

namespace {

// Records the scenic text the look was asked to draw and where.
class ScenicTextLook : public FaceLook {
    DECLARE_DYNCREATE(ScenicTextLook)
public:
    static CString& Text() {
        static CString str;
        return str;
    }
    static CRect& Rect() {
        static CRect rect;
        return rect;
    }
    void OnDrawRibbonApplicationButtonText(CDC* pDC, CQelPRibbonButton* pButton) override {
        Text() = pButton->GetText();
        Rect() = pButton->GetRect();
        FaceLook::OnDrawRibbonApplicationButtonText(pDC, pButton);
    }
};
IMPLEMENT_DYNCREATE(ScenicTextLook, FaceLook)

const COLORREF kImageRed = RGB(200, 40, 40);

// The bar's client area as it paints it.
void PrintBar(CQelPRibbonBar& bar, DibCanvas& canvas) {
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
}

}  // namespace

TEST(ApplicationButtonFace, TheBarDrawsTheLooksFaceAndTheClassicImageCentred) {
    RecordingLookScope look(RUNTIME_CLASS(FaceLook));
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainButton button;
    FillStrip(button.GetImage(), CSize(16, 16), 1);
    host.bar().SetApplicationButton(&button);
    host.bar().AddCategory(L"Home");
    host.bar().RecalcLayout();
    const CRect rect = button.GetRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    FaceLook::Faces().clear();
    DibCanvas canvas(600, 140);
    PrintBar(host.bar(), canvas);
    ASSERT_EQ(1u, FaceLook::Faces().size()) << "the look draws the face once";
    EXPECT_EQ(&button, FaceLook::Faces()[0].pButton);
    EXPECT_EQ(rect, FaceLook::Faces()[0].rect);
    // The image, 16 x 16, centred in the button.
    const CPoint c = rect.CenterPoint();
    EXPECT_EQ(16 * 16, canvas.Count(kImageRed, CRect(c.x - 12, c.y - 12, c.x + 12, c.y + 12)));
    EXPECT_EQ(kImageRed, canvas.Pixel(c.x, c.y));
    // Disabled: the image at alpha 100 over the bar's face.
    button.SetDisabled(TRUE);
    DibCanvas disabled(600, 140);
    PrintBar(host.bar(), disabled);
    const COLORREF clrFace = g_QelGlobalData.clrBtnFace;
    const COLORREF expected =
        RGB((200 * 100 + GetRValue(clrFace) * 155) / 255, (40 * 100 + GetGValue(clrFace) * 155) / 255,
            (40 * 100 + GetBValue(clrFace) * 155) / 255);
    EXPECT_TRUE(NearColor(expected, disabled.Pixel(c.x, c.y), 2)) << std::hex << disabled.Pixel(c.x, c.y);
    host.bar().SetApplicationButton(NULL);
}

TEST(ApplicationButtonFace, TheScenicLookDrawsTheScenicTextThroughTheLookOnePixelInAndLower) {
    RecordingLookScope look(RUNTIME_CLASS(ScenicTextLook));
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainButton button;
    button.SetText(L"App");
    host.bar().SetApplicationButton(&button);
    host.bar().SetApplicationButtonLabel(L"文件");
    host.bar().SetScenicLook(TRUE, FALSE);
    host.bar().AddCategory(L"Home");
    host.bar().RecalcLayout();
    const CRect rect = button.GetRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    ScenicTextLook::Text().Empty();
    DibCanvas canvas(600, 140);
    PrintBar(host.bar(), canvas);
    EXPECT_EQ(L"文件", ScenicTextLook::Text());
    // The text's box centred in the button, 1 pixel narrower each side and 1 lower.
    CClientDC dc(&host.bar());
    CFont* pOld = dc.SelectObject(host.bar().GetFont());
    const CSize size = dc.GetTextExtent(L"文件");
    dc.SelectObject(pOld);
    CRect inner = rect;
    inner.DeflateRect(button.GetMargins());
    CRect expected(CPoint(inner.left + (inner.Width() - size.cx) / 2, inner.top + (inner.Height() - size.cy) / 2),
                   size);
    expected.DeflateRect(1, 0);
    expected.OffsetRect(0, 1);
    EXPECT_EQ(expected, ScenicTextLook::Rect());
    EXPECT_EQ(L"App", button.GetText()) << "its own text back";
    EXPECT_EQ(rect, button.GetRect()) << "its own rectangle back";
    host.bar().SetApplicationButton(NULL);
}

TEST(ApplicationButtonFace, TheScenicImageFillsASixteenPixelSquareLeftOfItsArrow) {
    RecordingLookScope look(RUNTIME_CLASS(FaceLook));
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainButton button;
    FillStrip(button.GetScenicImage(), CSize(24, 20), 1);
    host.bar().SetApplicationButton(&button);
    host.bar().SetScenicLook(TRUE, FALSE);
    host.bar().AddCategory(L"Home");
    host.bar().RecalcLayout();
    const CRect rect = button.GetRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    DibCanvas canvas(600, 140);
    PrintBar(host.bar(), canvas);
    EXPECT_EQ(16 * 16, canvas.Count(kImageRed, rect)) << "stretched to the square on both axes";
    // The square stands left of the centre by half the arrow's width.
    CRect inner = rect;
    inner.DeflateRect(button.GetMargins());
    const CPoint c = CPoint(inner.left + (inner.Width() - 24) / 2 + 12, inner.top + (inner.Height() - 20) / 2 + 10);
    const int left = c.x - 8 - CQelPMenuImages::Size().cx / 2;
    EXPECT_EQ(16, canvas.Count(kImageRed, CRect(left, c.y, left + 16, c.y + 1)));
    EXPECT_EQ(kImageRed, canvas.Pixel(left, c.y));
    EXPECT_NE(kImageRed, canvas.Pixel(left - 1, c.y));
    host.bar().SetApplicationButton(NULL);
}
