// FakeThemeData: the played visual style behind the theme entry-point table.
#include "FakeThemeData.h"

namespace {

// The classes the managers open, numbered for the part colours.
const wchar_t* const kClasses[] = {
    L"WINDOW",    L"TOOLBAR",     L"REBAR",    L"BUTTON",     L"STATUS",   L"COMBOBOX",   L"PROGRESS",   L"HEADER",
    L"SCROLLBAR", L"EXPLORERBAR", L"TREEVIEW", L"STARTPANEL", L"TASKBAND", L"TASKBAR",    L"TASKDIALOG", L"TEXTSTYLE",
    L"SPIN",      L"TAB",         L"TOOLTIP",  L"TRACKBAR",   L"MENU",     L"NAVIGATION",
};
const int kClassCount = (int)(sizeof(kClasses) / sizeof(kClasses[0]));

int ClassNumber(const std::wstring& cls) {
    for (int i = 0; i < kClassCount; i++)
        if (cls == kClasses[i]) return i;
    return -1;
}

}  // namespace

FakeThemeData* FakeThemeData::s_pActive = NULL;

FakeThemeData::FakeThemeData(std::initializer_list<const wchar_t*> classes) {
    for (const wchar_t* psz : classes) m_classes.insert(psz);
    m_table.pfOpenThemeData = Open;
    m_table.pfCloseThemeData = Close;
    m_table.pfDrawThemeBackground = DrawBackground;
    m_table.pfGetThemeColor = Color;
    m_table.pfGetThemeSysColor = SysColor;
    m_table.pfGetCurrentThemeName = ThemeName;
    m_table.pfGetWindowTheme = WindowTheme;
    m_table.pfGetThemePartSize = PartSize;
    s_pActive = this;
    m_pOldTable = CQelPWinXPThemeManager::SetThemeEntryPoints(&m_table);
}

FakeThemeData::~FakeThemeData() {
    CQelPWinXPThemeManager::SetThemeEntryPoints(m_pOldTable);
    if (s_pActive == this) s_pActive = NULL;
}

void FakeThemeData::SetClassOpen(const wchar_t* pszClass, bool bOpen) {
    if (bOpen)
        m_classes.insert(pszClass);
    else
        m_classes.erase(pszClass);
}

COLORREF FakeThemeData::ColorOf(const wchar_t* pszClass, int nPart, int nState, int nProp) {
    auto key = std::make_tuple(std::wstring(pszClass), nPart, nState, nProp);
    auto it = m_colors.find(key);
    if (it != m_colors.end()) return it->second;
    // Colours of their own, far from the part fills (red below 0x40).
    const int n = (int)m_colors.size() + 1;
    const COLORREF clr = RGB(0x10 + (n >> 12) % 0x20, (n >> 6) & 0x3F, (n & 0x3F) * 4);
    m_colors[key] = clr;
    return clr;
}

COLORREF FakeThemeData::PartColor(const wchar_t* pszClass, int nPart, int nState) {
    return RGB(0x40 + ClassNumber(pszClass), nPart, 0x80 + nState);
}

COLORREF FakeThemeData::TopRowColor(const wchar_t* pszClass, int nPart, int nState) {
    return RGB(0x40 + ClassNumber(pszClass), nPart, 0xC0 + nState);
}

FakeThemeData::Part FakeThemeData::Decode(COLORREF clr) {
    Part part;
    const int nClass = GetRValue(clr) - 0x40;
    if (nClass < 0 || nClass >= kClassCount || GetBValue(clr) < 0x80) return part;
    part.cls = kClasses[nClass];
    part.nPart = GetGValue(clr);
    part.bTopRow = GetBValue(clr) >= 0xC0;
    part.nState = GetBValue(clr) - (part.bTopRow ? 0xC0 : 0x80);
    return part;
}

