// The designer's own objects in descriptions: a tag cloud, a tree map and a
// tiles surface load into a container with their content, save, reload and
// save again to the same bytes; the collector's flags leave out labels,
// groups and nodes, or group captions and tiles.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "CQelPTagCloud.h"
#include "CQelPTreeMap.h"
#include "CQelPVisualCollector.h"
#include "CQelPVisualConstructor.h"
#include "CQelPVisualContainer.h"
#include "CQelPWinUITiles.h"
#include "ScratchFolder.h"
#include "TestWindow.h"

namespace {

typedef CQelPVisualInfo VI;

// One object of each kind, most fields off their defaults; the tree map has
// two levels of groups and children of equal values.
const wchar_t kDescription[] =
    L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><RECT>0, 0, 800, 600</RECT><ELEMENTS>"
    L"<ELEMENT><ELEMENT_NAME>TagCloud</ELEMENT_NAME><ID><NAME>cloud</NAME><VALUE>1</VALUE></ID>"
    L"<RECT>0, 0, 300, 200</RECT><SORT_ORDER>1</SORT_ORDER><SORT_DESCENDING>TRUE</SORT_DESCENDING>"
    L"<MAX_WEIGHT>3</MAX_WEIGHT><MARGIN_HORZ>4.000000</MARGIN_HORZ>"
    L"<TEXT_HIGHLIGHTED_BRUSH>255, 0, 0</TEXT_HIGHLIGHTED_BRUSH>"
    L"<DATA_OBJECTS><DATA_OBJECT><VALUE>5.000000</VALUE><LABEL>flood</LABEL>"
    L"<FILL_OUTLINE>0, 0, 255</FILL_OUTLINE></DATA_OBJECT>"
    L"<DATA_OBJECT><VALUE>1.000000</VALUE><LABEL>Calm &amp; quiet</LABEL></DATA_OBJECT>"
    L"<DATA_OBJECT></DATA_OBJECT></DATA_OBJECTS></ELEMENT>"
    L"<ELEMENT><ELEMENT_NAME>TreeMap</ELEMENT_NAME><ID><VALUE>2</VALUE></ID><RECT>300, 0, 700, 300</RECT>"
    L"<LAYOUT_TYPE>0</LAYOUT_TYPE><ROOT><NAME>TreeMapGroup</NAME><MARGIN_HORZ>2.000000</MARGIN_HORZ><NODES>"
    L"<NODE><NAME>TreeMapGroup</NAME><LABEL>Ports</LABEL>"
    L"<FILL_BRUSH><COLOR>0, 128, 0</COLOR></FILL_BRUSH><NODES>"
    L"<NODE><NAME>TreeMapNode</NAME><VALUE>3.000000</VALUE><LABEL>80</LABEL></NODE>"
    L"<NODE><NAME>TreeMapNode</NAME><VALUE>3.000000</VALUE><LABEL>443</LABEL></NODE>"
    L"<NODE><NAME>TreeMapGroup</NAME><LABEL>Games</LABEL><NODES>"
    L"<NODE><NAME>TreeMapNode</NAME><VALUE>1.000000</VALUE><LABEL>27015</LABEL></NODE>"
    L"<NODE><NAME>TreeMapGroup</NAME><LABEL>Deep</LABEL><FILL_BRUSH><COLOR>200, 0, 0</COLOR></FILL_BRUSH><NODES>"
    L"<NODE><NAME>TreeMapNode</NAME><VALUE>1.000000</VALUE><LABEL>x</LABEL></NODE></NODES></NODE></NODES></NODE>"
    L"</NODES></NODE>"
    L"<NODE><NAME>TreeMapNode</NAME><VALUE>2.000000</VALUE><LABEL>other</LABEL></NODE>"
    L"</NODES></ROOT></ELEMENT>"
    L"<ELEMENT><ELEMENT_NAME>WinUITiles</ELEMENT_NAME><ID><VALUE>3</VALUE></ID><RECT>0, 300, 800, 600</RECT>"
    L"<HORIZONTAL_LAYOUT>FALSE</HORIZONTAL_LAYOUT><MARGIN_HORZ>6.000000</MARGIN_HORZ>"
    L"<SQUARE_WIDTH>90.000000</SQUARE_WIDTH><SQUARE_HEIGHT>70.000000</SQUARE_HEIGHT>"
    L"<CAPTION>Zumbrel</CAPTION><TILES_DND>TRUE</TILES_DND>"
    L"<CAPTION_BUTTONS><CAPTION_BUTTON><TEXT_NAME>Help</TEXT_NAME><ID_CMD>57670</ID_CMD>"
    L"<TEXT_DESCRIPTION>F1</TEXT_DESCRIPTION></CAPTION_BUTTON></CAPTION_BUTTONS>"
    L"<GROUP_CAPTIONS><GROUP_CAPTION><TEXT_NAME>Traffic</TEXT_NAME><GROUP>0</GROUP><CLICKABLE>TRUE</CLICKABLE>"
    L"</GROUP_CAPTION><GROUP_CAPTION><TEXT_NAME>Rules</TEXT_NAME><GROUP>1</GROUP></GROUP_CAPTION></GROUP_CAPTIONS>"
    L"<TILES><TILE><TEXT_NAME>Home</TEXT_NAME><TEXT_HEADER>12 345</TEXT_HEADER><TEXT>packets</TEXT>"
    L"<BADGE_GLYPH>4</BADGE_GLYPH><TYLE_TYPE>1</TYLE_TYPE><FILL_OUTLINE>255, 255, 255</FILL_OUTLINE>"
    L"<VIEW><RTC_NAME>CQelPVisualContainerCtrl</RTC_NAME><ID_VIEW>141</ID_VIEW><TEXT_VIEW>Version</TEXT_VIEW></VIEW>"
    L"</TILE><TILE><TEXT_NAME>Ports</TEXT_NAME><GROUP>1</GROUP><BADGE_NUMBER>8</BADGE_NUMBER>"
    L"<IMPORTANCE>2</IMPORTANCE><TOOLTIP>ports</TOOLTIP></TILE>"
    L"<TILE><TEXT_NAME>Lists</TEXT_NAME><GROUP>1</GROUP><VISIBLE>FALSE</VISIBLE><TYLE_TYPE>2</TYLE_TYPE></TILE>"
    L"</TILES></ELEMENT>"
    L"</ELEMENTS></CONTAINER></QelP_CONTAINER>";

std::string SaveBytes(CQelPVisualContainer& container, const wchar_t* tag) {
    TempFile file(tag);
    if (!container.SaveToFile(file.path().c_str())) return std::string();
    return file.Read();
}

}  // namespace

