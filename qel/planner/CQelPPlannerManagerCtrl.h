// The planner window: a child window that owns one appointment storage, five
// views of which one is current, the array of appointments queried for the
// current view and the list of selected ones. Every window message goes to the
// current view first; the views call back here for the settings, the draw
// flags, the queries, the selection and the appointment updates, and every
// change of the storage or the selection goes through the operations here,
// which tell the owner with the twenty registered planner notifications
// (QEL_MESSAGES_PLANNER) and let it veto (CQelPPlannerManagerOperations.cpp).
//
// The files of the class by concern: state, lifecycle, painting and the
// working hours here (CQelPPlannerManagerCtrl.cpp); the operations and
// notifications (CQelPPlannerManagerOperations.cpp); the view types, date
// navigation and the linked calendar (CQelPPlannerManagerNavigation.cpp); the
// mouse and keyboard with the capture of the mouse
// (CQelPPlannerManagerInput.cpp); the tooltips, the context menu and the
// hooks a hosting document view answers (CQelPPlannerManagerToolTips.cpp);
// accessibility (CQelPPlannerManagerAccessibility.cpp); printing
// (CQelPPlannerManagerPrinting.cpp); the planner data block
// (CQelPPlannerManagerData.cpp); the clipboard, the drag out and the drops
// (CQelPPlannerManagerClipboard.cpp). The control makes its own five views
// (CreateView; an override may make derived views of the same classes).
#pragma once
#include <afxcmn.h>
#include <afxdisp.h>
#include <afxole.h>
#include <afxtempl.h>

#include "CQelPAppointmentBaseStorage.h"
#include "CQelPPlannerDropSource.h"
#include "CQelPPlannerDropTarget.h"
#include "CQelPScrollBar.h"
#include "CQelPWnd.h"

class CPrintInfo;
class CQelPAppointment;
class CQelPAppointmentBaseMultiStorage;
class CQelPCalendar;
class CQelPPlannerClockIcons;
class CQelPPlannerManagerView;
class CQelPPlannerPrint;
class CQelPPlannerView;
struct QelPlannerTimeCellInfo;

// The view types: index of a view in the control.
enum QelPlannerViewType {
    QelPlannerViewDay = 0,
    QelPlannerViewWorkWeek = 1,
    QelPlannerViewWeek = 2,
    QelPlannerViewMonth = 3,
    QelPlannerViewMulti = 4,
    QelPlannerViewCount = 5,
};

// Child ids of the two scroll bars.
const UINT QelPlannerScrollBarID = 1;
const UINT QelPlannerHeaderScrollBarID = 3;

// The change operations: the running one is the wParam of the begin and end
// notifications.
enum QelPlannerChangeOperation {
    QelPlannerOperationNone = 0,
    QelPlannerOperationCut = 1,
    QelPlannerOperationPaste = 2,
    QelPlannerOperationDragOut = 3,
    QelPlannerOperationDrop = 4,
};

// The timer id the day-like views refresh their current-time mark on.
const UINT_PTR QelPlannerTimeLineTimerID = 1974;

typedef CList<CQelPAppointment*, CQelPAppointment*> CQelPAppointmentList;

class CQelPPlannerManagerCtrl : public CQelPWnd {
    DECLARE_DYNCREATE(CQelPPlannerManagerCtrl)
public:
    explicit CQelPPlannerManagerCtrl(CRuntimeClass* pStorageClass = NULL, CRuntimeClass* pClockIconsClass = NULL);
    ~CQelPPlannerManagerCtrl() override;

