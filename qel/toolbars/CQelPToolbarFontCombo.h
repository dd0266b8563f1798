// CQelPToolbarFontCombo: a combo box button that lists the font families
// installed for the screen and for the default printer, each item with a
// CQelPFontDesc as its data. All font combo buttons share one descriptor list
// (sorted by face name, each face once), built by font enumeration when the
// first button constructed with its arguments (or the first one loaded from an
// archive) needs it, and freed when the last font combo button goes. Its combo
// window is a CQelPFontComboBox, which draws each font with its type image.
//
// Archive (after the button's own fields; it replaces the combo box button's
// part): width DWORD, combo style DWORD, selected index int32, text CString,
// drop-down height int32, font types int32, character set BYTE. The items
// are rebuilt from the shared list after loading.
//
// CQelPToolbarFontSizeCombo: the combo box button of font sizes; it is a
// combo box button of its own class and archives as one.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPFontDesc.h"
#include "CQelPToolbarComboBoxButton.h"

class CQelPToolbarFontCombo : public CQelPToolbarComboBoxButton {
    DECLARE_SERIAL(CQelPToolbarFontCombo)

public:
    CQelPToolbarFontCombo();
    CQelPToolbarFontCombo(UINT uiID, int iImage, int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                          BYTE nCharSet = DEFAULT_CHARSET, DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0,
                          BYTE nPitchAndFamily = DEFAULT_PITCH);
    ~CQelPToolbarFontCombo() override;

    // Adds one enumerated font to the list (kept sorted by name, then by
    // script); FALSE when it is left out: the Macintosh character set, a
    // pitch and family outside the filter, a face already listed, or a
    // vertical face ("@" first) while double-byte character sets are enabled.
    virtual BOOL AddFont(ENUMLOGFONTEX* pelf, int nType, LPCTSTR lpszScript);

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;
    CQelPComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override;

    // The shared list (a test may look at it).
    static const CList<CQelPFontDesc*, CQelPFontDesc*>& GetSharedList() { return m_lstFonts; }
    // The number of living font combo buttons.
    static int GetButtonCount() { return m_nCount; }

    int m_nFontType;         // font type bits to list
    BYTE m_nCharSet;         // lfCharSet of the enumeration
    BYTE m_nPitchAndFamily;  // when not 0, only fonts sharing a bit with it

protected:
    // Builds the shared list from the screen's fonts and the default printer's.
    void RebuildFonts();
    // Adds the shared list's fonts of the button's types as items.
    void FillFontList();
    static int CALLBACK EnumFamScreenCallBackEx(ENUMLOGFONTEX* pelf, NEWTEXTMETRICEX* lpntm, int nFontType,
                                                LPARAM lParam);
    static int CALLBACK EnumFamPrinterCallBackEx(ENUMLOGFONTEX* pelf, NEWTEXTMETRICEX* lpntm, int nFontType,
                                                 LPARAM lParam);

    static CList<CQelPFontDesc*, CQelPFontDesc*> m_lstFonts;  // the shared list
    static int m_nCount;                                      // living font combo buttons
};

class CQelPToolbarFontSizeCombo : public CQelPToolbarComboBoxButton {
    DECLARE_SERIAL(CQelPToolbarFontSizeCombo)

public:
    CQelPToolbarFontSizeCombo() : m_nLogVert(0), m_nTwipsLast(0) {}
    CQelPToolbarFontSizeCombo(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0)
        : CQelPToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth), m_nLogVert(0), m_nTwipsLast(0) {}
    ~CQelPToolbarFontSizeCombo() override {}

protected:
    // Two values of the class's layout that nothing sets; they stay 0.
    int m_nLogVert;
    int m_nTwipsLast;
};
