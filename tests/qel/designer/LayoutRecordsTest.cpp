// Designer records of tiles surfaces, tree maps and tag clouds: clamping,
// omitted and forced tags, the written order of a tiles element, nesting of
// tree-map groups, font-dependent defaults, and items at their defaults that
// still survive a save.
#include <windows.h>

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"
#include "QelGlobalData.h"
#include "RecordTestSupport.h"

using namespace recordtest;

namespace {

typedef CQelPVisualInfo VI;

// The display record's regular font at another height for a scope.
class RegularFontHeight {
public:
    explicit RegularFontHeight(LONG lHeight) {
        ::GetObject(g_QelGlobalData.fontRegular.GetSafeHandle(), sizeof(m_lfOld), &m_lfOld);
        LOGFONT lf = m_lfOld;
        lf.lfHeight = lHeight;
        g_QelGlobalData.fontRegular.DeleteObject();
        g_QelGlobalData.fontRegular.CreateFontIndirect(&lf);
    }
    ~RegularFontHeight() {
        g_QelGlobalData.fontRegular.DeleteObject();
        g_QelGlobalData.fontRegular.CreateFontIndirect(&m_lfOld);
    }
    LONG OldHeight() const { return m_lfOld.lfHeight; }

private:
    LOGFONT m_lfOld;
};

}  // namespace

TEST(TilesRecords, TileKindsAreClampedAndOtherIntegersKept) {
    struct Case {
        const wchar_t* text;
        int glyph;
        int type;
    } cases[] = {
        {L"<BADGE_GLYPH>25</BADGE_GLYPH>", 9, 0},
        {L"<BADGE_GLYPH>-5</BADGE_GLYPH>", -1, 0},
        {L"<TYLE_TYPE>7</TYLE_TYPE>", -1, 2},
        {L"<TYLE_TYPE>-1</TYLE_TYPE><BADGE_GLYPH>3</BADGE_GLYPH>", 3, 0},
        {L"", -1, 0},
    };
    for (const Case& c : cases) {
        VI::XWinUITile tile;
        tile.m_nBadgeGlyph = 4;
        tile.m_nType = 1;
        EXPECT_TRUE(tile.FromTag(c.text));
        EXPECT_EQ(c.glyph, tile.m_nBadgeGlyph) << c.text;
        EXPECT_EQ(c.type, tile.m_nType) << c.text;
    }
    VI::XWinUITile tile;
    tile.FromTag(L"<BADGE_NUMBER>1000</BADGE_NUMBER><IMPORTANCE>-3</IMPORTANCE>");
    EXPECT_EQ(1000, tile.m_nBadgeNumber);
    EXPECT_EQ(-3, tile.m_nImportance);
}

TEST(TilesRecords, ViewsAndRunTimeClassNames) {
    VI::XWinUITile tile;
    tile.FromTag(L"<VIEW><RTC_NAME>CMyView</RTC_NAME><ID_VIEW>12</ID_VIEW><TEXT_VIEW>a&amp;b</TEXT_VIEW></VIEW>");
    EXPECT_EQ(L"", tile.m_strRTC);
    EXPECT_EQ(L"CMyView", tile.m_strViewRTC);
    EXPECT_EQ(12u, tile.m_nViewID);
    EXPECT_EQ(L"a&b", tile.m_strViewText);

    // A view without a class is not written, whatever its id and text.
    VI::XWinUICaptionButton button;
    button.m_nViewID = 4;
    button.m_strViewText = L"v";
    button.m_nCommandID = 7;
    EXPECT_EQ(L"<ID_CMD>7</ID_CMD>", Text(button));
}

TEST(TilesRecords, ScrollBarStyleAndColours) {
    VI::XWinScrollBars bars;
    EXPECT_TRUE(
        bars.FromTag(L"<STYLE>9</STYLE><COLORS><FACE_COLOR>1, 2, 3</FACE_COLOR>"
                     L"<3D_EFFECT>TRUE</3D_EFFECT><BUTTON_HOT_COLOR>4, 5, 6</BUTTON_HOT_COLOR></COLORS>"));
    EXPECT_EQ(4, bars.m_nStyle);
    EXPECT_EQ(RGB(1, 2, 3), bars.m_Colors.m_clrFace);
    EXPECT_TRUE(bars.m_Colors.m_bGradient);
    // The four untagged colours stay unset.
    EXPECT_EQ(QelNoColor, bars.m_Colors.m_clrButtonHot);
    EXPECT_EQ(QelNoColor, bars.m_Colors.m_clrButtonPressedGradient);
    EXPECT_EQ(Lines({L"<STYLE>4</STYLE>", L"<COLORS>", L"\t<FACE_COLOR>1, 2, 3</FACE_COLOR>",
                     L"\t<3D_EFFECT>TRUE</3D_EFFECT>", L"</COLORS>"}),
              Text(bars));

    VI::XWinScrollBars defaults;
    defaults.FromTag(L"<STYLE>-3</STYLE>");
    EXPECT_EQ(0, defaults.m_nStyle);
    defaults.m_nStyle = 1;
    defaults.m_Colors.m_clrButtonHot = RGB(9, 9, 9);  // untagged: never written
    EXPECT_EQ(L"", Text(defaults));
}

