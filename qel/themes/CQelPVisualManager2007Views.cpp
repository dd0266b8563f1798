// CQelPVisualManager2007: the "PLANNER", "GRID", "OUTLOOK", "POPUP",
// "SLIDER" and "CALCULATOR" sections of a style description.
#include "CQelPDrawManager.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

CQelPVisualManager2007::GridAllAreaColors::GridAllAreaColors()
    : clrBackStart(QelNoColor),
      clrBackFinish(QelNoColor),
      clrBorderHighlighted(QelNoColor),
      clrBorderShadow(QelNoColor),
      clrSignStart(QelNoColor),
      clrSignFinish(QelNoColor) {}

namespace {

// The grid header's states in the look's arrays.
const int kGridHeaderNormal = 0;
const int kGridHeaderPressed = 1;

// The select-all area's background starts halfway between the header's
// normal gradient start and its border.
const double kGridAllAreaBackMix = 0.5;

}  // namespace

BOOL CQelPVisualManager2007::ReadStylePlanner(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    if (tm.ReadColor(_T("WorkColor"), clrPlannerDefaultBack)) MakeSolidBrush(m_brPlannerWork, clrPlannerDefaultBack);
    tm.ReadColor(_T("NcAreaColor"), m_clrPlannerNcArea);
    tm.ReadColor(_T("NcLineColor"), m_clrPlannerNcLine);
    tm.ReadColor(_T("NcTextColor"), m_clrPlannerNcText);

    CString strToday;
    if (tm.ExtractTag(_T("TODAY"), strToday)) {
        CQelPTagManager tmToday(strToday);
        const LPCTSTR kCaptionKeys[] = {_T("Caption1Start"), _T("Caption1Finish"), _T("Caption2Start"),
                                        _T("Caption2Finish")};
        for (int i = 0; i < 4; i++) tmToday.ReadColor(kCaptionKeys[i], m_clrPlannerTodayCaption[i]);
        tmToday.ReadColor(_T("BorderColor"), m_clrPlannerTodayBorder);
    }
    return TRUE;
}

