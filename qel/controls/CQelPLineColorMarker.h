// CQelPLineColorMarker: a marker that colours a run of lines of the source
// edit control (Line to Line + LineCount). Only the base fields are archived:
// a loaded marker has the default colours, LineCount 0 and FullLine FALSE.
#pragma once

#include "CQelPEditMarker.h"

class CQelPLineColorMarker : public CQelPEditMarker {
    DECLARE_SERIAL(CQelPLineColorMarker)

public:
    CQelPLineColorMarker();
    virtual ~CQelPLineColorMarker();

    using CQelPEditMarker::CopyFrom;
    using CQelPEditMarker::operator=;
    virtual void CopyFrom(const CQelPLineColorMarker& src);

    // Range test of [Line, Line + LineCount] against [first, last].
    BOOL IsInLineRange(int nFirst, int nLast) const override;
    // Shortens the marker to the lines that survive a deletion that meets it
    // partly; the owner shifts lines after the deletion and removes a marker
    // that a deletion covers wholly.
    void OnDeleteLines(int nFirst, int nLast) override;

    COLORREF m_clrColor1;  // QelNoColor = not set
    COLORREF m_clrColor2;  // QelNoColor = not set
    int m_nLineCount;      // further lines covered after m_nLine
    BOOL m_bFullLine;      // the owner's flag, stored only
};