TEST(TilesRecords, TilesElementIsWrittenInItsTagOrder) {
    VI::XElementWinUITiles tiles;
    tiles.m_bRoundedShapes = TRUE;
    tiles.m_strCaption = L"Start & go";
    tiles.m_brFill = CQelPBrush();
    tiles.m_bTilesDragAndDrop = TRUE;
    VI::XWinUICaptionButton* button = new VI::XWinUICaptionButton;
    button->m_nCommandID = 32771;
    button->m_strName = L"Back";
    tiles.m_arCaptionButtons.Add(button);
    VI::XWinUIGroupCaption* group = new VI::XWinUIGroupCaption;
    group->m_nGroup = 0;
    group->m_bIsClickable = TRUE;
    tiles.m_arGroupCaptions.Add(group);
    VI::XWinUITile* tile = new VI::XWinUITile;
    tile->m_strRTC = L"CMyTile";
    tile->m_strHeader = L"Head";
    tile->m_nBadgeGlyph = 2;
    tile->m_nType = 1;
    tile->m_clrOutline = CQelPColor(RGB(1, 2, 3));
    tile->m_strViewRTC = L"CMyView";
    tiles.m_arTiles.Add(tile);

    EXPECT_EQ(Lines({
                  L"<ELEMENT_NAME>WinUITiles</ELEMENT_NAME>",
                  L"<ROUNDED_SHAPES>TRUE</ROUNDED_SHAPES>",
                  L"<CAPTION>Start &amp; go</CAPTION>",
                  L"<FILL_BRUSH>",
                  L"\t<COLOR>0, 0, 0, 0</COLOR>",
                  L"</FILL_BRUSH>",
                  L"<TILES_DND>TRUE</TILES_DND>",
                  L"<CAPTION_BUTTONS>",
                  L"\t<CAPTION_BUTTON>",
                  L"\t\t<TEXT_NAME>Back</TEXT_NAME>",
                  L"\t\t<ID_CMD>32771</ID_CMD>",
                  L"\t</CAPTION_BUTTON>",
                  L"</CAPTION_BUTTONS>",
                  L"<GROUP_CAPTIONS>",
                  L"\t<GROUP_CAPTION>",
                  L"\t\t<GROUP>0</GROUP>",
                  L"\t\t<CLICKABLE>TRUE</CLICKABLE>",
                  L"\t</GROUP_CAPTION>",
                  L"</GROUP_CAPTIONS>",
                  L"<TILES>",
                  L"\t<TILE>",
                  L"\t\t<RTC_NAME>CMyTile</RTC_NAME>",
                  L"\t\t<VIEW>",
                  L"\t\t\t<RTC_NAME>CMyView</RTC_NAME>",
                  L"\t\t</VIEW>",
                  L"\t\t<TEXT_HEADER>Head</TEXT_HEADER>",
                  L"\t\t<BADGE_GLYPH>2</BADGE_GLYPH>",
                  L"\t\t<TYLE_TYPE>1</TYLE_TYPE>",
                  L"\t\t<FILL_OUTLINE>1, 2, 3</FILL_OUTLINE>",
                  L"\t</TILE>",
                  L"</TILES>",
              }),
              Text(tiles));

    // Read back: the tile's view class is not taken for its own and the
    // items keep their kinds.
    auto back = Read<VI::XElementWinUITiles>(Text(tiles));
    ASSERT_TRUE(back);
    ASSERT_EQ(1, (int)back->m_arTiles.GetSize());
    EXPECT_EQ(L"CMyTile", back->m_arTiles[0]->m_strRTC);
    EXPECT_EQ(L"CMyView", back->m_arTiles[0]->m_strViewRTC);
    EXPECT_TRUE(back->m_brFill.IsEmpty());
    EXPECT_EQ(L"Start & go", back->m_strCaption);
    EXPECT_EQ(Text(tiles), Text(*back));
}

