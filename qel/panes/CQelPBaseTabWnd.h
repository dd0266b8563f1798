// CQelPBaseTabWnd: the abstract tab window of the library. A child window
// that owns an ordered list of tabs (CQelPTabInfo), each standing for one
// child window (a view, a docking pane, an MDI child, a property page, a
// toolbar), of which one, the active tab, is shown in the window area.
//
// The base keeps the records, the active tab, colours (per tab, for the
// active tab and an automatic palette), images and icons, tooltips,
// multi-selection marks, a display order, the registered notifications to
// the owner and the operations that add, insert, remove, show, hide, move
// and reorder tabs; its mouse handling (selection, reordering by drag, close
// buttons, renaming in place, tooltip texts), the detaching of tabs into
// floating panes, the OLE drop target, the archive of the tab states and the
// accessibility of the tabs. It neither lays out nor paints: layout,
// painting and activation are virtual operations that the concrete tab
// window (CQelPTabWnd) implements.
//
// Sources: CQelPBaseTabWnd.cpp (records, colours, images, fonts,
// notifications), CQelPBaseTabWndInput.cpp (mouse, selection, rename,
// tooltips), CQelPBaseTabWndDocking.cpp (wrapping, detaching, restored tab
// states), CQelPBaseTabWndArchive.cpp (archive and accessibility).
//
// Notifications go to the parent with SendMessage and, when the top-level
// frame exists and is not the parent, to that frame as well (for a detached
// MDI frame, to the application's main frame): QelM_ONCHANGE_ACTIVE_TAB
// (wParam the new active index), QelM_ON_CHANGING_ACTIVE_TAB (non-zero from
// the parent vetoes, else the frame's reply decides), QelM_NEW_TAB,
// QelM_CHANGE_TAB_SELECTION, QelM_ON_MOVE_TAB, QelM_ON_RENAME_TAB and
// QelM_ON_GET_TAB_TOOLTIP (lParam: QelPTabToolTipInfo).
//
// Wherever an operation takes a tab index, -1 means the active tab only where
// it says so; an index outside 0..count-1 answers FALSE, -1 or NULL.
#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPRestoredTabInfo.h"
#include "CQelPTabDropTarget.h"
#include "CQelPTabInfo.h"
#include "CQelPWnd.h"

class CQelPBaseTabWnd;

// The record of a tooltip text request (QelM_ON_GET_TAB_TOOLTIP): the owner
// writes the text; an empty text means no tooltip. One record serves the
// whole process.
struct QelPTabToolTipInfo {
    CString m_strText;           // emptied before each request
    CQelPBaseTabWnd* m_pTabWnd;  // the tab window asking
    int m_nTabIndex;             // the tab under the cursor
    static QelPTabToolTipInfo& Get();
};

class CQelPBaseTabWnd : public CQelPWnd {
    DECLARE_DYNAMIC(CQelPBaseTabWnd)
public:
    // Tab locations (the location field).
    enum Location { LOCATION_BOTTOM = 0, LOCATION_TOP = 1 };

    // Space on each side of a label and between a label and its close button,
    // and before a tab image; both DPI-scaled where used.
    static int TabTextMargin;
    static int TabImageMargin;

    CQelPBaseTabWnd();
    ~CQelPBaseTabWnd() override;

