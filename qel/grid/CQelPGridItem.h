// CQelPGridItem: one cell of a grid row. It holds a typed value (an OLE
// VARIANT), turns it into display text and back, keeps the cell's options
// (drop-down texts, edit mask, spin range), its colours and image and its
// place on screen. A row owns its items, one per column; the grid makes them
// through its item factory (CQelPGridCtrl::CreateItem), which creates the
// column's item class by name, so a program substitutes its own cells by
// deriving and registering a class.
//
// What the item carries now: its fields and their defaults, the value
// operations (SetValue, EmptyValue, AssignValue, ResetItem), the text of a
// value (FormatItem, GetLabel) and the value of a text (ParseValue), its
// identity in the grid (GetId), its selected flag and button, its layout
// rectangle and hit test, its drawing (CQelPGridItemPaint.cpp) and its
// archive record.
// Its in-place editors (CQelPGridItemEdit.cpp) open through the row (mouse
// clicks and keys reach them as the grid's interaction work routes them).
// Merged blocks (CQelPGridItemMerge.cpp): an item of a block shares the
// block's record (CQelPGridMergedCells, attached by the grid's MergeRange);
// a covered item shows its main item's text, is not drawn by its row and
// hands its place to the grid's block anchoring.
//
// Parsing keeps every number inside its type: a text whose number does not
// fit the value's type (300 for a byte, 40000 for a 16-bit integer, a minus
// sign for an unsigned type) is refused and the value stays as it was.
#pragma once
#include <afxdisp.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"
#include "CQelPGridCellId.h"
#include "CQelPGridRange.h"
#include "QelNoColor.h"

class CQelPComboBox;
class CQelPEdit;
class CQelPGridCtrl;
class CQelPGridMergedCells;
class CQelPGridRow;
class CQelPSpinButtonCtrl;

// Bits of the item's flag word.
enum QelGridItemFlags : DWORD {
    QelGridItemHasList = 0x01,       // a drop-down list (button with an arrow; combo while editing)
    QelGridItemHasBrowse = 0x02,     // a browse button ("...")
    QelGridItemHasSpin = 0x04,       // a spin control while editing
    QelGridItemVAlignTop = 0x10,     // text aligned to the top
    QelGridItemVAlignCenter = 0x20,  // text centred vertically (the default)
    QelGridItemVAlignBottom = 0x40,  // text aligned to the bottom
    QelGridItemVAlignMask = 0x70,
    QelGridItemMultiLine = 0x200,  // multi-line text
    QelGridItemWordWrap = 0x400,   // word wrap (with QelGridItemMultiLine)
};

// Sides of a cell that carry a grid line.
enum QelGridLineSides : UINT {
    QelGridLineLeft = 0x1,
    QelGridLineTop = 0x2,
    QelGridLineRight = 0x4,
    QelGridLineBottom = 0x8,
};

// Bits of a column's item alignment word.
enum QelGridItemAlign : int {
    QelGridAlignRight = 0x1,
    QelGridAlignCenter = 0x2,
    QelGridAlignImageRight = 0x1000,
};

class CQelPGridItem : public CQelPBaseAccessibleObject {
    DECLARE_SERIAL(CQelPGridItem)
    friend class CQelPGridCtrl;
    friend class CQelPGridRow;

public:
    // Format strings of the values, one set for all items (a program may
    // change them); they follow the C runtime of the platform, where "%ld" is
    // a 32-bit value.
    static CString m_strFormatChar;        // "%c" (no value type uses it)
    static CString m_strFormatShort;       // "%d": VT_I2
    static CString m_strFormatLong;        // "%ld": VT_I4, VT_INT
    static CString m_strFormatUShort;      // "%u": VT_UI1, VT_UI2
    static CString m_strFormatULong;       // "%u": VT_UI4, VT_UINT
    static CString m_strFormatFloat;       // "%.2f": VT_R4
    static CString m_strFormatDouble;      // "%.2lf": VT_R8
    static CString m_strScanFormatFloat;   // "%f": a VT_R4 text
    static CString m_strScanFormatDouble;  // "%lf": a VT_R8 text

    // An empty item.
    CQelPGridItem();
    // An item of the value (copied; a failed copy raises COleException), the
    // caller's data and the masked-edit strings (NULL counts as empty). A
    // boolean value gets the drop-down flag and is not edited as text.
    CQelPGridItem(const COleVariant& varValue, DWORD_PTR dwData = 0, LPCTSTR lpszEditMask = NULL,
                  LPCTSTR lpszEditTemplate = NULL, LPCTSTR lpszValidChars = NULL);
    ~CQelPGridItem() override;