// Items at all their defaults are written as empty elements and come back.
TEST(TilesRecords, ItemsAtTheirDefaultsSurviveASave) {
    VI::XElementWinUITiles tiles;
    EXPECT_EQ(-1, Text(tiles).Find(L"CAPTION_BUTTONS"));
    EXPECT_EQ(-1, Text(tiles).Find(L"TILES>"));
    tiles.m_arCaptionButtons.Add(new VI::XWinUICaptionButton);
    tiles.m_arGroupCaptions.Add(new VI::XWinUIGroupCaption);
    tiles.m_arTiles.Add(new VI::XWinUITile);
    tiles.m_arTiles.Add(new VI::XWinUITile);
    const CString str = Text(tiles);
    EXPECT_NE(-1, str.Find(L"<CAPTION_BUTTONS>\r\n\t<CAPTION_BUTTON></CAPTION_BUTTON>\r\n</CAPTION_BUTTONS>"));
    auto back = Read<VI::XElementWinUITiles>(str);
    ASSERT_TRUE(back);
    EXPECT_EQ(1, (int)back->m_arCaptionButtons.GetSize());
    EXPECT_EQ(1, (int)back->m_arGroupCaptions.GetSize());
    EXPECT_EQ(2, (int)back->m_arTiles.GetSize());
    EXPECT_EQ(-1, back->m_arGroupCaptions[0]->m_nGroup);
}

TEST(TilesRecords, EveryFieldChangedReadsBackEqual) {
    VI::XElementWinUITiles tiles;
    tiles.m_ID.m_Value = 3;
    tiles.m_bIsHorizontalLayout = FALSE;
    tiles.m_bRoundedShapes = TRUE;
    tiles.m_dblMarginHorz = 4.5;
    tiles.m_dblMarginVert = 5.5;
    tiles.m_sizeSquare = CQelPSize(200.0, 90.0);
    tiles.m_strCaption = L"标题";
    tiles.m_dblCaptionHeight = 32.0;
    tiles.m_brFill = CQelPBrush(CQelPColor(RGB(1, 2, 3)), CQelPColor(RGB(4, 5, 6)), 1, 0.5);
    tiles.m_clrCaption = CQelPColor(RGB(9, 8, 7));
    tiles.m_BadgeCustomImage.m_ID.m_Value = 301;
    tiles.m_bTilesDragAndDrop = TRUE;
    VI::XWinUICaptionButton* b = new VI::XWinUICaptionButton;
    b->m_strName = L"n";
    b->m_strToolTip = L"t<i>p";
    b->m_strDescription = L"d";
    b->m_bIsVisible = FALSE;
    b->m_clrText = CQelPColor(RGB(10, 10, 10));
    b->m_strRTC = L"CMyButton";
    b->m_strViewRTC = L"CMyView";
    b->m_nViewID = 5;
    b->m_strViewText = L"view & co";
    b->m_strCustomProps = L"<X>1</X>";
    b->m_nCommandID = 9;
    b->m_Image.m_strPath = L"b.png";
    b->m_strDescriptionText = L"dt";
    tiles.m_arCaptionButtons.Add(b);
    VI::XWinUIGroupCaption* g = new VI::XWinUIGroupCaption;
    g->m_nGroup = 2;
    g->m_bIsClickable = TRUE;
    g->m_brFill = CQelPBrush(CQelPColor(RGB(20, 20, 20)));
    g->m_brOutline = CQelPBrush(CQelPColor(RGB(30, 30, 30)));
    g->m_strCustomProps = L"<Y>2</Y>";
    tiles.m_arGroupCaptions.Add(g);
    VI::XWinUITile* t = new VI::XWinUITile;
    t->m_strHeader = L"h";
    t->m_strText = L"x & y";
    t->m_nBadgeNumber = 1000;
    t->m_nBadgeGlyph = 9;
    t->m_nBadgeCustomNumber = 5;
    t->m_Image.m_dblLightRatio = 0.5;
    t->m_bStretchImage = TRUE;
    t->m_nGroup = 2;
    t->m_nImportance = -3;
    t->m_nType = 2;
    t->m_brFill = CQelPBrush(CQelPColor(RGB(40, 40, 40)));
    t->m_clrOutline = CQelPColor(RGB(50, 50, 50));
    t->m_dblBorderWidth = 0.0;
    t->m_strViewRTC = L"CTileView";
    tiles.m_arTiles.Add(t);

    auto back = Read<VI::XElementWinUITiles>(Text(tiles));
    ASSERT_TRUE(back);
    EXPECT_EQ(Text(tiles), Text(*back));
    EXPECT_EQ(CQelPSize(200.0, 90.0), back->m_sizeSquare);
    EXPECT_FALSE(back->m_bIsHorizontalLayout);
    EXPECT_EQ(301u, back->m_BadgeCustomImage.m_ID.m_Value);
    ASSERT_EQ(1, (int)back->m_arCaptionButtons.GetSize());
    const VI::XWinUICaptionButton& bb = *back->m_arCaptionButtons[0];
    EXPECT_EQ(L"CMyButton", bb.m_strRTC);
    EXPECT_EQ(L"CMyView", bb.m_strViewRTC);
    EXPECT_EQ(L"view & co", bb.m_strViewText);
    EXPECT_EQ(L"<X>1</X>", bb.m_strCustomProps);
    EXPECT_FALSE(bb.m_bIsVisible);
    EXPECT_EQ(9u, bb.m_nCommandID);
    ASSERT_EQ(1, (int)back->m_arGroupCaptions.GetSize());
    EXPECT_EQ(RGB(30, 30, 30), (COLORREF)back->m_arGroupCaptions[0]->m_brOutline.GetColor());
    ASSERT_EQ(1, (int)back->m_arTiles.GetSize());
    const VI::XWinUITile& tt = *back->m_arTiles[0];
    EXPECT_EQ(L"x & y", tt.m_strText);
    EXPECT_EQ(0.0, tt.m_dblBorderWidth);
    EXPECT_EQ(RGB(50, 50, 50), (COLORREF)tt.m_clrOutline);
    EXPECT_TRUE(tt.m_bStretchImage);
    // The navigation button has no tags: a record read from text has none.
    EXPECT_FALSE(back->m_bHasNavigationButton);
    EXPECT_EQ(nullptr, back->m_pRTINavigationButton);
}

