// The Office 2007 look's reading of the later sections of a style
// description: the defaults the root sets between sections, the defaults
// each section reader takes from its own keys, the ribbon's images and
// context colour sets, the style reset and its bitmap caches. Descriptions
// are small texts written here; their images are the fixtures of
// tools/glyphs/make_styles.py --fixtures (prefix FX_).
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPScrollBar.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

class StyleSections2007 : public Style2007Test {};

namespace {

// A description that gives the colours the root's defaults are taken from
// (each red value names its key) and none of the later sections.
const wchar_t kRootSourcesStyle[] =
    L"<STYLE><VERSION><NUMBER>2007</NUMBER></VERSION>"
    L"<GLOBALS><HighlightGradientDark>31,0,0</HighlightGradientDark>"
    L"<HighlightGradientLight>32,0,0</HighlightGradientLight>"
    L"<HighlightDnGradientDark>33,0,0</HighlightDnGradientDark>"
    L"<HighlightDnGradientLight>34,0,0</HighlightDnGradientLight></GLOBALS>"
    L"<MENU><ItemBorder>24,0,0</ItemBorder></MENU>"
    L"<BARS><DEFAULT><Bkgnd>11,0,0</Bkgnd><GradientLight>12,0,0</GradientLight>"
    L"<GradientDark>13,0,0</GradientDark></DEFAULT>"
    L"<TOOLBAR><GradientLight>14,0,0</GradientLight><GradientDark>15,0,0</GradientDark>"
    L"<TextNormal>16,0,0</TextNormal><TextHighlighted>17,0,0</TextHighlighted>"
    L"<TextDisabled>18,0,0</TextDisabled><BottomLineColor>19,0,0</BottomLineColor></TOOLBAR>"
    L"<MENUBAR><TextNormal>20,0,0</TextNormal><TextHighlighted>21,0,0</TextHighlighted>"
    L"<TextDisabled>22,0,0</TextDisabled></MENUBAR>"
    L"<CAPTIONBAR><TextNormal>23,0,0</TextNormal></CAPTIONBAR></BARS>"
    L"<HEADER><NormalStart>25,0,0</NormalStart><NormalFinish>26,0,0</NormalFinish>"
    L"<NormalBorder>27,0,0</NormalBorder><PressedStart>28,0,0</PressedStart>"
    L"<PressedFinish>29,0,0</PressedFinish><PressedBorder>30,0,0</PressedBorder></HEADER>"
    L"</STYLE>";

using LookColor = std::function<COLORREF(const CFixtureLook2007&)>;
using ExpectedColor = std::function<COLORREF()>;

struct RootDefaultCase {
    const char* member;
    LookColor actual;
    ExpectedColor expected;
};

// A colour whose red value names the key it stands for.
COLORREF SectionRed(int r) { return RGB(r, 0, 0); }
ExpectedColor SectionIs(COLORREF clr) {
    return [clr] { return clr; };
}
ExpectedColor SectionIsGlobal(COLORREF QelGlobalData::*pColor) {
    return [pColor] { return g_QelGlobalData.*pColor; };
}

}  // namespace

