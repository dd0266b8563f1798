// The diagram container: numbering, connection bookkeeping, connectors that
// follow their items (also through another connector), dragging a connector
// end onto ports, in-place editing with its keys and notifications. The beep
// of a rejected edit goes through the container's beep seam.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "DiagramTestSupport.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

using namespace diagramtest;

namespace {

int g_beeps = 0;
BOOL WINAPI FakeBeep(UINT type) {
    if (type == (UINT)-1) ++g_beeps;
    return TRUE;
}

std::vector<std::pair<UINT, int>> Edges(const CQelPDiagramVisualObject* item) {
    std::vector<std::pair<UINT, int>> v;
    for (POSITION pos = item->GetIncidentEdges().GetHeadPosition(); pos != NULL;) {
        const CQelPDiagramVisualObject::IncidentEdge& e = item->GetIncidentEdges().GetNext(pos);
        EXPECT_TRUE(e.idConnector.m_bConnector);
        v.push_back({e.nPort, e.idConnector.m_nId});
    }
    return v;
}

CQelPPoint Position(const CQelPDiagramConnector* c, int i) {
    CQelPPointsArray ar;
    c->GetPointPositions(ar);
    return ar[i];
}

// Two items a (10, 10)..(60, 40) and b (200, 10)..(260, 40) and a connector
// from a's right side to b's left side.
class Diagram : public ::testing::Test {
protected:
    void SetUp() override {
        a = NewItem(CQelPRect(10, 10, 60, 40));
        b = NewItem(CQelPRect(200, 10, 260, 40));
        host.container.AddDiagramObject(a);
        host.container.AddDiagramObject(b);
        line = NewConnector({Tie(a, 11), Tie(b, 10)});
        line->SetCurveType(0);
        host.container.AddDiagramObject(line);
    }
    DiagramHost<> host;
    CQelPDiagramVisualObject* a = nullptr;
    CQelPDiagramVisualObject* b = nullptr;
    CQelPDiagramConnector* line = nullptr;
};

}  // namespace

TEST_F(Diagram, OneCounterNumbersItemsAndConnectorsAndRestartsAfterRemoveAll) {
    EXPECT_EQ(CQelPDiagramItemID(1, FALSE), a->GetItemID());
    EXPECT_EQ(CQelPDiagramItemID(2, FALSE), b->GetItemID());
    EXPECT_EQ(CQelPDiagramItemID(3, TRUE), line->GetItemID());
    CQelPDiagramVisualObject* c = NewItem(CQelPRect(0, 100, 20, 120));
    EXPECT_EQ(CQelPDiagramItemID(4, FALSE), host.container.AddDiagramObject(c));
    EXPECT_EQ(a, host.container.FindItem(CQelPDiagramItemID(1, FALSE)));
    EXPECT_EQ(line, host.container.FindItem(CQelPDiagramItemID(3, TRUE)));
    EXPECT_EQ(nullptr, host.container.FindItem(CQelPDiagramItemID(3, FALSE)));
    EXPECT_EQ(line, host.container.FindConnector(3, TRUE));
    EXPECT_EQ(nullptr, host.container.FindConnector(3, FALSE));
    EXPECT_EQ(0, host.container.IndexOf(line));  // connectors lie beneath the items

    host.container.RemoveAll();
    EXPECT_EQ(0, host.container.GetItemCount());
    EXPECT_EQ(0, host.container.GetConnectorCount());
    EXPECT_EQ(CQelPDiagramItemID(1, FALSE), host.container.AddDiagramObject(NewItem(CQelPRect(0, 0, 10, 10))));
    EXPECT_EQ(CQelPDiagramItemID(2, TRUE), host.container.AddDiagramObject(NewConnector({Free(0, 0), Free(5, 5)})));
}

