// The Office 2007 look as the reader tests drive it: it reads a fixture
// description by its resource name, or a description given as text, after
// the style reset and the 2003 look's colour set-up, as its own colour
// set-up does.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPTagManager.h"
#include "CQelPVisualManager2007.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"

class CFixtureLook2007 : public CQelPVisualManager2007 {
public:
    BOOL ReadFixture(LPCTSTR lpszName) {
        ResetStyle();
        CQelPVisualManager2003::OnUpdateSystemColors();
        return LoadStyle(lpszName);
    }
    BOOL ReadText(LPCTSTR lpszText) {
        ResetStyle();
        CQelPVisualManager2003::OnUpdateSystemColors();
        m_nType = 20;
        CQelPTagManager tm(lpszText);
        CString strStyle;
        if (!tm.ExtractTag(_T("STYLE"), strStyle)) return FALSE;
        tm.SetBuffer(strStyle);
        m_bLoaded = ReadStyleRoot(tm);
        return m_bLoaded;
    }
    // Plays a description of another style type.
    void SetStyleType(int nType) { m_nType = nType; }
    // Plays another selected style (0 blue, 1 black, ...) without loading it.
    static void SetStyleNumber(int nStyle) { m_Style = nStyle; }
    int PlannerDrawOption(int n) const { return n == 1 ? m_nPlannerDrawState1 : m_nPlannerDrawState2; }
    // Plays the base look's record of the tab whose content is drawn.
    void SetDrawnTab(int iTab) { m_nDrawnTab = iTab; }
    // Every GDI object a style load made: the look's own brushes and pens
    // and the bitmaps of its renderers and image lists.
    std::vector<HGDIOBJ> StyleGdiObjects() {
        std::vector<HGDIOBJ> objects;
        CGdiObject* const gdi[] = {&m_brDlgBackground,       &m_brLight,
                                   &m_brMainClientArea,      &m_brMenuLight,
                                   &m_brMenuRarely,          &m_penMenuSeparator1,
                                   &m_penMenuSeparator2,     &m_brMenuGroupBack,
                                   &m_penSeparatorDark,      &m_penSeparatorLight,
                                   &m_penTabFlatInner[0],    &m_penTabFlatInner[1],
                                   &m_penTabFlatOuter[0],    &m_penTabFlatOuter[1],
                                   &m_brRibbonMainBack,      &m_brPlannerWork,
                                   &m_penGridHeaderSeparator};
        for (CGdiObject* pObject : gdi)
            if (pObject->GetSafeHandle() != NULL) objects.push_back(pObject->GetSafeHandle());
        CArray<CQelPControlRenderer*, CQelPControlRenderer*> renderers;
        CArray<CQelPToolBarImages*, CQelPToolBarImages*> images;
        GetStyleImages(renderers, images);
        for (INT_PTR i = 0; i < renderers.GetSize(); i++) images.Add(&renderers[i]->GetImages());
        for (INT_PTR i = 0; i < images.GetSize(); i++) {
            const CQelPToolBarImages& strip = *images[i];
            for (HBITMAP hbm : {strip.GetImageWell(), strip.GetImageWellLight(), strip.GetImageWellShadow(),
                                strip.GetImageWellGray()})
                if (hbm != NULL) objects.push_back(hbm);
        }
        return objects;
    }
};

// The colour of row r of the n-th fixture image (tools/glyphs/make_styles.py);
// for an image of bands, of band r.
inline COLORREF FixtureRow(int n, int r) { return RGB(8 * (n % 32), 16 * (r + 1), 0x60 + 0x10 * (n / 32)); }

// The row (band) of the n-th fixture image a pixel shows, or -1 when it shows
// none of it.
inline int FixtureRowOf(int n, COLORREF clr) {
    if (GetRValue(clr) != 8 * (n % 32) || GetBValue(clr) != 0x60 + 0x10 * (n / 32) || GetGValue(clr) % 16 != 0 ||
        GetGValue(clr) == 0)
        return -1;
    return GetGValue(clr) / 16 - 1;
}

// The frame of the n-th fixture image (frames of nRows rows) a pixel shows,
// or -1.
inline int FixtureFrameOf(int n, int nRows, COLORREF clr) {
    const int r = FixtureRowOf(n, clr);
    return r < 0 ? -1 : r / nRows;
}

