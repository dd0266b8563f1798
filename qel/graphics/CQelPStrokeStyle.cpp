// CQelPStrokeStyle: construction, comparison and copying.
#include <windows.h>

#include "CQelPGraphicsManager.h"
#include "CQelPStrokeStyle.h"

IMPLEMENT_DYNAMIC(CQelPStrokeStyle, CQelPGraphicsResource)

CQelPStrokeStyle::CQelPStrokeStyle(int nStartCap, int nEndCap, int nDashCap, int nLineJoin, FLOAT fMiterLimit,
                                   int nDashStyle, FLOAT fDashOffset)
    : startCap(nStartCap),
      endCap(nEndCap),
      dashCap(nDashCap),
      lineJoin(nLineJoin),
      miterLimit(fMiterLimit),
      dashStyle(nDashStyle),
      dashOffset(fDashOffset) {
    ApplyDotRule();
}

CQelPStrokeStyle::CQelPStrokeStyle(const CQelPStrokeStyle& other)
    : CQelPGraphicsResource(other),
      startCap(0),
      endCap(0),
      dashCap(0),
      lineJoin(0),
      miterLimit(10.0f),
      dashStyle(0),
      dashOffset(0.0f) {
    CopyFrom(other);
}

CQelPStrokeStyle::~CQelPStrokeStyle() { Destroy(TRUE); }

void CQelPStrokeStyle::Destroy(BOOL bDetach) {
    if (CQelPGraphicsManager* pManager = BeginDestroy(bDetach)) pManager->DestroyStrokeStyle(*this);
}

void CQelPStrokeStyle::ApplyDotRule() {
    if (dashStyle == 2 && dashCap == 0) dashCap = 1;
}

BOOL CQelPStrokeStyle::IsEmpty() const { return IsEqual(CQelPStrokeStyle()); }

BOOL CQelPStrokeStyle::IsEqual(const CQelPStrokeStyle& o) const {
    if (startCap != o.startCap || endCap != o.endCap || dashCap != o.dashCap || lineJoin != o.lineJoin ||
        miterLimit != o.miterLimit || dashStyle != o.dashStyle || dashOffset != o.dashOffset)
        return FALSE;
    if (dashes.GetSize() != o.dashes.GetSize()) return FALSE;
    for (INT_PTR i = 0; i < dashes.GetSize(); i++) {
        if (dashes[i] != o.dashes[i]) return FALSE;
    }
    return TRUE;
}

void CQelPStrokeStyle::CopyFrom(const CQelPStrokeStyle& o) {
    if (this == &o || IsEqual(o)) return;
    Destroy(TRUE);
    dashes.Copy(o.dashes);
    startCap = o.startCap;
    endCap = o.endCap;
    dashCap = o.dashCap;
    lineJoin = o.lineJoin;
    miterLimit = o.miterLimit;
    dashStyle = o.dashStyle;
    dashOffset = o.dashOffset;
}

void CQelPStrokeStyle::SetDashStyle(int nDashStyle, FLOAT fDashOffset) {
    if (dashStyle == nDashStyle && dashOffset == fDashOffset) return;
    Destroy(TRUE);
    dashStyle = nDashStyle;
    dashOffset = fDashOffset;
    ApplyDotRule();
}

void CQelPStrokeStyle::SetDashes(const CArray<FLOAT, FLOAT>& arDashes) {
    Destroy(TRUE);
    dashes.Copy(arDashes);
}