TEST_F(Diagram, SavedNumbersAreKeptAndTheLaterOfTwoIsMapped) {
    CQelPDiagramVisualObject* first = NewItem(CQelPRect(0, 100, 20, 120));
    CQelPDiagramVisualObject* second = NewItem(CQelPRect(0, 200, 20, 220));
    first->SetItemID(CQelPDiagramItemID(9, FALSE));
    second->SetItemID(CQelPDiagramItemID(9, FALSE));
    host.container.AddDiagramObject(first);
    host.container.AddDiagramObject(second);
    EXPECT_EQ(second, host.container.FindItem(CQelPDiagramItemID(9, FALSE)));
    EXPECT_EQ(CQelPDiagramItemID(4, FALSE), host.container.AddObject(NewItem(CQelPRect(0, 0, 5, 5))));
    struct Plain : CQelPBaseVisualObject {
        void OnDraw(CQelPGraphicsManager*, const CQelPRect&, DWORD) override {}
    };
    EXPECT_EQ(CQelPDiagramItemID(), host.container.AddObject(new Plain));
}

TEST_F(Diagram, TiedEndsAreIncidentEdgesUntilTheConnectorsGo) {
    EXPECT_EQ((std::vector<std::pair<UINT, int>>{{11, 3}}), Edges(a));
    EXPECT_EQ((std::vector<std::pair<UINT, int>>{{10, 3}}), Edges(b));
    EXPECT_EQ(CQelPRect(60, 24, 200, 26), line->GetRect());  // a flat line, widened
    CQelPDiagramItemID idA = a->GetItemID();
    host.container.RemoveAll();
    EXPECT_EQ(nullptr, host.container.FindItem(idA));
}

// Emptying the diagram takes the connectors' ends off the items, also when
// neither the items nor the connectors are the container's to delete and all
// of them live on.
TEST(DiagramContainer, RemoveAllTakesTheEdgesOffItemsItDoesNotOwn) {
    DiagramHost<> host;
    std::unique_ptr<CQelPDiagramVisualObject> a(NewItem(CQelPRect(10, 10, 60, 40)));
    std::unique_ptr<CQelPDiagramVisualObject> b(NewItem(CQelPRect(200, 10, 260, 40)));
    host.container.AddDiagramObject(a.get(), FALSE);
    host.container.AddDiagramObject(b.get(), FALSE);
    std::unique_ptr<CQelPDiagramConnector> line(NewConnector({Tie(a.get(), 11), Tie(b.get(), 10)}));
    std::unique_ptr<CQelPDiagramConnector> half(NewConnector({Tie(a.get(), 15), Free(35, 200)}));
    host.container.AddDiagramObject(line.get(), FALSE);
    host.container.AddDiagramObject(half.get(), FALSE);
    ASSERT_EQ((std::vector<std::pair<UINT, int>>{{11, 3}, {15, 4}}), Edges(a.get()));
    ASSERT_EQ((std::vector<std::pair<UINT, int>>{{10, 3}}), Edges(b.get()));
    host.container.RemoveAll();
    EXPECT_TRUE(Edges(a.get()).empty());
    EXPECT_TRUE(Edges(b.get()).empty());
    EXPECT_EQ(0, host.container.GetCount());
}

TEST_F(Diagram, ConnectorsFollowMovedItems) {
    MessageRecorder rec(host.parent.Hwnd());
    a->SetRect(CQelPRect(10, 110, 60, 140));
    EXPECT_EQ(CQelPPoint(60, 125), Position(line, 0));
    EXPECT_EQ(CQelPRect(60, 25, 200, 125), line->GetRect());
    EXPECT_GE(rec.Count(QelM_DIAGRAM_POS_SIZE_CHANGED), 2);  // the item and the connector
    for (const auto& e : rec.entries())
        if (e.msg == QelM_DIAGRAM_POS_SIZE_CHANGED) {
            EXPECT_EQ((WPARAM)&host.container, e.wParam);
            EXPECT_EQ(0, e.lParam);
        }
}

TEST_F(Diagram, RemovingAnItemFreesTheEndsAtTheirLastPositions) {
    host.container.RemoveFromSelection(a);
    EXPECT_TRUE(line->GetPoints()[0].IsFree());
    EXPECT_EQ(CQelPPoint(60, 25), line->GetPoints()[0].m_ptNullAnchor);
    EXPECT_FALSE(line->GetPoints()[1].IsFree());
    EXPECT_TRUE(Edges(a).empty());
    EXPECT_EQ(nullptr, host.container.FindItem(CQelPDiagramItemID(1, FALSE)));
}