TEST(DesignerObjects, OneOfEachKindLoadsSavesAndReloadsToTheSameBytes) {
    TestWindow owner;
    CQelPVisualContainer first(owner.Wnd());
    ASSERT_TRUE(first.LoadFromBuffer(kDescription));
    ASSERT_EQ(3, first.GetCount());

    CQelPTagCloud* pCloud = DYNAMIC_DOWNCAST(CQelPTagCloud, first.GetAt(0));
    ASSERT_NE(nullptr, pCloud);
    EXPECT_EQ(L"cloud", pCloud->GetName());
    EXPECT_EQ(3, pCloud->GetFontSteps());
    EXPECT_EQ(4.0, pCloud->GetHorzMargin());
    ASSERT_EQ(3, pCloud->GetCount());
    EXPECT_EQ(L"Calm & quiet", pCloud->GetAt(1)->GetLabel());
    EXPECT_EQ(RGB(0, 0, 255), (COLORREF)pCloud->GetAt(0)->GetBorderColor());
    EXPECT_EQ(RGB(255, 0, 0), (COLORREF)pCloud->GetHighlightedTextColor());
    // Descending by label.
    EXPECT_EQ(L"flood", pCloud->GetDisplayedAt(0)->GetLabel());

    CQelPTreeMap* pMap = DYNAMIC_DOWNCAST(CQelPTreeMap, first.GetAt(1));
    ASSERT_NE(nullptr, pMap);
    EXPECT_EQ(0, pMap->GetLayoutType());
    EXPECT_EQ(2.0, pMap->GetRoot().GetHorzMargin());
    ASSERT_EQ(2, pMap->GetRoot().GetChildCount());
    CQelPTreeMapGroup* pPorts = DYNAMIC_DOWNCAST(CQelPTreeMapGroup, pMap->GetRoot().GetChild(0));
    ASSERT_NE(nullptr, pPorts);
    EXPECT_EQ(8.0, pPorts->GetValue());
    ASSERT_EQ(3, pPorts->GetChildCount());
    EXPECT_EQ(L"80", pPorts->GetChild(0)->GetLabel());
    EXPECT_EQ(L"443", pPorts->GetChild(1)->GetLabel());
    EXPECT_EQ(L"Games", pPorts->GetChild(2)->GetLabel());
    // A group keeps the colour of its description; nodes take paler copies.
    EXPECT_EQ(RGB(0, 128, 0), (COLORREF)pPorts->GetFillBrush().GetColor());
    CQelPColor paler(RGB(0, 128, 0));
    paler.MakeLighter(0.8 / 3);
    EXPECT_EQ((COLORREF)paler, (COLORREF)pPorts->GetChild(1)->GetFillBrush().GetColor());
    CQelPTreeMapGroup* pGames = DYNAMIC_DOWNCAST(CQelPTreeMapGroup, pPorts->GetChild(2));
    ASSERT_NE(nullptr, pGames);
    ASSERT_EQ(2, pGames->GetChildCount());
    EXPECT_EQ(L"Deep", pGames->GetChild(1)->GetLabel());
    EXPECT_EQ(RGB(200, 0, 0), (COLORREF)pGames->GetChild(1)->GetFillBrush().GetColor());

    CQelPWinUITiles* pTiles = DYNAMIC_DOWNCAST(CQelPWinUITiles, first.GetAt(2));
    ASSERT_NE(nullptr, pTiles);
    EXPECT_FALSE(pTiles->IsHorzLayout());
    EXPECT_EQ(CQelPSize(90, 70), pTiles->GetSquareSize());
    EXPECT_EQ(L"Zumbrel", pTiles->GetCaption());
    ASSERT_EQ(1, pTiles->GetCaptionButtonCount());
    EXPECT_EQ(57670u, pTiles->GetCaptionButton(0)->GetCommandID());
    ASSERT_EQ(2, pTiles->GetGroupCaptionCount());
    ASSERT_EQ(3, pTiles->GetTileCount());
    const CQelPWinUITile* pHome = pTiles->GetTile(0);
    EXPECT_EQ(4, pHome->GetBadgeGlyph());
    EXPECT_EQ(CQelPWinUITile::Wide, pHome->GetType());
    EXPECT_EQ(RUNTIME_CLASS(CQelPVisualContainerCtrl), pHome->GetViewClass());
    EXPECT_EQ(141u, pHome->GetViewResID());
    EXPECT_FALSE(pTiles->GetTile(2)->IsVisible());
    EXPECT_EQ(2, pTiles->GetTile(1)->GetImportance());
    EXPECT_EQ(L"ports", pTiles->GetTile(1)->GetToolTip());

    const std::string a = SaveBytes(first, L"objects1");
    ASSERT_FALSE(a.empty());
    TempFile file(L"objects2");
    {
        FILE* f = _wfopen(file.path().c_str(), L"wb");
        ASSERT_NE(nullptr, f);
        fwrite(a.data(), 1, a.size(), f);
        fclose(f);
    }
    CQelPVisualContainer second(owner.Wnd());
    ASSERT_TRUE(second.LoadFromFile(file.path().c_str()));
    ASSERT_EQ(3, second.GetCount());
    EXPECT_EQ(a, SaveBytes(second, L"objects3"));
    EXPECT_NE(std::string::npos, a.find("<TYLE_TYPE>2</TYLE_TYPE>"));
}

