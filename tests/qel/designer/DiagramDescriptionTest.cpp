// Diagrams as designer descriptions: a description whose connectors come
// before the items they join loads with every tie in place, saves, and
// reloads to the same bytes; "DiagramCustom" elements are made by a derived
// container only.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPDiagramShape.h"
#include "CQelPDiagramVisualContainer.h"
#include "CQelPVisualContainer.h"
#include "RecordTestSupport.h"
#include "ScratchFolder.h"

using namespace recordtest;

namespace {

const wchar_t kDiagram[] =
    L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><RECT>0, 0, 400, 300</RECT><ELEMENTS>"
    // an elbow from the rhombus (1) to the table's first row (2), listed first
    L"<ELEMENT><ELEMENT_NAME>DiagramConnectorElbow</ELEMENT_NAME>"
    L"<ITEM_ID><VALUE>3</VALUE><CONNECTOR>TRUE</CONNECTOR></ITEM_ID>"
    L"<FINISH_ARROW><ARROW_TYPE>4</ARROW_TYPE></FINISH_ARROW><ANCHORS>"
    L"<ANCHOR><OBJECT_ID><VALUE>1</VALUE></OBJECT_ID><CONNECTION_ID>11</CONNECTION_ID><POINT>60, 25</POINT></ANCHOR>"
    L"<ANCHOR><POINT>100, 25</POINT></ANCHOR><ANCHOR><POINT>100, 60</POINT></ANCHOR>"
    L"<ANCHOR><OBJECT_ID><VALUE>2</VALUE></OBJECT_ID><CONNECTION_ID>32</CONNECTION_ID><POINT>204, 60</POINT></ANCHOR>"
    L"</ANCHORS><ORIENTATION>1</ORIENTATION><RESIZE_HANDLE>100, 40</RESIZE_HANDLE></ELEMENT>"
    // a shelf from the rhombus's bottom to a free point
    L"<ELEMENT><ELEMENT_NAME>DiagramConnectorShelf</ELEMENT_NAME>"
    L"<ITEM_ID><VALUE>4</VALUE><CONNECTOR>TRUE</CONNECTOR></ITEM_ID><ANCHORS>"
    L"<ANCHOR><OBJECT_ID><VALUE>1</VALUE></OBJECT_ID><CONNECTION_ID>15</CONNECTION_ID><POINT>35, 40</POINT></ANCHOR>"
    L"<ANCHOR><POINT>45, 40</POINT></ANCHOR><ANCHOR><POINT>140, 200</POINT></ANCHOR>"
    L"<ANCHOR><POINT>150, 200</POINT></ANCHOR></ANCHORS><OFFSET_SHELF>12</OFFSET_SHELF></ELEMENT>"
    L"<ELEMENT><ELEMENT_NAME>DiagramShape</ELEMENT_NAME><RECT>10, 10, 60, 40</RECT>"
    L"<ITEM_ID><VALUE>1</VALUE></ITEM_ID><SHAPE_TYPE>4</SHAPE_TYPE><THICKNESS>2</THICKNESS>"
    L"<DATA_OBJECTS><DATA_OBJECT><DATA_NAME>DataDiagramText</DATA_NAME><TEXT_VALUE>Start</TEXT_VALUE>"
    L"</DATA_OBJECT></DATA_OBJECTS></ELEMENT>"
    L"<ELEMENT><ELEMENT_NAME>DiagramTable</ELEMENT_NAME><RECT>200, 40, 280, 140</RECT>"
    L"<ITEM_ID><VALUE>2</VALUE></ITEM_ID><CAPTION>TRUE</CAPTION><CAPTION_BRUSH><COLOR>0, 0, 255</COLOR>"
    L"</CAPTION_BRUSH><DATA_CAPTION><TEXT_VALUE>Rules</TEXT_VALUE></DATA_CAPTION>"
    L"<DATA_OBJECTS><DATA_OBJECT><DATA_NAME>DataDiagramText</DATA_NAME><TEXT_VALUE>row</TEXT_VALUE>"
    L"</DATA_OBJECT></DATA_OBJECTS></ELEMENT>"
    L"<ELEMENT><ELEMENT_NAME>DiagramCustom</ELEMENT_NAME><RECT>300, 10, 340, 40</RECT>"
    L"<ITEM_ID><VALUE>5</VALUE></ITEM_ID><CUSTOM_NAME>Box</CUSTOM_NAME></ELEMENT>"
    L"</ELEMENTS></CONTAINER></QelP_CONTAINER>";

class CustomContainer : public CQelPDiagramVisualContainer {
public:
    CQelPDiagramVisualObject* CreateCustomObject(const CString& strName) override {
        return strName == L"Box" ? new CQelPDiagramShape(NULL, 5) : NULL;
    }
};

std::vector<std::pair<UINT, int>> EdgesOf(const CQelPDiagramVisualObject* item) {
    std::vector<std::pair<UINT, int>> v;
    for (POSITION pos = item->GetIncidentEdges().GetHeadPosition(); pos != NULL;) {
        const CQelPDiagramVisualObject::IncidentEdge& e = item->GetIncidentEdges().GetNext(pos);
        v.push_back({e.nPort, e.idConnector.m_nId});
    }
    return v;
}

}  // namespace

