// The caption (message) bar: its settings, its layout and its painting (see
// the header; the mouse, tooltips and accessibility are in
// CQelPCaptionBarInput.cpp).
#include <afxwin.h>

#include <algorithm>

#include "CQelPCaptionBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPMenuImages.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPCaptionBar, CQelPControlBar)

BEGIN_MESSAGE_MAP(CQelPCaptionBar, CQelPControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONUP()
    ON_WM_DESTROY()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_SETFONT, &CQelPCaptionBar::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CQelPCaptionBar::OnGetFont)
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPCaptionBar::OnMouseLeave)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPCaptionBar::OnUpdateToolTips)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPCaptionBar::OnNeedToolTipText)
END_MESSAGE_MAP()

namespace {

// The bar asks the dock bar for its whole length.
const int kCaptionBarLength = 32767;
// The text flags of the message, the parts and the button's label.
const UINT kCaptionTextFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// Pixels (before DPI scaling): the default border, margin and spacing, the
// extra width of a message bar's button on each side and of a drop-down arrow.
const int kCaptionDefaultGap = 4;
const int kCaptionButtonPad = 10;

int CaptionScaled(int n) { return g_QelGlobalUtils.ScaleByDPI(n); }

}  // namespace

CQelPCaptionBar::CQelPCaptionBar()
    : m_clrBarText(QelNoColor),
      m_clrBarBackground(QelNoColor),
      m_clrBarBorder(QelNoColor),
      m_bIsMessageBarMode(FALSE),
      m_pToolTip(NULL),
      m_hIcon(NULL),
      m_bStretchImage(FALSE),
      m_nBmpAlignStyle(ALIGN_LEFT),
      m_rectImage(0, 0, 0, 0),
      m_bIsLargeFont(FALSE),
      m_hFont(NULL),
      m_nTextAlignment(ALIGN_LEFT),
      m_rectText(0, 0, 0, 0),
      m_rectDrawText(0, 0, 0, 0),
      m_bTextIsTruncated(FALSE),
      m_nHotLink(-1),
      m_nPressedLink(-1),
      m_uiBtnID(0),
      m_nBtnAlignment(ALIGN_LEFT),
      m_rectButton(0, 0, 0, 0),
      m_bIsBtnPressed(FALSE),
      m_bIsBtnHighlighted(FALSE),
      m_bIsBtnForcePressed(FALSE),
      m_bTracked(FALSE),
      m_bBtnEnabled(TRUE),
      m_bBtnHasDropDownArrow(TRUE),
      m_nBorderSize(CaptionScaled(kCaptionDefaultGap)),
      m_nMargin(CaptionScaled(kCaptionDefaultGap)),
      m_nHorzElementOffset(CaptionScaled(kCaptionDefaultGap)),
      m_nDefaultHeight(-1),
      m_nCurrentHeight(0),
      m_bFlatBorder(FALSE),
      m_bIsCloseBtnPressed(FALSE),
      m_bIsCloseBtnHighlighted(FALSE),
      m_bCloseTracking(FALSE),
      m_rectClose(0, 0, 0, 0) {
    m_mapElements.InitHashTable(17);
}

CQelPCaptionBar::~CQelPCaptionBar() {}

BOOL CQelPCaptionBar::Create(DWORD dwStyle, CWnd* pParentWnd, UINT uID, int nHeight, BOOL bIsMessageBarMode) {
    m_nDefaultHeight = nHeight;
    m_bIsMessageBarMode = bIsMessageBarMode;
    return CQelPControlBar::Create(NULL, WS_CHILD | WS_VISIBLE | dwStyle, CRect(0, 0, 0, 0), pParentWnd, uID, 0);
}

// ---- Settings ---------------------------------------------------------------------------------

