// CQelPVisualManagerVS2012: the standard controls - check boxes and radio
// buttons, push buttons, combo boxes and edits with the control border,
// headers, progress bars, links and the spin-button halves. Every operation
// draws only under the flat-colour condition and otherwise leaves the drawing
// to the VS2010 line below (8-bit displays and high-contrast schemes keep
// the XP and base bodies).
#include "CQelPButton.h"
#include "CQelPComboBox.h"
#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPMenuImages.h"
#include "CQelPProgressCtrl.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPURLLinkButton.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The square of a check box or radio button: the rectangle less one pixel
// on each side, the longer side shrunk about its centre. Empty when nothing
// is left to draw.
CRect CheckSquare(CRect rect) {
    rect.DeflateRect(1, 1);
    if (rect.Width() <= 0 || rect.Height() <= 0) return CRect(0, 0, 0, 0);
    if (rect.Width() > rect.Height()) {
        const int nCut = rect.Width() - rect.Height();
        rect.left += nCut / 2;
        rect.right = rect.left + rect.Height();
    } else if (rect.Height() > rect.Width()) {
        const int nCut = rect.Height() - rect.Width();
        rect.top += nCut / 2;
        rect.bottom = rect.top + rect.Width();
    }
    return rect;
}

}  // namespace

// ---------------------------------------------------------------------------
// Check boxes and radio buttons (slots 9, 10)

BOOL CQelPVisualManagerVS2012::DrawThemedCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled,
                                                  BOOL bPressed) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::DrawThemedCheckBox(pDC, rect, bHighlighted, nCheck, bEnabled, bPressed);

    const QelGlobalData& gd = g_QelGlobalData;
    rect = CheckSquare(rect);
    if (rect.IsRectEmpty()) return TRUE;

    const BOOL bDark = IsDarkTheme();
    if (bPressed)
        pDC->FillRect(rect, &brHighlightPressed);
    else if (bHighlighted)
        pDC->FillRect(rect, &brHighlight);
    else if (!bDark)
        pDC->FillRect(rect, &m_brEditBack);
    else if (m_Style != QelVS2012Dark)
        pDC->FillSolidRect(rect, gd.clrThemeHilite);

    COLORREF clrFrame = gd.clrThemeDkShadow;
    if (bPressed || bHighlighted) clrFrame = m_Style == QelVS2012Blue ? clrHighlightBorder : clrHighlightPressed;
    if (!bEnabled) clrFrame = gd.clrThemeShadow;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);

    if (nCheck == 1) {
        if (m_bCustomCheckMark) {
            CRect rectMark = rect;
            rectMark.DeflateRect(rect.Width() / 4, rect.Height() / 4);
            CQelPDrawManager dm(*pDC);
            dm.DrawCheckMark(rectMark, bHighlighted ? m_clrAccent : m_clrGlyphGray, (int)(m_dblCheckMarkWidth + 0.5));
        } else {
            int nVariant = CQelPMenuImages::ImageGray;
            if (bHighlighted)
                nVariant = CQelPMenuImages::ImageBlack2;
            else if (!bEnabled)
                nVariant = bDark ? CQelPMenuImages::ImageDkGray : CQelPMenuImages::ImageLtGray;
            // A box smaller than a menu glyph takes the glyph at its own size.
            CRect rectGlyph = rect;
            const CSize sizeGlyph = CQelPMenuImages::Size();
            if (rect.Width() >= sizeGlyph.cx && rect.Height() >= sizeGlyph.cy) {
                rectGlyph.bottom--;
                CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdCheck, rectGlyph, nVariant);
            } else {
                CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdCheck, rectGlyph, nVariant, rectGlyph.Size());
            }
        }
    } else if (nCheck == 2) {
        // The indeterminate state: a checkerboard of single pixels in the face
        // colour over whatever the fill left.
        static const WORD kChecker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        CBitmap bmp;
        bmp.CreateBitmap(8, 8, 1, 1, kChecker);
        CBrush brChecker;
        brChecker.CreatePatternBrush(&bmp);
        CRect rectInner = rect;
        rectInner.DeflateRect(1, 1);
        const COLORREF clrOldText = pDC->SetTextColor(gd.clrThemeFace);
        pDC->FillRect(rectInner, &brChecker);
        pDC->SetTextColor(clrOldText);
    }
    return TRUE;
}

