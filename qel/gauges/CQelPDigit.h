// CQelPDigit: a renderer of segment-display characters. It owns two families
// of segment designs in five sizes each, smallest first: one for the GDI
// graphics manager (integer coordinates, drawn unscaled where they fit) and
// one for every other manager (scaled to fit the cell). SelectSize picks the
// design for a cell; DrawChar and DrawDot then draw into the box it returned.
//
// CQelPDigit8: the seven-segment designs. Segment order in every design:
// 0 upper left, 1 top, 2 upper right, 3 lower right, 4 bottom, 5 lower left,
// 6 middle. A character is lit by a mask of seven "0"/"1" characters.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPGraphicsManager.h"

class CQelPDigit {
public:
    enum { kSegments = 7, kSizes = 5 };

    // One segment: its design points and the points at the current scale.
    struct XSegment {
        CQelPPointsArray points;
        CQelPPointsArray scaled;
        void SetScale(double dblFactor);
    };

    // One design of one size.
    class XDigit {
    public:
        XDigit() : pointStart(0.0), pointBoxWidth(0.0), scale(0.0) {}
        // The bounding rectangle; its right edge is the point box's when asked.
        CQelPRect GetRect(BOOL bWithPoint) const;
        void SetScale(double dblFactor);
        // Slants the design (x += y tan angle, angle clamped to +-75 degrees),
        // computes the bounds and moves the design to start at x = 0.
        void Prepare(double dblSlant);

        XSegment segments[kSegments];
        double pointStart;     // design units: where the decimal point starts
        double pointBoxWidth;  // design units: width of the box with the point
        CQelPRect rect;        // bounds of all segments
        double scale;          // factor last applied
    };

    CQelPDigit() : sizeIndex(4) {}
    virtual ~CQelPDigit();
    virtual void Build(double dblSlant) = 0;

    // The digit box for a cell; also selects the design and its scale.
    CQelPRect SelectSize(CQelPGraphicsManager* pGM, const CQelPRect& rectCell, BOOL bWithPoint);
    void DrawChar(CQelPGraphicsManager* pGM, const CQelPBrush& brush, TCHAR ch, const CQelPRect& rectBox,
                  double dblUnlitOpacity);
    void DrawDot(CQelPGraphicsManager* pGM, const CQelPBrush& brush, const CQelPRect& rectBox);
    CQelPSize GetCellSize(CQelPGraphicsManager* pGM, BOOL bWithPoint) const;
    int GetSizeIndex() const { return sizeIndex; }
    const XDigit* GetDesign(BOOL bGDI, int nSize) const;
    // The segment mask of a character ("1111110" for 0), NULL when it has none.
    static LPCSTR GetMask(TCHAR ch);

protected:
    void PrepareDigits(double dblSlant);
    void Clear();
    const CArray<XDigit*, XDigit*>& Family(CQelPGraphicsManager* pGM) const {
        return pGM != NULL && pGM->m_nType == 1 ? gdiDigits : d2dDigits;
    }

    CArray<XDigit*, XDigit*> d2dDigits;  // Direct2D designs, smallest first
    CArray<XDigit*, XDigit*> gdiDigits;  // GDI designs, smallest first
    int sizeIndex;                       // the design chosen by the last SelectSize
};

class CQelPDigit8 : public CQelPDigit {
public:
    CQelPDigit8() {}
    void Build(double dblSlant) override;
};