TEST(TreeMapRecords, GroupsNestAndUnknownNodesAreSkippedWithTheirSubtrees) {
    auto map = Read<VI::XElementTreeMap>(
        L"<ELEMENT_NAME>TreeMap</ELEMENT_NAME><LAYOUT_TYPE>3</LAYOUT_TYPE>"
        L"<ROOT><NAME>TreeMapNode</NAME><LABEL>root</LABEL><VALUE>9</VALUE><NODES>"
        L"<NODE><NAME>TreeMapNode</NAME><VALUE>1.5</VALUE><LABEL>a</LABEL></NODE>"
        L"<NODE><NAME>Other</NAME><NODES><NODE><NAME>TreeMapNode</NAME><LABEL>lost</LABEL></NODE></NODES></NODE>"
        L"<NODE><NAME>TreeMapGroup</NAME><LABEL>g</LABEL><VALUE>7</VALUE><NODES>"
        L"<NODE><NAME>TreeMapNode</NAME><LABEL>b</LABEL></NODE>"
        L"<NODE><NAME>TreeMapGroup</NAME><NODES><NODE><NAME>TreeMapNode</NAME><LABEL>c</LABEL></NODE></NODES></NODE>"
        L"</NODES></NODE>"
        L"<NODE><LABEL>nameless</LABEL></NODE>"
        L"<NODE><NAME>TreeMapNode</NAME><LABEL>d</LABEL></NODE>"
        L"</NODES></ROOT>");
    ASSERT_TRUE(map);
    EXPECT_EQ(1, map->m_nLayoutType);
    EXPECT_EQ(L"root", map->m_Root.m_strLabel);
    EXPECT_EQ(0.0, map->m_Root.m_dblValue);
    const CArray<VI::XTreeMapData*, VI::XTreeMapData*>& kids = map->m_Root.m_arChildren;
    ASSERT_EQ(3, (int)kids.GetSize());
    EXPECT_EQ(L"a", kids[0]->m_strLabel);
    EXPECT_EQ(1.5, kids[0]->m_dblValue);
    const VI::XTreeMapGroup* g = dynamic_cast<const VI::XTreeMapGroup*>(kids[1]);
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(0.0, g->m_dblValue);
    ASSERT_EQ(2, (int)g->m_arChildren.GetSize());
    EXPECT_EQ(L"b", g->m_arChildren[0]->m_strLabel);
    const VI::XTreeMapGroup* inner = dynamic_cast<const VI::XTreeMapGroup*>(g->m_arChildren[1]);
    ASSERT_NE(nullptr, inner);
    ASSERT_EQ(1, (int)inner->m_arChildren.GetSize());
    EXPECT_EQ(L"c", inner->m_arChildren[0]->m_strLabel);
    EXPECT_EQ(L"d", kids[2]->m_strLabel);

    // Written back: the root as a group, no group VALUE, no LAYOUT_TYPE 1,
    // and the same three levels.
    const CString str = Text(*map);
    EXPECT_EQ(-1, str.Find(L"LAYOUT_TYPE"));
    EXPECT_EQ(-1, str.Find(L"<VALUE>9"));
    EXPECT_EQ(-1, str.Find(L"<VALUE>7"));
    EXPECT_NE(-1, str.Find(L"<ROOT>\r\n\t<NAME>TreeMapGroup</NAME>"));
    auto back = Read<VI::XElementTreeMap>(str);
    ASSERT_TRUE(back);
    EXPECT_EQ(str, Text(*back));

    auto layout0 = Read<VI::XElementTreeMap>(L"<ELEMENT_NAME>TreeMap</ELEMENT_NAME><LAYOUT_TYPE>-1</LAYOUT_TYPE>");
    ASSERT_TRUE(layout0);
    EXPECT_EQ(0, layout0->m_nLayoutType);
    EXPECT_NE(-1, Text(*layout0).Find(L"<LAYOUT_TYPE>0</LAYOUT_TYPE>"));
    EXPECT_EQ(nullptr, CreateTreeMapData(L"treemapnode"));
}

