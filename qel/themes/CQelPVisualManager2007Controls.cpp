// CQelPVisualManager2007: the "EDIT", "COMBO", "TASK", "TABS" and "HEADER"
// sections of a style description, and the controls drawn from them: combo
// and edit frames, combo and date-time drop buttons, list-box and combo
// items, spin buttons, group boxes, popup menu bars' borders, header items,
// status bar pane texts, slider channels and thumbs, property sheets,
// check box size, tooltips and the dialogs' button area. Outside the bitmap
// look each operation is the inherited one.
#include "CQelPControlRendererInfo.h"
#include "CQelPDrawManager.h"
#include "CQelPGroup.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPListBox.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPSliderCtrl.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPTagManager.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPVisualManager2007.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

CQelPVisualManager2007::DropButtonColors::DropButtonColors()
    : clrStartNormal(QelNoColor),
      clrFinishNormal(QelNoColor),
      clrStartHighlighted(QelNoColor),
      clrFinishHighlighted(QelNoColor),
      clrStartDisabled(QelNoColor),
      clrFinishDisabled(QelNoColor),
      clrStartPressed(QelNoColor),
      clrFinishPressed(QelNoColor),
      clrBorderNormal(QelNoColor),
      clrBorderHighlighted(QelNoColor),
      clrBorderDisabled(QelNoColor),
      clrBorderPressed(QelNoColor) {}

CQelPVisualManager2007::TabColors::TabColors()
    : clrFace(QelStyleColorUnset),
      clrBlack(QelStyleColorUnset),
      clrDark(QelStyleColorUnset),
      clrDarkShadow(QelStyleColorUnset),
      clrLight(QelStyleColorUnset),
      clrHighlight(QelStyleColorUnset),
      clrTextActive(QelNoColor),
      clrTextInactive(QelNoColor),
      clrTextHighlighted(QelNoColor) {}

CQelPVisualManager2007::HeaderColors::HeaderColors()
    : clrStart(QelNoColor), clrFinish(QelNoColor), clrBorder(QelNoColor), clrText(QelNoColor) {}

namespace {

// The keys of a tab colour set's six frame colours, in reading order.
struct TabFrameColorKey {
    LPCTSTR lpszKey;
    COLORREF CQelPVisualManager2007::TabColors::*pColor;
};
const TabFrameColorKey kTabFrameColorKeys[] = {
    {_T("Face"), &CQelPVisualManager2007::TabColors::clrFace},
    {_T("Black"), &CQelPVisualManager2007::TabColors::clrBlack},
    {_T("Dark"), &CQelPVisualManager2007::TabColors::clrDark},
    {_T("DarkShadow"), &CQelPVisualManager2007::TabColors::clrDarkShadow},
    {_T("Light"), &CQelPVisualManager2007::TabColors::clrLight},
    {_T("Highlight"), &CQelPVisualManager2007::TabColors::clrHighlight},
};

// The three texts of a tab colour set, in reading order.
void ReadTabTexts(CQelPTagManager& tm, CQelPVisualManager2007::TabColors& colors) {
    tm.ReadColor(_T("TextActive"), colors.clrTextActive);
    tm.ReadColor(_T("TextInactive"), colors.clrTextInactive);
    tm.ReadColor(_T("TextHighlighted"), colors.clrTextHighlighted);
}

}  // namespace

BOOL CQelPVisualManager2007::ReadStyleRendererInfo(CQelPTagManager& tm, LPCTSTR lpszTag,
                                                   CQelPControlRendererInfo& params, LPCTSTR lpszImageID) {
    const CString strImage = MakeResourceID(lpszImageID);
    params.SetResourceID(strImage);
    return tm.ReadControlRendererInfo(lpszTag, params);
}

