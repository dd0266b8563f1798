// CQelPHiliteMarker: a marker that highlights a character range of the
// source edit control. Archived as the base fields, then StartOffset and
// EndOffset (the colours are not archived).
#pragma once

#include "CQelPEditMarker.h"

class CQelPHiliteMarker : public CQelPEditMarker {
    DECLARE_SERIAL(CQelPHiliteMarker)

public:
    CQelPHiliteMarker();
    virtual ~CQelPHiliteMarker();

    void Serialize(CArchive& ar) override;

    using CQelPEditMarker::CopyFrom;
    using CQelPEditMarker::operator=;
    virtual void CopyFrom(const CQelPHiliteMarker& src);

    // A highlight has no line range of its own.
    BOOL IsInLineRange(int nFirst, int nLast) const override;
    // Range test of [StartOffset, EndOffset] against [first, last].
    int IsInOffsetRange(int nFirst, int nLast) const override;
    // Cuts the marker to what survives a deletion over one of its ends;
    // offsets after the deletion are shifted by the owner.
    void OnDeleteText(int nFirst, int nLast) override;

    int m_nStartOffset;    // first character; -1 = not set
    int m_nEndOffset;      // last character; -1 = not set
    COLORREF m_clrColor1;  // QelNoColor = not set
    COLORREF m_clrColor2;  // QelNoColor = not set
};
