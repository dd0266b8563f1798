// Shared pieces of the diagram tests: a recording manager that also keeps
// the points of every geometry and the format of every text it is asked to
// draw, a host window pair for a diagram container (the owner window and its
// parent, which receives the container's sent notifications), and a fake
// key state for the container's key-state seam.
#pragma once
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "CQelPDiagramConnector.h"
#include "CQelPDiagramShape.h"
#include "CQelPDiagramVisualContainer.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace diagramtest {

// A geometry as drawn: its class, closed flag and points (a complex
// geometry's start and every segment end; an ellipse's centre and radii as
// one point (rx, ry)).
struct Shape {
    std::string kind;
    bool closed = false;
    bool filled = false;
    std::vector<CQelPPoint> points;
};

struct TextCall {
    CString text;
    CQelPRect rect;
    int alignHorz;
    int alignVert;
    BOOL clip;
    CString family;
    int weight;
};

class CapturingManager : public RecordingGraphicsManager {
public:
    void DrawGeometry(const CQelPGeometry& g, const CQelPBrush& brush, double lineWidth = 1.0,
                      const CQelPStrokeStyle* pStyle = NULL) override {
        RecordingGraphicsManager::DrawGeometry(g, brush, lineWidth, pStyle);
        shapes.push_back(Capture(g, false));
    }
    void FillGeometry(const CQelPGeometry& g, const CQelPBrush& brush) override {
        RecordingGraphicsManager::FillGeometry(g, brush);
        shapes.push_back(Capture(g, true));
    }
    void DrawText(const CString& str, const CQelPRect& r, const CQelPTextFormat& tf, const CQelPBrush& br) override {
        RecordingGraphicsManager::DrawText(str, r, tf, br);
        texts.push_back({str, r, tf.GetTextAlignment(), tf.GetTextVerticalAlignment(), tf.IsClipText(),
                         tf.GetFontFamily(), tf.GetFontWeight()});
    }
    static Shape Capture(const CQelPGeometry& g, bool filled) {
        Shape s;
        s.filled = filled;
        s.kind = g.GetRuntimeClass()->m_lpszClassName;
        if (const CQelPComplexGeometry* p = dynamic_cast<const CQelPComplexGeometry*>(&g)) {
            s.closed = p->IsClosed() != FALSE;
            s.points.push_back(p->GetStart());
            const CObArray& segs = p->GetSegments();
            for (INT_PTR i = 0; i < segs.GetSize(); i++) {
                if (const CQelPLineSegment* l = dynamic_cast<const CQelPLineSegment*>(segs[i]))
                    s.points.push_back(l->m_Point);
                else if (const CQelPBezierSegment* b = dynamic_cast<const CQelPBezierSegment*>(segs[i]))
                    s.points.push_back(b->m_Point3);
            }
        } else if (const CQelPPolygonGeometry* p = dynamic_cast<const CQelPPolygonGeometry*>(&g)) {
            s.closed = p->IsClosed() != FALSE;
            for (INT_PTR i = 0; i < p->GetPoints().GetSize(); i++) s.points.push_back(p->GetPoints()[i]);
        } else if (const CQelPEllipseGeometry* p = dynamic_cast<const CQelPEllipseGeometry*>(&g)) {
            s.closed = true;
            s.points.push_back(p->GetEllipse().point);
            s.points.push_back(CQelPPoint(p->GetEllipse().radiusX, p->GetEllipse().radiusY));
        } else if (const CQelPSplineGeometry* p = dynamic_cast<const CQelPSplineGeometry*>(&g)) {
            s.closed = p->IsClosed() != FALSE;
            for (INT_PTR i = 0; i < p->GetPoints().GetSize(); i++) s.points.push_back(p->GetPoints()[i]);
        }
        return s;
    }
    std::vector<Shape> shapes;
    std::vector<TextCall> texts;
};

inline std::set<int>& KeysDown() {
    static std::set<int> keys;
    return keys;
}
inline SHORT WINAPI FakeKeyState(int vk) { return KeysDown().count(vk) != 0 ? (SHORT)0x8001 : 0; }

// The owner window (a child with control id 77 of a hidden top-level parent)
// and a diagram container on it, in edit mode with the key-state fake.
template <class Container = CQelPDiagramVisualContainer>
class DiagramHost {
public:
    DiagramHost() {
        HWND hwnd = ::CreateWindowEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, parent.Hwnd(), (HMENU)77,
                                     NULL, NULL);
        owner.Attach(hwnd);
        container.SetOwner(&owner);
        container.SetRect(CQelPRect(0, 0, 400, 300));
        CQelPVisualContainer::s_pfnGetAsyncKeyState = FakeKeyState;
        KeysDown().clear();
    }
    ~DiagramHost() {
        container.RemoveAll();
        CQelPVisualContainer::s_pfnGetAsyncKeyState = ::GetAsyncKeyState;
        KeysDown().clear();
        HWND hwnd = owner.Detach();
        ::DestroyWindow(hwnd);
    }
    TestWindow parent;
    CWnd owner;
    Container container;
};

inline CQelPDiagramVisualObject* NewItem(const CQelPRect& r) {
    CQelPDiagramVisualObject* p = new CQelPDiagramVisualObject;
    p->SetRect(r);
    return p;
}

// A connector whose anchors are given in order (tied or free).
template <class Connector = CQelPDiagramConnector>
Connector* NewConnector(std::initializer_list<CQelPDiagramAnchorPoint> anchors) {
    Connector* p = new Connector;
    for (const CQelPDiagramAnchorPoint& a : anchors) p->AddAnchor(a);
    return p;
}

inline CQelPDiagramAnchorPoint Tie(const CQelPDiagramVisualObject* p, UINT port) {
    return CQelPDiagramAnchorPoint(p->GetItemID().m_nId, p->GetItemID().m_bConnector, port);
}
inline CQelPDiagramAnchorPoint Free(double x, double y) { return CQelPDiagramAnchorPoint::FromPoint(CQelPPoint(x, y)); }

}  // namespace diagramtest