void CQelPVisualManager2007::ReadDropButton(CQelPTagManager& tm, DropButtonColors& colors, CQelPControlRenderer& image,
                                            BOOL bSkipStatesWithImage) {
    tm.ReadColor(_T("GradientStartNormal"), colors.clrStartNormal);
    tm.ReadColor(_T("GradientFinishNormal"), colors.clrFinishNormal);
    tm.ReadColor(_T("BtnBorderNormal"), colors.clrBorderNormal);
    const BOOL bImage = ReadStyleRenderer(tm, _T("IMAGE"), image, _T("COMBOBOX_BTN"));
    if (bImage && bSkipStatesWithImage) return;

    tm.ReadColor(_T("GradientStartHighlighted"), colors.clrStartHighlighted);
    tm.ReadColor(_T("GradientFinishHighlighted"), colors.clrFinishHighlighted);
    tm.ReadColor(_T("GradientStartDisabled"), colors.clrStartDisabled);
    tm.ReadColor(_T("GradientFinishDisabled"), colors.clrFinishDisabled);
    tm.ReadColor(_T("GradientStartPressed"), colors.clrStartPressed);
    tm.ReadColor(_T("GradientFinishPressed"), colors.clrFinishPressed);
    tm.ReadColor(_T("BtnBorderHighlighted"), colors.clrBorderHighlighted);
    tm.ReadColor(_T("BtnBorderDisabled"), colors.clrBorderDisabled);
    // A pressed button without a border of its own takes the hot border.
    colors.clrBorderPressed = colors.clrBorderHighlighted;
    tm.ReadColor(_T("BtnBorderPressed"), colors.clrBorderPressed);
}

BOOL CQelPVisualManager2007::ReadStyleEdit(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    tm.ReadColor(_T("BorderNormal"), m_clrEditBorder);
    tm.ReadColor(_T("BorderHighlighted"), m_clrEditBorderHighlighted);
    tm.ReadColor(_T("BorderDisabled"), m_clrEditBorderDisabled);
    tm.ReadColor(_T("Selection"), m_clrEditSelection);
    return TRUE;
}

BOOL CQelPVisualManager2007::ReadStyleCombo(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    tm.ReadColor(_T("BorderNormal"), m_clrComboBorder);
    tm.ReadColor(_T("BorderHighlighted"), m_clrComboBorderHighlighted);
    tm.ReadColor(_T("BorderDisabled"), m_clrComboBorderDisabled);
    // A dropped combo without a border of its own takes the hot border.
    m_clrComboBorderPressed = m_clrComboBorderHighlighted;
    tm.ReadColor(_T("BorderPressed"), m_clrComboBorderPressed);
    tm.ReadColor(_T("Selection"), m_clrComboSelection);

    CString strButton;
    if (tm.ExtractTag(_T("BUTTON"), strButton)) {
        CQelPTagManager tmButton(strButton);
        ReadDropButton(tmButton, m_ComboBtn, m_ctrlComboBoxBtn, FALSE);
    }
    return TRUE;
}

