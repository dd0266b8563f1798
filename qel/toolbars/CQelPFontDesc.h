// CQelPFontDesc: what the font combo buttons and the font combo box keep of
// one installed font: face name, script, character set, pitch and family,
// font type bits and the outline flags of OpenType and Type 1 fonts.
#pragma once

#include <afxwin.h>

class CQelPFontDesc {
public:
    // Outline flags (the NTM_ flags of the enumeration, moved down).
    enum {
        PostScriptOpenType = 0x10000,
        TrueTypeOpenType = 0x20000,
        Type1 = 0x40000,
    };

    CQelPFontDesc(LPCTSTR lpszName, LPCTSTR lpszScript, BYTE nCharSet, BYTE nPitchAndFamily, int nType)
        : m_strName(lpszName),
          m_strScript(lpszScript),
          m_nCharSet(nCharSet),
          m_nPitchAndFamily(nPitchAndFamily),
          m_nType(nType & 7),
          m_nOutline(nType & 0x70000) {}
    CQelPFontDesc(const CQelPFontDesc&) = default;
    virtual ~CQelPFontDesc() {}

    // The name, with " (script)" when there is a script.
    CString GetFullName() const;
    // The font-type image: 0 device, -1 without the TrueType bit, 2 PostScript
    // OpenType, 3 TrueType OpenType, 4 Type 1, else 1 (TrueType).
    int GetImageIndex() const;

    CString m_strName;       // face name
    CString m_strScript;     // script of the enumeration
    BYTE m_nCharSet;         // lfCharSet
    BYTE m_nPitchAndFamily;  // lfPitchAndFamily
    int m_nType;             // RASTER_FONTTYPE, DEVICE_FONTTYPE, TRUETYPE_FONTTYPE bits
    int m_nOutline;          // the outline flags above
};