    // ---- Virtual operations, in slot order ---------------------------------
    virtual BOOL IsPtInTabArea(CPoint point) const = 0;
    virtual void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const = 0;
    // A caller's image list (not owned).
    virtual BOOL SetImageList(HIMAGELIST hImageList);
    // Tab images from a PNG or bitmap resource, cx pixels per image, masked by
    // clrTransparent unless it is QelNoColor.
    virtual BOOL SetImageList(UINT uiID, int cx = 15, COLORREF clrTransparent = RGB(255, 0, 255));
    virtual void ClearImageList();
    virtual void RecalcTabsHeight();
    virtual int GetTabsHeight() const { return m_nTabsHeight; }
    virtual void GetTabsRect(CRect& rect) const { rect.SetRectEmpty(); }
    virtual void RecalcLayout() = 0;
    virtual void AddTab(CWnd* pTabWnd, UINT uiResTabLabel, UINT uiImageId = (UINT)-1, BOOL bDetachable = TRUE);
    virtual void AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId = (UINT)-1, BOOL bDetachable = TRUE);
    virtual void InsertTab(CWnd* pNewWnd, UINT uiResTabLabel, int nInsertAt, UINT uiImageId = (UINT)-1,
                           BOOL bDetachable = TRUE);
    virtual void InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertAt, UINT uiImageId = (UINT)-1,
                           BOOL bDetachable = TRUE);
    virtual BOOL RemoveTab(int iTab, BOOL bRecalcLayout = TRUE);
    virtual void RemoveAllTabs();
    // Floats a detachable tab out of its tabbed pane: nMethod 1 when dragged
    // off the strip, 2 on a double click, anything else a program request.
    virtual BOOL DetachTab(int nMethod, int nTabNum = -1, BOOL bHide = FALSE);
    virtual int GetVisibleTabsNum() const;
    virtual BOOL ShowTab(int iTab, BOOL bShow = TRUE, BOOL bRecalcLayout = TRUE, BOOL bActivate = FALSE);
    virtual int GetTabsNum() const { return m_iTabsNum; }
    virtual CWnd* GetTabWnd(int iTab) const;
    // The wrapped window of a docking wrapper, else the tab's window.
    virtual CWnd* GetTabWndNoWrapper(int iTab) const;
    virtual BOOL GetTabRect(int iTab, CRect& rect) const;
    virtual BOOL GetTabCloseButton(int iTab, CRect& rect, BOOL* pbHighlighted = NULL, BOOL* pbPressed = NULL) const;
    virtual BOOL GetTabLabel(int iTab, CString& strLabel) const;
    virtual BOOL SetTabLabel(int iTab, const CString& strLabel);
    virtual UINT GetTabIcon(int iTab) const;
    virtual BOOL SetTabIcon(int iTab, UINT uiIcon);
    virtual BOOL IsTabIconOnly(int iTab) const;
    virtual BOOL SetTabIconOnly(int iTab, BOOL bIconOnly = TRUE, BOOL bAlwaysShowToolTip = FALSE);
    virtual BOOL SetTabHicon(int iTab, HICON hIcon);
    virtual HICON GetTabHicon(int iTab) const;
    virtual COLORREF GetTabBkColor(int iTab) const;
    virtual BOOL SetTabBkColor(int iTab, COLORREF color = QelNoColor);
    virtual COLORREF GetTabTextColor(int iTab) const;
    virtual BOOL SetTabTextColor(int iTab, COLORREF color = QelNoColor);
    virtual int GetTabFullWidth(int iTab) const;
    virtual void EnableNewTab(BOOL bEnable = TRUE) {}
    virtual BOOL IsNewTabEnabled() const { return FALSE; }
    virtual BOOL IsTabDetachable(int iTab) const;
    virtual BOOL EnableTabDetach(int iTab, BOOL bEnable);
    virtual BOOL StartRenameTab(int iTab);
    virtual BOOL RenameTab();
    // A derived window may refuse a new label (FALSE).
    virtual BOOL OnRenameTab(int iTab, CString& strName) { return TRUE; }
    virtual void EnableInPlaceEdit(BOOL bEnable) = 0;
    virtual void CalcRectEdit(CRect& rectEdit) = 0;
    virtual int GetActiveTab() const { return m_iActiveTab; }
    virtual CWnd* GetActiveWnd() const;
    virtual BOOL SetActiveTab(int iTab) = 0;
    virtual int GetTabFromPoint(CPoint& pt) const;
    virtual int GetTabFromHwnd(HWND hwnd) const;
    virtual int GetTabByID(int id) const;
    virtual BOOL EnsureVisible(int iTab) { return FALSE; }
    virtual void SetActiveTabColor(COLORREF clr);
    virtual void SetActiveTabTextColor(COLORREF clr) { m_clrActiveTabFg = clr; }
    virtual COLORREF GetActiveTabColor() const;
    virtual COLORREF GetActiveTabTextColor() const;
    virtual CSize GetImageSize() const { return m_sizeImage; }
    virtual CImageList* GetImageList() const;
    virtual BOOL HasImage(int iTab) const;
    virtual void SetTabBorderSize(int nTabBorderSize, BOOL bRepaint = TRUE);
    virtual int GetTabBorderSize() const;
    virtual CWnd* FindTargetWnd(const CPoint& pt) = 0;
    // Applies the tab states the archive held to the tabs present now.
    virtual void ApplyRestoredTabInfo(BOOL bUseTabIndexes = FALSE);
    virtual CWnd* GetFirstVisibleTab(int iStartFrom, int& iTabNum);
    virtual CWnd* GetFirstVisibleTab(int& iTabNum);
    virtual CWnd* GetLastVisibleTab(int& iTabNum);
    virtual void SwapTabs(int nFisrtTabID, int nSecondTabID);
    virtual void MoveTab(int nSource, int nDest);
    virtual void GetMaxWindowSize(CSize& sizeMax) const;
    virtual void OnChangeTabs() {}
    virtual void FireChangeActiveTab(int nNewTab);
    virtual BOOL FireChangingActiveTab(int nNewTab);
    virtual BOOL FireNewTab();
    virtual LRESULT FireChangeTabSelection();
    virtual void CloseTabWnd(CWnd* pWnd);
    virtual BOOL IsActiveInMDITabGroup() const { return FALSE; }
    virtual BOOL IsAreaFocused() const { return FALSE; }
    virtual void SetLocation(int location);
    virtual BOOL IsTabVisible(int iTab) const;
    virtual BOOL IsFlatTab() const { return FALSE; }
    virtual BOOL IsActiveTabCloseButton() const { return FALSE; }
    virtual BOOL HasTabCloseButtons() const { return FALSE; }
    virtual BOOL IsSlantedTab() const { return FALSE; }
    virtual BOOL Is3DTab() const { return FALSE; }
    virtual BOOL IsCompactSlantedTab() const { return FALSE; }
    virtual BOOL IsRoundedTab() const { return FALSE; }
    virtual BOOL IsPointerTab() const { return FALSE; }
    virtual BOOL IsCenteredTab() const { return FALSE; }
    virtual BOOL IsVisualManagerBorder() const { return FALSE; }
    virtual BOOL IsInPlaceEdit() const { return m_bIsInPlaceEdit; }
    virtual int GetFirstShownTab() const { return -1; }
    virtual BOOL IsRestoreTabState() const { return TRUE; }
    virtual BOOL IsHideSingleTab() const { return m_bHideSingleTab; }
    virtual void SetHideSingleTab(BOOL bHide = TRUE);
    virtual BOOL HasCustomColors() const;
    virtual BOOL IsMDITabGroup() const { return FALSE; }
    virtual void OnHighlightTab(int iPrevHighlighted) {}
    virtual BOOL OnDropButton(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) { return FALSE; }
    virtual DROPEFFECT OnDragEnterButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
        return DROPEFFECT_NONE;
    }
    virtual void OnDragLeaveButton() {}
    virtual DROPEFFECT OnDragOverButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
        return DROPEFFECT_NONE;
    }
    virtual void CleanUp();
    // -1 stands for the active tab.
    virtual int ResolveTabIndex(int iTab) const { return iTab == -1 ? m_iActiveTab : iTab; }
    // A detachable window inside a docking wrapper pane when wrapping is
    // allowed; otherwise the window itself.
    virtual CWnd* CreateWrapper(CWnd* pWndToWrap, LPCTSTR lpszTabLabel, BOOL bDetachable);
    virtual void InitAutoColors();
    virtual BOOL IsActivateOnMouseUp() const { return m_bActivateOnBtnUp; }
    virtual BOOL SetTabAccData(CQelPTabInfo* pTab, QelAccessibilityData& data, BOOL bIsActive);
    virtual CFont* GetTabFont();
    virtual int GetTabTextHeight(int& nMargin);
    // Called at the end of the WM_SETFONT handling.
    virtual void OnFontChanged() {}
    virtual void EnsureRestoredActiveTab();
    // The tab window of an outlook bar (its pages are the bar's panes).
    virtual BOOL IsOutlookWnd() const { return m_bIsOutlookWnd; }

    // ---- Non-virtual operations --------------------------------------------
    void SetAutoColoring(BOOL bIsAutoColor = TRUE);
    BOOL IsAutoColor() const { return m_bIsAutoColor; }
    void SetAutoColorList(const CArray<COLORREF, COLORREF>& arColors);
    const CArray<COLORREF, COLORREF>& GetAutoColorList() const { return m_arAutoColors; }
    BOOL EnableOwnerToolTips(BOOL bEnable = TRUE);
    void EnableMultipleSelection(BOOL bEnable = TRUE);
    BOOL IsMultipleSelectionEnabled() const { return m_bMultipleSelection; }
    int ClearMultiSelection();
    BOOL IsMultiSelectionAvailable() const;
    int GetSelectedTabs(CList<int, int>& lstTabs) const;
    int GetSelectedTabsCount() const;
    BOOL IsTabSelected(int iTab) const;
    void InvalidateTab(int iTab);
    BOOL IsFirstTab(int iTab) const;
    int GetTabID(int iTab) const;
    BOOL IsNewTabPlaceholder(int iTab) const;
    int GetNthVisibleTab(int n) const;
    // The first tab whose window has the control id; returns 0 with a NULL
    // record when none (callers test the record).
    int FindTabByCtrlID(int nCtrlID, CQelPTabInfo*& pTab) const;
    void ResetImages();
    void UseLargeFont(BOOL bUseLargeFont = TRUE);
    BOOL IsLargeFont() const { return m_bLargeFont; }
    void SetUpperCaseLabels(BOOL bUpperCase = TRUE) { m_bLabelsUpperCase = bUpperCase; }
    BOOL IsUpperCaseLabels() const { return m_bLabelsUpperCase; }
    void SetDrawNoPrefix(BOOL bNoPrefix, BOOL bRedraw = TRUE);
    BOOL IsDrawNoPrefix() const { return m_bDrawNoPrefix; }
    BOOL SetTabsOrder(const CArray<int, int>& arOrder);
    int GetLocation() const { return m_location; }
    int GetHighlightedTab() const { return m_iHighlighted; }
    int GetDrawnTab() const { return m_iCurTab; }
    BOOL IsMultipleLocationsTop() const { return m_location == LOCATION_TOP; }
    // The dialog look: the strip of a property sheet outside visual-manager
    // mode, framed in the system button colours.
    BOOL IsDialogControl() const { return m_bPropSheetTabs && !m_bVisualManagerStyle; }
    CEdit* GetRenameEdit() const { return m_pInPlaceEdit; }
    int GetEditedTab() const { return m_iEditedTab; }
    BOOL IsDragging() const { return m_bDragging; }
    int GetRestoredActiveTab() const { return m_nRestoredActiveTab; }
    int GetRestoredLocation() const { return m_nRestoredLocation; }
    const CList<CQelPRestoredTabInfo, CQelPRestoredTabInfo&>& GetRestoredTabs() const { return m_lstRestoredTabInfo; }
    CQelPTabDropTarget& GetDropTarget() { return m_DropTarget; }
    CToolTipCtrl* GetTabToolTip() const { return m_pToolTip; }
    CToolTipCtrl* GetCloseToolTip() const { return m_pToolTipClose; }
    // The tab record at an index, NULL for a bad index.
    CQelPTabInfo* GetTabInfo(int iTab) const;
    // The window the notifications of a tab window go to beside its parent.
    static CWnd* GetTabNotifyFrame(CWnd* pTopFrame);

    void Serialize(CArchive& ar) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // IAccessible: the visible tabs and the active window are the children.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    BOOL OnSetAccData(long lVal) override;

    // ---- Options and state that owners set directly ------------------------
    BOOL m_bEnableWrapping;                  // detachable windows are wrapped into docking panes
    BOOL m_bActivateLastVisibleTab;          // RemoveTab activates the last visible tab
    BOOL m_bHighLightTabs;                   // the tab under the cursor is tracked as the hot tab
    BOOL m_bActivateTabOnRightClick;         // a right-button press activates the tab under it
    BOOL m_bAutoDestroyWindow;               // removing a tab destroys its window
    BOOL m_bHideInactiveWnd;                 // inactive tabs' windows are hidden
    BOOL m_bEnableTabSwap;                   // dragging a tab along the strip moves it
    BOOL m_bDontActivateView;                // activating a view's tab does not make it the active view
    BOOL m_bSingleTabInert;                  // with one tab, presses and moves on the strip are ignored
    BOOL m_bPropSheetTabs;                   // the strip of a property sheet (the dialog look)
    BOOL m_bIsMDITabs;                       // shows MDI children (moves change only the display order)
    BOOL m_bKeepHiddenOnInsert;              // inserting a tab does not show the tab window
    BOOL m_bAllowRemovingPlaceholder;        // RemoveTab may remove the new-tab placeholder
    BOOL m_bActivatePrevOnRemove;            // removing the active tab re-activates the previous one
    BOOL m_bIconsFixedSize;                  // tab icons are drawn in the image size, not their own
    BOOL m_bActiveCaption;                   // the caption of the tabbed pane holding the window is active
    BOOL m_bOwnDrawing;                      // the window draws its strip itself: no themed pane behind it
    BOOL m_bSecondColor;                     // a pointer-style strip is erased in the theme face colour
    CRuntimeClass* m_pDockingBarWrapperRTC;  // class of the wrappers; NULL = the docking wrapper

