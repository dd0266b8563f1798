// CQelPVisualManager2007: the "RIBBON" section of a style description and
// the ribbon's context colour sets.
#include "CQelPControlRendererInfo.h"
#include "CQelPDrawManager.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelStyleReading.h"

CQelPVisualManager2007::RibbonTexts::RibbonTexts()
    : clrNormal(QelNoColor), clrHighlighted(QelNoColor), clrDisabled(QelNoColor) {}

CQelPVisualManager2007::CContextColorSet::CContextColorSet()
    : m_clrCaptionText(QelNoColor),
      m_clrText(QelNoColor),
      m_clrTextHighlighted(QelNoColor),
      m_clrTextActive(QelNoColor) {}

namespace {

// The image-name part of each context colour, red to violet.
const LPCTSTR kRibbonContextColorPrefixes[CQelPVisualManager2007::RibbonContextColors] = {
    _T("RB_CTX_R_"), _T("RB_CTX_O_"), _T("RB_CTX_Y_"), _T("RB_CTX_G_"),
    _T("RB_CTX_B_"), _T("RB_CTX_I_"), _T("RB_CTX_V_"),
};

// Images drawn at a fixed size are resampled once, when they are read, by
// the display's scale while DPI scaling is on.
void ResampleRibbonRenderer(CQelPControlRenderer& renderer) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.bDpiScaling && renderer.IsValid()) renderer.SmoothResize(gd.dblDpiScale);
}

}  // namespace

BOOL CQelPVisualManager2007::ReadStyleRibbon(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    CString strPart;

    // The top-level "CATEGORY" and "PANEL" come before "CONTEXT", which
    // holds elements of the same names.
    if (tm.ExtractTag(_T("CATEGORY"), strPart)) ReadRibbonCategory(strPart);
    if (tm.ExtractTag(_T("PANEL"), strPart)) ReadRibbonPanel(strPart);

    m_RibbonContextPanelText.clrNormal = m_RibbonPanelText.clrNormal;
    m_RibbonContextPanelText.clrHighlighted = m_RibbonPanelText.clrHighlighted;
    m_RibbonContextPanelCaptionText.clrNormal = m_RibbonPanelCaptionText.clrNormal;
    m_RibbonContextPanelCaptionText.clrHighlighted = m_RibbonPanelCaptionText.clrHighlighted;
    if (tm.ExtractTag(_T("CONTEXT"), strPart)) ReadRibbonContext(strPart);

    if (ReadStyleRenderer(tm, _T("MAIN_BUTTON"), m_ctrlRibbonBtnMain, _T("RB_BTN_MAIN")))
        ResampleRibbonRenderer(m_ctrlRibbonBtnMain);

    if (tm.ExtractTag(_T("MAIN"), strPart)) {
        CQelPTagManager tmMain(strPart);
        tmMain.ReadColor(_T("Bkgnd"), m_clrRibbonMainBack);
        ReadStyleRenderer(tmMain, _T("BACK"), m_ctrlRibbonMainPanel, _T("RB_PNL_MAIN"));
        ReadStyleRenderer(tmMain, _T("BORDER"), m_ctrlRibbonMainPanelBorder, _T("RB_PNL_MAIN_BRD"));
        ReadStyleRenderer(tmMain, _T("BUTTON"), m_ctrlRibbonBtnMainPanel, _T("RB_BTN_PNL_MAIN"));
    }
    if (tm.ExtractTag(_T("CAPTION"), strPart)) {
        CQelPTagManager tmCaption(strPart);
        ReadStyleRenderer(tmCaption, _T("QA"), m_ctrlRibbonCaptionQA, _T("RB_CAPTION_QA"));
        ReadStyleRenderer(tmCaption, _T("QA_GLASS"), m_ctrlRibbonCaptionQAGlass, _T("RB_CAPTION_QA_GLASS"));
    }
    if (tm.ExtractTag(_T("STATUS"), strPart)) ReadRibbonStatus(strPart);
    if (tm.ExtractTag(_T("BORDERS"), strPart)) {
        CQelPTagManager tmBorders(strPart);
        ReadStyleRenderer(tmBorders, _T("QAT"), m_ctrlRibbonBorderQAT, _T("RB_BRD_QAT"));
        ReadStyleRenderer(tmBorders, _T("FLOATY"), m_ctrlRibbonBorderFloaty, _T("RB_BRD_FLOATY"));
        ReadStyleRenderer(tmBorders, _T("PANEL"), m_ctrlRibbonBorderPanel, _T("RB_BRD_PNL"));
    }
    if (tm.ExtractTag(_T("KEYTIP"), strPart)) ReadRibbonKeyTip(strPart);
    if (tm.ExtractTag(_T("HYPERLINK"), strPart)) {
        CQelPTagManager tmLink(strPart);
        tmLink.ReadColor(_T("Inactive"), m_clrRibbonHyperlink[0]);
        tmLink.ReadColor(_T("Active"), m_clrRibbonHyperlink[1]);
        tmLink.ReadColor(_T("StatusbarInactive"), m_clrRibbonStatusbarHyperlink[0]);
        tmLink.ReadColor(_T("StatusbarActive"), m_clrRibbonStatusbarHyperlink[1]);
    }
    return TRUE;
}