BOOL CQelPVisualManager2007::ReadStyleTaskPane(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    tm.ReadColor(_T("GradientDark"), clrTaskPaneGradientDark);
    tm.ReadColor(_T("GradientLight"), clrTaskPaneGradientLight);

    CString strGroup;
    if (tm.ExtractTag(_T("GROUP"), strGroup)) {
        CQelPTagManager tmGroup(strGroup);
        // The 2003 look's caption and area gradients of each kind of group.
        COLORREF* const kCaptionDark[TaskGroupKinds] = {&clrTaskGroupCaptionDark, &clrTaskGroupCaptionSpecDark};
        COLORREF* const kCaptionLight[TaskGroupKinds] = {&clrTaskGroupCaptionLight, &clrTaskGroupCaptionSpecLight};
        COLORREF* const kAreaDark[TaskGroupKinds] = {&clrTaskGroupAreaDark, &clrTaskGroupAreaSpecDark};
        COLORREF* const kAreaLight[TaskGroupKinds] = {&clrTaskGroupAreaLight, &clrTaskGroupAreaSpecLight};
        const LPCTSTR kKinds[TaskGroupKinds] = {_T("NORMAL"), _T("SPECIAL")};

        for (int nKind = 0; nKind < TaskGroupKinds; nKind++) {
            CString strKind;
            if (!tmGroup.ExtractTag(kKinds[nKind], strKind)) continue;
            CQelPTagManager tmKind(strKind);

            CString strCaption;
            if (tmKind.ExtractTag(_T("CAPTION"), strCaption)) {
                CQelPTagManager tmCaption(strCaption);
                tmCaption.ReadColor(_T("DarkNormal"), *kCaptionDark[nKind]);
                tmCaption.ReadColor(_T("LightNormal"), *kCaptionLight[nKind]);
                tmCaption.ReadColor(_T("DarkHighlighted"), m_clrTaskCaptionHighlightedDark[nKind]);
                tmCaption.ReadColor(_T("LightHighlighted"), m_clrTaskCaptionHighlightedLight[nKind]);
                tmCaption.ReadColor(_T("TextNormal"), m_clrTaskCaptionText[nKind]);
                tmCaption.ReadColor(_T("TextHighlighted"), m_clrTaskCaptionTextHighlighted[nKind]);
            }
            CString strArea;
            if (tmKind.ExtractTag(_T("AREA"), strArea)) {
                CQelPTagManager tmArea(strArea);
                tmArea.ReadColor(_T("DarkNormal"), *kAreaDark[nKind]);
                tmArea.ReadColor(_T("LightNormal"), *kAreaLight[nKind]);
            }
        }
        if (tmGroup.ReadColor(_T("BORDER"), clrTaskGroupBorder)) MakeSolidPen(penTaskGroupBorder, clrTaskGroupBorder);
    }
    ReadStyleRenderer(tm, _T("SCROLL_BUTTON"), m_ctrlTaskScrollBtn, _T("TASKPANE_SCROLL_BTN"));
    return TRUE;
}

BOOL CQelPVisualManager2007::ReadStyleTabs(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    tm.ReadColor(_T("TextColorActive"), m_clrTabTextActive);
    tm.ReadColor(_T("TextColorInactive"), m_clrTabTextInactive);
    tm.ReadColor(_T("TextColorHighlighted"), m_clrTabTextHighlighted);

    // Each kind of tab: one image description made into a plain and a
    // mirrored renderer, the frame colours and the texts.
    struct TabKind {
        LPCTSTR lpszTag;
        LPCTSTR lpszImageID;
        CQelPControlRenderer* pRenderers;
        TabColors& colors;
    };
    const TabKind kKinds[] = {
        {_T("3D"), _T("TAB_3D"), m_ctrlTab3D, m_Tab3D},
        {_T("FLAT"), _T("TAB_FLAT"), m_ctrlTabFlat, m_TabFlat},
    };
    for (const TabKind& kind : kKinds) {
        CString strKind;
        if (!tm.ExtractTag(kind.lpszTag, strKind)) continue;
        CQelPTagManager tmKind(strKind);

        CQelPControlRendererInfo params;
        if (ReadStyleRendererInfo(tmKind, _T("BUTTON"), params, kind.lpszImageID)) {
            kind.pRenderers[0].Create(params, FALSE);
            if (kind.pRenderers[1].Create(params, FALSE)) kind.pRenderers[1].Mirror();
        }
        for (const TabFrameColorKey& key : kTabFrameColorKeys) tmKind.ReadColor(key.lpszKey, kind.colors.*key.pColor);

        if (&kind.colors == &m_TabFlat) {
            // The border pens are made only for the keys given.
            const struct {
                LPCTSTR lpszKey;
                CPen& pen;
            } kPens[] = {
                {_T("BorderInnerNormal"), m_penTabFlatInner[0]},
                {_T("BorderInnerActive"), m_penTabFlatInner[1]},
                {_T("BorderOuterNormal"), m_penTabFlatOuter[0]},
                {_T("BorderOuterActive"), m_penTabFlatOuter[1]},
            };
            for (const auto& key : kPens) {
                COLORREF clr = QelNoColor;
                if (tmKind.ReadColor(key.lpszKey, clr)) MakeSolidPen(key.pen, clr);
            }
        }
        ReadTabTexts(tmKind, kind.colors);
    }

    CString strDot;
    if (tm.ExtractTag(_T("DOT"), strDot)) {
        CQelPTagManager tmDot(strDot);
        ReadStyleRenderer(tmDot, _T("ELLIPSE"), m_ctrlTabDot[TabDotEllipse], _T("TAB_DOT_E"));
        ReadStyleRenderer(tmDot, _T("RECTANGLE"), m_ctrlTabDot[TabDotRectangle], _T("TAB_DOT_R"));
        // The round marker follows the display's scale; the square one is
        // drawn stretched.
        const double dblScale = g_QelGlobalData.GetRibbonImageScale();
        if (dblScale != 1.0 && m_ctrlTabDot[TabDotEllipse].IsValid())
            m_ctrlTabDot[TabDotEllipse].SmoothResize(dblScale);
    }
    return TRUE;
}

