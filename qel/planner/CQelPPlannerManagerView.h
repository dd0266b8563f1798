// The document view that shows a planner control filling its client area. It
// registers a planner drop target on its own window, which hands planner data
// to the view's drag and drop operations (CView::OnDragEnter and its
// siblings, for a derived view to override). It owns an embedded control, or a control of the class a derived view
// names before its window is created; it routes the edit commands and the printing steps to that control, and turns
// each of the control's registered planner notifications into a call of one of its virtual operations, so that an
// application overrides operations instead of handling registered messages.
// The control also calls two hooks of a parent of this class: the time-cell
// information and the interval selected with the mouse.
#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include "CQelPPlannerDropTarget.h"
#include "CQelPPlannerManagerCtrl.h"

class CQelPAppointment;
struct QelPlannerTimeCellInfo;

class CQelPPlannerManagerView : public CView {
    DECLARE_DYNCREATE(CQelPPlannerManagerView)
public:
    CQelPPlannerManagerView() = default;
    ~CQelPPlannerManagerView() override;

    // The active control: the custom one when it exists, else the embedded one.
    CQelPPlannerManagerCtrl& GetManagerCtrl() {
        return m_pWndPlannerCustom != NULL ? *m_pWndPlannerCustom : m_wndPlanner;
    }
    const CQelPPlannerManagerCtrl& GetManagerCtrl() const {
        return m_pWndPlannerCustom != NULL ? *m_pWndPlannerCustom : m_wndPlanner;
    }

    // The view's operations, each called for one notification of the control
    // (the result each gives back to the control is in the source).
    virtual int HitTest(const CPoint& point) const;
    virtual void OnAppointmentAdded(CQelPAppointment* pApp);
    virtual LRESULT OnAddAppointment(LPARAM lParam);
    virtual LRESULT OnBeforeUpdateAppointment(LPARAM lParam);
    virtual void OnUpdateAppointment(LPARAM lParam);
    virtual void OnUpdateAllAppointments();
    virtual LRESULT OnRemoveAppointment(LPARAM lParam);
    virtual void OnRemoveAllAppointments();
    virtual BOOL OnBeforeSelectAppointment(LPARAM lParam, WPARAM wParam);
    virtual void OnSelectAppointment(LPARAM lParam, WPARAM wParam);
    virtual void OnDropAppointments();
    virtual void OnDragAppointments(WPARAM wParam);
    virtual BOOL OnBeginChangeOperation(WPARAM wParam);
    virtual void OnEndChangeOperation(WPARAM wParam, LPARAM lParam);
    virtual void OnPlannerLButtonDblClk(UINT nFlags, int x, int y);
    virtual void OnPlannerKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // A time interval was selected with the mouse (start before finish).
    virtual void OnMouseSelection(COleDateTime start, COleDateTime finish);
    // An up or down icon was clicked; bUp: the up icon (hit code 9).
    virtual BOOL OnIconUpDownClick(BOOL bUp);
    virtual BOOL OnDayCaptionClick();
    virtual BOOL OnWeekCaptionClick();
    virtual void OnTypeChanged(WPARAM wParam, LPARAM lParam);
    virtual void OnDateChanged();
    virtual void OnResourceIDChanged();
    // The control's hook: what the application sets for one time cell (the
    // control passes its time-cell query); 0: the view's default rule.
    virtual int OnControlHook(UINT nResourceID, const COleDateTime& start, const COleDateTime& end,
                              QelPlannerTimeCellInfo* pInfo);

protected:
    // The control paints itself.
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnTimeChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEditCopy();
    afx_msg void OnEditCut();
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg LRESULT OnNotifyAdd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyBeforeUpdate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyUpdate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyUpdateAll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyRemove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyRemoveAll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyBeforeSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifySelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyDrop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyDrag(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyBeginChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyEndChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyDblClk(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyKeyDown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyIconUpDown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyDayCaption(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyWeekCaption(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyTypeChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyDateChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyResourceIDChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The class of the custom control; a derived view sets it before the
    // window is created. A class not derived from CQelPPlannerManagerCtrl
    // leaves the embedded control in use.
    CRuntimeClass* m_pCustomControlClass = NULL;

private:
    BOOL HasControlWindow() const { return GetManagerCtrl().GetSafeHwnd() != NULL; }

    CQelPPlannerManagerCtrl m_wndPlanner;                 // the embedded control
    CQelPPlannerManagerCtrl* m_pWndPlannerCustom = NULL;  // owned; made in OnCreate
    // Hands planner data dragged over the view's own window to the view's
    // drag and drop operations; registered in OnCreate.
    CQelPPlannerDropTarget m_DropTarget;
};