TEST(DesignerObjects, CollectorFlagsLeaveOutLabelsNodesAndTiles) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kDescription));
    struct Case {
        DWORD flags;
        int labels, nodes, captions, tiles;
    } cases[] = {{0x0F, 3, 2, 2, 3}, {0x01, 3, 0, 0, 0}, {0x02, 0, 2, 0, 0}, {0x04, 0, 0, 2, 3}, {0x00, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        VI info;
        CQelPVisualCollector(info, c.flags).Collect(container);
        ASSERT_EQ(3, (int)info.GetContainer().m_arElements.GetSize());
        const VI::XElementTagCloud* cloud =
            dynamic_cast<const VI::XElementTagCloud*>(info.GetContainer().m_arElements[0]);
        const VI::XElementTreeMap* map = dynamic_cast<const VI::XElementTreeMap*>(info.GetContainer().m_arElements[1]);
        const VI::XElementWinUITiles* tiles =
            dynamic_cast<const VI::XElementWinUITiles*>(info.GetContainer().m_arElements[2]);
        ASSERT_TRUE(cloud != nullptr && map != nullptr && tiles != nullptr);
        EXPECT_EQ(c.labels, (int)cloud->m_arData.GetSize()) << c.flags;
        EXPECT_EQ(c.nodes, (int)map->m_Root.m_arChildren.GetSize()) << c.flags;
        EXPECT_EQ(1, (int)tiles->m_arCaptionButtons.GetSize()) << c.flags;
        EXPECT_EQ(c.captions, (int)tiles->m_arGroupCaptions.GetSize()) << c.flags;
        EXPECT_EQ(c.tiles, (int)tiles->m_arTiles.GetSize()) << c.flags;
        // Settings are always there.
        EXPECT_EQ(3, cloud->m_nMaxWeight) << c.flags;
        EXPECT_EQ(L"Zumbrel", tiles->m_strCaption) << c.flags;
    }
}

