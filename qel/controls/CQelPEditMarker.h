// CQelPEditMarker: a marker of the source edit control that tags a line. The
// edit control that owns and paints markers is not part of this library; the
// markers are complete as data (copy, range tests, text edits, archive).
//
// Archived as Line, Type, Param, Data (each a 32-bit value).
#pragma once

#include <afx.h>

// Marker type bits (m_dwType).
enum {
    QelEditMarker_LineColor = 4,  // CQelPLineColorMarker
    QelEditMarker_Hilite = 8      // CQelPHiliteMarker
};

// Answers of the range tests: how a span [s, e] meets a range [first, last].
enum {
    QelRange_Outside = 0,  // they do not meet
    QelRange_Inside = 1,   // the span lies wholly inside the range
    QelRange_Partly = 2    // they overlap partly
};

// The range test shared by markers and outline nodes.
int QelRangeTest(int nStart, int nEnd, int nFirst, int nLast);

class CQelPEditMarker : public CObject {
    DECLARE_SERIAL(CQelPEditMarker)

public:
    CQelPEditMarker();
    virtual ~CQelPEditMarker();

    void Serialize(CArchive& ar) override;

    virtual CQelPEditMarker& operator=(const CQelPEditMarker& src);
    // Line, Type and Param, then CopyData of the source's data word.
    virtual void CopyFrom(const CQelPEditMarker& src);
    virtual BOOL IsInLineRange(int nFirst, int nLast) const;
    virtual int IsInOffsetRange(int nFirst, int nLast) const;
    virtual void OnDeleteLines(int nFirst, int nLast);
    virtual void OnDeleteText(int nFirst, int nLast);
    virtual BOOL CompareData(DWORD_PTR dwData) const;
    // The base copies no data word: a derived class that owns data copies it.
    virtual void CopyData(DWORD_PTR dwData);
    virtual void DestroyData();
    virtual void SerializeData(CArchive& ar);

    int m_nLine;         // line the marker starts at; -1 = not set
    DWORD m_dwType;      // QelEditMarker_* bits; -1 = not set
    DWORD m_dwParam;     // the owner's word, copied and archived
    DWORD_PTR m_dwData;  // the owner's data word

private:
    CQelPEditMarker(const CQelPEditMarker&) = delete;
};
