// The recording graphics manager of the tests.
#include <windows.h>

#include <cstring>

#include "QelNoColor.h"
#include "RecordingGraphicsManager.h"

UINT_PTR RecordingGraphicsManager::s_nextHandle = 0x1000;

RecordingGraphicsManager::RecordingGraphicsManager() { m_nType = 1; }

RecordingGraphicsManager::RecordingGraphicsManager(const CQelPRect& rect, CQelPImage* pImageDest)
    : CQelPGraphicsManager(rect, pImageDest) {
    m_nType = 1;
}

RecordingGraphicsManager::~RecordingGraphicsManager() { CleanResources(FALSE); }

int RecordingGraphicsManager::Count(const char* name) const {
    int n = 0;
    for (const Call& c : calls) n += c.name == name ? 1 : 0;
    return n;
}

const RecordingGraphicsManager::Call* RecordingGraphicsManager::Find(const char* name, int n) const {
    for (const Call& c : calls) {
        if (c.name == name && n-- == 0) return &c;
    }
    return nullptr;
}

std::vector<std::string> RecordingGraphicsManager::Names() const {
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.name);
    return names;
}

BOOL RecordingGraphicsManager::IsListed(const CQelPGraphicsResource* p) const {
    return m_lstRes.Find(const_cast<CQelPGraphicsResource*>(p)) != NULL;
}

RecordingGraphicsManager::Call& RecordingGraphicsManager::Log(const char* name, std::initializer_list<double> args) {
    Call call;
    call.name = name;
    call.args.assign(args.begin(), args.end());
    call.rectGradient = m_rectGradient;
    calls.push_back(call);
    return calls.back();
}

void RecordingGraphicsManager::AddBrush(Call& call, const CQelPBrush& brush) {
    call.colors.push_back(brush.IsEmpty() ? QelNoColor : (COLORREF)brush.GetColor());
    call.types.push_back(brush.GetGradientType());
    call.opacities.push_back(brush.GetOpacity());
    if (!brush.IsEmpty()) CreateBrush(const_cast<CQelPBrush&>(brush));
}

void RecordingGraphicsManager::AddGeometry(Call& call, const CQelPGeometry& geometry) {
    call.geometry = geometry.GetRuntimeClass()->m_lpszClassName;
    if (const CQelPComplexGeometry* p = dynamic_cast<const CQelPComplexGeometry*>(&geometry)) {
        call.args.push_back(p->GetStart().x);
        call.args.push_back(p->GetStart().y);
        call.args.push_back((double)p->GetSegments().GetSize());
    } else if (const CQelPEllipseGeometry* p = dynamic_cast<const CQelPEllipseGeometry*>(&geometry)) {
        const CQelPEllipse& e = p->GetEllipse();
        call.args.insert(call.args.end(), {e.point.x, e.point.y, e.radiusX, e.radiusY});
    } else if (const CQelPRectangleGeometry* p = dynamic_cast<const CQelPRectangleGeometry*>(&geometry)) {
        const CQelPRect& r = p->GetRectangle();
        call.args.insert(call.args.end(), {r.left, r.top, r.right, r.bottom});
    } else if (const CQelPPolygonGeometry* p = dynamic_cast<const CQelPPolygonGeometry*>(&geometry)) {
        call.args.push_back((double)p->GetPoints().GetSize());
    }
    CreateGeometry(const_cast<CQelPGeometry&>(geometry));
}

LPVOID RecordingGraphicsManager::Realise(CQelPGraphicsResource& res, Kind kind) {
    if (res.GetHandle() != NULL && res.GetManager() == GetRoot()) return res.GetHandle();
    LPVOID handle = (LPVOID)(s_nextHandle++);
    created[kind]++;
    AttachResource(&res, this, handle);
    return handle;
}

BOOL RecordingGraphicsManager::Release(CQelPGraphicsResource& res, Kind kind) {
    destroyed[kind]++;
    AttachResource(&res, NULL, NULL);
    return TRUE;
}

CQelPGraphicsManager* RecordingGraphicsManager::CreateOffScreenManager(const CQelPRect& rect, CQelPImage* pImageDest) {
    if (rect.IsRectEmpty()) return NULL;
    RecordingGraphicsManager* pChild = new RecordingGraphicsManager(rect, pImageDest);
    pChild->m_pParent = this;
    pChild->m_nSupportedFeatures = m_nSupportedFeatures;
    pChild->m_bAlphaTarget = m_bAlphaTarget;
    pChild->BeginDraw();
    return pChild;
}

