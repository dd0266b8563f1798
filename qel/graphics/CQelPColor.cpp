// CQelPColor: conversions, lightness operations and the text form.
#include <windows.h>

#include "CQelPColor.h"
#include "CQelPDrawManager.h"
#include "QelColorNameMap.h"

CQelPColor::CQelPColor(COLORREF clr, double alpha) {
    SetRGB(clr);
    a = alpha;
}

void CQelPColor::SetRGB(COLORREF clr) {
    r = ByteToComponent(GetRValue(clr));
    g = ByteToComponent(GetGValue(clr));
    b = ByteToComponent(GetBValue(clr));
}

int CQelPColor::ComponentToByte(double v) {
    const double scaled = v * 255.0;
    if (!(scaled >= 0.0)) return 0;
    if (scaled >= 255.0) return 255;
    const int n = (int)(scaled + 0.5);
    return n > 255 ? 255 : n;
}

CQelPColor::operator COLORREF() const { return RGB(ComponentToByte(r), ComponentToByte(g), ComponentToByte(b)); }

BOOL CQelPColor::IsDark() const { return !IsEmpty() && CQelPDrawManager::IsDarkColor((COLORREF) * this); }

BOOL CQelPColor::IsLight() const { return !IsEmpty() && CQelPDrawManager::IsLightColor((COLORREF) * this); }

BOOL CQelPColor::IsVeryLight() const { return !IsEmpty() && CQelPDrawManager::IsVeryLightColor((COLORREF) * this); }

void CQelPColor::MakeDarker(double dblRatio) {
    if (IsEmpty()) return;
    if (dblRatio < 0.0) {
        MakeLighter(-dblRatio);
        return;
    }
    SetRGB(CQelPDrawManager::DarkenColor((COLORREF) * this, dblRatio, FALSE));
}

void CQelPColor::MakeLighter(double dblRatio) {
    if (IsEmpty()) return;
    if (dblRatio < 0.0) {
        MakeDarker(-dblRatio);
        return;
    }
    SetRGB(CQelPDrawManager::LightenColor((COLORREF) * this, dblRatio, FALSE));
}

void CQelPColor::SetLightness(double dblLightness) {
    if (IsEmpty()) return;
    SetRGB(CQelPDrawManager::SetColorLightness((COLORREF) * this, dblLightness));
}

CString CQelPColor::ToString() const {
    if (IsEmpty()) return CString();
    if (a == 0.0) return CString(_T("Empty"));

    CString strAlpha;
    if (a != 1.0) strAlpha.Format(_T(" ,a: %d%%"), (int)(a * 100.0));

    CString strColor;
    if (!QelColorNameMap.Lookup((COLORREF) * this, strColor))
        strColor.Format(_T("r:%02x, g:%02x, b:%02x"), (int)(r * 255.0), (int)(g * 255.0), (int)(b * 255.0));
    return strColor + strAlpha;
}
