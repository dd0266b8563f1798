// CQelPFontComboBox: an owner-drawn library combo box that lists the
// installed fonts, one item per face with a CQelPFontDesc as its item data,
// each drawn with a small image of the font's kind (device, TrueType,
// OpenType, Type 1) in front of the name, sorted by the locale's collation.
// It borrows the font enumeration of the toolbar font combo button. On a
// library toolbar it only draws what that button puts into it.
#pragma once

#include <afxwin.h>

#include "CQelPComboBox.h"
#include "CQelPToolBarImages.h"

class CQelPFontComboBox : public CQelPComboBox {
    DECLARE_DYNAMIC(CQelPFontComboBox)

public:
    CQelPFontComboBox();
    ~CQelPFontComboBox() override;

    // Fills the list with the fonts of these types, character set and pitch
    // (replacing what it held); FALSE in toolbar mode.
    BOOL FillFonts(int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                   BYTE nCharSet = DEFAULT_CHARSET, BYTE nPitchAndFamily = DEFAULT_PITCH);
    // Outside toolbar mode: deletes every item's descriptor and empties the list.
    void ClearFonts();
    BOOL Setup();
    BOOL IsToolBarMode() const { return m_bToolBarMode; }

    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCIS) override;
    // On a toolbar whose combo boxes are not flat (QelFlatToolbarCombos
    // off): Tab moves the focus on to the parent's next tab item, Esc gives
    // it back to the window the toolbar returns it to, and Up or Down (no Alt,
    // no Ctrl) drops the closed list down.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Text starts this far right of the item's left edge (image column and gap).
    static int TextOffset();

public:
    CQelPToolBarImages m_Images;  // font-type images, loaded at the first drawing
    BOOL m_bToolBarMode;          // the parent is a library toolbar

    // Font preview, class-wide, off (nothing in the library turns it on):
    // each name is drawn in its own face (symbol fonts excepted), 4 pixels
    // taller than the regular font, and the items are 4 pixels taller.
    static BOOL m_bDrawUsingFont;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;
    void LoadImages();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    BOOL m_bCreating;  // CreateEx runs: WM_CREATE does the setup
};
