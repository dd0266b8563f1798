// CQelPTextFormat: a device-independent font and paragraph description:
// family, size (negative: a LOGFONT-style character height; 0 with no family:
// the UI's regular font), weight (100..900, 0 normal), style (0 normal,
// 1 oblique, 2 italic), locale, alignments, wrapping, clipping, ellipsis,
// underline, strikethrough and a drawing angle in degrees. originalSize keeps
// the unscaled size that Scale multiplies.
#pragma once
#include <afxwin.h>

#include "CQelPGraphicsResource.h"

class CQelPTextFormat : public CQelPGraphicsResource {
    DECLARE_DYNAMIC(CQelPTextFormat)

public:
    CQelPTextFormat();
    // Through Create: the size is the scaled size, originalSize = size / scale.
    CQelPTextFormat(const CString& strFamily, FLOAT fSize, int nWeight = 0, int nStyle = 0, LPCTSTR lpszLocale = NULL,
                    double dblScale = 1.0);
    explicit CQelPTextFormat(const LOGFONT& lf);
    CQelPTextFormat(const CQelPTextFormat& other);
    CQelPTextFormat& operator=(const CQelPTextFormat& other) {
        CopyFrom(other);
        return *this;
    }
    virtual ~CQelPTextFormat();

    void Destroy(BOOL bDetach = TRUE) override;

    // Releases the realised font and stores the values; a scale of 0 or less
    // counts as 1. Alignments, flags and angle are kept.
    BOOL Create(const CString& strFamily, FLOAT fSize, int nWeight = 0, int nStyle = 0, LPCTSTR lpszLocale = NULL,
                double dblScale = 1.0);
    BOOL CreateFromLogFont(const LOGFONT& lf);
    void ToLogFont(LOGFONT& lf) const;
    // size = originalSize x ratio (nothing while originalSize is 0).
    void Scale(double dblRatio);

    BOOL IsEqual(const CQelPTextFormat& other) const;
    void CopyFrom(const CQelPTextFormat& other);

    // Each setter releases the realised format when the value changes.
    void SetUnderline(BOOL b);
    void SetStrikethrough(BOOL b);
    void SetTextAlignment(int n);
    void SetTextVerticalAlignment(int n);
    void SetWordWrap(BOOL b);
    void SetClipText(BOOL b);
    void SetDrawEllipsis(BOOL b);
    void SetDrawingAngle(double dblAngle);
    // Asks the back end to rebuild its font on the next realisation.
    void SetRecreate(BOOL b = TRUE) { recreate = b; }

    const CString& GetFontFamily() const { return family; }
    FLOAT GetFontSize() const { return size; }
    FLOAT GetOriginalFontSize() const { return originalSize; }
    int GetFontWeight() const { return weight; }
    int GetFontStyle() const { return style; }
    const CString& GetFontLocale() const { return locale; }
    int GetTextAlignment() const { return alignHorz; }
    int GetTextVerticalAlignment() const { return alignVert; }
    BOOL IsWordWrap() const { return wordWrap; }
    BOOL IsClipText() const { return clipping; }
    BOOL IsDrawEllipsis() const { return ellipsis; }
    BOOL IsUnderline() const { return underline; }
    BOOL IsStrikethrough() const { return strikethrough; }
    BOOL IsFromLogFont() const { return fromLogFont; }
    double GetDrawingAngle() const { return angle; }
    BOOL IsRecreate() const { return recreate; }

protected:
    // The values of another format, its handles left alone.
    void CopyValues(const CQelPTextFormat& other);
    template <typename T>
    void SetAndRelease(T& field, T value) {
        if (field == value) return;
        ReleaseKeepManager();
        field = value;
    }

    CString family;  // face name
    FLOAT size;      // font size, negative: character height
    BOOL underline;
    BOOL strikethrough;
    BOOL ellipsis;       // text that does not fit ends with an ellipsis
    FLOAT originalSize;  // unscaled size, base of Scale
    int weight;          // 100..900, 0 normal
    int style;           // 0 normal, 1 oblique, 2 italic
    CString locale;      // "zh-CN" ...
    int alignHorz;       // 0 leading, 1 trailing, 2 centre
    int alignVert;       // 0 top, 1 bottom, 2 centre
    BOOL wordWrap;
    BOOL clipping;     // clip to the layout rectangle
    BOOL fromLogFont;  // filled from a LOGFONT
    double angle;      // rotation, degrees
    BOOL recreate;     // the back end rebuilds its font on next use
};