void CQelPCaptionBar::ApplySetting() {
    if (GetSafeHwnd() == NULL) return;
    AdjustLayout();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

void CQelPCaptionBar::SetText(const CString& strText, int nAlignment) {
    m_strText = strText;
    m_nTextAlignment = nAlignment;
    m_nHotLink = m_nPressedLink = -1;
    SplitText();
    ApplySetting();
}

void CQelPCaptionBar::SplitText() {
    m_arTextParts.RemoveAll();
    m_arTextPartTypes.RemoveAll();
    m_arLinksRects.RemoveAll();
    BOOL bLink = FALSE, bBold = FALSE;
    CString strPart;
    auto flush = [&]() {
        if (strPart.IsEmpty()) return;
        m_arTextParts.Add(strPart);
        m_arTextPartTypes.Add(bLink ? PartLink : (bBold ? PartBold : PartPlain));
        strPart.Empty();
    };
    for (int i = 0; i < m_strText.GetLength(); i++) {
        const TCHAR ch = m_strText[i];
        if (ch == LinkDelimiter || ch == BoldDelimiter) {
            flush();
            if (ch == LinkDelimiter)
                bLink = !bLink;
            else
                bBold = !bBold;
        } else {
            strPart += ch;
        }
    }
    flush();
}

// Only a message that is one plain part is drawn whole: a message that is one
// hyperlink or one bold run keeps its kind (and a hyperlink its rectangle).
BOOL CQelPCaptionBar::IsSinglePlainText() const {
    return m_arTextParts.GetSize() == 1 && m_arTextPartTypes[0] == PartPlain;
}

void CQelPCaptionBar::SetButton(LPCTSTR lpszLabel, UINT uiCmdID, int nAlignment, BOOL bHasDropDownArrow) {
    m_strBtnText = lpszLabel != NULL ? lpszLabel : _T("");
    m_uiBtnID = uiCmdID;
    m_nBtnAlignment = nAlignment;
    m_bBtnHasDropDownArrow = bHasDropDownArrow;
    m_bIsBtnPressed = m_bIsBtnHighlighted = FALSE;
    ApplySetting();
}

void CQelPCaptionBar::SetButtonToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription) {
    m_strButtonToolTip = lpszToolTip != NULL ? lpszToolTip : _T("");
    m_strButtonDescription = lpszDescription != NULL ? lpszDescription : _T("");
    ApplySetting();
}

void CQelPCaptionBar::EnableButton(BOOL bEnable) {
    m_bBtnEnabled = bEnable;
    if (!bEnable) m_bIsBtnPressed = m_bIsBtnHighlighted = FALSE;
    ApplySetting();
}

void CQelPCaptionBar::SetButtonPressed(BOOL bPressed) {
    m_bIsBtnForcePressed = bPressed;
    ApplySetting();
}

void CQelPCaptionBar::SetIcon(HICON hIcon, int nAlignment) {
    m_hIcon = hIcon;
    m_nBmpAlignStyle = nAlignment;
    ApplySetting();
}

void CQelPCaptionBar::SetBitmap(HBITMAP hBitmap, COLORREF clrTransparent, BOOL bStretch, int nAlignment) {
    m_Bitmap.Clear();
    m_Bitmap.SetTransparentColor(clrTransparent);
    if (hBitmap != NULL) {
        BITMAP bmp = {};
        if (::GetObject(hBitmap, sizeof(bmp), &bmp) != 0) {
            m_Bitmap.SetImageSize(CSize(bmp.bmWidth, bmp.bmHeight));
            m_Bitmap.AddImage(hBitmap, TRUE);
        }
    }
    m_bStretchImage = bStretch;
    m_nBmpAlignStyle = nAlignment;
    ApplySetting();
}

void CQelPCaptionBar::RemoveBitmap() {
    m_Bitmap.Clear();
    ApplySetting();
}

void CQelPCaptionBar::SetImageToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription) {
    m_strImageToolTip = lpszToolTip != NULL ? lpszToolTip : _T("");
    m_strImageDescription = lpszDescription != NULL ? lpszDescription : _T("");
    ApplySetting();
}

void CQelPCaptionBar::SetTextColor(COLORREF clr) {
    m_clrBarText = clr;
    ApplySetting();
}

void CQelPCaptionBar::SetBackgroundColor(COLORREF clr) {
    m_clrBarBackground = clr;
    ApplySetting();
}

void CQelPCaptionBar::SetBorderColor(COLORREF clr) {
    m_clrBarBorder = clr;
    ApplySetting();
}

void CQelPCaptionBar::SetMargins(int nMargin, int nSpacing) {
    m_nMargin = std::max(0, nMargin);
    m_nHorzElementOffset = std::max(0, nSpacing);
    ApplySetting();
}

// The border strips belong to the non-client area: the frame is measured again.
void CQelPCaptionBar::SetBorderSize(int nSize) {
    m_nBorderSize = std::max(0, nSize);
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeNoActivateFlags);
    ApplySetting();
}

