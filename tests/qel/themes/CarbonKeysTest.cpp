// The Carbon skin's key table, key by key: descriptions given as text (the
// fixture images of prefix CB_ behind them) and what each key, and each key
// the description leaves out, puts into the raw, working and 2007 members;
// the outlook bar's texts and images after the load; the skin's style reset;
// and the brushes, pens and edit, combo and task colours the colourization
// makes from the working colours.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CarbonLookTest.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The skin reading the description a test gives (the resource FIX_CARBON is
// found as usual; its text is replaced).
class CCarbonKeysLook : public CCarbonUnderTest {
    DECLARE_DYNCREATE(CCarbonKeysLook)

public:
    static CString s_strText;
    BOOL LoadSkinStyleText(const CString&, CString& strText) override {
        strText = s_strText;
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CCarbonKeysLook, CCarbonUnderTest)
CString CCarbonKeysLook::s_strText;

// Installs the skin over the description text.
CCarbonKeysLook* InstallCarbonText(const wchar_t* pszText) {
    CCarbonKeysLook::s_strText = pszText;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CCarbonKeysLook));
    return DYNAMIC_DOWNCAST(CCarbonKeysLook, CQelPVisualManager::GetInstance());
}

// A description that leaves most keys out, so that their defaults show: the
// inactive caption, the pressed and checked gradients, the dialog colours,
// the toolbar's gradients, texts and separators, the menu bar's and status
// bar's texts, the caption bar's message text, the gutters and the popup
// gradient all come from other keys. The prefix is given with spaces round it.
const wchar_t kCarbonDefaults[] =
    L"<STYLE><VERSION><NUMBER>2007</NUMBER><TYPE>3</TYPE><ID_PREFIX>  CB_  </ID_PREFIX></VERSION>"
    L"<GLOBALS><BarText>230, 231, 232</BarText><BarFace>60, 61, 62</BarFace>"
    L"<ActiveCaption>40, 41, 42</ActiveCaption><CaptionText>201, 1, 2</CaptionText>"
    L"<BarShadow>31, 32, 33</BarShadow><BarLight>91, 92, 93</BarLight>"
    L"<HighlightGradientDark>200, 0, 0</HighlightGradientDark>"
    L"<HighlightGradientLight>0, 200, 0</HighlightGradientLight>"
    L"<PressedButtonBorder>0, 0, 200</PressedButtonBorder><Highlight>1, 100, 2</Highlight>"
    L"<LinkText>3, 4, 5</LinkText><ActionText>6, 7, 8</ActionText>"
    L"<MenuShadowColor>9, 10, 11</MenuShadowColor></GLOBALS>"
    L"<MAINWND><CAPTION><ActiveText>12, 13, 14</ActiveText><TextCenter>FALSE</TextCenter></CAPTION>"
    L"<MainClientArea>70, 71, 72</MainClientArea></MAINWND>"
    L"<MENU><GroupBackground>15, 16, 17</GroupBackground><GroupText>18, 19, 20</GroupText>"
    L"<TextNormal>21, 22, 23</TextNormal><ImagesColor>200, 0, 0</ImagesColor></MENU>"
    L"<BARS><DEFAULT><Bkgnd>33, 34, 35</Bkgnd><GradientLight>44, 45, 46</GradientLight></DEFAULT>"
    L"<TOOLBAR><GradientVertDark>47, 48, 49</GradientVertDark><TextDisabled>50, 51, 52</TextDisabled>"
    L"<BottomLineColor>100, 0, 0</BottomLineColor></TOOLBAR>"
    L"<MENUBAR><TextDisabled>53, 54, 55</TextDisabled></MENUBAR>"
    L"<POPUPBAR><BORDER><RECT>0, 0, 4, 4</RECT><CORNERS>1, 1, 1, 1</CORNERS></BORDER></POPUPBAR>"
    L"<STATUSBAR><BACK><RECT>0, 0, 4, 2</RECT><CORNERS>0, 0, 0, 0</CORNERS></BACK></STATUSBAR>"
    L"<CAPTIONBAR><TextNormal>56, 57, 58</TextNormal></CAPTIONBAR></BARS>"
    L"<TABS><TextColorActive>59, 60, 61</TextColorActive>"
    L"<3D><Face>62, 63, 64</Face><TextInactive>65, 66, 67</TextInactive></3D></TABS>"
    L"<OUTLOOK><PAGEBUTTON><TextHighlighted>68, 69, 70</TextHighlighted></PAGEBUTTON></OUTLOOK>"
    L"</STYLE>";

