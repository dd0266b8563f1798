// CQelPToolbarFontCombo: a combo box button that lists the installed font
// families, each item with a CQelPFontDesc. All font combo buttons share one
// descriptor list (sorted by face name, each face once), built by font
// enumeration when the first button is constructed with its arguments and
// freed when the last button goes.
//
// This build carries the font list and its enumeration for the screen; the
// button's place on a toolbar (its combo window, archive, the printer's
// fonts) comes with the toolbars subsystem.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPFontDesc.h"
#include "CQelPToolbarComboBoxButton.h"

class CQelPToolbarFontCombo : public CQelPToolbarComboBoxButton {
    DECLARE_DYNCREATE(CQelPToolbarFontCombo)

public:
    CQelPToolbarFontCombo();
    CQelPToolbarFontCombo(UINT uiID, int iImage, int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                          BYTE nCharSet = DEFAULT_CHARSET, DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0,
                          BYTE nPitchAndFamily = DEFAULT_PITCH);
    ~CQelPToolbarFontCombo() override;

    // Adds one enumerated font to the list; FALSE when it is left out.
    virtual BOOL AddFont(ENUMLOGFONTEX* pelf, int nType, LPCTSTR lpszScript);

    // The shared list (a test may look at it).
    static const CList<CQelPFontDesc*, CQelPFontDesc*>& GetSharedList() { return m_lstFonts; }

    int m_nFontType;         // font type bits to list
    BYTE m_nCharSet;         // lfCharSet of the enumeration
    BYTE m_nPitchAndFamily;  // when not 0, only fonts sharing a bit with it

protected:
    void RebuildFonts();
    void FillFontList();
    static int CALLBACK EnumFamScreenCallBackEx(ENUMLOGFONTEX* pelf, NEWTEXTMETRICEX* lpntm, int nFontType,
                                                LPARAM lParam);

    static CList<CQelPFontDesc*, CQelPFontDesc*> m_lstFonts;  // the shared list
    static int m_nCount;                                      // living font combo buttons
};
