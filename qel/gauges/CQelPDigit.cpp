// The seven-segment renderer: designs kept as data, size selection, drawing.
#include <windows.h>

#include <math.h>
#include <stdio.h>

#include "CQelPDigit.h"
#include "QelGeometryMath.h"

namespace {

// Segment designs, smallest first: segments separated by ";", points "(x,y)"
// in design units, y downward, in drawing order.
const char* const kGdiDesigns[5] = {
    "(0,4) (0,0); (1,0) (5,0); (5,1) (5,5); (5,6) (5,10); (4,10) (0,10); (0,9) (0,5); (1,5) (5,5)",
    "(0,0) (2,2) (2,6) (0,8); (1,0) (9,0) (7,2) (3,2); (8,2) (10,0) (10,8) (8,6); (8,11) (10,9) (10,17) (8,15); (0,18) "
    "(2,16) (8,16) (10,18); (0,9) (2,11) (2,15) (0,17); (2,8) (8,8) (8,10) (2,10)",
    "(0,2) (2,2) (3,3) (3,10) (1,12) (0,12); (2,1) (2,0) (13,0) (13,1) (11,3) (3,3); (12,3) (13,2) (15,2) (15,12) "
    "(13,12) (12,10); (12,16) (13,15) (15,15) (15,25) (13,25) (12,23); (2,27) (2,25) (3,24) (12,24) (13,25) (13,27); "
    "(0,15) (2,15) (3,16) (3,23) (1,25) (0,25); (1,13) (2,12) (13,12) (14,13) (12,15) (2,15)",
    "(0,3) (1,1) (5,5) (5,18) (1,22) (0,20); (2,1) (3,0) (22,0) (23,1) (19,5) (5,5); (20,5) (23,1) (25,3) (25,20) "
    "(23,22) (20,18); (20,26) (23,22) (25,24) (25,41) (23,43) (20,39); (2,43) (5,40) (20,40) (23,43) (21,45) (4,45); "
    "(0,24) (1,22) (5,26) (5,39) (1,43) (0,41); (2,22) (4,20) (21,20) (23,22) (20,25) (4,25)",
    "(0,6) (2,3) (7,8) (7,25) (2,30) (0,27); (4,2) (6,0) (29,0) (31,2) (26,7) (8,7); (28,8) (32,3) (35,6) (35,27) "
    "(32,30) (28,25); (28,37) (32,32) (35,35) (35,56) (32,59) (28,54); (4,60) (8,56) (27,56) (31,60) (28,63) (6,63); "
    "(0,35) (2,32) (7,37) (7,54) (2,59) (0,56); (4,31) (7,28) (28,28) (31,31) (27,35) (7,35)",
};
const char* const kD2DDesigns[5] = {
    "(0,4) (0,1); (1,0) (4,0); (5,1) (5,4); (5,6) (5,9); (4,10) (1,10); (0,9) (0,6); (1,5) (4,5)",
    "(0,2.5) (1,1.5) (2,2.5) (2,7.5) (1,8.5) (0,7.5); (1.5,1) (2.5,0) (7.5,0) (8.5,1) (7.5,2) (2.5,2); (8.5,2.5) "
    "(9,1.5) (10,2.5) (10,7.5) (9,8.5) (8,7.5); (8,10.5) (9,9.5) (10,10.5) (10,15.5) (9,16.5) (8,15.5); (1.5,17) "
    "(2.5,16) (7.5,16) (8.5,17) (7.5,18) (2.5,18); (0,10.5) (1,9.5) (2,10.5) (2,15.5) (1,16.5) (0,15.5); (1.5,9) "
    "(2.5,8) (7.5,8) (8.5,9) (7.5,10) (2.5,10)",
    "(0,3) (1,2) (3,4) (3,11.5) (1,13) (0,12); (2,1) (3,0) (12,0) (13,1) (11,3) (4,3); (12,4) (14,2) (15,3) (15,12) "
    "(14,13) (12,11.5); (12,15.5) (14,14) (15,15) (15,24) (14,25) (12,23); (2,26) (4,24) (11,24) (13,26) (12,27) "
    "(3,27); (0,15) (1,14) (3,15.5) (3,23) (1,25) (0,24); (2,13.5) (4,12) (11,12) (13,13.5) (11,15) (4,15)",
    "(0,3) (1,2) (5,6) (5,18) (1,21.5) (0,20.5); (2,1) (3,0) (22,0) (23,1) (19,5) (6,5); (20,6) (24,2) (25,3) "
    "(25,20.5) (24,21.5) (20,18); (20,27) (24,23.5) (25,24.5) (25,42) (24,43) (20,39); (2,44) (6,40) (19,40) (23,44) "
    "(22,45) (3,45); (0,24.5) (1,23.5) (5,27) (5,39) (1,43) (0,42); (2,22.5) (5,20) (20,20) (23,22.5) (20,25) (5,25)",
    "(0,5) (2,3) (7,8) (7,26.5) (2,31) (0,29); (3,2) (5,0) (30,0) (32,2) (27,7) (8,7); (28,8) (33,3) (35,5) (35,29) "
    "(33,31) (28,26.5); (28,36.5) (33,32) (35,34) (35,58) (33,60) (28,55); (3,61) (8,56) (27,56) (32,61) (30,63) "
    "(5,63); (0,34) (2,32) (7,36.5) (7,55) (2,60) (0,58); (3.5,31.5) (7.5,28) (27.5,28) (31.5,31.5) (27.5,35) (7.5,35)",
};

// Point start and point box width of each design (design units).
const double kGdiMetrics[5][2] = {{7, 8}, {11, 13}, {17, 20}, {28, 33}, {39, 46}};
const double kD2DMetrics[5][2] = {{8, 9}, {11, 13}, {17, 20}, {28, 32}, {43, 49}};

struct MaskRow {
    char ch;
    const char* mask;
};
const MaskRow kMasks[] = {
    {'0', "1111110"}, {'1', "0011000"}, {'2', "0110111"}, {'3', "0111101"}, {'4', "1011001"},
    {'5', "1101101"}, {'6', "1101111"}, {'7', "0111000"}, {'8', "1111111"}, {'9', "1111101"},
    {'A', "1111011"}, {'B', "1001111"}, {'C', "1100110"}, {'D', "0011111"}, {'E', "1100111"},
    {'F', "1100011"}, {'O', "0001111"}, {'R', "0000011"}, {'-', "0000001"},
};

// Fills a design from its text.
void ParseDesign(CQelPDigit::XDigit& digit, const char* text, const double* metrics) {
    int nSeg = 0;
    const char* p = text;
    while (*p != 0 && nSeg < CQelPDigit::kSegments) {
        if (*p == ';') {
            nSeg++;
            p++;
            continue;
        }
        if (*p == '(') {
            double x = 0.0, y = 0.0;
            int nUsed = 0;
            if (sscanf(p, "(%lf,%lf)%n", &x, &y, &nUsed) == 2 && nUsed > 0) {
                digit.segments[nSeg].points.Add(CQelPPoint(x, y));
                p += nUsed;
                continue;
            }
        }
        p++;
    }
    digit.pointStart = metrics[0];
    digit.pointBoxWidth = metrics[1];
}

void DrawSegment(CQelPGraphicsManager* pGM, const CQelPDigit::XSegment& seg, const CQelPRect& box,
                 const CQelPBrush& brush) {
    CQelPPointsArray pts;
    for (INT_PTR i = 0; i < seg.scaled.GetSize(); i++)
        pts.Add(CQelPPoint(seg.scaled[i].x + box.left, seg.scaled[i].y + box.top));
    if (pts.GetSize() == 2) {
        pGM->DrawLine(pts[0], pts[1], brush, 1.0);
    } else if (pts.GetSize() >= 3) {
        CQelPPolygonGeometry g;
        g.SetPoints(pts, TRUE);
        pGM->FillGeometry(g, brush);
    }
}

}  // namespace