TEST(DiagramDescription, ConnectorsListedFirstAreTiedAfterTheirItems) {
    CQelPDiagramVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kDiagram));
    ASSERT_EQ(4, container.GetCount());                               // the custom element makes nothing here
    EXPECT_EQ(container.FindConnector(3, TRUE), container.GetAt(0));  // the description's order
    EXPECT_EQ(container.FindConnector(4, TRUE), container.GetAt(1));
    CQelPDiagramShape* rhombus = DYNAMIC_DOWNCAST(CQelPDiagramShape, container.FindItem(CQelPDiagramItemID(1)));
    CQelPDiagramTableShape* table = DYNAMIC_DOWNCAST(CQelPDiagramTableShape, container.FindItem(CQelPDiagramItemID(2)));
    CQelPDiagramElbowConnector* elbow = DYNAMIC_DOWNCAST(CQelPDiagramElbowConnector, container.FindConnector(3, TRUE));
    CQelPDiagramShelfConnector* shelf = DYNAMIC_DOWNCAST(CQelPDiagramShelfConnector, container.FindConnector(4, TRUE));
    ASSERT_TRUE(rhombus && table && elbow && shelf);
    EXPECT_EQ(4, rhombus->GetShapeKind());
    EXPECT_EQ(2.0, rhombus->GetThickness());
    EXPECT_EQ(L"Start", rhombus->GetTextData(2)->GetText());
    EXPECT_TRUE(table->IsCaptionShown());
    EXPECT_EQ(L"Rules", table->GetCaption().GetText());
    EXPECT_EQ(L"row", table->GetTextData(32)->GetText());
    EXPECT_EQ((std::vector<std::pair<UINT, int>>{{15, 4}, {11, 3}}), EdgesOf(rhombus));
    EXPECT_EQ((std::vector<std::pair<UINT, int>>{{32, 3}}), EdgesOf(table));
    EXPECT_EQ(1, elbow->GetOrientation());
    EXPECT_EQ(4, elbow->GetFinishArrow().nType);
    EXPECT_EQ(12.0, shelf->GetShelfOffset());
    // the shelf is routed from the rhombus's bottom port
    CQelPPointsArray ar;
    shelf->GetPointPositions(ar);
    ASSERT_EQ(4, (int)ar.GetSize());
    EXPECT_EQ(CQelPPoint(35, 40), ar[0]);
    EXPECT_EQ(CQelPPoint(47, 40), ar[1]);
    EXPECT_EQ(CQelPPoint(138, 200), ar[2]);
}

TEST(DiagramDescription, SavedDiagramKeepsEveryValueOfTheLoadedOne) {
    TempFile saved(L"diagram");
    CQelPDiagramVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kDiagram));
    ASSERT_TRUE(container.SaveToFile(saved.path().c_str()));
    const std::string text = saved.Read();
    // A connector tied to items lays its points out anew from their ports (see
    // the test above); every other value is the loaded one.
    ExpectKeepsTheDescription(kDiagram, FromUtf8(text), {L"/ANCHORS/ANCHOR/POINT"});
    EXPECT_NE(std::string::npos, text.find("<CUSTOM_NAME>Box</CUSTOM_NAME>"));
    CQelPDiagramVisualContainer again;
    ASSERT_TRUE(again.LoadFromFile(saved.path().c_str()));
    EXPECT_EQ(4, again.GetCount());
    EXPECT_EQ(2, (int)DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, again.FindItem(CQelPDiagramItemID(1)))
                     ->GetIncidentEdges()
                     .GetCount());
}