BOOL CQelPVisualManager2007::ReadStyleHeader(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    const LPCTSTR kStates[HeaderStates] = {_T("Normal"), _T("Highlighted"), _T("Pressed")};
    for (int nState = 0; nState < HeaderStates; nState++) {
        const CString strState(kStates[nState]);
        tm.ReadColor(strState + _T("Start"), m_Header[nState].clrStart);
        tm.ReadColor(strState + _T("Finish"), m_Header[nState].clrFinish);
        tm.ReadColor(strState + _T("Border"), m_Header[nState].clrBorder);
        tm.ReadColor(_T("Text") + strState, m_Header[nState].clrText);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Controls drawn from the sections above

COLORREF CQelPVisualManager2007::GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar,
                                                           const QelStatusBarPaneInfo* pPane) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetStatusBarPaneTextColor(pStatusBar, pPane);
    if (pPane != NULL && (pPane->nStyle & QelPaneDisabled) != 0) return m_clrStatusBarTextDisabled;
    if (pPane != NULL && pPane->clrText != QelNoColor) return pPane->clrText;
    return m_clrStatusBarText;
}

namespace {

// The header colour set of a state: pressed before highlighted.
int HeaderState(BOOL bIsPressed, BOOL bIsHighlighted) {
    if (bIsPressed) return 2;
    return bIsHighlighted ? 1 : 0;
}

// A header draws through the look when it asks to, or when no header is named.
BOOL HeaderFollowsLook(const CQelPHeaderCtrl* pCtrl) { return pCtrl == NULL || pCtrl->m_bVisualManagerStyle; }

}  // namespace

COLORREF CQelPVisualManager2007::GetHeaderCtrlTextColor(CQelPHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted) {
    if (!IsBitmapLookActive() || !HeaderFollowsLook(pCtrl)) return QelNoColor;
    return m_Header[HeaderState(bIsPressed, bIsHighlighted)].clrText;
}

void CQelPVisualManager2007::OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                    BOOL bIsHighlighted) {
    if (!IsBitmapLookActive() || pDC == NULL || !HeaderFollowsLook(pCtrl)) {
        CQelPVisualManager2003::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
        return;
    }
    const HeaderColors& colors = m_Header[HeaderState(bIsPressed, bIsHighlighted)];
    CQelPDrawManager(*pDC).FillGradient(rect, colors.clrFinish, colors.clrStart, TRUE);

    CPen pen(PS_SOLID, 1, colors.clrBorder);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // The right edge always; a pressed or hot item is closed along its
    // bottom and left edges, a normal one only underlined.
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    if (bIsPressed || bIsHighlighted) {
        pDC->LineTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.left, rect.top - 1);
    } else {
        pDC->MoveTo(rect.right - 1, rect.bottom - 1);
        pDC->LineTo(rect.left - 1, rect.bottom - 1);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPVisualManager2007::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                               BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    COLORREF clrBorder = m_clrComboBorder;
    if (bDisabled)
        clrBorder = m_clrComboBorderDisabled;
    else if (bIsDropped)
        clrBorder = m_clrComboBorderPressed;
    else if (bIsHighlighted)
        clrBorder = m_clrComboBorderHighlighted;
    // A style without the border of the state leaves the frame to the
    // inherited look rather than drawing an undefined colour.
    if (!IsBitmapLookActive() || pDC == NULL || clrBorder == QelNoColor) {
        CQelPVisualManager2003::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    rect.DeflateRect(1, 1);
    DrawStyleFrame(pDC, rect, clrBorder);
}

void CQelPVisualManager2007::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                              CQelPToolbarEditBoxButton* pButton) {
    COLORREF clrBorder = m_clrEditBorder;
    if (bDisabled)
        clrBorder = m_clrEditBorderDisabled;
    else if (bIsHighlighted)
        clrBorder = m_clrEditBorderHighlighted;
    if (!IsBitmapLookActive() || pDC == NULL || clrBorder == QelNoColor) {
        CQelPVisualManagerXP::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    rect.DeflateRect(1, 1);
    DrawStyleFrame(pDC, rect, clrBorder);
}

void CQelPVisualManager2007::OnErasePropertySheetBackground(CDC* pDC, CQelPPropertySheet* pSheet, CRect rect,
                                                            int& nSeparatorKind) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnErasePropertySheetBackground(pDC, pSheet, rect, nSeparatorKind);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bBlue = GetStyle() == 0;
    const COLORREF clrA = bBlue ? m_clrAppCaptionActiveStart : gd.clrThemeHilite;
    const COLORREF clrB = bBlue ? m_clrAppCaptionActiveFinish : gd.clrThemeLight;
    CQelPDrawManager(*pDC).FillSplitGradient(rect, clrA, clrB, clrB, clrA, TRUE, 50);
}