void CQelPDigit::XSegment::SetScale(double f) {
    scaled.RemoveAll();
    for (INT_PTR i = 0; i < points.GetSize(); i++) scaled.Add(CQelPPoint(points[i].x * f, points[i].y * f));
}

CQelPRect CQelPDigit::XDigit::GetRect(BOOL bWithPoint) const {
    CQelPRect r = rect;
    if (bWithPoint) r.right = pointBoxWidth;
    return r;
}

void CQelPDigit::XDigit::SetScale(double f) {
    if (f == scale) return;
    scale = f;
    for (int i = 0; i < kSegments; i++) segments[i].SetScale(f);
}

void CQelPDigit::XDigit::Prepare(double dblSlant) {
    if (dblSlant != 0.0 && segments[0].points.GetSize() > 2) {
        const double t = tan(QelMax(-75.0, QelMin(75.0, dblSlant)) * 3.14159265358979323846 / 180.0);
        for (int i = 0; i < kSegments; i++)
            for (INT_PTR j = 0; j < segments[i].points.GetSize(); j++)
                segments[i].points[j].x += segments[i].points[j].y * t;
    }
    BOOL bFirst = TRUE;
    for (int i = 0; i < kSegments; i++) {
        const CQelPPointsArray& pts = segments[i].points;
        if (pts.GetSize() == 0) continue;
        CQelPRect b(pts[0].x, pts[0].y, pts[0].x, pts[0].y);
        for (INT_PTR j = 1; j < pts.GetSize(); j++) {
            b.left = QelMin(b.left, pts[j].x);
            b.right = QelMax(b.right, pts[j].x);
            b.top = QelMin(b.top, pts[j].y);
            b.bottom = QelMax(b.bottom, pts[j].y);
        }
        if (b.Width() < 1.0) b.right = b.left + 1.0;
        if (b.Height() < 1.0) b.bottom = b.top + 1.0;
        if (bFirst) {
            rect = b;
            bFirst = FALSE;
        } else {
            rect = CQelPRect(QelMin(rect.left, b.left), QelMin(rect.top, b.top), QelMax(rect.right, b.right),
                             QelMax(rect.bottom, b.bottom));
        }
    }
    const double dx = rect.left;
    for (int i = 0; i < kSegments; i++)
        for (INT_PTR j = 0; j < segments[i].points.GetSize(); j++) segments[i].points[j].x -= dx;
    rect.left -= dx;
    rect.right -= dx;
    scale = 0.0;
}

