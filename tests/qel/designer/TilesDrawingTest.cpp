// The tiles surface's defaults and drawing: the cell size and the seven
// formats from the regular font, the focus colour derived from the
// background, tiles (badges, covering images, borders and focus borders),
// caption buttons and the back button, the image fade-in, the look's colours,
// and the pictures of resources 17278 and 17286 drawn through GDI.
#include <windows.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "ObjectsTestSupport.h"
#include "QelGlobalData.h"
#include "QelPWinUITilesColors.h"

using namespace objectstest;

namespace {

typedef ObjectHost<CQelPWinUITiles> TilesHost;

// A surface with 100 x 80 cells and one tile; without a caption the view
// starts at (20, 10), so the tile lies at (20, 10)..(110, 80).
class OneTile : public ::testing::Test {
protected:
    void SetUp() override {
        host.object.SetSquareSize(CQelPSize(100, 80));
        tile = new CQelPWinUITile(L"Mail", CQelPWinUITile::Square);
        host.object.AddTile(tile);
        host.Layout();
    }
    void DrawTile(RecordingGraphicsManager& gm, BOOL bFocused, BOOL bHot) {
        tile->OnDraw(&host.object, &gm, bFocused, bHot);
    }
    TilesHost host;
    CQelPWinUITile* tile = nullptr;
};

// A tile whose fade-in can be read.
class FadingTile : public CQelPWinUITile {
public:
    double Duration() const { return m_dblDuration; }
    int Transition() const { return m_nTransition; }
};

CQelPColor Adjusted(COLORREF clr, bool bDarker) {
    CQelPColor c(clr);
    if (bDarker)
        c.MakeDarker(0.5);
    else
        c.SetLightness(0.97);
    return c;
}

}  // namespace

namespace {
// A tile that takes the three hooks of the tiles' elements.
class HookedTile : public CQelPWinUITile {
public:
    void OnReservedHook1() override { calls.push_back(1); }
    void OnReservedHook2() override { calls.push_back(2); }
    void OnAfterLoad() override { calls.push_back(3); }
    std::vector<int> calls;
};
}  // namespace

// The elements end their virtual operations with three hooks a derived
// element can take; the base's do nothing.
TEST(TilesDefaults, ElementsCarryThreeHooksForDerivedClasses) {
    HookedTile tile;
    CQelPWinUIBaseObject* p = &tile;
    p->OnReservedHook1();
    p->OnReservedHook2();
    p->OnAfterLoad();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), tile.calls);
    CQelPWinUITile plain;
    plain.OnReservedHook1();
    plain.OnReservedHook2();
    plain.OnAfterLoad();
}

TEST(TilesDefaults, CellSizeAndFormatsFollowTheRegularFont) {
    CQelPWinUITiles tiles;
    LOGFONT lf = {};
    g_QelGlobalData.fontRegular.GetLogFont(&lf);
    const LONG h = lf.lfHeight;
    EXPECT_EQ(CQelPSize(labs(12 * h) + 10, labs(10 * h) + 10), tiles.GetSquareSize());
    if (h == -11) {
        EXPECT_EQ(CQelPSize(142, 120), tiles.GetSquareSize());
    }

    struct Row {
        CQelPWinUITiles::TextFormat format;
        LONG height;
        int weight;
        int alignHorz;  // -1: the font's
        int alignVert;
        BOOL wrap;
    } rows[] = {
        {CQelPWinUITiles::FormatCaption, 3 * h, 0, -1, 2, FALSE},
        {CQelPWinUITiles::FormatGroupCaption, 2 * h, 0, -1, 2, FALSE},
        {CQelPWinUITiles::FormatCaptionButton, 5 * h / 4, 0, -1, 2, FALSE},
        {CQelPWinUITiles::FormatTileHeader, 2 * h, 0, 0, 0, FALSE},
        {CQelPWinUITiles::FormatTileName, h, 0, 0, 0, FALSE},
        {CQelPWinUITiles::FormatBadge, 4 * h / 3, 700, 2, 2, FALSE},
        {CQelPWinUITiles::FormatTileText, h, 0, 0, 0, TRUE},
    };
    const CQelPTextFormat font(lf);
    for (const Row& r : rows) {
        const CQelPTextFormat& tf = tiles.GetTextFormat(r.format);
        EXPECT_EQ((FLOAT)r.height, tf.GetFontSize()) << r.format;
        EXPECT_EQ(r.weight != 0 ? r.weight : lf.lfWeight, tf.GetFontWeight()) << r.format;
        EXPECT_EQ(r.alignHorz >= 0 ? r.alignHorz : font.GetTextAlignment(), tf.GetTextAlignment()) << r.format;
        EXPECT_EQ(r.alignVert, tf.GetTextVerticalAlignment()) << r.format;
        EXPECT_EQ(r.wrap, tf.IsWordWrap()) << r.format;
        EXPECT_TRUE(tf.IsClipText()) << r.format;
        EXPECT_EQ(font.GetFontFamily(), tf.GetFontFamily()) << r.format;
    }
}

