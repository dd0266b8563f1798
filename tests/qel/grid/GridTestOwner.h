// The owner window of a grid under test, and the grid as the tests see it.
//
// GridOwner is a hidden top-level window (the grid's parent, so also its
// owner) that records, on top of a MessageRecorder of every message, each
// registered grid message and each WM_NOTIFY it receives, sent or posted,
// with a copy of the record lParam points at (the record is gone once the
// call returns). It answers the grid's virtual data requests through
// `answer` (0 without one).
//
// TestGrid is the grid with the state the tests read or set made public.
#pragma once
#include <afxwin.h>

#include <functional>
#include <ostream>
#include <vector>

#include "CQelPGridCtrl.h"
#include "MessagePump.h"
#include "QelP_GRID_SEL_RANGE_NOTIFY.h"
#include "TestWindow.h"

class GridOwner {
public:
    struct Notice {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        NMHDR hdr;                         // WM_NOTIFY only
        QelP_GRID_VIRTUAL_DATA data;       // a data request (code -177) only; its value left VT_EMPTY
        QelP_GRID_SEL_RANGE_NOTIFY range;  // a range marked or unmarked (codes -100, -101) only
        QelP_GRID_ITEM_INFO item;          // the item change and in-place edit messages only
        QelP_GRID_FIND_RESULT_INFO find;   // a find result only (its text pointer cleared)
        CString findText;                  // the text of a find result
    };

    GridOwner();
    ~GridOwner();
    GridOwner(const GridOwner&) = delete;
    GridOwner& operator=(const GridOwner&) = delete;

    HWND Hwnd() const { return window_.Hwnd(); }
    CWnd* Wnd() const { return window_.Wnd(); }
    // Every message the window received, in order.
    const MessageRecorder& Recorder() const { return recorder_; }
    // The grid messages and notifications received, in order.
    const std::vector<Notice>& Notices() const { return notices_; }
    std::vector<Notice> NoticesOf(UINT msg) const;
    // The range records received (WM_NOTIFY -100 and -101), in order.
    std::vector<Notice> RangeNotices() const;
    // The data requests received, in order.
    std::vector<QelP_GRID_VIRTUAL_DATA> Requests() const;
    void Clear();

    // Answers a data request (fills the record); its result is the reply.
    std::function<LRESULT(QelP_GRID_VIRTUAL_DATA&)> answer;

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    static bool IsGridMessage(UINT msg);

    TestWindow window_;
    MessageRecorder recorder_;
    std::vector<Notice> notices_;
};

// The grid's physical key reads answer what this thread's key state holds
// (so HeldKeys plays Shift, Ctrl and the mouse buttons), and its beeps are
// counted instead of sounded, for the scope.
class GridInputSeams {
public:
    GridInputSeams();
    ~GridInputSeams();
    GridInputSeams(const GridInputSeams&) = delete;
    GridInputSeams& operator=(const GridInputSeams&) = delete;
    static int beeps;

private:
    SHORT(WINAPI* savedKeyState_)(int);
    BOOL(WINAPI* savedBeep_)(UINT);
};

// Dispatches this thread's waiting messages the way the application's loop
// does (AfxPumpMessage: pre-translation first), until none is left.
void PumpPreTranslated();

