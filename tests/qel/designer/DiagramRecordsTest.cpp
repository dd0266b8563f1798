// Designer records of diagram items: clamping of the stored kinds, what is
// written always and what never, the written tag order of a connector, an
// elbow and a table, records with every field changed read back equal, and
// elements without an item id.
#include <windows.h>

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"
#include "RecordTestSupport.h"

using namespace recordtest;

namespace {

typedef CQelPVisualInfo VI;

const VI::XDiagramTextData* Label(const VI::XDiagramElement& e, int i) {
    return dynamic_cast<const VI::XDiagramTextData*>(e.m_arDataObjects[i]);
}

}  // namespace

TEST(DiagramRecords, KindsAreClampedAndMissingKindsTakeTheirPresets) {
    struct Case {
        const wchar_t* text;
        int arrow;
    } arrows[] = {{L"<ARROW_TYPE>12</ARROW_TYPE>", 8},
                  {L"<ARROW_TYPE>-3</ARROW_TYPE>", 0},
                  {L"<ARROW_TYPE>4</ARROW_TYPE>", 4},
                  {L"<LENGTH>5</LENGTH>", 0}};
    for (const Case& c : arrows) {
        VI::XDiagramArrow arrow;
        arrow.m_nType = 5;
        EXPECT_TRUE(arrow.FromTag(c.text));
        EXPECT_EQ(c.arrow, arrow.m_nType) << c.text;
    }

    struct Kind {
        const wchar_t* name;
        const wchar_t* tag;
        int value;
        int expected;
    } kinds[] = {
        {L"DiagramConnector", L"CURVE_TYPE", 5, 1},       {L"DiagramConnector", L"CURVE_TYPE", -2, 0},
        {L"DiagramConnectorElbow", L"ORIENTATION", 3, 2}, {L"DiagramConnectorElbow", L"ORIENTATION", -1, 0},
        {L"DiagramShape", L"SHAPE_TYPE", 15, 9},          {L"DiagramShape", L"SHAPE_TYPE", -4, 0},
        {L"DiagramTable", L"SHAPE_TYPE", 10, 9},          {L"DiagramImage", L"ALIGN_HORZ", 7, 3},
        {L"DiagramImage", L"ALIGN_VERT", -1, 0},
    };
    for (const Kind& k : kinds) {
        CString str;
        str.Format(L"<ELEMENT_NAME>%s</ELEMENT_NAME><ITEM_ID><VALUE>1</VALUE></ITEM_ID><%s>%d</%s>", k.name, k.tag,
                   k.value, k.tag);
        std::unique_ptr<VI::XElement> p(CreateElementFromTag(str));
        ASSERT_NE(nullptr, p.get()) << k.name;
        int got = -100;
        if (auto* c = dynamic_cast<VI::XElementDiagramConnectorElbow*>(p.get())) got = c->m_nOrientation;
        if (auto* c = dynamic_cast<VI::XDiagramElementConnector*>(p.get()); c && CString(k.tag) == L"CURVE_TYPE")
            got = c->m_nCurveType;
        if (auto* s = dynamic_cast<VI::XElementDiagramShape*>(p.get())) got = s->m_nShapeType;
        if (auto* i = dynamic_cast<VI::XElementDiagramImage*>(p.get()))
            got = CString(k.tag) == L"ALIGN_HORZ" ? i->m_nAlignHorz : i->m_nAlignVert;
        EXPECT_EQ(k.expected, got) << str.GetString();
    }

    // Without the tags: curve 1 (not written), orientation 0, handle 0, 0, 0.
    auto elbow = Read<VI::XElementDiagramConnectorElbow>(
        L"<ELEMENT_NAME>DiagramConnectorElbow</ELEMENT_NAME><ITEM_ID><VALUE>1</VALUE></ITEM_ID>");
    ASSERT_TRUE(elbow);
    EXPECT_EQ(1, elbow->m_nCurveType);
    EXPECT_EQ(0, elbow->m_nOrientation);
    EXPECT_EQ(CQelPPoint(0, 0, 0), elbow->m_ptResizeHandle);
    const CString strElbow = Text(*elbow);
    EXPECT_EQ(-1, strElbow.Find(L"CURVE_TYPE"));
    EXPECT_EQ(-1, strElbow.Find(L"ORIENTATION"));
    EXPECT_EQ(-1, strElbow.Find(L"RESIZE_HANDLE"));
}

