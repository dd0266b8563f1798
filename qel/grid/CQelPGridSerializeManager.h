// CQelPGridSerializeManager: the grid's transfer object. It turns the
// selected ranges of its grid into archived data blocks (one per range) and
// places such blocks back into a grid, for the clipboard's own formats and
// for drag and drop of ranges.
//
// Two formats: the items format ("QelPGridCtrlFmt2", a rectangle of items
// pasted over existing items) and the rows format ("QelPGridCtrlFmt1", whole
// rows with their items, inserted as new rows). The clipboard block is
//   format type, row origin, column origin, range count N,
//   N x {top, left, row count, column count, data size S, S bytes}
// (32-bit little-endian values), where ranges hold column display positions
// and row indexes relative to the origin, and each range's data is a block of
// item (or row and item) objects written by a CArchive of its own.
//
// Data from the clipboard or a drop is untrusted: every count and size is
// checked against the bytes left and against the grid before anything is
// allocated, and a malformed block, an archive, file or memory exception
// gives FALSE; every block is checked whole (its counts, and that it names
// no object twice) before its first item is loaded. The test pass of a paste
// or drop (the preview) places nothing; the real pass then loads each item
// into its place through the grid's LoadRowItem, range by range, and stops
// at the first range that fails, keeping the ranges already pasted.
#pragma once
#include <afxwin.h>

#include "CQelPGridCellId.h"
#include "CQelPGridRange.h"

class CQelPGridCtrl;
class CQelPGridItem;
class CQelPGridRow;

// A range of rows kept across the insertions and removals of a rows paste:
// the rows it names have moved by the shift.
class CMarkedGridRange : public CQelPGridRange {
public:
    CMarkedGridRange() : m_nShift(0), m_bRowsMode(FALSE) {}
    explicit CMarkedGridRange(const CQelPGridRange& range) : CQelPGridRange(range), m_nShift(0), m_bRowsMode(FALSE) {}
    // {0, start, 0, start + count - 1}, shift 0.
    void SetRows(int nStart, int nCount, BOOL bRowsMode);
    // Rows inserted at or before the range's top move it down.
    void OnRowsInserted(int nStart, int nCount);
    // Rows removed before the range's reference row (its top in rows mode,
    // else its bottom) move it up.
    void OnRowsRemoved(int nStart, int nCount);

    int m_nShift;
    BOOL m_bRowsMode;
};

class CQelPGridSerializeManager : public CObject {
public:
    // One stored range: its place (relative to the origin) and its data.
    struct SerializedRange {
        SerializedRange(const CQelPGridRange& range, BYTE* pData, int nSize)
            : m_range(range), m_nDataSize(nSize), m_pData(pData) {}
        ~SerializedRange() { delete[] m_pData; }
        SerializedRange(const SerializedRange&) = delete;
        SerializedRange& operator=(const SerializedRange&) = delete;
        CQelPGridRange m_range;
        int m_nDataSize;
        BYTE* m_pData;
    };

    // Format types.
    enum : int { FormatRows = 1, FormatItems = 2 };

    // The manager of a grid; registers the two clipboard formats the first time.
    explicit CQelPGridSerializeManager(CQelPGridCtrl* pGrid);
    ~CQelPGridSerializeManager() override;
    CQelPGridSerializeManager(const CQelPGridSerializeManager&) = delete;
    CQelPGridSerializeManager& operator=(const CQelPGridSerializeManager&) = delete;

    // ---- Virtual operations, in slot order --------------------------------------

    // Bit 1 selects the rows format, else bit 2 the items format; FALSE (no
    // change) for neither.
    virtual BOOL SetClipboardFormatType(DWORD dwFlags);
    virtual CLIPFORMAT GetClipboardFormat();
    virtual LPCTSTR GetClipboardFormatName();
    // The union of the stored ranges shifted by the offset (row index, column
    // position; -1 in either leaves them); FALSE without ranges or when it
    // passes the grid's last row or last visible column.
    virtual BOOL GetRangesBounds(CQelPGridRange& range, const CQelPGridCellId& idOffset);
    virtual BOOL GetRange(int nIndex, CQelPGridRange& range);

    // ---- Transfer -------------------------------------------------------------------