// A connector tied to another connector's end follows that end also when the
// end moves because an item moved; were the nested update dropped, its line
// and bounds would stay where they were, no longer meeting the end it is tied
// to.
TEST_F(Diagram, AConnectorTiedToAnotherConnectorsEndFollowsIt) {
    // k2 runs from line's last point (port 17) to a free point; moving b
    // moves line's end and, through it, k2's start.
    CQelPDiagramConnector* k2 = NewConnector({Tie(line, 17), Free(300, 200)});
    host.container.AddDiagramObject(k2);
    EXPECT_EQ(CQelPPoint(200, 25), Position(k2, 0));
    b->SetRect(CQelPRect(200, 110, 260, 140));
    EXPECT_EQ(CQelPPoint(200, 125), Position(line, 1));
    EXPECT_EQ(CQelPPoint(200, 125), Position(k2, 0));
    EXPECT_EQ(CQelPRect(200, 125, 300, 200), k2->GetRect());
}

TEST_F(Diagram, ConnectorCycleEnds) {
    // k1 starts at k2's end and ends at b; k2 starts at k1's end: moving b
    // runs round the cycle once.
    CQelPDiagramConnector* k1 = NewConnector({CQelPDiagramAnchorPoint(5, TRUE, 17), Tie(b, 10)});
    host.container.AddDiagramObject(k1);
    ASSERT_EQ(CQelPDiagramItemID(4, TRUE), k1->GetItemID());
    CQelPDiagramConnector* k2 = NewConnector({Tie(k1, 17), Free(300, 200)});
    ASSERT_EQ(CQelPDiagramItemID(5, TRUE), host.container.AddDiagramObject(k2));
    host.container.ConnectAnchor(k1->GetPoints()[0], k1->GetItemID(), TRUE);
    b->SetRect(CQelPRect(200, 60, 260, 90));
    EXPECT_EQ(CQelPPoint(200, 75), Position(k1, 1));
    EXPECT_EQ(CQelPPoint(200, 75), Position(k2, 0));
    EXPECT_EQ(CQelPPoint(300, 200), Position(k1, 0));
}

