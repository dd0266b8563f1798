// CQelPColorPickerCtrl: an owner-drawn button that shows one colour surface
// and lets the user pick a colour on it with the mouse or the arrow keys:
// a preview of a new and a current colour (type 0), a lightness bar (1), a
// hue/saturation field (2), a hexagon palette of 127 cells (3), a row of grey
// cells (4) or a hue strip (5). Every change by the user is reported to the
// parent as BN_CLICKED; a double click on types 2 to 5 as BN_DOUBLECLICKED.
// Nothing is painted without a palette.
#pragma once
#include <afxwin.h>

// One hexagonal cell of a palette surface.
class CQelPCellObj : public CObject {
    DECLARE_DYNAMIC(CQelPCellObj)
public:
    // The colour is snapped to 0, 128, 192 or 255 per channel within the
    // threshold nSnap (0: kept).
    CQelPCellObj(CPalette* pPalette, COLORREF clr, int x, int y, int nSize, int nSnap);
    ~CQelPCellObj() override {}
    // The hexagon of the cell grown or shrunk to nSize around (x, y + dy).
    static void MakePoints(POINT* pts, int x, int y, int nSize);

    POINT m_Points[6];
    COLORREF m_Color;      // the cell's colour
    COLORREF m_DrawColor;  // what it is drawn with (a palette index on 8-bit displays)
    int m_x, m_y;
    int m_nSize;
};

class CQelPColorPickerCtrl : public CButton {
    DECLARE_DYNAMIC(CQelPColorPickerCtrl)
public:
    enum COLORTYPE { CURRENT = 0, LUMINANCE = 1, PICKER = 2, HEX = 3, HEX_GREYSCALE = 4, HUE = 5 };

    CQelPColorPickerCtrl();
    ~CQelPColorPickerCtrl() override;

    void SetType(COLORTYPE type) { m_COLORTYPE = type; }
    COLORTYPE GetType() const { return m_COLORTYPE; }
    void SetPalette(CPalette* pPalette);
    void SetColor(COLORREF color);
    void SelectColor(COLORREF color);
    void SelectColor(int nR, int nG, int nB) { SelectColor(RGB(nR, nG, nB)); }
    void SetOriginalColor(COLORREF color) { m_colorOriginal = color; }
    COLORREF GetColor() const { return m_colorNew; }
    COLORREF GetOriginalColor() const { return m_colorOriginal; }
    // Each value -1 keeps the current one.
    void SetHLS(double hue, double luminance, double saturation, BOOL bInvalidate = TRUE);
    void GetHLS(double* hue, double* luminance, double* saturation) const;
    double GetHue() const { return m_dblHue; }
    double GetLuminance() const { return m_dblLum; }
    double GetSaturation() const { return m_dblSat; }
    void SetLuminanceBarWidth(int w);
    int GetLuminanceBarWidth() const { return m_nLumBarWidth; }

    // The cells of a palette surface (built on its first paint).
    int GetCellCount() const { return (int)m_arCells.GetSize(); }
    CQelPCellObj* GetCell(int i) const { return (CQelPCellObj*)m_arCells[i]; }
    // Builds the cells of a palette surface now (what the first paint does).
    void BuildCells();
    // Selects a cell of a palette surface, redraws and notifies the parent.
    void SelectCellHexagon(int nIndex);
    // The marker rectangle of types 1, 2 and 5 (empty for the others).
    CRect GetCursorRect();

    BOOL m_bThemed;

protected:
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    virtual void DrawCursor(CDC* pDC, const CRect& rect);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void DrawHex(CDC* pDC);
    void DrawPicker(CDC* pDC);
    void DrawLuminanceBar(CDC* pDC);
    void CreateHexagon();
    void CreateHexGreyScaleBar();
    void SetCellsPalette();
    CPoint GetCursorPos();
    // The lightness at a client y of the bar (its own when the bar has no
    // height between its margins).
    double LuminanceFromY(int y) const;
    void GetLuminanceBarRect(CRect& rect) const;
    void NotifyParent(UINT nCode = BN_CLICKED);
    int FindSelectedCell() const;
    int FindCellAt(CPoint pt) const;
    void SelectCell(int nIndex);
    void OnMarkerMoved(const CRect& rectOld);

    COLORTYPE m_COLORTYPE;
    double m_dblLum;
    double m_dblSat;
    double m_dblHue;
    COLORREF m_colorNew;
    COLORREF m_colorOriginal;
    int m_nLumBarWidth;
    CPalette* m_pPalette;
    CObArray m_arCells;
    CBitmap m_bmpPicker;
};
