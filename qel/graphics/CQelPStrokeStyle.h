// CQelPStrokeStyle: how lines are stroked, numbered as Direct2D numbers them:
// caps (0 flat, 1 square, 2 round, 3 triangle), line join (0 miter, 1 bevel,
// 2 round, 3 miter or bevel), miter limit, dash style (0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, 5 custom) with offset, and a custom dash array.
// The GDI back end maps the dash style to a pen style and never realises the
// style itself. Dots get round-or-better caps: dash style 2 with dash cap 0
// takes dash cap 1.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPGraphicsResource.h"

class CQelPStrokeStyle : public CQelPGraphicsResource {
    DECLARE_DYNAMIC(CQelPStrokeStyle)

public:
    CQelPStrokeStyle(int nStartCap = 0, int nEndCap = 0, int nDashCap = 0, int nLineJoin = 0, FLOAT fMiterLimit = 10.0f,
                     int nDashStyle = 0, FLOAT fDashOffset = 0.0f);
    CQelPStrokeStyle(const CQelPStrokeStyle& other);
    CQelPStrokeStyle& operator=(const CQelPStrokeStyle& other) {
        CopyFrom(other);
        return *this;
    }
    virtual ~CQelPStrokeStyle();

    void Destroy(BOOL bDetach = TRUE) override;

    // Equal to the default style (dash array included).
    BOOL IsEmpty() const;
    // Every field, the dash array included.
    BOOL IsEqual(const CQelPStrokeStyle& other) const;
    void CopyFrom(const CQelPStrokeStyle& other);
    void SetDashStyle(int nDashStyle, FLOAT fDashOffset = 0.0f);
    void SetDashes(const CArray<FLOAT, FLOAT>& dashes);

    int GetStartCap() const { return startCap; }
    int GetEndCap() const { return endCap; }
    int GetDashCap() const { return dashCap; }
    int GetLineJoin() const { return lineJoin; }
    FLOAT GetMiterLimit() const { return miterLimit; }
    int GetDashStyle() const { return dashStyle; }
    FLOAT GetDashOffset() const { return dashOffset; }
    const CArray<FLOAT, FLOAT>& GetDashes() const { return dashes; }

protected:
    void ApplyDotRule();

    int startCap;
    int endCap;
    int dashCap;
    int lineJoin;
    FLOAT miterLimit;
    int dashStyle;
    FLOAT dashOffset;
    CArray<FLOAT, FLOAT> dashes;  // custom dash pattern
};
