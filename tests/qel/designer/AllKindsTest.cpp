// Descriptions holding every element kind of diagrams, tiles, tree maps, tag
// clouds, hosted controls and charts: the loader and writer reproduce the
// bytes, mutated texts load without a crash, and containers build hosted
// edits of the named class, grids and charts, and collect them back.
#include <windows.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "CQelPChartVisualObject.h"
#include "CQelPEdit.h"
#include "CQelPGridVisualObject.h"
#include "CQelPInfoLoader.h"
#include "CQelPInfoWriter.h"
#include "CQelPTagManager.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualCollector.h"
#include "CQelPVisualContainer.h"
#include "CQelPVisualInfo.h"
#include "CQelPWndHostVisualObject.h"
#include "RecordTestSupport.h"
#include "ScratchFolder.h"
#include "TestWindow.h"

using namespace recordtest;

namespace {

typedef CQelPVisualInfo VI;

// An edit class of the application's own, named in descriptions (a class
// is found by its name once it is registered, as serial classes are).
class CDescribedEdit : public CQelPEdit {
    DECLARE_SERIAL(CDescribedEdit)
};
IMPLEMENT_SERIAL(CDescribedEdit, CQelPEdit, 1)

// One element of every kind, most fields off their defaults.
void AddEveryKind(VI::XContainer& c) {
    c.m_Rect = CRect(0, 0, 640, 480);

    VI::XElementDiagramConnector* connector = new VI::XElementDiagramConnector;
    connector->m_idItem.m_nValue = 1;
    connector->m_idItem.m_bConnector = TRUE;
    connector->m_StartArrow.m_nType = 3;
    VI::XDiagramAnchorPoint* anchor = new VI::XDiagramAnchorPoint;
    anchor->m_idObject.m_nValue = 2;
    anchor->m_Point = CPoint(10, -20);
    connector->m_arAnchors.Add(anchor);
    connector->m_arAnchors.Add(new VI::XDiagramAnchorPoint);
    c.m_arElements.Add(connector);

    VI::XElementDiagramConnectorShelf* shelf = new VI::XElementDiagramConnectorShelf;
    shelf->m_idItem.m_nValue = 3;
    shelf->m_dblOffset = 0.0;
    c.m_arElements.Add(shelf);

    VI::XElementDiagramConnectorElbow* elbow = new VI::XElementDiagramConnectorElbow;
    elbow->m_idItem.m_nValue = 4;
    elbow->m_nOrientation = 2;
    elbow->m_ptResizeHandle = CQelPPoint(12, -3);
    c.m_arElements.Add(elbow);

    VI::XElementDiagramShape* shape = new VI::XElementDiagramShape;
    shape->m_idItem.m_nValue = 2;
    shape->m_Rect = CRect(10, 10, 110, 60);
    shape->m_nShapeType = 4;
    VI::XDiagramTextData* label = new VI::XDiagramTextData;
    label->m_strText = L"形状 & <1>";
    shape->m_arDataObjects.Add(label);
    c.m_arElements.Add(shape);

    VI::XElementDiagramTable* table = new VI::XElementDiagramTable;
    table->m_idItem.m_nValue = 5;
    table->m_bCaption = TRUE;
    table->m_CaptionData.m_strText = L"Rules";
    c.m_arElements.Add(table);

    VI::XElementDiagramImage* image = new VI::XElementDiagramImage;
    image->m_idItem.m_nValue = 6;
    image->m_Image.m_ID.m_Value = 301;
    image->m_nAlignHorz = 1;
    c.m_arElements.Add(image);

    VI::XElementDiagramCustom* custom = new VI::XElementDiagramCustom;
    custom->m_idItem.m_nValue = 7;
    custom->m_strCustomName = L"Gate";
    custom->m_strCustomProps = L"<OPEN>TRUE</OPEN>";
    c.m_arElements.Add(custom);

    VI::XElementWinUITiles* tiles = new VI::XElementWinUITiles;
    tiles->m_strCaption = L"Tiles";
    tiles->m_arCaptionButtons.Add(new VI::XWinUICaptionButton);
    VI::XWinUIGroupCaption* group = new VI::XWinUIGroupCaption;
    group->m_nGroup = 0;
    group->m_strName = L"First";
    tiles->m_arGroupCaptions.Add(group);
    VI::XWinUITile* tile = new VI::XWinUITile;
    tile->m_strName = L"Mail";
    tile->m_nBadgeNumber = 3;
    tiles->m_arTiles.Add(tile);
    tiles->m_arTiles.Add(new VI::XWinUITile);
    c.m_arElements.Add(tiles);

    VI::XElementTreeMap* map = new VI::XElementTreeMap;
    map->m_nLayoutType = 0;
    VI::XTreeMapGroup* g = new VI::XTreeMapGroup;
    g->m_strLabel = L"g";
    VI::XTreeMapNode* node = new VI::XTreeMapNode;
    node->m_dblValue = 4.0;
    node->m_strLabel = L"n";
    g->m_arChildren.Add(node);
    map->m_Root.m_arChildren.Add(g);
    map->m_Root.m_arChildren.Add(new VI::XTreeMapNode);
    c.m_arElements.Add(map);

    VI::XElementTagCloud* cloud = new VI::XElementTagCloud;
    cloud->m_nSortOrder = 2;
    VI::XTagCloudData* word = new VI::XTagCloudData;
    word->m_dblValue = 5.0;
    word->m_strLabel = L"flood";
    cloud->m_arData.Add(word);
    cloud->m_arData.Add(new VI::XTagCloudData);
    c.m_arElements.Add(cloud);

    VI::XElementControlEdit* edit = new VI::XElementControlEdit;
    edit->m_strText = L"a & b";
    edit->m_clrBorder = RGB(1, 2, 3);
    c.m_arElements.Add(edit);

    VI::XElementControlHost* host = new VI::XElementControlHost;
    host->m_clrHighlighted = RGB(4, 5, 6);
    c.m_arElements.Add(host);

    VI::XElementControlGrid* grid = new VI::XElementControlGrid;
    grid->m_ColorData.m_OddColors.m_clrBackground = RGB(7, 8, 9);
    grid->m_ColorData.m_ScrollBarColors.m_clrFace = RGB(9, 9, 9);
    grid->m_Header.m_dwFlags = 0;
    c.m_arElements.Add(grid);

    VI::XElementChart* chart = new VI::XElementChart;
    chart->m_nType = 3;
    c.m_arElements.Add(chart);
}

std::string SavedBytes(VI& info, const wchar_t* name) {
    TempFile file(name);
    CQelPVisualInfoWriter writer(info);
    if (!writer.Save(file.path().c_str())) return std::string();
    return file.Read();
}

CString EveryKindText() {
    VI info;
    AddEveryKind(info.GetContainer());
    CString str = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    info.ToTag(str);
    return str;
}

}  // namespace

