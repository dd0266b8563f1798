// CQelPSDPlaceMarkerWnd: the translucent window that shows where a pane
// dragged in smart docking mode would land: a rectangle, or a pane with a tab
// when it would join a tabbed pane. Layered at alpha 100 where the system
// offers layered windows and the display has more than 8 bits per pixel;
// otherwise it inverts the colours under it.
#pragma once
#include <afxwin.h>

class CQelPSDPlaceMarkerWnd : public CWnd {
public:
    CQelPSDPlaceMarkerWnd();
    ~CQelPSDPlaceMarkerWnd() override;

    BOOL Create(CWnd* pOwner);
    void SetDraggedWnd(CWnd* pDraggedWnd) { m_pDraggedWnd = pDraggedWnd; }
    // Over a rectangle (screen); nothing when it is there already.
    void ShowAt(CRect rect);
    // A pane shape with a tab (both screen coordinates).
    void ShowTabbedAt(CRect rect, CRect rectTab);
    void Hide();

    BOOL IsShown() const { return m_bShown; }
    BOOL IsTabbed() const { return m_bTabbed; }
    CRect GetPlaceRect() const { return m_rectLast; }
    CRect GetTabRect() const { return m_rectTab; }
    // The colour of the marker: the active caption colour, or 0xBE672F.
    COLORREF GetMarkerColor() const;
    // Paints the marker into a rectangle of a device context.
    void DrawMarker(CDC* pDC, const CRect& rect);
    // The window is layered (above 8 bits per pixel with layered windows).
    static BOOL IsLayeredLook();
    // Alpha of the layered marker: 100.
    static constexpr BYTE MarkerAlpha = 100;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

    CWnd* m_pOwner;       // the frame
    CWnd* m_pDraggedWnd;  // the dragged window
    CRect m_rectLast;     // shown rectangle (screen)
    CRect m_rectTab;      // the tab of a tab shape
    BOOL m_bTabbed;       // a tab-shaped region is set
    BOOL m_bShown;
    BOOL m_bUseActiveCaptionColor;  // from the smart-docking parameters
};