TEST(TagCloudRecords, SortOrderWeightAndLabels) {
    auto cloud = Read<VI::XElementTagCloud>(
        L"<ELEMENT_NAME>TagCloud</ELEMENT_NAME><SORT_ORDER>4</SORT_ORDER><MAX_WEIGHT>100</MAX_WEIGHT>"
        L"<DATA_OBJECTS><DATA_OBJECT><LABEL>word</LABEL><FILL_BRUSH><COLOR>1, 2, 3</COLOR></FILL_BRUSH>"
        L"<TEXT_BRUSH>4, 5, 6</TEXT_BRUSH></DATA_OBJECT></DATA_OBJECTS>");
    ASSERT_TRUE(cloud);
    EXPECT_EQ(2, cloud->m_nSortOrder);
    EXPECT_EQ(100, cloud->m_nMaxWeight);
    ASSERT_EQ(1, (int)cloud->m_arData.GetSize());
    EXPECT_EQ(0.0, cloud->m_arData[0]->m_dblValue);
    // The label's brushes are not the cloud's.
    EXPECT_EQ(CQelPColor(1.0, 1.0, 1.0, 1.0), cloud->m_brFill.GetColor());
    EXPECT_EQ(CQelPColor(0.0, 0.0, 0.0, 1.0), cloud->m_clrText);

    VI::XTagCloudData label;
    label.m_strLabel = L"only";
    EXPECT_EQ(L"<LABEL>only</LABEL>", Text(label));

    // Default black text is not written; an empty fill still is.
    VI::XElementTagCloud plain;
    plain.m_brFill = CQelPBrush();
    const CString str = Text(plain);
    EXPECT_EQ(-1, str.Find(L"<TEXT_BRUSH>"));
    EXPECT_EQ(-1, str.Find(L"TEXT_HIGHLIGHTED_BRUSH"));
    EXPECT_NE(-1, str.Find(L"<FILL_BRUSH>\r\n\t<COLOR>0, 0, 0, 0</COLOR>\r\n</FILL_BRUSH>"));

    auto sorted = Read<VI::XElementTagCloud>(L"<ELEMENT_NAME>TagCloud</ELEMENT_NAME><SORT_ORDER>-2</SORT_ORDER>");
    ASSERT_TRUE(sorted);
    EXPECT_EQ(0, sorted->m_nSortOrder);
}

// Labels at all their defaults are written as empty elements and come back.
TEST(TagCloudRecords, LabelsAtTheirDefaultsSurviveASave) {
    VI::XElementTagCloud cloud;
    cloud.m_arData.Add(new VI::XTagCloudData);
    VI::XTagCloudData* word = new VI::XTagCloudData;
    word->m_dblValue = 3.0;
    word->m_strLabel = L"a&b";
    word->m_brFill = CQelPBrush(CQelPColor(RGB(1, 1, 1)));
    word->m_clrText = CQelPColor(RGB(2, 2, 2));
    word->m_clrTextHighlighted = CQelPColor(RGB(3, 3, 3));
    word->m_clrOutline = CQelPColor(RGB(4, 4, 4));
    cloud.m_arData.Add(word);
    cloud.m_nSortOrder = 1;
    cloud.m_bSortDescending = TRUE;
    cloud.m_nMaxWeight = 100;
    cloud.m_dblFontSizeStep = 1.5;
    cloud.m_dblMarginHorz = 2.0;
    cloud.m_dblMarginVert = 3.0;
    cloud.m_clrText = CQelPColor(RGB(5, 5, 5));
    cloud.m_clrTextHighlighted = CQelPColor(RGB(6, 6, 6));
    const CString str = Text(cloud);
    EXPECT_NE(-1, str.Find(L"<DATA_OBJECTS>\r\n\t<DATA_OBJECT></DATA_OBJECT>\r\n\t<DATA_OBJECT>"));
    auto back = Read<VI::XElementTagCloud>(str);
    ASSERT_TRUE(back);
    ASSERT_EQ(2, (int)back->m_arData.GetSize());
    EXPECT_EQ(L"a&b", back->m_arData[1]->m_strLabel);
    EXPECT_EQ(RGB(4, 4, 4), (COLORREF)back->m_arData[1]->m_clrOutline);
    EXPECT_TRUE(back->m_bSortDescending);
    EXPECT_EQ(str, Text(*back));
}

