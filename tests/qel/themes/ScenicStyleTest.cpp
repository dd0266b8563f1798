// The Scenic skin's style: the automatic style by Windows version, reading
// its description (and refusing one of another version), the WINDOW class
// that keeps the Windows colours, the selection pair of "Highlight", the
// key tip fall-backs, the style library's name, switching 1 -> 2 -> 1, the
// Windows 8 colours, the glyph tints it leaves behind, and descriptions cut
// or garbled on the way.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelNoColor.h"
#include "ScenicFixture.h"
#include "ThemeSweep.h"

IMPLEMENT_DYNCREATE(CFixtureScenic, CQelPVisualManagerScenic)
CString CFixtureScenic::s_strResource;

TEST(ScenicStyle, AutomaticStyleFollowsTheWindowsVersion) {
    ScenicScope scope;
    DisplayRecordScope display;
    CFixtureScenic::SetStyleNumber(0);
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    EXPECT_EQ(1, CQelPVisualManagerScenic::GetStyle());
    display.SetWindows(DisplayRecordScope::Windows::Win8);
    EXPECT_EQ(2, CQelPVisualManagerScenic::GetStyle());
    // A chosen style stands whatever the version.
    CFixtureScenic::SetStyleNumber(1);
    EXPECT_EQ(1, CQelPVisualManagerScenic::GetStyle());
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    CFixtureScenic::SetStyleNumber(2);
    EXPECT_EQ(2, CQelPVisualManagerScenic::GetStyle());
}

// Visual styles off (no WINDOW class): every "GLOBALS" colour of the
// description is read, "Highlight" alone changes nothing, a "MENU" without
// "Rarely" leaves 0xFF000000, "KEYTIP" without texts and no "TOOLTIP" gives
// the system's info text and the grey text.
TEST(ScenicStyle, DescriptionReadWithVisualStylesOff) {
    ScenicScope scope;
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    FakeThemeData fake({});
    CFixtureScenic* pLook = InstallFixtureScenic(L"MAIN");
    ASSERT_NE(nullptr, pLook);
    const QelGlobalData& gd = g_QelGlobalData;

    ASSERT_TRUE(pLook->IsStyleLoaded());
    EXPECT_TRUE(pLook->IsStyleActive());
    EXPECT_EQ(CString(L"SN_"), pLook->GetResourcePrefix());
    EXPECT_EQ(RGB(11, 12, 13), gd.clrThemeText);
    EXPECT_EQ(RGB(21, 22, 23), gd.clrThemeFace);
    EXPECT_EQ(RGB(41, 42, 43), gd.clrGrayedText);
    EXPECT_TRUE(pLook->HasFaceBrush());
    // "Highlight" without "HighlightText": the Windows values.
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), gd.clrHilite);
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHTTEXT), gd.clrTextHilite);

    EXPECT_EQ((COLORREF)0xFF000000, pLook->clrMenuRarelyUsed);
    EXPECT_EQ(RGB(51, 52, 53), pLook->clrMenuLight);
    EXPECT_EQ(RGB(71, 72, 73), pLook->m_MenuText.clrNormal);
    EXPECT_EQ(RGB(77, 78, 79), pLook->m_MenuText.clrDisabled);
    EXPECT_EQ(RGB(81, 82, 83), pLook->m_clrBarGradientLight);
    EXPECT_EQ(RGB(84, 85, 86), pLook->m_clrBarGradientDark);
    // The separator pens: the first in "Separator1", no second one.
    EXPECT_EQ(RGB(61, 62, 63), pLook->clrSeparator);
    EXPECT_EQ(nullptr, pLook->m_penSeparator2.GetSafeHandle());

    EXPECT_EQ(::GetSysColor(COLOR_INFOTEXT), pLook->m_clrKeyTipText);
    EXPECT_EQ(RGB(41, 42, 43), pLook->m_clrKeyTipTextDisabled);
    EXPECT_TRUE(pLook->m_ctrlKeyTipBack.IsValid());

    // The style library is named, never loaded.
    EXPECT_EQ(CString(L"QelPStyleScenic2510.dll"), pLook->GetStyleDllName());
    EXPECT_EQ(nullptr, ::GetModuleHandleW(L"QelPStyleScenic2510.dll"));
    EXPECT_EQ(AfxGetResourceHandle(), pLook->GetStyleResourceInstance());
}

