// CQelPCheckListBox: the library list box with a check box on every item
// that is no caption. The check style takes the button-style numbers: 3
// (BS_AUTOCHECKBOX) and 6 (BS_AUTO3STATE) let clicks on the box and the space
// bar cycle the state through 2 or 3 values; 2 (BS_CHECKBOX) and 5
// (BS_3STATE) leave the state to the program. A change made by the user is
// reported to the parent as WM_COMMAND with CLBN_CHKCHANGE. The check states
// live in the item records, so the list must be owner-drawn.
#pragma once

#include "CQelPListBox.h"

class CQelPCheckListBox : public CQelPListBox {
    DECLARE_DYNAMIC(CQelPCheckListBox)

public:
    CQelPCheckListBox();
    ~CQelPCheckListBox() override;

    int GetCheck(int nIndex) const override;
    BOOL IsCheckEnabled(int nIndex) const override;
    virtual void SetCheck(int nIndex, int nCheck, BOOL bRedraw = TRUE);
    void EnableCheck(int nIndex, BOOL bEnable = TRUE, BOOL bRedraw = TRUE);
    // Items whose check state is not 0.
    int GetCheckCount() const;

    int m_nCheckStyle;  // BS_AUTOCHECKBOX, BS_AUTO3STATE, BS_CHECKBOX or BS_3STATE

protected:
    // TRUE when clicks and the space bar change the state.
    BOOL IsAutoCheck() const { return m_nCheckStyle != BS_CHECKBOX && m_nCheckStyle != BS_3STATE; }
    // The state after nCheck in the style's cycle.
    int NextCheck(int nCheck) const;
    void NotifyCheckChange();

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