// A description that gives the keys whose defaults the first leaves out,
// has no "TOOLBAR" and tints the menu glyphs by "COLORS".
const wchar_t kCarbonGiven[] =
    L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>CB_</ID_PREFIX></VERSION>"
    L"<GLOBALS><ActiveCaption>40, 41, 42</ActiveCaption><InactiveCaption>43, 44, 45</InactiveCaption>"
    L"<CaptionText>201, 1, 2</CaptionText><InactiveCaptionText>202, 3, 4</InactiveCaptionText>"
    L"<BarShadow>31, 32, 33</BarShadow><BarLight>91, 92, 93</BarLight>"
    L"<HighlightGradientDark>200, 0, 0</HighlightGradientDark>"
    L"<HighlightGradientLight>0, 200, 0</HighlightGradientLight>"
    L"<HighlightDnGradientDark>1, 1, 101</HighlightDnGradientDark>"
    L"<HighlightDnGradientLight>2, 2, 102</HighlightDnGradientLight>"
    L"<HighlightCheckedGradientDark>3, 3, 103</HighlightCheckedGradientDark>"
    L"<HighlightCheckedGradientLight>4, 4, 104</HighlightCheckedGradientLight>"
    L"<Highlight>3, 101, 4</Highlight><HighlightText>5, 6, 7</HighlightText>"
    L"<DlgBackColor>110, 111, 112</DlgBackColor><DlgButtonsAreaColor>113, 114, 115</DlgButtonsAreaColor>"
    L"</GLOBALS>"
    L"<MENU><TextNormal>21, 22, 23</TextNormal>"
    L"<COLORS><Black>0, 0, 210</Black><Gray>0, 210, 0</Gray></COLORS><ImagesColor>200, 0, 0</ImagesColor></MENU>"
    L"<BARS><DEFAULT><GradientLight>44, 45, 46</GradientLight><GradientDark>144, 145, 146</GradientDark></DEFAULT>"
    L"</BARS>"
    L"<POPUP><GradientFillLight>120, 121, 122</GradientFillLight></POPUP>"
    L"</STYLE>";

// The pixels the shared menu glyph 0 (down arrow) of a colour variant draws.
int MenuGlyphPixels(int nVariant, COLORREF clr) {
    DibCanvas canvas(24, 24, RGB(0, 255, 0));
    CQelPMenuImages::DrawCentered(&canvas.cdc(), 0, CRect(0, 0, 24, 24), nVariant);
    return canvas.Count(clr);
}

COLORREF CarbonBrushColor(CBrush& br) {
    LOGBRUSH lb = {};
    if (br.GetSafeHandle() == NULL || br.GetLogBrush(&lb) == 0) return QelNoColor;
    return lb.lbColor;
}

COLORREF CarbonPenColor(CPen& pen) {
    LOGPEN lp = {};
    if (pen.GetSafeHandle() == NULL || ::GetObject(pen.GetSafeHandle(), sizeof(lp), &lp) != sizeof(lp))
        return QelNoColor;
    return lp.lopnColor;
}

struct CarbonMemberRow {
    const char* pszName;
    COLORREF clrActual;
    COLORREF clrExpected;
};