TEST(FontDefaults, SquareAndCloudFormatFollowTheRegularFont) {
    struct Case {
        LONG height;
        CQelPSize square;
    } cases[] = {{-12, CQelPSize(154.0, 130.0)}, {-11, CQelPSize(142.0, 120.0)}, {16, CQelPSize(202.0, 170.0)}};
    for (const Case& c : cases) {
        RegularFontHeight font(c.height);
        EXPECT_EQ(c.square, VI::XElementWinUITiles::GetDefaultSquareSize()) << c.height;
        VI::XElementWinUITiles tiles;
        EXPECT_EQ(c.square, tiles.m_sizeSquare);
        const CString str = Text(tiles);
        EXPECT_EQ(-1, str.Find(L"SQUARE_WIDTH"));
        EXPECT_EQ(-1, str.Find(L"SQUARE_HEIGHT"));

        VI::XElementTagCloud cloud;
        EXPECT_EQ((float)(c.height * 2), cloud.m_TextFormat.GetFontSize());
        EXPECT_EQ(2, cloud.m_TextFormat.GetTextAlignment());
        EXPECT_EQ(2, cloud.m_TextFormat.GetTextVerticalAlignment());
        VI::XTreeMapGroup group;
        EXPECT_EQ((float)c.height, group.m_TextFormat.GetFontSize());
        EXPECT_TRUE(group.m_TextFormat.IsClipText());
    }
    // Wine's own regular font.
    VI::XElementWinUITiles tiles;
    LOGFONT lf;
    ::GetObject(g_QelGlobalData.fontRegular.GetSafeHandle(), sizeof(lf), &lf);
    if (lf.lfHeight == -11) {
        EXPECT_EQ(CQelPSize(142.0, 120.0), tiles.m_sizeSquare);
    }
}

// A group whose children come before its own name is still a group: the
// name inside its children is not taken for its own.
TEST(TreeMapRecords, NameAfterTheChildrenStillNamesTheNode) {
    std::unique_ptr<VI::XTreeMapData> p(CreateTreeMapDataFromTag(
        L"<NODES><NODE><NAME>TreeMapNode</NAME><LABEL>inner</LABEL></NODE></NODES><NAME>TreeMapGroup</NAME>"));
    const VI::XTreeMapGroup* g = dynamic_cast<const VI::XTreeMapGroup*>(p.get());
    ASSERT_NE(nullptr, g);
    ASSERT_EQ(1, (int)g->m_arChildren.GetSize());
    EXPECT_EQ(L"inner", g->m_arChildren[0]->m_strLabel);
}

namespace {

// Each tag of the list opens after the one before it in the text.
void ExpectTagsInOrder(const CString& text, std::initializer_list<const wchar_t*> tags, const char* what) {
    int last = -1;
    for (const wchar_t* tag : tags) {
        const int at = text.Find(CString(L"<") + tag + L">", last + 1);
        EXPECT_NE(-1, at) << what << ": " << CStringA(tag).GetString();
        if (at != -1) last = at;
    }
}

}  // namespace

