// CQelPGridDateTimeItem: a grid item that holds a date and time (an OLE
// date, VT_DATE) and shows its date, its time or both in the user's locale.
//
// Display flags: QelGridDateShown shows the date, QelGridTimeShown the time
// (neither set shows both), QelGridSecondsShown adds the seconds.
//
// The item carries its display flags, its text, the style it gives a
// date-time control (ApplyStyle), its archive record (the item record, then
// the display flags) and its editor, the date-time control.
#pragma once
#include "CQelPGridItem.h"

class CQelPDateTimeCtrl;

// Bits of the display flags.
enum QelGridDateTimeFlags : DWORD {
    QelGridDateShown = 0x02,
    QelGridTimeShown = 0x04,
    QelGridSecondsShown = 0x100,
};

class CQelPGridDateTimeItem : public CQelPGridItem {
    DECLARE_SERIAL(CQelPGridDateTimeItem)

public:
    // The date 0.0 (30 December 1899, midnight), both parts shown.
    CQelPGridDateTimeItem();

    DWORD GetDisplayFlags() const { return m_dwDisplayFlags; }
    void SetDisplayFlags(DWORD dwFlags);

    // The state bits of the date-time control for the display flags: the
    // date with its drop-down (0x12), the time in the locale's clock (0x84),
    // the seconds (0x100).
    DWORD GetControlState() const;
    // Gives the control those parts; its other parts of the mask 0x1BF are
    // switched off.
    void ApplyStyle(CQelPDateTimeCtrl& ctrl) const;

    // The short date and/or the time (without seconds unless shown) in the
    // user's locale, a blank between them when both have text.
    CString FormatItem() override;
    BOOL ReadFromArchive(CArchive& ar, BOOL bTestOnly = FALSE) override;
    void WriteToArchive(CArchive& ar) override;

    // The editor: a date-time control (id 1 of the grid) with the item's
    // parts, its date, the locale's month display and the set's colours.
    CWnd* CreateInPlaceEdit(CRect rectEdit, BOOL& bDefaultFormat) override;
    // Takes the control's date; a change of less than half a second is not
    // reported.
    BOOL OnUpdateValue() override;
    // A character goes to the control as a key press (upper-cased).
    BOOL PushChar(UINT nChar) override;
    void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) override;
    // The two hooks of a derived grid's own changes redraw the item.
    void OnItemHookA(LPARAM lParam) override { Redraw(); }
    void OnItemHookB(LPARAM lParam) override { Redraw(); }
    // The control's month display for a short-date format: 1 for "MMMM", 0
    // for "MMM", otherwise 2 (the number).
    static int MonthDisplayOfFormat(const CString& strShortDate);

protected:
    DWORD m_dwDisplayFlags;  // QelGridDateTimeFlags
};