TEST(EveryKind, LoaderAndWriterReproduceTheBytes) {
    VI info;
    AddEveryKind(info.GetContainer());
    const int nKinds = (int)info.GetContainer().m_arElements.GetSize();
    const std::string first = SavedBytes(info, L"kinds1");
    ASSERT_FALSE(first.empty());

    TempFile file(L"kinds2");
    {
        FILE* f = _wfopen(file.path().c_str(), L"wb");
        ASSERT_NE(nullptr, f);
        fwrite(first.data(), 1, first.size(), f);
        fclose(f);
    }
    VI back;
    CQelPVisualInfoLoader loader(back);
    ASSERT_TRUE(loader.LoadFromFile(file.path().c_str()));
    ASSERT_EQ(nKinds, (int)back.GetContainer().m_arElements.GetSize());
    for (int i = 0; i < nKinds; i++)
        EXPECT_EQ(info.GetContainer().m_arElements[i]->GetElementName(),
                  back.GetContainer().m_arElements[i]->GetElementName());
    EXPECT_EQ(first, SavedBytes(back, L"kinds3"));
}

// Flips, truncations, unbalanced tags and huge numbers over the text of
// every kind: each text loads or fails without a crash, and a load that
// succeeds gives a writable info.
TEST(EveryKind, MutatedDescriptionsLoadWithoutACrash) {
    const std::wstring base = (LPCWSTR)EveryKindText();
    const wchar_t* inserts[] = {
        L"<",           L">",         L"</",     L"<NODE>",         L"</NODE>",  L"<ANCHOR>",
        L"</ANCHORS>",  L"<ITEM_ID>", L"<TILE>", L"</DATA_OBJECT>", L"1e308",    L"-2147483649",
        L"99999999999", L"&amp;",     L"&",      L"<SCROLLBARS>",   L"<COLORS>", L"<NAME>TreeMapGroup</NAME>"};
    EXPECT_GT(LoadMutations(35, base, inserts, 24, 1500), 0);
}