    // ---- virtual operations, in slot order ------------------------------------------
    // The text of a week caption of the month view; the control leaves it empty.
    virtual void OnGetWeekNumberText(const COleDateTime& start, const COleDateTime& end, CString& strText);
    // The clipboard commands (to the in-place editor while it is open): cut
    // and copy take the copyable selected appointments, paste adds copies at
    // the target (the date 0: the view's selection start). Each answers TRUE
    // only when it did its work.
    virtual BOOL Cut();
    virtual BOOL CanCut() const;
    virtual BOOL Copy();
    virtual BOOL CanCopy() const;
    virtual BOOL Paste(const COleDateTime& dtTarget = COleDateTime());
    virtual BOOL CanPaste() const;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual CScrollBar* GetHeaderScrollBarCtrl(int nBar) const;
    // The view of a type (QelPlannerViewType); NULL for any other value.
    virtual CQelPPlannerView* CreateView(int nType);
    // What a hosting document view sets for a time cell; 0 without one.
    virtual int OnGetTimeCellInfo(UINT nResourceID, const COleDateTime& start, const COleDateTime& end,
                                  QelPlannerTimeCellInfo* pInfo);
    virtual void AdjustLayout(BOOL bRedraw = TRUE);
    virtual void QueryAppointments(CQelPAppointmentArray& ar, const COleDateTime& date1, const COleDateTime& date2);
    // Queries the current view's range again; the selection is emptied.
    virtual void QueryAppointments();
    // Deletes the occurrences of the query array and empties it.
    virtual void ClearQuery();
    virtual int HitTest(const CPoint& point) const;
    virtual int HitTestArea(const CPoint& point) const;
    virtual int HitTestAppointment(const CPoint& point) const;
    virtual void DoPaint(CDC* pDC);
    // Printing, driven by a hosting document view: the print object of the
    // view type (or pPrintClass) lives from preparing to the end of the job;
    // the multi-resource view prints nothing.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPreparePrinting(CPrintInfo* pInfo, CRuntimeClass* pPrintClass = NULL);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPrintClass = NULL);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // A time interval was selected with the mouse (start before finish);
    // told to a hosting document view.
    virtual void OnSelectTimeInterval(COleDateTime start, COleDateTime finish);
    // Drops the planner data onto a date (the linked calendar's drop): the
    // earliest start's day goes to the date, times kept.
    virtual BOOL DropAppointments(COleDataObject* pDataObject, DROPEFFECT dropEffect, COleDateTime dtTarget);
    virtual void OnDateChanged();
    virtual void GetDragScrollRect(CRect& rect);
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    // The drag events of the drop target.
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point);
    virtual void OnDraw(CDC* pDC);
    // Tooltip tools (ids 1..count) over the pieces of appointments whose
    // drawing cut their content (every piece when all pieces are asked for).
    virtual void UpdateToolTips();
    virtual void AddAppointmentToolTips(CQelPAppointment* pApp);
    virtual void AddToolTip(const CRect& rect);
    virtual void ClearToolTips();
    // Sends (or posts) a notification to its receiver; 0 without a window or a receiver.
    virtual LRESULT NotifyParent(UINT message, WPARAM wParam, LPARAM lParam, BOOL bPost = FALSE);

    // ---- views ---------------------------------------------------------------
    CQelPPlannerView* GetView(int nType) const;
    CQelPPlannerView* GetCurrentView() const { return m_pCurrentView; }
    int GetType() const { return m_nType; }
    COleDateTime GetDate() const;
    COleDateTime GetDateStart() const;
    COleDateTime GetDateEnd() const;
    COleDateTime GetSelectionStart() const;
    COleDateTime GetSelectionEnd() const;
    // The number of days shown, counted from the first to the last shown date.
    int GetViewDuration() const;
    BOOL IsCompressWeekend() const;

    // ---- view type, dates and the linked calendar --------------------------------
    // Switches the view, keeping the selected appointments it still shows and,
    // between the day-like views, the selected time.
    void SetType(int nType, BOOL bRedraw = TRUE);
    // Shows the day of the date (keeping the selected time of day in the
    // day-like views).
    void SetDate(const COleDateTime& date, BOOL bRedraw = TRUE);
    // Shows the days from start to end in the view that fits: a whole week
    // from its first day the week view, more days the month view, fewer the
    // day view (or the multi-resource view while it is current).
    void SetDateInterval(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw = TRUE);
    BOOL IsKeepWeekSelection() const { return m_bKeepWeekSelection; }
    void SetKeepWeekSelection(BOOL bKeep) { m_bKeepWeekSelection = bKeep; }
    // Links a month calendar that then selects the shown days and marks the
    // days with appointments; the calendar links back (forwarding its keys and
    // taking drops for this control). NULL unlinks.
    void SetCalendar(CQelPCalendar* pCalendar);
    CQelPCalendar* GetCalendar() const { return m_pWndCalendar; }
    // With NULL the linked calendar; nothing without a calendar window.
    void UpdateCalendar(CQelPCalendar* pCalendar = NULL);
    void UpdateCalendarSelection(CQelPCalendar* pCalendar = NULL);
    void UpdateCalendarsState(CQelPCalendar* pCalendar = NULL);

    // ---- storage, query and selection ------------------------------------------
    // Replaces the storage (deleting the old one with bDelete): a class derived
    // from the base storage, else the default storage class. On a live control
    // the selection and the query array are emptied first, and the new
    // storage is queried and laid out.
    void SetStorageRTC(CRuntimeClass* pClass, BOOL bDelete = TRUE);
    CQelPAppointmentBaseStorage* GetStorage() const { return m_pAppsStorage; }
    BOOL IsUseMultiResourceStorage() const { return m_bUseMultiResourceStorage; }
    void SetUseMultiResourceStorage(BOOL bUse) { m_bUseMultiResourceStorage = bUse; }
    // Replaces the clock icons object (deleting the old one with bDelete).
    CQelPPlannerClockIcons* SetClockIconsRTC(CRuntimeClass* pClass, BOOL bDelete = TRUE);
    CQelPPlannerClockIcons* GetClockIcons() const { return m_pClockIcons; }

    CQelPAppointmentArray& GetQueryAppointments() { return m_arQueryApps; }
    int GetQueryAppointmentsCount() const { return (int)m_arQueryApps.GetSize(); }
    CQelPAppointmentList& GetSelectedAppointments() { return m_lsSelectedApps; }
    int GetSelectedAppointmentsCount() const { return (int)m_lsSelectedApps.GetCount(); }

    POSITION GetFirstSelectedAppointment() const { return m_lsSelectedApps.GetHeadPosition(); }
    CQelPAppointment* GetNextSelectedAppointment(POSITION& pos) const { return m_lsSelectedApps.GetNext(pos); }
    // The first selected appointment, or NULL.
    CQelPAppointment* GetSelectedAppointment() const;

    // ---- operations on appointments; each tells the owner ----------------------
    // Adds to the storage (the storage takes the appointment); FALSE when the
    // owner or the storage refuses it.
    BOOL AddAppointment(CQelPAppointment* pApp, BOOL bQuery = TRUE, BOOL bRedraw = TRUE);
    // Files an appointment again after its dates changed (dtOld: its old start).
    BOOL UpdateAppointment(CQelPAppointment* pApp, const COleDateTime& dtOld, BOOL bQuery = TRUE, BOOL bRedraw = TRUE);
    // Removes the selected appointments the owner lets go (an occurrence the
    // owner answers 1 for takes its whole series with it).
    void RemoveSelectedAppointments(BOOL bQuery = TRUE, BOOL bRedraw = TRUE);
    BOOL RemoveAllAppointments(BOOL bRedraw = TRUE);
    void SelectAppointment(CQelPAppointment* pApp, BOOL bSelect, BOOL bRedraw = TRUE);
    void ClearAppointmentSelection(BOOL bRedraw = TRUE);
    // Selects the appointments of the query array that the list holds.
    void RestoreAppointmentSelection(CQelPAppointmentList& list, BOOL bRedraw);
    // Scrolls an appointment of the query array into sight.
    BOOL EnsureVisible(CQelPAppointment* pApp, BOOL bPartialOK);
    // Change operations (QelPlannerChangeOperation): a begin the owner refuses,
    // or one while another runs, answers FALSE.
    BOOL BeginChangeOperation(int nOperation) { return ChangeOperation(nOperation, FALSE); }
    void EndChangeOperation(BOOL bResult) { ChangeOperation(QelPlannerOperationNone, bResult); }
    int GetChangeOperation() const { return m_nChangeOperation; }

    // ---- notifications -----------------------------------------------------------
    BOOL IsNotifyParent() const { return m_bNotifyParent; }
    void SetNotifyParent(BOOL bNotify) { m_bNotifyParent = bNotify; }
    // The receiver of the notifications; NULL: the parent window.
    CWnd* GetNotifyWnd() const { return m_pWndNotify; }
    void SetNotifyWnd(CWnd* pWnd) { m_pWndNotify = pWnd; }

    // ---- resources -----------------------------------------------------------------
    UINT GetCurrentResourceID() const;
    BOOL SetCurrentResourceID(UINT id, BOOL bRedraw = TRUE);
    // The series master of a recurrence id, or NULL.
    CQelPAppointment* GetRecurrence(DWORD id) const;

    // ---- the planner data block ------------------------------------------------
    // Writes the copyable selected appointments (count, then each object);
    // FALSE when none was written.
    BOOL SaveAppointments(CFile* pFile);
    // Reads a block into ar (the caller owns the objects); with a target date
    // the earliest start, cut to its hour (day-like types) or its day (week
    // and month), is moved onto the target. FALSE for an empty or broken block.
    BOOL LoadAppointments(CFile* pFile, CQelPAppointmentArray& ar, int nType, const COleDateTime& dtTarget);
    // Moves every appointment by the span, forward or back.
    static void ShiftAppointments(CQelPAppointmentArray& ar, const COleDateTimeSpan& span, BOOL bForward);
    static UINT GetClipboardFormat();
    static LPCTSTR GetClipboardFormatName();
    static BOOL IsPlannerDataAvailable(COleDataObject* pDataObject);
    // Adds the appointments of a planner data block, moved onto the target;
    // FALSE for a block that holds none.
    BOOL PasteAppointments(CFile* pFile, const COleDateTime& dtTarget);
    CQelPPlannerDropTarget& GetDropTarget() { return m_DropTarget; }
    // The effect a drop this control took answers its source: a copy for a
    // move that could not add every copy (the source then keeps its
    // originals), else the drop's own effect.
    DROPEFFECT GetDropAnswer(DROPEFFECT dropEffect) const { return m_bDropPartial ? DROPEFFECT_COPY : dropEffect; }

    // ---- tooltips, printing and accessibility ------------------------------------
    BOOL IsToolTipsEnabled() const { return m_bToolTipsEnabled; }
    void EnableToolTips(BOOL bEnable) { m_bToolTipsEnabled = bEnable; }
    BOOL IsToolTipsAllPieces() const { return m_bToolTipsAllPieces; }
    void SetToolTipsAllPieces(BOOL bAll) { m_bToolTipsAllPieces = bAll; }
    int GetToolCount() const { return m_nToolCount; }
    // The print object of the running print job, or NULL.
    CQelPPlannerPrint* GetPrint() const { return m_pPrint; }

    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT get_accFocus(VARIANT* pvarChild) override;
    HRESULT get_accSelection(VARIANT* pvarChildren) override;
    HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp) override;
    HRESULT get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) override;
    HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    HRESULT put_accName(VARIANT varChild, BSTR szName) override;
    HRESULT put_accValue(VARIANT varChild, BSTR szValue) override;

    // ---- settings the views read -----------------------------------------------
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL bReadOnly) { m_bReadOnly = bReadOnly; }
    BOOL IsDragDrop() const { return m_bDragDrop; }
    DROPEFFECT GetDragDropEffect() const { return m_dragEffect; }
    BOOL IsCaptured() const { return m_bCaptured; }
    // The draw flags: the look's, or the control's own when those are chosen.
    DWORD GetDrawFlags() const;
    void SetDrawFlags(DWORD dwFlags) { m_dwDrawFlags = dwFlags; }
    void SetDrawFlagsFromVisualManager(BOOL bFromManager) { m_bDrawFlagsFromVM = bFromManager; }
    BOOL IsDrawFlagsFromVisualManager() const { return m_bDrawFlagsFromVM; }
    // Working hours and minutes: the current resource's own when the storage
    // keeps resources and that resource sets both ends (start before end),
    // else the control's; bDefault asks for the control's.
    int GetFirstWorkingHour(BOOL bDefault = FALSE) const;
    int GetFirstWorkingMinute(BOOL bDefault = FALSE) const;
    int GetLastWorkingHour(BOOL bDefault = FALSE) const;
    int GetLastWorkingMinute(BOOL bDefault = FALSE) const;
    // The working hours clipped to the hours the day views show.
    int GetFirstViewWorkingHour() const;
    int GetFirstViewWorkingMinute() const;
    int GetLastViewWorkingHour() const;
    int GetLastViewWorkingMinute() const;
    // Hours as H.MM (9.30 is half past nine).
    double GetFirstWorkingHourValue() const { return m_dblFirstWorkingHour; }
    double GetLastWorkingHourValue() const { return m_dblLastWorkingHour; }
    void SetWorkingHours(double dblFirst, double dblLast);
    double GetFirstViewHourValue() const { return m_dblFirstViewHour; }
    double GetLastViewHourValue() const { return m_dblLastViewHour; }
    // Changes nothing unless both hours lie in the day (0 to 23.59) and the
    // first is not after the last.
    void SetViewHours(double dblFirst, double dblLast);
    double GetFirstPrintHourValue() const { return m_dblFirstPrintHour; }
    double GetLastPrintHourValue() const { return m_dblLastPrintHour; }
    void SetPrintHours(double dblFirst, double dblLast);
    int GetWorkWeekDays() const { return m_nWorkWeekDays; }
    void SetWorkWeekDays(int nDays) { m_nWorkWeekDays = nDays; }
    int GetTimeScale() const { return m_nTimeScale; }
    void SetTimeScale(int nScale) { m_nTimeScale = nScale; }
    BOOL IsShowScrollBars() const { return m_bShowScrollBars; }
    void SetShowScrollBars(BOOL bShow) { m_bShowScrollBars = bShow; }
    BOOL IsHeaderScrollingEnabled() const { return m_bHeaderScrollingEnabled; }
    void SetHeaderScrollingEnabled(BOOL bEnable) { m_bHeaderScrollingEnabled = bEnable; }
    // Background of the cells; QelPlannerNoColor lets the look choose.
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    // The up and down markers: their list and the size of one image.
    // SetImages loads a strip of the two side by side (resource 0: the
    // library's own, transparent colour 0xFF00FF); FALSE keeps the old list.
    BOOL SetImages(UINT nResID, COLORREF clrTransparent, BOOL bAutoScale);
    CImageList& GetImageList() { return m_ilImages; }
    CSize GetImageSize() const { return m_szImage; }
    void SetImageSize(const CSize& size) { m_szImage = size; }
    HICON GetImageIcon(int nIndex) const;

    // The control's tooltips (the planner kind of the tooltip manager), NULL
    // before the window exists.
    CToolTipCtrl* GetToolTipCtrl() const { return m_pToolTip; }

    CScrollBar* GetScrollBarCtrl(int nBar) const override;

    // The appointment icons every planner shares (image width 16) and their
    // size; the library's strip is loaded on first use, and GetAppointmentIcons
    // hands out the list as it is, so that an application may fill it itself.
    static void EnsureAppointmentIcons();
    // Loads the shared icons from a strip of cx-wide images; resource 0 or a
    // width of 0 leaves none.
    static BOOL LoadAppointmentIcons(UINT nResID, int cx, COLORREF clrTransparent, BOOL bAutoScale);
    static CImageList& GetAppointmentIcons();
    static CSize GetAppointmentIconSize();
    // Draws icon `index` at the point (nothing for an index the list lacks).
    static void DrawAppointmentIcon(CDC* pDC, const CPoint& point, int index);
    // The first day of the week from the user's locale when the last control
    // was built: 0 Sunday .. 6 Saturday.
    static int GetFirstDayOfWeek();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // While the mouse is held, Esc or Cancel and any other mouse button end the capture.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTimeChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTipsMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Drags the selected appointments out of the control (the mouse held on
    // them left the drag rectangle).
    void BeginDragAppointments();

    // Takes and gives back the mouse for a move or resize with the mouse.
    void StartMouseCapture();
    void ReleaseMouseCapture();
    // Whether the mouse held on selected appointments left the drag rectangle
    // around the point where the button went down.
    BOOL IsDragBeginning() const;
    // Ends a drag of this control's appointments; FALSE when none ran.
    BOOL EndDragOut();

    BOOL m_bDragDrop;         // appointments of this control are being dragged out
    DROPEFFECT m_dragEffect;  // the last effect answered to a drag over this control

