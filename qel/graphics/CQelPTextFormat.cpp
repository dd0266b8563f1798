// CQelPTextFormat: creation, LOGFONT conversion, scaling and copying.
#include <windows.h>

#include "CQelPGraphicsManager.h"
#include "CQelPTextFormat.h"
#include "QelLocaleTables.h"

IMPLEMENT_DYNAMIC(CQelPTextFormat, CQelPGraphicsResource)

CQelPTextFormat::CQelPTextFormat()
    : size(0.0f),
      underline(FALSE),
      strikethrough(FALSE),
      ellipsis(FALSE),
      originalSize(0.0f),
      weight(0),
      style(0),
      alignHorz(0),
      alignVert(0),
      wordWrap(FALSE),
      clipping(FALSE),
      fromLogFont(FALSE),
      angle(0.0),
      recreate(FALSE) {}

CQelPTextFormat::CQelPTextFormat(const CString& strFamily, FLOAT fSize, int nWeight, int nStyle, LPCTSTR lpszLocale,
                                 double dblScale)
    : CQelPTextFormat() {
    Create(strFamily, fSize, nWeight, nStyle, lpszLocale, dblScale);
}

CQelPTextFormat::CQelPTextFormat(const LOGFONT& lf) : CQelPTextFormat() { CreateFromLogFont(lf); }

CQelPTextFormat::CQelPTextFormat(const CQelPTextFormat& other) : CQelPGraphicsResource(other) {
    CopyValues(other);
    Create(family, size, weight, style, locale, 1.0);
    originalSize = other.originalSize;
}

CQelPTextFormat::~CQelPTextFormat() { Destroy(TRUE); }

void CQelPTextFormat::Destroy(BOOL bDetach) {
    if (CQelPGraphicsManager* pManager = BeginDestroy(bDetach)) pManager->DestroyTextFormat(*this);
}

BOOL CQelPTextFormat::Create(const CString& strFamily, FLOAT fSize, int nWeight, int nStyle, LPCTSTR lpszLocale,
                             double dblScale) {
    ReleaseKeepManager();
    // A scale of 0 would divide the size by zero; callers that mean "unscaled"
    // pass 0 as often as 1.
    if (dblScale <= 0.0) dblScale = 1.0;
    family = strFamily;
    size = fSize;
    weight = nWeight;
    style = nStyle;
    locale = lpszLocale != NULL ? lpszLocale : _T("");
    originalSize = dblScale == 1.0 ? fSize : (FLOAT)((double)fSize / dblScale);
    return TRUE;
}

BOOL CQelPTextFormat::CreateFromLogFont(const LOGFONT& lf) {
    fromLogFont = TRUE;
    underline = lf.lfUnderline;
    strikethrough = lf.lfStrikeOut;
    return Create(lf.lfFaceName, (FLOAT)lf.lfHeight, lf.lfWeight, lf.lfItalic ? 2 : 0,
                  GetLocaleFromCharset(lf.lfCharSet), 1.0);
}

void CQelPTextFormat::ToLogFont(LOGFONT& lf) const {
    memset(&lf, 0, sizeof(lf));
    lstrcpyn(lf.lfFaceName, family, LF_FACESIZE);
    lf.lfWeight = weight;
    lf.lfHeight = (LONG)size;
    if (lf.lfHeight > 0) lf.lfHeight = -lf.lfHeight;
    lf.lfItalic = style == 2;
    lf.lfEscapement = lf.lfOrientation = (LONG)(angle * 10.0);
    lf.lfUnderline = (BYTE)(underline ? 1 : 0);
    lf.lfStrikeOut = (BYTE)(strikethrough ? 1 : 0);
    lf.lfCharSet = GetCharsetFromLocale(locale);
}

void CQelPTextFormat::Scale(double dblRatio) {
    if (originalSize == 0.0f) return;
    if (dblRatio == 1.0) {
        if (size != originalSize) Create(family, originalSize, weight, style, locale, 1.0);
        return;
    }
    const FLOAT fNew = (FLOAT)(originalSize * dblRatio);
    if (fNew == size) return;
    const FLOAT fOriginal = originalSize;
    Create(family, fNew, weight, style, locale, 1.0);
    originalSize = fOriginal;
}

BOOL CQelPTextFormat::IsEqual(const CQelPTextFormat& o) const {
    return family == o.family && size == o.size && originalSize == o.originalSize && weight == o.weight &&
           style == o.style && locale == o.locale && alignHorz == o.alignHorz && alignVert == o.alignVert &&
           wordWrap == o.wordWrap && clipping == o.clipping && angle == o.angle && underline == o.underline &&
           strikethrough == o.strikethrough && ellipsis == o.ellipsis;
}

void CQelPTextFormat::CopyFrom(const CQelPTextFormat& o) {
    if (this == &o || IsEqual(o)) return;
    Destroy(TRUE);
    CopyValues(o);
}

void CQelPTextFormat::CopyValues(const CQelPTextFormat& other) {
    family = other.family;
    size = other.size;
    underline = other.underline;
    strikethrough = other.strikethrough;
    ellipsis = other.ellipsis;
    originalSize = other.originalSize;
    weight = other.weight;
    style = other.style;
    locale = other.locale;
    alignHorz = other.alignHorz;
    alignVert = other.alignVert;
    wordWrap = other.wordWrap;
    clipping = other.clipping;
    fromLogFont = other.fromLogFont;
    angle = other.angle;
    recreate = other.recreate;
}

void CQelPTextFormat::SetUnderline(BOOL b) { SetAndRelease(underline, b); }
void CQelPTextFormat::SetStrikethrough(BOOL b) { SetAndRelease(strikethrough, b); }
void CQelPTextFormat::SetTextAlignment(int n) { SetAndRelease(alignHorz, n); }
void CQelPTextFormat::SetTextVerticalAlignment(int n) { SetAndRelease(alignVert, n); }
void CQelPTextFormat::SetWordWrap(BOOL b) { SetAndRelease(wordWrap, b); }
void CQelPTextFormat::SetClipText(BOOL b) { SetAndRelease(clipping, b); }
void CQelPTextFormat::SetDrawEllipsis(BOOL b) { SetAndRelease(ellipsis, b); }
void CQelPTextFormat::SetDrawingAngle(double dblAngle) { SetAndRelease(angle, dblAngle); }