CSize CQelPVisualManager2007::GetCheckBoxSize() {
    if (!IsBitmapLookActive() || !m_ctrlRibbonBtnCheck.IsValid()) return CQelPVisualManager2003::GetCheckBoxSize();
    const CRect& rectImage = m_ctrlRibbonBtnCheck.GetParams().m_rectImage;
    return CSize(rectImage.Width() + 2, rectImage.Height() + 2);
}

BOOL CQelPVisualManager2007::GetToolTipInfo(QelToolTipParams& params, UINT /*nType*/) {
    if (!IsBitmapLookActive() || !m_bToolTipParams) return CQelPVisualManager2003::GetToolTipInfo(params, (UINT)-1);
    params = m_ToolTipParams;
    return TRUE;
}

CFont* CQelPVisualManager2007::GetRibbonCaptionFont() {
    if (!IsBitmapLookActive() || m_AppCaptionFont.GetSafeHandle() == NULL)
        return CQelPVisualManager2003::GetRibbonCaptionFont();
    return &m_AppCaptionFont;
}

CBrush* CQelPVisualManager2007::GetDialogButtonsAreaBrush(CWnd* pDlg, COLORREF* pclrLine) {
    if (!IsBitmapLookActive() || m_brThemeShadow.GetSafeHandle() == NULL)
        return CQelPVisualManager2003::GetDialogButtonsAreaBrush(pDlg, pclrLine);
    if (pclrLine != NULL) *pclrLine = g_QelGlobalData.clrThemeDkShadow;
    return &m_brThemeShadow;
}

namespace {

// A drop button's gradient and border of a state.
struct DropButtonState {
    COLORREF clrStart, clrFinish, clrBorder;
};

DropButtonState DropButtonColorsOf(const CQelPVisualManager2007::DropButtonColors& colors, BOOL bDisabled,
                                   BOOL bPressed, BOOL bHighlighted) {
    if (bDisabled) return {colors.clrStartDisabled, colors.clrFinishDisabled, colors.clrBorderDisabled};
    if (bPressed) return {colors.clrStartPressed, colors.clrFinishPressed, colors.clrBorderPressed};
    if (bHighlighted) return {colors.clrStartHighlighted, colors.clrFinishHighlighted, colors.clrBorderHighlighted};
    return {colors.clrStartNormal, colors.clrFinishNormal, colors.clrBorderNormal};
}

}  // namespace

void CQelPVisualManager2007::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                      BOOL bHighlighted, CQelPDateTimeCtrl* pCtrl) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pCtrl);
        return;
    }
    // The combo's drop button colours of the state.
    const DropButtonState colors = DropButtonColorsOf(m_ComboBtn, bDisabled, bPressed, bHighlighted);
    if (colors.clrBorder != QelNoColor) {
        DrawStyleFrame(pDC, rect, colors.clrBorder);
        rect.DeflateRect(1, 1);
    }
    CQelPDrawManager(*pDC).FillGradient(rect, colors.clrStart, colors.clrFinish, TRUE);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect,
                                  bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

