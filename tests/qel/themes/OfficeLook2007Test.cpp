// The Office 2007 look's manager: themes 5 to 8 install it with their styles
// from the look's own descriptions (resources/qelstyles), the class-wide style
// selection across looks, the fall-back to the 2003 look on a poor display,
// what destruction keeps, the display record after leaving the look, the
// module's resource handle after every load, and the planner colours.
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2007.h"
#include "CQelPWinApp.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// Restores the process's application object and the thread's thread object.
struct Look2007AppObjectScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    ~Look2007AppObjectScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
    }
};

// Puts the active look class and the 2007 style selection back as they were,
// and the display record's colours as the system has them.
struct LookClassScope {
    CRuntimeClass* pClass = g_pVisualManagerClass;
    ~LookClassScope() {
        CQelPVisualManager2007::ReleaseStyleResources();
        CQelPVisualManager::SetDefaultManager(pClass);
        g_QelGlobalData.RefreshSystemColors();
    }
};

class Look2007App : public CQelPWinApp {
public:
    Look2007App() : CQelPWinApp(TRUE) {}
};

// The active look, when it is a 2007 look.
CQelPVisualManager2007* ActiveLook2007() {
    return DYNAMIC_DOWNCAST(CQelPVisualManager2007, CQelPVisualManager::GetInstance());
}

}  // namespace

// A 2007 look that counts the descriptions it reads.
class CCountingLook2007 : public CQelPVisualManager2007 {
    DECLARE_DYNCREATE(CCountingLook2007)

public:
    static int s_nReads;
    BOOL ReadStyleRoot(CQelPTagManager& tm) override {
        s_nReads++;
        return CQelPVisualManager2007::ReadStyleRoot(tm);
    }
};
IMPLEMENT_DYNCREATE(CCountingLook2007, CQelPVisualManager2007)
int CCountingLook2007::s_nReads = 0;

// A 2007 look whose load of a description can be asked for by name.
class CNamedLoadLook2007 : public CQelPVisualManager2007 {
public:
    BOOL Load(LPCTSTR lpszName) { return LoadStyle(lpszName); }
};

struct ThemeStyleCase {
    int nTheme;
    int nStyle;
    const wchar_t* prefix;  // the authored style's image-id prefix
    BOOL bBlack;
};

class Look2007Themes : public ::testing::TestWithParam<ThemeStyleCase> {};

TEST_P(Look2007Themes, ThemeInstallsTheLookWithItsStyleLoaded) {
    const ThemeStyleCase& c = GetParam();
    Look2007AppObjectScope appScope;
    LookClassScope lookScope;
    Look2007App app;

    app.ApplyThemeByNumber(c.nTheme);
    CQelPVisualManager2007* pLook = ActiveLook2007();
    ASSERT_NE(nullptr, pLook);
    EXPECT_EQ(c.nStyle, CQelPVisualManager2007::GetStyle());
    EXPECT_TRUE(pLook->IsStyleLoaded());
    EXPECT_TRUE(pLook->IsBitmapLookActive());
    EXPECT_EQ(CString(c.prefix), CQelPVisualManager2007::GetStylePrefix());
    EXPECT_EQ(20, pLook->GetStyleType());
    EXPECT_EQ(c.bBlack, pLook->IsBlackStyle());
    EXPECT_EQ(AfxGetResourceHandle(), CQelPVisualManager2007::GetResourceInstance());
}

INSTANTIATE_TEST_SUITE_P(Themes, Look2007Themes,
                         ::testing::Values(ThemeStyleCase{5, 0, L"Q7B_", FALSE}, ThemeStyleCase{6, 1, L"Q7K_", TRUE},
                                           ThemeStyleCase{7, 3, L"Q7S_", FALSE}, ThemeStyleCase{8, 2, L"Q7A_", FALSE}));