TEST(TilesDefaults, ColoursAndTheFocusColourOfTheBackground) {
    CQelPWinUITiles tiles;
    EXPECT_EQ(RGB(70, 130, 180), (COLORREF)tiles.GetFillBrush().GetColor());
    EXPECT_EQ(RGB(0, 128, 0), (COLORREF)tiles.GetDefaultTileBrush().GetColor());
    EXPECT_EQ(1.0, tiles.GetDefaultTileBrush().GetOpacity());
    CQelPColor hot(RGB(0, 128, 0));
    hot.MakeDarker(0.1);
    EXPECT_EQ((COLORREF)hot, (COLORREF)tiles.GetDefaultHotTileBrush().GetColor());
    EXPECT_EQ(CQelPColor(1.0, 1.0, 1.0, 1.0), tiles.GetTileTextColor());
    EXPECT_EQ(CQelPColor(1.0, 1.0, 1.0, 1.0), tiles.GetCaptionTextBrush().GetColor());
    EXPECT_EQ(1, tiles.GetFocusStrokeStyle().GetDashStyle());
    EXPECT_TRUE(tiles.GetOutlineBrush().IsEmpty());
    EXPECT_TRUE(tiles.GetTileBorderColor().IsEmpty());

    // Hue turned half round, V' = (S - 1) V + 1, S' = S V / V' but at least 0.2.
    struct Case {
        COLORREF back;
        COLORREF focus;
    } cases[] = {
        {RGB(70, 130, 180), RGB(185, 125, 75)},
        {RGB(255, 0, 0), RGB(0, 255, 255)},
        {RGB(128, 128, 128), RGB(102, 102, 127)},
    };
    for (const Case& c : cases) {
        tiles.SetFillBrush(CQelPBrush(CQelPColor(c.back)), FALSE);
        const CQelPColor& f = tiles.GetFocusBrush().GetColor();
        EXPECT_TRUE(NearColor(c.focus, (COLORREF)f)) << std::hex << (COLORREF)f;
        EXPECT_EQ(1.0, f.a);
    }
}

TEST(TilesDefaults, TheLooksColoursAreTakenOnlyWhenAsked) {
    CQelPWinUITiles tiles;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    ASSERT_NE(nullptr, pLook);
    QelPWinUITilesColors colors;
    pLook->GetWinUITilesColors(colors);

    tiles.OnChangeVisualManager();
    EXPECT_EQ(RGB(70, 130, 180), (COLORREF)tiles.GetFillBrush().GetColor());

    tiles.SetUseVisualManagerColors(TRUE);
    tiles.OnChangeVisualManager();
    EXPECT_EQ((COLORREF)colors.brBackground.GetColor(), (COLORREF)tiles.GetFillBrush().GetColor());
    EXPECT_EQ((COLORREF)colors.brOutline.GetColor(), (COLORREF)tiles.GetOutlineBrush().GetColor());
    EXPECT_EQ((COLORREF)colors.brTileFill.GetColor(), (COLORREF)tiles.GetDefaultTileBrush().GetColor());
    EXPECT_EQ((COLORREF)colors.brTileHotFill.GetColor(), (COLORREF)tiles.GetDefaultHotTileBrush().GetColor());
    EXPECT_EQ(colors.clrTileBorder, tiles.GetTileBorderColor());
    EXPECT_EQ(colors.clrTileText, tiles.GetTileTextColor());
    EXPECT_EQ(colors.clrCaptionText, tiles.GetCaptionTextBrush().GetColor());
    EXPECT_EQ(1.0, tiles.GetCaptionTextBrush().GetOpacity());
}

TEST(TilesDefaults, BadgeKindsExcludeEachOther) {
    CQelPWinUITile t;
    t.SetBadgeNumber(3);
    t.SetBadgeGlyph(2);
    EXPECT_EQ(-1, t.GetBadgeNumber());
    EXPECT_EQ(2, t.GetBadgeGlyph());
    t.SetBadgeCustomImage(4);
    EXPECT_EQ(-1, t.GetBadgeGlyph());
    EXPECT_EQ(4, t.GetBadgeCustomImage());
    // Unsetting one kind leaves the others.
    t.SetBadgeNumber(-1);
    EXPECT_EQ(4, t.GetBadgeCustomImage());
    t.SetBadgeNumber(0);
    EXPECT_EQ(-1, t.GetBadgeCustomImage());
    EXPECT_EQ(0, t.GetBadgeNumber());
}

TEST(TilesDefaults, FocusBorderFollowsTheBorderColour) {
    struct Case {
        COLORREF border;
        bool light;
    } cases[] = {{RGB(250, 250, 200), true}, {RGB(0, 0, 128), false}, {RGB(200, 30, 30), false}};
    for (const Case& c : cases) {
        CQelPWinUITile t(L"t", 0, CQelPColor(), CQelPBrush(), CQelPColor(c.border));
        EXPECT_EQ(c.border, (COLORREF)t.GetBorderColor());
        EXPECT_EQ((COLORREF)Adjusted(c.border, c.light), (COLORREF)t.GetFocusBorderColor()) << c.border;
    }
    CQelPWinUITile none;
    EXPECT_TRUE(none.GetFocusBorderColor().IsEmpty());
}