private:
    // A click on a day or week caption of the week and month views: shows
    // that day in the day view, or that week.
    void OpenClickedCaption(int nHit, const CPoint& point);
    // Tab: selects the next appointment of the query array.
    void SelectNextAppointment();
    // Calls OnDateChanged when the current view's date moved from `before`.
    void NotifyIfDateMoved(const COleDateTime& before);
    // Sends WM_SETREDRAW when the window exists.
    void SetRedraw(BOOL bRedraw);
    // Whether a view type shows hours (day, work week, multi-resource).
    static BOOL IsDayLikeType(int nType);
    // Moves the current view's selection onto its date, keeping the times of
    // day and the length, or onto the first working slot when that leaves
    // the shown range.
    void MoveSelectionToViewDate(const COleDateTime& oldStart, const COleDateTime& oldEnd);
    // The calendar an update works on: the given one, else the linked one;
    // NULL when it has no window.
    CQelPCalendar* CalendarToUpdate(CQelPCalendar* pCalendar) const;
    // Begins (nOperation 1..4) or ends (0) a change operation.
    BOOL ChangeOperation(int nOperation, BOOL bResult);
    // Reads the first day of the week from the user's locale.
    static void ReadFirstDayOfWeek();
    // The first working slot of a day: its first view working hour and minute,
    // the minute rounded down to a row of the time scale.
    COleDateTime GetFirstWorkingSlot(const COleDateTime& day) const;
    // The multi-resource storage's record of the current resource when it
    // sets working hours of its own (both set, start before end), else FALSE.
    BOOL GetResourceWorkingHours(COleDateTime& start, COleDateTime& finish) const;
    // The storage as a multi-resource storage, or NULL.
    CQelPAppointmentBaseMultiStorage* GetMultiStorage() const;
    // Sets the query entry of a removed appointment to NULL.
    void ForgetQueried(const CQelPAppointment* pApp);
    // Resorts the query array and lays the current view's appointments out
    // again, or lays out the whole view when bWhole is set.
    void AdjustAfterChange(BOOL bWhole, BOOL bRedraw);
    // Whether an appointment changes the day views' layout when it comes or goes.
    BOOL ChangesWholeLayout(const CQelPAppointment* pApp) const;
    // Where DoPaint draws: the client area up to the current view's right edge.
    CRect GetPaintRect() const;
    // The parent when it is a hosting document view, else NULL.
    CQelPPlannerManagerView* GetManagerView() const;
    // The screen point of a context menu asked for with the keyboard: the
    // selected appointment's corner, else the selected time's.
    CPoint GetKeyboardMenuPoint() const;
    // The accessible name, value or description of the control or of its
    // child (the first selected appointment).
    enum { AccName, AccValue, AccDescription };
    CString GetAccText(const VARIANT& varChild, int nField) const;
    HRESULT AnswerAccText(const VARIANT& varChild, int nField, BSTR* pOut) const;
    // The print class of the view type, or pPrintClass when it is a print class.
    CRuntimeClass* GetPrintClass(CRuntimeClass* pPrintClass) const;
    // The in-place editor while an appointment is being edited, else NULL.
    CWnd* GetEditChild() const;
    // Runs the clipboard commands' message box for a failure.
    static void ShowClipboardError();
    // The drop shared by OnDrop (at a point) and DropAppointments (on a date).
    BOOL DropPlannerData(COleDataObject* pDataObject, DROPEFFECT dropEffect, const COleDateTime& dtTarget,
                         const CPoint* pPoint);
    // Adds the loaded copies of a drop (the originals of a move inside this
    // control removed first) and selects where the last one went; FALSE
    // when none was added. Copies not added are deleted.
    BOOL AddDroppedCopies(CQelPAppointmentArray& ar, BOOL bInternal, BOOL bCopy, BOOL bAtPoint, UINT targetResource,
                          BOOL bAllDayArea, BOOL bNotifyMoves);
    // The last step of every drop that got past its begin: the change
    // operation ends (a foreign drop's own, an internal drop's announced
    // one) and the drop date is cleared.
    void EndDrop(BOOL bInternal, BOOL bResult);
    // The descriptions of the copyable selected appointments, one a line.
    CString GetSelectionText() const;

    BOOL m_bReadOnly;                                 // no moving, resizing, editing or dropping
    CQelPScrollBar m_wndScrollVert;                   // main vertical bar, id 1
    CQelPScrollBar m_wndHeaderScrollVert;             // header (all-day area) bar, id 3
    BOOL m_bShowScrollBars;                           // the views reserve room for the bars
    BOOL m_bHeaderScrollingEnabled;                   // the header bar may be shown
    double m_dblFirstWorkingHour;                     // H.MM
    double m_dblLastWorkingHour;                      // H.MM
    double m_dblFirstViewHour;                        // H.MM, day views
    double m_dblLastViewHour;                         // H.MM, day views
    double m_dblFirstPrintHour;                       // H.MM, print objects
    double m_dblLastPrintHour;                        // H.MM, print objects
    int m_nWorkWeekDays;                              // days of the work-week view
    int m_nType;                                      // QelPlannerViewType of the current view
    CQelPAppointmentArray m_arQueryApps;              // appointments of the current view's range, sorted
    CQelPAppointmentList m_lsSelectedApps;            // selected appointments, in selection order
    int m_nTimeScale;                                 // rows per hour code (CQelPPlannerView::GetTimeDeltaInMinutes)
    CImageList m_ilImages;                            // up and down markers
    CSize m_szImage;                                  // size of one marker
    CQelPPlannerView* m_pViews[QelPlannerViewCount];  // owned, index = view type
    CQelPPlannerView* m_pCurrentView;                 // m_pViews[m_nType]
    CQelPPlannerDropTarget m_DropTarget;              // registered on this window
    BOOL m_bCaptured;                                 // the mouse is held for a move or resize
    CWnd* m_pWndLastCapture;                          // the window that had the mouse before
    CPoint m_ptCaptureStart;                          // where the left button went down
    CPoint m_ptCaptureLast;                           // the last mouse point while held
    CQelPAppointmentBaseStorage* m_pAppsStorage;      // owned
    BOOL m_bMultiResourceStorage;                     // the storage keeps resources
    CQelPPlannerClockIcons* m_pClockIcons;            // owned
    BOOL m_bDrawFlagsFromVM;                          // GetDrawFlags asks the look
    DWORD m_dwDrawFlags;                              // the control's own draw flags
    BOOL m_bUseMultiResourceStorage;                  // default storage keeps resources
    COLORREF m_clrBackground;                         // cell background, QelPlannerNoColor: the look's
    int m_nChangeOperation;                           // running QelPlannerChangeOperation
    BOOL m_bNotifyParent;                             // send the notifications
    CWnd* m_pWndNotify;                               // their receiver; NULL: the parent
    CToolTipCtrl* m_pToolTip;                         // the planner kind of the tooltip manager
    int m_nToolCount;                                 // tools added, ids 1..count
    BOOL m_bToolTipsEnabled;                          // tools are made at all
    BOOL m_bToolTipsAllPieces;                        // every piece gets a tool, not only cut ones
    CQelPPlannerPrint* m_pPrint;                      // owned, from preparing to the end of a print job
    CQelPPlannerDropSource m_DropSource;              // the source of drags out of the control
    COleDateTime m_dtDrop;                            // date of the running drop, 0 otherwise
    BOOL m_bDropVetoed;                               // an internal drop was vetoed: relayout at the drag's end
    BOOL m_bDropPartial;                              // the last drop was a move that added only some copies
    BOOL m_bKeepWeekSelection;                        // a whole week stays in the day view
    CQelPCalendar* m_pWndCalendar;                    // linked calendar, not owned
    COleDateTime m_dtCalendarFirst;                   // the calendar's shown range when its marks
    COleDateTime m_dtCalendarLast;                    //   were refreshed last
};
