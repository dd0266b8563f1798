// The document view that shows a planner control filling its client area.
// The control forwards to a parent of this class its context menu (the point
// computed when the menu key was used) and two hooks: the information of a
// time cell and the time interval selected with the mouse.
//
// This build carries the control it owns, its sizing and those hooks with
// their default answers (no cell information, nothing done for an interval,
// no menu). The custom control class, the edit commands, printing and the
// notification handlers belong to the planner document view's own subsystem,
// which completes this class.
#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include "CQelPPlannerManagerCtrl.h"

struct QelPlannerTimeCellInfo;

class CQelPPlannerManagerView : public CView {
    DECLARE_DYNCREATE(CQelPPlannerManagerView)
public:
    CQelPPlannerManagerView() = default;
    ~CQelPPlannerManagerView() override;

    CQelPPlannerManagerCtrl& GetManagerCtrl() { return m_wndPlanner; }

    // What the application sets for one time cell; 0: the view's default rule.
    virtual int OnGetTimeCellInfo(UINT nResourceID, const COleDateTime& start, const COleDateTime& end,
                                  QelPlannerTimeCellInfo* pInfo);
    // A time interval was selected with the mouse (start before finish).
    virtual void OnSelectTimeInterval(COleDateTime start, COleDateTime finish);

protected:
    // The control paints itself.
    void OnDraw(CDC* pDC) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CQelPPlannerManagerCtrl m_wndPlanner;  // fills the client area
};
