// CQelPGlobalUtils: the one global-utilities object (g_QelGlobalUtils, built
// at start-up right after the display record) with helpers many components
// share: scaling of lengths by the display's DPI scale, keeping rectangles on
// screen, window borders, icons and snapshots, mouse-wheel routing, rectangle
// rotation and a few conversions through OLE variants. Next to it stand three
// free helpers: a window's frame, the top-level frame override, and a
// timer-based substitute for mouse-leave tracking.
//
// Every pixel length of the library is given for 96 pixels per inch and scaled
// here: (int)(v * dblDpiScale + 0.5), truncated toward zero, and only while the
// display record's bDpiScaling is set and its scale is not exactly 1.
#pragma once
#include <afxwin.h>

#include <oleauto.h>

class CQelPBarContainerManager;
class CQelPDockManager;
class CQelPDockingControlBar;
class CQelPToolBarImages;

class CQelPGlobalUtils {
public:
    CQelPGlobalUtils();
    virtual ~CQelPGlobalUtils();

    // --- scaling by the DPI scale --------------------------------------------
    int ScaleByDPI(int nValue) const;
    CSize ScaleSizeByDPI(int cx, int cy) const;
    CSize ScaleSizeByDPI(const CSize& size) const { return ScaleSizeByDPI(size.cx, size.cy); }
    float ScaleFloatByDPI(float fValue) const;
    double ScaleDoubleByDPI(double dblValue) const;
    // Resamples a strip that is still unscaled by the DPI scale; answers the
    // strip's image size.
    CSize ScaleImagesByDPI(CQelPToolBarImages& images) const;

    // --- screen and windows -----------------------------------------------------
    // Moves (never resizes) a rectangle that lies outside the work area of its
    // monitor back to its edge, keeping the margins (l, t, r, b of pRectDelta).
    void AdjustRectToWorkArea(CRect& rect, CRect* pRectDelta = NULL);
    // The work area of the monitor nearest to the point (or to the window);
    // the primary monitor's when the monitor cannot be asked.
    static CRect GetWorkAreaAt(CPoint pt);
    static CRect GetWorkAreaOf(HWND hWnd);
    CSize GetSystemBorders(DWORD dwStyle) const;
    // The borders of the window's style: an MDI child of the library counts
    // as a frame of its own (WS_CHILD left out), and a library frame that
    // draws the caption it was created with counts its caption bits (the
    // frame drops WS_BORDER while the look paints it).
    CSize GetWindowBorders(CWnd* pWnd) const;
    CSize GetCaptionButtonSize(CWnd* pWnd, UINT nSysCommand) const;
    CSize GetIconSize(HICON hIcon) const;
    HICON GetWndIcon(CWnd* pWnd, BOOL* pbDestroyIcon = NULL, BOOL bDontUseDefault = FALSE);
    // A new grey copy of the icon (the caller destroys it); NULL for NULL.
    HICON GrayIcon(HICON hIcon) const;
    void EnableWindowShadow(CWnd* pWnd, BOOL bEnable);
    // A 32-bit top-down image of the window (or of the main window) with alpha
    // 255 everywhere; any bitmap `bmpSnapshot` held is deleted first.
    BOOL CreateWindowSnapshot(CBitmap& bmpSnapshot, CWnd* pWnd = NULL);
    void MoveChildren(CObList& lstWindows, CWnd* pNewParent, BOOL bVisibleOnly);
    void NotifyReleasedCapture(CWnd* pWnd);
    BOOL ProcessMouseWheel(WPARAM wParam, LPARAM lParam);
    // Rotates by 90, 180, 270 (or -90) degrees in place; other angles leave it.
    void RotateRect(CRect& rect, int nAngle) const;
    CRuntimeClass* RuntimeClassFromName(LPCTSTR lpszClassName) const;

    // --- conversions through OLE variants (an empty text is "0") -------------------
    BOOL StringToCurrency(CURRENCY& value, LPCTSTR lpszText) const;
    BOOL StringToDecimal(DECIMAL& value, LPCTSTR lpszText) const;
    BOOL CurrencyToString(CString& strValue, const CURRENCY& value) const;
    BOOL DecimalToString(CString& strValue, const DECIMAL& value) const;

    // --- docking ---------------------------------------------------------------------
    // The dock manager of a library frame; a mini frame answers with the
    // one it was given, else leads to its parent (or owner, with
    // bMiniFrameOwner). A dialog or property sheet that is
    // the main window sets bIsDialogApp. NULL for anything else.
    CQelPDockManager* GetDockManager(CWnd* pWnd);
    // Makes the frame of a dock manager lay itself out again by a one-pixel
    // resize and back: with bForce, or while tabbed panes put their tabs on
    // top (CQelPTabbedControlBar::TabLocation).
    void ForceAdjustLayout(CQelPDockManager* pDockManager, BOOL bForce = FALSE, BOOL bRedraw = FALSE,
                           BOOL bFrameChange = TRUE);
    // The edge of a bar's window rectangle (or of lpRect) whose strip holds
    // the screen point, among the enabled alignments; the order is top,
    // left, bottom, right. Outer-edge strips lie s pixels just outside the
    // rectangle; inner ones reach from s outside to s inside each edge, a
    // docking pane's top one also over its caption and its bottom one over
    // its bottom tab area. FALSE when no strip holds it (or there is no
    // rectangle). While a smart-docking drag runs, the highlighted marker
    // decides instead (GetSmartDockingAlignment).
    BOOL GetDockAlignmentAtPoint(CPoint point, CWnd* pBar, int nSensitivity, CQelPDockManager* pDockManager,
                                 BOOL bOuterEdge, DWORD& dwAlignment, DWORD dwEnabledAlignment = CBRS_ALIGN_ANY,
                                 LPCRECT lpRect = NULL) const;