// Visual styles on: "BarText" (before "TOOLTIP") is read, "BarFace" and the
// rest of "GLOBALS" are not, and no face brush is made.
TEST(ScenicStyle, VisualStylesOnKeepTheWindowsColours) {
    ScenicScope scope;
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    FakeThemeData fake({L"WINDOW"});
    CFixtureScenic* pLook = InstallFixtureScenic(L"MAIN");
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());
    EXPECT_EQ(RGB(11, 12, 13), g_QelGlobalData.clrThemeText);
    EXPECT_NE(RGB(21, 22, 23), g_QelGlobalData.clrThemeFace);
    EXPECT_NE(RGB(41, 42, 43), g_QelGlobalData.clrGrayedText);
    EXPECT_FALSE(pLook->HasFaceBrush());
}

// NUMBER 2010: nothing is read, the skin draws as the Windows-theme look.
TEST(ScenicStyle, DescriptionOfAnotherVersionLoadsNothing) {
    ScenicScope scope;
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    FakeThemeData fake({});
    CFixtureScenic* pLook = InstallFixtureScenic(L"TEN");
    ASSERT_NE(nullptr, pLook);
    EXPECT_FALSE(pLook->IsStyleLoaded());
    EXPECT_FALSE(pLook->IsStyleActive());
    EXPECT_NE(RGB(11, 12, 13), g_QelGlobalData.clrThemeText);
    EXPECT_TRUE(pLook->GetResourcePrefix().IsEmpty());
    // Drawing falls to the Windows-theme look: the caption text is centred
    // and no key tip image is drawn.
    EXPECT_TRUE(pLook->IsRibbonCaptionTextCentered(NULL));
}

// Style 1 -> 2 forgets the resources and the style; back to 1 finds them
// and reads the description again with its trimmed prefix.
TEST(ScenicStyle, SwitchingStylesReadsTheDescriptionAgain) {
    ScenicScope scope;
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    FakeThemeData fake({});
    CFixtureScenic* pLook = InstallFixtureScenic(L"PREFIX", 1);
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());
    EXPECT_EQ(CString(L"SN_"), pLook->GetResourcePrefix());
    EXPECT_TRUE(pLook->m_ctrlKeyTipBack.IsValid());

    EXPECT_TRUE(pLook->SetStyle(2));
    EXPECT_FALSE(pLook->IsStyleLoaded());
    EXPECT_TRUE(pLook->GetResourcePrefix().IsEmpty());
    EXPECT_EQ(nullptr, pLook->GetStyleResourceInstance());
    EXPECT_FALSE(pLook->m_ctrlKeyTipBack.IsValid());

    EXPECT_TRUE(pLook->SetStyle(1));
    EXPECT_TRUE(pLook->IsStyleLoaded());
    EXPECT_EQ(CString(L"SN_"), pLook->GetResourcePrefix());
    EXPECT_TRUE(pLook->m_ctrlKeyTipBack.IsValid());
}

// Style 2 lightens the Windows-theme colours: face 0.03, shadow 0.2, text
// 0.1, highlight 0.09 with the old highlight as the pressed one, checked
// the new highlight darkened 0.05, item border 0.3, menu background the
// theme's hilite. Applied again, from fresh Windows-theme colours, it gives
// the same.
TEST(ScenicStyle, Windows8ColoursFromTheWindowsTheme) {
    ScenicScope scope;
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Win8);
    FakeThemeData fake({L"TOOLBAR", L"BUTTON"});
    const QelGlobalData& gd = g_QelGlobalData;

    // The Windows-theme look's colours the derivation starts from.
    CQelPWinXPVisualManager windows(TRUE);
    windows.OnUpdateSystemColors();
    const COLORREF face = gd.clrThemeFace, shadow = gd.clrThemeShadow, text = gd.clrThemeText;
    const COLORREF dkShadow = gd.clrThemeDkShadow, light = gd.clrThemeLight, hilite = gd.clrThemeHilite;
    const COLORREF highlight = windows.clrHighlight, itemBorder = windows.clrHighlightBorder;
    auto lighten = [](COLORREF clr, double d) { return CQelPDrawManager::LightenColor(clr, d); };

    CFixtureScenic* pLook = InstallFixtureScenic(L"MAIN", 0);
    ASSERT_NE(nullptr, pLook);
    EXPECT_FALSE(pLook->IsStyleLoaded()) << "style 2 reads no description";
    for (int nPass = 0; nPass < 2; nPass++) {
        SCOPED_TRACE(nPass == 0 ? "first" : "applied again");
        EXPECT_EQ(lighten(face, 0.03), gd.clrThemeFace);
        EXPECT_EQ(lighten(shadow, 0.2), gd.clrThemeShadow);
        EXPECT_EQ(lighten(dkShadow, 0.03), gd.clrThemeDkShadow);
        EXPECT_EQ(lighten(light, 0.03), gd.clrThemeLight);
        EXPECT_EQ(lighten(hilite, 0.03), gd.clrThemeHilite);
        EXPECT_EQ(lighten(text, 0.1), gd.clrThemeText);
        EXPECT_EQ(highlight, pLook->clrHighlightPressed);
        EXPECT_EQ(lighten(highlight, 0.09), pLook->clrHighlight);
        EXPECT_EQ(CQelPDrawManager::DarkenColor(lighten(highlight, 0.09), 0.05), pLook->clrHighlightChecked);
        EXPECT_EQ(lighten(itemBorder, 0.3), pLook->clrHighlightBorder);
        EXPECT_EQ(gd.clrThemeHilite, pLook->clrMenuLight);
        pLook->SetStyle(2);
    }
}