void CQelPCaptionBar::SetFixedHeight(int nHeight) {
    m_nDefaultHeight = nHeight < 0 ? -1 : nHeight;
    ApplySetting();
}

void CQelPCaptionBar::SetMessageBarMode(BOOL bOn) {
    m_bIsMessageBarMode = bOn;
    m_bIsCloseBtnPressed = m_bIsCloseBtnHighlighted = m_bCloseTracking = FALSE;
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeNoActivateFlags);
    ApplySetting();
}

void CQelPCaptionBar::SetLargeFont(BOOL bLarge) {
    m_bIsLargeFont = bLarge;
    ApplySetting();
}

void CQelPCaptionBar::SetFlatBorder(BOOL bFlat) {
    m_bFlatBorder = bFlat;
    ApplySetting();
}

// ---- Queries ----------------------------------------------------------------------------------

CSize CQelPCaptionBar::GetImageSize() const {
    if (m_Bitmap.GetCount() > 0) return m_Bitmap.GetImageSize();
    return m_hIcon != NULL ? g_QelGlobalUtils.GetIconSize(m_hIcon) : CSize(0, 0);
}

CFont* CQelPCaptionBar::SelectFont(CDC* pDC) {
    if (m_hFont != NULL) return pDC->SelectObject(CFont::FromHandle(m_hFont));
    return pDC->SelectObject(m_bIsLargeFont ? &g_QelGlobalData.fontLarge : &g_QelGlobalData.fontRegular);
}

// ---- Layout -----------------------------------------------------------------------------------

void CQelPCaptionBar::AdjustLayout() {
    if (GetSafeHwnd() == NULL) return;
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrame(this));
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->RecalcLayout(TRUE);
    RecalcLayout();
}

CSize CQelPCaptionBar::CalcFixedLayout(BOOL, BOOL) {
    RecalcLayout();
    return CSize(kCaptionBarLength, m_nCurrentHeight);
}

void CQelPCaptionBar::ClampHorizontally(CRect& r, const CRect& bounds, int nMargin, BOOL bKeepSize) {
    int dxLeft = 0, dxRight = 0;
    if (r.left < bounds.left + nMargin) {
        dxLeft = bounds.left + nMargin - r.left;
        r.left = bounds.left + nMargin;
    }
    if (r.right > bounds.right - nMargin) {
        dxRight = r.right - (bounds.right - nMargin);
        r.right = bounds.right - nMargin;
    }
    if (!bKeepSize) return;
    // Kept whole, the rectangle moves: right after a left clamp, else left
    // after a right clamp.
    if (dxLeft != 0)
        r.right += dxLeft;
    else
        r.left -= dxRight;
}

void CQelPCaptionBar::AvoidOverlap(CRect& r, const CRect& other, BOOL bLeft) const {
    if (r.IsRectEmpty() || other.IsRectEmpty()) return;
    CRect o = other;
    o.InflateRect(m_nHorzElementOffset, 0);
    if (o.left <= r.left && r.left <= o.right) r.left = o.right;
    if (o.left <= r.right && r.right <= o.right) r.right = o.left;
    if (r.left >= o.left && r.right <= o.right) r.right = r.left;
    if (r.left <= o.left && r.right >= o.right) {
        if (bLeft)
            r.right = o.left;
        else
            r.left = o.right;
    }
    if (bLeft ? r.left >= o.right : r.right <= o.left) r.left = r.right;
}