protected:
    // ---- Helpers ---------------------------------------------------------------
    // Sends a notification to the parent and, when it differs, to the
    // notification frame; pFrameReply receives the frame's reply (0 when
    // none was asked).
    LRESULT NotifyOwners(UINT uiMsg, WPARAM wParam, LPARAM lParam, LRESULT* pFrameReply = NULL);
    // Adds the label and close tools of a tab to the tooltip controls.
    void AddTabTools(CQelPTabInfo* pTab);
    // Removes the tab's tools from both tooltip controls.
    void DeleteTabTools(CQelPTabInfo* pTab);
    // Re-registers a tab's label tool (callback text with owner tooltips).
    void UpdateTabToolText(CQelPTabInfo* pTab);
    // The tab to activate after tab iRemoved left or was hidden: the first
    // visible tab at or after it, else the nearest visible tab before it.
    int FindNeighbourVisibleTab(int iRemoved, int iStart) const;
    void RedrawNow();
    void StartTabDrag();
    BOOL ToggleTabSelection(int iTab, BOOL bRedraw = TRUE);
    BOOL SelectTabRange(int iTab);
    void EndRenameTab();
    // Activates a tab the user clicked: the notification flags around
    // SetActiveTab, FireChangeActiveTab unless it already ran. FALSE when the
    // activation was refused.
    BOOL ActivateTabByMouse(int iTab, BOOL bByUser);
    // The tab for a 1-based visible position with a non-empty rectangle, -1.
    int VisibleTabFromPosition(long nPos) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnSysColorChange();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // ---- State -----------------------------------------------------------------
    int m_location;                                 // LOCATION_TOP or LOCATION_BOTTOM
    CArray<CQelPTabInfo*, CQelPTabInfo*> m_arTabs;  // records in index order
    CArray<int, int> m_arTabIndexes;                // display order; used only while it holds every tab
    int m_iTabsNum;                                 // number of records
    int m_iActiveTab;                               // -1 = none
    int m_iTabBeforeDrag;                           // active tab when a drag began
    CImageList m_Images;                            // tab images loaded by SetImageList
    HIMAGELIST m_hImageList;                        // a caller's image list, not owned
    mutable CImageList m_ImagesGray;                // grey copy of m_Images, built on demand
    CSize m_sizeImage;                              // 0, 0 = no images
    CMap<UINT, UINT, int, int> m_mapAddedIcons;     // emptied by ResetImages
    CToolTipCtrl* m_pToolTip;                       // label tooltips (tooltip manager)
    CToolTipCtrl* m_pToolTipClose;                  // close-button tooltips
    BOOL m_bCustomToolTips;                         // label tooltips ask the owner for their text
    int m_iCurTab;                                  // the tab being painted
    int m_nNextTabID;                               // id of the next tab
    int m_nTabBorderSize;                           // border around the window area
    int m_nTabsHeight;                              // height of the strip
    BOOL m_bMultipleSelection;                      // Ctrl and Shift clicks select several tabs
    BOOL m_bKeepSelection;                          // set while the window itself changes the active tab
    int m_iHighlighted;                             // hot tab, -1 = none
    int m_iPressed;                                 // pressed tab in activate-on-release mode
    BOOL m_bActivateOnBtnUp;                        // activation on the release
    BOOL m_bHideSingleTab;                          // the strip hides while at most one tab is visible
    COLORREF m_clrActiveTabBk;                      // QelNoColor = window colour
    COLORREF m_clrActiveTabFg;                      // QelNoColor = window text colour
    CBrush m_brActiveTab;                           // solid brush of the active tab colour
    CFont m_fntTabs;                                // label font of the flat styles
    CFont m_fntTabsBold;                            // bold label font of the flat styles
    BOOL m_bLargeFont;                              // labels in the large UI font
    BOOL m_bDrawNoPrefix;                           // '&' drawn literally
    BOOL m_bLabelsUpperCase;                        // labels in upper case
    int m_iEditedTab;                               // tab under in-place editing, -1 = none
    CEdit* m_pInPlaceEdit;                          // the rename edit (a library edit), owned
    BOOL m_bIsInPlaceEdit;                          // double-clicking the active tab renames it
    BOOL m_bDragging;                               // a tab drag holds the capture
    CPoint m_ptDragStart;                           // screen coordinates
    int m_nDragOffset;                              // cursor x minus the tab's left at the drag start
    CList<CQelPRestoredTabInfo, CQelPRestoredTabInfo&> m_lstRestoredTabInfo;
    int m_nRestoredActiveTab;                   // active tab read from an archive
    int m_nRestoredLocation;                    // location read from an archive, -1 = none read
    CQelPTabDropTarget m_DropTarget;            // the window's OLE drop target
    CArray<COLORREF, COLORREF> m_arAutoColors;  // palette of automatic colours
    BOOL m_bIsAutoColor;                        // tabs without a colour take palette colours
    BOOL m_bIsDefaultAutoColor;                 // the palette is the built-in one
    int m_iPrevActiveTab;                       // active before the last user activation
    BOOL m_bSetActiveTabFired;                  // FireChangeActiveTab ran (change notified)
    BOOL m_bUserSelectedTab;                    // set while a click or release activates a tab
    BOOL m_bWindowPosChanged;                   // WM_WINDOWPOSCHANGED during a press
    BOOL m_bSetActiveTabByUser;                 // keyboard, tab list menu or drag-over activation
    BOOL m_bIsOutlookWnd;                       // set by the outlook window's constructor
};