void CQelPVisualManager2007::OnDrawSliderChannel(CDC* pDC, CQelPSliderCtrl* pSlider, BOOL bVert, CRect rect,
                                                 BOOL bOnGlass) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawSliderChannel(pDC, pSlider, bVert, rect, bOnGlass);
        return;
    }
    const BOOL bRange =
        pSlider != NULL && pSlider->GetSafeHwnd() != NULL && (pSlider->GetStyle() & TBS_ENABLESELRANGE) != 0;
    if (!bRange) {
        // A plain channel: the toolbar separator's two lines along it.
        DrawSeparatorLines(pDC, rect, m_penSeparatorDark, m_penMenuSeparator2, !bVert);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, clrToolBarGradientLight, QelNoColor);
    CRect rectSel = pSlider->GetSelectionRect();
    if (!rectSel.IsRectEmpty()) {
        if (bVert)
            rectSel.DeflateRect(1, 0);
        else
            rectSel.DeflateRect(0, 1);
        COLORREF clrSel = pSlider->IsWindowEnabled() ? pSlider->m_clrSelection : clrToolBarGradientDark;
        if (clrSel == QelNoColor) clrSel = gd.clrHilite;
        dm.DrawRect(rectSel, clrSel, QelNoColor);
    }
    if (bOnGlass)
        dm.DrawRect(rect, QelNoColor, gd.clrThemeShadow);
    else
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
}

// ---------------------------------------------------------------------------
// Drop buttons, items, spin buttons, group boxes, control borders, thumbs

// A combo drawn as a push button: the ribbon's push button over the
// window (or, disabled, button-face) fill and the arrow in the rectangle.
// Other combos: the ribbon edit's button set for a combo hosted in a ribbon,
// the combo's own set otherwise; its image, or its gradient and border by
// state; the arrow two pixels above the bottom.
void CQelPVisualManager2007::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                   BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    const int nArrowImage = bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack;
    if (pButton != NULL && pButton->m_bPushButtonLook) {
        const int nImage = bDisabled ? 6 : bIsDropped ? 2 : bIsHighlighted ? 1 : 0;
        pDC->FillRect(rect, const_cast<CBrush*>(bDisabled ? &g_QelGlobalData.brBtnFace : &g_QelGlobalData.brWindow));
        m_ctrlRibbonBtnPush.Draw(pDC, rect, nImage);
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, nArrowImage);
        return;
    }
    const BOOL bRibbon = pButton != NULL && pButton->m_bInRibbon;
    CQelPControlRenderer& renderer = bRibbon ? m_ctrlRibbonComboBoxBtn : m_ctrlComboBoxBtn;
    if (renderer.IsValid()) {
        // The image overlaps the combo's frame at the top, right and bottom.
        CRect rectImage = rect;
        rectImage.top--;
        rectImage.right++;
        rectImage.bottom++;
        int nImage = bRibbon && pButton->m_bDropDownOnly ? 5 : 0;
        if (bDisabled)
            nImage = 3;
        else if (bIsDropped)
            nImage = 2;
        else if (bIsHighlighted)
            nImage = 1;
        renderer.Draw(pDC, rectImage, nImage);
    } else {
        const DropButtonState colors =
            DropButtonColorsOf(bRibbon ? m_RibbonEditBtn : m_ComboBtn, bDisabled, bIsDropped, bIsHighlighted);
        CQelPDrawManager dm(*pDC);
        // A border the style does not give is left out rather than drawn in
        // no colour.
        if (!bDisabled) {
            // The border lies on the combo's frame; the gradient covers its
            // left line unless the button is dropped or hot.
            if (colors.clrBorder != QelNoColor) {
                CRect rectBorder = rect;
                rectBorder.top--;
                rectBorder.right++;
                rectBorder.bottom++;
                DrawStyleFrame(pDC, rectBorder, colors.clrBorder);
            }
            CRect rectFill = rect;
            if (bIsDropped || bIsHighlighted) rectFill.left++;
            dm.FillGradient(rectFill, colors.clrStart, colors.clrFinish, TRUE);
        } else {
            if (colors.clrBorder != QelNoColor) DrawStyleFrame(pDC, rect, colors.clrBorder);
            CRect rectFill = rect;
            rectFill.top++;
            rectFill.right--;
            rectFill.bottom--;
            dm.FillGradient(rectFill, colors.clrStart, colors.clrFinish, TRUE);
        }
    }
    CRect rectArrow = rect;
    rectArrow.bottom -= 2;
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rectArrow, nArrowImage);
}