TEST(DiagramRecords, ShelfOffsetBelowZeroReadsZeroAndIsWritten) {
    struct Case {
        const wchar_t* tag;
        double offset;
        const wchar_t* written;  // nullptr: no OFFSET_SHELF written
    } cases[] = {{L"<OFFSET_SHELF>-4</OFFSET_SHELF>", 0.0, L"<OFFSET_SHELF>0.000000</OFFSET_SHELF>"},
                 {L"<OFFSET_SHELF>0</OFFSET_SHELF>", 0.0, L"<OFFSET_SHELF>0.000000</OFFSET_SHELF>"},
                 {L"<OFFSET_SHELF>2.5</OFFSET_SHELF>", 2.5, L"<OFFSET_SHELF>2.500000</OFFSET_SHELF>"},
                 {L"", 10.0, nullptr}};
    for (const Case& c : cases) {
        auto shelf = Read<VI::XElementDiagramConnectorShelf>(
            CString(L"<ELEMENT_NAME>DiagramConnectorShelf</ELEMENT_NAME><ITEM_ID></ITEM_ID>") + c.tag);
        ASSERT_TRUE(shelf);
        EXPECT_EQ(c.offset, shelf->m_dblOffset) << c.tag;
        const CString str = Text(*shelf);
        if (c.written != nullptr)
            EXPECT_NE(-1, str.Find(c.written)) << c.tag;
        else
            EXPECT_EQ(-1, str.Find(L"OFFSET_SHELF"));
    }
}

TEST(DiagramRecords, AnchorsPointsAndIdentifiers) {
    // A default anchor is written as an empty element and reads back.
    VI::XElementDiagramConnector c;
    c.m_arAnchors.Add(new VI::XDiagramAnchorPoint);
    const CString str = Text(c);
    EXPECT_NE(-1, str.Find(L"<ANCHORS>\r\n\t<ANCHOR></ANCHOR>\r\n</ANCHORS>"));
    auto back = Read<VI::XElementDiagramConnector>(str);
    ASSERT_TRUE(back);
    ASSERT_EQ(1, (int)back->m_arAnchors.GetSize());
    EXPECT_EQ(VI::XDiagramID(), back->m_arAnchors[0]->m_idObject);
    EXPECT_EQ(0u, back->m_arAnchors[0]->m_nConnectionID);
    EXPECT_EQ(CPoint(0, 0), back->m_arAnchors[0]->m_Point);

    // A point in the X / Y form is written in the list form.
    VI::XDiagramAnchorPoint anchor;
    EXPECT_TRUE(
        anchor.FromTag(L"<POINT><X>4</X><Y>-7</Y></POINT><OBJECT_ID><VALUE>0</VALUE>"
                       L"<CONNECTOR>TRUE</CONNECTOR></OBJECT_ID><CONNECTION_ID>9</CONNECTION_ID>"));
    EXPECT_EQ(CPoint(4, -7), anchor.m_Point);
    EXPECT_EQ(0, anchor.m_idObject.m_nValue);
    EXPECT_TRUE(anchor.m_idObject.m_bConnector);
    EXPECT_EQ(9u, anchor.m_nConnectionID);
    EXPECT_EQ(Lines({L"<OBJECT_ID>", L"\t<VALUE>0</VALUE>", L"\t<CONNECTOR>TRUE</CONNECTOR>", L"</OBJECT_ID>",
                     L"<CONNECTION_ID>9</CONNECTION_ID>", L"<POINT>4, -7</POINT>"}),
              Text(anchor));
}