void CQelPVisualManager2007::ReadRibbonCategory(const CString& strItem) {
    CQelPTagManager tm(strItem);
    ReadStyleRenderer(tm, _T("BACK"), m_ctrlRibbonCategoryBack, _T("RB_CAT_BACK"));
    CString strTab;
    if (tm.ExtractTag(_T("TAB"), strTab)) {
        CQelPTagManager tmTab(strTab);
        ReadStyleRenderer(tmTab, _T("BUTTON"), m_ctrlRibbonCategoryTab, _T("RB_CAT_TAB"));
        tmTab.ReadColor(_T("TextNormal"), m_RibbonCategoryTabText.clrNormal);
        tmTab.ReadColor(_T("TextHighlighted"), m_RibbonCategoryTabText.clrHighlighted);
        tmTab.ReadColor(_T("TextActive"), m_clrRibbonCategoryTabTextActive);
        tmTab.ReadColor(_T("TextDisabled"), m_RibbonCategoryTabText.clrDisabled);
    }
    ReadStyleRenderer(tm, _T("TAB_SEPARATOR"), m_ctrlRibbonCategoryTabSep, _T("RB_CAT_TAB_SEP"));
    ReadStyleRenderer(tm, _T("BUTTON_PAGE_L"), m_ctrlRibbonCategoryBtnPage[0], _T("RB_BTN_PAGE_L"));
    ReadStyleRenderer(tm, _T("BUTTON_PAGE_R"), m_ctrlRibbonCategoryBtnPage[1], _T("RB_BTN_PAGE_R"));
}