// The ways a look stands outside the bitmap look: 8 bits per pixel, the
// black or the white high-contrast scheme, no style read.
enum { OutsideBitmapLookCases = 4 };
inline const char* OutsideBitmapLookName(int nCase) {
    static const char* const kNames[OutsideBitmapLookCases] = {"8 bpp", "high contrast black", "high contrast white",
                                                               "no style"};
    return nCase >= 0 && nCase < OutsideBitmapLookCases ? kNames[nCase] : "?";
}
// Puts a fresh look and the display record (kept by the caller's
// DisplayRecordScope) in case nCase: the look reads the fixture unless the
// case is the one without a style. FALSE when the fixture cannot be read.
template <class LookT>
inline BOOL EnterOutsideBitmapLook(LookT& look, int nCase, LPCTSTR lpszFixture) {
    if (nCase < 3 && !look.ReadFixture(lpszFixture)) return FALSE;
    if (nCase == 0) g_QelGlobalData.nBitsPerPixel = 8;
    if (nCase == 1) g_QelGlobalData.bIsHighContrastBlack = TRUE;
    if (nCase == 2) g_QelGlobalData.bIsHighContrastWhite = TRUE;
    return TRUE;
}

// Runs check(look) in every case above, each time with a fresh look of
// LookT that reads the fixture and finds itself outside the bitmap look,
// the shared style dropped first and the display record put back after.
template <class LookT, class CheckT>
void ForEachOutsideBitmapLook(LPCTSTR lpszFixture, CheckT check) {
    CQelPVisualManager::GetInstance();
    for (int nCase = 0; nCase < OutsideBitmapLookCases; nCase++) {
        SCOPED_TRACE(OutsideBitmapLookName(nCase));
        CQelPVisualManager2007::ReleaseStyleResources();
        DisplayRecordScope display;
        LookT look;
        ASSERT_TRUE(EnterOutsideBitmapLook(look, nCase, lpszFixture));
        ASSERT_FALSE(look.IsBitmapLookActive());
        check(look);
    }
}

// Outside the bitmap look, in every case above, each row (a name and a
// draw(look, DC, own) that draws through the look's override when own is
// TRUE, else through the inherited class, and answers what the call did)
// draws and answers as the inherited look, pixel for pixel on 20 x 20
// canvases of the sentinel colour.
template <class RowT, size_t N>
void ExpectInheritedDrawingOutsideBitmapLook(const RowT (&rows)[N], LPCTSTR lpszFixture, COLORREF clrSentinel) {
    ForEachOutsideBitmapLook<CFixtureLook2007>(lpszFixture, [&](CFixtureLook2007& look) {
        for (const RowT& row : rows) {
            SCOPED_TRACE(row.pszName);
            DibCanvas own(20, 20, clrSentinel), inherited(20, 20, clrSentinel);
            EXPECT_EQ(row.draw(look, &inherited.cdc(), FALSE), row.draw(look, &own.cdc(), TRUE));
            EXPECT_TRUE(own.SameColors(inherited));
        }
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// Reader tests start from the system's colours and no style module, and
// leave them so (a description's "GLOBALS" writes the display record).
class Style2007Test : public ::testing::Test {
protected:
    void SetUp() override {
        CQelPVisualManager::GetInstance();
        CQelPVisualManager2007::ReleaseStyleResources();
        g_QelGlobalData.RefreshSystemColors();
    }
    void TearDown() override {
        CQelPVisualManager2007::ReleaseStyleResources();
        g_QelGlobalData.RefreshSystemColors();
    }
};

// Drawing tests: the look (CFixtureLook2007 or a class derived from it) has
// read one fixture style and draws from its bitmaps.
template <class Look>
class FixtureStyle2007Test : public Style2007Test {
protected:
    explicit FixtureStyle2007Test(const wchar_t* pszFixture) : m_pszFixture(pszFixture) {}
    void SetUp() override {
        Style2007Test::SetUp();
        ASSERT_TRUE(m_look.ReadFixture(m_pszFixture));
        ASSERT_TRUE(m_look.IsBitmapLookActive());
    }
    Look m_look;

private:
    const wchar_t* m_pszFixture;
};