TEST_F(OneTile, ColoursOfTheStatesAndTheBorderWithItsFocusFrame) {
    EXPECT_EQ(CQelPRect(20, 10, 110, 80), tile->GetRect());
    RecordingGraphicsManager plain;
    DrawTile(plain, FALSE, FALSE);
    EXPECT_EQ(RGB(0, 128, 0), plain.Find("FillRectangle")->colors[0]);
    EXPECT_EQ((std::vector<double>{20, 10, 110, 80}), plain.Find("FillRectangle")->args);
    EXPECT_EQ(0, plain.Count("DrawRectangle"));
    ASSERT_EQ(1, plain.Count("DrawText"));
    // The name at the bottom of the content (insets 15 and 5).
    EXPECT_EQ((std::vector<double>{35, 63, 95, 75, 4}), plain.Find("DrawText")->args);
    EXPECT_EQ(RGB(255, 255, 255), plain.Find("DrawText")->colors[0]);

    RecordingGraphicsManager hot;
    DrawTile(hot, FALSE, TRUE);
    EXPECT_EQ((COLORREF)host.object.GetDefaultHotTileBrush().GetColor(), hot.Find("FillRectangle")->colors[0]);

    tile->SetBorderColor(CQelPColor(RGB(0, 0, 128)));
    const double b = g_QelGlobalUtils.ScaleDoubleByDPI(2.0), half = b / 2;
    RecordingGraphicsManager focused;
    DrawTile(focused, TRUE, FALSE);
    ASSERT_EQ(2, focused.Count("DrawRectangle"));
    const RecordingGraphicsManager::Call* border = focused.Find("DrawRectangle", 0);
    EXPECT_EQ((std::vector<double>{20 + half, 10 + half, 110 - half, 80 - half, b}), border->args);
    EXPECT_EQ(RGB(0, 0, 128), border->colors[0]);
    const RecordingGraphicsManager::Call* focus = focused.Find("DrawRectangle", 1);
    EXPECT_EQ((std::vector<double>{20 + b, 10 + b, 110 - b, 80 - b, b}), focus->args);
    EXPECT_EQ((COLORREF)tile->GetFocusBorderColor(), focus->colors[0]);

    // A tile of its own colour gets a darker hot colour from it.
    tile->SetFillBrush(CQelPBrush(CQelPColor(RGB(100, 0, 100))));
    RecordingGraphicsManager own;
    DrawTile(own, FALSE, TRUE);
    CQelPColor darker(RGB(100, 0, 100));
    darker.MakeDarker(0.1);
    EXPECT_EQ((COLORREF)darker, own.Find("FillRectangle")->colors[0]);
    EXPECT_EQ((COLORREF)darker, (COLORREF)tile->GetHotFillBrush().GetColor());

    tile->SetBorderWidth(0.0);
    RecordingGraphicsManager noBorder;
    DrawTile(noBorder, TRUE, TRUE);
    EXPECT_EQ(0, noBorder.Count("DrawRectangle"));
}

TEST_F(OneTile, AnImageTooLargeForTheContentCoversTheTile) {
    tile->SetBorderColor(CQelPColor(RGB(0, 0, 128)));
    tile->SetBadgeNumber(7);
    tile->SetImage(CQelPImage(321));
    const double b = g_QelGlobalUtils.ScaleDoubleByDPI(2.0), half = b / 2;

    RecordingGraphicsManager small;
    DrawTile(small, FALSE, FALSE);
    // A 16 x 16 image beside nothing but the name: above the name, no backdrop.
    ASSERT_EQ(1, small.Count("DrawImage"));
    EXPECT_EQ(1, small.Count("FillRectangle"));
    EXPECT_EQ(1, small.Count("DrawRectangle"));

    RecordingGraphicsManager cover;
    cover.imageSize = CQelPSize(200, 200);
    DrawTile(cover, FALSE, FALSE);
    ASSERT_EQ(1, cover.Count("DrawImage"));
    EXPECT_EQ(20.0, cover.Find("DrawImage")->args[0]);
    EXPECT_EQ(10.0, cover.Find("DrawImage")->args[1]);
    EXPECT_EQ(321u, cover.Find("DrawImage")->imageId);
    EXPECT_EQ(0, cover.Count("DrawRectangle"));
    // The badge "7" (8 x 12) in the corner, with a backdrop of the tile colour.
    const double right = 110 - half, bottom = 80 - half;
    ASSERT_EQ(2, cover.Count("FillRectangle"));
    EXPECT_EQ((std::vector<double>{right - 8 - 4, bottom - 12 - 3, right + 4, bottom + 3}),
              cover.Find("FillRectangle", 1)->args);
    EXPECT_EQ(RGB(0, 128, 0), cover.Find("FillRectangle", 1)->colors[0]);

    // The focus border is still drawn, on the tile itself narrowed once.
    RecordingGraphicsManager coverFocused;
    coverFocused.imageSize = CQelPSize(200, 200);
    DrawTile(coverFocused, TRUE, FALSE);
    ASSERT_EQ(1, coverFocused.Count("DrawRectangle"));
    EXPECT_EQ((std::vector<double>{20 + half, 10 + half, 110 - half, 80 - half, b}),
              coverFocused.Find("DrawRectangle")->args);

    // Rounded shapes clip the covering image to the rounded tile.
    host.object.SetRoundedShapes(TRUE);
    RecordingGraphicsManager rounded;
    rounded.imageSize = CQelPSize(200, 200);
    DrawTile(rounded, FALSE, FALSE);
    EXPECT_EQ(1, rounded.Count("FillRoundedRectangle"));
    ASSERT_EQ(1, rounded.Count("SetClipArea"));
    EXPECT_EQ(5, rounded.Find("SetClipArea")->mode);
    EXPECT_EQ(1, rounded.Count("ReleaseClipArea"));
}