TEST_F(StyleSections2007, TheRootSetsTheDefaultsOfTheSectionsAStyleLeavesOut) {
    const RootDefaultCase cases[] = {
        // "EDIT"
        {"EDIT/BorderNormal", [](const CFixtureLook2007& l) { return l.m_clrEditBorder; },
         SectionIsGlobal(&QelGlobalData::clrWindow)},
        {"EDIT/BorderDisabled", [](const CFixtureLook2007& l) { return l.m_clrEditBorderDisabled; },
         SectionIsGlobal(&QelGlobalData::clrBtnShadow)},
        {"EDIT/BorderHighlighted", [](const CFixtureLook2007& l) { return l.m_clrEditBorderHighlighted; },
         SectionIs(SectionRed(24))},
        {"EDIT/Selection", [](const CFixtureLook2007& l) { return l.m_clrEditSelection; },
         SectionIsGlobal(&QelGlobalData::clrHilite)},
        // "COMBO"
        {"COMBO/BorderNormal", [](const CFixtureLook2007& l) { return l.m_clrComboBorder; },
         SectionIsGlobal(&QelGlobalData::clrWindow)},
        {"COMBO/BorderDisabled", [](const CFixtureLook2007& l) { return l.m_clrComboBorderDisabled; },
         SectionIsGlobal(&QelGlobalData::clrBtnShadow)},
        {"COMBO/BorderHighlighted", [](const CFixtureLook2007& l) { return l.m_clrComboBorderHighlighted; },
         SectionIs(SectionRed(24))},
        {"COMBO/BorderPressed", [](const CFixtureLook2007& l) { return l.m_clrComboBorderPressed; },
         SectionIs(SectionRed(24))},
        {"COMBO/Selection", [](const CFixtureLook2007& l) { return l.m_clrComboSelection; },
         SectionIsGlobal(&QelGlobalData::clrHilite)},
        {"COMBO/BUTTON/BtnBorderNormal", [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrBorderNormal; },
         SectionIsGlobal(&QelGlobalData::clrWindow)},
        {"COMBO/BUTTON/BtnBorderHighlighted",
         [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrBorderHighlighted; }, SectionIs(SectionRed(24))},
        {"COMBO/BUTTON/BtnBorderPressed", [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrBorderPressed; },
         SectionIs(SectionRed(24))},
        {"COMBO/BUTTON/GradientStartNormal", [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrStartNormal; },
         SectionIs(SectionRed(15))},
        {"COMBO/BUTTON/GradientFinishNormal", [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrFinishNormal; },
         SectionIs(SectionRed(14))},
        {"COMBO/BUTTON/GradientStartDisabled", [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrStartDisabled; },
         SectionIsGlobal(&QelGlobalData::clrBtnFace)},
        {"COMBO/BUTTON/GradientFinishDisabled",
         [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrFinishDisabled; },
         SectionIsGlobal(&QelGlobalData::clrBtnFace)},
        {"COMBO/BUTTON/GradientStartHighlighted",
         [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrStartHighlighted; }, SectionIs(SectionRed(31))},
        {"COMBO/BUTTON/GradientFinishHighlighted",
         [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrFinishHighlighted; }, SectionIs(SectionRed(32))},
        {"COMBO/BUTTON/GradientStartPressed", [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrStartPressed; },
         SectionIs(SectionRed(33))},
        {"COMBO/BUTTON/GradientFinishPressed", [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrFinishPressed; },
         SectionIs(SectionRed(34))},
        // "TASK"
        {"TASK/GradientDark", [](const CFixtureLook2007& l) { return l.clrTaskPaneGradientDark; },
         SectionIs(SectionRed(12))},
        {"TASK/GradientLight", [](const CFixtureLook2007& l) { return l.clrTaskPaneGradientLight; },
         SectionIs(SectionRed(12))},
        // "TABS" texts
        {"TABS/3D/TextInactive", [](const CFixtureLook2007& l) { return l.m_Tab3D.clrTextInactive; },
         SectionIs(SectionRed(20))},
        {"TABS/3D/TextActive", [](const CFixtureLook2007& l) { return l.m_Tab3D.clrTextActive; },
         SectionIs(SectionRed(21))},
        {"TABS/3D/TextHighlighted", [](const CFixtureLook2007& l) { return l.m_Tab3D.clrTextHighlighted; },
         SectionIs(SectionRed(20))},
        {"TABS/FLAT/TextInactive", [](const CFixtureLook2007& l) { return l.m_TabFlat.clrTextInactive; },
         SectionIs(SectionRed(21))},
        {"TABS/FLAT/TextActive", [](const CFixtureLook2007& l) { return l.m_TabFlat.clrTextActive; },
         SectionIs(SectionRed(21))},
        {"TABS/FLAT/TextHighlighted", [](const CFixtureLook2007& l) { return l.m_TabFlat.clrTextHighlighted; },
         SectionIs(SectionRed(21))},
        // "RIBBON"
        {"RIBBON/PANEL/BUTTONS/TextNormal", [](const CFixtureLook2007& l) { return l.m_RibbonBtnText.clrNormal; },
         SectionIs(SectionRed(16))},
        {"RIBBON/PANEL/BUTTONS/TextHighlighted",
         [](const CFixtureLook2007& l) { return l.m_RibbonBtnText.clrHighlighted; }, SectionIs(SectionRed(17))},
        {"RIBBON/PANEL/BUTTONS/TextDisabled", [](const CFixtureLook2007& l) { return l.m_RibbonBtnText.clrDisabled; },
         SectionIs(SectionRed(18))},
        {"RIBBON/PANEL/EDIT/Normal", [](const CFixtureLook2007& l) { return l.m_clrRibbonEdit[0]; },
         SectionIsGlobal(&QelGlobalData::clrThemeLight)},
        {"RIBBON/PANEL/EDIT/Highlighted", [](const CFixtureLook2007& l) { return l.m_clrRibbonEdit[1]; },
         SectionIsGlobal(&QelGlobalData::clrWindow)},
        {"RIBBON/PANEL/EDIT/Disabled", [](const CFixtureLook2007& l) { return l.m_clrRibbonEdit[2]; },
         SectionIsGlobal(&QelGlobalData::clrBtnFace)},
        {"RIBBON/PANEL/EDIT/Pressed", [](const CFixtureLook2007& l) { return l.m_clrRibbonEdit[3]; },
         SectionIsGlobal(&QelGlobalData::clrWindow)},
        {"RIBBON/PANEL/EDIT/BorderNormal", [](const CFixtureLook2007& l) { return l.m_clrRibbonEditBorder; },
         SectionIsGlobal(&QelGlobalData::clrWindow)},
        {"RIBBON/PANEL/EDIT/BorderPressed", [](const CFixtureLook2007& l) { return l.m_clrRibbonEditBorderPressed; },
         SectionIs(SectionRed(24))},
        {"RIBBON/PANEL/EDIT/BUTTON/GradientStartPressed",
         [](const CFixtureLook2007& l) { return l.m_RibbonEditBtn.clrStartPressed; }, SectionIs(SectionRed(33))},
        {"RIBBON/PANEL/EDIT/BUTTON/BtnBorderDisabled",
         [](const CFixtureLook2007& l) { return l.m_RibbonEditBtn.clrBorderDisabled; }, SectionIs(QelNoColor)},
        {"RIBBON/CATEGORY/TAB/TextDisabled",
         [](const CFixtureLook2007& l) { return l.m_RibbonCategoryTabText.clrDisabled; }, SectionIs(SectionRed(22))},
        {"RIBBON/PANEL/CAPTION/TextHighlighted",
         [](const CFixtureLook2007& l) { return l.m_RibbonPanelCaptionText.clrHighlighted; },
         SectionIs(SectionRed(17))},
        {"RIBBON/MAIN/Bkgnd", [](const CFixtureLook2007& l) { return l.m_clrRibbonMainBack; },
         SectionIs(SectionRed(11))},
        {"RIBBON/KEYTIP/TextNormal", [](const CFixtureLook2007& l) { return l.m_clrRibbonKeyTipText; },
         SectionIs(QelNoColor)},
        // "PLANNER": the reset's fixed colours
        {"PLANNER/TODAY/Caption1Start", [](const CFixtureLook2007& l) { return l.m_clrPlannerTodayCaption[0]; },
         SectionIs(0x70D0F7)},
        {"PLANNER/TODAY/Caption1Finish", [](const CFixtureLook2007& l) { return l.m_clrPlannerTodayCaption[1]; },
         SectionIs(0x94E6FB)},
        {"PLANNER/TODAY/Caption2Start", [](const CFixtureLook2007& l) { return l.m_clrPlannerTodayCaption[2]; },
         SectionIs(0x1E9BEF)},
        {"PLANNER/TODAY/Caption2Finish", [](const CFixtureLook2007& l) { return l.m_clrPlannerTodayCaption[3]; },
         SectionIs(0x8BE0FA)},
        {"PLANNER/TODAY/BorderColor", [](const CFixtureLook2007& l) { return l.m_clrPlannerTodayBorder; },
         SectionIs(0x1193EE)},
        {"PLANNER/NcAreaColor", [](const CFixtureLook2007& l) { return l.m_clrPlannerNcArea; },
         SectionIsGlobal(&QelGlobalData::clrBtnFace)},
        {"PLANNER/NcTextColor", [](const CFixtureLook2007& l) { return l.m_clrPlannerNcText; },
         SectionIsGlobal(&QelGlobalData::clrBtnText)},
        // "GRID"
        {"GRID/LeftOffset", [](const CFixtureLook2007& l) { return l.m_clrGridLeftOffset; },
         SectionIsGlobal(&QelGlobalData::clrThemeFace)},
        {"GRID/GroupLine", [](const CFixtureLook2007& l) { return l.m_clrGridGroupLine; },
         SectionIsGlobal(&QelGlobalData::clrThemeShadow)},
        {"GRID/HEADER/NormalFinish", [](const CFixtureLook2007& l) { return l.m_GridHeader[0].clrFinish; },
         SectionIs(SectionRed(26))},
        {"GRID/HEADER/PressedBorder", [](const CFixtureLook2007& l) { return l.m_GridHeader[1].clrBorder; },
         SectionIs(SectionRed(30))},
        {"GRID/HEADER/ALL_AREA/NormalBackStart",
         [](const CFixtureLook2007& l) { return l.m_GridAllArea[0].clrBackStart; },
         [] { return CQelPDrawManager::InterpolateColor(SectionRed(25), SectionRed(27), 0.5); }},
        {"GRID/HEADER/ALL_AREA/PressedBackFinish",
         [](const CFixtureLook2007& l) { return l.m_GridAllArea[1].clrBackFinish; }, SectionIs(SectionRed(30))},
        {"GRID/HEADER/ALL_AREA/PressedBorderHighlighted",
         [](const CFixtureLook2007& l) { return l.m_GridAllArea[1].clrBorderHighlighted; }, SectionIs(SectionRed(25))},
        {"GRID/HEADER/ALL_AREA/NormalBorderShadow",
         [](const CFixtureLook2007& l) { return l.m_GridAllArea[0].clrBorderShadow; }, SectionIs(SectionRed(26))},
        {"GRID/HEADER/ALL_AREA/PressedSignFinish",
         [](const CFixtureLook2007& l) { return l.m_GridAllArea[1].clrSignFinish; }, SectionIs(SectionRed(26))},
        // "OUTLOOK", "POPUP", "CALCULATOR"
        {"OUTLOOK/CAPTION/TextNormal", [](const CFixtureLook2007& l) { return l.m_clrOutlookCaptionText; },
         SectionIs(SectionRed(23))},
        {"OUTLOOK/PAGEBUTTON/TextPressed", [](const CFixtureLook2007& l) { return l.m_clrOutlookPageText[2]; },
         SectionIs(SectionRed(23))},
        {"POPUP/GradientFillLight", [](const CFixtureLook2007& l) { return l.m_clrPopupGradientLight; },
         SectionIs(SectionRed(12))},
        {"POPUP/GradientFillDark", [](const CFixtureLook2007& l) { return l.m_clrPopupGradientDark; },
         SectionIs(SectionRed(13))},
        {"CALCULATOR/TextUser", [](const CFixtureLook2007& l) { return l.m_clrCalculatorText[2]; },
         SectionIs(SectionRed(16))},
        // The docking bars' scroll buttons.
        {"scroll button face", [](const CFixtureLook2007& l) { return l.clrScrollButtonFace; },
         SectionIsGlobal(&QelGlobalData::clrInactiveCaption)},
        {"scroll button border", [](const CFixtureLook2007& l) { return l.clrScrollButtonBorder; },
         SectionIs(SectionRed(19))},
    };
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadText(kRootSourcesStyle));
    for (const RootDefaultCase& c : cases) EXPECT_EQ(c.expected(), c.actual(look)) << c.member;
}

