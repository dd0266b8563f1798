// CQelPGridCaptionRow: a grid row that shows one caption across the grid
// instead of items: a title or a separator line between ordinary rows. It is
// never a group row, has no items unless a program adds some, is never
// selected and has no check box.
//
// What the row carries now: its caption, its name, its answers to selection
// and check boxes, and its archive record (the row record, then the
// caption). The grid's painting work completes it with the caption's
// drawing and its tooltip.
#pragma once
#include "CQelPGridRow.h"

class CQelPGridCaptionRow : public CQelPGridRow {
    DECLARE_SERIAL(CQelPGridCaptionRow)

public:
    CQelPGridCaptionRow();
    explicit CQelPGridCaptionRow(const CString& strCaption, DWORD_PTR dwData = 0);

    CString GetCaption() const { return m_strCaption; }

    // The caption.
    CString GetName() override { return m_strCaption; }
    BOOL CanSelect() const override { return FALSE; }
    BOOL HasCheckBox() const override { return FALSE; }
    BOOL ReadFromArchive(CArchive& ar, BOOL bTestOnly = FALSE) override;
    void WriteToArchive(CArchive& ar) override;

protected:
    CString m_strCaption;  // text drawn across the row
};