// A tile told to stretch an image it does not have draws as a tile without an
// image: its border and name stay, nothing covers it.
TEST_F(OneTile, StretchingNoImageCoversNothing) {
    tile->SetBorderColor(CQelPColor(RGB(0, 0, 128)));
    tile->SetImage(CQelPImage(), FALSE, 0, TRUE);
    RecordingGraphicsManager gm;
    EXPECT_EQ(CQelPSize(), tile->GetImageSize(&gm));
    DrawTile(gm, FALSE, FALSE);
    EXPECT_EQ(0, gm.Count("DrawImage"));
    EXPECT_EQ(1, gm.Count("DrawRectangle"));
    EXPECT_EQ(1, gm.Count("DrawText"));
}

TEST_F(OneTile, HeaderTakesTheContentWhenThereIsNoTextBesideAnImage) {
    tile->SetHeader(L"Hd");
    RecordingGraphicsManager gm;
    DrawTile(gm, FALSE, FALSE);
    ASSERT_EQ(2, gm.Count("DrawText"));
    // Name, then header over the whole content down to the name.
    EXPECT_EQ((std::vector<double>{35, 15, 95, 63, 2}), gm.Find("DrawText", 1)->args);

    tile->SetText(L"text");
    RecordingGraphicsManager withText;
    DrawTile(withText, FALSE, FALSE);
    ASSERT_EQ(3, withText.Count("DrawText"));
    EXPECT_EQ((std::vector<double>{35, 15, 95, 27, 2}), withText.Find("DrawText", 1)->args);
    EXPECT_EQ((std::vector<double>{35, 27, 95, 63, 4}), withText.Find("DrawText", 2)->args);

    // An image beside the header and text pushes them to its right.
    tile->SetImage(CQelPImage(5));
    RecordingGraphicsManager beside;
    DrawTile(beside, FALSE, FALSE);
    EXPECT_EQ(35.0 + 16 + 15, beside.Find("DrawText", 1)->args[0]);
    EXPECT_EQ(35.0 + 16 + 15, beside.Find("DrawText", 2)->args[0]);
}

TEST_F(OneTile, BadgeGlyphsAndCustomImagesComeFromTheirStrips) {
    const CSize cell = g_QelGlobalUtils.ScaleSizeByDPI(15, 15);
    tile->SetBadgeGlyph(3);
    RecordingGraphicsManager glyph;
    DrawTile(glyph, FALSE, FALSE);
    ASSERT_EQ(1, glyph.Count("DrawImage"));
    const RecordingGraphicsManager::Call* p = glyph.Find("DrawImage");
    EXPECT_EQ(17278u, p->imageId);
    EXPECT_EQ((std::vector<double>{(double)cell.cx, (double)cell.cy, 1.0, 45, 0, 60, 15}),
              std::vector<double>(p->args.begin() + 2, p->args.end()));

    host.object.SetCustomBadgeImages(CQelPImage(4242));
    tile->SetBadgeCustomImage(2);
    RecordingGraphicsManager custom;
    DrawTile(custom, FALSE, FALSE);
    ASSERT_EQ(1, custom.Count("DrawImage"));
    EXPECT_EQ(4242u, custom.Find("DrawImage")->imageId);
    EXPECT_EQ(30.0, custom.Find("DrawImage")->args[5]);
}

TEST_F(OneTile, AnImageSetWithAnimationFadesInOverAtLeast50Milliseconds) {
    const int nSupport = CQelPAnimationManager::SetAnimationSupport(0);
    for (UINT duration : {10u, 50u, 400u}) {
        FadingTile* p = new FadingTile;
        host.object.AddTile(p);
        p->SetImage(CQelPImage(7), TRUE, duration);
        EXPECT_TRUE(p->IsRunning()) << duration;
        EXPECT_EQ(0.0, p->GetImageOpacity()) << duration;
        EXPECT_DOUBLE_EQ((duration < 50 ? 50 : duration) / 1000.0, p->Duration()) << duration;
        EXPECT_EQ(4, p->Transition()) << duration;
        // A new image stops the fade and shows at once.
        p->SetImage(CQelPImage(8));
        EXPECT_FALSE(p->IsRunning());
        EXPECT_EQ(1.0, p->GetImageOpacity());
    }
    // Without a surface there is nothing to fade.
    FadingTile alone;
    alone.SetImage(CQelPImage(7), TRUE, 100);
    EXPECT_FALSE(alone.IsRunning());
    EXPECT_EQ(1.0, alone.GetImageOpacity());
    CQelPAnimationManager::SetAnimationSupport(nSupport);
}