// A description of one or two sections and a member the reader fills from
// another key (or from nothing) when the description leaves its own key out.
// A grid header of the three normal colours only. The header section comes
// first, as a grid's own header would otherwise be read as that section.
const wchar_t kGridNormalHeaderStyle[] =
    L"<STYLE><HEADER></HEADER><GRID><HEADER><NormalStart>42,0,0</NormalStart><NormalFinish>43,0,0</NormalFinish>"
    L"<NormalBorder>44,0,0</NormalBorder></HEADER></GRID></STYLE>";

struct SectionDefaultCase {
    const char* what;
    const wchar_t* description;
    LookColor actual;
    ExpectedColor expected;
};

TEST_F(StyleSections2007, SectionsFillTheKeysTheyLeaveOutFromTheirOwnKeys) {
    const SectionDefaultCase cases[] = {
        {"a dropped combo has the hot border",
         L"<STYLE><COMBO><BorderHighlighted>40,0,0</BorderHighlighted></COMBO></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrComboBorderPressed; }, SectionIs(SectionRed(40))},
        {"a pressed drop button has the hot border",
         L"<STYLE><COMBO><BUTTON><BtnBorderHighlighted>41,0,0</BtnBorderHighlighted></BUTTON></COMBO></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrBorderPressed; }, SectionIs(SectionRed(41))},
        {"a drop button without a disabled border has none",
         L"<STYLE><COMBO><BUTTON><BtnBorderHighlighted>41,0,0</BtnBorderHighlighted></BUTTON></COMBO></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_ComboBtn.clrBorderDisabled; }, SectionIs(QelNoColor)},
        {"pressed grid headers: the normal gradient reversed (start)", kGridNormalHeaderStyle,
         [](const CFixtureLook2007& l) { return l.m_GridHeader[1].clrStart; }, SectionIs(SectionRed(43))},
        {"pressed grid headers: the normal gradient reversed (finish)", kGridNormalHeaderStyle,
         [](const CFixtureLook2007& l) { return l.m_GridHeader[1].clrFinish; }, SectionIs(SectionRed(42))},
        {"pressed grid headers: the normal border", kGridNormalHeaderStyle,
         [](const CFixtureLook2007& l) { return l.m_GridHeader[1].clrBorder; }, SectionIs(SectionRed(44))},
        {"the select-all triangle ends in its given start",
         L"<STYLE><HEADER></HEADER><GRID><HEADER><NormalFinish>43,0,0</NormalFinish>"
         L"<ALL_AREA><NormalSignStart>45,0,0</NormalSignStart></ALL_AREA></HEADER></GRID></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_GridAllArea[0].clrSignFinish; }, SectionIs(SectionRed(45))},
        {"without a start of its own, in the header's normal finish",
         L"<STYLE><HEADER></HEADER><GRID><HEADER><NormalFinish>43,0,0</NormalFinish>"
         L"<ALL_AREA><NormalBackStart>1,1,1</NormalBackStart></ALL_AREA></HEADER></GRID></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_GridAllArea[0].clrSignFinish; }, SectionIs(SectionRed(43))},
        {"the pressed select-all background follows the normal one",
         L"<STYLE><HEADER></HEADER><GRID><HEADER><ALL_AREA><NormalBackStart>46,0,0</NormalBackStart></ALL_AREA>"
         L"</HEADER></GRID></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_GridAllArea[1].clrBackFinish; }, SectionIs(SectionRed(46))},
        {"a sub-group line like the group line", L"<STYLE><GRID><GroupLine>47,0,0</GroupLine></GRID></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrGridGroupSubLine; }, SectionIs(SectionRed(47))},
        {"even grid rows in the toolbar's light colour",
         L"<STYLE><BARS><TOOLBAR><GradientLight>14,0,0</GradientLight><GradientDark>15,0,0</GradientDark>"
         L"</TOOLBAR></BARS><GRID><LeftOffset>1,1,1</LeftOffset></GRID></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_GridColors.m_EvenColors.m_clrBackground; },
         SectionIs(SectionRed(14))},
        {"odd grid rows in its dark colour",
         L"<STYLE><BARS><TOOLBAR><GradientLight>14,0,0</GradientLight><GradientDark>15,0,0</GradientDark>"
         L"</TOOLBAR></BARS><GRID><LeftOffset>1,1,1</LeftOffset></GRID></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_GridColors.m_OddColors.m_clrBackground; },
         SectionIs(SectionRed(15))},
        {"grid colours of the style's own",
         L"<STYLE><GRID><COLORS><EVEN_COLORS><COLOR_FILL>48,0,0</COLOR_FILL></EVEN_COLORS></COLORS></GRID>"
         L"</STYLE>",
         [](const CFixtureLook2007& l) { return l.m_GridColors.m_EvenColors.m_clrBackground; },
         SectionIs(SectionRed(48))},
        {"operation buttons write like digits",
         L"<STYLE><CALCULATOR><TextNumber>49,0,0</TextNumber></CALCULATOR></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrCalculatorText[1]; }, SectionIs(SectionRed(49))},
        {"user buttons write like digits", L"<STYLE><CALCULATOR><TextNumber>49,0,0</TextNumber></CALCULATOR></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrCalculatorText[2]; }, SectionIs(SectionRed(49))},
        {"a planner without TODAY keeps the reset's caption",
         L"<STYLE><PLANNER><WorkColor>50,0,0</WorkColor></PLANNER></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrPlannerTodayCaption[1]; }, SectionIs(0x94E6FB)},
        {"the working hours' colour", L"<STYLE><PLANNER><WorkColor>50,0,0</WorkColor></PLANNER></STYLE>",
         [](const CFixtureLook2007& l) { return l.clrPlannerDefaultBack; }, SectionIs(SectionRed(50))},
        {"special task groups' caption",
         L"<STYLE><TASK><GROUP><SPECIAL><CAPTION><DarkNormal>51,0,0</DarkNormal><TextHighlighted>52,0,0"
         L"</TextHighlighted></CAPTION></SPECIAL></GROUP></TASK></STYLE>",
         [](const CFixtureLook2007& l) { return l.clrTaskGroupCaptionSpecDark; }, SectionIs(SectionRed(51))},
        {"special task groups' hot caption text",
         L"<STYLE><TASK><GROUP><SPECIAL><CAPTION><DarkNormal>51,0,0</DarkNormal><TextHighlighted>52,0,0"
         L"</TextHighlighted></CAPTION></SPECIAL></GROUP></TASK></STYLE>",
         [](const CFixtureLook2007& l) {
             return l.m_clrTaskCaptionTextHighlighted[CQelPVisualManager2007::TaskGroupSpecial];
         },
         SectionIs(SectionRed(52))},
        {"a pressed header's text", L"<STYLE><HEADER><TextPressed>53,0,0</TextPressed></HEADER></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_Header[CQelPVisualManager2007::HeaderPressed].clrText; },
         SectionIs(SectionRed(53))},
        {"tab frame colours the style leaves out stay unset",
         L"<STYLE><TABS><3D><Dark>54,0,0</Dark></3D></TABS></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_Tab3D.clrFace; }, SectionIs(QelStyleColorUnset)},
        {"a tab frame colour the style gives", L"<STYLE><TABS><3D><Dark>54,0,0</Dark></3D></TABS></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_Tab3D.clrDark; }, SectionIs(SectionRed(54))},
        {"the application menu without a background: the bars'",
         L"<STYLE><BARS><DEFAULT><Bkgnd>55,0,0</Bkgnd></DEFAULT></BARS><RIBBON><HYPERLINK><Active>1,1,1</Active>"
         L"</HYPERLINK></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrRibbonMainBack; }, SectionIs(SectionRed(55))},
        {"context panels write like panels",
         L"<STYLE><RIBBON><PANEL><TextNormal>56,0,0</TextNormal></PANEL></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_RibbonContextPanelText.clrNormal; }, SectionIs(SectionRed(56))},
        {"with the drop button's image the hot colours are not read",
         L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>FX_</ID_PREFIX></VERSION>"
         L"<GLOBALS><HighlightGradientDark>57,0,0</HighlightGradientDark></GLOBALS>"
         L"<EDIT><Selection>1,1,1</Selection></EDIT>"
         L"<RIBBON><PANEL><EDIT><BUTTON><IMAGE><RECT>0,0,4,4</RECT></IMAGE>"
         L"<GradientStartHighlighted>58,0,0</GradientStartHighlighted></BUTTON></EDIT></PANEL></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_RibbonEditBtn.clrStartHighlighted; }, SectionIs(SectionRed(57))},
        {"without the image they are",
         L"<STYLE><EDIT><Selection>1,1,1</Selection></EDIT><RIBBON><PANEL><EDIT><BUTTON>"
         L"<GradientStartHighlighted>58,0,0</GradientStartHighlighted>"
         L"</BUTTON></EDIT></PANEL></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_RibbonEditBtn.clrStartHighlighted; }, SectionIs(SectionRed(58))},
        {"key tips write like the style's tooltips",
         L"<STYLE><GLOBALS><TOOLTIP><COLOR_TEXT>255,0,0</COLOR_TEXT></TOOLTIP></GLOBALS>"
         L"<RIBBON><KEYTIP><Unread>0</Unread></KEYTIP></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrRibbonKeyTipText; }, SectionIs(RGB(255, 0, 0))},
        {"disabled key tips: that colour half mixed with the window's",
         L"<STYLE><GLOBALS><TOOLTIP><COLOR_TEXT>255,0,0</COLOR_TEXT></TOOLTIP></GLOBALS>"
         L"<RIBBON><KEYTIP><Unread>0</Unread></KEYTIP></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrRibbonKeyTipTextDisabled; },
         [] { return CQelPDrawManager::MixColors(RGB(255, 0, 0), g_QelGlobalData.clrWindow, 50); }},
        {"without tooltip colours key tips take the system's",
         L"<STYLE><RIBBON><KEYTIP><Unread>0</Unread></KEYTIP></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrRibbonKeyTipText; },
         [] { return ::GetSysColor(COLOR_INFOTEXT); }},
        {"and disabled ones the grey text colour",
         L"<STYLE><RIBBON><KEYTIP><Unread>0</Unread></KEYTIP></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrRibbonKeyTipTextDisabled; },
         SectionIsGlobal(&QelGlobalData::clrGrayedText)},
        {"key tip colours of the style's own",
         L"<STYLE><GLOBALS><TOOLTIP><COLOR_TEXT>255,0,0</COLOR_TEXT></TOOLTIP></GLOBALS>"
         L"<RIBBON><KEYTIP><TextDisabled>59,0,0</TextDisabled></KEYTIP></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrRibbonKeyTipTextDisabled; }, SectionIs(SectionRed(59))},
        {"without KEYTIP no key tip colour",
         L"<STYLE><GLOBALS><TOOLTIP><COLOR_TEXT>255,0,0</COLOR_TEXT></TOOLTIP></GLOBALS>"
         L"<RIBBON><HYPERLINK><Active>1,1,1</Active></HYPERLINK></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrRibbonKeyTipText; }, SectionIs(QelNoColor)},
        {"a ribbon edit element stands for a missing edit section",
         L"<STYLE><RIBBON><PANEL><EDIT><Selection>62,0,0</Selection></EDIT></PANEL></RIBBON></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_clrEditSelection; }, SectionIs(SectionRed(62))},
        {"an active caption colour alone colours the inactive captions too",
         L"<STYLE><GLOBALS><ActiveCaption>63,0,0</ActiveCaption></GLOBALS></STYLE>",
         [](const CFixtureLook2007&) { return g_QelGlobalData.clrInactiveCaption; }, SectionIs(SectionRed(63))},
        {"a caption text colour alone writes the inactive captions too",
         L"<STYLE><GLOBALS><CaptionText>64,0,0</CaptionText></GLOBALS></STYLE>",
         [](const CFixtureLook2007&) { return g_QelGlobalData.clrInactiveCaptionText; }, SectionIs(SectionRed(64))},
        {"a grid written before the header section gives the header section",
         L"<STYLE><GRID><HEADER><NormalStart>60,0,0</NormalStart></HEADER></GRID>"
         L"<HEADER><NormalStart>61,0,0</NormalStart></HEADER></STYLE>",
         [](const CFixtureLook2007& l) { return l.m_Header[CQelPVisualManager2007::HeaderNormal].clrStart; },
         SectionIs(SectionRed(60))},
    };
    for (const SectionDefaultCase& c : cases) {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(c.description)) << c.what;
        EXPECT_EQ(c.expected(), c.actual(look)) << c.what;
        CQelPVisualManager2007::ReleaseStyleResources();
        g_QelGlobalData.RefreshSystemColors();
    }
}

namespace {

// The pixel at (x, y) of frame `index` of a renderer drawn at its own size.
COLORREF RendererPixel(CQelPControlRenderer& renderer, int x, int y, UINT index = 0) {
    const CSize size = renderer.GetParams().m_rectImage.Size();
    DibCanvas canvas(size.cx, size.cy, RGB(0, 255, 0));
    renderer.Draw(&canvas.cdc(), CRect(CPoint(0, 0), size), index);
    return canvas.Pixel(x, y);
}

}  // namespace

TEST_F(StyleSections2007, TabsAreReadPlainAndMirroredAndAnEmptyImageKeepsThem) {
    CFixtureLook2007 look;
    ASSERT_TRUE(
        look.ReadText(L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>FX_</ID_PREFIX></VERSION>"
                      L"<TABS><3D><BUTTON><RECT>0,0,8,6</RECT></BUTTON></3D></TABS></STYLE>"));
    ASSERT_TRUE(look.m_ctrlTab3D[0].IsValid());
    ASSERT_TRUE(look.m_ctrlTab3D[1].IsValid());
    EXPECT_FALSE(look.m_ctrlTab3D[0].IsMirror());
    EXPECT_TRUE(look.m_ctrlTab3D[1].IsMirror());
    // FX_TAB_3D, image 11 of the fixtures: frame 1 starts at its row 6.
    EXPECT_EQ(FixtureRow(11, 6), RendererPixel(look.m_ctrlTab3D[0], 0, 0, 1));
    EXPECT_FALSE(look.m_ctrlTabFlat[0].IsValid());

    // A description whose image rectangle is empty leaves both in place.
    EXPECT_TRUE(look.ReadStyleTabs(L"<3D><BUTTON><RECT>0,0,0,0</RECT></BUTTON></3D>"));
    EXPECT_TRUE(look.m_ctrlTab3D[0].IsValid());
    EXPECT_TRUE(look.m_ctrlTab3D[1].IsValid());
    // The style reset empties them.
    look.ResetStyle();
    EXPECT_FALSE(look.m_ctrlTab3D[0].IsValid());
    EXPECT_FALSE(look.m_ctrlTab3D[1].IsValid());
}

TEST_F(StyleSections2007, FlatTabBorderPensAreMadeOnlyForTheirKeys) {
    CFixtureLook2007 look;
    ASSERT_TRUE(
        look.ReadText(L"<STYLE><TABS><FLAT><BorderOuterActive>1,2,3</BorderOuterActive></FLAT></TABS>"
                      L"</STYLE>"));
    LOGPEN lp = {};
    ASSERT_TRUE(::GetObject((HPEN)look.m_penTabFlatOuter[1].GetSafeHandle(), sizeof(lp), &lp));
    EXPECT_EQ(RGB(1, 2, 3), lp.lopnColor);
    EXPECT_EQ(nullptr, look.m_penTabFlatOuter[0].GetSafeHandle());
    EXPECT_EQ(nullptr, look.m_penTabFlatInner[0].GetSafeHandle());
    look.ResetStyle();
    EXPECT_EQ(nullptr, look.m_penTabFlatOuter[1].GetSafeHandle());
}

TEST_F(StyleSections2007, AtOneAndAHalfTheRoundTabMarkerIsResampledAndTheSquareOneIsNot) {
    const wchar_t kDots[] =
        L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>FX_</ID_PREFIX></VERSION><TABS><DOT>"
        L"<ELLIPSE><RECT>0,0,4,4</RECT></ELLIPSE><RECTANGLE><RECT>0,0,4,4</RECT></RECTANGLE></DOT></TABS></STYLE>";
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(kDots));
        EXPECT_EQ(CSize(4, 4), look.m_ctrlTabDot[CQelPVisualManager2007::TabDotEllipse].GetParams().m_rectImage.Size());
        EXPECT_FALSE(look.m_ctrlTabDot[CQelPVisualManager2007::TabDotEllipse].IsScaled());
    }
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadText(kDots));
    CQelPControlRenderer& ellipse = look.m_ctrlTabDot[CQelPVisualManager2007::TabDotEllipse];
    CQelPControlRenderer& rectangle = look.m_ctrlTabDot[CQelPVisualManager2007::TabDotRectangle];
    ASSERT_TRUE(ellipse.IsValid());
    ASSERT_TRUE(rectangle.IsValid());
    EXPECT_TRUE(ellipse.IsScaled());
    EXPECT_EQ(CSize(6, 6), ellipse.GetParams().m_rectImage.Size());
    EXPECT_FALSE(rectangle.IsScaled());
    EXPECT_EQ(CSize(4, 4), rectangle.GetParams().m_rectImage.Size());
    // FX_TAB_DOT_R, image 13: its rows unchanged.
    EXPECT_EQ(FixtureRow(13, 3), RendererPixel(rectangle, 0, 3));
}

TEST_F(StyleSections2007, AVerticalProgressPartWithoutItsOwnImageIsTheHorizontalOneTurned) {
    CFixtureLook2007 look;
    ASSERT_TRUE(
        look.ReadText(L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>FX_</ID_PREFIX></VERSION>"
                      L"<RIBBON><STATUS><PROGRESS><BACK><RECT>0,0,8,4</RECT></BACK></PROGRESS></STATUS>"
                      L"</RIBBON></STYLE>"));
    CQelPControlRenderer& back = look.m_ctrlRibbonProgress[CQelPVisualManager2007::RibbonProgressBack];
    CQelPControlRenderer& backVert = look.m_ctrlRibbonProgressVert[CQelPVisualManager2007::RibbonProgressBack];
    ASSERT_TRUE(back.IsValid());
    ASSERT_TRUE(backVert.IsValid());
    EXPECT_EQ(CSize(4, 8), backVert.GetParams().m_rectImage.Size());
    // FX_RB_PROGRESS_BACK, image 14, has four rows of one colour each; turned,
    // each row is a column: a row of the vertical image holds all four
    // colours, a column only one.
    std::set<COLORREF> row, column;
    for (int x = 0; x < 4; x++) row.insert(RendererPixel(backVert, x, 2));
    for (int y = 0; y < 8; y++) column.insert(RendererPixel(backVert, 1, y));
    EXPECT_EQ((std::set<COLORREF>{FixtureRow(14, 0), FixtureRow(14, 1), FixtureRow(14, 2), FixtureRow(14, 3)}), row);
    EXPECT_EQ(1u, column.size());
    // The other parts have no image to turn.
    EXPECT_FALSE(look.m_ctrlRibbonProgressVert[CQelPVisualManager2007::RibbonProgressNormal].IsValid());
}

TEST_F(StyleSections2007, ContextColourSetsShareOneGeometryAndTakeTheirOwnImages) {
    CFixtureLook2007 look;
    ASSERT_TRUE(
        look.ReadText(L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>FX_</ID_PREFIX></VERSION>"
                      L"<BARS><MENUBAR><TextNormal>70,0,0</TextNormal></MENUBAR></BARS>"
                      L"<RIBBON><CATEGORY><TAB><TextHighlighted>71,0,0</TextHighlighted></TAB></CATEGORY>"
                      L"<CONTEXT><CATEGORY><TAB><BUTTON><RECT>0,0,4,4</RECT></BUTTON>"
                      L"<TextActive>72,0,0</TextActive></TAB></CATEGORY></CONTEXT></RIBBON></STYLE>"));
    for (int nColor = 0; nColor < CQelPVisualManager2007::RibbonContextColors; nColor++) {
        const CQelPVisualManager2007::CContextColorSet& set = look.m_ContextColors[nColor];
        // Only the green set (3) has an image: FX_RB_CTX_G_CAT_TAB.
        EXPECT_EQ(nColor == 3, set.m_ctrlTab.IsValid()) << nColor;
        EXPECT_FALSE(set.m_ctrlBack.IsValid()) << nColor;
        EXPECT_FALSE(set.m_ctrlCaption.IsValid()) << nColor;
        EXPECT_FALSE(set.m_ctrlBtnDefault.IsValid()) << nColor;
        // Texts: the categories' tab texts unless the context gives its own.
        EXPECT_EQ(SectionRed(70), set.m_clrText) << nColor;
        EXPECT_EQ(SectionRed(71), set.m_clrTextHighlighted) << nColor;
        EXPECT_EQ(SectionRed(72), set.m_clrTextActive) << nColor;
        EXPECT_EQ(SectionRed(70), set.m_clrCaptionText) << nColor;
    }
    // Image 15, two frames of 4 x 4.
    EXPECT_EQ(FixtureRow(15, 4), RendererPixel(look.m_ContextColors[3].m_ctrlTab, 0, 0, 1));
}

TEST_F(StyleSections2007, WithoutContextTheSetsStayEmptyAndTheResetForgetsTheirTexts) {
    CFixtureLook2007 look;
    ASSERT_TRUE(
        look.ReadText(L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>FX_</ID_PREFIX></VERSION>"
                      L"<RIBBON><CATEGORY><BACK><RECT>0,0,0,0</RECT></BACK></CATEGORY>"
                      L"<CONTEXT><CATEGORY><TAB><BUTTON><RECT>0,0,4,4</RECT></BUTTON>"
                      L"<TextNormal>73,0,0</TextNormal></TAB></CATEGORY></CONTEXT></RIBBON></STYLE>"));
    ASSERT_TRUE(look.m_ContextColors[3].m_ctrlTab.IsValid());
    ASSERT_TRUE(look.ReadText(L"<STYLE><RIBBON><HYPERLINK><Active>1,1,1</Active></HYPERLINK></RIBBON></STYLE>"));
    for (const CQelPVisualManager2007::CContextColorSet& set : look.m_ContextColors) {
        EXPECT_FALSE(set.m_ctrlTab.IsValid());
        EXPECT_EQ(QelNoColor, set.m_clrText);
        EXPECT_EQ(QelNoColor, set.m_clrTextActive);
    }
}

TEST_F(StyleSections2007, TheQuickAccessIconFrameIsReadOnlyWithoutTheQuickAccessButton) {
    const wchar_t kIconOnly[] =
        L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>FX_</ID_PREFIX></VERSION><RIBBON><PANEL><BUTTONS>"
        L"<BUTTON_DEFAULT_QAT_ICON><RECT>0,0,4,4</RECT></BUTTON_DEFAULT_QAT_ICON></BUTTONS></PANEL></RIBBON></STYLE>";
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadText(kIconOnly));
    EXPECT_FALSE(look.m_ctrlRibbonBtnDefaultQAT.IsValid());
    ASSERT_TRUE(look.m_ctrlRibbonBtnDefaultQATIcon.IsValid());
    EXPECT_EQ(FixtureRow(17, 0), RendererPixel(look.m_ctrlRibbonBtnDefaultQATIcon, 0, 0));
}

TEST_F(StyleSections2007, TheComboDropButtonImageIsReadByName) {
    CFixtureLook2007 look;
    ASSERT_TRUE(
        look.ReadText(L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>FX_</ID_PREFIX></VERSION>"
                      L"<COMBO><BUTTON><IMAGE><RECT>0,0,4,4</RECT></IMAGE></BUTTON></COMBO></STYLE>"));
    ASSERT_TRUE(look.m_ctrlComboBoxBtn.IsValid());
    EXPECT_EQ(2, look.m_ctrlComboBoxBtn.GetFrameCount());
    EXPECT_EQ(FixtureRow(16, 4), RendererPixel(look.m_ctrlComboBoxBtn, 0, 0, 1));
}

namespace {

// The look's colours and the state of its renderers after a load.
std::vector<COLORREF> StyleState(CQelPVisualManager2007& look) {
    std::vector<COLORREF> state = {
        look.m_clrEditBorder,
        look.m_clrComboBorderPressed,
        look.m_ComboBtn.clrBorderPressed,
        look.m_Tab3D.clrFace,
        look.m_Tab3D.clrTextHighlighted,
        look.m_TabFlat.clrTextActive,
        look.m_Header[1].clrStart,
        look.m_RibbonBtnText.clrDisabled,
        look.m_RibbonEditBtn.clrStartPressed,
        look.m_clrRibbonMainBack,
        look.m_clrRibbonKeyTipText,
        look.m_clrRibbonKeyTipTextDisabled,
        look.m_clrPlannerTodayBorder,
        look.m_GridAllArea[1].clrSignFinish,
        look.m_GridColors.m_EvenColors.m_clrBackground,
        look.m_clrOutlookPageText[1],
        look.m_clrPopupGradientDark,
        look.m_clrCalculatorText[2],
        look.clrTaskGroupCaptionSpecDark,
        look.m_ContextColors[6].m_clrTextActive,
        g_QelGlobalData.clrThemeFace,
    };
    CArray<CQelPControlRenderer*, CQelPControlRenderer*> renderers;
    CArray<CQelPToolBarImages*, CQelPToolBarImages*> images;
    look.GetStyleImages(renderers, images);
    for (INT_PTR i = 0; i < renderers.GetSize(); i++) {
        const CRect rect = renderers[i]->GetParams().m_rectImage;
        state.push_back(renderers[i]->IsValid() ? RGB(rect.Width(), rect.Height(), renderers[i]->GetFrameCount())
                                                : QelNoColor);
    }
    for (INT_PTR i = 0; i < images.GetSize(); i++) state.push_back(images[i]->IsValid() ? images[i]->GetCount() : 0);
    return state;
}

}  // namespace

TEST_F(StyleSections2007, AStyleReadTwiceGivesTheSameState) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"BLUE_IDX_Qel_OFFICE2007_STYLE"));
    const std::vector<COLORREF> first = StyleState(look);
    ASSERT_TRUE(look.ReadFixture(L"BLUE_IDX_Qel_OFFICE2007_STYLE"));
    const std::vector<COLORREF> second = StyleState(look);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); i++) EXPECT_EQ(first[i], second[i]) << i;
}

TEST_F(StyleSections2007, TheResetEmptiesEveryOneOfTheThirtyCaches) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"BLUE_IDX_Qel_OFFICE2007_STYLE"));
    CArray<CQelPBitmapCache*, CQelPBitmapCache*> caches;
    look.GetStyleCaches(caches);
    // Thirty: the ten group button parts, the collapsed panel's button, the
    // category background, the body and caption band of plain and of
    // context panels, and two in each context colour set.
    ASSERT_EQ(9 + 5 + 2 + 2 * 7, caches.GetSize());
    std::set<CQelPBitmapCache*> distinct(caches.GetData(), caches.GetData() + caches.GetSize());
    EXPECT_EQ((size_t)caches.GetSize(), distinct.size());
    ASSERT_TRUE(look.m_ctrlRibbonBtnDefault.IsValid());
    for (INT_PTR i = 0; i < caches.GetSize(); i++) {
        ASSERT_EQ(0, caches[i]->GetCount());
        EXPECT_EQ(0, caches[i]->AddCachedSize(30, look.m_ctrlRibbonBtnDefault)) << i;
    }
    look.ResetStyle();
    for (INT_PTR i = 0; i < caches.GetSize(); i++) EXPECT_EQ(0, caches[i]->GetCount()) << i;
}

TEST_F(StyleSections2007, ColoursAreNoneBeforeTheFirstStyle) {
    CQelPVisualManager2007 look;
    const COLORREF colors[] = {
        look.m_clrTaskCaptionText[0],      look.m_clrTaskCaptionHighlightedDark[1],
        look.m_ComboBtn.clrBorderDisabled, look.m_RibbonEditBtn.clrBorderDisabled,
        look.m_clrRibbonHyperlink[1],      look.m_clrPlannerTodayCaption[0],
        look.m_clrOutlookPageText[2],      look.m_clrCalculatorText[1],
        look.m_GridHeader[1].clrBorder,    look.m_ContextColors[0].m_clrText,
        look.m_clrGridGroupSubLine,        look.m_Header[2].clrText,
    };
    for (size_t i = 0; i < sizeof(colors) / sizeof(colors[0]); i++) EXPECT_EQ(QelNoColor, colors[i]) << i;
    EXPECT_EQ(QelStyleColorUnset, look.m_Tab3D.clrFace);
    EXPECT_EQ(QelStyleColorUnset, look.m_clrRibbonMainBack);
}

TEST_F(StyleSections2007, ThePlannerDrawingOptionsAreKept) {
    CFixtureLook2007 look;
    look.SetPlannerCellState(TRUE, FALSE);
    EXPECT_EQ(TRUE, look.PlannerDrawOption(1));
    EXPECT_EQ(FALSE, look.PlannerDrawOption(2));
    look.SetPlannerCellState(FALSE, TRUE);
    EXPECT_EQ(FALSE, look.PlannerDrawOption(1));
    EXPECT_EQ(TRUE, look.PlannerDrawOption(2));
}

TEST_F(StyleSections2007, AScrollBarHasColoursOfItsOwnWithAFaceOrAButtonColour) {
    CQelPScrollBar bar;
    EXPECT_FALSE(CQelPVisualManager2007::ScrollBarHasOwnColors(&bar));
    EXPECT_FALSE(CQelPVisualManager2007::ScrollBarHasOwnColors(nullptr));
    bar.m_ColorTheme.m_clrButtonBorder = RGB(1, 1, 1);  // derived parts alone are not the bar's colours
    EXPECT_FALSE(CQelPVisualManager2007::ScrollBarHasOwnColors(&bar));
    bar.m_ColorTheme.m_clrFace = RGB(1, 2, 3);
    EXPECT_TRUE(CQelPVisualManager2007::ScrollBarHasOwnColors(&bar));
    bar.m_ColorTheme.m_clrFace = QelNoColor;
    bar.m_ColorTheme.m_clrButton = RGB(4, 5, 6);
    EXPECT_TRUE(CQelPVisualManager2007::ScrollBarHasOwnColors(&bar));
}

// With DPI scaling at 1.5 the ribbon images drawn at a fixed size are read
// resampled: the check box and radio button glyphs, the application button,
// the zoom slider's thumbs and buttons; the others (the small button here)
// keep their size. Without DPI scaling nothing is resampled.
TEST_F(StyleSections2007, AtOneAndAHalfTheFixedSizeRibbonImagesAreResampled) {
    const wchar_t kRibbon[] =
        L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>RX_</ID_PREFIX></VERSION><RIBBON>"
        L"<PANEL><BUTTONS><BUTTON_NORMAL_S><RECT>0,0,4,22</RECT></BUTTON_NORMAL_S>"
        L"<BUTTON_CHECK><RECT>0,0,4,2</RECT></BUTTON_CHECK><BUTTON_RADIO><RECT>0,0,4,2</RECT></BUTTON_RADIO>"
        L"</BUTTONS></PANEL><MAIN_BUTTON><RECT>0,0,4,2</RECT></MAIN_BUTTON>"
        L"<STATUS><SLIDER><THUMB><RECT>0,0,4,2</RECT></THUMB><THUMB_H><RECT>0,0,4,2</RECT></THUMB_H>"
        L"<THUMB_V><RECT>0,0,4,2</RECT></THUMB_V><PLUS><RECT>0,0,4,2</RECT></PLUS>"
        L"<MINUS><RECT>0,0,4,2</RECT></MINUS></SLIDER></STATUS></RIBBON></STYLE>";
    for (BOOL bScaled : {FALSE, TRUE}) {
        SCOPED_TRACE(bScaled);
        DisplayRecordScope display;
        if (bScaled) display.SetDpiScale(1.5);
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(kRibbon));
        CQelPControlRenderer* const fixed[] = {&look.m_ctrlRibbonBtnCheck,       &look.m_ctrlRibbonBtnRadio,
                                               &look.m_ctrlRibbonBtnMain,        &look.m_ctrlRibbonSliderThumb[0],
                                               &look.m_ctrlRibbonSliderThumb[1], &look.m_ctrlRibbonSliderThumb[4],
                                               &look.m_ctrlRibbonSliderBtnPlus,  &look.m_ctrlRibbonSliderBtnMinus};
        for (CQelPControlRenderer* pRenderer : fixed) {
            SCOPED_TRACE(pRenderer - fixed[0]);
            ASSERT_TRUE(pRenderer->IsValid());
            EXPECT_EQ(bScaled, pRenderer->IsScaled());
            EXPECT_EQ(bScaled ? CSize(6, 3) : CSize(4, 2), pRenderer->GetParams().m_rectImage.Size());
        }
        ASSERT_TRUE(look.m_ctrlRibbonBtnNormal[0].IsValid());
        EXPECT_FALSE(look.m_ctrlRibbonBtnNormal[0].IsScaled());
        EXPECT_EQ(CSize(4, 22), look.m_ctrlRibbonBtnNormal[0].GetParams().m_rectImage.Size());
    }
}
