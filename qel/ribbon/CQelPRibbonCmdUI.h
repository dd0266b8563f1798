// CQelPRibbonCmdUI: the command-update object that applies the results of
// the class library's update handlers to one ribbon element at a time. It
// lives on the stack for one update pass; the element under update is set
// for the duration of the element's OnUpdateCmdUI. m_pOther is the window
// that shows the element (its rectangle is repainted there on a change).
#pragma once
#include <afxwin.h>

class CQelPBaseRibbonElement;

class CQelPRibbonCmdUI : public CCmdUI {
public:
    CQelPRibbonCmdUI();

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;

    CQelPBaseRibbonElement* m_pUpdated;  // the element being updated, or NULL

protected:
    // Repaints the element's rectangle in the window that shows it.
    void RedrawUpdated();
};
