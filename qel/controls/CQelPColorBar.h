// CQelPColorBar: a palette of colour cells laid out as a grid in a popup
// menu bar, with an optional automatic button above the grid, an optional
// block of document colours under a caption and an optional other-colours
// button at the bottom that opens a colour dialog. It works inside a colour
// popup (CColorPopup), as a torn-off copy, or as a child control that fills
// a rectangle of a dialog (CreateControl). Each cell is a
// CQelPToolBarColorButton.
//
// A choice in a torn-off or embedded bar selects the colour, stores it in
// QelColorsByCommand under the bar's command id and sends WM_COMMAND (command
// id, 0) to the owner window; a bar in a popup then closes the popup.
//
// In the popup of a colour menu button (CQelPColorMenuButton) the bar hands
// a choice to the button, which shows it on every button and bar of its
// command, stores it in QelColorsByCommand and runs the button's command as
// the popup's menu command (which closes the menus); the button also runs the
// colour dialog. Such a popup tears off into a copy of its bar
// (CColorPopup::BuildTearOffBar).
//
// In the popup of a grid colour cell the grid is the bar's owner grid: the
// bar holds the mouse while it is open, hands a choice to the grid
// (CQelPGridCtrl::SetCurColorItemColor) and closes its popup; Escape, a
// context menu, a system key or a press outside the bar close the popup
// without a colour; when the bar goes, the grid is told
// (CQelPGridCtrl::ResetColorItemPopup) and takes the focus back.
#pragma once
#include <afxtempl.h>

#include "CQelPPopupMenuBar.h"
#include "CQelPToolbarButton.h"
#include "QelNoColor.h"

class CQelPColorBar;
class CQelPGridCtrl;

// The last colour chosen for each command id.
extern CMap<UINT, UINT, COLORREF, COLORREF> QelColorsByCommand;

// One cell of a colour bar: a colour swatch, or a text row (automatic,
// other colours, document caption).
class CQelPToolBarColorButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CQelPToolBarColorButton)
public:
    CQelPToolBarColorButton(COLORREF color = QelNoColor, BOOL bIsAutomatic = FALSE, BOOL bIsOther = FALSE,
                            LPCTSTR lpszColorName = NULL, BOOL bHighlight = FALSE, BOOL bIsDocument = FALSE,
                            BOOL bIsCurrentColor = FALSE);
    // A caption cell (text only, not clickable).
    CQelPToolBarColorButton(LPCTSTR lpszCaption, BOOL bIsDocument);

    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnParentChanged(CWnd* pWndParent) override;
    BOOL OnToolHitTest(const CWnd* pWnd, TTTOOLINFOW* pTI) override;

    // A palette, document or current-colour cell (a swatch).
    BOOL IsSwatch() const { return !m_bIsAutomatic && !m_bIsOther && !m_bIsLabel; }

    COLORREF m_Color;        // -1 for the other button and the caption
    BOOL m_bHighlight;       // shows the selected colour (drawn checked)
    BOOL m_bIsAutomatic;     // the automatic button
    BOOL m_bIsOther;         // the other-colours button
    BOOL m_bIsLabel;         // the document caption
    BOOL m_bIsDocument;      // belongs to the document block
    BOOL m_bIsCurrentColor;  // after the other button: shows a selected colour no palette cell holds
    CQelPColorBar* m_pParentBar;
};

// The command-UI object of a colour bar: Enable only records the state.
class CQelPColorCCmdUI : public CCmdUI {
public:
    CQelPColorCCmdUI() : m_bEnabled(TRUE) {}
    void Enable(BOOL bOn = TRUE) override {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    BOOL m_bEnabled;
};

class CQelPColorBar : public CQelPPopupMenuBar {
    DECLARE_SERIAL(CQelPColorBar)
public:
    CQelPColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor,
                  LPCTSTR lpszOtherColor, LPCTSTR lpszDocColors, CList<COLORREF, COLORREF>& lstDocColors, int nColumns,
                  int nRowsDockHorz, int nColDockVert, COLORREF colorAutomatic, UINT nCommandID);
    // The tear-off copy of a bar, with the given command id.
    CQelPColorBar(CQelPColorBar& src, UINT uiCommandID);
    CQelPColorBar();
    ~CQelPColorBar() override;

