// The grid's HTML and text renderings of a range or of the whole grid: the
// visit of a range's columns (display order) and rows (display order,
// filtered rows skipped, virtual rows through the cache), the HTML table and
// the separated text with its quoting.
//
// Every text that leaves the grid is made safe for where it goes: HTML
// escapes "&", "<" and ">" in item texts and column names alike (an empty
// item becomes one "&nbsp;" after escaping), and separated text quotes any
// text that would otherwise not read back as one field.
#include <afxwin.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "QelNoColor.h"

namespace {

const LPCTSTR ExportLineEnd = _T("\r\n");
const LPCTSTR ExportIndent = _T(" ");

CString ExportColorStyle(LPCTSTR lpszProperty, COLORREF clr) {
    CString str;
    str.Format(_T("%s:#%02x%02x%02x;"), lpszProperty, GetRValue(clr), GetGValue(clr), GetBValue(clr));
    return str;
}

// Makes room in an export's output for the rows still to come, from the
// characters the rows written so far took and the share of the rows visited
// that wrote anything (rows filtered out or without items write nothing):
// the output then takes its size in a few steps instead of being copied
// again and again as it fills, which costs more the larger it grows.
class ExportRoom {
public:
    ExportRoom(const CString& strOut, const CQelPGridRange& range)
        : m_nStart(strOut.GetLength()), m_nRangeRows(std::abs((long long)range.m_nBottom - range.m_nTop) + 1) {}
    // A row was visited (written or not).
    void RowVisited() { m_nVisited++; }
    // A row was written: at 64 rows and every doubling after, the room is
    // estimated anew (it only ever grows).
    void RowWritten(CString& strOut) {
        m_nWritten++;
        if (m_nWritten < 64 || (m_nWritten & (m_nWritten - 1)) != 0) return;
        const long long nWritten = strOut.GetLength() - m_nStart;
        const long long nLeft = std::max(0LL, m_nRangeRows - m_nVisited);
        // Characters a row visited takes, times the rows left, and an
        // eighth more for rows that come out longer.
        long long nWanted = nWritten * nLeft / m_nVisited;
        nWanted += nWanted / 8;
        const long long nTotal = strOut.GetLength() + nWanted;
        if (nTotal > strOut.GetAllocLength() && nTotal < 0x3FFFFFF0) strOut.Preallocate((int)nTotal);
    }

private:
    const int m_nStart;
    const long long m_nRangeRows;
    long long m_nVisited = 0;
    long long m_nWritten = 0;
};

}  // namespace

// ---- Visiting a range ----------------------------------------------------------------------------

void CQelPGridCtrl::ForEachColumnInRange(const CQelPGridRange& range, const std::function<void(int)>& onColumn) {
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nCount = columns.GetColumnCount(TRUE);
    if (nCount <= 0) return;
    CArray<int, int> arrOrder;
    arrOrder.SetSize(nCount);
    const int nShown = columns.GetColumnOrderArray(arrOrder.GetData(), nCount);
    BOOL bInside = FALSE;
    for (int i = 0; i < nShown; i++) {
        const int nColumn = arrOrder[i];
        const BOOL bBoundary = nColumn == range.m_nLeft || nColumn == range.m_nRight;
        if (!bInside && bBoundary) {
            onColumn(nColumn);
            if (range.m_nLeft == range.m_nRight) return;
            bInside = TRUE;
            continue;
        }
        if (!bInside) continue;
        onColumn(nColumn);
        if (bBoundary) return;
    }
}

void CQelPGridCtrl::ForEachItemInRange(const CQelPGridRange& range,
                                       const std::function<void(CQelPGridRow*)>& onRowStart,
                                       const std::function<void(CQelPGridRow*)>& onRowEnd,
                                       const std::function<void(CQelPGridItem*, int)>& onItem) {
    CArray<int, int> arrColumns;
    ForEachColumnInRange(range, [&](int nColumn) { arrColumns.Add(nColumn); });
    const int nTop = std::min(range.m_nTop, range.m_nBottom);
    const int nBottom = std::max(range.m_nTop, range.m_nBottom);
    if (nTop < 0 && nBottom < 0) return;

    auto visitRow = [&](CQelPGridRow* pRow) {
        // The group rows of grouping carry a caption, not items; only rows
        // shown take part (a row under a collapsed row is not).
        if (pRow == NULL || pRow->IsAutoGroup() || !pRow->IsShownAfterFilter()) return;
        if (onRowStart) onRowStart(pRow);
        for (INT_PTR i = 0; i < arrColumns.GetSize(); i++) {
            if (arrColumns[i] >= pRow->GetItemCount()) continue;
            CQelPGridItem* pItem = pRow->GetItem(arrColumns[i]);
            if (pItem != NULL && onItem) onItem(pItem, arrColumns[i]);
        }
        if (onRowEnd) onRowEnd(pRow);
    };

    if (m_bVirtualMode) {
        // Every row of the span, one at a time through the cache, so that a
        // large span holds no more rows than the cache does.
        for (int i = std::max(nTop, 0); i <= nBottom && i < m_nVirtualRows; i++) visitRow(GetVirtualRow(i));
        return;
    }
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    int nIndex = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL && nIndex <= nBottom; nIndex++) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        if (nIndex >= nTop) visitRow(pRow);
    }
}