void CQelPCaptionBar::RecalcLayout() {
    if (GetSafeHwnd() == NULL) return;
    const int M = m_nMargin;
    const int G = m_nHorzElementOffset;
    const int A = CQelPVisualManager::GetInstance()->GetMessageBarMargin();

    CClientDC dc(this);
    CFont* pOldFont = SelectFont(&dc);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    const int nTextHeight = tm.tmHeight + CaptionScaled(2);
    const CSize sizeImage = GetImageSize();

    // The height is stored first: a bar without a size yet still reports it.
    int nHeight = m_nDefaultHeight;
    if (nHeight == -1) {
        const int nTextRow = nTextHeight + ((m_bIsMessageBarMode && !m_strBtnText.IsEmpty()) ? 2 * A : 0);
        nHeight = std::max((int)sizeImage.cy, nTextRow) + (m_bIsMessageBarMode ? 0 : m_nBorderSize) + 2 * M;
    }
    if (m_bIsMessageBarMode) nHeight += 2 * A;
    m_nCurrentHeight = nHeight;

    CRect R;
    GetClientRect(R);
    if (R.IsRectEmpty()) {
        dc.SelectObject(pOldFont);
        return;
    }

    // The close button of a message bar, at the right end.
    m_rectClose.SetRectEmpty();
    if (m_bIsMessageBarMode) {
        const int S4 = CaptionScaled(4);
        const CSize sizeClose = CQelPMenuImages::Size() + CSize(2 * S4, 2 * S4);
        const BOOL bOutside = CQelPVisualManager::GetInstance()->IsMessageBarCloseButtonOutside();
        const int nTop = bOutside ? R.top + S4 : R.top + std::max(0, (R.Height() - (int)sizeClose.cy) / 2);
        const int nInset = bOutside ? 0 : S4;
        const int nLeft = R.right - nInset - sizeClose.cx - S4;
        m_rectClose = CRect(CPoint(nLeft, nTop), sizeClose);
        R.right = nLeft;
        R.DeflateRect(S4, S4);
    }

    const int midY = (R.top + R.bottom) / 2;
    int C = (R.left + R.right) / 2;
    int L = R.left + M;
    int Rt = R.right - M;
    BOOL bButtonLeftOfImage = FALSE, bTextLeftOfImage = FALSE, bTextLeftOfButton = FALSE;
    BOOL bImageCentred = FALSE, bButtonCentred = FALSE, bTextCentred = FALSE, bButtonAfterText = FALSE;

    // The image.
    m_rectImage.SetRectEmpty();
    if (m_hIcon != NULL || m_Bitmap.GetCount() > 0) {
        m_rectImage.top = (sizeImage.cy < R.Height() || m_bIsMessageBarMode) ? midY - sizeImage.cy / 2 : R.top + M;
        m_rectImage.bottom = m_bStretchImage ? R.bottom - M : m_rectImage.top + sizeImage.cy;
        switch (m_nBmpAlignStyle) {
        case ALIGN_LEFT:
            m_rectImage.left = L;
            m_rectImage.right = L + sizeImage.cx;
            L = m_rectImage.right + G;
            break;
        case ALIGN_RIGHT:
            m_rectImage.left = Rt - sizeImage.cx;
            m_rectImage.right = Rt;
            Rt = m_rectImage.left - G;
            bButtonLeftOfImage = bTextLeftOfImage = TRUE;
            break;
        default:
            bImageCentred = TRUE;
            C -= sizeImage.cx / 2;
            bButtonLeftOfImage = m_nBtnAlignment == ALIGN_LEFT;
            bTextLeftOfImage = m_nTextAlignment == ALIGN_LEFT;
            break;
        }
    }

    // The button.
    int nButtonWidth = 0;
    m_rectButton.SetRectEmpty();
    if (!m_strBtnText.IsEmpty()) {
        nButtonWidth = dc.GetTextExtent(m_strBtnText).cx + 2 * G;
        if (m_bIsMessageBarMode) nButtonWidth += 2 * CaptionScaled(kCaptionButtonPad);
        if (IsButtonActive() && m_bBtnHasDropDownArrow) nButtonWidth += CaptionScaled(kCaptionButtonPad);
        m_rectButton.top = R.top + (m_bIsMessageBarMode ? A : 0);
        m_rectButton.bottom = R.bottom - (m_bIsMessageBarMode ? A : 0);
        switch (m_nBtnAlignment) {
        case ALIGN_LEFT:
            if (m_bIsMessageBarMode && m_nTextAlignment == ALIGN_LEFT) {
                bButtonAfterText = TRUE;
            } else {
                m_rectButton.left = L;
                m_rectButton.right = L + nButtonWidth;
                L = m_rectButton.right + G;
            }
            break;
        case ALIGN_RIGHT:
            m_rectButton.left = Rt - nButtonWidth;
            m_rectButton.right = m_rectButton.left + nButtonWidth;
            Rt = m_rectButton.left - G;
            bTextLeftOfButton = TRUE;
            break;
        default:
            bButtonCentred = TRUE;
            C -= nButtonWidth / 2;
            bTextLeftOfButton = m_nTextAlignment == ALIGN_LEFT;
            break;
        }
    }

    // The text.
    CSize sizeText(0, 0);
    m_rectText.SetRectEmpty();
    m_rectDrawText.SetRectEmpty();
    if (!m_strText.IsEmpty()) {
        sizeText = GetTextSize(&dc, m_strText);
        m_rectText.top = midY - sizeText.cy / 2;
        m_rectText.bottom = m_rectText.top + sizeText.cy;
        switch (m_nTextAlignment) {
        case ALIGN_LEFT:
            m_rectText.left = L;
            L += sizeText.cx + 2 * M;
            break;
        case ALIGN_RIGHT: m_rectText.left = Rt - sizeText.cx; break;
        default:
            bTextCentred = TRUE;
            C -= sizeText.cx / 2;
            break;
        }
        if (!bTextCentred) {
            m_rectText.right = m_rectText.left + sizeText.cx;
            ClampHorizontally(m_rectText, R, M, FALSE);
            m_rectDrawText = m_rectText;
        }
    }

    // The centred elements and the button that follows the text.
    if (bImageCentred) {
        m_rectImage.left = C;
        m_rectImage.right = C + sizeImage.cx;
        C = m_rectImage.right + G;
    }
    if (bButtonAfterText) {
        m_rectButton.left = L;
        m_rectButton.right = L + nButtonWidth;
        if (m_rectButton.right + M > R.right) m_rectButton.OffsetRect(R.right - M - m_rectButton.right, 0);
    } else if (bButtonCentred) {
        m_rectButton.left = C;
        m_rectButton.right = C + nButtonWidth;
        C = m_rectButton.right + G;
    }
    if (bTextCentred) {
        m_rectText.left = C;
        m_rectText.right = C + sizeText.cx;
        ClampHorizontally(m_rectText, R, M, FALSE);
        m_rectDrawText = m_rectText;
    }

    // The image keeps its size when it is not stretched; one that still
    // leaves the bar is not shown.
    if (!m_rectImage.IsRectEmpty()) {
        ClampHorizontally(m_rectImage, R, M, !m_bStretchImage);
        if (m_rectImage.left < R.left || m_rectImage.right > R.right) m_rectImage.SetRectEmpty();
    }

    // The button's place steers the text even where the button itself
    // does not fit and is not shown.
    CRect rectButtonPlace = m_rectButton;
    if (!m_strBtnText.IsEmpty()) {
        AvoidOverlap(rectButtonPlace, m_rectImage, bButtonLeftOfImage);
        ClampHorizontally(rectButtonPlace, R, M, FALSE);
        if (m_rectImage.Width() + m_rectButton.Width() + 2 * M > R.Width()) m_rectButton.SetRectEmpty();
    }
    if (!m_strText.IsEmpty()) {
        AvoidOverlap(m_rectDrawText, m_rectImage, bTextLeftOfImage);
        AvoidOverlap(m_rectDrawText, rectButtonPlace, bTextLeftOfButton || bButtonAfterText);
    }

    dc.SelectObject(pOldFont);
    m_bTextIsTruncated = m_rectDrawText.Width() < sizeText.cx;
    UpdateToolTipRects();
}

