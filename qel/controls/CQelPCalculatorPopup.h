// CQelPCalculatorPopup: the popup menu window that shows a calculator under
// a library edit in calculator mode. It embeds its own CQelPCalculator
// (instead of the menu's item bar), is placed on the screen as every popup
// menu (sized around the calculator's keys, CalcCurrentSize), can be torn
// off as a floating calculator and, like every popup menu, deletes itself
// when its window goes.
#pragma once

#include "CQelPCalculator.h"
#include "CQelPPopupMenu.h"

class CQelPCalculatorPopup : public CQelPPopupMenu {
    DECLARE_DYNAMIC(CQelPCalculatorPopup)
public:
    CQelPCalculatorPopup(double dblValue, UINT uiCmdID, CQelPEdit* pParentEdit);
    ~CQelPCalculatorPopup() override;

    CQelPPopupMenuBar* GetMenuBar() override { return &m_wndCalculator; }
    CQelPCalculator* GetCalculator() { return &m_wndCalculator; }
    // A floating calculator in the frame with this one's value, memory,
    // operand, display and commands; it does not dock. NULL on failure.
    CQelPToolBar* BuildTearOffBar(CWnd* pFrame, UINT uiID, LPCTSTR lpszName) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    CQelPCalculator m_wndCalculator;
};
