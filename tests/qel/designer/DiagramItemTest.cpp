// Diagram items: ports and their hit test, default brushes, the text data's
// default font, measuring and drawing fallbacks, and the in-place editor of
// an item's text (rectangle, styles, accepting, rejecting, notifications).
#include <windows.h>

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DiagramTestSupport.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

using namespace diagramtest;

namespace {

class MinSizeItem : public CQelPDiagramVisualObject {
public:
    CQelPSize GetMinSize() const override { return CQelPSize(50, 50); }
};

std::map<UINT, CQelPPoint> Ports(const CQelPDiagramVisualObject& item) {
    std::map<UINT, CQelPPoint> m;
    for (UINT port = 0; port < 64; port++) {
        CQelPPoint pt;
        if (item.LookupConnectionPort(port, pt)) m[port] = pt;
    }
    return m;
}

bool SameColor(const CQelPColor& c, double r, double g, double b, double a = 1.0) {
    return std::fabs(c.r - r) < 1e-7 && std::fabs(c.g - g) < 1e-7 && std::fabs(c.b - b) < 1e-7 &&
           std::fabs(c.a - a) < 1e-7;
}

}  // namespace

TEST(DiagramItem, NinePortsAtCentreSidesAndCorners) {
    CQelPDiagramVisualObject item;
    item.SetRect(CQelPRect(10, 20, 110, 60));
    const std::map<UINT, CQelPPoint> expected = {
        {1, {60, 40}},   {10, {10, 40}}, {11, {110, 40}}, {12, {60, 20}},  {13, {10, 20}},
        {14, {110, 20}}, {15, {60, 60}}, {16, {10, 60}},  {17, {110, 60}},
    };
    EXPECT_EQ(expected, Ports(item));
}

TEST(DiagramItem, RectangleBelowTheMinimumKeepsTheOldPorts) {
    MinSizeItem item;
    item.SetRect(CQelPRect(0, 0, 100, 100));
    const std::map<UINT, CQelPPoint> before = Ports(item);
    item.SetRect(CQelPRect(0, 0, 40, 40));
    EXPECT_EQ(before, Ports(item));
    CQelPPoint pt;
    ASSERT_TRUE(item.LookupConnectionPort(17, pt));
    EXPECT_EQ(CQelPPoint(100, 100), pt);

    CQelPDiagramVisualObject flat;  // no minimum: a line still has nine ports
    flat.SetRect(CQelPRect(30, 0, 30, 50));
    EXPECT_EQ(9u, Ports(flat).size());
    for (const auto& p : Ports(flat)) EXPECT_EQ(30.0, p.second.x) << p.first;
}

