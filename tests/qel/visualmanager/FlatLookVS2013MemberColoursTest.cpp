// The VS2013 look's member colours, worked out afresh in each style from the
// look's six theme colours and the accent: the accent shades, dimmed text,
// separators, the blue style's own fixed colours, the other styles' derived
// ones, the shared rows, the menu glyph tints, the text on accent fills and
// the frame, dialog and tab colours.
#include <string>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManagerVS2013.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"

using namespace flatlook;

namespace {

typedef CQelPDrawManager VS2013MemberDM;

// Face, text, shadow, hilite, dark shadow and light of each style.
const COLORREF kVS2013MemberTheme[3][6] = {
    {RGB(239, 239, 242), RGB(30, 30, 30), RGB(204, 206, 219), RGB(255, 255, 255), RGB(162, 164, 165),
     RGB(254, 254, 254)},
    {RGB(45, 45, 48), RGB(241, 241, 241), RGB(120, 120, 120), RGB(104, 104, 104), RGB(190, 190, 190), RGB(70, 70, 75)},
    {RGB(214, 219, 233), RGB(27, 41, 62), RGB(190, 195, 203), RGB(252, 252, 252), RGB(133, 145, 162),
     RGB(220, 224, 236)},
};

struct VS2013MemberRow {
    std::string name;
    COLORREF expected;
    COLORREF actual;
};

// The colour a menu glyph variant is drawn in: the one colour of the close
// glyph drawn on white (CLR_INVALID when it shows none or more than one).
COLORREF VS2013MemberGlyphTint(int nVariant) {
    const CRect rect(0, 0, 24, 24);
    DibCanvas canvas(rect.Width(), rect.Height(), RGB(255, 255, 255));
    CQelPMenuImages::DrawCentered(&canvas.cdc(), CQelPMenuImages::IdClose, rect, nVariant);
    COLORREF clr = CLR_INVALID;
    for (int y = 0; y < rect.Height(); y++) {
        for (int x = 0; x < rect.Width(); x++) {
            const COLORREF c = canvas.Pixel(x, y);
            if (c == RGB(255, 255, 255)) continue;
            if (clr != CLR_INVALID && clr != c) return CLR_INVALID;
            clr = c;
        }
    }
    return clr;
}

struct VS2013MemberCase {
    const char* name;
    int nStyle;
    int nAccentIndex;    // -1 keeps the accent below
    COLORREF clrAccent;  // the accent the look works with
};

const VS2013MemberCase kVS2013MemberCases[] = {
    {"light, default accent", 0, 0, RGB(0, 122, 204)},
    {"dark, default accent", 1, 0, RGB(0, 122, 204)},
    {"blue, default accent", 2, 0, RGB(0, 122, 204)},
    // An accent with every byte above 128 and no accent index.
    {"light, own pale accent", 0, -1, RGB(230, 150, 140)},
    {"dark, own pale accent", 1, -1, RGB(230, 150, 140)},
    {"blue, own pale accent", 2, -1, RGB(230, 150, 140)},
    // An own dark accent: the light style's hot colour from its lightness.
    {"light, own dark accent", 0, -1, RGB(120, 30, 90)},
};

// The light style with a look that calls itself dark.
class VS2013MemberDarkAnswer : public CQelPVisualManagerVS2013 {
public:
    BOOL IsDarkTheme() override { return TRUE; }
};

}  // namespace

class FlatLookVS2013MemberColours : public FlatLookTest {};