    // --- floating frames' dock targets (CQelPGlobalUtilsDocking.cpp) ---------------
    // The pane of a container manager under a screen point and its edge
    // there, or whether the point is on its tab area or caption; pTarget is
    // NULL over no pane and inside a pane away from its edges. Answers TRUE
    // with a manager.
    BOOL FindDockTarget(CQelPBarContainerManager* pManager, CPoint point, CQelPDockingControlBar*& pTarget,
                        DWORD& dwAlignment, BOOL& bTabArea, BOOL& bCaption);
    // The same for a dock manager's docking panes (its caption, then its tab
    // area, then an edge); FALSE only without a manager.
    BOOL FindDockTarget(CQelPDockManager* pManager, CPoint point, CQelPDockingControlBar*& pTarget, DWORD& dwAlignment,
                        BOOL& bTabArea, BOOL& bCaption);
    // The rectangle (screen) a pane or floating frame dragged over a
    // container manager's panes would occupy, with its target and edge; an
    // empty rectangle and no target while Ctrl is held, over nothing, or
    // where the target refuses the dragged window. A control bar meets a
    // floating target only at the same alignment and a docked one only at an
    // alignment the target enables. Over a caption or tab area: the target's
    // whole rectangle as a tab, when both can be attached. At an edge the
    // dragged bar must enable: the
    // rectangle is the part the target's split would give it (its own
    // width or height, at most half the target's, at least its minimum).
    BOOL GetDockingTargetRect(CQelPBarContainerManager* pManager, CWnd* pDragged, CPoint point, CRect& rect,
                              DWORD& dwAlignment, CQelPDockingControlBar*& pTarget, BOOL& bDrawTab);
    // A bar that can join a tab window; a floating frame answers for itself.
    BOOL CanBeAttached(CWnd* pWnd) const;
    // A control bar (or a floating frame's first bar) that floats in a
    // multi-pane frame already or has bar style 0x40 (may share one).
    BOOL CanFloatMulti(CWnd* pWnd) const;
    // CanFloatMulti, or the bar sits on a tab inside a multi-pane frame.
    BOOL CanBeInMultiMiniFrame(CWnd* pWnd) const;
    // While the smart-docking markers of the dock manager (NULL: the one of
    // the bar's parent) are started for a drag: TRUE, with the edge the
    // highlighted marker names, side markers for outer-edge tests and the
    // central group's side markers for inner ones (0 for any other marker
    // or none). FALSE when no smart-docking drag runs.
    BOOL GetSmartDockingAlignment(CWnd* pBar, CQelPDockManager* pDockManager, BOOL bOuterEdge,
                                  DWORD& dwAlignment) const;

    BOOL bIsDialogApp;       // the main window is a dialog or property sheet
    BOOL bUseCursorMonitor;  // AdjustRectToWorkArea uses the monitor under the cursor
    BOOL bMiniFrameOwner;    // docking lookups continue from a mini frame to its owner
    BOOL bFrameMaximized;    // while a frame's layout is forced: whether it is maximized

    static BOOL bNoPaddedBorder;  // no padded border for captioned dialog frames
};

extern CQelPGlobalUtils g_QelGlobalUtils;

// RedrawWindow flags: the window repainted now, and with all its children.
inline constexpr UINT QelRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
inline constexpr UINT QelRedrawAllNow = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
// SetWindowPos flags that leave the place alone and only recompute the frame
// (WM_NCCALCSIZE), and the same without activating the window.
inline constexpr UINT QelFrameChangeFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED;
inline constexpr UINT QelFrameChangeNoActivateFlags = QelFrameChangeFlags | SWP_NOACTIVATE;

// The frame of a window: its parents (the owners of mini frames) up to the
// first frame window (of the class library's CFrameWnd kind); NULL when there
// is none.
CWnd* FindParentFrame(CWnd* pWnd);

// Whether the object is of the named class or derived from it: a class test
// for classes of subsystems that the caller must not depend on.
BOOL QelIsKindOfName(const CObject* pObj, const char* lpszClassName);
// The same test for a class: whether it is the named class or derives from it.
BOOL QelDerivesFromClassNamed(const CRuntimeClass* pClass, const char* lpszClassName);

// The top-level frame of a window, or the override when one is set.
CWnd* GetTopLevelFrameOrOverride(CWnd* pWnd);
void SetTopLevelFrameOverride(CWnd* pWnd);

// Mouse-leave tracking by a 100 ms window timer (id = the tracking flags):
// WM_MOUSELEAVE is posted once the cursor leaves the window. FALSE when the
// structure is too small or TME_LEAVE is not asked for.
BOOL TrackMouseLeaveTimer(LPTRACKMOUSEEVENT lpEventTrack);

// The timer procedure of TrackMouseLeaveTimer: when the cursor is outside the
// window's rectangle or over another window, kills the timer and posts
// WM_MOUSELEAVE to the window.
void CALLBACK QelMouseLeaveTimerProc(HWND hwnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime);