TEST(DiagramItem, PortBoxesIncludeTheirEdgesElseInsideOrOutside) {
    CQelPDiagramVisualObject item;
    item.SetRect(CQelPRect(10, 20, 110, 60));
    struct Case {
        double x, y;
        UINT port;
    } cases[] = {
        {14, 24, 13},                                                          // corner of the top-left box
        {6, 40, 10},  {114, 44, 11}, {60, 16, 12}, {56, 64, 15}, {15, 40, 1},  // inside, no box
        {110, 30, 1},                                                          // on the border between boxes
        {5, 40, 0},   {60, 65, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.port, item.HitTestConnectionPort(CQelPPoint(c.x, c.y))) << c.x << "," << c.y;
}

TEST(DiagramItem, DefaultsOfItemsAndConnectors) {
    CQelPDiagramVisualObject item;
    EXPECT_TRUE(SameColor(item.GetOutlineBrush().GetColor(), 0.4117647, 0.4117647, 0.4117647));
    EXPECT_DOUBLE_EQ(0.8, item.GetOutlineBrush().GetOpacity());
    EXPECT_TRUE(SameColor(item.GetFillBrush().GetColor(), 0.4117647, 0.4117647, 0.4117647));
    EXPECT_DOUBLE_EQ(0.2, item.GetFillBrush().GetOpacity());
    EXPECT_TRUE(item.GetShadowBrush().IsEmpty());
    EXPECT_DOUBLE_EQ(1.0, item.GetThickness());
    EXPECT_EQ(CQelPDiagramItemID(-1, FALSE), item.GetItemID());

    CQelPDiagramConnector line;
    EXPECT_TRUE(SameColor(line.GetOutlineBrush().GetColor(), 0.5019608, 0.5019608, 0.5019608));
    EXPECT_DOUBLE_EQ(1.0, line.GetOutlineBrush().GetOpacity());
    EXPECT_EQ(1, line.GetCurveType());
    EXPECT_EQ(11.0, line.GetStartArrow().dblLength);
    EXPECT_EQ(3.0, line.GetFinishArrow().dblWidth);
    EXPECT_EQ(-1, line.GetDraggedIndex());

    CQelPDiagramShelfConnector shelf;
    EXPECT_EQ(0, shelf.GetCurveType());
    EXPECT_EQ(10.0, shelf.GetShelfOffset());
    CQelPDiagramElbowConnector elbow;
    EXPECT_EQ(1, elbow.GetCurveType());
    EXPECT_EQ(0, elbow.GetOrientation());

    CQelPDiagramImageObject image;
    EXPECT_TRUE(image.GetFillBrush().IsEmpty());
    EXPECT_TRUE(image.GetOutlineBrush().IsEmpty());
    EXPECT_TRUE(image.IsKeepAspect());

    CQelPDiagramTableShape table;
    EXPECT_FALSE(table.IsCaptionShown());
    EXPECT_FALSE(table.IsConnectionMarkers());
}

TEST(DiagramItem, AnchorsCompareTiesAndFreePositions) {
    EXPECT_EQ(CQelPDiagramAnchorPoint(3, FALSE, 11),
              CQelPDiagramAnchorPoint(CQelPDiagramItemID(3), 11, CQelPPoint(5, 5)));
    EXPECT_NE(CQelPDiagramAnchorPoint(3, FALSE, 11), CQelPDiagramAnchorPoint(3, TRUE, 11));
    EXPECT_EQ(Free(1, 2), Free(1, 2));
    EXPECT_NE(Free(1, 2), Free(1, 3));
}

namespace {
BOOL AFXAPI RefuseEveryTextCopy(size_t, BOOL, LONG) { return FALSE; }
}  // namespace

// A text label whose copy cannot be allocated answers NULL; the memory
// exception escaped to the caller before.
TEST(DiagramText, CopyThatCannotBeAllocatedIsNull) {
    CQelPDiagramTextDataObject text(L"abc", CQelPColor(1, 0, 0));
    const AFX_ALLOC_HOOK pfnOld = AfxSetAllocHook(RefuseEveryTextCopy);
    CQelPVisualDataObject* p = NULL;
    bool bThrew = false;
    try {
        p = text.CreateCopy();
    } catch (CException* e) {
        e->Delete();
        bThrew = true;
    }
    AfxSetAllocHook(pfnOld);
    EXPECT_FALSE(bThrew);
    EXPECT_EQ(nullptr, p);
    delete p;
    std::unique_ptr<CQelPVisualDataObject> copy(text.CreateCopy());
    auto* pText = dynamic_cast<CQelPDiagramTextDataObject*>(copy.get());
    ASSERT_NE(nullptr, pText);
    EXPECT_EQ(L"abc", pText->GetText());
}

TEST(DiagramText, DefaultFormatIsTheBoldFontCentred) {
    CQelPDiagramTextDataObject text(L"abc", CQelPColor(1, 0, 0));
    CapturingManager gm;
    text.GetTextSize(&gm, NULL);
    LOGFONT lf = {};
    ::GetObject(g_QelGlobalData.fontBold.GetSafeHandle(), sizeof(lf), &lf);
    EXPECT_EQ(CString(lf.lfFaceName), text.GetTextFormat().GetFontFamily());
    EXPECT_EQ(lf.lfWeight, text.GetTextFormat().GetFontWeight());
    EXPECT_EQ(2, text.GetTextFormat().GetTextAlignment());
    EXPECT_EQ(2, text.GetTextFormat().GetTextVerticalAlignment());
}

TEST(DiagramText, TooWideDrawsLeadingTooTallDrawsTop) {
    // The recording manager measures 8 units a character and 12 high.
    struct Case {
        CQelPRect rect;
        int horz, vert;
    } cases[] = {
        {{0, 0, 100, 30}, 2, 2},
        {{0, 0, 20, 30}, 0, 2},
        {{0, 0, 100, 10}, 2, 0},
    };
    for (const Case& c : cases) {
        CQelPDiagramTextDataObject text(L"abc", CQelPColor(0, 0, 0));
        CapturingManager gm;
        text.OnDraw(&gm, c.rect, c.rect);
        ASSERT_EQ(1u, gm.texts.size());
        EXPECT_EQ(c.horz, gm.texts[0].alignHorz) << c.rect.right;
        EXPECT_EQ(c.vert, gm.texts[0].alignVert) << c.rect.bottom;
        EXPECT_TRUE(gm.texts[0].clip);
        EXPECT_EQ(2, text.GetTextFormat().GetTextAlignment());  // the text's own format is untouched
    }
    CQelPDiagramTextDataObject empty;
    CapturingManager gm;
    empty.OnDraw(&gm, CQelPRect(0, 0, 100, 30), CQelPRect(0, 0, 100, 30));
    EXPECT_TRUE(gm.texts.empty());
}

TEST(DiagramText, WrappingTextOfANarrowOwnerIsMeasuredAsOneLine) {
    struct WidthManager : CapturingManager {
        CQelPSize GetTextSize(const CString& s, const CQelPTextFormat& tf, double w, BOOL) override {
            widths.push_back(w);
            wraps.push_back(tf.IsWordWrap());
            return CQelPSize(8.0 * s.GetLength(), 12.0);
        }
        std::vector<double> widths;
        std::vector<BOOL> wraps;
    } gm;
    CQelPDiagramTextDataObject text(L"some words", CQelPColor(0, 0, 0));
    CQelPTextFormat tf(L"Liberation Sans", 12);
    tf.SetWordWrap(TRUE);
    text.SetTextFormat(tf);
    CQelPDiagramVisualObject wide, narrow;
    wide.SetRect(CQelPRect(0, 0, 50, 20));
    narrow.SetRect(CQelPRect(0, 0, 4, 20));
    text.GetTextSize(&gm, &wide);
    text.GetTextSize(&gm, &narrow);
    EXPECT_EQ((std::vector<double>{46.0, 0.0}), gm.widths);
    EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE}), gm.wraps);
}