TEST(TilesRecords, EveryTagIsWrittenInItsPlaceAndItemTagsStayInTheirItems) {
    VI::XElementWinUITiles tiles;
    tiles.m_bIsHorizontalLayout = FALSE;
    tiles.m_bRoundedShapes = TRUE;
    tiles.m_dblMarginHorz = 4.5;
    tiles.m_dblMarginVert = 5.5;
    tiles.m_sizeSquare = CQelPSize(200.0, 90.0);
    tiles.m_strCaption = L"c";
    tiles.m_dblCaptionHeight = 32.0;
    tiles.m_clrCaption = CQelPColor(RGB(9, 8, 7));
    tiles.m_bTilesDragAndDrop = TRUE;
    tiles.m_BadgeCustomImage.m_strPath = L"badge.png";
    VI::XWinUICaptionButton* b = new VI::XWinUICaptionButton;
    b->m_strRTC = L"CMyButton";
    b->m_strName = L"n";
    b->m_strToolTip = L"t";
    b->m_strDescription = L"d";
    b->m_bIsVisible = FALSE;
    b->m_clrText = CQelPColor(RGB(10, 10, 10));
    b->m_strViewRTC = L"CMyView";
    b->m_nViewID = 5;
    b->m_strViewText = L"v";
    b->m_strCustomProps = L"<X>1</X>";
    b->m_nCommandID = 9;
    b->m_strDescriptionText = L"dt";
    b->m_Image.m_strPath = L"b.png";
    tiles.m_arCaptionButtons.Add(b);
    VI::XWinUIGroupCaption* g = new VI::XWinUIGroupCaption;
    g->m_nGroup = 2;
    g->m_bIsClickable = TRUE;
    g->m_brFill = CQelPBrush(CQelPColor(RGB(20, 20, 20)));
    g->m_brOutline = CQelPBrush(CQelPColor(RGB(30, 30, 30)));
    tiles.m_arGroupCaptions.Add(g);
    VI::XWinUITile* t = new VI::XWinUITile;
    t->m_strHeader = L"h";
    t->m_strText = L"x";
    t->m_nBadgeGlyph = 3;
    t->m_nBadgeNumber = 4;
    t->m_nBadgeCustomNumber = 5;
    t->m_nGroup = 2;
    t->m_nImportance = 1;
    t->m_nType = 2;
    t->m_dblBorderWidth = 3.0;
    t->m_Image.m_strPath = L"t.png";
    t->m_bStretchImage = TRUE;
    t->m_brFill = CQelPBrush(CQelPColor(RGB(40, 40, 40)));
    t->m_clrOutline = CQelPColor(RGB(50, 50, 50));
    tiles.m_arTiles.Add(t);

    const CString text = Text(tiles);
    ExpectTagsInOrder(text,
                      {L"HORIZONTAL_LAYOUT", L"ROUNDED_SHAPES", L"MARGIN_HORZ", L"MARGIN_VERT", L"SQUARE_WIDTH",
                       L"SQUARE_HEIGHT", L"CAPTION", L"CAPTION_HEIGHT", L"FILL_BRUSH", L"CAPTION_BRUSH", L"TILES_DND",
                       L"BADGE_CUSTOM_IMAGE", L"CAPTION_BUTTONS", L"GROUP_CAPTIONS", L"TILES"},
                      "element");
    CString button, group, tile;
    b->ToTag(button);
    g->ToTag(group);
    t->ToTag(tile);
    ExpectTagsInOrder(
        button,
        {L"RTC_NAME", L"TEXT_NAME", L"TOOLTIP", L"DESCRIPTION", L"VISIBLE", L"TEXT_BRUSH", L"VIEW", L"RTC_NAME",
         L"ID_VIEW", L"TEXT_VIEW", L"CUSTOM_PROPS", L"ID_CMD", L"TEXT_DESCRIPTION", L"IMAGE"},
        "caption button");
    ExpectTagsInOrder(group, {L"GROUP", L"CLICKABLE", L"FILL_BRUSH", L"FILL_OUTLINE"}, "group caption");
    ExpectTagsInOrder(
        tile,
        {L"TEXT_HEADER", L"TEXT", L"BADGE_GLYPH", L"BADGE_NUMBER", L"BADGE_CUSTOM_NUMBER", L"GROUP", L"IMPORTANCE",
         L"TYLE_TYPE", L"BORDER_WIDTH", L"IMAGE", L"IMAGE_STRETCH", L"FILL_BRUSH", L"FILL_OUTLINE"},
        "tile");

    // The items' FILL_BRUSH, CAPTION and IMAGE tags are theirs, not the element's.
    VI::XElementWinUITiles bare;
    VI::XWinUITile* t2 = new VI::XWinUITile;
    ASSERT_TRUE(t2->FromTag(tile));
    bare.m_arTiles.Add(t2);
    VI::XWinUIGroupCaption* g2 = new VI::XWinUIGroupCaption;
    ASSERT_TRUE(g2->FromTag(group));
    bare.m_arGroupCaptions.Add(g2);
    CString bareText = Text(bare);
    const int fill = bareText.Find(L"<FILL_BRUSH>");
    bareText.Delete(fill, bareText.Find(L"</FILL_BRUSH>") + 13 - fill);  // drop the element's own
    auto back = Read<VI::XElementWinUITiles>(bareText);
    ASSERT_TRUE(back);
    EXPECT_EQ(RGB(70, 130, 180), (COLORREF)back->m_brFill.GetColor());
    EXPECT_TRUE(back->m_BadgeCustomImage.m_strPath.IsEmpty());
    ASSERT_EQ(1, (int)back->m_arTiles.GetSize());
    EXPECT_EQ(RGB(40, 40, 40), (COLORREF)back->m_arTiles[0]->m_brFill.GetColor());
    EXPECT_EQ(L"t.png", back->m_arTiles[0]->m_Image.m_strPath);
    EXPECT_EQ(RGB(30, 30, 30), (COLORREF)back->m_arGroupCaptions[0]->m_brOutline.GetColor());
}