BOOL CQelPGridCtrl::GetWholeGridRange(CQelPGridRange& range) {
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nCount = columns.GetColumnCount(TRUE);
    if (nCount <= 0) return FALSE;
    CArray<int, int> arrOrder;
    arrOrder.SetSize(nCount);
    const int nShown = columns.GetColumnOrderArray(arrOrder.GetData(), nCount);
    if (nShown <= 0) return FALSE;
    // Every row of the display, the group rows of grouping included, so
    // that a grouped grid exports its last rows too. A grid without rows
    // gives rows 0 .. -1: the export writes its header and no row.
    const int nRows = m_bVirtualMode ? m_nVirtualRows : (int)PlacementList().GetCount();
    range.Set(arrOrder[0], 0, arrOrder[nShown - 1], nRows - 1);
    return TRUE;
}

void CQelPGridCtrl::ExcludeColumnFromExport(int nColumn, BOOL bExclude) {
    POSITION pos = m_lstExcludedColumns.Find(nColumn);
    if (bExclude && pos == NULL) m_lstExcludedColumns.AddTail(nColumn);
    if (!bExclude && pos != NULL) m_lstExcludedColumns.RemoveAt(pos);
}

// ---- HTML -------------------------------------------------------------------------------------------

void CQelPGridCtrl::EscapeHTML(CString& strText) {
    strText.Replace(_T("&"), _T("&amp;"));
    strText.Replace(_T("<"), _T("&lt;"));
    strText.Replace(_T(">"), _T("&gt;"));
}

CString CQelPGridItem::FormatItemForHTML(DWORD) {
    CString strText = FormatItem();
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL) pGrid->EscapeHTML(strText);
    if (strText.IsEmpty()) strText = _T("&nbsp;");
    return strText;
}

void CQelPGridCtrl::ExportRangeToHTML(CString& strOut, const CQelPGridRange& range, DWORD dwFlags) {
    strOut += _T("<TABLE BORDER=1>");
    strOut += ExportLineEnd;

    strOut += ExportIndent;
    strOut += _T("<TR>");
    strOut += ExportLineEnd;
    ForEachColumnInRange(range, [&](int nColumn) {
        if (IsColumnExcludedFromExport(nColumn)) return;
        CString strName = GetColumnName(nColumn);
        EscapeHTML(strName);
        strOut += ExportIndent;
        strOut += ExportIndent;
        strOut += _T("<TH>");
        strOut += strName;
        strOut += _T("</TH>");
        strOut += ExportLineEnd;
    });
    strOut += _T("</TR>");
    strOut += ExportLineEnd;

    // Cells go straight into the output: a row opens with its first cell
    // and closes after its last, so a row without cells writes nothing.
    ExportRoom room(strOut, range);
    BOOL bRowOpen = FALSE;
    CString strSpan;
    ForEachItemInRange(
        range,
        [&](CQelPGridRow*) {
            room.RowVisited();
            bRowOpen = FALSE;
        },
        [&](CQelPGridRow*) {
            if (!bRowOpen) return;
            strOut += ExportIndent;
            strOut += _T("</TR>");
            strOut += ExportLineEnd;
            room.RowWritten(strOut);
        },
        [&](CQelPGridItem* pItem, int nColumn) {
            if (IsColumnExcludedFromExport(nColumn)) return;
            // A merged block is one cell, written by its main item; the
            // items it covers write nothing.
            int nColSpan = 1;
            int nRowSpan = 1;
            CQelPGridRange block;
            if (pItem->GetMergedRangeBounds(block)) {
                const CQelPGridCellId id = pItem->GetId();
                if (id.m_nRow != block.m_nTop || id.m_nColumn != block.m_nLeft) return;
                if (block.m_nLeft != block.m_nRight) {
                    nColSpan = 0;
                    ForEachColumnInRange(block, [&](int nBlockColumn) {
                        if (!IsColumnExcludedFromExport(nBlockColumn)) nColSpan++;
                    });
                }
                nRowSpan = block.m_nBottom - block.m_nTop + 1;
            }
            if (!bRowOpen) {
                strOut += ExportIndent;
                strOut += _T("<TR>");
                strOut += ExportLineEnd;
                bRowOpen = TRUE;
            }
            strOut += ExportIndent;
            strOut += ExportIndent;
            strOut += _T("<TD");
            if (nColSpan > 1) {
                strSpan.Format(_T(" colspan=\"%d\""), nColSpan);
                strOut += strSpan;
            }
            if (nRowSpan > 1) {
                strSpan.Format(_T(" rowspan=\"%d\""), nRowSpan);
                strOut += strSpan;
            }
            const BOOL bTextColor = (dwFlags & QelGridExportTextColor) != 0 && pItem->GetTextColor() != QelNoColor;
            const BOOL bBackColor =
                (dwFlags & QelGridExportBackColor) != 0 && pItem->GetBackgroundColor() != QelNoColor;
            if (bTextColor || bBackColor) {
                strOut += _T(" style=\"");
                if (bTextColor) strOut += ExportColorStyle(_T("color"), pItem->GetTextColor());
                if (bBackColor) strOut += ExportColorStyle(_T("background-color"), pItem->GetBackgroundColor());
                strOut += _T("\"");
            }
            strOut += _T(">");
            strOut += pItem->FormatItemForHTML(dwFlags);
            strOut += _T("</TD>");
            strOut += ExportLineEnd;
        });

    strOut += _T("</TABLE>");
    strOut += ExportLineEnd;
}

