// CQelPCalculatorPopup: the popup menu window that shows a calculator under
// a library edit in calculator mode. It embeds its own CQelPCalculator
// (instead of the menu's item bar), sizes itself around the calculator's
// keys inside the work area of its monitor and, like every popup menu,
// deletes itself when its window goes.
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
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    CQelPCalculator m_wndCalculator;
};