CQelPDigit::~CQelPDigit() { Clear(); }

void CQelPDigit::Clear() {
    for (INT_PTR i = 0; i < d2dDigits.GetSize(); i++) delete d2dDigits[i];
    for (INT_PTR i = 0; i < gdiDigits.GetSize(); i++) delete gdiDigits[i];
    d2dDigits.RemoveAll();
    gdiDigits.RemoveAll();
}

void CQelPDigit::PrepareDigits(double dblSlant) {
    for (INT_PTR i = 0; i < gdiDigits.GetSize(); i++) gdiDigits[i]->Prepare(0.0);
    for (INT_PTR i = 0; i < d2dDigits.GetSize(); i++) d2dDigits[i]->Prepare(dblSlant);
}

const CQelPDigit::XDigit* CQelPDigit::GetDesign(BOOL bGDI, int nSize) const {
    const CArray<XDigit*, XDigit*>& family = bGDI ? gdiDigits : d2dDigits;
    return nSize >= 0 && nSize < family.GetSize() ? family[nSize] : NULL;
}

LPCSTR CQelPDigit::GetMask(TCHAR ch) {
    if (ch >= 'a' && ch <= 'z') ch = (TCHAR)(ch - 'a' + 'A');
    for (const MaskRow& row : kMasks)
        if ((TCHAR)row.ch == ch) return row.mask;
    return NULL;
}