BOOL CQelPVisualManager2007::ReadStyleGrid(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);

    CString strHeader;
    if (tm.ExtractTag(_T("HEADER"), strHeader)) {
        CQelPTagManager tmHeader(strHeader);
        HeaderColors& normal = m_GridHeader[kGridHeaderNormal];
        HeaderColors& pressed = m_GridHeader[kGridHeaderPressed];
        tmHeader.ReadColor(_T("NormalStart"), normal.clrStart);
        tmHeader.ReadColor(_T("NormalFinish"), normal.clrFinish);
        tmHeader.ReadColor(_T("NormalBorder"), normal.clrBorder);
        // A pressed header without colours of its own: the normal gradient
        // reversed and the normal border.
        pressed.clrStart = normal.clrFinish;
        tmHeader.ReadColor(_T("PressedStart"), pressed.clrStart);
        pressed.clrFinish = normal.clrStart;
        tmHeader.ReadColor(_T("PressedFinish"), pressed.clrFinish);
        pressed.clrBorder = normal.clrBorder;
        tmHeader.ReadColor(_T("PressedBorder"), pressed.clrBorder);

        CString strAllArea;
        if (tmHeader.ExtractTag(_T("ALL_AREA"), strAllArea)) {
            CQelPTagManager tmAll(strAllArea);
            GridAllAreaColors& allNormal = m_GridAllArea[kGridHeaderNormal];
            GridAllAreaColors& allPressed = m_GridAllArea[kGridHeaderPressed];

            allNormal.clrBackStart =
                CQelPDrawManager::InterpolateColor(normal.clrStart, normal.clrBorder, kGridAllAreaBackMix);
            tmAll.ReadColor(_T("NormalBackStart"), allNormal.clrBackStart);
            allNormal.clrBackFinish = allNormal.clrBackStart;
            tmAll.ReadColor(_T("NormalBackFinish"), allNormal.clrBackFinish);
            allPressed.clrBackStart = allNormal.clrBackStart;
            tmAll.ReadColor(_T("PressedBackStart"), allPressed.clrBackStart);
            allPressed.clrBackFinish = allPressed.clrBackStart;
            tmAll.ReadColor(_T("PressedBackFinish"), allPressed.clrBackFinish);

            allNormal.clrBorderHighlighted = normal.clrStart;
            tmAll.ReadColor(_T("NormalBorderHighlighted"), allNormal.clrBorderHighlighted);
            allNormal.clrBorderShadow = allNormal.clrBorderHighlighted;
            tmAll.ReadColor(_T("NormalBorderShadow"), allNormal.clrBorderShadow);
            allPressed.clrBorderHighlighted = allNormal.clrBorderHighlighted;
            tmAll.ReadColor(_T("PressedBorderHighlighted"), allPressed.clrBorderHighlighted);
            allPressed.clrBorderShadow = allPressed.clrBorderHighlighted;
            tmAll.ReadColor(_T("PressedBorderShadow"), allPressed.clrBorderShadow);

            // The triangle's end follows its start only when the start was given.
            allNormal.clrSignStart = normal.clrStart;
            const BOOL bNormalSign = tmAll.ReadColor(_T("NormalSignStart"), allNormal.clrSignStart);
            allNormal.clrSignFinish = bNormalSign ? allNormal.clrSignStart : normal.clrFinish;
            tmAll.ReadColor(_T("NormalSignFinish"), allNormal.clrSignFinish);
            allPressed.clrSignStart = allNormal.clrSignStart;
            const BOOL bPressedSign = tmAll.ReadColor(_T("PressedSignStart"), allPressed.clrSignStart);
            allPressed.clrSignFinish = bPressedSign ? allPressed.clrSignStart : allNormal.clrSignFinish;
            tmAll.ReadColor(_T("PressedSignFinish"), allPressed.clrSignFinish);
        }
        if (tmHeader.ReadColor(_T("Separator"), m_clrGridHeaderSeparator))
            MakeSolidPen(m_penGridHeaderSeparator, m_clrGridHeaderSeparator);
    }

    COLORREF clr = QelNoColor;
    if (tm.ReadColor(_T("ExpandBoxLight"), clr)) MakeSolidPen(penGridExpandBoxLight, clr);
    if (tm.ReadColor(_T("ExpandBoxDark"), clr)) MakeSolidPen(penGridExpandBoxDark, clr);
    tm.ReadColor(_T("LeftOffset"), m_clrGridLeftOffset);
    tm.ReadColor(_T("GroupLine"), m_clrGridGroupLine);
    m_clrGridGroupSubLine = m_clrGridGroupLine;
    tm.ReadColor(_T("GroupSubLine"), m_clrGridGroupSubLine);

    if (!tm.ReadGridColors(_T("COLORS"), m_GridColors)) {
        // Without a colour set of its own the grid follows the toolbars and
        // the ribbon's hot drop button.
        QelP_GRID_COLOR_DATA& colors = m_GridColors;
        colors.m_EvenColors.m_clrBackground = clrToolBarGradientLight;
        colors.m_EvenColors.m_clrText = m_clrToolBarBtnText;
        colors.m_OddColors.m_clrBackground = clrToolBarGradientDark;
        colors.m_OddColors.m_clrText = m_clrToolBarBtnText;
        colors.m_GroupColors.m_clrBackground = clrToolBarGradientDark;
        colors.m_GroupColors.m_clrGradient = clrToolBarGradientLight;
        colors.m_GroupColors.m_clrText = m_clrToolBarBtnText;
        colors.m_GroupSelColors.m_clrBackground = m_RibbonEditBtn.clrStartHighlighted;
        colors.m_GroupSelColors.m_clrGradient = m_RibbonEditBtn.clrFinishHighlighted;
        colors.m_SelColors.m_clrBackground = m_RibbonEditBtn.clrFinishHighlighted;
        colors.m_HeaderSelColors.m_clrBackground = m_RibbonEditBtn.clrStartHighlighted;
        colors.m_HeaderSelColors.m_clrGradient = m_RibbonEditBtn.clrFinishHighlighted;
        colors.m_HeaderSelColors.m_clrBorder = m_RibbonEditBtn.clrBorderHighlighted;
        colors.m_LeftOffsetColors.m_clrBackground = clrToolBarGradientDark;
        colors.m_LeftOffsetColors.m_clrBorder = clrToolBarGradientDark;
        colors.m_clrHorzLine = clrToolBarGradientDark;
        colors.m_clrVertLine = clrToolBarBottomLine;
    }
    return TRUE;
}

