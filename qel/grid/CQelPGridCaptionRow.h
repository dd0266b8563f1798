// CQelPGridCaptionRow: a grid row that shows one caption across the grid
// instead of items: a title or a separator line between ordinary rows. It is
// never a group row, has no items unless a program adds some, is never
// selected or edited and has no check box, expand box or selection strip.
//
// The look paints the row and gives the caption's colour
// (CQelPVisualManager::OnDrawGridCaptionRow); the caption is drawn on one
// line in the grid's bold font, ended with "..." when it does not fit, and
// then offered as the row's tooltip. While the grid keeps group rows in
// place, or is scrolled sideways with frozen columns, the caption stays
// where it is.
//
// Archive record: the row record, then the caption.
#pragma once
#include "CQelPGridRow.h"

class CQelPGridCaptionRow : public CQelPGridRow {
    DECLARE_SERIAL(CQelPGridCaptionRow)

public:
    CQelPGridCaptionRow();
    explicit CQelPGridCaptionRow(const CString& strCaption, DWORD_PTR dwData = 0);
    ~CQelPGridCaptionRow() override;

    CString GetCaption() const { return m_strCaption; }

    // The caption.
    CString GetName() override { return m_strCaption; }
    BOOL CanSelect() const override { return FALSE; }
    BOOL HasCheckBox() const override { return FALSE; }
    // A caption row opens no editor.
    BOOL OnEdit(LPPOINT lptClick) override { return FALSE; }
    // Nor does a key edit it.
    BOOL PushChar(UINT nChar) override { return FALSE; }
    BOOL ReadFromArchive(CArchive& ar, BOOL bTestOnly = FALSE) override;
    void WriteToArchive(CArchive& ar) override;

    // The look's row, then the caption inset by three scaled pixels.
    void OnDrawName(CDC* pDC, CRect rect) override;
    // The caption on paper, in the print text colour (CQelPGridRowPrint.cpp).
    void OnPrintName(CDC* pDC, CRect rect) override;
    // No selection strip, expand box or check box.
    void GetSelectionRect(CRect& rect, int nIndent) const override { rect.SetRectEmpty(); }
    void GetExpandBoxRect(CRect& rect, int nIndent) const override { rect.SetRectEmpty(); }
    void GetCheckBoxRect(CRect& rect, int nIndent) const override { rect.SetRectEmpty(); }
    // The whole row without indent, kept in place while the grid scrolls
    // sideways with frozen columns or fixed group rows.
    void GetNameRect(CRect& rect, int nIndent) const override;

protected:
    CString m_strCaption;  // text drawn across the row
};