TEST_F(Diagram, DraggedEndsTieToPortsOrToTheCentreOrComeFree) {
    CQelPDiagramVisualObject* c = NewItem(CQelPRect(100, 100, 160, 160));
    host.container.AddDiagramObject(c);
    host.container.SetEditMode(TRUE);
    struct Case {
        const char* name;
        CQelPPoint drop;
        bool tied;
        UINT port;
    } cases[] = {
        {"on a port box", {130, 102}, true, 12},
        {"inside without a port box", {115, 140}, true, 1},
        {"on empty space", {300, 250}, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // the line's end goes back to b's port 10 before every case
        host.container.ClearSelection();
        ASSERT_TRUE(host.container.OnMouseDown(0, Position(line, 1)));
        EXPECT_TRUE(host.container.IsAnchorDragging());
        EXPECT_EQ(line, host.container.GetSelected(0));
        host.container.OnMouseMove(k.drop);
        host.container.OnMouseUp(0, k.drop);
        EXPECT_FALSE(host.container.IsAnchorDragging());
        const CQelPDiagramAnchorPoint& end = line->GetPoints()[1];
        EXPECT_EQ(k.tied, !end.IsFree());
        if (k.tied) {
            EXPECT_EQ(c->GetItemID(), end.m_idObject);
            EXPECT_EQ(k.port, end.m_nConnectionPort);
            EXPECT_EQ((std::vector<std::pair<UINT, int>>{{k.port, 3}}), Edges(c));
        } else {
            EXPECT_EQ(CQelPPoint(300, 250), end.m_ptNullAnchor);
            EXPECT_TRUE(Edges(c).empty());
        }
        EXPECT_TRUE(Edges(b).empty());
        // back to b
        host.container.OnMouseDown(0, Position(line, 1));
        host.container.OnMouseMove(CQelPPoint(200, 25));
        host.container.OnMouseUp(0, CQelPPoint(200, 25));
        ASSERT_EQ(b->GetItemID(), line->GetPoints()[1].m_idObject);
    }
}

TEST_F(Diagram, LeavingTheWindowDiscardsTheDrag) {
    host.container.SetEditMode(TRUE);
    host.container.OnMouseDown(0, Position(line, 1));
    host.container.OnMouseMove(CQelPPoint(300, 250));
    EXPECT_EQ(CQelPPoint(300, 250), Position(line, 1));
    host.container.OnMouseLeave();
    EXPECT_FALSE(host.container.IsAnchorDragging());
    EXPECT_EQ(-1, line->GetDraggedIndex());
    EXPECT_EQ(b->GetItemID(), line->GetPoints()[1].m_idObject);
    EXPECT_EQ((std::vector<std::pair<UINT, int>>{{10, 3}}), Edges(b));
}

TEST_F(Diagram, ConnectedEndsUseTheContainersAnchorBrushes) {
    const CQelPBrush& fill = host.container.GetConnectedAnchorFillBrush();
    const CQelPBrush& outline = host.container.GetConnectedAnchorOutlineBrush();
    EXPECT_EQ(CQelPColor(1.0, 0.5490196, 0.0, 1.0).r, fill.GetColor().r);
    EXPECT_DOUBLE_EQ(0.5490196, fill.GetColor().g);
    EXPECT_DOUBLE_EQ(0.5, fill.GetOpacity());
    EXPECT_DOUBLE_EQ(0.6980392, outline.GetColor().r);
    EXPECT_DOUBLE_EQ(0.1333333, outline.GetColor().g);
    EXPECT_DOUBLE_EQ(1.0, outline.GetOpacity());

    host.container.SetEditMode(TRUE);
    CQelPDiagramConnector* half = NewConnector({Tie(a, 15), Free(35, 200)});
    host.container.AddDiagramObject(half);
    host.container.Select(half);
    RecordingGraphicsManager gm;
    half->DrawTracker(&gm, CQelPBrush(CQelPColor(0, 0, 1)), CQelPBrush(CQelPColor(0, 1, 0)));
    ASSERT_EQ(2, gm.Count("FillEllipse"));
    std::vector<COLORREF> fills = {gm.Find("FillEllipse", 0)->colors[0], gm.Find("FillEllipse", 1)->colors[0]};
    EXPECT_NE(fills.end(), std::find(fills.begin(), fills.end(), RGB(255, 140, 0)));
    EXPECT_NE(fills.end(), std::find(fills.begin(), fills.end(), RGB(0, 255, 0)));
}

// An item marks the ports where connectors end with a dot in the line colour
// of the first connector ending there (the brushes handed in are not used):
// none at the centre port and none for a selected connector; the dots move
// with the scroll offset.
TEST_F(Diagram, ConnectionMarkersDotThePortsOfUnselectedConnectors) {
    CQelPDiagramConnector* centre = NewConnector({Tie(a, 1), Free(100, 100)});
    CQelPDiagramConnector* top = NewConnector({Tie(a, 12), Free(100, 0)});
    CQelPDiagramConnector* second = NewConnector({Tie(a, 11), Free(100, 60)});
    host.container.AddDiagramObject(centre);
    host.container.AddDiagramObject(top);
    host.container.AddDiagramObject(second);
    line->SetOutlineBrush(CQelPBrush(CQelPColor(RGB(200, 0, 0))));
    second->SetOutlineBrush(CQelPBrush(CQelPColor(RGB(0, 0, 200))));
    host.container.SetEditMode(TRUE);
    host.container.Select(top);
    ASSERT_TRUE(top->IsSelected());
    a->SetScrollOffset(CQelPPoint(5, 2));
    RecordingGraphicsManager gm;
    a->OnDrawConnectionMarkers(&gm, CQelPBrush(CQelPColor(RGB(0, 255, 0))), CQelPBrush(CQelPColor(RGB(0, 0, 255))));
    // Port 11 (right middle, 60, 25): its 8 x 8 box less the scroll offset.
    ASSERT_EQ((std::vector<std::string>{"FillEllipse", "DrawEllipse"}), gm.Names());
    EXPECT_EQ((std::vector<double>{55, 23, 4, 4}), gm.calls[0].args);
    EXPECT_EQ((std::vector<double>{55, 23, 4, 4, 1.0}), gm.calls[1].args);
    EXPECT_EQ(RGB(200, 0, 0), gm.calls[0].colors[0]);
    EXPECT_EQ(RGB(200, 0, 0), gm.calls[1].colors[0]);
}

// A selected connector shows a handle at each of its points (13 first, 17 last,
// 32 + i between); the elbow shows one handle at the middle of its rectangle
// in place of its inner points, the shelf none for them.
TEST_F(Diagram, SelectedConnectorsShowHandlesAtTheirPoints) {
    struct Case {
        int kind;  // 0 plain, 1 elbow, 2 shelf
        std::vector<std::pair<UINT, CQelPPoint>> handles;
    } cases[] = {
        {0, {{13, {100, 100}}, {33, {150, 100}}, {17, {200, 150}}}},
        {1, {{13, {100, 100}}, {23, {150, 125}}, {17, {200, 150}}}},
        {2, {{13, {100, 100}}, {17, {200, 150}}}},
    };
    host.container.SetEditMode(TRUE);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        // Three points: too few for the elbow and shelf to route them.
        const std::initializer_list<CQelPDiagramAnchorPoint> points = {Free(100, 100), Free(150, 100), Free(200, 150)};
        CQelPDiagramConnector* c = nullptr;
        if (k.kind == 0) c = NewConnector(points);
        if (k.kind == 1) c = NewConnector<CQelPDiagramElbowConnector>(points);
        if (k.kind == 2) c = NewConnector<CQelPDiagramShelfConnector>(points);
        host.container.AddDiagramObject(c);
        host.container.Select(c);
        ASSERT_TRUE(c->IsSelected());
        for (UINT code : {33u, 23u}) {
            CQelPRect r;
            const bool expected = std::any_of(k.handles.begin(), k.handles.end(),
                                              [code](const std::pair<UINT, CQelPPoint>& h) { return h.first == code; });
            EXPECT_EQ(expected, c->GetHandleRect(code, r) != FALSE) << code;
        }
        for (const auto& h : k.handles) {
            CQelPRect r;
            ASSERT_TRUE(c->GetHandleRect(h.first, r)) << h.first;
            EXPECT_EQ(CQelPBaseVisualObject::GetSizingHandleRect(h.second), r) << h.first;
        }
        host.container.ClearSelection();
    }
}

