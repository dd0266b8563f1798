// CQelPOutlookPopupWnd: the popup that shows the active page of a collapsed
// navigation pane (CQelPOutlookWnd) beside it. The page window moves into
// the popup while it is open and goes back to the outlook window when the
// popup loses activation, the mode is cancelled or Esc is pressed (unless a
// library popup menu is open). The popup casts a layered shadow and deletes
// itself when its window is gone.
#pragma once
#include <afxwin.h>

class CQelPShadowWnd;
class CQelPOutlookWnd;

class CQelPOutlookPopupWnd : public CWnd {
    DECLARE_DYNAMIC(CQelPOutlookPopupWnd)
public:
    CQelPOutlookPopupWnd();
    ~CQelPOutlookPopupWnd() override;

    // Shows pPage in a popup of the given screen rectangle, owned by the
    // application's main window.
    BOOL Create(CWnd* pPage, const CRect& rectScreen);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    CWnd* GetPage() const { return m_pPage; }
    CQelPShadowWnd* GetShadow() const { return m_pShadow; }

protected:
    // Gives the page back to its previous parent and closes the popup,
    // unless a library popup menu is open.
    void GiveBackAndClose();
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcPaint();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg void OnCancelMode();
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

    CWnd* m_pPage;              // the page window shown
    CWnd* m_pPreviousParent;    // where the page goes back to
    CQelPShadowWnd* m_pShadow;  // the shadow, NULL without layered windows

    static CString s_strClassName;  // the popup's window class, registered once
};