void CQelPVisualManager2007::ReadRibbonPanel(const CString& strItem) {
    CQelPTagManager tm(strItem);
    CString strPart;
    if (tm.ExtractTag(_T("BACK"), strPart)) {
        CQelPTagManager tmBack(strPart);
        ReadStyleRenderer(tmBack, _T("TOP"), m_ctrlRibbonPanelBackTop, _T("RB_PNL_BACK_T"));
        ReadStyleRenderer(tmBack, _T("BOTTOM"), m_ctrlRibbonPanelBackBottom, _T("RB_PNL_BACK_B"));
    }
    if (tm.ExtractTag(_T("CAPTION"), strPart)) {
        CQelPTagManager tmCaption(strPart);
        ReadStyleRenderer(tmCaption, _T("LAUNCH_BTN"), m_ctrlRibbonBtnLaunch, _T("RB_BTN_LAUNCH"));
        ReadStyleImages(tmCaption, _T("LAUNCH_ICON"), m_RibbonBtnLaunchIcon, _T("RB_BTN_LAUNCH_ICON"));
        tmCaption.ReadColor(_T("TextNormal"), m_RibbonPanelCaptionText.clrNormal);
        tmCaption.ReadColor(_T("TextHighlighted"), m_RibbonPanelCaptionText.clrHighlighted);
        const double dblScale = g_QelGlobalData.GetRibbonImageScale();
        if (dblScale != 1.0 && m_RibbonBtnLaunchIcon.IsValid()) m_RibbonBtnLaunchIcon.ResampleImages(dblScale);
    }
    ReadStyleImages(tm, _T("SEPARATOR"), m_RibbonPanelSeparator, _T("RB_PNL_SEPARATOR"));
    ReadStyleRenderer(tm, _T("QAT"), m_ctrlRibbonPanelQAT, _T("RB_PNL_QAT"));

    if (tm.ExtractTag(_T("BUTTONS"), strPart)) {
        CQelPTagManager tmButtons(strPart);
        // Renderer, key and image id, in reading order up to the check and
        // radio glyphs.
        const struct {
            CQelPControlRenderer& renderer;
            LPCTSTR lpszKey;
            LPCTSTR lpszImageID;
        } kButtons[] = {
            {m_ctrlRibbonBtnGroup[RibbonGroupFirst], _T("BUTTON_GROUP_F"), _T("RB_BTN_GRP_F")},
            {m_ctrlRibbonBtnGroup[RibbonGroupMiddle], _T("BUTTON_GROUP_M"), _T("RB_BTN_GRP_M")},
            {m_ctrlRibbonBtnGroup[RibbonGroupLast], _T("BUTTON_GROUP_L"), _T("RB_BTN_GRP_L")},
            {m_ctrlRibbonBtnGroup[RibbonGroupSingle], _T("BUTTON_GROUP_S"), _T("RB_BTN_GRP_S")},
            {m_ctrlRibbonBtnGroupMenu[0][0], _T("BUTTON_GROUPMENU_F_C"), _T("RB_BTN_GRPMENU_F_C")},
            {m_ctrlRibbonBtnGroupMenu[0][1], _T("BUTTON_GROUPMENU_F_M"), _T("RB_BTN_GRPMENU_F_M")},
            {m_ctrlRibbonBtnGroupMenu[1][0], _T("BUTTON_GROUPMENU_M_C"), _T("RB_BTN_GRPMENU_M_C")},
            {m_ctrlRibbonBtnGroupMenu[1][1], _T("BUTTON_GROUPMENU_M_M"), _T("RB_BTN_GRPMENU_M_M")},
            {m_ctrlRibbonBtnGroupMenu[2][0], _T("BUTTON_GROUPMENU_L_C"), _T("RB_BTN_GRPMENU_L_C")},
            {m_ctrlRibbonBtnGroupMenu[2][1], _T("BUTTON_GROUPMENU_L_M"), _T("RB_BTN_GRPMENU_L_M")},
            {m_ctrlRibbonBtnNormal[0], _T("BUTTON_NORMAL_S"), _T("RB_BTN_NORMAL_S")},
            {m_ctrlRibbonBtnNormal[1], _T("BUTTON_NORMAL_B"), _T("RB_BTN_NORMAL_B")},
            {m_ctrlRibbonBtnDefault, _T("BUTTON_DEFAULT"), _T("RB_BTN_DEF")},
            {m_ctrlRibbonBtnDefaultIcon, _T("BUTTON_DEFAULT_ICON"), _T("RB_BTN_DEF_ICON")},
        };
        for (const auto& button : kButtons)
            ReadStyleRenderer(tmButtons, button.lpszKey, button.renderer, button.lpszImageID);
        ReadStyleImages(tmButtons, _T("BUTTON_DEFAULT_IMAGE"), m_RibbonBtnDefaultImage, _T("RB_BTN_DEF_IMAGE"));
        ReadStyleRenderer(tmButtons, _T("BUTTON_DEFAULT_QAT"), m_ctrlRibbonBtnDefaultQAT, _T("RB_BTN_DEF_QAT"));
        if (!m_ctrlRibbonBtnDefaultQAT.IsValid())
            ReadStyleRenderer(tmButtons, _T("BUTTON_DEFAULT_QAT_ICON"), m_ctrlRibbonBtnDefaultQATIcon,
                              _T("RB_BTN_DEF_QAT_ICON"));

        const struct {
            CQelPControlRenderer& renderer;
            LPCTSTR lpszKey;
            LPCTSTR lpszImageID;
        } kMoreButtons[] = {
            {m_ctrlRibbonBtnMenuH[0], _T("BUTTON_MENU_H_C"), _T("RB_BTN_MENU_H_C")},
            {m_ctrlRibbonBtnMenuH[1], _T("BUTTON_MENU_H_M"), _T("RB_BTN_MENU_H_M")},
            {m_ctrlRibbonBtnMenuV[0], _T("BUTTON_MENU_V_C"), _T("RB_BTN_MENU_V_C")},
            {m_ctrlRibbonBtnMenuV[1], _T("BUTTON_MENU_V_M"), _T("RB_BTN_MENU_V_M")},
            {m_ctrlRibbonBtnCheck, _T("BUTTON_CHECK"), _T("RB_BTN_CHECK")},
            {m_ctrlRibbonBtnRadio, _T("BUTTON_RADIO"), _T("RB_BTN_RADIO")},
            {m_ctrlRibbonBtnPush, _T("BUTTON_PUSH"), _T("RB_BTN_PUSH")},
            {m_ctrlRibbonBtnGroupBox, _T("BUTTON_GROUP"), _T("RB_BTN_GRP")},
        };
        for (const auto& button : kMoreButtons)
            ReadStyleRenderer(tmButtons, button.lpszKey, button.renderer, button.lpszImageID);
        ResampleRibbonRenderer(m_ctrlRibbonBtnCheck);
        ResampleRibbonRenderer(m_ctrlRibbonBtnRadio);

        ReadStyleRenderer(tmButtons, _T("BUTTON_PNL_T"), m_ctrlRibbonBtnPalette[0], _T("RB_BTN_PALETTE_T"));
        ReadStyleRenderer(tmButtons, _T("BUTTON_PNL_M"), m_ctrlRibbonBtnPalette[1], _T("RB_BTN_PALETTE_M"));
        ReadStyleRenderer(tmButtons, _T("BUTTON_PNL_B"), m_ctrlRibbonBtnPalette[2], _T("RB_BTN_PALETTE_B"));
        tmButtons.ReadColor(_T("TextNormal"), m_RibbonBtnText.clrNormal);
        tmButtons.ReadColor(_T("TextHighlighted"), m_RibbonBtnText.clrHighlighted);
        tmButtons.ReadColor(_T("TextDisabled"), m_RibbonBtnText.clrDisabled);
    }

    if (tm.ExtractTag(_T("EDIT"), strPart)) {
        CQelPTagManager tmEdit(strPart);
        const LPCTSTR kBackKeys[] = {_T("Normal"), _T("Highlighted"), _T("Disabled"), _T("Pressed")};
        for (int i = 0; i < 4; i++) tmEdit.ReadColor(kBackKeys[i], m_clrRibbonEdit[i]);
        tmEdit.ReadColor(_T("BorderNormal"), m_clrRibbonEditBorder);
        tmEdit.ReadColor(_T("BorderHighlighted"), m_clrRibbonEditBorderHighlighted);
        tmEdit.ReadColor(_T("BorderDisabled"), m_clrRibbonEditBorderDisabled);
        tmEdit.ReadColor(_T("BorderPressed"), m_clrRibbonEditBorderPressed);
        tmEdit.ReadColor(_T("Selection"), m_clrRibbonEditSelection);
        CString strButton;
        if (tmEdit.ExtractTag(_T("BUTTON"), strButton)) {
            CQelPTagManager tmButton(strButton);
            ReadDropButton(tmButton, m_RibbonEditBtn, m_ctrlRibbonComboBoxBtn, TRUE);
        }
    }
    tm.ReadColor(_T("TextNormal"), m_RibbonPanelText.clrNormal);
    tm.ReadColor(_T("TextHighlighted"), m_RibbonPanelText.clrHighlighted);
}