BOOL CQelPVisualManagerVS2012::DrawThemedRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked,
                                                     BOOL bEnabled, BOOL bPressed) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::DrawThemedRadioButton(pDC, rect, bHighlighted, bChecked, bEnabled, bPressed);

    const QelGlobalData& gd = g_QelGlobalData;
    rect = CheckSquare(rect);
    if (rect.IsRectEmpty()) return TRUE;

    const BOOL bDark = IsDarkTheme();
    COLORREF clrFill = QelNoColor;
    if (bPressed)
        clrFill = clrHighlightPressed;
    else if (bHighlighted)
        clrFill = clrHighlight;
    else if (!bDark)
        clrFill = RGB(255, 255, 255);
    else if (m_Style != QelVS2012Dark)
        clrFill = gd.clrThemeHilite;

    COLORREF clrLine = gd.clrThemeDkShadow;
    if (bPressed || bHighlighted) clrLine = m_Style == QelVS2012Blue ? clrHighlightBorder : clrHighlightPressed;
    if (!bEnabled)
        clrLine = bDark ? CQelPDrawManager::LightenColor(gd.clrThemeShadow, 0.7)
                        : CQelPDrawManager::DarkenColor(gd.clrThemeShadow, 0.1);

    CQelPDrawManager dm(*pDC);
    dm.DrawEllipse(rect, clrFill, clrLine);
    if (bChecked) {
        CRect rectDot = rect;
        rectDot.DeflateRect(rect.Width() / 3, rect.Width() / 3);
        const COLORREF clrDot = bHighlighted && bEnabled ? m_clrAccentText : gd.clrThemeDkShadow;
        dm.DrawEllipse(rectDot, clrDot, clrDot);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Progress bars (slots 39, 40)

void CQelPVisualManagerVS2012::OnFillProgressCtrlBar(CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect,
                                                     int nDotIndex) {
    if (pDC == NULL || !IsFlatColorDisplay() || pProgressCtrl == NULL || !pProgressCtrl->m_bVisualManagerStyle ||
        pProgressCtrl->m_clrBar != QelNoColor) {
        CQelPVisualManagerVS2010::OnFillProgressCtrlBar(pDC, pProgressCtrl, rect, nDotIndex);
        return;
    }
    if (rect.IsRectEmpty()) return;
    if (pProgressCtrl->m_bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, m_clrAccent, QelNoColor);
    } else
        pDC->FillRect(rect, &m_brAccent);
}

COLORREF CQelPVisualManagerVS2012::GetProgressCtrlBarColor(CQelPProgressCtrl* pProgressCtrl) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetProgressCtrlBarColor(pProgressCtrl);
    return m_clrAccentHilite;
}

// ---------------------------------------------------------------------------
// Combo boxes and edits (slots 41-45, 200, 218, 219)

void CQelPVisualManagerVS2012::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                     BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay() || g_bDrawOnGlass || m_Style == QelVS2012Blue) {
        CQelPVisualManagerVS2010::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    int nVariant = CQelPMenuImages::ImageGray;
    if (bDisabled) {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        nVariant = CQelPMenuImages::ImageLtGray;
    } else if (pButton != NULL && pButton->m_bFlat) {
        // A flat combo's button shows its state in a frame of its own and
        // stays on the face while idle.
        COLORREF clrFill = g_QelGlobalData.clrThemeFace;
        if (bIsDropped || bIsHighlighted) {
            clrFill = bIsDropped ? clrHighlightPressed : m_clrAccentLight;
            pDC->FillRect(rect, bIsDropped ? &brHighlightPressed : &m_brAccentLight);
            pDC->Draw3dRect(rect, m_clrFocusBorder, m_clrFocusBorder);
        } else
            pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        nVariant = CQelPMenuImages::GetStateByColor(clrFill, TRUE);
    } else if (bIsDropped || bIsHighlighted) {
        // The hot and pressed button reach the border on every side but the
        // left, unless the dark styles draw the border themselves.
        if (!IsDarkTheme()) rect.InflateRect(0, 1, 1, 1);
        if (bIsDropped) {
            pDC->FillRect(rect, &brHighlightPressed);
            nVariant = CQelPMenuImages::ImageWhite;
        } else {
            pDC->FillSolidRect(rect, m_clrComboDropButton);
            pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), m_clrAccent);
            nVariant = CQelPMenuImages::ImageBlack2;
        }
    } else
        pDC->FillSolidRect(rect, m_clrComboBack);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, nVariant);
}

void CQelPVisualManagerVS2012::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                 BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay() || g_bDrawOnGlass || m_Style == QelVS2012Blue) {
        CQelPVisualManagerVS2010::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clr = m_clrControlBorder;
    if (bDisabled) clr = IsDarkTheme() ? gd.clrThemeLight : gd.clrThemeShadow;
    pDC->Draw3dRect(rect, clr, clr);
}