TEST(Look2007, StyleResourceNames) {
    EXPECT_EQ(CString(L"BLUE_IDX_Qel_OFFICE2007_STYLE"), CQelPVisualManager2007::GetStyleResourceName(0));
    EXPECT_EQ(CString(L"BLACK_IDX_Qel_OFFICE2007_STYLE"), CQelPVisualManager2007::GetStyleResourceName(1));
    EXPECT_EQ(CString(L"AQUA_IDX_Qel_OFFICE2007_STYLE"), CQelPVisualManager2007::GetStyleResourceName(2));
    EXPECT_EQ(CString(L"SILVER_IDX_Qel_OFFICE2007_STYLE"), CQelPVisualManager2007::GetStyleResourceName(3));
    EXPECT_EQ(CString(L"IDX_Qel_OFFICE2007_STYLE"), CQelPVisualManager2007::GetStyleResourceName(4));
    EXPECT_EQ(CString(L"IDX_Qel_OFFICE2007_STYLE"), CQelPVisualManager2007::GetStyleResourceName(-1));
}

TEST(Look2007, SettingTheLoadedStyleAgainReadsNothing) {
    LookClassScope lookScope;
    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CCountingLook2007));
    CCountingLook2007::s_nReads = 0;
    CQelPVisualManager2007* pLook = ActiveLook2007();
    ASSERT_NE(nullptr, pLook);
    // The first set-up reads the description once.
    EXPECT_EQ(1, CCountingLook2007::s_nReads);
    ASSERT_TRUE(pLook->IsStyleLoaded());

    EXPECT_TRUE(CQelPVisualManager2007::SetStyle(0));
    EXPECT_EQ(1, CCountingLook2007::s_nReads);

    // Another style is read at once, by the same look.
    EXPECT_TRUE(CQelPVisualManager2007::SetStyle(2));
    EXPECT_EQ(2, CCountingLook2007::s_nReads);
    EXPECT_EQ(pLook, ActiveLook2007());
    EXPECT_EQ(CString(L"Q7A_"), CQelPVisualManager2007::GetStylePrefix());
}

TEST(Look2007, StyleChosenUnderAnotherLookIsLoadedByALater2007Look) {
    Look2007AppObjectScope appScope;
    LookClassScope lookScope;
    Look2007App app;
    app.ApplyThemeByNumber(25);
    ASSERT_EQ(nullptr, ActiveLook2007());

    EXPECT_TRUE(CQelPVisualManager2007::SetStyle(3));
    EXPECT_EQ(3, CQelPVisualManager2007::GetStyle());
    EXPECT_EQ(nullptr, ActiveLook2007());

    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2007));
    CQelPVisualManager2007* pLook = ActiveLook2007();
    ASSERT_NE(nullptr, pLook);
    EXPECT_EQ(3, CQelPVisualManager2007::GetStyle());
    EXPECT_TRUE(pLook->IsStyleLoaded());
    EXPECT_EQ(CString(L"Q7S_"), CQelPVisualManager2007::GetStylePrefix());
}

TEST(Look2007, MissingStyleIsRefusedAndTheStyleKept) {
    Look2007AppObjectScope appScope;
    LookClassScope lookScope;
    Look2007App app;
    app.ApplyThemeByNumber(6);
    CQelPVisualManager2007* pLook = ActiveLook2007();
    ASSERT_NE(nullptr, pLook);

    // No description without a prefix exists.
    EXPECT_FALSE(CQelPVisualManager2007::SetStyle(4));
    EXPECT_EQ(1, CQelPVisualManager2007::GetStyle());
    EXPECT_TRUE(pLook->IsStyleLoaded());
    EXPECT_EQ(CString(L"Q7K_"), CQelPVisualManager2007::GetStylePrefix());
}

// A display on which the look stays the 2003 look.
struct PoorDisplayCase {
    const char* name;
    int nBitsPerPixel;
    BOOL bHighContrastBlack;
    BOOL bHighContrastWhite;
};

class Look2007PoorDisplay : public ::testing::TestWithParam<PoorDisplayCase> {};