// The skin tints glyph variants 0 and 5 with the menu's text colour (a
// "MENU" without "COLORS" or "ImagesColor"); destroyed, it leaves them
// untinted for the next look.
TEST(ScenicStyle, DestructionUntintsTheMenuGlyphs) {
    ScenicScope scope;
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    FakeThemeData fake({});
    const COLORREF kText = RGB(71, 72, 73);
    auto glyphPixels = [&](int nVariant) {
        DibCanvas canvas(32, 32, RGB(255, 255, 255));
        CQelPMenuImages::DrawCentered(&canvas.cdc(), CQelPMenuImages::IdArrowDown, CRect(0, 0, 32, 32),
                                      (CQelPMenuImages::IMAGE_STATE)nVariant);
        return canvas.Count(kText);
    };
    ASSERT_NE(nullptr, InstallFixtureScenic(L"MAIN"));
    EXPECT_GT(glyphPixels(0), 0);
    EXPECT_GT(glyphPixels(5), 0);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    EXPECT_EQ(0, glyphPixels(0));
    EXPECT_EQ(0, glyphPixels(5));
}

// Descriptions cut short, doubled or garbled: the colour update survives
// each, draws (also the theme sweep's windows), and gives the module's
// resource handle back.
TEST(ScenicStyle, MutatedDescriptionsThroughTheColourUpdate) {
    ScenicScope scope;
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    FakeThemeData fake({});
    ThemeSweep sweep;
    DibCanvas sweepCanvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
    const HINSTANCE hinstBefore = AfxGetResourceHandle();
    for (const wchar_t* pszName : {L"FUZZA", L"FUZZB", L"FUZZC", L"FUZZD", L"FUZZE", L"FUZZF", L"FUZZG", L"FUZZH",
                                   L"FUZZI", L"FUZZJ", L"FUZZK", L"FUZZL"}) {
        SCOPED_TRACE(CStringA(pszName).GetString());
        CFixtureScenic* pLook = InstallFixtureScenic(pszName);
        ASSERT_NE(nullptr, pLook);
        pLook->OnUpdateSystemColors();
        EXPECT_EQ(hinstBefore, AfxGetResourceHandle());
        DibCanvas canvas(40, 40, RGB(1, 2, 3));
        pLook->DrawThemedCheckBox(&canvas.cdc(), CRect(0, 0, 20, 20), TRUE, 2, TRUE, FALSE);
        pLook->OnDrawRibbonKeyTip(&canvas.cdc(), NULL, CRect(0, 0, 30, 20), L"k");
        pLook->OnFillPopupMenuBackground(&canvas.cdc(), CRect(0, 0, 40, 40));
        pLook->DrawSeparator(&canvas.cdc(), CRect(0, 0, 40, 4), TRUE);
        pLook->OnDrawMenuBorder(&canvas.cdc(), NULL, CRect(0, 0, 40, 40));
        pLook->OnDrawCalculatorDisplay(&canvas.cdc(), CRect(0, 0, 40, 40), NULL);
        sweep.Paint(sweepCanvas);
        EXPECT_EQ(hinstBefore, AfxGetResourceHandle());
    }
}
