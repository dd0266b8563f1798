// The ribbon colour button: its defaults, colours reaching same-id buttons,
// box tooltips, the colour bar under its image, and the automatic and
// other-colours entries.
#include <gtest/gtest.h>

#include "CQelPButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonColorButton.h"
#include "CQelPRibbonColorMenuButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelColorNameMap.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

class ColorButton : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        QelPaletteSelectionMap.RemoveAll();
    }
    void TearDown() override {
        QelPaletteSelectionMap.RemoveAll();
        CQelPRibbonColorButton::SetColorDialogRunner(NULL);
    }
    DisplayRecordScope display_;
};

TEST_F(ColorButton, StartsAsAMenuOnlySplitGridOfTheTwentyDefaultColours) {
    CQelPRibbonColorButton button(10, L"colour", 0);
    EXPECT_TRUE(button.IsOwnerDraw());
    EXPECT_FALSE(button.IsDefaultButtonLook()) << "no cell frame";
    EXPECT_TRUE(button.IsMenuOnly());
    EXPECT_TRUE(button.IsSplit());
    EXPECT_EQ(5, button.GetMenuColumns());
    EXPECT_TRUE(button.IsSmallIcons());
    EXPECT_EQ(20, button.GetMainColorCount());
    EXPECT_EQ(20, button.GetCount());
    EXPECT_EQ(CSize(22, 22), button.GetColorBoxSize());
    EXPECT_EQ(CSize(22, 22), button.GetItemImageSize());
    EXPECT_EQ(2, button.GetGroupSpacing());
    EXPECT_TRUE(button.HasMenu());
    EXPECT_EQ(QelNoColor, button.GetColor());
    EXPECT_EQ(QelNoColor, button.GetColorByIndex(20));
    EXPECT_EQ(QelNoColor, button.GetColorByIndex(-1));

    // An application's palette: its colours in 16 x 16 boxes.
    LOGPALETTE* pLog = (LOGPALETTE*)new BYTE[sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY)];
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 3;
    const COLORREF colors[] = {RGB(1, 2, 3), RGB(40, 50, 60), RGB(200, 100, 0)};
    for (int i = 0; i < 3; ++i)
        pLog->palPalEntry[i] = {GetRValue(colors[i]), GetGValue(colors[i]), GetBValue(colors[i]), 0};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(pLog));
    delete[](BYTE*) pLog;
    button.SetPalette(&palette);
    EXPECT_EQ(CSize(16, 16), button.GetColorBoxSize());
    ASSERT_EQ(3, button.GetMainColorCount());
    EXPECT_EQ(RGB(40, 50, 60), button.GetColorByIndex(1));
}

TEST(RibbonColorButton, ItsBoxesAreScaledForTheDisplay) {
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    CQelPRibbonColorButton button(10, L"colour", 0);
    EXPECT_EQ(CSize(33, 33), button.GetColorBoxSize());
}

TEST_F(ColorButton, ABoxTooltipIsTheColoursNameElseItsHexBytes) {
    CQelPRibbonColorButton button(10, L"colour", 0);
    button.SetToolTipText(L"Font colour");
    const int nFirst = 0;
    // Find a box of the default palette to name, and make an unnamed one.
    const COLORREF named = button.GetColorByIndex(nFirst);
    QelColorNameMap.SetAt(named, L"Named");
    CQelPRibbonPaletteIcon namedBox(&button, nFirst);
    EXPECT_EQ(CString(L"Named"), namedBox.GetToolTipText());
    QelColorNameMap.RemoveKey(named);

    LOGPALETTE log = {0x300, 1, {{0, 128, 255, 0}}};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&log));
    button.SetPalette(&palette);
    CQelPRibbonPaletteIcon box(&button, 0);
    EXPECT_EQ(CString(L"Hex={00,80,FF}"), box.GetToolTipText());
    // A cell without a colour tells the button's tooltip.
    CQelPRibbonPaletteIcon past(&button, 5);
    EXPECT_EQ(CString(L"Font colour"), past.GetToolTipText());
}

// Two colour buttons with one command id on a ribbon bar's panel.
class SameIdColorButtons : public ColorButton {
protected:
    void SetUp() override {
        ColorButton::SetUp();
        ASSERT_TRUE(frame_.IsMade());
        CQelPRibbonPanel* pPanel = frame_.bar().AddCategory(L"Home")->AddPanel(L"Font");
        first_ = new CQelPRibbonColorButton(310, L"colour", 0, RGB(255, 0, 0));
        second_ = new CQelPRibbonColorButton(310, L"colour", 0, RGB(0, 0, 255));
        pPanel->Add(first_);
        pPanel->Add(second_);
    }
    RibbonFrame frame_;
    CQelPRibbonColorButton* first_ = nullptr;   // owned by the panel
    CQelPRibbonColorButton* second_ = nullptr;  // owned by the panel
};