TEST_F(FlatLookVS2013MemberColours, EveryNamedMemberByStyleAndAccent) {
    for (const VS2013MemberCase& c : kVS2013MemberCases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012::m_Style = c.nStyle;
        CQelPVisualManagerVS2012::m_AccentIndex = c.nAccentIndex;
        CQelPVisualManagerVS2012::m_clrAccent = c.clrAccent;
        CQelPVisualManagerVS2013* pLook =
            static_cast<CQelPVisualManagerVS2013*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2013)));
        ASSERT_TRUE(pLook != NULL);
        EXPECT_RGB(c.clrAccent, CQelPVisualManagerVS2012::m_clrAccent);
        CQelPVisualManagerVS2013& v = *pLook;

        const COLORREF* t = kVS2013MemberTheme[c.nStyle];
        const COLORREF face = t[0], text = t[1], shadow = t[2], hilite = t[3], dkshadow = t[4], light = t[5];
        const COLORREF a = c.clrAccent;
        const bool dark = c.nStyle == 1, blue = c.nStyle == 2;
        const COLORREF hot = blue                  ? RGB(253, 244, 191)
                             : dark                ? VS2013MemberDM::DarkenColor(light, 0.1)
                             : c.nAccentIndex == 0 ? RGB(201, 222, 245)
                                                   : VS2013MemberDM::SetColorLightness(a, 0.9);
        const COLORREF pressed = blue ? RGB(255, 242, 157) : a;
        const COLORREF separator = dark ? face : shadow;
        const COLORREF menuBorder = blue   ? RGB(155, 167, 183)
                                    : dark ? VS2013MemberDM::LightenColor(separator, 0.2)
                                           : separator;
        const COLORREF accentText = VS2013MemberDM::ScaleColorPercent(a, dark ? 140 : 75);
        const COLORREF barGradient4 = blue ? RGB(207, 214, 229) : face;
        const COLORREF dlgButtonsArea = dark ? light : VS2013MemberDM::DarkenColor(face, blue ? 0.1 : 0.05);
        const bool pressedHasDarkByte =
            GetRValue(pressed) <= 128 || GetGValue(pressed) <= 128 || GetBValue(pressed) <= 128;

        std::vector<VS2013MemberRow> rows = {
            // The accent shades.
            {"m_clrAccentLight", VS2013MemberDM::ScaleColorPercent(a, dark ? 75 : 140), v.m_clrAccentLight},
            {"m_clrAccentHilite", VS2013MemberDM::ScaleColorPercent(a, dark ? 85 : 115), v.m_clrAccentHilite},
            {"m_clrAccentText", accentText, v.m_clrAccentText},
            // Dimmed text, separators, bars and gripper.
            {"m_clrTextDimmed",
             dark ? VS2013MemberDM::DarkenColor(text, 0.35)
                  : VS2013MemberDM::LightenColor(g_QelGlobalData.clrWindowText, 0.45),
             v.m_clrTextDimmed},
            {"clrSeparatorOverride", separator, v.clrSeparatorOverride},
            {"clrBarBackground", light, v.clrBarBackground},
            {"m_clrGripperBack", face, v.m_clrGripperBack},
            // Fixed in the blue style, derived in the others.
            {"m_clrTextDisabled",
             blue   ? RGB(128, 128, 128)
             : dark ? shadow
                    : dkshadow,
             v.m_clrTextDisabled},
            {"clrHighlight", hot, v.clrHighlight},
            {"clrHighlightChecked", blue ? RGB(253, 244, 191) : face, v.clrHighlightChecked},
            {"m_clrHotGradient1",
             blue   ? RGB(253, 244, 191)
             : dark ? RGB(51, 51, 52)
                    : hot,
             v.m_clrHotGradient1},
            {"m_clrHotGradient2", blue ? RGB(253, 244, 191) : hilite, v.m_clrHotGradient2},
            {"m_clrHotGradient3", blue ? RGB(253, 244, 191) : hilite, v.m_clrHotGradient3},
            {"clrHighlightPressed", pressed, v.clrHighlightPressed},
            {"m_clrHotGradient4", pressed, v.m_clrHotGradient4},
            {"m_clrHotGradient5", pressed, v.m_clrHotGradient5},
            {"m_clrDockCaptionActive", pressed, v.m_clrDockCaptionActive},
            {"clrMenuLight",
             blue   ? RGB(234, 240, 255)
             : dark ? RGB(27, 27, 27)
                    : RGB(246, 246, 246),
             v.clrMenuLight},
            {"m_clrLightFace2", blue ? RGB(234, 240, 255) : light, v.m_clrLightFace2},
            {"m_clrLightFace", blue ? RGB(242, 244, 254) : light, v.m_clrLightFace},
            {"clrPressedButtonBorder", blue ? RGB(229, 195, 101) : a, v.clrPressedButtonBorder},
            {"clrHighlightBorder", blue ? RGB(229, 195, 101) : hot, v.clrHighlightBorder},
            {"m_clrControlBorder",
             blue   ? dkshadow
             : dark ? VS2013MemberDM::LightenColor(face, 0.5)
                    : VS2013MemberDM::DarkenColor(face, 0.09),
             v.m_clrControlBorder},
            {"clrMenuBorder", menuBorder, v.clrMenuBorder},
            {"m_clrControlBack",
             blue   ? hilite
             : dark ? VS2013MemberDM::DarkenColor(face, 0.1)
                    : VS2013MemberDM::LightenColor(face, 0.028),
             v.m_clrControlBack},
            {"m_clrDlgBack",
             blue   ? VS2013MemberDM::LightenColor(face, 0.06)
             : dark ? VS2013MemberDM::LightenColor(face, 0.2)
                    : face,
             v.m_clrDlgBack},
            {"m_clrBarGradient4", barGradient4, v.m_clrBarGradient4},
            {"m_clrBarGradient3", barGradient4, v.m_clrBarGradient3},
            // The rows every style shares.
            {"m_clrTabAreaBorder", blue ? RGB(77, 96, 130) : hot, v.m_clrTabAreaBorder},
            {"m_clrPaneBack", blue ? RGB(77, 96, 130) : hot, v.m_clrPaneBack},
            {"m_clrBarGradientHilite", hilite, v.m_clrBarGradientHilite},
            {"m_clrComboBack", dark ? VS2013MemberDM::LightenColor(face, 0.15) : hilite, v.m_clrComboBack},
            {"m_clrComboBackDisabled", face, v.m_clrComboBackDisabled},
            {"m_clrGridHighlight", v.m_clrMiniFrameCaption, v.m_clrGridHighlight},
            {"m_clrBarGradient2", face, v.m_clrBarGradient2},
            {"m_clrBarGradient1", face, v.m_clrBarGradient1},
            {"m_clrPlannerToday", face, v.m_clrPlannerToday},
            {"m_clrPlannerGrey", shadow, v.m_clrPlannerGrey},
            {"m_clrPlannerTodayBack", a, v.m_clrPlannerTodayBack},
            {"m_clrPlannerTodayLine", accentText, v.m_clrPlannerTodayLine},
            {"m_clrRibbonText", text, v.m_clrRibbonText},
            {"m_clrBarFace", face, v.m_clrBarFace},
            // The menu glyph tints.
            {"glyph variant 0", RGB(113, 113, 113), VS2013MemberGlyphTint(CQelPMenuImages::ImageBlack)},
            {"glyph variant 1", dark ? RGB(153, 153, 153) : RGB(113, 113, 113),
             VS2013MemberGlyphTint(CQelPMenuImages::ImageGray)},
            {"glyph variant 5", a, VS2013MemberGlyphTint(CQelPMenuImages::ImageBlack2)},
            {"glyph variant 3", RGB(255, 255, 255), VS2013MemberGlyphTint(CQelPMenuImages::ImageWhite)},
            // Text on accent fills.
            {"m_clrTextOnAccent", !dark && pressedHasDarkByte ? hilite : text, v.m_clrTextOnAccent},
            // Ribbon, frames, dialogs and tabs.
            {"m_clrRibbonCategoryBack", face, v.m_clrRibbonCategoryBack},
            {"m_clrCaptionTextActive", text, v.m_clrCaptionTextActive},
            {"m_clrCaptionTextInactive", dkshadow, v.m_clrCaptionTextInactive},
            {"m_clrFrameInactive", menuBorder, v.m_clrFrameInactive},
            {"m_clrDlgButtonsArea", dlgButtonsArea, v.m_clrDlgButtonsArea},
            {"m_clrTabBack", blue ? dlgButtonsArea : barGradient4, v.m_clrTabBack},
        };
        if (blue) {
            const std::vector<VS2013MemberRow> blueOnly = {
                {"m_clrDockCaptionGradient1", RGB(255, 242, 157), v.m_clrDockCaptionGradient1},
                {"m_clrDockCaptionGradient2", RGB(255, 242, 157), v.m_clrDockCaptionGradient2},
                {"m_clrMiniFrameBorder", RGB(77, 96, 130), v.m_clrMiniFrameBorder},
                {"m_clrMiniFrameCaption", RGB(77, 96, 130), v.m_clrMiniFrameCaption},
                {"m_clrWorkspace", RGB(77, 96, 130), v.m_clrWorkspace},
                {"m_clrWorkspaceActive", a, v.m_clrWorkspaceActive},
            };
            rows.insert(rows.end(), blueOnly.begin(), blueOnly.end());
        }
        if (!dark) rows.push_back({"m_clrComboDropButton", hot, v.m_clrComboDropButton});
        for (const VS2013MemberRow& row : rows) EXPECT_RGB(row.expected, row.actual) << row.name;
    }
}