TEST_P(Look2007PoorDisplay, NothingIsLoaded) {
    const PoorDisplayCase& c = GetParam();
    LookClassScope lookScope;
    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2007));
    CQelPVisualManager2007* pLook = ActiveLook2007();
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());

    DisplayRecordScope display;
    g_QelGlobalData.nBitsPerPixel = c.nBitsPerPixel;
    g_QelGlobalData.bIsHighContrastBlack = c.bHighContrastBlack;
    g_QelGlobalData.bIsHighContrastWhite = c.bHighContrastWhite;
    pLook->OnUpdateSystemColors();
    EXPECT_FALSE(pLook->IsStyleLoaded());
    EXPECT_FALSE(pLook->IsBitmapLookActive());
    EXPECT_FALSE(pLook->IsOwnerDrawnFrame());
    EXPECT_FALSE(pLook->IsOwnerDrawScrollBar());
    EXPECT_FALSE(pLook->UsesOwnerDrawSeparator(NULL));
}

INSTANTIATE_TEST_SUITE_P(Displays, Look2007PoorDisplay,
                         ::testing::Values(PoorDisplayCase{"EightBits", 8, FALSE, FALSE},
                                           PoorDisplayCase{"HighContrastBlack", 32, TRUE, FALSE},
                                           PoorDisplayCase{"HighContrastWhite", 32, FALSE, TRUE}),
                         [](const ::testing::TestParamInfo<PoorDisplayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Look2007, LoadedLookAnswersItsPredicates) {
    LookClassScope lookScope;
    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2007));
    CQelPVisualManager2007* pLook = ActiveLook2007();
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsBitmapLookActive());
    EXPECT_TRUE(pLook->IsOwnerDrawScrollBar());
    EXPECT_TRUE(pLook->UsesOwnerDrawSeparator(NULL));
    EXPECT_FALSE(pLook->IsSmallSystemButtons());
    // Wine has no desktop composition: the look draws its frames.
    ASSERT_FALSE(g_QelGlobalData.IsDwmCompositionEnabled());
    EXPECT_TRUE(pLook->IsOwnerDrawnFrame());
    EXPECT_TRUE(pLook->IsOwnerDrawnChildCaption());
    // The menus' border is one pixel.
    EXPECT_EQ(1, pLook->GetPopupMenuBorderSize());
}

TEST(Look2007, DestructionKeepsTheStyleButForgetsItsModuleAndPrefix) {
    LookClassScope lookScope;
    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager2007::SetStyle(1);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2007));
    ASSERT_NE(nullptr, ActiveLook2007());
    ASSERT_EQ(CString(L"Q7K_"), CQelPVisualManager2007::GetStylePrefix());
    ASSERT_NE(nullptr, CQelPVisualManager2007::GetResourceInstance());

    CQelPVisualManager::DestroyInstance(FALSE);
    EXPECT_EQ(1, CQelPVisualManager2007::GetStyle());
    EXPECT_EQ(nullptr, CQelPVisualManager2007::GetResourceInstance());
    EXPECT_TRUE(CQelPVisualManager2007::GetStylePrefix().IsEmpty());
    EXPECT_EQ(CString(L"GRIPPER"), CQelPVisualManager2007::MakeResourceID(L"GRIPPER"));
}

// The display record's colours a style's "GLOBALS" writes.
struct DisplayColours {
    COLORREF colours[14];
    explicit DisplayColours(const QelGlobalData& gd)
        : colours{gd.clrThemeText,       gd.clrThemeFace,     gd.clrActiveCaption,
                  gd.clrInactiveCaption, gd.clrCaptionText,   gd.clrInactiveCaptionText,
                  gd.clrThemeShadow,     gd.clrThemeDkShadow, gd.clrThemeLight,
                  gd.clrThemeHilite,     gd.clrHilite,        gd.clrTextHilite,
                  gd.clrBtnFace,         gd.clrWindow} {}
    bool operator==(const DisplayColours& o) const {
        for (int i = 0; i < 14; i++)
            if (colours[i] != o.colours[i]) return false;
        return true;
    }
};