void ExpectRows(std::initializer_list<CarbonMemberRow> rows) {
    for (const CarbonMemberRow& row : rows) {
        EXPECT_EQ(row.clrExpected, row.clrActual) << row.pszName;
    }
}

class CarbonKeys : public ::testing::Test {
protected:
    CarbonScope m_scope;
    DisplayRecordScope m_display;
};

}  // namespace

TEST_F(CarbonKeys, KeysLeftOutTakeTheirDefaultsFromOtherKeys) {
    CCarbonKeysLook* pLook = InstallCarbonText(kCarbonDefaults);
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF kWhite = RGB(255, 255, 255);
    const COLORREF kBarFace = RGB(60, 61, 62), kBarText = RGB(230, 231, 232);
    const COLORREF kDefaultLight = RGB(44, 45, 46), kCaptionBarText = RGB(56, 57, 58);
    const COLORREF kGradientDark = RGB(200, 0, 0), kGradientLight = RGB(0, 200, 0);
    const COLORREF kBottomLine = RGB(100, 0, 0);
    ExpectRows({
        {"the type below 10 in tens", (COLORREF)pLook->GetStyleType(), 30},
        {"bar text", gd.clrThemeText, kBarText},
        {"inactive caption from the active", gd.clrInactiveCaption, RGB(40, 41, 42)},
        {"caption text", gd.clrCaptionText, RGB(201, 1, 2)},
        {"inactive caption text from the caption text", gd.clrInactiveCaptionText, RGB(201, 1, 2)},
        // Each pressed and checked gradient colour takes the one before, crossed.
        {"pressed dark from the light", pLook->clrHighlightDnGradientDark, kGradientLight},
        {"pressed light from the dark", pLook->clrHighlightDnGradientLight, kGradientDark},
        {"checked dark from the pressed light", pLook->clrHighlightCheckedGradientDark, kGradientDark},
        {"checked light from the pressed dark", pLook->clrHighlightCheckedGradientLight, kGradientLight},
        {"dialog background from the bar light", pLook->m_clrDlgBackground, RGB(91, 92, 93)},
        {"dialog buttons area from the bar shadow", pLook->m_clrDlgButtonsArea, RGB(31, 32, 33)},
        {"link text", pLook->m_clrLinkText, RGB(3, 4, 5)},
        {"hot link text left out", pLook->m_clrLinkHotText, QelStyleColorUnset},
        {"action text", pLook->m_clrActionText, RGB(6, 7, 8)},
        {"menu shadow", pLook->m_clrMenuShadowBase, RGB(9, 10, 11)},
        {"caption active text", pLook->m_clrAppCaptionActiveText, RGB(12, 13, 14)},
        {"main client area", pLook->m_clrMainClientArea, RGB(70, 71, 72)},
        {"main client area brush", CarbonBrushColor(pLook->m_brMainClientArea), RGB(70, 71, 72)},
        {"ribbon main back from the client area", pLook->m_clrRibbonMainBack, RGB(70, 71, 72)},
        {"ribbon main back brush", CarbonBrushColor(pLook->m_brRibbonMainBack), RGB(70, 71, 72)},
        {"menu group back", pLook->m_clrMenuGroupBack, RGB(15, 16, 17)},
        {"menu group brush", CarbonBrushColor(pLook->m_brMenuGroupBack), RGB(15, 16, 17)},
        {"menu group text", pLook->m_clrMenuGroupText, RGB(18, 19, 20)},
        {"menu text", pLook->m_clrMenuText, RGB(21, 22, 23)},
        {"bar background", pLook->clrBarBackground, RGB(33, 34, 35)},
        {"default dark from the default light", pLook->clrBarGradientDark, kDefaultLight},
        // The toolbar's gradients start as the default bar's.
        {"toolbar light from the default", pLook->clrToolBarGradientLight, kDefaultLight},
        {"toolbar dark from the default", pLook->clrToolBarGradientDark, kDefaultLight},
        {"toolbar mixture of the default pair", pLook->clrToolBarGradientMedium, kDefaultLight},
        {"toolbar vertical light from its light", pLook->clrToolBarGradientVertLight, kDefaultLight},
        {"toolbar vertical dark", pLook->clrToolBarGradientVertDark, RGB(47, 48, 49)},
        {"toolbar text from the bar text", pLook->m_clrToolBarBtnText, kBarText},
        {"toolbar hot text from the bar text", pLook->m_clrToolBarBtnTextHighlighted, kBarText},
        {"toolbar disabled text", pLook->m_clrToolBarBtnTextDisabled, RGB(50, 51, 52)},
        {"bottom line", pLook->clrToolBarBottomLine, kBottomLine},
        {"separator dark from the bottom line", pLook->m_clrToolBarSeparatorDark,
         CQelPDrawManager::MixColors(kBottomLine, kWhite, 95)},
        {"separator light white", pLook->m_clrToolBarSeparatorLight, kWhite},
        {"menu bar light from the toolbar", pLook->m_clrMenuBarGradientLight, kDefaultLight},
        {"menu bar vertical dark from its dark", pLook->m_clrMenuBarGradientVertDark, kDefaultLight},
        {"menu bar text from the toolbar", pLook->m_clrMenuBarBtnText, kBarText},
        {"menu bar disabled text", pLook->m_clrMenuBarBtnTextDisabled, RGB(53, 54, 55)},
        {"status text from the menu bar", pLook->m_clrStatusBarText, kBarText},
        {"status disabled text from the menu bar", pLook->m_clrStatusBarTextDisabled, RGB(53, 54, 55)},
        {"status extended disabled text from the menu bar", pLook->m_clrExtenedStatusBarTextDisabled, RGB(53, 54, 55)},
        {"caption bar text", pLook->m_clrCaptionBarText, kCaptionBarText},
        {"caption bar message from its text", pLook->m_clrCaptionBarTextMsg, kCaptionBarText},
        {"caption bar light from the toolbar", pLook->m_clrCaptionBarGradientLight, kDefaultLight},
        {"tab active text", pLook->m_clrTabTextActive, RGB(59, 60, 61)},
        {"3D tab face", pLook->m_Tab3D.clrFace, RGB(62, 63, 64)},
        {"3D tab inactive text", pLook->m_Tab3D.clrTextInactive, RGB(65, 66, 67)},
        {"3D tab black left out", pLook->m_Tab3D.clrBlack, QelStyleColorUnset},
        // The outlook texts start as the caption bar's text.
        {"outlook caption from the caption bar", pLook->m_clrOutlookCaptionText, kCaptionBarText},
        {"outlook page text from the caption bar", pLook->m_clrOutlookPageText[0], kCaptionBarText},
        {"outlook page hot text", pLook->m_clrOutlookPageText[1], RGB(68, 69, 70)},
        {"outlook page pressed from the caption bar", pLook->m_clrOutlookPageText[2], kCaptionBarText},
        // The gutters and the popup gradient without their keys.
        {"gutter light from the toolbar light", pLook->m_clrMenuGutterLight, kDefaultLight},
        {"gutter dark from the toolbar light", pLook->m_clrMenuGutterDark, kDefaultLight},
        {"popup light from the default", pLook->m_clrPopupGradientLight, kDefaultLight},
        {"popup dark from the default", pLook->m_clrPopupGradientDark, kDefaultLight},
        {"light brush of the toolbar light", CarbonBrushColor(pLook->m_brLight), kDefaultLight},
        {"bar face", gd.clrThemeFace, kBarFace},
    });
    // "Highlight" without "HighlightText" changes neither.
    EXPECT_NE(RGB(1, 100, 2), gd.clrHilite);
    EXPECT_FALSE(pLook->m_bNcTextCenter);
    EXPECT_FALSE(pLook->m_bToolTipParams) << "no TOOLTIP";
    // The caption buttons take the system's sizes.
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE)),
              pLook->m_SysBtnSize[CQelPVisualManager2007::SysButtonsNormal]);
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE)),
              pLook->m_SysBtnSize[CQelPVisualManager2007::SysButtonsSmall]);
    // The trimmed prefix names the images: the popup border and status back
    // are the fixture's CB_ images.
    EXPECT_TRUE(pLook->m_ctrlRawPopupBorder.IsValid());
    EXPECT_TRUE(pLook->m_ctrlPopupBorder.IsValid());
    EXPECT_TRUE(pLook->m_ctrlRawStatusBack.IsValid());
    // Without "COLORS" the images colour tints the black glyphs, both kinds.
    EXPECT_GT(MenuGlyphPixels(CQelPMenuImages::ImageBlack, RGB(200, 0, 0)), 0);
    EXPECT_GT(MenuGlyphPixels(CQelPMenuImages::ImageBlack2, RGB(200, 0, 0)), 0);
}