// The accent shades, the dimmed text and the dialog buttons area follow the
// look's own dark answer; the rows that read the style keep the light style's
// values.
TEST_F(FlatLookVS2013MemberColours, DarkAnswerAndStyleAreReadWhereEachIsNamed) {
    CQelPVisualManagerVS2012::m_Style = 0;
    VS2013MemberDarkAnswer look;
    look.OnUpdateSystemColors();
    const COLORREF* t = kVS2013MemberTheme[0];
    const COLORREF a = RGB(0, 122, 204);
    EXPECT_RGB(t[0], g_QelGlobalData.clrThemeFace);
    EXPECT_RGB(VS2013MemberDM::ScaleColorPercent(a, 75), look.m_clrAccentLight);
    EXPECT_RGB(VS2013MemberDM::ScaleColorPercent(a, 85), look.m_clrAccentHilite);
    EXPECT_RGB(VS2013MemberDM::ScaleColorPercent(a, 140), look.m_clrAccentText);
    EXPECT_RGB(VS2013MemberDM::DarkenColor(t[1], 0.35), look.m_clrTextDimmed);
    EXPECT_RGB(t[5], look.m_clrDlgButtonsArea);
    // Read from the style: the light style's rows.
    EXPECT_RGB(t[2], look.clrSeparatorOverride);
    EXPECT_RGB(t[4], look.m_clrTextDisabled);
    EXPECT_RGB(RGB(201, 222, 245), look.clrHighlight);
    EXPECT_RGB(RGB(246, 246, 246), look.clrMenuLight);
    EXPECT_RGB(VS2013MemberDM::DarkenColor(t[0], 0.09), look.m_clrControlBorder);
    EXPECT_RGB(t[3], look.m_clrComboBack);
    EXPECT_RGB(RGB(201, 222, 245), look.m_clrComboDropButton);
}