void CQelPVisualManager2007::ReadRibbonContext(const CString& strItem) {
    CQelPTagManager tm(strItem);
    CString strPart;
    if (tm.ExtractTag(_T("CATEGORY"), strPart)) ReadRibbonContextCategory(strPart);
    if (tm.ExtractTag(_T("PANEL"), strPart)) {
        CQelPTagManager tmPanel(strPart);
        CString strSub;
        if (tmPanel.ExtractTag(_T("BACK"), strSub)) {
            CQelPTagManager tmBack(strSub);
            ReadStyleRenderer(tmBack, _T("TOP"), m_ctrlRibbonContextPanelBackTop, _T("RB_CTX_PNL_BACK_T"));
            ReadStyleRenderer(tmBack, _T("BOTTOM"), m_ctrlRibbonContextPanelBackBottom, _T("RB_CTX_PNL_BACK_B"));
        }
        if (tmPanel.ExtractTag(_T("CAPTION"), strSub)) {
            CQelPTagManager tmCaption(strSub);
            tmCaption.ReadColor(_T("TextNormal"), m_RibbonContextPanelCaptionText.clrNormal);
            tmCaption.ReadColor(_T("TextHighlighted"), m_RibbonContextPanelCaptionText.clrHighlighted);
        }
        tmPanel.ReadColor(_T("TextNormal"), m_RibbonContextPanelText.clrNormal);
        tmPanel.ReadColor(_T("TextHighlighted"), m_RibbonContextPanelText.clrHighlighted);
    }
    ReadStyleRenderer(tm, _T("SEPARATOR"), m_ctrlRibbonContextSeparator, _T("RB_CTX_SEPARATOR"));
}