TEST(TilesCaptionButtons, SizesFromImageTextAndDescription) {
    TilesHost host;
    struct Case {
        const wchar_t* name;
        const wchar_t* description;
        bool image;
        CQelPSize size;
    } cases[] = {
        {L"", L"", false, CQelPSize(0, 0)},
        {L"Go", L"", false, CQelPSize(10 + 16, 10 + 12)},
        {L"", L"", true, CQelPSize(15 + 16, 15 + 16)},
        {L"Go", L"", true, CQelPSize(25 + 16 + 16, 12 + 20 + 4)},
        // The description line adds a quarter margin: text 12 + 12 + 2.5 high, 32 wide.
        {L"Go", L"desc", true, CQelPSize(25 + 16 + 32, 26.5 + 20)},
        {L"Go", L"desc", false, CQelPSize(10 + 32, 10 + 26.5)},
    };
    for (const Case& c : cases) {
        CQelPWinUITilesCaptionButton* p = new CQelPWinUITilesCaptionButton(9);
        p->SetName(c.name);
        p->SetDescription(c.description);
        if (c.image) p->SetImage(CQelPImage(12));
        host.object.AddCaptionButton(p);
        RecordingGraphicsManager gm;
        EXPECT_EQ(c.size, p->GetSize(&gm)) << c.name << c.description << c.image;
    }
}

TEST(TilesCaptionButtons, WrappingFormatsMeasureWithin32676) {
    TilesHost host;
    CQelPWinUITilesCaptionButton* p = new CQelPWinUITilesCaptionButton;
    p->SetName(L"Name");
    p->SetDescription(L"Second line");
    host.object.AddCaptionButton(p);
    RecordingGraphicsManager plain;
    p->GetSize(&plain);
    EXPECT_EQ((std::vector<double>{0.0, 0.0}), plain.measureWidths);

    host.object.GetTextFormat(CQelPWinUITiles::FormatCaptionButton).SetWordWrap(TRUE);
    host.object.GetTextFormat(CQelPWinUITiles::FormatTileName).SetWordWrap(TRUE);
    RecordingGraphicsManager wrapped;
    p->GetSize(&wrapped);
    EXPECT_EQ((std::vector<double>{32676.0, 32676.0}), wrapped.measureWidths);
}

TEST(TilesCaptionButtons, BackButtonIsTheSecondCellOfItsStripAtThreeOpacities) {
    TilesHost host;
    host.object.ShowNavigationButton(TRUE);
    ASSERT_EQ(1, host.object.GetCaptionButtonCount());
    CQelPWinUITilesCaptionButton* pBack = host.object.GetCaptionButton(0);
    ASSERT_TRUE(pBack->IsKindOf(RUNTIME_CLASS(CQelPWinUITilesNavigationButton)));
    EXPECT_EQ(L"后退", pBack->GetName());
    EXPECT_FALSE(pBack->IsRightAligned());
    RecordingGraphicsManager sizes;
    EXPECT_EQ(CQelPSize(34, 34), pBack->GetSize(&sizes));
    host.Layout();
    // Caption bar 10 + 34 high; the button from the left at 2 margins.
    EXPECT_EQ(CQelPRect(20, 5, 54, 39), pBack->GetRect());
    EXPECT_EQ(CQelPRect(0, 0, 600, 44), host.object.GetCaptionRect());

    struct Case {
        BOOL pressed, hot;
        double opacity;
    } cases[] = {{TRUE, FALSE, 0.5}, {TRUE, TRUE, 0.5}, {FALSE, TRUE, 0.8}, {FALSE, FALSE, 1.0}};
    for (const Case& c : cases) {
        RecordingGraphicsManager gm;
        host.object.OnDrawCaptionButton(&gm, pBack, c.hot, c.pressed);
        ASSERT_EQ(1, gm.Count("DrawImage"));
        const RecordingGraphicsManager::Call* p = gm.Find("DrawImage");
        EXPECT_EQ(17286u, p->imageId);
        EXPECT_EQ((std::vector<double>{21, 6, 32, 32, c.opacity, 32, 0, 64, 32}), p->args) << c.opacity;
    }
    // Focused: a dashed frame half a unit in.
    host.object.SetFocusedObject(pBack);
    RecordingGraphicsManager focused;
    host.object.OnDrawCaptionButton(&focused, pBack, FALSE, FALSE);
    ASSERT_EQ(1, focused.Count("DrawRectangle"));
    EXPECT_EQ((std::vector<double>{20.5, 5.5, 53.5, 38.5, 1}), focused.Find("DrawRectangle")->args);
    EXPECT_EQ(1, focused.Find("DrawRectangle")->dashStyle);

    // Shown once only; hidden it is gone.
    host.object.ShowNavigationButton(TRUE);
    EXPECT_EQ(1, host.object.GetCaptionButtonCount());
    host.object.ShowNavigationButton(FALSE);
    EXPECT_EQ(0, host.object.GetCaptionButtonCount());
    EXPECT_EQ(nullptr, host.object.GetFocusedObject());
}