TEST(DesignerObjects, TheBackButtonIsRecordedAsNavigationNotAsACaptionButton) {
    CQelPVisualContainer container;
    CQelPWinUITiles* pTiles = new CQelPWinUITiles;
    container.Add(pTiles);
    pTiles->AddCaptionButton(new CQelPWinUITilesCaptionButton(5));
    pTiles->ShowNavigationButton(TRUE);
    VI info;
    CQelPVisualCollector(info).Collect(container);
    const VI::XElementWinUITiles* e = dynamic_cast<const VI::XElementWinUITiles*>(info.GetContainer().m_arElements[0]);
    ASSERT_NE(nullptr, e);
    EXPECT_TRUE(e->m_bHasNavigationButton);
    EXPECT_EQ(nullptr, e->m_pRTINavigationButton);
    ASSERT_EQ(1, (int)e->m_arCaptionButtons.GetSize());
    EXPECT_EQ(5u, e->m_arCaptionButtons[0]->m_nCommandID);

    // Built again from the element, the surface shows its back button first.
    CQelPVisualContainer rebuilt;
    CQelPVisualConstructor(info).Construct(rebuilt);
    CQelPWinUITiles* pRebuilt = DYNAMIC_DOWNCAST(CQelPWinUITiles, rebuilt.GetAt(0));
    ASSERT_NE(nullptr, pRebuilt);
    ASSERT_EQ(2, pRebuilt->GetCaptionButtonCount());
    EXPECT_TRUE(pRebuilt->GetCaptionButton(0)->IsKindOf(RUNTIME_CLASS(CQelPWinUITilesNavigationButton)));
    EXPECT_EQ(5u, pRebuilt->GetCaptionButton(1)->GetCommandID());
}