HTHEME WINAPI FakeThemeData::Open(HWND, LPCWSTR pszClass) {
    FakeThemeData* p = s_pActive;
    if (p == NULL || pszClass == NULL || p->m_classes.count(pszClass) == 0) return NULL;
    HTHEME h = (HTHEME)p->m_nNextHandle++;
    p->m_open[h] = pszClass;
    return h;
}

HRESULT WINAPI FakeThemeData::Close(HTHEME hTheme) {
    if (s_pActive != NULL) s_pActive->m_open.erase(hTheme);
    return S_OK;
}

HRESULT WINAPI FakeThemeData::DrawBackground(HTHEME hTheme, HDC hDC, int nPart, int nState, const RECT* pRect,
                                             const RECT* pClip) {
    FakeThemeData* p = s_pActive;
    if (p == NULL || pRect == NULL) return E_INVALIDARG;
    auto it = p->m_open.find(hTheme);
    if (it == p->m_open.end()) return E_HANDLE;
    Draw draw = {{it->second, nPart, nState}, *pRect, pClip != NULL, pClip != NULL ? *pClip : RECT{}};
    p->m_draws.push_back(draw);
    if (p->m_failedDrawings.count(it->second) != 0) return E_FAIL;
    RECT rect = *pRect;
    if (pClip != NULL && !::IntersectRect(&rect, pRect, pClip)) return S_OK;
    if (hDC != NULL) {
        HBRUSH hBrush = ::CreateSolidBrush(PartColor(it->second.c_str(), nPart, nState));
        ::FillRect(hDC, &rect, hBrush);
        ::DeleteObject(hBrush);
        RECT rectTop = {pRect->left, pRect->top, pRect->right, pRect->top + 1};
        if (::IntersectRect(&rectTop, &rectTop, &rect)) {
            hBrush = ::CreateSolidBrush(TopRowColor(it->second.c_str(), nPart, nState));
            ::FillRect(hDC, &rectTop, hBrush);
            ::DeleteObject(hBrush);
        }
    }
    return S_OK;
}

HRESULT WINAPI FakeThemeData::Color(HTHEME hTheme, int nPart, int nState, int nProp, COLORREF* pColor) {
    FakeThemeData* p = s_pActive;
    if (p == NULL || pColor == NULL) return E_INVALIDARG;
    auto it = p->m_open.find(hTheme);
    if (it == p->m_open.end()) return E_HANDLE;
    if (p->m_failedProps.count(nProp) != 0) return E_FAIL;
    *pColor = p->ColorOf(it->second.c_str(), nPart, nState, nProp);
    return S_OK;
}

COLORREF WINAPI FakeThemeData::SysColor(HTHEME, int nIndex) { return ::GetSysColor(nIndex); }

HRESULT WINAPI FakeThemeData::ThemeName(LPWSTR, int, LPWSTR, int, LPWSTR, int) { return E_FAIL; }

HTHEME WINAPI FakeThemeData::WindowTheme(HWND) { return NULL; }

HRESULT WINAPI FakeThemeData::PartSize(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*) { return E_FAIL; }

// ---------------------------------------------------------------------------
// The theme's name

void FakeThemeData::SetThemeName(const wchar_t* pszFile, const wchar_t* pszColor) {
    m_strThemeFile = pszFile != NULL ? pszFile : L"";
    m_strThemeColor = pszColor != NULL ? pszColor : L"";
    m_table.pfGetCurrentThemeName = NamedTheme;
}

HRESULT WINAPI FakeThemeData::NamedTheme(LPWSTR pszFile, int cchFile, LPWSTR pszColor, int cchColor, LPWSTR, int) {
    FakeThemeData* p = s_pActive;
    if (p == NULL) return E_FAIL;
    if (pszFile != NULL && cchFile > 0) ::lstrcpynW(pszFile, p->m_strThemeFile.c_str(), cchFile);
    if (pszColor != NULL && cchColor > 0) ::lstrcpynW(pszColor, p->m_strThemeColor.c_str(), cchColor);
    return S_OK;
}