TEST(TilesDrawing, SurfaceDrawsBackgroundGroupsTilesCaptionsAndScrollBarInOrder) {
    TilesHost host(CQelPRect(0, 0, 300, 200));
    host.object.SetSquareSize(CQelPSize(100, 80));
    host.object.SetCaption(L"Start");
    host.object.SetOutlineBrush(CQelPBrush(CQelPColor(RGB(1, 1, 1))));
    host.object.SetGroupCaption(0, L"G0", CQelPColor(), FALSE, CQelPBrush(CQelPColor(RGB(2, 2, 2))));
    for (int i = 0; i < 8; i++) host.object.AddTile(new CQelPWinUITile(L"t", 0));
    RecordingGraphicsManager gm;
    gm.SetType(2);
    host.Draw(gm);
    // The whole rectangle is filled with the background, on any manager; the
    // outline is OnDrawBackground's, which drawing does not call.
    ASSERT_GE(gm.calls.size(), 3u);
    EXPECT_EQ("FillRectangle", gm.calls[0].name);
    EXPECT_EQ((std::vector<double>{0, 0, 300, 200}), gm.calls[0].args);
    EXPECT_EQ(RGB(70, 130, 180), gm.calls[0].colors[0]);
    for (const RecordingGraphicsManager::Call& call : gm.calls)
        EXPECT_FALSE(call.name == "DrawRectangle" && call.colors[0] == RGB(1, 1, 1)) << "no outline";
    EXPECT_EQ("FillRectangle", gm.calls[1].name);
    EXPECT_EQ(RGB(2, 2, 2), gm.calls[1].colors[0]);
    // Each tile is drawn inside its own clip.
    EXPECT_EQ("SetClipArea", gm.calls[2].name);
    EXPECT_EQ(5, gm.calls[2].mode);
    int nCaptionText = -1, nLastTile = -1, nBar = -1;
    for (size_t i = 0; i < gm.calls.size(); i++) {
        if (gm.calls[i].name == "DrawText" && gm.calls[i].text == L"Start") nCaptionText = (int)i;
        if (gm.calls[i].name == "DrawText" && gm.calls[i].text == L"t") nLastTile = (int)i;
        if (gm.calls[i].name == "DrawLines" && nBar < 0) nBar = (int)i;
    }
    EXPECT_LT(nLastTile, nCaptionText);
    EXPECT_LT(nCaptionText, nBar) << "the scroll bar comes last";
    EXPECT_FALSE(host.object.GetScrollBar().GetRect().IsRectEmpty());

    // Only the dynamic pass draws; a GDI manager fills the whole rectangle.
    RecordingGraphicsManager staticPass;
    host.Draw(staticPass, 1);
    EXPECT_TRUE(staticPass.calls.empty());
    RecordingGraphicsManager gdi;
    host.object.OnDrawBackground(&gdi, CQelPRect(0.5, 0.5, 300.7, 200.2));
    EXPECT_EQ((std::vector<double>{0, 0, 300, 200}), gdi.Find("FillRectangle")->args);
    EXPECT_EQ(1, gdi.Count("DrawRectangle"));
    // Not a GDI manager: OnDrawBackground takes the right and bottom one
    // pixel in.
    RecordingGraphicsManager other;
    other.SetType(2);
    host.object.OnDrawBackground(&other, CQelPRect(0, 0, 300, 200));
    EXPECT_EQ((std::vector<double>{0, 0, 299, 199}), other.Find("FillRectangle")->args);
}

TEST(TilesPictures, BackArrowAndBadgeStripsDrawThroughGdiWithoutAColourKey) {
    DibCanvas canvas(40, 40, RGB(255, 255, 255));
    std::unique_ptr<CQelPGraphicsManagerGDI> gm(new CQelPGraphicsManagerGDI(&canvas.cdc(), FALSE));
    CQelPImage back(17286);
    CQelPImage badges(17278);
    EXPECT_EQ(CQelPSize(128, 32), gm->GetImageSize(back));
    EXPECT_EQ(CQelPSize(150, 15), gm->GetImageSize(badges));
    gm->DrawImage(back, CQelPPoint(4, 4), CQelPSize(32, 32), 1.0, 1, CQelPRect(32, 0, 64, 32));
    gm->EndDraw();
    ::GdiFlush();
    int arrow = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 40; x++) {
            const COLORREF c = canvas.Pixel(x, y);
            EXPECT_FALSE(NearColor(c, RGB(255, 0, 255), 40)) << x << "," << y;
            if (c != RGB(255, 255, 255)) arrow++;
        }
    EXPECT_GT(arrow, 30);
    // The corners of the cell show the canvas.
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(5, 5));
}