BOOL RecordingGraphicsManager::BeginDraw() {
    Log("BeginDraw", {});
    if (inPass) return FALSE;
    inPass = TRUE;
    return TRUE;
}

void RecordingGraphicsManager::EndDraw() {
    Log("EndDraw", {});
    if (inPass && m_pImageDest != NULL) CreateImage(*m_pImageDest);
    inPass = FALSE;
}

void RecordingGraphicsManager::Clear(const CQelPColor& clr) {
    Call& c = Log("Clear", {});
    c.colors.push_back(clr.IsEmpty() ? QelNoColor : (COLORREF)clr);
}

void RecordingGraphicsManager::DrawLine(const CQelPPoint& p1, const CQelPPoint& p2, const CQelPBrush& brush,
                                        double lineWidth, const CQelPStrokeStyle*) {
    AddBrush(Log("DrawLine", {p1.x, p1.y, p2.x, p2.y, lineWidth}), brush);
}

void RecordingGraphicsManager::DrawLines(const CQelPPointsArray& pts, const CQelPBrush& brush, double lineWidth,
                                         const CQelPStrokeStyle* pStyle) {
    Call& c = Log("DrawLines", {});
    for (INT_PTR i = 0; i < pts.GetSize(); i++) c.args.insert(c.args.end(), {pts[i].x, pts[i].y});
    c.args.push_back(lineWidth);
    if (pStyle != NULL)
        c.args.insert(c.args.end(),
                      {(double)pStyle->GetStartCap(), (double)pStyle->GetEndCap(), (double)pStyle->GetDashCap(),
                       (double)pStyle->GetLineJoin(), (double)pStyle->GetMiterLimit(), (double)pStyle->GetDashStyle()});
    AddBrush(c, brush);
}

void RecordingGraphicsManager::DrawScatter(const CQelPPointsArray& pts, const CQelPBrush& brush, double size) {
    AddBrush(Log("DrawScatter", {(double)pts.GetSize(), size}), brush);
}

void RecordingGraphicsManager::DrawRectangle(const CQelPRect& r, const CQelPBrush& brush, double lineWidth,
                                             const CQelPStrokeStyle* pStyle) {
    Call& c = Log("DrawRectangle", {r.left, r.top, r.right, r.bottom, lineWidth});
    if (pStyle != NULL) c.dashStyle = pStyle->GetDashStyle();
    AddBrush(c, brush);
}

void RecordingGraphicsManager::FillRectangle(const CQelPRect& r, const CQelPBrush& brush) {
    AddBrush(Log("FillRectangle", {r.left, r.top, r.right, r.bottom}), brush);
}

void RecordingGraphicsManager::DrawRoundedRectangle(const CQelPRoundedRect& r, const CQelPBrush& brush,
                                                    double lineWidth, const CQelPStrokeStyle* pStyle) {
    Call& c = Log("DrawRoundedRectangle",
                  {r.rect.left, r.rect.top, r.rect.right, r.rect.bottom, r.radiusX, r.radiusY, lineWidth});
    if (pStyle != NULL) c.dashStyle = pStyle->GetDashStyle();
    AddBrush(c, brush);
}

void RecordingGraphicsManager::FillRoundedRectangle(const CQelPRoundedRect& r, const CQelPBrush& brush) {
    AddBrush(Log("FillRoundedRectangle", {r.rect.left, r.rect.top, r.rect.right, r.rect.bottom, r.radiusX, r.radiusY}),
             brush);
}

void RecordingGraphicsManager::DrawEllipse(const CQelPEllipse& e, const CQelPBrush& brush, double lineWidth,
                                           const CQelPStrokeStyle*) {
    AddBrush(Log("DrawEllipse", {e.point.x, e.point.y, e.radiusX, e.radiusY, lineWidth}), brush);
}

void RecordingGraphicsManager::FillEllipse(const CQelPEllipse& e, const CQelPBrush& brush) {
    AddBrush(Log("FillEllipse", {e.point.x, e.point.y, e.radiusX, e.radiusY}), brush);
}

