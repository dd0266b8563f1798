// CQelPStrokeStyle: how lines are stroked: caps, line join, miter limit, dash
// style with offset, and a custom dash array. The default style has every
// cap, the join and the dash style 0, miter limit 10, offset 0, no dashes.
#pragma once

#include <afx.h>
#include <afxtempl.h>

class CQelPStrokeStyle
{
public:
    CQelPStrokeStyle(int nStartCap = 0, int nEndCap = 0, int nDashCap = 0, int nLineJoin = 0,
                     FLOAT fMiterLimit = 10.0f, int nDashStyle = 0, FLOAT fDashOffset = 0.0f);
    CQelPStrokeStyle(const CQelPStrokeStyle& other) { CopyFrom(other); }
    CQelPStrokeStyle& operator=(const CQelPStrokeStyle& other)
    {
        CopyFrom(other);
        return *this;
    }

    BOOL IsEmpty() const;
    void CopyFrom(const CQelPStrokeStyle& other);

    int GetStartCap() const { return m_nStartCap; }
    int GetEndCap() const { return m_nEndCap; }
    int GetDashCap() const { return m_nDashCap; }
    int GetLineJoin() const { return m_nLineJoin; }
    FLOAT GetMiterLimit() const { return m_fMiterLimit; }
    int GetDashStyle() const { return m_nDashStyle; }
    FLOAT GetDashOffset() const { return m_fDashOffset; }
    const CArray<FLOAT, FLOAT>& GetDashes() const { return m_arDashes; }
    void SetDashes(const CArray<FLOAT, FLOAT>& dashes) { m_arDashes.Copy(dashes); }

protected:
    int m_nStartCap;                 // cap at the start of a line
    int m_nEndCap;                   // cap at the end of a line
    int m_nDashCap;                  // cap of every dash
    int m_nLineJoin;                 // join of two segments
    FLOAT m_fMiterLimit;             // miter limit
    int m_nDashStyle;                // dash style, 0 solid
    FLOAT m_fDashOffset;             // offset into the dash pattern
    CArray<FLOAT, FLOAT> m_arDashes; // custom dash pattern
};
