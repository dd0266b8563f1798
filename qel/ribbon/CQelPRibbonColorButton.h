// CQelPRibbonColorButton: a ribbon split button that picks a colour. Its
// button part shows its image over a bar of the current colour; its grid is
// a menu-only, owner-drawn gallery of colour boxes (the main colours, the
// default palette unless the application sets its own). A new colour
// reaches every same-id colour button of the ribbon bar and closes the menu
// that showed the box; an "automatic" colour (QelNoColor) stands for the
// automatic colour.
//
// The popup (CQelPRibbonColorButtonPopup.cpp) shows the main colours, the
// document colours the top-level frame gives for the command id at each
// opening (QelTOOLBAR__GETDOCUMENTCOLORS) under their caption, and the
// automatic and other-colours entries (CQelPRibbonColorMenuButton; the
// colour dialog opens through SetColorDialogRunner). Hosted in a library
// colour button control (CQelPColorButton), a new colour goes to that
// control only.
#pragma once
#include "CQelPRibbonPaletteButton.h"

class CQelPRibbonColorMenuButton;

class CQelPRibbonColorButton : public CQelPRibbonPaletteButton {
    DECLARE_DYNCREATE(CQelPRibbonColorButton)
public:
    CQelPRibbonColorButton();
    CQelPRibbonColorButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, COLORREF color = QelNoColor);

    // The modal colour dialog: TRUE (OK) with the chosen colour, FALSE
    // (Cancel). The library's CQelPColorDialog runs unless a runner is set.
    typedef BOOL (*ColorDialogRunner)(COLORREF clrInit, CWnd* pParent, COLORREF& clrChosen);
    static void SetColorDialogRunner(ColorDialogRunner pRunner) { s_pColorDialogRunner = pRunner; }

    // --- gallery operations ----------------------------------------------------
    void EnableMenuListMode(CQelPRibbonPanelMenuBar* pMenuBar, BOOL bImageOnlyCheck) override;
    void OnClickItem(CQelPRibbonPaletteIcon* pIcon) override;
    BOOL OnClickMenuElement(CQelPBaseRibbonElement* pElement, CQelPRibbonPanelMenuBar* pMenuBar) override;
    CString GetItemToolTip(const CQelPRibbonPaletteIcon* pIcon) const override;
    int GetGroupSpacing() const override { return 2; }
    void DrawItem(CDC* pDC, CRect rect, int nIndex, CQelPRibbonPaletteIcon* pIcon, COLORREF clrText) override;

    // --- element and button operations -------------------------------------------
    void DrawImage(CDC* pDC, BOOL bSmall, CRect rectImage) override;
    BOOL HasMenu() const override { return TRUE; }
    BOOL OnShowPopupMenu() override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void NotifyHighlightListItem(int nIndex) override;

    // --- colours -------------------------------------------------------------------
    // A colour that differs from the current one becomes current.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_Color; }
    COLORREF GetHighlightedColor() const { return m_ColorHighlighted; }
    // The main colours, then the document colours; QelNoColor past them.
    COLORREF GetColorByIndex(int nIndex) const;
    int GetMainColorCount() const { return (int)m_Colors.GetSize(); }
    // The palette's colours become the main colours, in 16 x 16 boxes (NULL:
    // the default palette); ignored while the application's own groups stand.
    void SetPalette(CPalette* pPalette);
    void SetColorBoxSize(int cx, int cy);
    CSize GetColorBoxSize() const { return m_sizeBox; }
    void SetAutomaticColor(COLORREF color) { m_ColorAutomatic = color; }
    COLORREF GetAutomaticColor() const { return m_ColorAutomatic; }
    // The automatic entry of the popup (above the boxes with bOnTop).
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE,
                               LPCTSTR lpszToolTip = NULL, BOOL bOnTop = TRUE, BOOL bDrawBorder = FALSE);
    // The other-colours entry of the popup, which opens the colour dialog.
    void EnableOtherButton(LPCTSTR lpszLabel, LPCTSTR lpszToolTip = NULL);
    BOOL IsAutomaticButton() const { return m_bIsAutomaticButton; }
    BOOL IsOtherButton() const { return m_bIsOtherButton; }
    const CString& GetAutomaticButtonLabel() const { return m_strAutomaticButtonLabel; }
    const CString& GetOtherButtonLabel() const { return m_strOtherButtonLabel; }
    // The caption of the document colours group (empty: none are asked for).
    void SetDocumentColors(LPCTSTR lpszLabel, BOOL bFromFrame = TRUE) {
        m_strDocumentColorsLabel = lpszLabel != NULL ? lpszLabel : L"";
        m_bIsDocumentColorsFromFrame = bFromFrame;
    }
    int GetDocumentColorCount() const { return (int)m_DocumentColors.GetSize(); }
    // The entries of the last popup (NULL: none).
    CQelPRibbonColorMenuButton* GetAutomaticEntry() const { return m_pAutoButton; }
    CQelPRibbonColorMenuButton* GetOtherEntry() const { return m_pOtherButton; }
    // Boxes nFirst .. nLast of the main colours join vertically (a shade
    // column): no edges between them, and no gap.
    void AddJoinedRange(int nFirst, int nLast) { m_arJoinedRanges.Add(MAKELONG(nFirst, nLast)); }
    // The box of an item deflated for drawing, and whether it keeps its top
    // and bottom edges (inner boxes of a joined range lose them).
    CRect BoxRect(CRect rect, int nIndex, const CQelPRibbonPaletteIcon* pIcon, BOOL& bTopEdge, BOOL& bBottomEdge) const;
    // The image is drawn without the colour bar.
    void SetNoColorBar(BOOL bSet = TRUE) { m_bNoColorBar = bSet; }

    // The bar under the image: the image rectangle's bottom 5 (small) or 6
    // (large) pixels, one pixel right when the element's width is even.
    CRect ColorBarRect(CRect rectImage, BOOL bSmall) const;