TEST(DiagramRecords, BrushesWrittenAlwaysOrOnlyWhenSet) {
    VI::XElementDiagramShape shape;
    const CString str = Text(shape);
    EXPECT_NE(-1, str.Find(L"<FILL_BRUSH>\r\n\t<COLOR>0, 0, 0, 0</COLOR>\r\n</FILL_BRUSH>"));
    EXPECT_NE(-1, str.Find(L"<FILL_OUTLINE>\r\n\t<COLOR>0, 0, 0, 0</COLOR>\r\n</FILL_OUTLINE>"));
    EXPECT_EQ(-1, str.Find(L"SHADOW_BRUSH"));

    // A label's empty text brush is written; a connector's outline starts grey.
    VI::XDiagramTextData label;
    EXPECT_EQ(Lines({L"<DATA_NAME>DataDiagramText</DATA_NAME>", L"<TEXT_BRUSH>", L"\t<COLOR>0, 0, 0, 0</COLOR>",
                     L"</TEXT_BRUSH>"}),
              Text(label));
    VI::XElementDiagramConnectorShelf shelf;
    EXPECT_EQ(CQelPColor(RGB(128, 128, 128)), shelf.m_brOutline.GetColor());
    EXPECT_EQ((double)(float)(128.0 / 255.0), shelf.m_brOutline.GetColor().r);
}

TEST(DiagramRecords, OnlyTextLabelsStayAmongTheDataObjects) {
    auto shape = Read<VI::XElementDiagramShape>(
        L"<ELEMENT_NAME>Shape</ELEMENT_NAME><ITEM_ID><VALUE>2</VALUE></ITEM_ID><DATA_OBJECTS>"
        L"<DATA_OBJECT><DATA_NAME>PointerCircular</DATA_NAME><DATA_VALUE>3</DATA_VALUE></DATA_OBJECT>"
        L"<DATA_OBJECT><DATA_NAME>DataDiagramText</DATA_NAME><TEXT_VALUE>a&amp;b</TEXT_VALUE>"
        L"<DATA_VALUE>1.5</DATA_VALUE></DATA_OBJECT>"
        L"<DATA_OBJECT><TEXT_VALUE>nameless</TEXT_VALUE></DATA_OBJECT>"
        L"<DATA_OBJECT><DATA_NAME>Connector</DATA_NAME></DATA_OBJECT>"
        L"<DATA_OBJECT><DATA_NAME>DataDiagramText</DATA_NAME><TEXT_VALUE>second</TEXT_VALUE></DATA_OBJECT>"
        L"</DATA_OBJECTS>");
    ASSERT_TRUE(shape);
    EXPECT_EQ(L"DiagramShape", shape->GetElementName());
    ASSERT_EQ(2, (int)shape->m_arDataObjects.GetSize());
    ASSERT_NE(nullptr, Label(*shape, 0));
    EXPECT_EQ(L"a&b", Label(*shape, 0)->m_strText);
    EXPECT_EQ(1.5, Label(*shape, 0)->m_dblValue);
    ASSERT_NE(nullptr, Label(*shape, 1));
    EXPECT_EQ(L"second", Label(*shape, 1)->m_strText);
    EXPECT_EQ(nullptr, CreateData(L"Connector"));
}

// An element without ITEM_ID reads every other tag, keeps the default item id
// and answers FALSE. The writer leaves ITEM_ID out for an unnumbered item (any
// diagram object of a plain container), so reading only the custom name and
// properties would lose its rectangle, brushes and labels on every reload.
TEST(DiagramRecords, ElementWithoutItemIdReadsItsOtherTagsAndAnswersFalse) {
    const CString strTag =
        L"<ELEMENT_NAME>DiagramTable</ELEMENT_NAME><RECT>1, 2, 30, 40</RECT><VISIBLE>FALSE</VISIBLE>"
        L"<FILL_BRUSH><COLOR>1, 2, 3</COLOR></FILL_BRUSH><THICKNESS>4</THICKNESS><SHAPE_TYPE>2</SHAPE_TYPE>"
        L"<CUSTOM_NAME>Gate</CUSTOM_NAME><CAPTION>TRUE</CAPTION>"
        L"<DATA_OBJECTS><DATA_OBJECT><DATA_NAME>DataDiagramText</DATA_NAME><TEXT_VALUE>t</TEXT_VALUE>"
        L"</DATA_OBJECT></DATA_OBJECTS>";
    VI::XElementDiagramTable table;
    EXPECT_FALSE(table.FromTag(strTag));
    EXPECT_EQ(VI::XDiagramID(), table.m_idItem);
    EXPECT_EQ(CRect(1, 2, 30, 40), table.m_Rect);
    EXPECT_FALSE(table.m_bIsVisible);
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)table.m_brFill.GetColor());
    EXPECT_EQ(4.0, table.m_dblThickness);
    EXPECT_EQ(2, table.m_nShapeType);
    EXPECT_EQ(L"Gate", table.m_strCustomName);
    EXPECT_TRUE(table.m_bCaption);
    EXPECT_EQ(1, (int)table.m_arDataObjects.GetSize());

    VI::XElementDiagramTable withId;
    EXPECT_TRUE(withId.FromTag(strTag + L"<ITEM_ID><VALUE>6</VALUE></ITEM_ID>"));
    EXPECT_EQ(6, withId.m_idItem.m_nValue);
    // The loader keeps the element either way.
    std::unique_ptr<VI::XElement> kept(CreateElementFromTag(strTag));
    EXPECT_NE(nullptr, kept.get());
}