    void Serialize(CArchive& ar) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) override;
    void DoPaint(CDC* pDC) override;
    virtual CSize CalcBarSize(BOOL bVertical);
    BOOL AllowsTextLabels() const override { return FALSE; }
    virtual void LayoutButtons();
    void AdjustLocations() override { LayoutButtons(); }
    void AdjustLayout() override;
    CSize CalcSize(int /*nLength*/, DWORD dwMode) override { return CalcBarSize(dwMode != 0); }
    CSize CalcCurrentSize() override { return CalcBarSize(FALSE); }
    void OnChangeHot(int iHot) override { CQelPPopupMenuBar::OnChangeHot(iHot); }
    BOOL OnChooseButton(CQelPToolbarButton* pButton) override;
    // A released cell is chosen here (a disabled one does nothing).
    BOOL OnSendCommand(CQelPToolbarButton* pButton) override;
    // A cell's tip is its colour's name or its text.
    BOOL OnUserToolTip(CQelPToolbarButton* pButton, CString& strTTText) const override;
    BOOL IsShownInCustomizeList() const override { return TRUE; }
    BOOL ProcessKey(UINT nKey) override;
    void ShowCommandPrompt(UINT uiCmd) override;
    BOOL IndentsSeparators() const override { return FALSE; }

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, CPalette* pPalette, int nColumns = 0,
                        int nRowsDockHorz = 0, int nColDockVert = 0);
    virtual BOOL CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, int nColumns = -1,
                               CPalette* pPalette = NULL);
    virtual BOOL OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes);
    // The system colour dialog (CC_FULLOPEN | CC_ANYCOLOR) or the library's;
    // TRUE with the chosen colour on OK.
    static BOOL RunColorDialog(BOOL bStdColorDlg, COLORREF colorDefault, COLORREF& colorRes);
    virtual void Rebuild();
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) override { return Create(pParentWnd, dwStyle, nID, NULL); }

    void ShowAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic = QelNoColor, BOOL bShow = TRUE);
    void ShowOtherButton(LPCTSTR lpszLabel, BOOL bLibraryDialog = TRUE, BOOL bShow = TRUE);
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_ColorSelected; }
    // The grid whose colour cell opens the bar (set before the bar is made).
    void SetOwnerGrid(CQelPGridCtrl* pGrid) { m_pWndGridOwner = pGrid; }
    CQelPGridCtrl* GetOwnerGrid() const { return m_pWndGridOwner; }
    // The font the cells are measured with; may be set before the window
    // exists (WM_SETFONT sets it too, WM_GETFONT answers it).
    void SetBarFont(HFONT hFont) { m_hBarFont = hFont; }
    void SetHorzMargin(int nMargin);
    void SetVertMargin(int nMargin);
    int GetHorzMargin() const { return m_nHorzMargin; }
    int GetVertMargin() const { return m_nVertMargin; }
    // The grid's columns and rows (cx, cy).
    CSize GetGridSize(BOOL bVertical) const;
    int GetExtraHeight(int nNumColumns) const;
    // Fits the cells to the client area (square cells, grid centred).
    void FitBoxesToClient(BOOL bSquare, BOOL bCentre);
    CPalette* SelectPalette(CDC* pDC);
    CSize GetCellSize() const { return m_BoxSize; }

    static BOOL CreatePaletteFromColors(const CArray<COLORREF, COLORREF>& arColors, CPalette& palette);
    static void FillColorsFromPalette(CPalette* pPalette, CArray<COLORREF, COLORREF>& colors);

    // Keeps the bar answering the mouse while the toolbars are customized
    // (the button image editor, opened from the customization sheet, picks
    // its colours here); off, the bar ignores the mouse in that mode.
    BOOL m_bActiveInCustomizeMode;
    int m_nNumColumns;
    int m_nNumRowsHorz;
    int m_nNumColumnsVert;
    CArray<COLORREF, COLORREF> m_colors;
    CPalette m_Palette;
    CSize m_BoxSize;
    int m_nRowHeight;
    COLORREF m_ColorSelected;
    COLORREF m_ColorAutomatic;
    CString m_strAutoColor;
    CString m_strOtherColor;
    CString m_strDocColors;
    CList<COLORREF, COLORREF> m_lstDocColors;
    UINT m_nCommandID;
    BOOL m_bStdColorDlg;
    BOOL m_bIsEnabled;
    BOOL m_bIsTearOff;
    BOOL m_bShowDocColorsWhenDocked;
    CQelPGridCtrl* m_pWndGridOwner;  // grid whose colour cell opened the bar; NULL otherwise
    HFONT m_hBarFont;                // the bar's own font (not owned); NULL: none
    CPoint m_ptOffset;
    int m_nVertMargin;
    int m_nHorzMargin;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    // Whether the mouse is ignored: customize mode is on and the bar is not
    // kept active in it.
    BOOL IgnoresTheMouse() const;
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg LRESULT OnSetFontMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFontMsg(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void CommonInit();
    CWnd* OwnerOrParent() const;
    // A bar of a grid colour cell closes its popup (WM_CLOSE to the parent).
    void CloseGridPopup();
    // The message closes a grid cell's popup from outside: Escape, a context
    // menu, a system key, or a button pressed outside the bar.
    BOOL IsOutsideCloseMessage(const MSG* pMsg) const;
    // The choice of a colour after the cell (or the colour dialog) gave it.
    void ApplyChosenColor(COLORREF color);
    // The other-colours button: runs the dialog; FALSE when cancelled or the
    // bar died meanwhile.
    BOOL RunOtherColors(COLORREF& color);
};