// A group's frame is one unit wide while sizes are not scaled for the screen
// and as wide as the screen's scale while they are.
TEST(TilesDrawing, GroupFrameWidthFollowsTheScreenScaleOnlyWhenScaling) {
    // Puts the screen scale back however the test ends.
    struct ScaleScope {
        BOOL scaling = g_QelGlobalData.bDpiScaling;
        double scale = g_QelGlobalData.dblDpiScale;
        ~ScaleScope() {
            g_QelGlobalData.bDpiScaling = scaling;
            g_QelGlobalData.dblDpiScale = scale;
        }
    } scope;
    struct Case {
        BOOL scaling;
        double scale, width;
    } cases[] = {{FALSE, 1.5, 1.0}, {TRUE, 1.5, 1.5}, {TRUE, 1.0, 1.0}};
    for (const Case& k : cases) {
        g_QelGlobalData.bDpiScaling = k.scaling;
        g_QelGlobalData.dblDpiScale = k.scale;
        TilesHost host(CQelPRect(0, 0, 300, 200));
        host.object.SetSquareSize(CQelPSize(100, 80));
        host.object.SetGroupCaption(0, L"G0", CQelPColor(), FALSE, CQelPBrush(), CQelPBrush(CQelPColor(RGB(3, 3, 3))));
        host.object.AddTile(new CQelPWinUITile(L"t", 0));
        RecordingGraphicsManager gm;
        host.Draw(gm);
        const RecordingGraphicsManager::Call* frame = nullptr;
        for (const RecordingGraphicsManager::Call& c : gm.calls)
            if (c.name == "DrawRectangle" && !c.colors.empty() && c.colors[0] == RGB(3, 3, 3)) frame = &c;
        ASSERT_NE(nullptr, frame) << k.scaling << " " << k.scale;
        EXPECT_EQ(k.width, frame->args.back()) << k.scaling << " " << k.scale;
    }
}

// The content of the tile is (35, 15)..(95, 75); the name "Mail" (12 high)
// takes (35, 63)..(95, 75), so a 16 x 16 image has (35, 15)..(95, 63).
TEST_F(OneTile, ASmallImageIsPlacedByItsAlignmentAndPushesTheHeaderAside) {
    tile->SetImage(CQelPImage(321));
    struct Case {
        int align;
        double y;
    };
    const Case cases[] = {{0, 15}, {1, 15 + 32}, {2, 15 + 16}};
    for (const Case& c : cases) {
        tile->SetImageVertAlign(c.align);
        RecordingGraphicsManager gm;
        DrawTile(gm, FALSE, FALSE);
        const RecordingGraphicsManager::Call* image = gm.Find("DrawImage");
        ASSERT_NE(nullptr, image) << c.align;
        EXPECT_EQ(57, image->args[0]) << c.align;  // centred across the content
        EXPECT_EQ(c.y, image->args[1]) << c.align;
        EXPECT_EQ(0, image->args[2]) << c.align;  // natural size
        EXPECT_EQ(1.0, image->args[4]) << c.align;
    }

    // Beside a header the image keeps its own width at the left and the header starts an inset after it.
    tile->SetImageVertAlign(0);
    tile->SetHeader(L"H");
    RecordingGraphicsManager gm;
    DrawTile(gm, FALSE, FALSE);
    EXPECT_EQ(35, gm.Find("DrawImage")->args[0]);
    ASSERT_EQ(2, gm.Count("DrawText"));
    EXPECT_EQ(35 + 16 + 15, gm.Find("DrawText", 1)->args[0]);  // name first, then the header
}

TEST_F(OneTile, RoundedShapesAndTheSurfacesHotBorderColour) {
    host.object.SetRoundedShapes(TRUE);
    host.object.SetHotTileBorderColor(CQelPColor(RGB(200, 0, 0)));
    RecordingGraphicsManager plain;
    DrawTile(plain, FALSE, FALSE);
    ASSERT_EQ(1, plain.Count("FillRoundedRectangle"));
    EXPECT_EQ((std::vector<double>{20, 10, 110, 80, 20, 20}), plain.Find("FillRoundedRectangle")->args);
    EXPECT_EQ(0, plain.Count("DrawRoundedRectangle"));  // no border colour when not hot

    RecordingGraphicsManager hot;
    DrawTile(hot, FALSE, TRUE);
    const double b = g_QelGlobalUtils.ScaleDoubleByDPI(2.0), half = b / 2;
    ASSERT_EQ(1, hot.Count("DrawRoundedRectangle"));
    const RecordingGraphicsManager::Call* border = hot.Find("DrawRoundedRectangle");
    EXPECT_EQ(20 + half, border->args[0]);
    EXPECT_EQ(80 - half, border->args[3]);
    EXPECT_EQ(RGB(200, 0, 0), border->colors[0]);

    tile->SetBorderColor(CQelPColor(RGB(0, 0, 90)));  // the tile's own colour wins over the hot one
    RecordingGraphicsManager own;
    DrawTile(own, FALSE, TRUE);
    EXPECT_EQ(RGB(0, 0, 90), own.Find("DrawRoundedRectangle")->colors[0]);
}