class TestGrid : public CQelPGridCtrl {
public:
    using CQelPGridCtrl::DrawOwnBorder;
    using CQelPGridCtrl::EnsureColumnVisible;
    using CQelPGridCtrl::GetBottomAreaRect;
    using CQelPGridCtrl::GetTopAreaRect;
    using CQelPGridCtrl::m_arrRowsById;
    using CQelPGridCtrl::m_bAlternateRows;
    using CQelPGridCtrl::m_bClickEdit;
    using CQelPGridCtrl::m_bDrawFocusFrame;
    using CQelPGridCtrl::m_bFilteringActive;
    using CQelPGridCtrl::m_bFixedGroupRows;
    using CQelPGridCtrl::m_bFlatGroups;
    using CQelPGridCtrl::m_bFocused;
    using CQelPGridCtrl::m_bFullCellHighlight;
    using CQelPGridCtrl::m_bGridItemBorders;
    using CQelPGridCtrl::m_bGridLines;
    using CQelPGridCtrl::m_bInvertSelOnCtrl;
    using CQelPGridCtrl::m_bIsNotDialog;
    using CQelPGridCtrl::m_bLineNumbers;
    using CQelPGridCtrl::m_bLiveResize;
    using CQelPGridCtrl::m_bMouseSelecting;
    using CQelPGridCtrl::m_bNoUpdateWindow;
    using CQelPGridCtrl::m_bPostAdjustLayout;
    using CQelPGridCtrl::m_brBackground;
    using CQelPGridCtrl::m_brGroupBackground;
    using CQelPGridCtrl::m_bRowCheckBoxes;
    using CQelPGridCtrl::m_bRowIndexValid;
    using CQelPGridCtrl::m_bRowMarker;
    using CQelPGridCtrl::m_brSelBackground;
    using CQelPGridCtrl::m_bSelectOnCheckBoxClick;
    using CQelPGridCtrl::m_bShowSelectionBorder;
    using CQelPGridCtrl::m_bSingleSel;
    using CQelPGridCtrl::m_bTracking;
    using CQelPGridCtrl::m_bWholeRowSel;
    using CQelPGridCtrl::m_CachedItems;
    using CQelPGridCtrl::m_fontZoomed;
    using CQelPGridCtrl::m_idActive;
    using CQelPGridCtrl::m_idLastSel;
    using CQelPGridCtrl::m_imagesCheckBox;
    using CQelPGridCtrl::m_ImagesFilter;
    using CQelPGridCtrl::m_InPlaceToolTip;
    using CQelPGridCtrl::m_lstAutoGroups;
    using CQelPGridCtrl::m_lstFilterBarParams;
    using CQelPGridCtrl::m_lstItems;
    using CQelPGridCtrl::m_lstSel;
    using CQelPGridCtrl::m_lstTerminalItems;
    using CQelPGridCtrl::m_nBaseHeight;
    using CQelPGridCtrl::m_nButtonWidth;
    using CQelPGridCtrl::m_nEditRightMargin;
    using CQelPGridCtrl::m_nExtraLinesTotal;
    using CQelPGridCtrl::m_nGroupByBoxHeight;
    using CQelPGridCtrl::m_nHorzScrollOffset;
    using CQelPGridCtrl::m_nHorzScrollPage;
    using CQelPGridCtrl::m_nHorzScrollTotal;
    using CQelPGridCtrl::m_nRowHeight;
    using CQelPGridCtrl::m_nVertScrollOffset;
    using CQelPGridCtrl::m_nVertScrollPage;
    using CQelPGridCtrl::m_nVertScrollTotal;
    using CQelPGridCtrl::m_penDrag;
    using CQelPGridCtrl::m_penHLine;
    using CQelPGridCtrl::m_penTreeLine;
    using CQelPGridCtrl::m_penVLine;
    using CQelPGridCtrl::m_pLastSelItem;
    using CQelPGridCtrl::m_pLastSelRow;
    using CQelPGridCtrl::m_pSelItem;
    using CQelPGridCtrl::m_pSelRow;
    using CQelPGridCtrl::m_pToolTip;
    using CQelPGridCtrl::m_rectDropFrame;
    using CQelPGridCtrl::m_rectDropLine;
    using CQelPGridCtrl::m_rectFilterBar;
    using CQelPGridCtrl::m_rectHeader;
    using CQelPGridCtrl::m_rectList;
    using CQelPGridCtrl::m_rectRowHeader;
    using CQelPGridCtrl::m_rectSelectAllArea;
    using CQelPGridCtrl::m_rectSelFrame;
    using CQelPGridCtrl::m_rectTrackHeader;
    using CQelPGridCtrl::m_rectTrackHeaderPrev;
    using CQelPGridCtrl::m_wndScrollHorz;
    using CQelPGridCtrl::m_wndScrollVert;

    // AdjustLayout runs counted.
    void AdjustLayout() override {
        layouts++;
        CQelPGridCtrl::AdjustLayout();
    }
    int layouts = 0;

    // Makes the grid a visible child of the owner, client 400 x 300 by default.
    BOOL CreateIn(CWnd* pParent, int cx = 400, int cy = 300, UINT nID = 7);
    // Adds the columns "C0", "C1", ... of width 100 each.
    void AddColumns(int nCount, int nWidth = 100);
    // Appends nRows rows of one item per column (no layout).
    void AddRows(int nRows);
    // Makes the active cell (row id, column) with its cached row and item, as
    // the selection would.
    void MakeActive(CQelPGridRow* pRow, int nColumn);
    // The ids of the rows of the row list, in list order.
    std::vector<int> RowIds();
    // The centre of an item (client coordinates).
    CPoint CellCenter(int nRow, int nColumn);
    // Mouse messages sent to the grid at a client point.
    void LButtonDown(CPoint point, WPARAM keys = MK_LBUTTON) {
        SendMessage(WM_LBUTTONDOWN, keys, MAKELPARAM(point.x, point.y));
    }
    void LButtonUp(CPoint point) { SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y)); }
    void MouseMove(CPoint point, WPARAM keys = MK_LBUTTON) {
        SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(point.x, point.y));
    }
    // The rectangle of the group-by box item at a place of the group list.
    CRect GroupByBoxItemRect(int nPos);
    // A key pressed on the grid (WM_KEYDOWN sent).
    void Key(UINT nKey) { SendMessage(WM_KEYDOWN, nKey, 0); }
};

// Ranges print as (left, top, right, bottom) and item identifiers as (row,
// column) in failures.
void PrintTo(const CQelPGridRange& range, std::ostream* os);
void PrintTo(const CQelPGridCellId& id, std::ostream* os);