// A chart makes a chart object of the stored type beside the indicator and
// nothing is kept aside as text.
TEST(EveryKind, ChartMakesAChartObjectBesideTheIndicator) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(
        L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><ELEMENTS>"
        L"<ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME><DATA_VALUE>v</DATA_VALUE></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>Chart</ELEMENT_NAME><TYPE>3</TYPE></ELEMENT>"
        L"</ELEMENTS></CONTAINER></QelP_CONTAINER>"));
    ASSERT_EQ(2, container.GetCount());
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, container.GetAt(0)));
    CQelPChartVisualObject* pChart = DYNAMIC_DOWNCAST(CQelPChartVisualObject, container.GetAt(1));
    ASSERT_NE(nullptr, pChart);
    EXPECT_EQ(1, pChart->GetChartCategory()) << "a category left out is 1";
    EXPECT_EQ(3, pChart->GetChartType());
    EXPECT_EQ(0, pChart->GetColorTheme().themeNumber);
    EXPECT_EQ(0, container.GetKeptDescriptionCount());
}

namespace {

CString EditDescription(const wchar_t* rtc) {
    CString str;
    str.Format(
        L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><RECT>0, 0, 400, 300</RECT>"
        L"<ELEMENTS><ELEMENT><ELEMENT_NAME>ControlEdit</ELEMENT_NAME><ID><VALUE>12</VALUE></ID>"
        L"<RECT>10, 20, 210, 44</RECT>%s"
        L"<TEXTFORMAT><FAMILY>Liberation Sans</FAMILY><SIZE>-13</SIZE></TEXTFORMAT>"
        L"<COLORS><TEXT_COLOR>1, 2, 3</TEXT_COLOR><BORDERFOCUSED_COLOR>4, 5, 6</BORDERFOCUSED_COLOR></COLORS>"
        L"<TEXT_VALUE>a &amp; b</TEXT_VALUE></ELEMENT></ELEMENTS></CONTAINER></QelP_CONTAINER>",
        rtc);
    return str;
}

}  // namespace

TEST(EveryKind, EditOfANamedClassIsBuiltAndCollectedBack) {
    TestWindow owner;
    CQelPVisualContainer container(owner.Wnd());
    ASSERT_TRUE(container.LoadFromBuffer(EditDescription(L"<RTC_CONTROL_NAME>CDescribedEdit</RTC_CONTROL_NAME>")));
    ASSERT_EQ(1, container.GetCount());
    CQelPEditVisualObject* pObject = DYNAMIC_DOWNCAST(CQelPEditVisualObject, container.GetAt(0));
    ASSERT_NE(nullptr, pObject);
    CQelPEdit* pEdit = pObject->GetEdit();
    ASSERT_NE(nullptr, pEdit);
    ASSERT_NE(nullptr, pEdit->GetSafeHwnd());
    EXPECT_EQ(RUNTIME_CLASS(CDescribedEdit), pEdit->GetRuntimeClass());
    CString strWindow;
    pEdit->GetWindowText(strWindow);
    EXPECT_EQ(L"a & b", strWindow);

    // Collecting gives the same element back.
    VI loaded;
    CQelPVisualInfoLoader loader(loaded);
    ASSERT_TRUE(loader.LoadFromBuffer(EditDescription(L"<RTC_CONTROL_NAME>CDescribedEdit</RTC_CONTROL_NAME>")));
    VI collected;
    CQelPVisualCollector collector(collected);
    collector.Collect(container);
    ASSERT_EQ(1, (int)collected.GetContainer().m_arElements.GetSize());
    EXPECT_EQ(Text(*loaded.GetContainer().m_arElements[0]), Text(*collected.GetContainer().m_arElements[0]));

    // Text typed into the window is what a save keeps.
    pEdit->SetWindowText(L"typed");
    VI again;
    CQelPVisualCollector(again).Collect(container);
    const VI::XElementControlEdit* e =
        dynamic_cast<const VI::XElementControlEdit*>(again.GetContainer().m_arElements[0]);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(L"typed", e->m_strText);
}