void CQelPVisualManager2007::ReadRibbonContextCategory(const CString& strItem) {
    CQelPTagManager tm(strItem);
    // One geometry for all seven colours; each colour has its own images.
    QelStyleContextParts parts;
    parts.clrText = m_RibbonCategoryTabText.clrNormal;
    parts.clrTextHighlighted = m_RibbonCategoryTabText.clrHighlighted;
    parts.clrTextActive = m_clrRibbonCategoryTabTextActive;
    parts.clrCaptionText = m_RibbonCategoryTabText.clrNormal;
    QelReadStyleContextParts(tm, parts);

    for (int nColor = 0; nColor < RibbonContextColors; nColor++) {
        const CString strPrefix = MakeResourceID(kRibbonContextColorPrefixes[nColor]);
        CContextColorSet& set = m_ContextColors[nColor];
        QelCreateStyleContextRenderer(set.m_ctrlBtnDefault, parts.btnDefault, strPrefix + _T("BTN_DEF"));
        QelCreateStyleContextRenderer(set.m_ctrlCaption, parts.caption, strPrefix + _T("CAT_CAPTION"));
        QelCreateStyleContextRenderer(set.m_ctrlTab, parts.tab, strPrefix + _T("CAT_TAB"));
        QelCreateStyleContextRenderer(set.m_ctrlBack, parts.back, strPrefix + _T("CAT_BACK"));
        set.m_clrText = parts.clrText;
        set.m_clrTextHighlighted = parts.clrTextHighlighted;
        set.m_clrTextActive = parts.clrTextActive;
        set.m_clrCaptionText = parts.clrCaptionText;
    }
}