void CQelPGridCtrl::ExportToHTML(CString& strOut, DWORD dwFlags) {
    CQelPGridRange range;
    if (!GetWholeGridRange(range)) return;
    ExportRangeToHTML(strOut, range, dwFlags);
}

void CQelPGridCtrl::ExportRowToHTML(CQelPGridRow* pRow, CString& strOut, DWORD dwFlags) {
    if (pRow == NULL) return;
    CString strRow;
    for (int i = 0; i < pRow->GetItemCount(); i++) {
        CQelPGridItem* pItem = pRow->GetItem(i);
        if (pItem == NULL) continue;
        strRow += CString(ExportIndent) + ExportIndent + _T("<TD>") + pItem->FormatItemForHTML(dwFlags) + _T("</TD>") +
                  ExportLineEnd;
    }
    if (strRow.IsEmpty()) return;
    strOut += CString(ExportIndent) + _T("<TR>") + ExportLineEnd + strRow + ExportIndent + _T("</TR>") + ExportLineEnd;
}

// ---- Text -------------------------------------------------------------------------------------------

CString& CQelPGridCtrl::GetExportSeparator(CString& strOut, DWORD dwFlags) {
    if ((dwFlags & QelGridExportCSV) != 0)
        strOut = m_strExportSeparator;
    else if ((dwFlags & QelGridExportTab) != 0)
        strOut = _T("\t");
    else
        strOut.Empty();
    return strOut;
}

void CQelPGridCtrl::QuoteText(CString& strText, DWORD dwFlags) {
    BOOL bEnclose = FALSE;
    if ((dwFlags & QelGridExportCSV) != 0) {
        bEnclose = strText.FindOneOf(_T(";,\"\n\r")) >= 0 ||
                   (!m_strExportSeparator.IsEmpty() && strText.Find(m_strExportSeparator) >= 0);
    } else if ((dwFlags & QelGridExportTab) != 0) {
        bEnclose = strText.FindOneOf(_T("\t\"\n\r")) >= 0;
    } else {
        return;
    }
    if ((dwFlags & QelGridExportCSV) != 0 || bEnclose) strText.Replace(_T("\""), _T("\"\""));
    if (bEnclose) strText = _T("\"") + strText + _T("\"");
}

void CQelPGridCtrl::ExportRangeToText(CString& strOut, const CQelPGridRange& range, DWORD dwFlags) {
    CString strSeparator;
    GetExportSeparator(strSeparator, dwFlags);

    if ((dwFlags & QelGridExportColumnNames) != 0) {
        BOOL bFirst = TRUE;
        ForEachColumnInRange(range, [&](int nColumn) {
            if (IsColumnExcludedFromExport(nColumn)) return;
            CString strName = GetColumnName(nColumn);
            QuoteText(strName, dwFlags);
            if (!bFirst) strOut += strSeparator;
            strOut += strName;
            bFirst = FALSE;
        });
    }

    // Items go straight into the output: a row starts on a line of its own
    // (after a line break when a line came before it) with its first item,
    // so a row without items writes nothing, while a row whose items are all
    // empty keeps its (empty) line and the rows after it keep their places.
    ExportRoom room(strOut, range);
    BOOL bFirstItem = TRUE;
    BOOL bLineBefore = !strOut.IsEmpty();
    ForEachItemInRange(
        range,
        [&](CQelPGridRow*) {
            room.RowVisited();
            bFirstItem = TRUE;
        },
        [&](CQelPGridRow*) {
            if (!bFirstItem) room.RowWritten(strOut);
        },
        [&](CQelPGridItem* pItem, int nColumn) {
            if (IsColumnExcludedFromExport(nColumn)) return;
            CString strText = pItem->FormatItem();
            QuoteText(strText, dwFlags);
            if (bFirstItem) {
                if (bLineBefore) strOut += ExportLineEnd;
                bLineBefore = TRUE;
                bFirstItem = FALSE;
            } else {
                strOut += strSeparator;
            }
            strOut += strText;
        });
}

void CQelPGridCtrl::ExportToText(CString& strOut, DWORD dwFlags) {
    CQelPGridRange range;
    if (!GetWholeGridRange(range)) return;
    ExportRangeToText(strOut, range, dwFlags);
}