TEST(EveryKind, EditOfAnUnrelatedOrUnknownClassIsTheStandardEdit) {
    const wchar_t* names[] = {L"<RTC_CONTROL_NAME>CStatic</RTC_CONTROL_NAME>",
                              L"<RTC_CONTROL_NAME>CNoSuchClass</RTC_CONTROL_NAME>", L""};
    for (const wchar_t* name : names) {
        TestWindow owner;
        CQelPVisualContainer container(owner.Wnd());
        ASSERT_TRUE(container.LoadFromBuffer(EditDescription(name)));
        ASSERT_EQ(1, container.GetCount());
        CQelPEditVisualObject* pObject = DYNAMIC_DOWNCAST(CQelPEditVisualObject, container.GetAt(0));
        ASSERT_NE(nullptr, pObject) << name;
        CQelPEdit* pEdit = pObject->GetEdit();
        ASSERT_NE(nullptr, pEdit) << name;
        EXPECT_EQ(RUNTIME_CLASS(CQelPEdit), pEdit->GetRuntimeClass()) << name;

        VI collected;
        CQelPVisualCollector(collected).Collect(container);
        ASSERT_EQ(1, (int)collected.GetContainer().m_arElements.GetSize());
        EXPECT_EQ(-1, Text(*collected.GetContainer().m_arElements[0]).Find(L"RTC_CONTROL_NAME")) << name;
    }
}

TEST(EveryKind, HostTakesItsColoursAndAGridBuildsItsObject) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(
        L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><ELEMENTS>"
        L"<ELEMENT><ELEMENT_NAME>ControlHost</ELEMENT_NAME><COLORS><BACKGROUND_COLOR>1, 1, 1</BACKGROUND_COLOR>"
        L"<TEXT_COLOR>2, 2, 2</TEXT_COLOR><BORDER_COLOR>3, 3, 3</BORDER_COLOR>"
        L"<HIGHLIGHTED_COLOR>4, 4, 4</HIGHLIGHTED_COLOR><TEXTHIGHLIGHTED_COLOR>5, 5, 5</TEXTHIGHLIGHTED_COLOR>"
        L"</COLORS></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>ControlGrid</ELEMENT_NAME></ELEMENT>"
        L"</ELEMENTS></CONTAINER></QelP_CONTAINER>"));
    ASSERT_EQ(2, container.GetCount());
    EXPECT_EQ(0, container.GetKeptDescriptionCount());
    CQelPWndHostVisualObject* pHost = DYNAMIC_DOWNCAST(CQelPWndHostVisualObject, container.GetAt(0));
    ASSERT_NE(nullptr, pHost);
    for (int i = 0; i < 5; i++) EXPECT_EQ(RGB(i + 1, i + 1, i + 1), pHost->GetThemeColor(i)) << i;
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPGridVisualObject, container.GetAt(1)));

    // Both are collected back, in their order.
    VI collected;
    CQelPVisualCollector(collected).Collect(container);
    ASSERT_EQ(2, (int)collected.GetContainer().m_arElements.GetSize());
    const VI::XElementControlHost* h =
        dynamic_cast<const VI::XElementControlHost*>(collected.GetContainer().m_arElements[0]);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(RGB(3, 3, 3), h->m_clrBorder);
    EXPECT_EQ(RGB(5, 5, 5), h->m_clrTextHighlighted);
    EXPECT_NE(nullptr, dynamic_cast<const VI::XElementControlGrid*>(collected.GetContainer().m_arElements[1]));
}
