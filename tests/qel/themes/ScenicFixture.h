// The Scenic skin as its tests drive it: a skin that reads a fixture
// description (FIX_SCENIC_<NAME> of tools/glyphs/make_styles.py) in place of
// "SCENIC_IDX_Qel_STYLE", installed as the active manager so that finding
// its resources runs its colour update, as the theme switch does; the
// fixture images' colours; and a scope that puts the active look, the
// class-wide style number and the display record's colours back; and a
// test base with a fixture skin of style 1 installed on Windows 7 with no
// theme class open.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPVisualManager.h"
#include "CQelPVisualManagerScenic.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelGlobalData.h"

class CFixtureScenic : public CQelPVisualManagerScenic {
    DECLARE_DYNCREATE(CFixtureScenic)

public:
    // The description the next skins read.
    static CString s_strResource;
    CString GetStyleResourceId() override { return s_strResource; }
    static void SetStyleNumber(int nStyle) { m_nStyle = nStyle; }
    // The theme manager's option of the library's own check mark.
    void SetCustomCheckMark(BOOL bCustom, double dblWidth) {
        m_bCustomCheckMark = bCustom;
        m_dblCheckMarkWidth = dblWidth;
    }
};

// Puts back the look class, the style number and the system colours.
struct ScenicScope {
    CRuntimeClass* pClass = g_pVisualManagerClass;
    int nStyle = CQelPVisualManagerScenic::GetStyleNumber();
    ~ScenicScope() {
        CQelPVisualManager::SetDefaultManager(pClass);
        CFixtureScenic::SetStyleNumber(nStyle);
        g_QelGlobalData.RefreshSystemColors();
    }
};

// Installs a fixture skin reading FIX_SCENIC_<name> with that style number;
// the active skin.
inline CFixtureScenic* InstallFixtureScenic(const wchar_t* pszName, int nStyle = 0) {
    CFixtureScenic::s_strResource = CString(L"FIX_SCENIC_") + pszName;
    CFixtureScenic::SetStyleNumber(nStyle);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CFixtureScenic));
    return DYNAMIC_DOWNCAST(CFixtureScenic, CQelPVisualManager::GetInstance());
}

// Tests of one fixture's drawing: the skin reads FIX_SCENIC_<name> in
// style 1 under Windows 7, with the WINDOW class (and every other) closed.
class ScenicLookTest : public ::testing::Test {
protected:
    explicit ScenicLookTest(const wchar_t* pszName) : m_fake({}) {
        m_display.SetWindows(DisplayRecordScope::Windows::Win7);
        m_pLook = InstallFixtureScenic(pszName, 1);
    }
    void SetUp() override {
        ASSERT_NE(nullptr, m_pLook);
        ASSERT_TRUE(m_pLook->IsStyleActive());
    }
    ScenicScope m_scope;
    DisplayRecordScope m_display;
    FakeThemeData m_fake;
    CFixtureScenic* m_pLook = NULL;
};

// Row r (band r) of the n-th image of the Scenic fixtures: images past the
// 55th take a blue of 80 and a red counted on from 201.
inline COLORREF ScenicRow(int n, int r) {
    return n <= 55 ? RGB(200 + n, 16 * (r + 1), 40) : RGB(145 + n, 16 * (r + 1), 80);
}

// The row of the n-th Scenic fixture image a pixel shows, -1 for none.
inline int ScenicRowOf(int n, COLORREF clr) {
    const int nRed = n <= 55 ? 200 + n : 145 + n, nBlue = n <= 55 ? 40 : 80;
    if (GetRValue(clr) != nRed || GetBValue(clr) != nBlue || GetGValue(clr) % 16 != 0 || GetGValue(clr) == 0) return -1;
    return GetGValue(clr) / 16 - 1;
}

// The Scenic fixture images by number.
namespace ScenicImage {
const int KeyTip = 1;
const int CategoryTab = 2;  // three frames
const int TabSeparator = 3;
const int CategoryBack = 4;
const int MenuHC = 5;  // six frames
const int MenuHM = 6;
const int MainButton = 7;   // RGB(0, 0, 192) throughout
const int CheckMarker = 8;  // two rows of 4 x 4
const int CheckBox = 9;     // twelve frames
const int Radio = 10;       // eight frames
const int MenuItemBack = 11;
const int MenuHighlighted = 12;
const int MenuHighlightedDisabled = 13;
const int PanelBack = 14;
const int GroupSingle = 15;
}  // namespace ScenicImage
