// CQelPTextFormat: a device-independent font and paragraph description:
// family, size, weight (100..900, 0 = normal), style (0 normal, 1 oblique,
// 2 italic), locale, alignments (0..2 each), word wrap, clipping, underline,
// strikethrough and a drawing angle.
#pragma once

#include <afx.h>

class CQelPTextFormat
{
public:
    CQelPTextFormat();
    // A format with the given values. The size is kept as given (so that a
    // description written back is the one read); with bDPIScale the font is
    // scaled for the display's DPI when it is realised.
    CQelPTextFormat(const CString& strFamily, FLOAT fSize, int nWeight = 0, int nStyle = 0,
                    LPCTSTR lpszLocale = NULL, BOOL bDPIScale = TRUE);

    void CopyFrom(const CQelPTextFormat& other) { *this = other; }

    void SetTextAlignment(int n) { m_nAlignHorz = n; }
    void SetTextVerticalAlignment(int n) { m_nAlignVert = n; }
    void SetWordWrap(BOOL b) { m_bWordWrap = b; }
    void SetClipText(BOOL b) { m_bClipText = b; }
    void SetUnderline(BOOL b) { m_bUnderline = b; }
    void SetStrikethrough(BOOL b) { m_bStrikethrough = b; }
    void SetDrawingAngle(double d) { m_dblAngle = d; m_bAngleSet = TRUE; }

    const CString& GetFontFamily() const { return m_strFamily; }
    FLOAT GetFontSize() const { return m_fSize; }
    int GetFontWeight() const { return m_nWeight; }
    int GetFontStyle() const { return m_nStyle; }
    CString GetFontLocale() const { return m_strLocale; }
    int GetTextAlignment() const { return m_nAlignHorz; }
    int GetTextVerticalAlignment() const { return m_nAlignVert; }
    BOOL IsWordWrap() const { return m_bWordWrap; }
    BOOL IsClipText() const { return m_bClipText; }
    BOOL IsUnderline() const { return m_bUnderline; }
    BOOL IsStrikethrough() const { return m_bStrikethrough; }
    double GetDrawingAngle() const { return m_dblAngle; }
    BOOL IsDPIScaled() const { return m_bDPIScale; }

protected:
    CString m_strFamily;   // font family
    FLOAT m_fSize;         // font size
    int m_nWeight;         // 100..900, 0 = normal
    int m_nStyle;          // 0 normal, 1 oblique, 2 italic
    CString m_strLocale;   // locale name, empty = the user's
    int m_nAlignHorz;      // 0 leading, 1 trailing, 2 centre
    int m_nAlignVert;      // 0 top, 1 bottom, 2 centre
    BOOL m_bWordWrap;      // wrap at word boundaries
    BOOL m_bClipText;      // clip to the layout rectangle
    BOOL m_bUnderline;     // underlined
    BOOL m_bStrikethrough; // struck through
    double m_dblAngle;     // drawing angle, degrees
    BOOL m_bAngleSet;      // the angle was set
    BOOL m_bDPIScale;      // the realised font is scaled for the display's DPI
};