void CQelPVisualManager2007::ReadStyleOutlookTexts(const CString& strItem) {
    CQelPTagManager tm(strItem);
    CString strPart;
    if (tm.ExtractTag(_T("CAPTION"), strPart)) {
        CQelPTagManager tmCaption(strPart);
        tmCaption.ReadColor(_T("TextNormal"), m_clrOutlookCaptionText);
    }
    if (tm.ExtractTag(_T("PAGEBUTTON"), strPart)) {
        CQelPTagManager tmPage(strPart);
        tmPage.ReadColor(_T("TextNormal"), m_clrOutlookPageText[0]);
        tmPage.ReadColor(_T("TextHighlighted"), m_clrOutlookPageText[1]);
        tmPage.ReadColor(_T("TextPressed"), m_clrOutlookPageText[2]);
    }
}

BOOL CQelPVisualManager2007::ReadStyleOutlook(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    ReadStyleOutlookTexts(strItem);
    CQelPTagManager tm(strItem);
    CString strPart;
    if (tm.ExtractTag(_T("PAGEBUTTON"), strPart)) {
        CQelPTagManager tmPage(strPart);
        ReadStyleRenderer(tmPage, _T("BACK"), m_ctrlOutlookWndPageBtn, _T("OUTLOOK_BTN_PAGE"));
    }
    if (tm.ExtractTag(_T("SPLITTER"), strPart)) {
        CQelPTagManager tmSplitter(strPart);
        ReadStyleRenderer(tmSplitter, _T("BACK"), m_ctrlOutlookWndBar, _T("OUTLOOK_SPLITTER"));
    }
    if (tm.ExtractTag(_T("BAR"), strPart)) {
        CQelPTagManager tmBar(strPart);
        ReadStyleRenderer(tmBar, _T("BACK"), m_ctrlOutlookBarBack, _T("OUTLOOK_BAR_BACK"));
    }
    return TRUE;
}

BOOL CQelPVisualManager2007::ReadStylePopup(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    tm.ReadColor(_T("GradientFillLight"), m_clrPopupGradientLight);
    tm.ReadColor(_T("GradientFillDark"), m_clrPopupGradientDark);
    return TRUE;
}

BOOL CQelPVisualManager2007::ReadStyleSlider(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    const LPCTSTR kThumbs[SliderThumbs] = {_T("B"), _T("H"), _T("T"), _T("R"), _T("V"), _T("L")};
    for (int i = 0; i < SliderThumbs; i++) {
        const CString strKey = CString(_T("THUMB_")) + kThumbs[i];
        ReadStyleRenderer(tm, strKey, m_ctrlSliderThumb[i], CString(_T("SLIDER_")) + strKey);
    }
    return TRUE;
}

BOOL CQelPVisualManager2007::ReadStyleCalculator(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    ReadStyleRenderer(tm, _T("BUTTON"), m_ctrlCalculatorBtn, _T("CALC_BTN"));
    // Each kind of button without a text colour of its own takes the one before.
    tm.ReadColor(_T("TextNumber"), m_clrCalculatorText[0]);
    m_clrCalculatorText[1] = m_clrCalculatorText[0];
    tm.ReadColor(_T("TextExtended"), m_clrCalculatorText[1]);
    m_clrCalculatorText[2] = m_clrCalculatorText[1];
    tm.ReadColor(_T("TextUser"), m_clrCalculatorText[2]);
    return TRUE;
}