// ---- Painting ---------------------------------------------------------------------------------

void CQelPCaptionBar::DoPaint(CDC* pDCPaint) {
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();

    OnDrawBackground(pDC, rectClient);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrText = m_clrBarText != QelNoColor ? m_clrBarText : pLook->GetCaptionBarTextColor(this);
    const COLORREF clrOldText = pDC->SetTextColor(clrText);
    CFont* pOldFont = SelectFont(pDC);

    CRect rectButton = m_rectButton;
    rectButton.top = std::max(rectButton.top, rectClient.top + 1);
    rectButton.bottom = std::min(rectButton.bottom, rectClient.bottom - 1);
    OnDrawButton(pDC, rectButton, m_strBtnText, m_bBtnEnabled);
    OnDrawText(pDC, m_rectDrawText, m_strText);
    if (!m_rectImage.IsRectEmpty()) OnDrawImage(pDC, m_rectImage);

    if (!m_rectClose.IsRectEmpty()) {
        COLORREF clrClose = pLook->OnFillCaptionBarButton(pDC, this, m_rectClose, m_bIsCloseBtnPressed,
                                                          m_bIsCloseBtnHighlighted, FALSE, FALSE, TRUE);
        // A close button inside the panel takes the message's colour while idle.
        if (m_bIsMessageBarMode && !pLook->IsMessageBarCloseButtonOutside() && !m_bIsCloseBtnPressed &&
            !m_bIsCloseBtnHighlighted)
            clrClose = pDC->GetTextColor();
        pLook->OnDrawCaptionBarCloseButton(pDC, this, m_rectClose, m_bIsCloseBtnPressed, m_bIsCloseBtnHighlighted,
                                           FALSE, clrClose);
        pLook->OnDrawCaptionBarButtonBorder(pDC, this, m_rectClose, m_bIsCloseBtnPressed, m_bIsCloseBtnHighlighted,
                                            FALSE, FALSE, TRUE);
    }

    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldBkMode);
}