TEST(DiagramItem, CopyFromTakesLooksButNotIdentityPortsOrEdges) {
    DiagramHost<> host;
    CQelPDiagramVisualObject* a = NewItem(CQelPRect(10, 10, 60, 40));
    CQelPDiagramVisualObject* b = NewItem(CQelPRect(200, 10, 260, 40));
    host.container.AddDiagramObject(a);
    host.container.AddDiagramObject(b);
    host.container.AddDiagramObject(NewConnector({Tie(a, 11), Tie(b, 10)}));
    a->SetFillBrush(CQelPBrush(CQelPColor(1, 0, 0), 0.5));
    a->SetThickness(3.0);
    a->AddData(new CQelPDiagramTextDataObject(L"hi", CQelPColor(0, 0, 1)));
    std::unique_ptr<CQelPBaseVisualObject> copy(a->CreateCopy());
    CQelPDiagramVisualObject* c = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(c->GetFillBrush().IsEqual(a->GetFillBrush()));
    EXPECT_EQ(3.0, c->GetThickness());
    EXPECT_EQ(L"hi", c->GetTextData(2)->GetText());
    EXPECT_EQ(CQelPDiagramItemID(), c->GetItemID());
    EXPECT_EQ(0, c->GetConnectionPortCount());
    EXPECT_TRUE(c->GetIncidentEdges().IsEmpty());
    EXPECT_EQ(1, (int)a->GetIncidentEdges().GetCount());
}

// --- in-place editing ------------------------------------------------------------