TEST(DiagramRecords, TableCaptionBlocksOverwriteFieldByField) {
    auto table = Read<VI::XElementDiagramTable>(
        L"<ELEMENT_NAME>Table</ELEMENT_NAME><ITEM_ID><VALUE>1</VALUE></ITEM_ID>"
        L"<DATA_CAPTION><TEXT_VALUE>first</TEXT_VALUE><DATA_VALUE>2</DATA_VALUE>"
        L"<TEXT_BRUSH><COLOR>9, 9, 9</COLOR></TEXT_BRUSH></DATA_CAPTION>"
        L"<DATA_CAPTION><TEXT_VALUE>second</TEXT_VALUE></DATA_CAPTION>"
        L"<TEXT_BRUSH><COLOR>1, 1, 1</COLOR></TEXT_BRUSH>");
    ASSERT_TRUE(table);
    EXPECT_EQ(L"DiagramTable", table->GetElementName());
    EXPECT_EQ(L"second", table->m_CaptionData.m_strText);
    EXPECT_EQ(2.0, table->m_CaptionData.m_dblValue);
    EXPECT_EQ(RGB(9, 9, 9), (COLORREF)table->m_CaptionData.m_brText.GetColor());
}

TEST(DiagramRecords, ImageAspectRatioAndConnectorWithoutTagsOfItsOwn) {
    VI::XElementDiagramImage image;
    EXPECT_EQ(-1, Text(image).Find(L"ASPECT_RATIO"));
    image.m_bLockAspectRatio = FALSE;
    EXPECT_NE(-1, Text(image).Find(L"<ASPECT_RATIO>FALSE</ASPECT_RATIO>"));

    // A straight connector writes what its base writes, under its own name.
    VI::XElementDiagramConnector plain;
    VI::XDiagramElementConnector base(L"DiagramConnector");
    EXPECT_EQ(Text(base), Text(plain));
}