// Over a connector in edit mode the pointer is a cross on its ends and the
// four-way arrow on its line; elsewhere the connector sets no cursor.
TEST_F(Diagram, ConnectorCursorCrossOnEndsFourWayOnTheLine) {
    host.container.SetEditMode(TRUE);
    const HCURSOR hWait = ::LoadCursor(NULL, IDC_WAIT);
    struct Case {
        CQelPPoint pt;
        LPCWSTR cursor;  // NULL: none set
    } cases[] = {{{60, 25}, IDC_CROSS}, {{200, 25}, IDC_CROSS}, {{130, 25}, IDC_SIZEALL}, {{130, 100}, NULL}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pt.x);
        ::SetCursor(hWait);
        EXPECT_EQ(k.cursor != NULL, line->OnSetMouseCursor(k.pt) != FALSE);
        EXPECT_EQ(k.cursor != NULL ? ::LoadCursor(NULL, k.cursor) : hWait, ::GetCursor());
    }
}

// --- in-place editing ------------------------------------------------------------------

namespace {

class RejectingText : public CQelPDiagramTextDataObject {
public:
    RejectingText() : CQelPDiagramTextDataObject(L"old", CQelPColor(0, 0, 0)) {}
    BOOL ValidateText(const CString& str) override { return str != L"bad"; }
};

class EditDiagram : public Diagram {
protected:
    void SetUp() override {
        Diagram::SetUp();
        a->AddData(new RejectingText);
        b->AddData(new CQelPDiagramTextDataObject(L"b", CQelPColor(0, 0, 0)));
        CQelPDiagramVisualContainer::s_pfnMessageBeep = FakeBeep;
        g_beeps = 0;
    }
    void TearDown() override {
        host.container.EndInplaceEdit(FALSE);
        CQelPDiagramVisualContainer::s_pfnMessageBeep = ::MessageBeep;
    }
    void Type(const wchar_t* s) { a->GetInplaceEdit()->SetWindowText(s); }
    BOOL Enter(bool shift = false, bool ctrl = false) {
        if (shift) KeysDown().insert(VK_SHIFT);
        if (ctrl) KeysDown().insert(VK_CONTROL);
        MSG msg = {host.owner.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1};
        const BOOL b = host.container.OnInplaceEditKey(&msg);
        KeysDown().clear();
        return b;
    }
};

}  // namespace

