// CQelPGridColorItem: a grid item that holds a colour: it shows a swatch and
// the colour's hexadecimal RGB text ("0102ff": red, green, blue), and takes a
// typed text back. QelNoColor is the automatic colour, shown as the
// automatic colour's swatch and its label.
//
// The value is a 32-bit integer holding the colour (QelNoColor at first).
//
// What the item carries now: its colour and its automatic colour, the text
// of a colour and the colour of a text, its archive record (the item
// record, then the colour, the automatic colour, the automatic label, the
// other-colours flag and label and the palette's columns; the palette
// colours are not stored) and the swatch's drawing. The grid's editing work
// completes it with the masked edit and the colour palette.
#pragma once
#include "CQelPGridItem.h"

class CColorPopup;

class CQelPGridColorItem : public CQelPGridItem {
    DECLARE_SERIAL(CQelPGridColorItem)

public:
    // The automatic colour, with a drop-down button.
    CQelPGridColorItem();

    COLORREF GetColor() const { return m_Color; }
    // Stores the colour and puts it into the value (a boolean value keeps
    // whether it is not black; a value of another kind than an integer or an
    // error code becomes an integer); redraws the item's swatch and text.
    void SetColor(COLORREF color);
    COLORREF GetAutomaticColor() const { return m_ColorAutomatic; }
    // The colour shown for QelNoColor and the label that names it.
    void SetAutomaticColor(COLORREF color, const CString& strLabel);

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

protected:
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