void CQelPVisualManager2007::FillListItem(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bSelected, BOOL bFlat) {
    if (bFlat) {
        CQelPDrawManager dm(*pDC);
        if (bSelected)
            dm.DrawRect(rect, m_RibbonEditBtn.clrStartHighlighted, m_ComboBtn.clrBorderPressed);
        else
            dm.DrawRect(rect, m_RibbonEditBtn.clrFinishHighlighted, m_RibbonEditBtn.clrStartHighlighted);
        return;
    }
    m_ctrlRibbonBtnNormal[0].Draw(pDC, rect, bSelected ? (bHighlighted ? 1 : 2) : 0);
}

COLORREF CQelPVisualManager2007::OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect,
                                                   BOOL bIsFocused, BOOL bIsSelected) {
    if (!IsBitmapLookActive() || pDC == NULL || !m_ctrlRibbonBtnNormal[0].IsValid())
        return CQelPVisualManagerXP::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bIsFocused, bIsSelected);
    rect.DeflateRect(0, 1);
    if (pListBox != NULL && !pListBox->IsItemEnabled(nIndex)) {
        CQelPDrawManager(*pDC).DrawRect(rect, m_RibbonEditBtn.clrStartDisabled, m_RibbonEditBtn.clrBorderDisabled);
        return m_clrToolBarBtnTextDisabled;
    }
    // An item lower than the image's two corners takes plain rectangles.
    const CRect& rectCorners = m_ctrlRibbonBtnNormal[0].GetParams().m_rectCorners;
    FillListItem(pDC, rect, bIsFocused, bIsSelected, rect.Height() < rectCorners.top + rectCorners.bottom);
    return m_clrToolBarBtnTextHighlighted;
}

COLORREF CQelPVisualManager2007::OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect,
                                                    BOOL bIsFocused, BOOL bIsSelected) {
    if (!IsBitmapLookActive() || pDC == NULL || !m_ctrlRibbonBtnNormal[0].IsValid())
        return CQelPVisualManagerXP::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bIsFocused, bIsSelected);
    if (!bIsFocused && !bIsSelected) {
        pDC->FillRect(rect, &g_QelGlobalData.brWindow);
        return g_QelGlobalData.clrWindowText;
    }
    // An item lower than the image takes plain rectangles.
    const int nImageHeight = m_ctrlRibbonBtnNormal[0].GetParams().m_rectImage.Height();
    FillListItem(pDC, rect, bIsFocused, bIsSelected, rect.Height() < nImageHeight);
    return m_clrToolBarBtnTextHighlighted;
}