TEST(DiagramRecords, ConnectorIsWrittenInItsTagOrder) {
    VI::XElementDiagramConnector c;
    c.m_ID.m_Value = 5;
    c.m_Rect = CRect(1, 2, 30, 40);
    c.m_idItem.m_nValue = 3;
    c.m_idItem.m_bConnector = TRUE;
    c.m_brFill = CQelPBrush(CQelPColor(RGB(255, 0, 0)));
    c.m_brShadow = CQelPBrush(CQelPColor(RGB(0, 0, 255)));
    c.m_dblThickness = 2.5;
    c.m_strCustomName = L"Flow";
    c.m_strCustomProps = L"<K>v</K>";
    VI::XDiagramTextData* label = new VI::XDiagramTextData;
    label->m_strText = L"a&b";
    c.m_arDataObjects.Add(label);
    c.m_nCurveType = 0;
    c.m_StartArrow.m_nType = 2;
    c.m_arAnchors.Add(new VI::XDiagramAnchorPoint);
    VI::XDiagramAnchorPoint* anchor = new VI::XDiagramAnchorPoint;
    anchor->m_idObject.m_nValue = 7;
    anchor->m_nConnectionID = 2;
    anchor->m_Point = CPoint(4, -7);
    c.m_arAnchors.Add(anchor);

    const CString expected = Lines({
        L"<ELEMENT_NAME>DiagramConnector</ELEMENT_NAME>",
        L"<ID>",
        L"\t<VALUE>5</VALUE>",
        L"</ID>",
        L"<RECT>1, 2, 30, 40</RECT>",
        L"<ITEM_ID>",
        L"\t<VALUE>3</VALUE>",
        L"\t<CONNECTOR>TRUE</CONNECTOR>",
        L"</ITEM_ID>",
        L"<FILL_BRUSH>",
        L"\t<COLOR>255, 0, 0</COLOR>",
        L"</FILL_BRUSH>",
        L"<FILL_OUTLINE>",
        L"\t<COLOR>128, 128, 128</COLOR>",
        L"</FILL_OUTLINE>",
        L"<SHADOW_BRUSH>",
        L"\t<COLOR>0, 0, 255</COLOR>",
        L"</SHADOW_BRUSH>",
        L"<THICKNESS>2.500000</THICKNESS>",
        L"<CUSTOM_NAME>Flow</CUSTOM_NAME>",
        L"<CUSTOM_PROPS>",
        L"\t<K>v</K>",
        L"</CUSTOM_PROPS>",
        L"<DATA_OBJECTS>",
        L"\t<DATA_OBJECT>",
        L"\t\t<DATA_NAME>DataDiagramText</DATA_NAME>",
        L"\t\t<TEXT_VALUE>a&amp;b</TEXT_VALUE>",
        L"\t\t<TEXT_BRUSH>",
        L"\t\t\t<COLOR>0, 0, 0, 0</COLOR>",
        L"\t\t</TEXT_BRUSH>",
        L"\t</DATA_OBJECT>",
        L"</DATA_OBJECTS>",
        L"<CURVE_TYPE>0</CURVE_TYPE>",
        L"<START_ARROW>",
        L"\t<ARROW_TYPE>2</ARROW_TYPE>",
        L"</START_ARROW>",
        L"<ANCHORS>",
        L"\t<ANCHOR></ANCHOR>",
        L"\t<ANCHOR>",
        L"\t\t<OBJECT_ID>",
        L"\t\t\t<VALUE>7</VALUE>",
        L"\t\t</OBJECT_ID>",
        L"\t\t<CONNECTION_ID>2</CONNECTION_ID>",
        L"\t\t<POINT>4, -7</POINT>",
        L"\t</ANCHOR>",
        L"</ANCHORS>",
    });
    EXPECT_EQ(expected, Text(c));
}