TEST(Look2007, LeavingTheLookLeavesTheDisplayRecordAsTheNewLookAloneDoes) {
    Look2007AppObjectScope appScope;
    LookClassScope lookScope;
    Look2007App app;
    app.ApplyThemeByNumber(25);
    // The record as the flat look, once made, writes it.
    ASSERT_EQ(nullptr, ActiveLook2007());
    const DisplayColours alone(g_QelGlobalData);

    app.ApplyThemeByNumber(6);
    ASSERT_NE(nullptr, ActiveLook2007());
    // The black style's bar face (83, 83, 83) is the record's now.
    EXPECT_EQ(RGB(83, 83, 83), g_QelGlobalData.clrThemeFace);
    EXPECT_FALSE(DisplayColours(g_QelGlobalData) == alone);

    app.ApplyThemeByNumber(25);
    EXPECT_EQ(nullptr, ActiveLook2007());
    const DisplayColours after(g_QelGlobalData);
    for (int i = 0; i < 14; i++) EXPECT_EQ(alone.colours[i], after.colours[i]) << i;
    // The switch to a look of another kind released the style.
    EXPECT_EQ(0, CQelPVisualManager2007::GetStyle());
    EXPECT_EQ(nullptr, CQelPVisualManager2007::GetResourceInstance());
}

TEST(Look2007, EveryLoadPutsTheResourceHandleBack) {
    LookClassScope lookScope;
    CQelPVisualManager::GetInstance();
    CQelPVisualManager2007::ReleaseStyleResources();
    const HINSTANCE hinstOwn = AfxGetResourceHandle();
    CNamedLoadLook2007 look;

    // Loaded, and refused by its version: the module's own resources.
    EXPECT_TRUE(look.Load(L"BLUE_IDX_Qel_OFFICE2007_STYLE"));
    EXPECT_EQ(hinstOwn, AfxGetResourceHandle());
    EXPECT_FALSE(look.Load(L"FIX_N2006"));
    EXPECT_EQ(hinstOwn, AfxGetResourceHandle());

    // A style module without the description: the load fails and the
    // program's handle comes back.
    CQelPVisualManager2007::SetResourceInstance(::GetModuleHandleW(L"user32.dll"));
    ASSERT_NE(nullptr, CQelPVisualManager2007::GetResourceInstance());
    look.ResetStyle();
    EXPECT_FALSE(look.Load(L"BLUE_IDX_Qel_OFFICE2007_STYLE"));
    EXPECT_EQ(hinstOwn, AfxGetResourceHandle());
    CQelPVisualManager2007::ReleaseStyleResources();
}

TEST(Look2007, PlannerColoursKeepHueAndLimits) {
    double H = 0, S = 0, V = 0;
    // A fully saturated red: saturation stays 1.0, value 0.56.
    CQelPDrawManager::RgbToHsv(CQelPVisualManager2007::MakePlannerDarkColor(RGB(255, 0, 0)), &H, &S, &V);
    EXPECT_DOUBLE_EQ(1.0, S);
    EXPECT_NEAR(0.56, V, 1.0 / 255);
    EXPECT_NEAR(0.0, H, 1e-9);

    // A bright colour's value never exceeds 1.0, whatever the flags.
    for (int a = 0; a < 2; a++)
        for (int b = 0; b < 2; b++) {
            CQelPDrawManager::RgbToHsv(CQelPVisualManager2007::MakePlannerColor(RGB(255, 128, 0), a, b), &H, &S, &V);
            EXPECT_LE(V, 1.0);
            EXPECT_NEAR(1.0, V, 1e-9) << a << b;
            EXPECT_NEAR(30.0, H, 1.0) << a << b;
        }
    // Saturation: x0.77 with the second flag, x0.2 with the first, x0.34 without.
    CQelPDrawManager::RgbToHsv(CQelPVisualManager2007::MakePlannerColor(RGB(255, 0, 0), FALSE, TRUE), &H, &S, &V);
    EXPECT_NEAR(0.77, S, 0.01);
    CQelPDrawManager::RgbToHsv(CQelPVisualManager2007::MakePlannerColor(RGB(255, 0, 0), TRUE, FALSE), &H, &S, &V);
    EXPECT_NEAR(0.2, S, 0.01);
    CQelPDrawManager::RgbToHsv(CQelPVisualManager2007::MakePlannerColor(RGB(255, 0, 0), FALSE, FALSE), &H, &S, &V);
    EXPECT_NEAR(0.34, S, 0.01);
    EXPECT_EQ(CQelPVisualManager2007::MakePlannerColor(RGB(10, 100, 200), TRUE, FALSE),
              CQelPVisualManager2007::MakePlannerSelectedColor(RGB(10, 100, 200), TRUE));
    EXPECT_EQ(CQelPVisualManager2007::MakePlannerColor(RGB(10, 100, 200), FALSE, TRUE),
              CQelPVisualManager2007::MakePlannerSelectedColor(RGB(10, 100, 200), FALSE));
    // Separator colour: saturation x1.6 (at most 1.0), value x0.85.
    CQelPDrawManager::RgbToHsv(CQelPVisualManager2007::MakePlannerSeparatorColor(RGB(200, 100, 100)), &H, &S, &V);
    EXPECT_NEAR(0.8, S, 0.01);
    EXPECT_NEAR(200.0 / 255 * 0.85, V, 1.0 / 255);
    EXPECT_EQ(RGB(255, 255, 255), CQelPVisualManager2007::MakePlannerWhite(RGB(1, 2, 3)));
}