void CQelPCaptionBar::OnDrawBackground(CDC* pDC, CRect rect) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    pLook->OnFillBarBackground(pDC, this, rect, rect, FALSE);
    if (!m_bIsMessageBarMode) return;
    const int A = pLook->GetMessageBarMargin();
    CRect rectPanel = rect;
    rectPanel.DeflateRect(A, A);
    if (pLook->IsMessageBarCloseButtonOutside()) rectPanel.right = m_rectClose.left - CaptionScaled(4);
    pLook->OnDrawCaptionBarBackground(pDC, this, rectPanel);
}

void CQelPCaptionBar::OnDrawBorder(CDC* pDC, CRect rect) {
    rect.InflateRect(2, 0);
    CQelPVisualManager::GetInstance()->OnDrawCaptionBarBorder(pDC, this, rect, m_clrBarBorder, m_bFlatBorder);
}

CFont* CQelPCaptionBar::PartFont(int nKind, BOOL bHot, BOOL bMeasure) const {
    switch (nKind) {
    case PartLink: return (bMeasure || !bHot) ? &g_QelGlobalData.fontUnderline : NULL;
    case PartBold: return &g_QelGlobalData.fontBold;
    default: return NULL;
    }
}

void CQelPCaptionBar::OnDrawText(CDC* pDC, CRect rect, const CString& strText) {
    m_arLinksRects.RemoveAll();
    if (m_arTextParts.GetSize() == 0) return;
    if (IsSinglePlainText()) {
        pDC->DrawText(strText, rect, kCaptionTextFlags);
        return;
    }
    int x = rect.left;
    int nLink = 0;
    for (int i = 0; i < m_arTextParts.GetSize(); i++) {
        const CString& strPart = m_arTextParts[i];
        const int nKind = m_arTextPartTypes[i];
        const BOOL bLink = nKind == PartLink;
        if (strPart.IsEmpty()) continue;
        CFont* pFont = PartFont(nKind, bLink && nLink == m_nHotLink, FALSE);
        CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
        const int cx = pDC->GetTextExtent(strPart).cx;
        CRect rectPart(x, rect.top, rect.right, rect.bottom);
        pDC->DrawText(strPart, rectPart, kCaptionTextFlags);
        if (bLink) {
            m_arLinksRects.Add(CRect(x, rect.top, x + cx, rect.bottom));
            nLink++;
        }
        if (pOldFont != NULL) pDC->SelectObject(pOldFont);
        x += cx;
    }
}

CSize CQelPCaptionBar::GetTextSize(CDC* pDC, const CString& strText) {
    if (m_arTextParts.GetSize() == 0) return CSize(0, 0);
    if (IsSinglePlainText()) return pDC->GetTextExtent(strText);
    CSize size(0, 0);
    for (int i = 0; i < m_arTextParts.GetSize(); i++) {
        if (m_arTextParts[i].IsEmpty()) continue;
        CFont* pFont = PartFont(m_arTextPartTypes[i], FALSE, TRUE);
        CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
        const CSize sizePart = pDC->GetTextExtent(m_arTextParts[i]);
        if (pOldFont != NULL) pDC->SelectObject(pOldFont);
        size.cx += sizePart.cx;
        size.cy = std::max(size.cy, sizePart.cy);
    }
    return size;
}

void CQelPCaptionBar::OnDrawImage(CDC* pDC, CRect rect) {
    if (m_hIcon != NULL) {
        ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top, m_hIcon, rect.Width(), rect.Height(), 0, NULL, DI_NORMAL);
        return;
    }
    if (m_Bitmap.GetCount() == 0) return;
    const CRect rectDest = m_bStretchImage ? rect : m_rectImage;
    QelImagePassState ps;
    if (!m_Bitmap.PrepareDrawImage(ps, rectDest.Size())) return;
    m_Bitmap.Draw(pDC, rectDest.left, rectDest.top, 0);
    m_Bitmap.EndDrawImage(ps);
}

