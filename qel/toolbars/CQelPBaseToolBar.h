// CQelPBaseToolBar: the control bar that toolbars derive from. It differs from
// the control bar in five ways: it docks immediately (docking mode 1, never
// by outline or smart markers), shows no pane menu, does nothing after its
// parent changes, has a fixed minimum size of 40 x 16 pixels (16 x 40 when
// vertical, not scaled) and repaints its whole window when its client width
// differs from the width it last had along its row.
#pragma once
#include "CQelPControlBar.h"

class CQelPBaseToolBar : public CQelPControlBar {
    DECLARE_DYNAMIC(CQelPBaseToolBar)
public:
    CQelPBaseToolBar();
    ~CQelPBaseToolBar() override;

    // The docking mode of toolbars: immediate.
    virtual int GetDockingMode() const { return 1; }
    BOOL OnShowControlBarMenu(CPoint) override { return FALSE; }
    void OnAfterChangeParent(CWnd*) override {}
    void GetMinSize(CSize& size) const override { size = IsHorizontal() ? CSize(40, 16) : CSize(16, 40); }
    BOOL IsResizable() const override { return FALSE; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