void CQelPVisualManager2007::ReadRibbonStatus(const CString& strItem) {
    CQelPTagManager tm(strItem);
    ReadStyleRenderer(tm, _T("PANE_BUTTON"), m_ctrlRibbonBtnStatusPane, _T("RB_BTN_STATUS_PANE"));

    CString strPart;
    if (tm.ExtractTag(_T("SLIDER"), strPart)) {
        CQelPTagManager tmSlider(strPart);
        const LPCTSTR kThumbs[RibbonSliderThumbs] = {_T(""), _T("_H"), _T("_T"), _T("_R"), _T("_V"), _T("_L")};
        for (int i = 0; i < RibbonSliderThumbs; i++) {
            const CString strKey = CString(_T("THUMB")) + kThumbs[i];
            ReadStyleRenderer(tmSlider, strKey, m_ctrlRibbonSliderThumb[i], CString(_T("RB_SLIDER_")) + strKey);
        }
        ReadStyleRenderer(tmSlider, _T("PLUS"), m_ctrlRibbonSliderBtnPlus, _T("RB_SLIDER_BTN_PLUS"));
        ReadStyleRenderer(tmSlider, _T("MINUS"), m_ctrlRibbonSliderBtnMinus, _T("RB_SLIDER_BTN_MINUS"));
        for (CQelPControlRenderer& thumb : m_ctrlRibbonSliderThumb) ResampleRibbonRenderer(thumb);
        ResampleRibbonRenderer(m_ctrlRibbonSliderBtnMinus);
        ResampleRibbonRenderer(m_ctrlRibbonSliderBtnPlus);
    }

    if (tm.ExtractTag(_T("PROGRESS"), strPart)) {
        CQelPTagManager tmProgress(strPart);
        const LPCTSTR kParts[RibbonProgressParts] = {_T("BACK"), _T("NORMAL"), _T("NORMAL_EXT"), _T("INFINITY")};
        for (int i = 0; i < RibbonProgressParts; i++)
            ReadStyleRenderer(tmProgress, kParts[i], m_ctrlRibbonProgress[i], CString(_T("RB_PROGRESS_")) + kParts[i]);
        // A vertical part without an image of its own is its horizontal
        // twin turned by a quarter.
        for (int i = 0; i < RibbonProgressParts; i++) {
            const CString strKey = CString(kParts[i]) + _T("_V");
            CQelPControlRenderer& vert = m_ctrlRibbonProgressVert[i];
            ReadStyleRenderer(tmProgress, strKey, vert, CString(_T("RB_PROGRESS_")) + strKey);
            if (vert.IsValid() || !m_ctrlRibbonProgress[i].IsValid()) continue;
            if (vert.Create(m_ctrlRibbonProgress[i].GetParams(), FALSE)) vert.Rotate(FALSE);
        }
    }
}

void CQelPVisualManager2007::ReadRibbonKeyTip(const CString& strItem) {
    CQelPTagManager tm(strItem);
    ReadStyleRenderer(tm, _T("BACK"), m_ctrlRibbonKeyTip, _T("RB_KEYTIP_BACK"));
    tm.ReadColor(_T("TextNormal"), m_clrRibbonKeyTipText);
    tm.ReadColor(_T("TextDisabled"), m_clrRibbonKeyTipTextDisabled);

    // Key tips without colours of their own look like the style's tooltips,
    // or like the system's.
    BOOL bSystemText = FALSE;
    if (m_clrRibbonKeyTipText == QelNoColor) {
        if (m_bToolTipParams && m_ToolTipParams.clrText != QelNoColor) {
            m_clrRibbonKeyTipText = m_ToolTipParams.clrText;
        } else {
            m_clrRibbonKeyTipText = ::GetSysColor(COLOR_INFOTEXT);
            bSystemText = TRUE;
        }
    }
    if (m_clrRibbonKeyTipTextDisabled == QelNoColor) {
        m_clrRibbonKeyTipTextDisabled =
            bSystemText ? g_QelGlobalData.clrGrayedText
                        : CQelPDrawManager::MixColors(m_clrRibbonKeyTipText, g_QelGlobalData.clrWindow, 50);
    }
}