void CQelPVisualManager2007::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                               CQelPSpinButtonCtrl* pSpinCtrl) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawSpinButtons(pDC, rect, nState, bHorizontal, pSpinCtrl);
        return;
    }
    // Part 0 is the upper half, or the right one of a horizontal spin.
    CRect rectParts[2] = {rect, rect};
    if (bHorizontal)
        rectParts[0].left = rectParts[1].right = rect.left + rect.Width() / 2;
    else
        rectParts[0].bottom = rectParts[1].top = rect.top + rect.Height() / 2;
    const BOOL bDisabled = (nState & 0x10) != 0 ||
                           (pSpinCtrl != NULL && pSpinCtrl->GetSafeHwnd() != NULL && !pSpinCtrl->IsWindowEnabled());
    // Bits 0-1 hold the pressed part + 1; bits 2 and 3 say a part is hot.
    const int nPressed = (nState & 0x3) - 1;
    const BOOL bHot[2] = {(nState & 0x4) != 0, (nState & 0x8) != 0};
    static const int kGlyphs[2][2] = {{CQelPMenuImages::IdArrowUp, CQelPMenuImages::IdArrowDown},
                                      {CQelPMenuImages::IdArrowRight, CQelPMenuImages::IdArrowLeft}};
    for (int nPart = 0; nPart < 2; nPart++) {
        CRect rectPart = rectParts[nPart];
        const BOOL bPressed = nPressed == nPart;
        if (bDisabled || (!bPressed && !bHot[nPart])) {
            OnFillSpinButton(pDC, pSpinCtrl, rectPart, bDisabled);
        } else {
            const DropButtonState colors = DropButtonColorsOf(m_ComboBtn, FALSE, bPressed, TRUE);
            if (colors.clrBorder != QelNoColor) {
                DrawStyleFrame(pDC, rectPart, colors.clrBorder);
                rectPart.DeflateRect(1, 1);
            }
            CQelPDrawManager(*pDC).FillGradient(rectPart, colors.clrStart, colors.clrFinish, TRUE);
        }
        CQelPMenuImages::DrawCentered(pDC, kGlyphs[bHorizontal ? 1 : 0][nPart], rectParts[nPart],
                                      bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
    }
}

void CQelPVisualManager2007::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) {
    if (!IsBitmapLookActive() || pDC == NULL || pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
        CQelPVisualManager2003::OnDrawControlBorder(pDC, rect, pWnd, bOnGlass);
        return;
    }
    m_ctrlRibbonBtnGroupBox.DrawFrame(pDC, rect, 0);
}

void CQelPVisualManager2007::OnDrawGroup(CDC* pDC, CQelPGroup* pGroup, CRect rect, CString strCaption) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawGroup(pDC, pGroup, rect, strCaption);
        return;
    }
    CSize sizeText = pDC->GetTextExtent(strCaption);
    // An empty caption still sets the frame half a line lower.
    if (sizeText.cx == 0 && sizeText.cy == 0) sizeText.cy = pDC->GetTextExtent(_T("A")).cy;
    const int nHalf = sizeText.cy / 2;
    CRect rectFrame = rect;
    rectFrame.top += nHalf;
    CRect rectText(rect.left + nHalf, rect.top, rect.left + nHalf + sizeText.cx + nHalf, rect.top + sizeText.cy);
    {
        QelBaseLook::ScopedClipRegion clip(pDC);
        if (!strCaption.IsEmpty()) pDC->ExcludeClipRect(rectText);
        m_ctrlRibbonBtnGroupBox.DrawFrame(pDC, rectFrame, 0);
    }
    const UINT uiFormat = DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;
    if (pGroup != NULL && pGroup->m_bOnGlass)
        DrawTextOnGlass(pDC, strCaption, rectText, uiFormat, 10, g_QelGlobalData.clrThemeText);
    else
        pDC->DrawText(strCaption, rectText, uiFormat);
}

void CQelPVisualManager2007::OnDrawSliderThumb(CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bHighlighted,
                                               BOOL bPressed, BOOL bDisabled, BOOL bVert, BOOL bLeftTop,
                                               BOOL bRightBottom, BOOL bOnGlass) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawSliderThumb(pDC, pSlider, rect, bHighlighted, bPressed, bDisabled, bVert,
                                                  bLeftTop, bRightBottom, bOnGlass);
        return;
    }
    // The thumb points to the tick side: away from none (bottom or right),
    // both, or the top or left ones.
    const int nShape = !bLeftTop ? 0 : (bRightBottom ? 1 : 2);
    CQelPControlRenderer& thumb = m_ctrlSliderThumb[(bVert ? 3 : 0) + nShape];
    const CRect& rectSides = thumb.GetParams().m_rectSides;
    if (rectSides.left + rectSides.right >= rect.Width() || rectSides.top + rectSides.bottom >= rect.Height()) return;
    thumb.Draw(pDC, rect, bDisabled ? 3 : bPressed ? 2 : bHighlighted ? 1 : 0);
}
