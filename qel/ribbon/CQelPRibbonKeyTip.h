// CQelPRibbonKeyTip: the small topmost popup that shows one key tip of one
// ribbon element (its keys, or the keys of its menu part). The element sizes
// and places the tip (GetKeyTipRect) and draws its content (OnDrawKeyTip);
// the window only puts itself on the screen inside the monitor's work area
// and paints through the element. The ribbon bar creates the tips through
// each element's AddToKeyList, shows and hides them, and destroys them when
// it removes its tips.
#pragma once
#include <afxwin.h>

class CQelPBaseRibbonElement;

class CQelPRibbonKeyTip : public CWnd {
    DECLARE_DYNAMIC(CQelPRibbonKeyTip)
public:
    CQelPRibbonKeyTip(CQelPBaseRibbonElement* pElement, BOOL bIsMenu = FALSE);
    ~CQelPRibbonKeyTip() override;

    // bRepos FALSE on an existing window shows it again where it was; else
    // the tip is placed (and created the first time). FALSE when the element
    // has no host window or no key tip rectangle, or creation failed.
    BOOL Show(BOOL bRepos = FALSE);
    // Hides a visible window and repaints what it covered.
    void Hide();

    CQelPBaseRibbonElement* GetElement() const { return m_pElement; }
    BOOL IsMenuKey() const { return m_bIsMenu; }
    // Where the window was placed for its element, in screen coordinates
    // (empty while it waits to be placed).
    CRect GetScreenRect() const { return m_rectScreen; }

    // The part of a screen rectangle inside the work area, moved (not
    // shrunk) until it fits on each axis where it can.
    static CRect KeepInsideWorkArea(CRect rect, const CRect& rectWork);

protected:
    // Selects the host window's font (or the display record's) into the DC.
    CFont* SelectHostFont(CDC& dc);
    // Hides the window and has an open popup menu repaint the area.
    void HideAndRepaintUnder();

    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CQelPBaseRibbonElement* m_pElement;  // the element whose key tip it shows
    CRect m_rectScreen;                  // placement for the element; empty until placed
    BOOL m_bIsMenu;                      // shows the menu keys
};