namespace {

class EditFixture : public ::testing::Test {
protected:
    void SetUp() override {
        item = NewItem(CQelPRect(10, 20, 110, 60));
        text = new CQelPDiagramTextDataObject(L"old", CQelPColor(0, 0, 0));
        item->AddData(text);
        host.container.AddDiagramObject(item);
        text->SetMeasuredSize(CQelPSize(30, 12));
    }
    CRect EditRect() const {
        CRect r;
        ::GetWindowRect(item->GetInplaceEdit()->GetSafeHwnd(), &r);
        ::MapWindowPoints(NULL, host.owner.GetSafeHwnd(), (POINT*)&r, 2);
        return r;
    }
    void Type(const wchar_t* s) { item->GetInplaceEdit()->SetWindowText(s); }

    DiagramHost<> host;
    CQelPDiagramVisualObject* item = nullptr;
    CQelPDiagramTextDataObject* text = nullptr;
};

}  // namespace

TEST_F(EditFixture, EditorRectangleAndStylesFollowTheFormat) {
    struct Case {
        BOOL wrap;
        int horz, vert;
        CRect rect;
        DWORD style, absent;
    } cases[] = {
        {FALSE, 0, 0, {12, 23, 108, 35}, ES_AUTOHSCROLL | ES_AUTOVSCROLL, ES_MULTILINE | ES_RIGHT | ES_CENTER},
        {FALSE, 1, 1, {12, 47, 108, 59}, ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_RIGHT, ES_MULTILINE | ES_CENTER},
        {TRUE, 2, 2, {12, 35, 108, 47}, ES_MULTILINE | ES_AUTOVSCROLL | ES_CENTER, ES_AUTOHSCROLL | ES_RIGHT},
    };
    for (const Case& c : cases) {
        CQelPTextFormat tf(L"Liberation Sans", 12);
        tf.SetWordWrap(c.wrap);
        tf.SetTextAlignment(c.horz);
        tf.SetTextVerticalAlignment(c.vert);
        text->SetTextFormat(tf);
        ASSERT_TRUE(item->BeginInplaceEdit(CQelPPoint(50, 40)));
        CWnd* pEdit = item->GetInplaceEdit();
        ASSERT_NE(nullptr, pEdit);
        EXPECT_EQ(1, pEdit->GetDlgCtrlID());
        EXPECT_EQ(c.rect, EditRect()) << c.horz;
        const DWORD style = (DWORD)::GetWindowLong(pEdit->GetSafeHwnd(), GWL_STYLE);
        EXPECT_EQ(c.style, style & c.style) << c.horz;
        EXPECT_EQ(0u, style & c.absent) << c.horz;
        CString str;
        pEdit->GetWindowText(str);
        EXPECT_EQ(L"old", str);
        DWORD from = 1, to = 0;
        pEdit->SendMessage(EM_GETSEL, (WPARAM)&from, (LPARAM)&to);
        EXPECT_EQ(0u, from);
        EXPECT_EQ(3u, to);
        EXPECT_EQ(2, item->GetEditedTextCode());
        EXPECT_TRUE(item->EndInplaceEdit());
        EXPECT_EQ(nullptr, item->GetInplaceEdit());
        EXPECT_EQ(-1, item->GetEditedTextCode());
    }
}

TEST_F(EditFixture, SameTextIsAcceptedWithoutANotification) {
    MessageRecorder rec(host.owner.GetSafeHwnd());
    ASSERT_TRUE(item->BeginInplaceEdit(CQelPPoint(50, 40)));
    EXPECT_TRUE(item->ValidateInplaceEdit());
    EXPECT_TRUE(item->UpdateTextFromInplaceEdit());
    item->EndInplaceEdit();
    FlushEvents();
    EXPECT_EQ(0, rec.Count(QelM_DIAGRAM_ITEM_CHANGED));
}