void RecordingGraphicsManager::DrawArc(const CQelPPoint& p1, const CQelPPoint& p2, const CQelPSize& r, BOOL bCw,
                                       BOOL bLarge, const CQelPBrush& brush, double lineWidth,
                                       const CQelPStrokeStyle*) {
    AddBrush(Log("DrawArcPoints", {p1.x, p1.y, p2.x, p2.y, r.width, r.height, (double)bCw, (double)bLarge, lineWidth}),
             brush);
}

void RecordingGraphicsManager::DrawArc(const CQelPEllipse& e, double a, double b, BOOL bCw, const CQelPBrush& brush,
                                       double lineWidth, const CQelPStrokeStyle*) {
    AddBrush(Log("DrawArc", {e.point.x, e.point.y, e.radiusX, e.radiusY, a, b, (double)bCw, lineWidth}), brush);
}

void RecordingGraphicsManager::DrawGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush, double lineWidth,
                                            const CQelPStrokeStyle*) {
    Call& c = Log("DrawGeometry", {lineWidth});
    AddGeometry(c, geometry);
    AddBrush(c, brush);
}

void RecordingGraphicsManager::FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) {
    Call& c = Log("FillGeometry", {});
    AddGeometry(c, geometry);
    AddBrush(c, brush);
}

void RecordingGraphicsManager::DrawImage(const CQelPImage& image, const CQelPPoint& pt, const CQelPSize& size,
                                         double opacity, BOOL, const CQelPRect& src) {
    Log("DrawImage", {pt.x, pt.y, size.width, size.height, opacity, src.left, src.top, src.right, src.bottom}).imageId =
        image.GetResourceID();
    CreateImage(const_cast<CQelPImage&>(image));
}

void RecordingGraphicsManager::DrawText(const CString& strText, const CQelPRect& r, const CQelPTextFormat& tf,
                                        const CQelPBrush& brush) {
    Call& c = Log("DrawText", {r.left, r.top, r.right, r.bottom, (double)strText.GetLength()});
    c.text = strText;
    c.fontSize = tf.GetFontSize();
    c.underline = tf.IsUnderline();
    c.angle = tf.GetDrawingAngle();
    c.alignHorz = tf.GetTextAlignment();
    c.alignVert = tf.GetTextVerticalAlignment();
    CreateTextFormat(const_cast<CQelPTextFormat&>(tf));
    AddBrush(c, brush);
}

CQelPSize RecordingGraphicsManager::GetTextSize(const CString& strText, const CQelPTextFormat&, double dblWidth, BOOL) {
    measureWidths.push_back(dblWidth);
    return CQelPSize(8.0 * strText.GetLength(), 12.0);
}

void RecordingGraphicsManager::SetClipArea(const CQelPGeometry& geometry, int nFlags) {
    Call& c = Log("SetClipArea", {});
    c.mode = nFlags;
    AddGeometry(c, geometry);
}

void RecordingGraphicsManager::CombineGeometry(CQelPGeometry& dest, const CQelPGeometry& src1,
                                               const CQelPGeometry& src2, int nMode) {
    Call& c = Log("CombineGeometry", {});
    c.mode = nMode;
    CreateGeometry(const_cast<CQelPGeometry&>(src1));
    CreateGeometry(const_cast<CQelPGeometry&>(src2));
    dest.Destroy(TRUE);
    CreateGeometry(dest);
}

void RecordingGraphicsManager::GetGeometryBoundingRect(const CQelPGeometry& geometry, CQelPRect& rect) {
    rect = CQelPRect();
    if (const CQelPRectangleGeometry* p = dynamic_cast<const CQelPRectangleGeometry*>(&geometry))
        rect = p->GetRectangle();
    else if (const CQelPEllipseGeometry* p = dynamic_cast<const CQelPEllipseGeometry*>(&geometry))
        rect = p->GetEllipse().GetRect();
}

BOOL RecordingGraphicsManager::CopyImage(CQelPImage& src, CQelPImage& dest, const CQelPRect&) {
    Log("CopyImage", {});
    CreateImage(src);
    if (dest.GetHandle() != NULL) Release(dest, kImage);
    created[kImage]++;
    AttachResource(&dest, this, (LPVOID)(s_nextHandle++));
    return TRUE;
}