TEST(DiagramRecords, ElbowAndTableAreWrittenInTheirTagOrder) {
    VI::XElementDiagramConnectorElbow e;
    e.m_idItem.m_nValue = 1;
    VI::XDiagramAnchorPoint* anchor = new VI::XDiagramAnchorPoint;
    anchor->m_Point = CPoint(1, 1);
    e.m_arAnchors.Add(anchor);
    e.m_nOrientation = 2;
    e.m_ptResizeHandle = CQelPPoint(12.7, -3.9, 5.0);
    EXPECT_EQ(Lines({
                  L"<ELEMENT_NAME>DiagramConnectorElbow</ELEMENT_NAME>",
                  L"<ITEM_ID>",
                  L"\t<VALUE>1</VALUE>",
                  L"</ITEM_ID>",
                  L"<FILL_BRUSH>",
                  L"\t<COLOR>0, 0, 0, 0</COLOR>",
                  L"</FILL_BRUSH>",
                  L"<FILL_OUTLINE>",
                  L"\t<COLOR>128, 128, 128</COLOR>",
                  L"</FILL_OUTLINE>",
                  L"<ANCHORS>",
                  L"\t<ANCHOR>",
                  L"\t\t<POINT>1, 1</POINT>",
                  L"\t</ANCHOR>",
                  L"</ANCHORS>",
                  L"<ORIENTATION>2</ORIENTATION>",
                  L"<RESIZE_HANDLE>12, -3</RESIZE_HANDLE>",
              }),
              Text(e));

    VI::XElementDiagramTable t;
    t.m_idItem.m_nValue = 0;
    VI::XDiagramTextData* label = new VI::XDiagramTextData;
    label->m_dblValue = 2.0;
    t.m_arDataObjects.Add(label);
    t.m_nShapeType = 3;
    t.m_bCaption = TRUE;
    t.m_CaptionData.m_strText = L"Head";
    EXPECT_EQ(Lines({
                  L"<ELEMENT_NAME>DiagramTable</ELEMENT_NAME>",
                  L"<ITEM_ID>",
                  L"\t<VALUE>0</VALUE>",
                  L"</ITEM_ID>",
                  L"<FILL_BRUSH>",
                  L"\t<COLOR>0, 0, 0, 0</COLOR>",
                  L"</FILL_BRUSH>",
                  L"<FILL_OUTLINE>",
                  L"\t<COLOR>0, 0, 0, 0</COLOR>",
                  L"</FILL_OUTLINE>",
                  L"<DATA_OBJECTS>",
                  L"\t<DATA_OBJECT>",
                  L"\t\t<DATA_NAME>DataDiagramText</DATA_NAME>",
                  L"\t\t<DATA_VALUE>2.000000</DATA_VALUE>",
                  L"\t\t<TEXT_BRUSH>",
                  L"\t\t\t<COLOR>0, 0, 0, 0</COLOR>",
                  L"\t\t</TEXT_BRUSH>",
                  L"\t</DATA_OBJECT>",
                  L"</DATA_OBJECTS>",
                  L"<SHAPE_TYPE>3</SHAPE_TYPE>",
                  L"<CAPTION>TRUE</CAPTION>",
                  L"<CAPTION_BRUSH>",
                  L"\t<COLOR>0, 0, 0, 0</COLOR>",
                  L"</CAPTION_BRUSH>",
                  L"<DATA_CAPTION>",
                  L"\t<DATA_NAME>DataDiagramText</DATA_NAME>",
                  L"\t<TEXT_VALUE>Head</TEXT_VALUE>",
                  L"\t<TEXT_BRUSH>",
                  L"\t\t<COLOR>0, 0, 0, 0</COLOR>",
                  L"\t</TEXT_BRUSH>",
                  L"</DATA_CAPTION>",
              }),
              Text(t));
}

namespace {

// Every field of the diagram element base off its default.
void FillDiagram(VI::XDiagramElement& e, int n) {
    e.m_ID.m_Name = L"item";
    e.m_ID.m_Value = 100 + n;
    e.m_Rect = CRect(n, 2, 50 + n, 60);
    e.m_bIsVisible = FALSE;
    e.m_bIsEnabled = FALSE;
    e.m_bIsAutoDestroy = FALSE;
    e.m_idItem.m_nValue = n;
    e.m_idItem.m_bConnector = TRUE;
    e.m_brFill = CQelPBrush(CQelPColor(RGB(10, 20, 30)), CQelPColor(RGB(40, 50, 60)), 2, 0.5);
    e.m_brOutline = CQelPBrush(CQelPColor(RGB(1, 2, 3)));
    e.m_brShadow = CQelPBrush(CQelPColor(RGB(4, 5, 6)), 0.25);
    e.m_dblThickness = 3.25;
    e.m_StrokeStyle = CQelPStrokeStyle(1, 2, 0, 1, 4.0f, 1, 0.5f);
    e.m_strCustomName = L"Custom<1>";
    e.m_strCustomProps = L"<P>1</P>";
    VI::XDiagramTextData* label = new VI::XDiagramTextData;
    label->m_dblValue = -2.5;
    label->m_strText = L"文字 & <b>";
    label->m_brText = CQelPBrush(CQelPColor(RGB(7, 8, 9)));
    label->m_TextFormat = CQelPTextFormat(L"Liberation Sans", 11.0f, 700, 2, L"en-US");
    e.m_arDataObjects.Add(label);
}

void FillConnector(VI::XDiagramElementConnector& c) {
    c.m_nCurveType = 0;
    c.m_StartArrow.m_nType = 8;
    c.m_StartArrow.m_dblLength = 20.0;
    c.m_StartArrow.m_dblWidth = 6.5;
    c.m_StartArrow.m_brFill = CQelPBrush(CQelPColor(RGB(11, 12, 13)));
    c.m_StartArrow.m_brOutline = CQelPBrush(CQelPColor(RGB(14, 15, 16)));
    c.m_FinishArrow.m_nType = 1;
    VI::XDiagramAnchorPoint* a = new VI::XDiagramAnchorPoint;
    a->m_idObject.m_nValue = 4;
    a->m_idObject.m_bConnector = TRUE;
    a->m_nConnectionID = 3;
    a->m_Point = CPoint(-5, 6);
    c.m_arAnchors.Add(a);
    c.m_arAnchors.Add(new VI::XDiagramAnchorPoint);
}

}  // namespace