    // ---- Virtual operations, in slot order ---------------------------------

    // The display text: FormatItem's text, made again only after the value
    // changed.
    virtual CString GetLabel();
    // Every state field to its default (see the fields below).
    virtual void Init();
    // Flags: the drop-down flag for a boolean value, plus vertical centring.
    virtual void SetDefaultFlags();
    // The alignment word of the item's column for its cells (1 right, 2 centre,
    // 0x1000 image on the right); 0 outside the column table.
    virtual int GetColumnAlign();

    // Drawing (CQelPGridItemPaint.cpp). The cell: background, colour scale,
    // data bar, images and text.
    virtual void OnDrawValue(CDC* pDC, CRect rect);
    // The item's image (and state icon); the rectangle loses the part drawn.
    virtual void OnDrawImage(CDC* pDC, CRect& rect);
    virtual void OnDrawStateIcon(CDC* pDC, CRect& rect);
    // Fills the cell's background and answers the text colour to use
    // (QelNoColor: the DC's).
    virtual COLORREF OnFillBackground(CDC* pDC, CRect rect);
    virtual void OnDrawButton(CDC* pDC, CRect rectButton);
    virtual void OnDrawBorders(CDC* pDC, CRect rect);
    virtual void OnDrawColorScale(CDC* pDC, CRect rect);
    virtual void OnDrawDataBar(CDC* pDC, CRect rect);
    // On paper (CQelPGridItemPaint.cpp): the text in the print text colour,
    // clipped to the page; the four edges in the current pen where they lie
    // on the page.
    virtual void OnPrintValue(CDC* pDC, CRect rect);
    virtual void OnPrintBorders(CDC* pDC, CRect rect);
    // The rectangle of a left-aligned single-line item's text (widened by
    // two scaled pixels); with bExtendOnly only the given right edge is
    // brought in to it. FALSE for other items and empty texts.
    virtual BOOL GetTextRect(CDC* pDC, CRect& rect, BOOL bExtendOnly = FALSE);

    // Called by the grid's item factory right after construction; FALSE makes
    // the grid delete the item.
    virtual BOOL OnCreate(int nRow, int nColumn) { return TRUE; }
    // The value as text (see the table in CQelPGridItem.cpp).
    virtual CString FormatItem();
    // Takes the edit's text as the value (when it differs from the formatted
    // value); FALSE, keeping the value, when the text does not parse. An
    // item of a merged block gives the text to the block's main item.
    virtual BOOL OnUpdateValue();
    // Tells the owner row (and through it the grid's owner) that the value
    // changed, and marks the label stale.
    virtual void NotifyChanged();

    // In-place editing (CQelPGridItemEdit.cpp). Opens the editors (the edit,
    // and a drop-down list or a spin when the flags ask for them); FALSE when
    // no edit could be made or the item does not allow editing. lptClick: the
    // click that started it, NULL from the keyboard.
    virtual BOOL OnEdit(LPPOINT lptClick);
    // The edit (masked when the item has a mask, a template or valid
    // characters), child id 1 of the grid; bDefaultFormat asks the caller to
    // put the formatted value into it. NULL for an item without a value.
    virtual CWnd* CreateInPlaceEdit(CRect rectEdit, BOOL& bDefaultFormat);
    virtual void SetEditFont();
    virtual void SetComboFont();
    // The spin beside the edit, child id 1 of the grid.
    virtual CQelPSpinButtonCtrl* CreateSpinControl(CRect rectSpin);
    // Ends in-place editing: the editors go and the grid is told.
    virtual BOOL OnEndEdit();
    virtual void NotifyBeginEdit();
    virtual void NotifyEndEdit();
    // Runs OnClickButton under the temporary-map lock and tells the row when
    // the value's text changed.
    virtual void DoClickButton(CPoint point);
    // The button of the cell: the drop-down list opens.
    virtual void OnClickButton(CPoint point);
    // A mouse message inside the cell while editing; TRUE when it went to an editor.
    virtual BOOL OnClickValue(UINT uiMsg, CPoint point);
    virtual BOOL OnDblClk(CPoint point);
    virtual void OnSelectCombo();
    virtual void OnCloseCombo();
    // The I-beam over an item whose text the grid would edit on a click
    // (the current item, or any with the first-click option); FALSE, the
    // cursor left alone, while editing and for every other item.
    virtual BOOL OnSetCursor() const;
    // A character typed into the cell; TRUE when it went to the editor.
    virtual BOOL PushChar(UINT nChar);
    // The formatted value when the text was cut at its last drawing.
    virtual CString GetValueTooltip();
    // Where the tip of the value shows: the item rectangle, past the item's
    // image when the grid has an image list.
    virtual CRect GetValueTooltipRect();
    virtual void OnRClickValue(CPoint point, BOOL bSelChanged) {}
    // Called after the row laid the item out anew (old rectangle given); nothing here.
    virtual void OnPosSizeChanged(CRect rectOld) {}