TEST_F(CarbonKeys, KeysGivenOverTheirDefaults) {
    CCarbonKeysLook* pLook = InstallCarbonText(kCarbonGiven);
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());
    const QelGlobalData& gd = g_QelGlobalData;
    ExpectRows({
        {"no type: 20", (COLORREF)pLook->GetStyleType(), 20},
        {"inactive caption", gd.clrInactiveCaption, RGB(43, 44, 45)},
        {"inactive caption text", gd.clrInactiveCaptionText, RGB(202, 3, 4)},
        {"pressed dark", pLook->clrHighlightDnGradientDark, RGB(1, 1, 101)},
        {"pressed light", pLook->clrHighlightDnGradientLight, RGB(2, 2, 102)},
        {"checked dark", pLook->clrHighlightCheckedGradientDark, RGB(3, 3, 103)},
        {"checked light", pLook->clrHighlightCheckedGradientLight, RGB(4, 4, 104)},
        {"selection", gd.clrHilite, RGB(3, 101, 4)},
        {"selection brush", CarbonBrushColor(const_cast<CBrush&>(gd.brHilite)), RGB(3, 101, 4)},
        {"selection text", gd.clrTextHilite, RGB(5, 6, 7)},
        {"dialog background", pLook->m_clrDlgBackground, RGB(110, 111, 112)},
        {"dialog buttons area", pLook->m_clrDlgButtonsArea, RGB(113, 114, 115)},
        {"default dark", pLook->clrBarGradientDark, RGB(144, 145, 146)},
        // Without "TOOLBAR" its raw members stay as they were (unread), and
        // the caption bar and the gutters take them all the same.
        {"raw toolbar light unread", pLook->m_clrRawToolBarGradientLight, QelNoColor},
        {"caption bar light from the unread toolbar", pLook->m_clrCaptionBarGradientLight, QelNoColor},
        {"gutter from the unread toolbar", pLook->m_clrMenuGutterLight, QelNoColor},
        // "POPUP" gives its light only: the dark stays the default bar's.
        {"popup light", pLook->m_clrPopupGradientLight, RGB(120, 121, 122)},
        {"popup dark from the default", pLook->m_clrPopupGradientDark, RGB(144, 145, 146)},
    });
    // "COLORS" wins over "ImagesColor": black from "Black", black 2 the same
    // value (no "Black2"), gray from "Gray".
    EXPECT_GT(MenuGlyphPixels(CQelPMenuImages::ImageBlack, RGB(0, 0, 210)), 0);
    EXPECT_GT(MenuGlyphPixels(CQelPMenuImages::ImageBlack2, RGB(0, 0, 210)), 0);
    EXPECT_GT(MenuGlyphPixels(1, RGB(0, 210, 0)), 0);
    EXPECT_EQ(0, MenuGlyphPixels(CQelPMenuImages::ImageBlack, RGB(200, 0, 0)));
}