TEST(DiagramRecords, EveryKindWithEveryFieldChangedReadsBackEqual) {
    std::unique_ptr<VI::XElementDiagramConnector> connector(new VI::XElementDiagramConnector);
    FillDiagram(*connector, 1);
    FillConnector(*connector);

    std::unique_ptr<VI::XElementDiagramConnectorShelf> shelf(new VI::XElementDiagramConnectorShelf);
    FillDiagram(*shelf, 2);
    FillConnector(*shelf);
    shelf->m_dblOffset = 3.5;

    std::unique_ptr<VI::XElementDiagramConnectorElbow> elbow(new VI::XElementDiagramConnectorElbow);
    FillDiagram(*elbow, 3);
    FillConnector(*elbow);
    elbow->m_nOrientation = 1;
    elbow->m_ptResizeHandle = CQelPPoint(-8, 9, 0);

    std::unique_ptr<VI::XElementDiagramShape> shape(new VI::XElementDiagramShape);
    FillDiagram(*shape, 4);
    shape->m_nShapeType = 9;

    std::unique_ptr<VI::XElementDiagramTable> table(new VI::XElementDiagramTable);
    FillDiagram(*table, 5);
    table->m_nShapeType = 1;
    table->m_bCaption = TRUE;
    table->m_brCaption = CQelPBrush(CQelPColor(RGB(200, 100, 0)));
    table->m_CaptionData.m_strText = L"Caption";
    table->m_CaptionData.m_dblValue = 7.0;
    table->m_CaptionData.m_brText = CQelPBrush(CQelPColor(RGB(0, 100, 200)));
    table->m_CaptionData.m_TextFormat = CQelPTextFormat(L"DejaVu Sans", 9.0f);

    std::unique_ptr<VI::XElementDiagramImage> image(new VI::XElementDiagramImage);
    FillDiagram(*image, 6);
    image->m_Image.m_strPath = L"C:\\pic & co.png";
    image->m_Image.m_dblLightRatio = 0.5;
    image->m_nAlignHorz = 3;
    image->m_nAlignVert = 2;
    image->m_bLockAspectRatio = FALSE;

    std::unique_ptr<VI::XElementDiagramCustom> custom(new VI::XElementDiagramCustom);
    FillDiagram(*custom, 7);

    const VI::XDiagramElement* records[] = {connector.get(), shelf.get(), elbow.get(), shape.get(),
                                            table.get(),     image.get(), custom.get()};
    for (const VI::XDiagramElement* p : records) {
        const CString str = Text(*p);
        std::unique_ptr<VI::XElement> back(CreateElementFromTag(str));
        ASSERT_NE(nullptr, back.get()) << p->GetElementName().GetString();
        EXPECT_EQ(p->GetElementName(), back->GetElementName());
        EXPECT_EQ(str, Text(*back)) << p->GetElementName().GetString();

        const VI::XDiagramElement* d = dynamic_cast<const VI::XDiagramElement*>(back.get());
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(p->m_idItem, d->m_idItem);
        EXPECT_EQ(p->m_Rect, d->m_Rect);
        EXPECT_FALSE(d->m_bIsAutoDestroy);
        EXPECT_EQ(2, d->m_brFill.GetGradientType());
        EXPECT_EQ(RGB(40, 50, 60), (COLORREF)d->m_brFill.GetGradientColor());
        EXPECT_EQ(RGB(4, 5, 6), (COLORREF)d->m_brShadow.GetColor());
        EXPECT_TRUE(p->m_StrokeStyle.IsEqual(d->m_StrokeStyle));
        EXPECT_EQ(p->m_dblThickness, d->m_dblThickness);
        EXPECT_EQ(p->m_strCustomName, d->m_strCustomName);
        EXPECT_EQ(p->m_strCustomProps, d->m_strCustomProps);
        ASSERT_EQ(1, (int)d->m_arDataObjects.GetSize());
        EXPECT_EQ(L"文字 & <b>", Label(*d, 0)->m_strText);
        EXPECT_TRUE(Label(*d, 0)->m_TextFormat.IsEqual(Label(*p, 0)->m_TextFormat));
        if (auto* c = dynamic_cast<const VI::XDiagramElementConnector*>(d)) {
            EXPECT_EQ(0, c->m_nCurveType);
            EXPECT_EQ(8, c->m_StartArrow.m_nType);
            EXPECT_EQ(6.5, c->m_StartArrow.m_dblWidth);
            EXPECT_EQ(RGB(14, 15, 16), (COLORREF)c->m_StartArrow.m_brOutline.GetColor());
            EXPECT_EQ(1, c->m_FinishArrow.m_nType);
            ASSERT_EQ(2, (int)c->m_arAnchors.GetSize());
            EXPECT_EQ(CPoint(-5, 6), c->m_arAnchors[0]->m_Point);
            EXPECT_EQ(3u, c->m_arAnchors[0]->m_nConnectionID);
            EXPECT_TRUE(c->m_arAnchors[0]->m_idObject.m_bConnector);
        }
    }
    auto* s = dynamic_cast<VI::XElementDiagramConnectorShelf*>(CreateElementFromTag(Text(*shelf)));
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(3.5, s->m_dblOffset);
    delete s;
    auto* t = dynamic_cast<VI::XElementDiagramTable*>(CreateElementFromTag(Text(*table)));
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(L"Caption", t->m_CaptionData.m_strText);
    EXPECT_EQ(RGB(200, 100, 0), (COLORREF)t->m_brCaption.GetColor());
    delete t;
}

