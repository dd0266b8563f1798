// CQelPWnd: the base of every windowed library control that is not a dialog
// control (tab windows, control bars, the grid, the planner, the print
// preview control, the tasks pane). It adds a visual-manager-mode flag and an
// Aero flag that owners switch with registered messages, a stored font for
// WM_SETFONT/WM_GETFONT, a notification when the right-to-left layout
// changes, touch gestures through CQelPGestureBase, and accessibility answers
// in which the window's items are described on demand by OnSetAccData.
#pragma once
#include <afxwin.h>

#include "CQelPGestureBase.h"
#include "QelAccessibilityData.h"

class CQelPWnd : public CWnd, public CQelPGestureBase {
    DECLARE_DYNCREATE(CQelPWnd)
public:
    CQelPWnd();
    ~CQelPWnd() override;

    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp) override;
    HRESULT get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) override;
    HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
    HRESULT get_accFocus(VARIANT* pvarChild) override;
    HRESULT get_accSelection(VARIANT* pvarChildren) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    HRESULT put_accName(VARIANT varChild, BSTR szName) override;
    HRESULT put_accValue(VARIANT varChild, BSTR szValue) override;

    // Fills the record for item lVal of the window; TRUE and nothing here.
    virtual BOOL OnSetAccData(long lVal);
    // Whether the window answers WM_GETOBJECT.
    virtual BOOL AcceptsAccObject() { return TRUE; }
    virtual void NotifyAccFocus(int nIndex) {}
    virtual void OnChangeRTL(BOOL bRTL) {}
    // Fills the record for the item under a screen point and answers its
    // child id (0 for the window itself). The point is passed whole, not
    // packed into a child id (x in the low, y in the high 16 bits): a packed
    // point above the primary screen (y < 0) would be a negative id that every
    // later query takes for no item, one on the screen's top row (y = 0) an id
    // equal to an item number, and coordinates beyond 16 bits would wrap.
    virtual long OnSetAccHitTest(CPoint ptScreen) { return 0; }

    // Takes the drawing mode of a library dialog, property page or dialog bar.
    void InheritParentVisualStyle(CWnd* pHost);
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }

    QelAccessibilityData m_AccData;  // the record of the last fill

protected:
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnGetObjectMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFontMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFontMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGestureMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabletQuerySystemGestureStatus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Fills the record for a child after clearing it; FALSE when the window
    // does not describe that child.
    BOOL FillItem(long lVal);

    BOOL m_bVisualManagerStyle;  // parts drawn through the active visual manager
    BOOL m_bOnGlass;             // the control stands on a glass area
    HFONT m_hFont;               // font set with WM_SETFONT
};