// A description with a "TOOLBAR" but no "MENUBAR": the menu bar's raw
// gradient colours stay unread (the toolbar's defaults belong to the
// "MENUBAR" keys), where a "MENUBAR" without those keys takes them.
TEST_F(CarbonKeys, MenuBarGradientDefaultsOnlyWithAMenuBar) {
    const COLORREF kToolbarLight = RGB(71, 72, 73);
    const CString strToolbar =
        L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>CB_</ID_PREFIX></VERSION>"
        L"<BARS><DEFAULT><GradientLight>44, 45, 46</GradientLight></DEFAULT>"
        L"<TOOLBAR><GradientLight>71, 72, 73</GradientLight></TOOLBAR>";
    for (BOOL bMenuBar : {FALSE, TRUE}) {
        SCOPED_TRACE(bMenuBar);
        const CString strText =
            strToolbar + (bMenuBar ? L"<MENUBAR><TextNormal>1, 2, 3</TextNormal></MENUBAR>" : L"") + L"</BARS></STYLE>";
        CCarbonKeysLook* pLook = InstallCarbonText(strText);
        ASSERT_NE(nullptr, pLook);
        ASSERT_TRUE(pLook->IsStyleLoaded());
        EXPECT_EQ(kToolbarLight, pLook->m_clrRawToolBarGradientLight);
        EXPECT_EQ(bMenuBar ? kToolbarLight : QelNoColor, pLook->m_clrRawMenuBarGradientLight);
    }
}