    int GetFormatType() const { return m_nFormatType; }
    int GetRowOrigin() const { return m_nRowOrigin; }
    int GetColumnOrigin() const { return m_nColumnOrigin; }
    // Stores the grid's selected ranges (their data blocks made); FALSE when
    // no range could be stored.
    BOOL PrepareDataFromSelection();
    // Writes the stored ranges as one clipboard block; reads one (after
    // CleanUp). FALSE on a malformed block or any archive, file or memory
    // exception.
    BOOL SerializeTo(CFile* pFile);
    BOOL SerializeFrom(CFile* pFile);
    // Places the stored ranges with their top-left at (row, column): the
    // preview checks everything and changes nothing.
    BOOL PreviewPaste(int nRow, int nColumn, BOOL bCut);
    BOOL Paste(int nRow, int nColumn, BOOL bCut);
    // Places the stored ranges moved by the distance from the source item to
    // the drop item (rows format: inserted before, or after, the drop row).
    BOOL PreviewDrop(int nRow, int nColumn, int nSourceRow, int nSourceColumn, BOOL bMove, BOOL bAfter);
    BOOL Drop(int nRow, int nColumn, int nSourceRow, int nSourceColumn, BOOL bMove, BOOL bAfter);
    // Drops the stored ranges and the pending rows.
    void CleanUp();
    int GetRangeCount() const { return (int)m_lstRanges.GetCount(); }
    // The offset (row index, column position) that places the data for a
    // target given a source (neither -2,-2 nor a value of 0 or more: none).
    CQelPGridCellId GetPasteOffset(const CQelPGridCellId& idSource, const CQelPGridCellId& idTarget);
    // Clears the items of the stored ranges at the place they came from.
    BOOL ClearSourceRanges(BOOL bAsk);
    // The rows the last rows paste inserted.
    const CMarkedGridRange& GetPastedRange() const { return m_PastedRange; }

    // A range of column indexes to display positions (normalized); FALSE when
    // a column has no position. And back.
    BOOL IndexesToPositions(CQelPGridRange& range);
    BOOL PositionsToIndexes(CQelPGridRange& range);

    static CLIPFORMAT s_cfRowsFormat;   // "QelPGridCtrlFmt1"
    static CLIPFORMAT s_cfItemsFormat;  // "QelPGridCtrlFmt2"

protected:
    BOOL WriteToArchive(CArchive& ar);
    BOOL ReadFromArchive(CArchive& ar, ULONGLONG nBytes);
    // The data block of an absolute range (display positions, row indexes).
    BOOL WriteItemsToArchive(CArchive& ar, const CQelPGridRange& range);
    BOOL WriteRowsToArchive(CArchive& ar, const CQelPGridRange& range);
    BOOL PasteItems(int nRow, int nColumn, int nSourceRow, int nSourceColumn, BOOL bMove);
    BOOL PasteRows(int nRow, int nColumn, int nSourceRow, int nSourceColumn, BOOL bMove, BOOL bAfter);
    // A range's block read for its place without placing anything: its
    // counts fit the range and the grid, and every object in it is an item
    // of its own (a second reference to an object would put one item in two
    // cells, or name one deleted already). The items read are deleted.
    BOOL CheckItemsBlock(const SerializedRange& stored, const CQelPGridRange& range);
    // Loads the items of a range's block through the grid's LoadRowItem,
    // each into its place (in the preview only asking whether it may go
    // there); FALSE at the first item that fails.
    BOOL ReadItemsFromArchive(CArchive& ar, const CQelPGridRange& range);
    BOOL ReadRowsFromArchive(CArchive& ar, const CQelPGridRange& range);
    int InsertPendingRows(int nStart);
    BOOL RemoveMovedRows();
    void ClearMoveState();
    void MarkSourceRows();
    void InvalidateRanges(const CQelPGridCellId& idOffset);
    BOOL CanPasteToTargets(int nRowOffset, int nColumnOffset, BOOL bAsk);
    void AddRange(const CQelPGridRange& range, BYTE* pData, int nSize);
    // The last visible column position and the last row index of the grid.
    void TakeGridBounds();
    // The display position of an item identifier's column; -1 when none.
    int CellIdToPosition(const CQelPGridCellId& id);

    // ---- Fields, in declared order ----
    int m_nFormatType = FormatItems;
    int m_nRowOrigin = 0;
    int m_nColumnOrigin = 0;
    CList<SerializedRange*, SerializedRange*> m_lstRanges{10};
    BOOL m_bPreview = FALSE;
    CQelPGridCtrl* m_pGrid;
    BOOL m_bWholeColumns = FALSE;  // a read range covers every visible column
    BOOL m_bWholeRows = FALSE;     // a read range covers every row
    int m_nLastColumn = -1;        // visible columns - 1
    int m_nLastRow = -1;           // rows (without grouping's) - 1
    CMarkedGridRange m_PastedRange;
    CArray<CMarkedGridRange, const CMarkedGridRange&> m_arrMarkedRanges;
    CList<CQelPGridRow*, CQelPGridRow*> m_lstPendingRows{10};
};