protected:
    void CommonInit();
    // The colour of the bar: the shadow colour when disabled, else the
    // current colour or the automatic one.
    COLORREF BarColor() const;

    COLORREF m_Color;                             // current colour; QelNoColor: automatic
    COLORREF m_ColorHighlighted;                  // the box under the mouse in the open popup
    COLORREF m_ColorAutomatic;                    // what automatic stands for
    CArray<COLORREF, COLORREF> m_Colors;          // main colours
    CArray<COLORREF, COLORREF> m_DocumentColors;  // document colours (after the main ones)
    BOOL m_bIsDocumentColorsFromFrame;            // asked of the frame at each opening
    BOOL m_bIsAutomaticButton;                    // the popup has an automatic entry
    BOOL m_bIsAutomaticButtonOnTop;               // ... above the boxes
    BOOL m_bIsAutomaticButtonBorder;              // the bar of an automatic colour is framed
    BOOL m_bIsOtherButton;                        // the popup has an other-colours entry
    CString m_strAutomaticButtonLabel;            // text of the automatic entry
    CString m_strAutomaticButtonToolTip;          // its tooltip
    CString m_strOtherButtonLabel;                // text of the other-colours entry
    CString m_strOtherButtonToolTip;              // its tooltip
    CString m_strDocumentColorsLabel;             // caption of the document colours; empty: none
    CQelPRibbonColorMenuButton* m_pOtherButton;   // the entries of the last popup, owned as sub-items
    CQelPRibbonColorMenuButton* m_pAutoButton;
    BOOL m_bHasGroups;                      // the application made the colour groups itself
    BOOL m_bNoColorBar;                     // the image has no colour bar
    CSize m_sizeBox;                        // one colour box
    CArray<DWORD, DWORD> m_arJoinedRanges;  // runs of boxes joined vertically: MAKELONG(first, last)

    static ColorDialogRunner s_pColorDialogRunner;  // NULL: the library's colour dialog
};