// The outlook bar's background and page buttons are the black style's no
// more after the load; its splitter is kept.
TEST_F(CarbonKeys, OutlookBarLosesTheBlackBackgroundAndPageButtons) {
    CCarbonKeysLook* pLook = InstallCarbonText(kCarbonDefaults);
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());
    EXPECT_FALSE(pLook->m_ctrlOutlookBarBack.IsValid());
    EXPECT_FALSE(pLook->m_ctrlOutlookWndPageBtn.IsValid());
    EXPECT_TRUE(pLook->m_ctrlOutlookWndBar.IsValid()) << "the black style's splitter";
}

// The skin's "OUTLOOK" gives texts only: a page-button image it describes is
// not read (the prefix Q7K_ names the black style's images, whose
// Q7K_OUTLOOK_BTN_PAGE exists).
TEST_F(CarbonKeys, OutlookSectionReadsNoImages) {
    CCarbonKeysLook* pLook = InstallCarbonText(
        L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>Q7K_</ID_PREFIX></VERSION>"
        L"<OUTLOOK><CAPTION><TextNormal>1, 2, 3</TextNormal></CAPTION>"
        L"<PAGEBUTTON><BACK><RECT>0, 0, 20, 24</RECT><CORNERS>2, 2, 2, 2</CORNERS></BACK>"
        L"<TextPressed>4, 5, 6</TextPressed></PAGEBUTTON></OUTLOOK></STYLE>");
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());
    EXPECT_EQ(RGB(1, 2, 3), pLook->m_clrOutlookCaptionText);
    EXPECT_EQ(RGB(4, 5, 6), pLook->m_clrOutlookPageText[2]);
    EXPECT_FALSE(pLook->m_ctrlOutlookWndPageBtn.IsValid());
}