// While the editor is open the pointer over it (its window rectangle in the
// owner's client area, less the container rectangle's corner) is the arrow;
// anywhere else the item's own cursor rule answers.
TEST(DiagramItem, ThePointerOverTheOpenEditorIsTheArrow) {
    class CursorItem : public CQelPDiagramVisualObject {
    public:
        BOOL OnSetMouseCursor(const CQelPPoint& pt) override {
            asked.push_back(pt);
            return FALSE;
        }
        std::vector<CQelPPoint> asked;
    };
    DiagramHost<> host;
    host.container.SetRect(CQelPRect(20, 10, 420, 310));
    CursorItem* item = new CursorItem;
    item->SetRect(CQelPRect(30, 20, 130, 60));
    CQelPDiagramTextDataObject* text = new CQelPDiagramTextDataObject(L"old", CQelPColor(0, 0, 0));
    item->AddData(text);
    host.container.AddDiagramObject(item);
    text->SetTextFormat(CQelPTextFormat(L"Liberation Sans", 12));
    text->SetMeasuredSize(CQelPSize(30, 12));

    item->OnMouseMove(CQelPPoint(50, 20));  // no editor yet
    ASSERT_EQ(1u, item->asked.size());
    ASSERT_TRUE(item->BeginInplaceEdit(CQelPPoint(50, 40)));
    CRect r;
    ::GetWindowRect(item->GetInplaceEdit()->GetSafeHwnd(), &r);
    ::MapWindowPoints(NULL, host.owner.GetSafeHwnd(), (POINT*)&r, 2);
    ASSERT_EQ(CRect(32, 23, 128, 35), r);

    ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    item->OnMouseMove(CQelPPoint(50, 20));  // over the editor once shifted by (-20, -10)
    EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), ::GetCursor());
    EXPECT_EQ(1u, item->asked.size());
    item->OnMouseMove(CQelPPoint(50, 30));  // over the window, not over the shifted rectangle
    ASSERT_EQ(2u, item->asked.size());
    EXPECT_EQ(CQelPPoint(50, 30), item->asked.back());
    item->EndInplaceEdit();
}

TEST(DiagramItem, WithoutTextNoEditorOpens) {
    DiagramHost<> host;
    CQelPDiagramVisualObject* item = NewItem(CQelPRect(10, 20, 110, 60));
    host.container.AddDiagramObject(item);
    EXPECT_FALSE(item->BeginInplaceEdit(CQelPPoint(50, 40)));
    EXPECT_EQ(nullptr, item->GetInplaceEdit());
}

// An anchor for a port: tied to the numbered item at the port's position;
// free at the port for an item without a number; for a port the item lacks,
// free at the given point or else at the item's centre.
TEST(DiagramItem, AnchorForAPortTiesOrFallsBackToAFreePoint) {
    CQelPDiagramVisualObject loose;
    loose.SetRect(CQelPRect(10, 10, 60, 40));
    const CQelPDiagramAnchorPoint atPort = loose.GetAnchorForPort(11);
    EXPECT_TRUE(atPort.IsFree());
    EXPECT_EQ(CQelPPoint(60, 25), atPort.m_ptNullAnchor);

    DiagramHost<> host;
    CQelPDiagramVisualObject* item = NewItem(CQelPRect(10, 10, 60, 40));
    host.container.AddDiagramObject(item);
    const CQelPDiagramAnchorPoint tied = item->GetAnchorForPort(12);
    EXPECT_EQ(item->GetItemID(), tied.m_idObject);
    EXPECT_EQ(12u, tied.m_nConnectionPort);
    EXPECT_EQ(CQelPPoint(35, 10), tied.m_ptNullAnchor);

    const CQelPPoint given(3, 4);
    EXPECT_TRUE(item->GetAnchorForPort(99, &given) == Free(3, 4));
    EXPECT_TRUE(item->GetAnchorForPort(99) == Free(35, 25));
}

