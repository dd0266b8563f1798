// CQelPGridColorItem: a grid item that holds a colour: it shows a swatch and
// the colour's hexadecimal RGB text ("0102ff": red, green, blue), and takes a
// typed text back. QelNoColor is the automatic colour, shown as the
// automatic colour's swatch and its label.
//
// The value is a 32-bit integer holding the colour (QelNoColor at first).
//
// The text is edited in a masked edit of six hexadecimal digits (the
// automatic label is its prompt while it is empty); the button opens a
// colour palette (CColorPopup) under the cell. The palette reports a choice
// and its closing through the grid (CQelPGridCtrl::SetCurColorItemColor,
// ResetColorItemPopup); while it is open the item does not end its edit.
//
// Archive record: the item record, then the colour, the automatic colour,
// the automatic label, the other-colours flag and label and the palette's
// columns; the palette colours are not stored.
#pragma once
#include "CQelPGridItem.h"

class CColorPopup;

class CQelPGridColorItem : public CQelPGridItem {
    DECLARE_SERIAL(CQelPGridColorItem)
    friend class CQelPGridCtrl;

public:
    // The automatic colour, with a drop-down button.
    CQelPGridColorItem();
    // An open palette closes without telling the grid.
    ~CQelPGridColorItem() override;

    COLORREF GetColor() const { return m_Color; }
    // Stores the colour and puts it into the value (a boolean value keeps
    // whether it is not black; a value of another kind than an integer or an
    // error code becomes an integer); redraws the item's swatch and text.
    void SetColor(COLORREF color);
    COLORREF GetAutomaticColor() const { return m_ColorAutomatic; }
    // The colour shown for QelNoColor and the label that names it.
    void SetAutomaticColor(COLORREF color, const CString& strLabel);
    // The colours the palette offers, and its columns.
    void SetColors(const CArray<COLORREF, COLORREF>& colors, int nColumns = 5);
    // The palette's button that opens a colour dialog: its label (empty: no
    // button) and whether it runs the system's dialog rather than the
    // library's.
    void EnableOtherButton(const CString& strLabel, BOOL bStdColorDlg = FALSE);
    // The open palette; NULL when none.
    CColorPopup* GetPopup() const { return m_pPopup; }

    // "rrggbb" in lower-case hexadecimal; for QelNoColor the automatic label
    // while the item draws it, else no text.
    CString FormatItem() override;
    // The colour of a text of three hexadecimal pairs; any other text is the
    // automatic colour. Always TRUE. No notification.
    BOOL ParseValue(const CString& strText) override;
    // A colour item keeps its colour: FALSE, nothing is reset.
    BOOL ResetItem(BOOL bRedraw = TRUE) override { return FALSE; }
    BOOL ReadFromArchive(CArchive& ar, BOOL bTestOnly = FALSE) override;
    void WriteToArchive(CArchive& ar) override;
    // A swatch as wide as the cell is high at its left, framed in black,
    // then the text (the automatic label for the automatic colour).
    void OnDrawValue(CDC* pDC, CRect rect) override;
    // On paper the same: the swatch, filled and framed with the grid's
    // vertical line pen where it meets the page, then the text.
    void OnPrintValue(CDC* pDC, CRect rect) override;
    // The cell right of the swatch.
    CRect GetValueTooltipRect() override;

    // ---- Editing -------------------------------------------------------------

    // A masked edit of six hexadecimal digits (id 1 of the grid), read only
    // for a disabled item, with the automatic label as its prompt.
    BOOL OnEdit(LPPOINT lptClick) override;
    // The edit right of the swatch, ending before the button; no spin.
    void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) override;
    // Takes the edit's colour (fewer than three pairs: automatic) and
    // reports a change. Always TRUE.
    BOOL OnUpdateValue() override;
    // Opens the palette one pixel right of the cell's left edge and one
    // below it; the palette then has the focus.
    void OnClickButton(CPoint point) override;
    // While the palette is open only a focus move elsewhere than into it ends
    // the edit; without one any window taking the focus does.
    BOOL OnKillFocus(CWnd* pNewWnd) override;
    // Not while the palette is open.
    BOOL CanEndEdit() override { return m_pPopup == NULL; }

protected:
    // The text right of the swatch through the base item's drawing or
    // printing, with the automatic label for the automatic colour.
    void OutputValueText(CDC* pDC, CRect rect, BOOL bPrint);

    COLORREF m_Color;                     // the colour; QelNoColor: automatic
    COLORREF m_ColorAutomatic;            // shown for the automatic colour (black)
    CString m_strAutoColor;               // label of the automatic colour
    BOOL m_bStdColorDlg;                  // inverted into the palette's other-colours button
    CString m_strOtherColor;              // label of the palette's other-colours button
    CColorPopup* m_pPopup;                // the open palette (none yet)
    CArray<COLORREF, COLORREF> m_Colors;  // colours the palette offers
    int m_nColumnsNumber;                 // palette columns (5)
    BOOL m_bShowAutoLabel;                // set while an automatic colour is drawn
};