CQelPRect CQelPDigit::SelectSize(CQelPGraphicsManager* pGM, const CQelPRect& rectCell, BOOL bWithPoint) {
    const CArray<XDigit*, XDigit*>& family = Family(pGM);
    const BOOL bGDI = pGM != NULL && pGM->m_nType == 1;
    const double threshold = bGDI ? 1.0 : 0.75;
    const int nLast = (int)family.GetSize() - 1;
    sizeIndex = 0;
    if (nLast < 0) return CQelPRect();
    for (int i = nLast; i >= 0; i--) {
        const CQelPRect r = family[i]->GetRect(bWithPoint);
        if (r.Width() <= 0.0 || r.Height() <= 0.0) continue;
        if (QelMin(rectCell.Width() / r.Width(), rectCell.Height() / r.Height()) >= threshold) {
            sizeIndex = i;
            break;
        }
    }
    XDigit* d = family[sizeIndex];
    const CQelPRect r = d->GetRect(bWithPoint);
    double f = 1.0;
    if (!(bGDI && sizeIndex != 0 && sizeIndex != nLast) && r.Width() > 0.0 && r.Height() > 0.0)
        f = QelMin(rectCell.Width() / r.Width(), rectCell.Height() / r.Height());
    const double w = r.Width() * f, h = r.Height() * f;
    const double left = rectCell.left + (rectCell.Width() - w) / 2.0,
                 top = rectCell.top + (rectCell.Height() - h) / 2.0;
    d->SetScale(f);
    return CQelPRect(left, top, left + w, top + h);
}

// A size index without a design (a renderer drawn before Build) draws
// nothing: the collection's invalid-argument exception would leave the
// paint in progress unfinished, its DC never released.
void CQelPDigit::DrawChar(CQelPGraphicsManager* pGM, const CQelPBrush& brush, TCHAR ch, const CQelPRect& box,
                          double dblUnlitOpacity) {
    LPCSTR mask = GetMask(ch);
    const CArray<XDigit*, XDigit*>& family = Family(pGM);
    if (pGM == NULL || mask == NULL || sizeIndex < 0 || sizeIndex >= family.GetSize()) return;
    const XDigit* d = family[sizeIndex];
    if (pGM->m_nType != 1) {
        const double op = QelMax(0.0, QelMin(1.0, dblUnlitOpacity)) * brush.GetOpacity();
        if (op != 0.0) {
            CQelPBrush brUnlit(brush);
            brUnlit.SetOpacity(op);
            for (int i = 0; i < kSegments; i++)
                if (mask[i] == '0') DrawSegment(pGM, d->segments[i], box, brUnlit);
        }
    }
    for (int i = 0; i < kSegments; i++)
        if (mask[i] == '1') DrawSegment(pGM, d->segments[i], box, brush);
}

void CQelPDigit::DrawDot(CQelPGraphicsManager* pGM, const CQelPBrush& brush, const CQelPRect& box) {
    const CArray<XDigit*, XDigit*>& family = Family(pGM);
    if (pGM == NULL || sizeIndex < 0 || sizeIndex >= family.GetSize()) return;
    const XDigit* d = family[sizeIndex];
    if (d->pointBoxWidth <= 0.0) return;
    const double side = QelMax(1.0, (d->pointBoxWidth - d->pointStart) * box.Width() / d->pointBoxWidth);
    pGM->FillRectangle(CQelPRect(box.right - side, box.bottom - side, box.right, box.bottom), brush);
}

CQelPSize CQelPDigit::GetCellSize(CQelPGraphicsManager* pGM, BOOL bWithPoint) const {
    if (d2dDigits.GetSize() == 0) return CQelPSize();
    const CQelPRect r = d2dDigits[0]->GetRect(bWithPoint);
    const double f = pGM != NULL && pGM->m_nType == 1 ? 2.0 : 1.75;
    return CQelPSize(r.Width() * f, r.Height() * f);
}

void CQelPDigit8::Build(double dblSlant) {
    Clear();
    for (int i = 0; i < kSizes; i++) {
        XDigit* pGdi = new XDigit;
        ParseDesign(*pGdi, kGdiDesigns[i], kGdiMetrics[i]);
        gdiDigits.Add(pGdi);
        XDigit* pD2D = new XDigit;
        ParseDesign(*pD2D, kD2DDesigns[i], kD2DMetrics[i]);
        d2dDigits.Add(pD2D);
    }
    PrepareDigits(dblSlant);
    sizeIndex = 4;
}