TEST(TilesElements, CaptionsAndButtonsLightenWhenHotAndFrameTheFocusDashed) {
    TilesHost host;
    host.object.SetCaptionTextColor(CQelPColor(RGB(100, 100, 100)), FALSE);
    host.object.AddTile(new CQelPWinUITile(L"t", CQelPWinUITile::Square), 0);
    CQelPWinUITilesGroupCaption* caption = host.object.SetGroupCaption(0, L"Group", CQelPColor(), TRUE);
    CQelPWinUITilesCaptionButton* button = new CQelPWinUITilesCaptionButton(7);
    button->SetName(L"Go");
    host.object.AddCaptionButton(button);
    host.Layout();
    ASSERT_FALSE(caption->GetRect().IsRectEmpty());
    ASSERT_FALSE(button->GetRect().IsRectEmpty());
    CQelPColor lighter(RGB(100, 100, 100));
    lighter.MakeLighter(0.1);

    CQelPWinUIBaseObject* elements[] = {caption, button};
    for (CQelPWinUIBaseObject* p : elements) {
        struct Case {
            BOOL pressed, hot;
            COLORREF clr;
        };
        const Case cases[] = {
            {FALSE, FALSE, RGB(100, 100, 100)}, {TRUE, FALSE, (COLORREF)lighter}, {FALSE, TRUE, (COLORREF)lighter}};
        for (const Case& c : cases) {
            RecordingGraphicsManager gm;
            p->OnDraw(&host.object, &gm, c.pressed, c.hot);
            ASSERT_EQ(1, gm.Count("DrawText")) << p->GetName().GetString();
            EXPECT_EQ(c.clr, gm.Find("DrawText")->colors[0]) << p->GetName().GetString() << c.pressed << c.hot;
            for (const RecordingGraphicsManager::Call& call : gm.calls)
                EXPECT_FALSE(call.name == "DrawRectangle" && call.colors[0] == RGB(1, 1, 1)) << "no outline";
        }
        host.object.SetFocusedObject(p);
        RecordingGraphicsManager focused;
        p->OnDraw(&host.object, &focused, FALSE, FALSE);
        const RecordingGraphicsManager::Call* frame = focused.Find("DrawRectangle");
        ASSERT_NE(nullptr, frame) << p->GetName().GetString();
        const CQelPRect r = p->GetRect();
        EXPECT_EQ((std::vector<double>{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, 1}), frame->args);
        EXPECT_EQ(1, frame->dashStyle);
        EXPECT_EQ((COLORREF)host.object.GetFocusBrush().GetColor(), frame->colors[0]);
    }
    // The group caption's name is drawn over its own rectangle in the group caption format.
    RecordingGraphicsManager gm;
    caption->OnDraw(&host.object, &gm, FALSE, FALSE);
    const CQelPRect r = caption->GetRect();
    EXPECT_EQ((std::vector<double>{r.left, r.top, r.right, r.bottom, 5}), gm.Find("DrawText")->args);
    EXPECT_EQ(host.object.GetTextFormat(CQelPWinUITiles::FormatGroupCaption).GetFontSize(),
              gm.Find("DrawText")->fontSize);
}

// A window class the library does not know as a view.
class TilesTestCustomView : public CWnd {
    DECLARE_DYNCREATE(TilesTestCustomView)
};
IMPLEMENT_DYNCREATE(TilesTestCustomView, CWnd)

namespace {

// A surface that records what its custom-view hook is given.
class HookingTiles : public CQelPWinUITiles {
public:
    BOOL CreateCustomView(CWnd* pWnd, CQelPWinUIBaseObject* pObject) override {
        hookedWindow = pWnd;
        hookedObject = pObject;
        return FALSE;
    }
    CWnd* hookedWindow = nullptr;
    CQelPWinUIBaseObject* hookedObject = nullptr;
};

}  // namespace

TEST(TilesElements, AViewIsMadeOnlyFromAWindowClassAndAnUnknownWindowGoesToTheHook) {
    ObjectHost<HookingTiles> host;
    CQelPWinUITile* tile = new CQelPWinUITile(L"t", CQelPWinUITile::Square);
    host.object.AddTile(tile);
    host.Layout();

    EXPECT_EQ(nullptr, tile->CreateView());  // no view class

    tile->SetView(RUNTIME_CLASS(CQelPWinUITile));  // creatable, but not a window
    EXPECT_EQ(nullptr, tile->CreateView());
    EXPECT_EQ(nullptr, host.object.hookedWindow);

    tile->SetView(RUNTIME_CLASS(TilesTestCustomView));
    std::unique_ptr<CWnd> pView(tile->CreateView());
    ASSERT_NE(nullptr, pView.get());
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(TilesTestCustomView)));
    EXPECT_EQ(nullptr, pView->GetSafeHwnd());  // handed over as it is, not created
    EXPECT_EQ(pView.get(), host.object.hookedWindow);
    EXPECT_EQ(tile, host.object.hookedObject);
}