// Every renderer and image list of the four authored styles holds its image.
class Look2007AuthoredStyles : public ::testing::TestWithParam<int> {};

TEST_P(Look2007AuthoredStyles, EveryImageTheReadersAskForExists) {
    LookClassScope lookScope;
    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager2007::SetStyle(GetParam());
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2007));
    CQelPVisualManager2007* pLook = ActiveLook2007();
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());

    CArray<CQelPControlRenderer*, CQelPControlRenderer*> renderers;
    CArray<CQelPToolBarImages*, CQelPToolBarImages*> images;
    pLook->GetStyleImages(renderers, images);
    ASSERT_GT(renderers.GetSize(), 0);
    for (INT_PTR i = 0; i < renderers.GetSize(); i++) {
        // The quick access toolbar's icon frame is read only by a style
        // whose collapsed-panel button in the toolbar has no image.
        if (renderers[i] == &pLook->m_ctrlRibbonBtnDefaultQATIcon) {
            EXPECT_TRUE(pLook->m_ctrlRibbonBtnDefaultQAT.IsValid());
            EXPECT_FALSE(renderers[i]->IsValid());
            continue;
        }
        EXPECT_TRUE(renderers[i]->IsValid()) << "renderer " << i;
        EXPECT_GT(renderers[i]->GetFrameCount(), 0) << "renderer " << i;
    }
    for (INT_PTR i = 0; i < images.GetSize(); i++) EXPECT_TRUE(images[i]->IsValid()) << "image list " << i;
    EXPECT_NE(nullptr, pLook->m_AppCaptionFont.GetSafeHandle());
    EXPECT_NE(nullptr, pLook->m_brMenuRarely.GetSafeHandle());
}

INSTANTIATE_TEST_SUITE_P(Styles, Look2007AuthoredStyles, ::testing::Values(0, 1, 2, 3));

TEST(Look2007, DestructionUntintsEveryMenuGlyphVariantItTinted) {
    LookClassScope lookScope;
    for (int v = 0; v < 6; v++) CQelPMenuImages::ResetColor(v);
    std::vector<std::unique_ptr<DibCanvas>> untinted;
    auto picture = [](int nVariant) {
        std::unique_ptr<DibCanvas> canvas(new DibCanvas(24, 24, RGB(0, 255, 0)));
        CQelPMenuImages::DrawCentered(&canvas->cdc(), 0, CRect(0, 0, 24, 24), nVariant);
        return canvas;
    };
    for (int v = 0; v < 6; v++) untinted.push_back(picture(v));

    CQelPVisualManager2007::ReleaseStyleResources();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2007));
    ASSERT_NE(nullptr, ActiveLook2007());
    // The blue style tints every variant but white.
    for (int v : {0, 1, 2, 4, 5}) EXPECT_FALSE(picture(v)->SameColors(*untinted[v])) << v;

    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager::GetInstance();
    for (int v = 0; v < 6; v++) EXPECT_TRUE(picture(v)->SameColors(*untinted[v])) << v;
}