TEST(DiagramRecords, ImageIsWrittenAfterTheDiagramTagsAndReadBack) {
    VI::XElementDiagramImage image;
    image.m_idItem.m_nValue = 4;
    image.m_Image.m_strPath = L"pic.png";
    image.m_nAlignHorz = 2;
    image.m_nAlignVert = 1;
    image.m_bLockAspectRatio = FALSE;
    const CString text = Text(image);
    const int at[] = {text.Find(L"<ITEM_ID>"), text.Find(L"<IMAGE>"), text.Find(L"<ALIGN_HORZ>2</ALIGN_HORZ>"),
                      text.Find(L"<ALIGN_VERT>1</ALIGN_VERT>"), text.Find(L"<ASPECT_RATIO>FALSE</ASPECT_RATIO>")};
    for (int i = 0; i < 5; i++) {
        EXPECT_NE(-1, at[i]) << i;
        if (i > 0) EXPECT_LT(at[i - 1], at[i]) << i;
    }
    auto back = Read<VI::XElementDiagramImage>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(L"pic.png", back->m_Image.m_strPath);
    EXPECT_EQ(2, back->m_nAlignHorz);
    EXPECT_EQ(1, back->m_nAlignVert);
    EXPECT_FALSE(back->m_bLockAspectRatio);

    // Without an image and with the defaults, none of the image's own tags is written.
    VI::XElementDiagramImage plain;
    const CString plainText = Text(plain);
    for (const wchar_t* tag : {L"<IMAGE>", L"<ALIGN_HORZ>", L"<ALIGN_VERT>", L"<ASPECT_RATIO>"})
        EXPECT_EQ(-1, plainText.Find(tag)) << tag;

    // A table with every default still writes its caption brush and caption data.
    VI::XElementDiagramTable table;
    const CString tableText = Text(table);
    EXPECT_EQ(-1, tableText.Find(L"<CAPTION>"));
    const int brush = tableText.Find(L"<CAPTION_BRUSH>"), caption = tableText.Find(L"<DATA_CAPTION>");
    EXPECT_NE(-1, brush);
    EXPECT_LT(brush, caption);
    EXPECT_NE(-1, tableText.Find(L"<DATA_NAME>DataDiagramText</DATA_NAME>", caption));
}