    // Two hooks of one argument for a derived grid to tell its items of
    // changes of its own; nothing in the grid calls them, and they do
    // nothing here (the date-time item redraws itself in both).
    virtual void OnItemHookA(LPARAM lParam) {}
    virtual void OnItemHookB(LPARAM lParam) {}

    // Places the button of a selected current item at the right end of the
    // cell (of the whole block for an item of a merged block), one grid
    // button wide; none while the grid is read only.
    virtual void AdjustButtonRect();
    // The edit's and the spin's rectangles in the cell; an item of a merged
    // block edits over the block, as far as the data area shows it.
    virtual void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin);

    // Merged blocks (CQelPGridItemMerge.cpp). Attaches the item to a block's
    // record (adding a reference) after releasing the one it had; NULL
    // detaches it. The label is made again.
    virtual void SetMergedRange(CQelPGridMergedCells* pMergedCells);
    virtual CQelPGridMergedCells* GetMergedRange() const { return m_pMergedCells; }
    // The block's rectangle; empty for an item outside a block.
    virtual CRect GetMergedRect() const;
    // The block's range (left and right column, top and bottom row id);
    // FALSE outside a block.
    virtual BOOL GetMergedRangeBounds(CQelPGridRange& range) const;
    // The item at the block's top row and left column; NULL outside a block
    // or when that row or item does not exist.
    virtual CQelPGridItem* GetMergedMainItem() const;
    // The row placed or moved a merged item: its rectangle, when not empty,
    // goes to the grid's block anchoring; the main item empties the block's
    // rectangle so that the grid computes it again.
    virtual void OnMergedPosChanged();
    // The same sides as GetGridLines, as 0/1 values of a rectangle (left,
    // top, right, bottom).
    virtual BOOL GetGridLinesRect(CRect& rect);
    // The sides of the cell that carry a grid line (QelGridLineSides):
    // right and bottom.
    virtual BOOL GetGridLines(UINT& nSides);
    // A drop-down list or a browse button.
    virtual BOOL HasButton() const { return (m_dwFlags & (QelGridItemHasList | QelGridItemHasBrowse)) != 0; }

    // A query for a derived grid; TRUE here, and nothing in the grid asks it.
    virtual BOOL IsItemOptionOn() const { return TRUE; }

    // Text to value, by the value's current type; FALSE (value unchanged) when
    // the text does not fit the type. No notification.
    virtual BOOL ParseValue(const CString& strText);
    // The grid takes edited values (FALSE only while it ends an edit without
    // taking the edited text); TRUE without a row or grid.
    virtual BOOL CanUpdateData();
    // The archive record: the value, the caller's data (32 bits), the mask,
    // template and valid characters, the options and their data, the
    // drop-down size, enabled, allow edit, flags, spin range, colours and
    // image. Read only and the three percentages are not part of it. Every
    // field is read before any is stored: with bTestOnly, or when the
    // archive ends early (CArchiveException, end of file), the item stays as
    // it was. Reading keeps the label as it is.
    virtual BOOL ReadFromArchive(CArchive& ar, BOOL bTestOnly = FALSE);
    virtual void WriteToArchive(CArchive& ar);
    // Empties the value and every option, flags 0, then NotifyChanged.
    virtual BOOL ResetItem(BOOL bRedraw = TRUE);
    // Converts the VARIANT to the item's own type into the value; FALSE when
    // the conversion fails. No notification, no redraw; the label is made
    // again at its next use.
    virtual BOOL AssignValue(const VARIANT& var);
    // The text of the item in an HTML export: its text escaped, "&nbsp;"
    // when empty (CQelPGridCtrlExport.cpp).
    virtual CString FormatItemForHTML(DWORD dwFlags);
    // The grid's colours changed (CQelPGridCtrl::RefreshAllItems); nothing
    // here: items keep no colours of their own that derive from the grid's.
    virtual void OnRefresh() {}

    // Colours of an editor: a brush, or 0 for the control's own.
    virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor);
    // The drop-down list, child id 32766 of the parent, made hidden.
    virtual CQelPComboBox* CreateCombo(CWnd* pWndParent, CRect rect);
    virtual CQelPEdit* CreateEditObject();
    // Destroys and deletes the in-place edit, combo and spin windows.
    virtual void DestroyInPlaceControls();
    // The focus went to another window (NULL: none); TRUE ends the edit.
    virtual BOOL OnKillFocus(CWnd* pNewWnd) { return TRUE; }
    virtual BOOL CanEndEdit() { return TRUE; }
    // The item asks for its text and selection to be highlighted.
    virtual BOOL HighlightsSelection() const { return TRUE; }
    virtual BOOL IsCheckItem() const { return FALSE; }

    // ---- In-place editors ----------------------------------------------------

    CWnd* GetInPlaceWnd() const { return m_pWndInPlace; }
    CWnd* GetComboWnd() const { return m_pWndCombo; }
    CWnd* GetSpinWnd() const { return m_pWndSpin; }
    // The options of the drop-down list, with their data by position.
    void AddOption(LPCTSTR lpszOption, DWORD dwData = 0);
    const CStringList& GetOptions() const { return m_lstOptions; }

    // Reads (loading) or writes the archive record.
    void Serialize(CArchive& ar) override;

    // ---- Value and identity ------------------------------------------------

    const COleVariant& GetValue() const { return m_varValue; }
    // Takes the value when the item is empty or of the same type (a value of
    // another type is ignored); a failed copy raises COleException.
    void SetValue(const COleVariant& varValue, BOOL bRedraw = TRUE);
    // Clears the value (ending an edit first).
    void EmptyValue(BOOL bRedraw = TRUE);

    // The row that holds the item; attaching to a row of several lines makes
    // the text top-aligned, multi-line and wrapped.
    void SetOwnerRow(CQelPGridRow* pRow);
    CQelPGridRow* GetOwnerRow() const { return m_pGridRow; }
    CQelPGridCtrl* GetOwnerList() const;
    // (row id of the owner row or -1, column index).
    CQelPGridCellId GetId() const;
    int GetColumnId() const { return m_nIdColumn; }

    // The item under a client point (the rectangle widened by a pixel to the
    // right) with area 2; NULL outside it, or for an item of a scrolling
    // column under the frozen columns of a horizontally scrolled grid.
    CQelPGridItem* HitTest(CPoint point, int* pnArea = NULL);

    // Stores the selected flag; the button rectangle is placed only for the
    // grid's current item that has a button, else emptied.
    void Select(BOOL bSelect = TRUE);
    BOOL IsSelected() const { return m_bSelected; }
    // Invalidates the item's rectangle and, unless the grid holds painting,
    // updates the window.
    void Redraw();
    // The text wraps (multi-line with word wrap, or merged).
    BOOL IsTextWrapped() const {
        return (m_dwFlags & (QelGridItemMultiLine | QelGridItemWordWrap)) ==
                   (QelGridItemMultiLine | QelGridItemWordWrap) ||
               m_pMergedCells != NULL;
    }
    BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }

    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    BOOL IsEnabled() const { return m_bEnabled; }
    void Enable(BOOL bEnable = TRUE) { m_bEnabled = bEnable; }
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    void AllowEdit(BOOL bAllow = TRUE) { m_bAllowEdit = bAllow; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL bReadOnly = TRUE) { m_bReadOnly = bReadOnly; }
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF clr) { m_clrText = clr; }
    int GetImage() const { return m_iImage; }
    void SetImage(int iImage) { m_iImage = iImage; }
    const CRect& GetRect() const { return m_Rect; }
    const CRect& GetButtonRect() const { return m_rectButton; }

    // ---- Merged blocks (CQelPGridItemMerge.cpp) ---------------------------------

    // The item whose text, flags and alignment the item shows: the block's
    // main item, else the item itself.
    CQelPGridItem* MergedSourceItem();

    // ---- Accessibility data (CQelPGridItemAccess.cpp) ---------------------------

    // Describes the cell in the record: name "Row <row + 1>, Column <column +
    // 1>" (its text with the grid's value-names option), value its text,
    // role ROLE_SYSTEM_CELL, state (focusable and selectable; selected and
    // focused; read only; unavailable when disabled) and its rectangle on
    // the screen.
    virtual BOOL OnSetAccData(CWnd* pGrid, QelAccessibilityData& data);
    using CQelPBaseAccessibleObject::OnSetAccData;
    BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) override { return OnSetAccData(pParent, data); }
    // The cell as an accessible object: child 0 is the cell, child 1 its
    // value part (a text, or a combo box for a drop-down item); the parent is
    // the row.
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