void CQelPVisualManagerVS2012::OnFillComboBox(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                              BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    // On glass (and without the flat colours) the field is the base look's.
    if (pDC == NULL || !IsFlatColorDisplay() || g_bDrawOnGlass) {
        CQelPVisualManager::OnFillComboBox(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    COLORREF clr = g_QelGlobalData.clrThemeHilite;
    if (bDisabled)
        clr = m_clrComboBackDisabled;
    else if ((!bIsDropped && !bIsHighlighted) || m_Style == QelVS2012Blue)
        clr = m_clrComboBack;
    pDC->FillSolidRect(rect, clr);
}

COLORREF CQelPVisualManagerVS2012::GetComboTextColor(CQelPToolbarComboBoxButton* pButton, BOOL bDisabled,
                                                     BOOL bIsDropped, BOOL bIsHighlighted) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::GetComboTextColor(pButton, bDisabled, bIsDropped, bIsHighlighted);
    return bDisabled ? g_QelGlobalData.clrGrayedText : g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerVS2012::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                                CQelPToolbarEditBoxButton* pButton) {
    // Edits are framed by the control border (slot 200); the flat styles add
    // nothing here unless the edit box's flat option is off.
    if (pDC == NULL || !IsFlatColorDisplay() || !CQelPToolbarEditBoxButton::m_bFlat || g_bDrawOnGlass ||
        m_Style == QelVS2012Blue)
        CQelPVisualManagerVS2010::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
}

void CQelPVisualManagerVS2012::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawControlBorder(pDC, rect, pWnd, bOnGlass);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clrOuter = clrSeparator;
    HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
    if (hWnd != NULL && (pWnd->IsKindOf(RUNTIME_CLASS(CQelPEdit)) || pWnd->IsKindOf(RUNTIME_CLASS(CQelPComboBox)))) {
        const HWND hFocus = ::GetFocus();
        const BOOL bCombo = pWnd->IsKindOf(RUNTIME_CLASS(CQelPComboBox));
        const BOOL bDropped = bCombo && ::SendMessage(hWnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
        if (bDropped || (hFocus != NULL && (hFocus == hWnd || ::IsChild(hWnd, hFocus))))
            clrOuter = m_clrFocusBorder;
        else if (!::IsWindowEnabled(hWnd))
            clrOuter = m_clrTextDisabled;
    }
    const COLORREF clrInner = IsDarkTheme() ? gd.clrThemeLight : gd.clrThemeHilite;
    CRect rectInner = rect;
    rectInner.DeflateRect(1, 1);
    if (bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clrOuter);
        dm.DrawRect(rectInner, QelNoColor, clrInner);
    } else {
        pDC->Draw3dRect(rect, clrOuter, clrOuter);
        pDC->Draw3dRect(rectInner, clrInner, clrInner);
    }
}

CBrush* CQelPVisualManagerVS2012::GetEditBackgroundBrush(CWnd* pWnd) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetEditBackgroundBrush(pWnd);
    HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
    if (hWnd == NULL || (::IsWindowEnabled(hWnd) && (::GetWindowLong(hWnd, GWL_STYLE) & ES_READONLY) == 0))
        return &m_brControlBack;
    return GetDlgBackBrush(pWnd->GetParent());
}

COLORREF CQelPVisualManagerVS2012::GetEditTextColor(CWnd* pWnd) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetEditTextColor(pWnd);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::GetListControlTextColor(CQelPListCtrl* pListCtrl) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetListControlTextColor(pListCtrl);
    return g_QelGlobalData.clrThemeText;
}

// ---------------------------------------------------------------------------
// Headers (slots 136, 138)

COLORREF CQelPVisualManagerVS2012::GetHeaderCtrlTextColor(CQelPHeaderCtrl* pCtrl, BOOL bIsPressed,
                                                          BOOL bIsHighlighted) {
    if (!IsFlatColorDisplay() || (pCtrl != NULL && !pCtrl->m_bThemeColors))
        return CQelPVisualManagerVS2010::GetHeaderCtrlTextColor(pCtrl, bIsPressed, bIsHighlighted);
    return g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerVS2012::OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                      BOOL bIsHighlighted) {
    if (pDC == NULL || !IsFlatColorDisplay() || (pCtrl != NULL && !pCtrl->m_bThemeColors)) {
        CQelPVisualManagerVS2010::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
        return;
    }
    if (bIsPressed)
        pDC->FillRect(rect, &brHighlightPressed);
    else if (bIsHighlighted)
        pDC->FillRect(rect, &brHighlight);
    else
        pDC->FillRect(rect, &m_brDlgBack);
    const COLORREF clr = g_QelGlobalData.clrThemeShadow;
    pDC->Draw3dRect(rect, clr, clr);
}

