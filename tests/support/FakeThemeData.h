// FakeThemeData: a Windows visual style played through the theme entry-point
// table of CQelPWinXPThemeManager, for looks created while it lives (the
// theme switch's too). It opens only the theme classes the test names,
// answers each colour query with a colour of its own per class, part, state
// and property (or fails it where the test says so), and fills each drawn
// rectangle (clipped as the call asks) with a colour that encodes class, part
// and state, so a test reads back from the pixels which part was drawn; the
// top row of each drawn rectangle is marked, so a part drawn upside down shows.
// Every call is recorded.
#pragma once

#include <afxwin.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CQelPWinXPThemeManager.h"

class FakeThemeData {
public:
    // Installs the fake's table; the classes named open, every other fails.
    explicit FakeThemeData(std::initializer_list<const wchar_t*> classes);
    ~FakeThemeData();
    FakeThemeData(const FakeThemeData&) = delete;
    FakeThemeData& operator=(const FakeThemeData&) = delete;

    // Opens one more class (or no longer opens it) for handles opened later.
    void SetClassOpen(const wchar_t* pszClass, bool bOpen);
    // The colour the fake answers for a query (assigned on first ask).
    COLORREF ColorOf(const wchar_t* pszClass, int nPart, int nState, int nProp);
    // Makes every query of that property fail.
    void FailProperty(int nProp) { m_failedProps.insert(nProp); }
    // Makes every drawing of that class fail (recorded, nothing drawn), as
    // a theme without the part answers.
    void FailDrawing(const wchar_t* pszClass) { m_failedDrawings.insert(pszClass); }

    // The fill of a drawn part: red 0x40 + the class's number, green the
    // part, blue 0x80 + the state; its top row has blue 0xC0 + the state.
    static COLORREF PartColor(const wchar_t* pszClass, int nPart, int nState);
    static COLORREF TopRowColor(const wchar_t* pszClass, int nPart, int nState);
    struct Part {
        std::wstring cls;
        int nPart = -1;
        int nState = -1;
        bool bTopRow = false;  // read from the marked top row
        bool operator==(const Part& o) const { return cls == o.cls && nPart == o.nPart && nState == o.nState; }
    };
    // The part a pixel colour encodes; an empty class when it encodes none.
    static Part Decode(COLORREF clr);

    struct Draw {
        Part part;
        RECT rect;
        bool bClip;
        RECT rectClip;
    };
    const std::vector<Draw>& Draws() const { return m_draws; }
    void ClearDraws() { m_draws.clear(); }
    int OpenHandles() const { return (int)m_open.size(); }

    // The running theme's name. Looks made from now on read the file and
    // colour names from GetCurrentThemeName (until this is called the query
    // fails, as with visual styles off).
    void SetThemeName(const wchar_t* pszFile, const wchar_t* pszColor);

private:
    static HTHEME WINAPI Open(HWND, LPCWSTR pszClass);
    static HRESULT WINAPI Close(HTHEME hTheme);
    static HRESULT WINAPI DrawBackground(HTHEME hTheme, HDC hDC, int nPart, int nState, const RECT* pRect,
                                         const RECT* pClip);
    static HRESULT WINAPI Color(HTHEME hTheme, int nPart, int nState, int nProp, COLORREF* pColor);
    static COLORREF WINAPI SysColor(HTHEME, int nIndex);
    static HRESULT WINAPI ThemeName(LPWSTR, int, LPWSTR, int, LPWSTR, int);
    static HTHEME WINAPI WindowTheme(HWND);
    static HRESULT WINAPI PartSize(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*);

    static FakeThemeData* s_pActive;
    CQelPWinXPThemeManager::ThemeEntryPoints m_table;
    const CQelPWinXPThemeManager::ThemeEntryPoints* m_pOldTable;
    std::set<std::wstring> m_classes;
    std::map<HTHEME, std::wstring> m_open;
    UINT_PTR m_nNextHandle = 0x5000;
    std::map<std::tuple<std::wstring, int, int, int>, COLORREF> m_colors;
    std::set<int> m_failedProps;
    std::set<std::wstring> m_failedDrawings;
    std::vector<Draw> m_draws;

    // The theme's name (SetThemeName).
    static HRESULT WINAPI NamedTheme(LPWSTR pszFile, int cchFile, LPWSTR pszColor, int cchColor, LPWSTR, int);
    std::wstring m_strThemeFile;
    std::wstring m_strThemeColor;
};