protected:
    // Every field of the item's archive record, read in full before the item
    // takes any (CQelPGridItemArchive.cpp); derived items read their own
    // fields after it the same way.
    struct ArchiveRecord {
        COleVariant varValue;
        DWORD dwData = 0;
        CString strEditMask;
        CString strEditTempl;
        CString strValidChars;
        CStringList lstOptions;
        CList<DWORD, DWORD> lstOptionData;
        INT32 nDropDownWidth = 0;
        INT32 nDropDownHeight = 0;
        DWORD dwEnabled = 0;
        DWORD dwAllowEdit = 0;
        DWORD dwFlags = 0;
        LONG nMinValue = 0;
        LONG nMaxValue = 0;
        DWORD clrBackground = 0;
        DWORD clrText = 0;
        LONG iImage = 0;
    };
    // Reads the record; a short archive raises the end-of-file exception.
    static void ReadArchiveRecord(CArchive& ar, ArchiveRecord& record);
    // The item takes a record read in full.
    void TakeArchiveRecord(const ArchiveRecord& record);

    // The value's formatting of the owner grid: its TRUE and FALSE texts.
    CString BoolText(BOOL bValue) const;
    // Stores a parsed integer into the value when it fits the value's type.
    BOOL StoreParsedInteger(const CString& strText);
    // Stores the text converted by VariantChangeType to the value's type
    // (VT_CY, VT_DECIMAL; an empty text counts as "0").
    BOOL StoreConvertedText(const CString& strText);

    // ---- Fields, in declared order -----------------------------------------
    COleVariant m_varValue;               // the cell value; its type decides formatting and parsing
    CString m_strLabel;                   // cached display text of the value
    BOOL m_bLabelStale;                   // the label must be made again by FormatItem
    CQelPGridRow* m_pGridRow;             // row that holds the item (not owned)
    DWORD_PTR m_dwData;                   // caller's data
    CString m_strEditMask;                // mask of a masked in-place edit
    CString m_strEditTempl;               // literal template of the masked edit
    CString m_strValidChars;              // characters the masked edit accepts
    CStringList m_lstOptions;             // texts of the drop-down list
    CList<DWORD, DWORD> m_lstOptionData;  // item data per option, by position
    int m_nDropDownWidth;                 // least width of the drop-down list (50)
    int m_nDropDownHeight;                // height of the dropped list (400)
    BOOL m_bInPlaceEdit;                  // an in-place editor is open
    CWnd* m_pWndInPlace;                  // edit control while editing (owned)
    CWnd* m_pWndCombo;                    // drop-down list box while editing (owned)
    CWnd* m_pWndSpin;                     // spin control while editing (owned)
    CRect m_Rect;                         // cell rectangle, grid client coordinates (set by the row layout)
    CRect m_rectButton;                   // drop-down or browse button, only while selected
    BOOL m_bButtonIsDown;                 // the button is drawn pressed
    BOOL m_bSelected;                     // the item is selected
    BOOL m_bEnabled;                      // FALSE greys the text and refuses editing
    BOOL m_bAllowEdit;                    // the text may be edited in place
    BOOL m_bReadOnly;                     // the in-place edit opens read-only
    DWORD m_dwFlags;                      // QelGridItemFlags
    BOOL m_bTextTruncated;                // the last draw did not show the whole text
    int m_nMinValue;                      // spin minimum
    int m_nMaxValue;                      // spin maximum
    int m_nIdColumn;                      // position of the item in its row (-1 outside a row)
    COLORREF m_clrBackground;             // own cell fill; QelNoColor: none
    COLORREF m_clrText;                   // own text colour; QelNoColor: none
    int m_iImage;                         // image of the grid's image list; -1: none
    int m_nDataBarPercent;                // 0..100: width of the data bar; -1: off
    int m_nColorScaleValue;               // 0..100: place on the grid's colour scale; -1: off
    int m_nStateIconPercent;              // 0..100: image of the icon set; -1: off

    // ---- Merged blocks ----
    CQelPGridMergedCells* m_pMergedCells = NULL;  // the block's shared record (one reference held); NULL: none
};