TEST(DiagramDescription, CustomElementsComeFromTheDerivedContainer) {
    CustomContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kDiagram));
    ASSERT_EQ(5, container.GetCount());
    CQelPDiagramShape* box = DYNAMIC_DOWNCAST(CQelPDiagramShape, container.FindItem(CQelPDiagramItemID(5)));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(5, box->GetShapeKind());
    EXPECT_EQ(CQelPRect(300, 10, 340, 40), box->GetRect());
}

// An element that says AUTO_DESTROY FALSE is added as one the application
// owns; the others the container deletes.
TEST(DiagramDescription, ObjectsAreAddedWithTheirOwnAutoDestroyFlag) {
    const wchar_t kOwned[] =
        L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><RECT>0, 0, 400, 300</RECT><ELEMENTS>"
        L"<ELEMENT><ELEMENT_NAME>DiagramShape</ELEMENT_NAME><RECT>10, 10, 60, 40</RECT>"
        L"<ITEM_ID><VALUE>1</VALUE></ITEM_ID><AUTO_DESTROY>FALSE</AUTO_DESTROY></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>DiagramShape</ELEMENT_NAME><RECT>100, 10, 160, 40</RECT>"
        L"<ITEM_ID><VALUE>2</VALUE></ITEM_ID></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>DiagramConnectorShelf</ELEMENT_NAME>"
        L"<ITEM_ID><VALUE>3</VALUE><CONNECTOR>TRUE</CONNECTOR></ITEM_ID><AUTO_DESTROY>FALSE</AUTO_DESTROY>"
        L"<ANCHORS><ANCHOR><POINT>0, 0</POINT></ANCHOR><ANCHOR><POINT>5, 0</POINT></ANCHOR>"
        L"<ANCHOR><POINT>5, 9</POINT></ANCHOR><ANCHOR><POINT>9, 9</POINT></ANCHOR></ANCHORS></ELEMENT>"
        L"</ELEMENTS></CONTAINER></QelP_CONTAINER>";
    const wchar_t kOwnedGauge[] =
        L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><RECT>0, 0, 400, 300</RECT><ELEMENTS>"
        L"<ELEMENT><ELEMENT_NAME>Frame</ELEMENT_NAME><RECT>0, 0, 10, 10</RECT>"
        L"<AUTO_DESTROY>FALSE</AUTO_DESTROY></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>Frame</ELEMENT_NAME><RECT>0, 0, 20, 20</RECT></ELEMENT>"
        L"</ELEMENTS></CONTAINER></QelP_CONTAINER>";
    CQelPBaseVisualObject* pOwnedItem = nullptr;
    CQelPBaseVisualObject* pOwnedConnector = nullptr;
    {
        CQelPDiagramVisualContainer container;
        ASSERT_TRUE(container.LoadFromBuffer(kOwned));
        pOwnedItem = container.FindItem(CQelPDiagramItemID(1));
        pOwnedConnector = container.FindConnector(3, TRUE);
        CQelPBaseVisualObject* pOther = container.FindItem(CQelPDiagramItemID(2));
        ASSERT_TRUE(pOwnedItem != nullptr && pOwnedConnector != nullptr && pOther != nullptr);
        EXPECT_FALSE(pOwnedItem->IsAutoDestroy());
        EXPECT_FALSE(pOwnedConnector->IsAutoDestroy());
        EXPECT_TRUE(pOther->IsAutoDestroy());
    }
    // The container is gone; the two it did not own are the caller's to delete.
    delete pOwnedConnector;
    delete pOwnedItem;

    // A plain container takes the element's flag too, not TRUE: adding every
    // object as the container's own would drop a stored FALSE, and the next
    // save would write the object as the container's.
    CQelPBaseVisualObject* pFrame = nullptr;
    {
        CQelPVisualContainer plain;
        ASSERT_TRUE(plain.LoadFromBuffer(kOwnedGauge));
        ASSERT_EQ(2, plain.GetCount());
        pFrame = plain.GetAt(0);
        EXPECT_FALSE(pFrame->IsAutoDestroy());
        EXPECT_TRUE(plain.GetAt(1)->IsAutoDestroy());
    }
    delete pFrame;
}
