// CQelPSDCentralGroup: the cross of five smart-docking markers (left, right,
// top, bottom and the centre that joins the target as a tab) that the smart
// docking manager centres over the pane or area under the cursor. The markers
// (CQelPSDCentralGroupMarker) have no windows of their own: they are drawn
// with a diamond backing (or a background bitmap) into one shaped popup
// window, CQelPCentralGroupWnd, and hit-tested by their regions in that
// window's coordinates.
#pragma once
#include <afxwin.h>

#include "CQelPSmartDockingMarker.h"

class CQelPSDCentralGroup;

class CQelPSDCentralGroupMarker : public CQelPSmartDockingMarker {
public:
    CQelPSDCentralGroupMarker();
    ~CQelPSDCentralGroupMarker() override;

    // The window operations of a side marker do nothing here.
    void Create(int, CWnd*) override {}
    void Destroy() override {}
    void Show(BOOL) override {}
    void Reposition(CRect) override {}
    void Highlight(BOOL bHighlight = TRUE) override;
    BOOL ContainsPoint(CPoint point) override;
    virtual void Create(int nMarker, CQelPSDCentralGroup* pCentralGroup);
    virtual void DestroyRegion();
    // Draws the marker at its place in the group's window.
    virtual void Draw(CDC& dc, BOOL bAlpha = FALSE);

    void SetVisible(BOOL bVisible = TRUE, BOOL bRedraw = TRUE);
    BOOL IsVisible() const { return m_bVisible; }
    CPoint GetOrigin() const { return CPoint(m_nOffsetX, m_nOffsetY); }

protected:
    CQelPSDCentralGroup* m_pCentralGroup;  // the group that holds it
    CPen m_penFrame;                       // border colour, 1 pixel
    CPen m_penHighlight;                   // 0xCA7041, 1 pixel
    COLORREF m_clrFrame;                   // second smart-docking colour; -1 before Create
    int m_nOffsetX;                        // top-left corner in the group window
    int m_nOffsetY;
    BOOL m_bVisible;  // TRUE after construction
};

class CQelPCentralGroupWnd : public CWnd {
public:
    CQelPCentralGroupWnd();
    ~CQelPCentralGroupWnd() override;

    void SetCentralGroup(CQelPSDCentralGroup* pGroup) { m_pCentralGroup = pGroup; }
    // Redraws: outside alpha mode through WM_PAINT, in alpha mode into a
    // 32-bit image handed to UpdateLayeredWindow.
    void Refresh();
    // The diamond's brushes from the look (white fill for the styles 3 and
    // 4), replaced by the parameters' colours when they give them.
    void MakeBrushes();
    CBrush& GetFillBrush() { return m_brBaseBackground; }
    CBrush& GetBorderBrush() { return m_brBaseBorder; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

    CQelPSDCentralGroup* m_pCentralGroup;
    CBrush m_brBaseBackground;  // the diamond's fill
    CBrush m_brBaseBorder;      // the diamond's frame
};

class CQelPSDCentralGroup : public CObject {
    DECLARE_DYNCREATE(CQelPSDCentralGroup)
public:
    CQelPSDCentralGroup();
    ~CQelPSDCentralGroup() override;

    virtual BOOL Create(CWnd* pOwner);
    virtual void Destroy();
    virtual void Show(BOOL bShow = TRUE);
    // Centres the window over the rectangle (screen); FALSE when it stays.
    virtual BOOL Reposition(CRect rect, int nMiddle = -1);
    virtual CQelPSDCentralGroupMarker* GetMarker(int nMarker);

    void ShowMarker(int nMarker, BOOL bShow = TRUE, BOOL bRedraw = TRUE);
    // The backing and the visible markers.
    void Draw(CDC& dc, CBrush& brFill, CBrush& brBorder, CRect rect);
    // The backing alone: the background bitmap, or the framed diamond.
    void DrawBacking(CDC& dc, CBrush& brFill, CBrush& brBorder, CRect rect);

    BOOL IsCentreOn() const { return m_bMiddleIsOn; }
    BOOL IsLayered() const { return m_bLayered; }
    BOOL IsCreated() const { return m_bCreated; }
    CQelPCentralGroupWnd& GetWindow() { return m_Wnd; }
    HRGN GetDiamond() const { return (HRGN)m_rgnBase.GetSafeHandle(); }
    CQelPToolBarImages& GetBackground() { return m_Image; }

protected:
    CQelPCentralGroupWnd m_Wnd;                // the popup showing the group
    CQelPSDCentralGroupMarker m_arMarkers[5];  // numbers 4 to 8
    CQelPToolBarImages m_Image;                // optional background bitmap
    CRgn m_rgnBase;                            // the diamond (window coordinates)
    BOOL m_bCreated;
    BOOL m_bMiddleIsOn;  // the centre marker takes part
    BOOL m_bLayered;
};