TEST_F(SameIdColorButtons, ANewColourReachesTheOtherButtonTheSameOneNothing) {
    first_->SetColor(RGB(255, 0, 0));  // its current colour: nothing happens
    EXPECT_EQ(RGB(0, 0, 255), second_->GetColor());
    first_->SetColor(RGB(0, 255, 0));
    EXPECT_EQ(RGB(0, 255, 0), first_->GetColor());
    EXPECT_EQ(RGB(0, 255, 0), second_->GetColor());
}

// A colour button in a gallery control works with the main frame's ribbon
// bar: a colour chosen there reaches the bar's buttons of its command.
TEST_F(SameIdColorButtons, AColourChosenInAGalleryControlReachesTheRibbonsButtons) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"gallery", WS_POPUP, CRect(0, 0, 100, 40), NULL, 0));
    CQelPRibbonColorButton hosted(310, L"colour", 0, RGB(255, 0, 0));
    hosted.SetParentControl(&host);
    hosted.SetParentRibbonBar(&frame_.bar());
    hosted.SetColor(RGB(0, 128, 0));
    EXPECT_EQ(RGB(0, 128, 0), hosted.GetColor());
    EXPECT_EQ(RGB(0, 128, 0), first_->GetColor());
    EXPECT_EQ(RGB(0, 128, 0), second_->GetColor());
    host.DestroyWindow();
}

// The application may set up the entries when it is told the popup opens.
TEST_F(SameIdColorButtons, EntriesSetUpWhenThePopupOpensAreInIt) {
    frame_.bar().RecalcLayout();
    int nTold = 0;
    {
        BeforeMenuHook hook(frame_.frame()->GetSafeHwnd(), [this] { first_->EnableOtherButton(L"More colours"); });
        first_->OnShowPopupMenu();
        nTold = hook.Count();
    }
    EXPECT_EQ(1, nTold) << "told once per opening";
    int nOther = 0;
    for (INT_PTR i = 0; i < first_->GetSubItems().GetSize(); ++i) {
        const auto* pEntry = DYNAMIC_DOWNCAST(CQelPRibbonColorMenuButton, first_->GetSubItems()[i]);
        if (pEntry != NULL && pEntry->GetKind() == CQelPRibbonColorMenuButton::KindOther) ++nOther;
    }
    EXPECT_EQ(1, nOther);
    first_->ClosePopupMenu();
    FlushEvents();
}

// Boxes the application grouped itself, with joined shade columns, are 3
// pixels less high.
class GroupedColorButton : public CQelPRibbonColorButton {
public:
    GroupedColorButton() : CQelPRibbonColorButton(311, L"shades", 0, RGB(0, 0, 0)) { m_bHasGroups = TRUE; }
};

TEST_F(ColorButton, JoinedBoxesOfTheApplicationsGroupsAreThreeLess) {
    GroupedColorButton button;
    button.SetColorBoxSize(22, 22);
    EXPECT_EQ(CSize(22, 22), button.GetItemImageSize()) << "no joined range";
    button.AddJoinedRange(0, 4);
    button.SetColorBoxSize(22, 22);
    EXPECT_EQ(CSize(22, 19), button.GetItemImageSize());
}

TEST_F(SameIdColorButtons, OtherColoursSetTheDialogsColourAndSendTheCommandCancelNothing) {
    MessageRecorder log(frame_.frame()->GetSafeHwnd());
    CQelPRibbonColorMenuButton entry;
    entry.SetOwner(first_, CQelPRibbonColorMenuButton::KindOther);
    CQelPRibbonColorMenuButton shown;  // the popup's copy of the entry
    shown.CopyFrom(entry);
    shown.SetSourceElement(&entry);

    CQelPRibbonColorButton::SetColorDialogRunner([](COLORREF, CWnd*, COLORREF&) { return FALSE; });
    EXPECT_TRUE(first_->OnClickMenuElement(&shown, NULL));
    EXPECT_EQ(RGB(255, 0, 0), first_->GetColor());
    EXPECT_EQ(0, CommandsOf(log, 310));

    CQelPRibbonColorButton::SetColorDialogRunner([](COLORREF clrInit, CWnd*, COLORREF& clrChosen) {
        EXPECT_EQ(RGB(255, 0, 0), clrInit);
        clrChosen = RGB(10, 20, 30);
        return TRUE;
    });
    EXPECT_TRUE(first_->OnClickMenuElement(&shown, NULL));
    EXPECT_EQ(RGB(10, 20, 30), first_->GetColor());
    EXPECT_EQ(RGB(10, 20, 30), second_->GetColor());
    EXPECT_EQ(1, CommandsOf(log, 310)) << "sent at once";
    EXPECT_EQ(0, log.Count(WM_CLOSE));
}