// The skin's reset empties the raw members and the unlinked backgrounds and
// leaves the working frame borders and the ribbon's raw push button.
TEST_F(CarbonKeys, ResetEmptiesTheRawMembers) {
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());
    ASSERT_TRUE(pLook->m_ctrlRawFrame[CQelPVisualManagerCarbon::RawMain].IsValid());
    ASSERT_TRUE(pLook->m_ctrlMainBorderL.IsValid());
    ASSERT_TRUE(pLook->m_SysBtnBackH[0].IsValid());
    ASSERT_TRUE(pLook->m_ctrlMiniSysBtn.IsValid());
    ASSERT_TRUE(pLook->m_ctrlRawPopupBorder.IsValid());
    pLook->m_ctrlRibbonBtnPush.CopyFrom(pLook->m_ctrlRawRibbonBtnPush);  // into the raw one
    const BOOL bPushBefore = pLook->m_ctrlRawRibbonBtnPush.IsValid();

    pLook->ResetStyle();
    EXPECT_FALSE(pLook->IsStyleLoaded());
    EXPECT_EQ(nullptr, pLook->NcPaintWnd());
    for (int i = 0; i < CQelPVisualManagerCarbon::RawFrameBorders; i++)
        EXPECT_FALSE(pLook->m_ctrlRawFrame[i].IsValid()) << i;
    EXPECT_FALSE(pLook->m_RawSysBtnBack[0].IsValid());
    EXPECT_FALSE(pLook->m_RawSysBtnBackClose[0].IsValid());
    EXPECT_FALSE(pLook->m_SysBtnBackC[0].IsValid());
    EXPECT_FALSE(pLook->m_SysBtnBackH[0].IsValid());
    EXPECT_FALSE(pLook->m_SysBtnBackCH[0].IsValid());
    EXPECT_FALSE(pLook->m_ctrlMiniSysBtn.IsValid());
    EXPECT_FALSE(pLook->m_ctrlRawPopupBorder.IsValid());
    EXPECT_FALSE(pLook->m_ctrlRawStatusBack.IsValid());
    EXPECT_FALSE(pLook->m_ctrlRawToolBarBtn.IsValid());
    EXPECT_TRUE(pLook->m_ctrlMainBorderL.IsValid()) << "working frame borders stay";
    EXPECT_EQ(bPushBefore, pLook->m_ctrlRawRibbonBtnPush.IsValid()) << "the raw push button stays";
    ExpectRows({
        {"raw bar face", pLook->m_clrRawBarFace, QelNoColor},
        {"raw float border", pLook->m_clrRawFloatToolBarBorder, QelNoColor},
        {"raw client area", pLook->m_clrRawMainClientArea, QelNoColor},
        {"raw bar background", pLook->m_clrRawBarBkgnd, QelNoColor},
        {"raw toolbar mixture", pLook->m_clrRawToolBarGradientMedium, QelNoColor},
        {"raw separator light", pLook->m_clrRawSeparatorLight, QelNoColor},
        {"raw menu bar vertical dark", pLook->m_clrRawMenuBarGradientVertDark, QelNoColor},
        {"raw tab 3D face", pLook->m_clrRawTab3D[0], QelStyleColorUnset},
        {"raw flat tab highlight", pLook->m_clrRawTabFlat[5], QelStyleColorUnset},
        {"hot link", pLook->m_clrLinkHotText, QelStyleColorUnset},
        {"raw gutter light", pLook->m_clrRawMenuGutterLight, QelStyleColorUnset},
        {"raw gutter dark", pLook->m_clrRawMenuGutterDark, QelStyleColorUnset},
        {"raw tooltip fill", pLook->m_RawToolTipParams.clrFill, QelToolTipParams().clrFill},
        {"raw tooltip border", pLook->m_RawToolTipParams.clrBorder, QelToolTipParams().clrBorder},
    });
}