// A plain item draws in the static pass only: its rounded box of radius 5,
// filled dim grey at 0.2 and outlined at 0.8, the outline as wide as the
// thickness times the mean scale. Its one text has code 2 everywhere and the
// object's rectangle.
TEST(DiagramItem, PlainItemDrawsARoundedBoxAndHasOneTextEverywhere) {
    CQelPDiagramVisualObject item;
    item.SetRect(CQelPRect(10, 10, 60, 40));
    item.SetScaleRatio(CQelPSize(2, 1));
    {
        RecordingGraphicsManager gm;
        item.OnDraw(&gm, CQelPRect(0, 0, 100, 100), 2);
        EXPECT_TRUE(gm.calls.empty());
    }
    RecordingGraphicsManager gm;
    item.OnDraw(&gm, CQelPRect(0, 0, 100, 100), 1);
    ASSERT_EQ((std::vector<std::string>{"FillRoundedRectangle", "DrawRoundedRectangle"}), gm.Names());
    EXPECT_EQ((std::vector<double>{10, 10, 60, 40, 5, 5}), gm.calls[0].args);
    EXPECT_EQ(RGB(105, 105, 105), gm.calls[0].colors[0]);
    EXPECT_NEAR(0.2, gm.calls[0].opacities[0], 1e-6);
    EXPECT_EQ((std::vector<double>{10, 10, 60, 40, 5, 5, 1.5}), gm.calls[1].args);
    EXPECT_EQ(RGB(105, 105, 105), gm.calls[1].colors[0]);
    EXPECT_NEAR(0.8, gm.calls[1].opacities[0], 1e-6);

    EXPECT_EQ(nullptr, item.GetTextData(2));
    CQelPDiagramTextDataObject* text = new CQelPDiagramTextDataObject(L"t", CQelPColor(RGB(0, 0, 0)));
    item.AddData(new CQelPVisualDataObject(1.0));
    item.AddData(text);
    EXPECT_EQ(2, item.HitTestText(CQelPPoint(500, 500)));
    EXPECT_EQ(text, item.GetTextData(7));
    CQelPRect r;
    EXPECT_TRUE(item.GetTextRect(2, r));
    EXPECT_EQ(CQelPRect(10, 10, 60, 40), r);
}

// A new scale ratio scales the format of every text by the vertical ratio.
TEST(DiagramItem, ScaleRatioScalesTheTextsByHeight) {
    CQelPDiagramVisualObject item;
    CQelPDiagramTextDataObject* one = new CQelPDiagramTextDataObject(L"a", CQelPColor(RGB(0, 0, 0)));
    CQelPDiagramTextDataObject* two = new CQelPDiagramTextDataObject(L"b", CQelPColor(RGB(0, 0, 0)));
    one->SetTextFormat(CQelPTextFormat(L"Arial", 10));
    two->SetTextFormat(CQelPTextFormat(L"Arial", 14));
    item.AddData(one);
    item.AddData(two);
    item.SetScaleRatio(CQelPSize(5, 2));
    item.OnScaleRatioChanged(CQelPSize(1, 1));
    EXPECT_NEAR(20.0, one->GetTextFormat().GetFontSize(), 1e-3);
    EXPECT_NEAR(28.0, two->GetTextFormat().GetFontSize(), 1e-3);
}

// A connector end is recorded once per port and connector; removing one
// takes only the entry of that port and connector.
TEST(DiagramItem, IncidentEdgesAreKeptOncePerPortAndConnector) {
    CQelPDiagramVisualObject item;
    const CQelPDiagramItemID c7(7, TRUE), c8(8, TRUE);
    item.AddIncidentEdge(11, c7);
    item.AddIncidentEdge(11, c7);
    item.AddIncidentEdge(10, c7);
    item.AddIncidentEdge(11, c8);
    EXPECT_EQ(3, (int)item.GetIncidentEdges().GetCount());
    item.RemoveIncidentEdge(11, c7);
    item.RemoveIncidentEdge(12, c8);  // no such entry
    ASSERT_EQ(2, (int)item.GetIncidentEdges().GetCount());
    std::vector<std::pair<UINT, int>> left;
    for (POSITION pos = item.GetIncidentEdges().GetHeadPosition(); pos != NULL;) {
        const CQelPDiagramVisualObject::IncidentEdge& e = item.GetIncidentEdges().GetNext(pos);
        left.push_back({e.nPort, e.idConnector.m_nId});
    }
    EXPECT_EQ((std::vector<std::pair<UINT, int>>{{10, 7}, {11, 8}}), left);
}