TEST_F(SameIdColorButtons, AutomaticSetsNoColourAndPostsTheCommand) {
    MessageRecorder log(frame_.frame()->GetSafeHwnd());
    CQelPRibbonColorMenuButton entry;
    entry.SetOwner(first_, CQelPRibbonColorMenuButton::KindAutomatic);
    EXPECT_FALSE(first_->OnClickMenuElement(&entry, NULL)) << "the menu bar goes on with the click";
    EXPECT_EQ(QelNoColor, first_->GetColor());
    EXPECT_EQ(0, CommandsOf(log, 310)) << "posted, not sent";
    EXPECT_TRUE(PumpUntil([&] { return CommandsOf(log, 310) == 1; }));

    // Any other element is not the button's to handle.
    CQelPRibbonButton other(77, L"x");
    EXPECT_FALSE(first_->OnClickMenuElement(&other, NULL));
}

// The colour bar under the image: the bottom 5 pixels of a small image, one
// pixel to the right when the element's width is even.
TEST_F(ColorButton, TheColourBarMovesRightOnEvenWidthsAndIsFramedWhenAutomatic) {
    RibbonLookScope look;
    const CRect rectImage(10, 10, 26, 26);
    struct {
        int width;
        int shift;
    } cases[] = {{40, 1}, {41, 0}};
    for (const auto& c : cases) {
        CQelPRibbonColorButton button(10, L"colour", 0, RGB(0, 0, 255));
        button.SetRect(CRect(0, 0, c.width, 40));
        DibCanvas canvas(60, 40);
        button.DrawImage(&canvas.cdc(), TRUE, rectImage);
        const int y = rectImage.bottom - 2;
        EXPECT_EQ(CRect(10 + c.shift, 26 - 5 + 1, 26 + c.shift, 26), button.ColorBarRect(rectImage, TRUE));
        EXPECT_EQ(c.shift ? RGB(255, 255, 255) : RGB(0, 0, 255), canvas.Pixel(rectImage.left, y)) << c.width;
        EXPECT_EQ(c.shift ? RGB(0, 0, 255) : RGB(255, 255, 255), canvas.Pixel(rectImage.right, y)) << c.width;
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(rectImage.left + 4, rectImage.bottom - 5 - 1));
    }

    CQelPRibbonColorButton automatic(10, L"colour", 0);
    automatic.EnableAutomaticButton(L"Automatic", RGB(255, 0, 0), TRUE, NULL, TRUE, TRUE);
    automatic.SetRect(CRect(0, 0, 41, 40));
    DibCanvas canvas(60, 40);
    automatic.DrawImage(&canvas.cdc(), TRUE, rectImage);
    EXPECT_EQ(RGB(0xC5, 0xC5, 0xC5), canvas.Pixel(rectImage.left, rectImage.bottom - 1));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(rectImage.left + 4, rectImage.bottom - 3));
    automatic.SetColor(RGB(0, 0, 255));
    canvas.Fill(RGB(255, 255, 255));
    automatic.DrawImage(&canvas.cdc(), TRUE, rectImage);
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(rectImage.left, rectImage.bottom - 1)) << "framed only while automatic";
}

// On glass the bar is written with its alpha by the draw manager, one pixel
// inside the bar's rectangle; GDI would leave it transparent.
TEST_F(ColorButton, OnGlassTheColourBarIsOpaqueOnePixelInside) {
    RibbonLookScope look;
    const CRect rectImage(10, 10, 26, 26);
    CQelPRibbonColorButton button(10, L"colour", 0, RGB(0, 0, 255));
    button.SetRect(CRect(0, 0, 41, 40));
    const CRect rectBar = button.ColorBarRect(rectImage, TRUE);
    for (BOOL bGlass : {FALSE, TRUE}) {
        DibCanvas canvas(60, 40, DibCanvas::Argb(0));
        {
            CQelPDrawOnGlass glass(bGlass);
            button.DrawImage(&canvas.cdc(), TRUE, rectImage);
        }
        const uint32_t edge = canvas.Raw(rectBar.left, rectBar.top + 2);
        const uint32_t inner = canvas.Raw(rectBar.left + 4, rectBar.top + 2);
        if (bGlass) {
            EXPECT_EQ(0u, edge) << "the bar's outer pixel is left alone";
            EXPECT_EQ(0xFF0000FFu, inner) << "opaque blue";
        } else {
            EXPECT_EQ(0x0000FFu, edge & 0xFFFFFFu);
            EXPECT_EQ(0x0000FFu, inner & 0xFFFFFFu);
        }
    }
}

}  // namespace