// ---------------------------------------------------------------------------
// Push buttons and links (slots 448, 457, 459)

COLORREF CQelPVisualManagerVS2012::GetControlFrameColor(BOOL bHighlighted) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetControlFrameColor(bHighlighted);
    return bHighlighted ? m_clrAccent : g_QelGlobalData.clrThemeDkShadow;
}

// A button on glass has a look of its own: the VS2010 rule hands it on to the
// XP look, where a flat rectangle would show through the glass.
BOOL CQelPVisualManagerVS2012::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    const BOOL bOwnLook = pButton != NULL && pButton->GetSafeHwnd() != NULL && pButton->m_bOnGlass;
    if (pDC == NULL || !IsFlatColorDisplay() || bOwnLook || m_brDlgBack.GetSafeHandle() == NULL)
        return CQelPVisualManagerVS2010::OnDrawPushButton(pDC, rect, pButton, clrText);

    const QelGlobalData& gd = g_QelGlobalData;
    clrText = gd.clrThemeText;
    HWND hWnd = pButton != NULL ? pButton->GetSafeHwnd() : NULL;
    const BOOL bEnabled = hWnd != NULL && ::IsWindowEnabled(hWnd);
    const BOOL bDefault = bEnabled && pButton->IsDefaultButton(TRUE);

    COLORREF clrPen = bDefault ? m_clrAccentText : (m_Style == QelVS2012Dark ? gd.clrThemeShadow : gd.clrThemeDkShadow);
    CBrush* pBrush = m_Style == QelVS2012Blue ? &g_QelGlobalData.brThemeFace : &m_brControlBack;
    if (bEnabled) {
        const BOOL bChecked = ::SendMessage(hWnd, BM_GETCHECK, 0, 0) != 0;
        const BOOL bFocused = ::GetFocus() == hWnd;
        const BOOL bPushed = pButton->IsPressed();
        if (bChecked && !bFocused && !bDefault && !bPushed) {
            pBrush = &brHighlightChecked;
            clrPen = m_clrAccent;
        } else if (bDefault && !bChecked) {
            pBrush = &brHighlightPressed;
            clrText = m_clrTextOnAccent;
        } else if (bPushed || bFocused)
            pBrush = &brHighlight;
    }

    CPen pen(PS_SOLID, 1, clrPen);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(pBrush);
    pDC->Rectangle(rect);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    return TRUE;
}

// A link the library draws through the look (its visual-manager mode set)
// takes the accent; a link that draws itself keeps the base colours.
COLORREF CQelPVisualManagerVS2012::GetURLLinkColor(CQelPURLLinkButton* pButton, BOOL bHover) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue || (pButton != NULL && !pButton->m_bVisualManagerStyle))
        return CQelPVisualManagerVS2010::GetURLLinkColor(pButton, bHover);
    HWND hWnd = pButton != NULL ? pButton->GetSafeHwnd() : NULL;
    if (hWnd != NULL && !::IsWindowEnabled(hWnd)) return m_clrTextDisabled;
    return bHover ? m_clrAccentText : m_clrAccent;
}

// ---------------------------------------------------------------------------
// Dialogs (slot 343)

COLORREF CQelPVisualManagerVS2012::GetMainInstructionTextColor(CWnd* pDlg) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetMainInstructionTextColor(pDlg);
    return m_clrAccentText;
}

// ---------------------------------------------------------------------------
// Spin-button halves (slot 485)

void CQelPVisualManagerVS2012::OnFillSpinButton(CDC* pDC, CWnd* pSpin, CRect rect, BOOL bDisabled) {
    if (pDC == NULL || !IsFlatColorDisplay() || g_bDrawOnGlass) {
        CQelPVisualManagerVS2010::OnFillSpinButton(pDC, pSpin, rect, bDisabled);
        return;
    }
    const CQelPSpinButtonCtrl* pSpinCtrl = DYNAMIC_DOWNCAST(CQelPSpinButtonCtrl, pSpin);
    const BOOL bFlat = pSpinCtrl != NULL && pSpinCtrl->m_bIsDateTimeControl;
    pDC->FillRect(rect, !bDisabled || bFlat ? &m_brControlBack : &g_QelGlobalData.brThemeFace);
    if (!bDisabled) {
        const COLORREF clr = g_QelGlobalData.clrThemeHilite;
        pDC->Draw3dRect(rect, clr, clr);
    }
}
