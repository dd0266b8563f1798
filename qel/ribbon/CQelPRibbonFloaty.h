// CQelPRibbonFloaty: the ribbon's mini toolbar, a ribbon popup (a panel
// menu whose bar holds copies of a few elements laid out as a toolbar)
// shown near the mouse. It fades as the mouse moves away from it (opacity
// 200, 100, 50, then 0 in steps of 11 pixels, 22 once the mouse has been
// inside) and closes itself when the mouse is 44 (176) pixels away, when
// another popup menu becomes active, or when a new mini toolbar appears:
// only one is shown at a time. While one of its elements has its drop-down
// open, and after that until the mouse comes back, it stays opaque. Shown
// together with a context menu it does not fade until one of its elements
// is clicked (StartFading), and the context menu manager carries the mark
// that a mini toolbar is shown with its menu until the toolbar goes. Its
// fading runs on timer 1 every 100 ms.
#pragma once
#include <afxwin.h>

#include "CQelPRibbonPanelMenu.h"

class CQelPRibbonFloaty : public CQelPRibbonPanelMenu {
    DECLARE_DYNCREATE(CQelPRibbonFloaty)
public:
    // A mini toolbar of copies of the elements; the one shown is closed.
    // pOwner is the owning ribbon bar, when there is one.
    explicit CQelPRibbonFloaty(const CQelPRibbonElementArray& arElements = CQelPRibbonElementArray(),
                               CWnd* pOwner = NULL);
    ~CQelPRibbonFloaty() override;

    // Shows the toolbar at the screen point for the owner window and makes
    // it the one shown; with bContextMenuMode it is shown together with a
    // context menu and does not fade yet. FALSE when the window could not be
    // made (the object is then deleted).
    BOOL Show(CWnd* pOwner, int x, int y, BOOL bContextMenuMode = FALSE);
    // The mini toolbar on screen, or NULL.
    static CQelPRibbonFloaty* GetShown() { return m_pShown; }

    // A click on an element: a toolbar shown with a context menu leaves that
    // mode and starts fading.
    void StartFading();
    BOOL IsContextMenuMode() const { return m_bContextMenuMode; }
    // The opacity last given to the window (0 transparent, 255 opaque).
    int GetAlpha() const { return m_nAlpha; }
    BOOL WasInside() const { return m_bWasInside; }

    BOOL IsMiniToolbar() const override { return TRUE; }
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;

    // Where the cursor is (GetCursorPos by default; tests set their own).
    typedef BOOL(WINAPI* CursorPosFunc)(LPPOINT);
    static void SetCursorPosFunc(CursorPosFunc pfn) { m_pfnCursorPos = pfn != NULL ? pfn : &::GetCursorPos; }

protected:
    // The opacity for the cursor's distance from the window; posts WM_CLOSE
    // when the toolbar is to close. TRUE when the opacity changed.
    BOOL UpdateTransparency();
    // The window and its shadow take the opacity.
    void ApplyAlpha();
    // The panel shows a dropped-down, highlighted or pressed element.
    BOOL IsInUse() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    BOOL m_bContextMenuMode;              // shown with a context menu: no fading yet
    BOOL m_bMarkedInMenuManager = FALSE;  // set the context menu manager's mini toolbar mark
    int m_nAlpha;                         // opacity given to the window
    BOOL m_bWasInside;                    // the mouse has been inside: the distances double
    BOOL m_bMenuWasOpen;                  // a drop-down was open: opaque until the mouse returns

    static CQelPRibbonFloaty* m_pShown;   // the mini toolbar on screen
    static CursorPosFunc m_pfnCursorPos;  // the cursor position
};