TEST_F(EditDiagram, DoubleClickEditsOnlyWhenEnabled) {
    EXPECT_FALSE(host.container.OnMouseDblClk(0, CQelPPoint(30, 25)));
    EXPECT_EQ(nullptr, host.container.GetEditedObject());
    host.container.EnableInplaceEdit(TRUE);
    EXPECT_TRUE(host.container.OnMouseDblClk(0, CQelPPoint(30, 25)));
    EXPECT_EQ(a, host.container.GetEditedObject());
    EXPECT_NE(nullptr, a->GetInplaceEdit());
    EXPECT_EQ(host.owner.GetSafeHwnd(), ::GetCapture());
}

TEST_F(EditDiagram, EnterAppliesUnlessShiftOrControlEscapeCancels) {
    host.container.EnableInplaceEdit(TRUE);
    ASSERT_TRUE(host.container.BeginInplaceEdit(a, CQelPPoint(30, 25)));
    Type(L"new");
    EXPECT_FALSE(Enter(true, false));
    EXPECT_FALSE(Enter(false, true));
    EXPECT_EQ(a, host.container.GetEditedObject());
    EXPECT_TRUE(Enter());
    EXPECT_EQ(nullptr, host.container.GetEditedObject());
    EXPECT_EQ(L"new", a->GetTextData(2)->GetText());
    EXPECT_NE(host.owner.GetSafeHwnd(), ::GetCapture());

    ASSERT_TRUE(host.container.BeginInplaceEdit(a, CQelPPoint(30, 25)));
    Type(L"dropped");
    EXPECT_TRUE(host.container.OnKeyboardDown(VK_ESCAPE, 1, 0));
    EXPECT_EQ(nullptr, host.container.GetEditedObject());
    EXPECT_EQ(L"new", a->GetTextData(2)->GetText());
    EXPECT_EQ(0, g_beeps);
}

TEST_F(EditDiagram, RejectedTextBeepsAndKeepsTheEditorOpen) {
    ASSERT_TRUE(host.container.BeginInplaceEdit(a, CQelPPoint(30, 25)));
    Type(L"bad");
    EXPECT_FALSE(Enter());
    EXPECT_EQ(1, g_beeps);
    EXPECT_EQ(a, host.container.GetEditedObject());
    EXPECT_FALSE(host.container.BeginInplaceEdit(b, CQelPPoint(230, 25)));  // cannot end the open edit
    EXPECT_EQ(L"old", a->GetTextData(2)->GetText());
    host.container.OnCancelMode();
    EXPECT_EQ(nullptr, host.container.GetEditedObject());
}

// Each posted change carries a record of its own: with one shared record, an
// owner that handles the first message after the second edit would read the
// second item for the first change.
TEST_F(EditDiagram, EveryChangeIsPostedWithItsOwnRecord) {
    MessageRecorder rec(host.owner.GetSafeHwnd());
    ASSERT_TRUE(host.container.BeginInplaceEdit(a, CQelPPoint(30, 25)));
    Type(L"first");
    ASSERT_TRUE(host.container.BeginInplaceEdit(b, CQelPPoint(230, 25)));  // applies a's edit
    b->GetInplaceEdit()->SetWindowText(L"second");
    ASSERT_TRUE(host.container.EndInplaceEdit(TRUE));
    FlushEvents();
    std::vector<const CQelPDiagramVisualContainer::ItemChangedInfo*> infos;
    for (const auto& e : rec.entries())
        if (e.msg == QelM_DIAGRAM_ITEM_CHANGED) {
            EXPECT_EQ(77u, e.wParam);
            infos.push_back((const CQelPDiagramVisualContainer::ItemChangedInfo*)e.lParam);
        }
    ASSERT_EQ(2u, infos.size());
    EXPECT_EQ(a, infos[0]->pObject);
    EXPECT_EQ(a->GetItemID(), infos[0]->id);
    EXPECT_EQ(2, infos[0]->nTextCode);
    EXPECT_EQ(0, infos[0]->nReserved);
    EXPECT_EQ(b, infos[1]->pObject);
    EXPECT_EQ(CQelPDiagramItemID(2, FALSE), infos[1]->id);
}