void CQelPCaptionBar::OnDrawButton(CDC* pDC, CRect rect, const CString& strButton, BOOL bEnabled) {
    if (rect.IsRectEmpty()) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const BOOL bDown = m_bIsBtnPressed || m_bIsBtnForcePressed;
    const BOOL bArrow = m_uiBtnID != 0 && bEnabled && m_bBtnHasDropDownArrow;
    const COLORREF clrFill = pLook->OnFillCaptionBarButton(pDC, this, rect, bDown, m_bIsBtnHighlighted, !bEnabled,
                                                           m_bBtnHasDropDownArrow, FALSE);

    CRect rectText = rect;
    rectText.DeflateRect(m_nHorzElementOffset, 0);
    if (m_bIsMessageBarMode) rectText.DeflateRect(CaptionScaled(kCaptionButtonPad), 0);
    if (bArrow) rectText.right -= CaptionScaled(kCaptionButtonPad);
    const COLORREF clrOldText = clrFill != QelNoColor ? pDC->SetTextColor(clrFill) : pDC->GetTextColor();
    pDC->DrawText(strButton, rectText, kCaptionTextFlags);

    if (m_uiBtnID != 0 && bEnabled) {
        if (m_bBtnHasDropDownArrow) {
            // The arrow: a triangle centred in the room right of the label.
            const int h = CaptionScaled(kCaptionButtonPad);
            CRect a(rectText.right, (rect.top + rect.bottom) / 2 - h / 2, rect.right, 0);
            a.bottom = a.top + h;
            const int cx = a.left + a.Width() / 2;
            a.DeflateRect(0, h / 3);
            const int d3 = a.Height() / 3;
            a.DeflateRect(d3, d3);
            const int d = a.Height();
            const POINT pts[3] = {{cx - d - 1, a.top}, {cx + d + 1, a.top}, {cx, a.bottom + 1}};
            const COLORREF clrArrow = g_QelGlobalData.IsHighContrastScheme()
                                          ? g_QelGlobalData.clrWindowText
                                          : (clrFill != QelNoColor ? clrFill : pDC->GetTextColor());
            CBrush brArrow(clrArrow);
            CBrush* pOldBrush = pDC->SelectObject(&brArrow);
            CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
            const int nOldFill = pDC->SetPolyFillMode(WINDING);
            pDC->Polygon(pts, 3);
            pDC->SetPolyFillMode(nOldFill);
            pDC->SelectObject(pOldPen);
            pDC->SelectObject(pOldBrush);
        }
        pLook->OnDrawCaptionBarButtonBorder(pDC, this, rect, bDown, m_bIsBtnHighlighted, !bEnabled,
                                            m_bBtnHasDropDownArrow, FALSE);
    }
    pDC->SetTextColor(clrOldText);
}

void CQelPCaptionBar::DoNcPaint(CDC* pDC) {
    CRect rectWindow, rectClient;
    GetWindowRect(rectWindow);
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    pDC->ExcludeClipRect(rectClient);
    const int h = m_bIsMessageBarMode ? 0 : m_nBorderSize;
    const int W = rectWindow.Width(), H = rectWindow.Height();
    OnDrawBorder(pDC, CRect(0, H - h, W, H));
    OnDrawBorder(pDC, CRect(0, 0, W, h));
    pDC->SelectClipRgn(NULL);
}

// ---- Window messages ---------------------------------------------------------------------------

int CQelPCaptionBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    CreateToolTips();
    SetWindowText(_T("Caption Bar"));
    return 0;
}

void CQelPCaptionBar::OnSize(UINT nType, int cx, int cy) {
    CQelPControlBar::OnSize(nType, cx, cy);
    RecalcLayout();
    InvalidateRect(NULL, TRUE);
}

void CQelPCaptionBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    if (m_bIsMessageBarMode) return;
    lpncsp->rgrc[0].top += m_nBorderSize;
    lpncsp->rgrc[0].bottom -= m_nBorderSize;
}

void CQelPCaptionBar::OnNcPaint() {
    CWindowDC dc(this);
    DoNcPaint(&dc);
}

void CQelPCaptionBar::OnDestroy() {
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    CQelPControlBar::OnDestroy();
}

LRESULT CQelPCaptionBar::OnSetFont(WPARAM wParam, LPARAM) {
    m_hFont = (HFONT)wParam;
    AdjustLayout();
    return 0;
}

LRESULT CQelPCaptionBar::OnGetFont(WPARAM, LPARAM) { return (LRESULT)m_hFont; }