// The colourization makes the brushes and pens again from the recoloured
// working colours, and the edit, combo and task colours from them.
TEST_F(CarbonKeys, RecolouringRemakesBrushesPensAndTheEditComboAndTaskColours) {
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsStyleLoaded());
    // FIX_CARBON gives no toolbar bottom line: a raw one for its pen.
    pLook->m_clrRawToolBarBottomLine = RGB(100, 0, 0);
    pLook->SetColorization(120.0, 0.25);
    const QelGlobalData& gd = g_QelGlobalData;
    auto shifted = [](COLORREF clr) { return CQelPVisualManagerCarbon::ShiftColor(clr, 120.0, 0.25); };
    ASSERT_EQ(shifted(pLook->m_clrRawBarFace), gd.clrThemeFace);
    ExpectRows({
        {"face brush", CarbonBrushColor(const_cast<CBrush&>(gd.brThemeFace)), gd.clrThemeFace},
        {"active caption brush", CarbonBrushColor(const_cast<CBrush&>(gd.brActiveCaption)), gd.clrActiveCaption},
        {"inactive caption brush", CarbonBrushColor(const_cast<CBrush&>(gd.brInactiveCaption)), gd.clrInactiveCaption},
        {"floating border brush", CarbonBrushColor(pLook->brFloatingBorder),
         shifted(pLook->m_clrRawFloatToolBarBorder)},
        {"dialog brush", CarbonBrushColor(pLook->m_brDlgBackground), pLook->m_clrDlgBackground},
        {"client area brush", CarbonBrushColor(pLook->m_brMainClientArea), shifted(RGB(70, 70, 70))},
        {"menu light brush", CarbonBrushColor(pLook->m_brMenuLight), shifted(RGB(80, 80, 80))},
        {"separator 1 pen", CarbonPenColor(pLook->m_penMenuSeparator1), shifted(RGB(1, 2, 3))},
        {"separator 2 pen", CarbonPenColor(pLook->m_penMenuSeparator2), shifted(RGB(4, 5, 6))},
        {"item border pen", CarbonPenColor(pLook->penMenuItemBorder), shifted(RGB(7, 8, 9))},
        {"bar background brush", CarbonBrushColor(pLook->brBarBackground), shifted(RGB(33, 33, 33))},
        {"bottom line pen", CarbonPenColor(pLook->penBottomLine), shifted(RGB(100, 0, 0))},
        {"separator dark pen", CarbonPenColor(pLook->m_penSeparatorDark), pLook->m_clrToolBarSeparatorDark},
        {"separator light pen", CarbonPenColor(pLook->m_penSeparatorLight), pLook->m_clrToolBarSeparatorLight},
        // The edit, combo and task colours follow the recoloured highlight colours.
        {"edit border", pLook->m_clrEditBorder, shifted(RGB(0, 0, 200))},
        {"edit hot border", pLook->m_clrEditBorderHighlighted, shifted(RGB(0, 0, 200))},
        {"edit disabled border", pLook->m_clrEditBorderDisabled, gd.clrBtnShadow},
        {"edit selection", pLook->m_clrEditSelection, gd.clrHilite},
        {"combo pressed border", pLook->m_clrComboBorderPressed, shifted(RGB(0, 0, 200))},
        {"combo disabled border", pLook->m_clrComboBorderDisabled, gd.clrBtnShadow},
        {"combo selection", pLook->m_clrComboSelection, gd.clrHilite},
        {"combo button start", pLook->m_ComboBtn.clrStartNormal, shifted(RGB(200, 0, 0))},
        {"combo button finish", pLook->m_ComboBtn.clrFinishNormal, shifted(RGB(0, 200, 0))},
        {"combo button pressed start", pLook->m_ComboBtn.clrStartPressed, pLook->clrHighlightDnGradientDark},
        {"combo button hot finish", pLook->m_ComboBtn.clrFinishHighlighted, pLook->clrHighlightCheckedGradientLight},
        {"combo button disabled", pLook->m_ComboBtn.clrStartDisabled, gd.clrBtnFace},
        {"combo button border", pLook->m_ComboBtn.clrBorderHighlighted, shifted(RGB(0, 0, 200))},
        {"combo button disabled border", pLook->m_ComboBtn.clrBorderDisabled, gd.clrBtnHilite},
        {"task group border", pLook->clrTaskGroupBorder, shifted(RGB(100, 0, 0))},
    });
    EXPECT_NE(shifted(RGB(70, 70, 70)), RGB(70, 70, 70)) << "the shift changes the client area";
}