TEST(DiagramContainer, CustomObjectsComeFromADerivedContainer) {
    class Custom : public CQelPDiagramVisualContainer {
    public:
        CQelPDiagramVisualObject* CreateCustomObject(const CString& name) override {
            return name == L"Box" ? new CQelPDiagramShape(NULL, 5) : NULL;
        }
    } custom;
    CQelPDiagramVisualContainer plain;
    EXPECT_EQ(nullptr, plain.CreateCustomObject(L"Box"));
    std::unique_ptr<CQelPDiagramVisualObject> p(custom.CreateCustomObject(L"Box"));
    ASSERT_NE(nullptr, p.get());
    EXPECT_EQ(5, DYNAMIC_DOWNCAST(CQelPDiagramShape, p.get())->GetShapeKind());
}

// Where an anchor lies: a tie at the port of its item, at the item's centre
// when the item has no such port, less the item's drawing shift; a free
// anchor, or a tie to an item the container does not hold, at its own point.
TEST_F(Diagram, AnchorPositionsComeFromPortsCentresOrTheirOwnPoint) {
    const CQelPDiagramVisualContainer& c = host.container;
    EXPECT_EQ(CQelPPoint(60, 25), c.GetAnchorPosition(Tie(a, 11)));
    EXPECT_EQ(CQelPPoint(35, 25), c.GetAnchorPosition(Tie(a, 99)));
    EXPECT_EQ(CQelPPoint(5, 6), c.GetAnchorPosition(Free(5, 6)));
    const CQelPDiagramAnchorPoint lost(CQelPDiagramItemID(999, FALSE), 11, CQelPPoint(7, 8));
    EXPECT_EQ(CQelPPoint(7, 8), c.GetAnchorPosition(lost));
    a->SetDrawOffset(CQelPPoint(3, 4));
    EXPECT_EQ(CQelPPoint(57, 21), c.GetAnchorPosition(Tie(a, 11)));
    a->ResetDrawOffset();
}

// A committed connector end under the point is found with its connector;
// elsewhere a free anchor at the point. A drop inside an unselected item ties
// to it; over a selected one, or over nothing, the anchor is free.
TEST_F(Diagram, AnchorsAreHitOnConnectorsAndDropsTieToUnselectedItems) {
    CQelPDiagramAnchorPoint anchor;
    CQelPDiagramConnector* pConnector = nullptr;
    EXPECT_NE(0, host.container.HitTestAnchors(CQelPPoint(60, 25), anchor, pConnector));
    EXPECT_EQ(line, pConnector);
    EXPECT_TRUE(anchor == Tie(a, 11));
    EXPECT_EQ(0, host.container.HitTestAnchors(CQelPPoint(300, 200), anchor, pConnector));
    EXPECT_EQ(nullptr, pConnector);
    EXPECT_TRUE(anchor == Free(300, 200));

    const CQelPDiagramAnchorPoint onB = host.container.FindDropAnchor(CQelPPoint(230, 25), TRUE, TRUE);
    EXPECT_EQ(b->GetItemID(), onB.m_idObject);
    EXPECT_TRUE(host.container.FindDropAnchor(CQelPPoint(300, 200), TRUE, TRUE) == Free(300, 200));
    host.container.SetEditMode(TRUE);
    host.container.Select(b);
    ASSERT_TRUE(b->IsSelected());
    EXPECT_TRUE(host.container.FindDropAnchor(CQelPPoint(230, 25), TRUE, TRUE).IsFree());
    EXPECT_EQ(b->GetItemID(), host.container.FindDropAnchor(CQelPPoint(230, 25), FALSE, TRUE).m_idObject);
}

// An object that is no diagram item is still added but gets no number, and
// no number is used up for it.
TEST_F(Diagram, AddObjectOfAPlainVisualObjectAnswersNoNumber) {
    class Plain : public CQelPBaseVisualObject {
    public:
        void OnDraw(CQelPGraphicsManager*, const CQelPRect&, DWORD) override {}
    };
    const int before = host.container.GetCount();
    const CQelPDiagramItemID id = host.container.AddObject(new Plain);
    EXPECT_EQ(-1, id.m_nId);
    EXPECT_FALSE(id.m_bConnector);
    EXPECT_EQ(before + 1, host.container.GetCount());
    // It took no number: the next item gets the one after the connector's.
    EXPECT_EQ(CQelPDiagramItemID(4, FALSE), host.container.AddObject(NewItem(CQelPRect(0, 0, 5, 5))));
}