TEST(TreeMapRecords, TreeMapAndTagCloudTagsAreWrittenInOrderAndLabelTagsStayInTheirLabels) {
    VI::XElementTreeMap map;
    map.m_nLayoutType = 0;
    map.m_Root.m_strLabel = L"root";
    map.m_Root.m_dblMarginHorz = 2.0;
    map.m_Root.m_dblMarginVert = 3.0;
    map.m_Root.m_brFill = CQelPBrush(CQelPColor(RGB(1, 1, 1)));
    map.m_Root.m_brText = CQelPBrush(CQelPColor(RGB(2, 2, 2)));
    VI::XTreeMapNode* node = new VI::XTreeMapNode;
    node->m_dblValue = 4.0;
    node->m_strLabel = L"leaf";
    map.m_Root.m_arChildren.Add(node);
    CString mapText = Text(map);
    ExpectTagsInOrder(mapText,
                      {L"LAYOUT_TYPE", L"ROOT", L"NAME", L"LABEL", L"MARGIN_HORZ", L"MARGIN_VERT", L"TEXTFORMAT",
                       L"FILL_BRUSH", L"TEXT_BRUSH", L"NODES", L"NODE", L"NAME", L"VALUE", L"LABEL"},
                      "tree map");

    // The root is read as a group whatever its name says.
    mapText.Replace(L"<NAME>TreeMapGroup</NAME>", L"<NAME>TreeMapNode</NAME>");
    auto back = Read<VI::XElementTreeMap>(mapText);
    ASSERT_TRUE(back);
    EXPECT_EQ(L"root", back->m_Root.m_strLabel);
    EXPECT_EQ(3.0, back->m_Root.m_dblMarginVert);
    ASSERT_EQ(1, (int)back->m_Root.m_arChildren.GetSize());
    EXPECT_EQ(4.0, back->m_Root.m_arChildren[0]->m_dblValue);

    VI::XElementTagCloud cloud;
    cloud.m_nSortOrder = 1;
    cloud.m_bSortDescending = TRUE;
    cloud.m_nMaxWeight = 7;
    cloud.m_dblFontSizeStep = 1.5;
    cloud.m_dblMarginHorz = 6.0;
    cloud.m_dblMarginVert = 7.0;
    cloud.m_clrText = CQelPColor(RGB(3, 3, 3));
    cloud.m_clrTextHighlighted = CQelPColor(RGB(4, 4, 4));
    VI::XTagCloudData* label = new VI::XTagCloudData;
    label->m_dblValue = 2.0;
    label->m_strLabel = L"l";
    label->m_brFill = CQelPBrush(CQelPColor(RGB(5, 5, 5)));
    label->m_clrText = CQelPColor(RGB(6, 6, 6));
    label->m_clrTextHighlighted = CQelPColor(RGB(7, 7, 7));
    label->m_clrOutline = CQelPColor(RGB(8, 8, 8));
    cloud.m_arData.Add(label);
    CString cloudText = Text(cloud);
    ExpectTagsInOrder(
        cloudText,
        {L"SORT_ORDER", L"SORT_DESCENDING", L"MAX_WEIGHT", L"FONT_SIZE_STEP", L"MARGIN_HORZ", L"MARGIN_VERT",
         L"TEXTFORMAT", L"FILL_BRUSH", L"TEXT_BRUSH", L"TEXT_HIGHLIGHTED_BRUSH", L"DATA_OBJECTS", L"DATA_OBJECT",
         L"VALUE", L"LABEL", L"FILL_BRUSH", L"TEXT_BRUSH", L"TEXT_HIGHLIGHTED_BRUSH", L"FILL_OUTLINE"},
        "tag cloud");

    // Without the cloud's own colours, the label's are not taken for them.
    const int own = cloudText.Find(L"<TEXT_BRUSH>");
    cloudText.Delete(own, cloudText.Find(L"<DATA_OBJECTS>") - own);
    auto cloudBack = Read<VI::XElementTagCloud>(cloudText);
    ASSERT_TRUE(cloudBack);
    EXPECT_EQ(CQelPColor(0.0, 0.0, 0.0, 1.0), cloudBack->m_clrText);
    EXPECT_EQ(CQelPColor(RGB(70, 130, 180)), cloudBack->m_clrTextHighlighted);
    ASSERT_EQ(1, (int)cloudBack->m_arData.GetSize());
    EXPECT_EQ(RGB(6, 6, 6), (COLORREF)cloudBack->m_arData[0]->m_clrText);
    EXPECT_EQ(RGB(8, 8, 8), (COLORREF)cloudBack->m_arData[0]->m_clrOutline);
}
