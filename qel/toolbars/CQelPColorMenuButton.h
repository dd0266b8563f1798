// CQelPColorMenuButton: a toolbar or menu button whose drop-down is a colour
// palette (a CColorPopup with its CQelPColorBar). On a toolbar it shows its
// image with a band of the current colour under it (the automatic colour
// while none is chosen). Every button of the same command shows the same
// colour: setting the colour on one updates the others and every colour bar
// of that command. The palette, its layout counts, the automatic, other and
// document entries and the choice of colour dialog are stored after the menu
// button's archive; the current colour is not.
#pragma once
#include <afxtempl.h>

#include "CQelPToolbarMenuButton.h"

// What the colour and calendar menu buttons share: on a parent change the
// toolbar button's handling (the image stays shown), the drop-down arrow
// always drawn, and menu mode (with the text on) in a popup menu, the text
// on the menu bar too; in the customization lists the menu button's drawing
// with the command taken as 0 (the sub-menu arrow shows).
void QelDropDownButtonParentChanged(CQelPToolbarMenuButton& button, CWnd* pWndParent);
int QelDropDownButtonDrawInCommandList(CQelPToolbarMenuButton& button, CDC* pDC, const CRect& rect, BOOL bSelected);

class CQelPColorMenuButton : public CQelPToolbarMenuButton {
    DECLARE_SERIAL(CQelPColorMenuButton)
public:
    CQelPColorMenuButton();
    CQelPColorMenuButton(UINT uiCmdID, LPCTSTR lpszText, CPalette* pPalette = NULL);
    ~CQelPColorMenuButton() override;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnParentChanged(CWnd* pWndParent) override;
    int DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    CQelPPopupMenu* CreatePopupMenu() override;
    BOOL IsEmptyMenuAllowed() const override { return TRUE; }

    // Stores the colour and repaints the button; with bNotify also every
    // other button and every colour bar of the command.
    virtual void SetColor(COLORREF clr, BOOL bNotify = TRUE);
    // The system colour dialog (CC_FULLOPEN | CC_ANYCOLOR) or the library's;
    // TRUE with the chosen colour in colorRes on OK.
    virtual BOOL OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes);

    COLORREF GetColor() const { return m_Color; }
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
    void EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
    void EnableDocumentColors(LPCTSTR lpszLabel, BOOL bShow = TRUE);
    void SetColumnsNumber(int nColumns) { m_nColumns = nColumns; }

    COLORREF m_Color;                     // current colour, -1: none chosen
    COLORREF m_colorAutomatic;            // the automatic entry's colour
    CArray<COLORREF, COLORREF> m_Colors;  // the palette offered
    CPalette m_Palette;                   // from the colours on 8-bit screens
    int m_nColumns;                       // columns of the colour bar, -1 automatic
    int m_nVertDockColumns;               // columns of a vertically docked, torn-off bar, -1 not set
    int m_nHorzDockRows;                  // rows of a horizontally docked, torn-off bar, -1 not set
    BOOL m_bIsAutomaticButton;
    BOOL m_bIsOtherButton;
    BOOL m_bIsDocumentColors;
    CString m_strAutomaticButtonLabel;
    CString m_strOtherButtonLabel;
    CString m_strDocumentColorsLabel;
    BOOL m_bStdColorDlg;  // the other entry opens the system colour dialog
};
