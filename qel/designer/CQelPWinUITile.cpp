#include <windows.h>

#include <algorithm>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPWinUITile.h"
#include "CQelPWinUITiles.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPWinUIBaseObject, CObject)
IMPLEMENT_DYNCREATE(CQelPWinUITile, CQelPWinUIBaseObject)
IMPLEMENT_DYNCREATE(CQelPWinUITilesGroupCaption, CQelPWinUIBaseObject)
IMPLEMENT_DYNCREATE(CQelPWinUITilesCaptionButton, CQelPWinUIBaseObject)
IMPLEMENT_DYNCREATE(CQelPWinUITilesNavigationButton, CQelPWinUITilesCaptionButton)

namespace {

// Width limit of texts measured in a word-wrapping format (a caption line has
// no natural limit).
const double kWrapWidth = 32676.0;
// Cell size of the badge strips.
const int kBadgeCell = 15;

CQelPRect Narrowed(const CQelPRect& r, double dx, double dy) {
    return CQelPRect(r.left + dx, r.top + dy, r.right - dx, r.bottom - dy);
}

CQelPColor Lighter(CQelPColor clr, double dblRatio) {
    clr.MakeLighter(dblRatio);
    return clr;
}

// The text colour of a caption or button: its own, else the surface's caption
// text colour; a shade lighter while pressed or hot.
CQelPColor CaptionTextColor(const CQelPColor& clrOwn, const CQelPWinUITiles* pTiles, BOOL bLighter) {
    const CQelPColor clr = clrOwn.IsEmpty() ? pTiles->GetCaptionTextBrush().GetColor() : clrOwn;
    return bLighter ? Lighter(clr, 0.1) : clr;
}

// The dashed focus frame of captions and buttons.
void DrawFocusFrame(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, const CQelPRect& rect, double dblInset) {
    pGM->DrawRectangle(Narrowed(rect, dblInset, dblInset), pTiles->GetFocusBrush(), 1.0,
                       &pTiles->GetFocusStrokeStyle());
}

CQelPSize MeasureText(CQelPGraphicsManager* pGM, const CString& str, const CQelPTextFormat& tf, double dblMaxWidth) {
    return str.IsEmpty() ? CQelPSize() : pGM->GetTextSize(str, tf, dblMaxWidth);
}

}  // namespace

// ---------------------------------------------------------------------------
// CQelPWinUIBaseObject

CQelPWinUIBaseObject::CQelPWinUIBaseObject()
    : m_pOwner(NULL), m_bIsVisible(TRUE), m_pViewClass(NULL), m_nViewResID(0) {}

CQelPWinUIBaseObject::~CQelPWinUIBaseObject() {}

void CQelPWinUIBaseObject::SetVisible(BOOL bVisible) {
    m_bIsVisible = bVisible;
    m_rect.SetRectEmpty();
    if (m_pOwner != NULL) m_pOwner->SetDirty(TRUE, FALSE);
}

void CQelPWinUIBaseObject::SetView(CRuntimeClass* pViewClass, UINT nViewResID, LPCTSTR lpszViewTitle) {
    m_pViewClass = pViewClass;
    m_nViewResID = nViewResID;
    m_strViewTitle = lpszViewTitle != NULL ? lpszViewTitle : _T("");
}

CString CQelPWinUIBaseObject::GetAccName() const { return m_strName.IsEmpty() ? m_strToolTip : m_strName; }

long CQelPWinUIBaseObject::GetAccState() const {
    long lState = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (m_pOwner != NULL && m_pOwner->GetFocusedObject() == this)
        lState |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    return lState;
}

// A visual control goes over the surface's view rectangle (a container
// control with the element's description loaded first); another window class
// is the surface's custom view to create.
CWnd* CQelPWinUIBaseObject::CreateView() {
    if (m_pViewClass == NULL || m_pOwner == NULL) return NULL;
    CObject* pObject = m_pViewClass->CreateObject();
    if (pObject == NULL) return NULL;
    CWnd* pWnd = DYNAMIC_DOWNCAST(CWnd, pObject);
    if (pWnd == NULL) {
        delete pObject;
        return NULL;
    }
    CQelPBaseVisualCtrl* pCtrl = DYNAMIC_DOWNCAST(CQelPBaseVisualCtrl, pWnd);
    if (pCtrl == NULL) {
        m_pOwner->CreateCustomView(pWnd, this);
        return pWnd;
    }
    CQelPVisualContainerCtrl* pContainerCtrl = DYNAMIC_DOWNCAST(CQelPVisualContainerCtrl, pCtrl);
    if (pContainerCtrl != NULL && m_nViewResID != 0 && pContainerCtrl->GetVisualContainer() != NULL)
        pContainerCtrl->GetVisualContainer()->LoadFromResource(m_nViewResID);
    CWnd* pHost = m_pOwner->GetOwner();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL ||
        !pCtrl->Create((CRect)m_pOwner->GetViewRect(), pHost, 1, WS_CHILD)) {
        delete pCtrl;
        return NULL;
    }
    return pCtrl;
}

CQelPSize CQelPWinUIBaseObject::GetScaledImageSize(CQelPGraphicsManager* pGM, const CQelPWinUITiles* pTiles,
                                                   CQelPImage& image, BOOL& bScaled) {
    bScaled = FALSE;
    if (pGM == NULL || image.IsEmpty()) return CQelPSize();
    CQelPSize size = pGM->GetImageSize(image);
    if (size.width != 0.0 && size.height != 0.0 && pTiles != NULL && pTiles->IsScaleImages() &&
        g_QelGlobalData.bDpiScaling && g_QelGlobalData.dblDpiScale > 1.0) {
        size.width *= g_QelGlobalData.dblDpiScale;
        size.height *= g_QelGlobalData.dblDpiScale;
        bScaled = TRUE;
    }
    return size;
}

// ---------------------------------------------------------------------------
// CQelPWinUITile

CQelPWinUITile::CQelPWinUITile() { Init(); }

CQelPWinUITile::CQelPWinUITile(const CString& strName, int nType, const CQelPColor& clrText, const CQelPBrush& brFill,
                               const CQelPColor& clrBorder) {
    Init();
    m_strName = strName;
    m_nType = nType;
    m_clrText = clrText;
    SetBorderColor(clrBorder);
    m_brFill = brFill;
}

void CQelPWinUITile::Init() {
    m_dblInsetX = 15.0;
    m_dblInsetY = 5.0;
    m_nBadgeNumber = -1;
    m_nBadgeGlyph = -1;
    m_nBadgeCustomImage = -1;
    m_nImageVertAlign = 2;
    m_bImageStretch = FALSE;
    m_dblImageOpacity = 1.0;
    m_nGroup = 0;
    m_nImportance = 0;
    m_nType = Square;
    m_dblBorderWidth = 2.0;
}

CQelPWinUITile::~CQelPWinUITile() { StopAnimation(FALSE); }

CQelPSize CQelPWinUITile::GetSize() const {
    if (m_pOwner == NULL) return CQelPSize();
    CQelPSize size = m_pOwner->GetSquareSize();
    if (IsWide()) size.width *= 2.0;
    if (IsLarge() && m_pOwner->IsHorzLayout()) size.height *= 2.0;
    return size;
}

void CQelPWinUITile::SetGroup(int nGroup, BOOL bRedraw) {
    if (nGroup == m_nGroup) return;
    m_nGroup = nGroup;
    if (bRedraw && m_pOwner != NULL) m_pOwner->SetDirty(TRUE, TRUE);
}

void CQelPWinUITile::SetBadgeNumber(int n) {
    m_nBadgeNumber = n;
    if (n >= 0) m_nBadgeGlyph = m_nBadgeCustomImage = -1;
}

void CQelPWinUITile::SetBadgeGlyph(int n) {
    m_nBadgeGlyph = n;
    if (n != -1) m_nBadgeNumber = m_nBadgeCustomImage = -1;
}

void CQelPWinUITile::SetBadgeCustomImage(int n) {
    m_nBadgeCustomImage = n;
    if (n >= 0) m_nBadgeNumber = m_nBadgeGlyph = -1;
}

void CQelPWinUITile::SetBorderColor(const CQelPColor& clr) {
    m_clrBorder = clr;
    m_clrFocusBorder = clr;
    if (clr.IsEmpty()) return;
    if (clr.IsLight())
        m_clrFocusBorder.MakeDarker(0.5);
    else
        m_clrFocusBorder.SetLightness(0.97);
}

void CQelPWinUITile::SetImage(const CQelPImage& image, BOOL bAnimate, UINT nDuration, BOOL bStretch) {
    if (IsRunning()) {
        StopAnimation(FALSE);
        if (m_pOwner != NULL) m_pOwner->Redraw();
    }
    m_image = image;
    m_bImageStretch = bStretch;
    m_dblImageOpacity = 1.0;
    if (!bAnimate || m_pOwner == NULL) return;
    m_dblImageOpacity = 0.0;
    // An animation that cannot run must not leave the image invisible.
    if (!StartAnimation(0.0, 1.0, std::max(nDuration, 50u) / 1000.0, QelAnimationSmoothStop)) m_dblImageOpacity = 1.0;
}

void CQelPWinUITile::OnAnimationValueChanged(double, double dblNewValue) {
    m_dblImageOpacity = std::min(std::max(dblNewValue, 0.0), 1.0);
    if (m_pOwner != NULL) m_pOwner->Redraw();
}

CQelPSize CQelPWinUITile::GetNameSize(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, double dblMaxWidth) {
    return MeasureText(pGM, m_strName, tf, dblMaxWidth);
}

CQelPSize CQelPWinUITile::GetHeaderSize(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, double dblMaxWidth) {
    return MeasureText(pGM, m_strHeader, tf, dblMaxWidth);
}

CQelPSize CQelPWinUITile::GetTextSize(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, double dblMaxWidth) {
    return MeasureText(pGM, m_strText, tf, dblMaxWidth);
}

CQelPSize CQelPWinUITile::GetBadgeSize(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf) {
    if (m_nBadgeNumber >= 0) {
        CString str;
        str.Format(_T("%d"), m_nBadgeNumber);
        return pGM->GetTextSize(str, tf);
    }
    if (m_nBadgeGlyph != -1 || m_nBadgeCustomImage >= 0) {
        const CSize size = g_QelGlobalUtils.ScaleSizeByDPI(kBadgeCell, kBadgeCell);
        return CQelPSize(size.cx, size.cy);
    }
    return CQelPSize();
}

CQelPSize CQelPWinUITile::GetImageSize(CQelPGraphicsManager* pGM) {
    if (m_image.IsEmpty()) return CQelPSize();
    if (m_bImageStretch) {
        const CQelPSize size = GetSize();
        if (!size.IsEmpty()) {
            m_image.SetDestSize(size);
            return size;
        }
    }
    BOOL bScaled = FALSE;
    return GetScaledImageSize(pGM, m_pOwner, m_image, bScaled);
}

void CQelPWinUITile::OnDrawName(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPTextFormat& tf,
                                const CQelPColor& clr) {
    if (!m_strName.IsEmpty()) pGM->DrawText(m_strName, rect, tf, CQelPBrush(clr));
}

void CQelPWinUITile::OnDrawHeader(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPTextFormat& tf,
                                  const CQelPColor& clr) {
    if (!m_strHeader.IsEmpty()) pGM->DrawText(m_strHeader, rect, tf, CQelPBrush(clr));
}

void CQelPWinUITile::OnDrawText(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPTextFormat& tf,
                                const CQelPColor& clr) {
    if (!m_strText.IsEmpty()) pGM->DrawText(m_strText, rect, tf, CQelPBrush(clr));
}

void CQelPWinUITile::OnDrawBadge(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPTextFormat& tf,
                                 const CQelPColor& clr) {
    if (m_nBadgeNumber >= 0) {
        CString str;
        str.Format(_T("%d"), m_nBadgeNumber);
        pGM->DrawText(str, rect, tf, CQelPBrush(clr));
        return;
    }
    if (m_pOwner == NULL) return;
    CQelPImage* pStrip = NULL;
    int nIndex = -1;
    if (m_nBadgeCustomImage >= 0) {
        pStrip = &m_pOwner->GetCustomBadgeImages();
        nIndex = m_nBadgeCustomImage;
    } else if (m_nBadgeGlyph != -1) {
        pStrip = &m_pOwner->GetBadgeGlyphs();
        nIndex = m_nBadgeGlyph;
    }
    if (pStrip == NULL) return;
    const CSize size = g_QelGlobalUtils.ScaleSizeByDPI(kBadgeCell, kBadgeCell);
    const double x = kBadgeCell * nIndex;
    pGM->DrawImage(*pStrip, rect.TopLeft(), CQelPSize(size.cx, size.cy), 1.0, 1,
                   CQelPRect(x, 0.0, x + kBadgeCell, kBadgeCell));
}

// Centred across the rectangle and placed by the vertical alignment.
void CQelPWinUITile::OnDrawImage(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    const CQelPSize size = GetImageSize(pGM);
    if (size.width == 0.0 || size.height == 0.0) return;
    const double x = rect.left + std::max(0.0, (rect.Width() - size.width) / 2.0);
    double y = rect.top;
    if (m_nImageVertAlign == 1)
        y += std::max(0.0, rect.Height() - size.height);
    else if (m_nImageVertAlign == 2)
        y += std::max(0.0, (rect.Height() - size.height) / 2.0);
    CQelPSize sizeDest;
    if (!m_bImageStretch) {
        BOOL bScaled = FALSE;
        const CQelPSize sizeScaled = GetScaledImageSize(pGM, m_pOwner, m_image, bScaled);
        if (bScaled) sizeDest = sizeScaled;
    }
    pGM->DrawImage(m_image, CQelPPoint(x, y), sizeDest, m_dblImageOpacity, 1);
}

// The background, then the image (covering the whole tile when it does not
// fit beside the texts), the name at the bottom, header and text at the top,
// the badge in the bottom-right corner, and the border with the focus border
// inside it.
void CQelPWinUITile::OnDraw(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, BOOL bFocused, BOOL bHot) {
    const CQelPRect& R = m_rect;
    if (pTiles == NULL || pGM == NULL || R.IsRectEmpty()) return;
    const BOOL bRounded = pTiles->IsRoundedShapes();
    const double dblRadius = pTiles->GetCornerRadius();

    if (!m_brFill.IsEmpty() && m_brHotFill.IsEmpty()) {
        m_brHotFill = m_brFill;
        m_brHotFill.MakeDarker(0.1);
    }
    const CQelPBrush& brFill = m_brFill.IsEmpty() ? pTiles->GetDefaultTileBrush() : m_brFill;
    const CQelPBrush& brHot = m_brHotFill.IsEmpty() ? pTiles->GetDefaultHotTileBrush() : m_brHotFill;
    const CQelPBrush& brBack = bFocused || bHot ? brHot : brFill;
    if (bRounded)
        pGM->FillRoundedRectangle(CQelPRoundedRect(R, dblRadius, dblRadius), brBack);
    else
        pGM->FillRectangle(R, brBack);

    const CQelPRect C = Narrowed(R, m_dblInsetX, m_dblInsetY);
    const double W = C.Width();
    const CQelPColor clrText = m_clrText.IsEmpty() ? pTiles->GetTileTextColor() : m_clrText;
    const CQelPTextFormat& tfName = pTiles->GetTextFormat(CQelPWinUITiles::FormatTileName);
    const CQelPTextFormat& tfBadge = pTiles->GetTextFormat(CQelPWinUITiles::FormatBadge);
    const CQelPTextFormat& tfHeader = pTiles->GetTextFormat(CQelPWinUITiles::FormatTileHeader);
    const CQelPTextFormat& tfText = pTiles->GetTextFormat(CQelPWinUITiles::FormatTileText);
    const CQelPSize sizeName = GetNameSize(pGM, tfName, W);
    const CQelPSize sizeBadge = GetBadgeSize(pGM, tfBadge);
    const CQelPSize sizeHeader = GetHeaderSize(pGM, tfHeader, W);
    const CQelPSize sizeText = GetTextSize(pGM, tfText, W);

    CQelPRect N(C.left, C.bottom - sizeName.height, C.right, C.bottom);
    const double b = g_QelGlobalUtils.ScaleDoubleByDPI(m_dblBorderWidth), half = b / 2.0;
    CQelPRect B;
    B.right = R.right - half;
    B.bottom = R.bottom - half;
    B.left = B.right - sizeBadge.width;
    B.top = B.bottom - sizeBadge.height;
    const BOOL bBadge = !sizeBadge.IsEmpty();
    if (bBadge) N.right = B.left - 5.0;
    const double L = std::min(N.top, B.top);

    CQelPRect H(C.left, C.top, C.right, C.top + sizeHeader.height);
    CQelPRect X(C.left, m_strHeader.IsEmpty() ? C.top + 2.0 * m_dblInsetY : C.top + sizeHeader.height, C.right, L);

    const CQelPSize sizeImage = GetImageSize(pGM);
    const BOOL bImage = sizeImage.width != 0.0 && sizeImage.height != 0.0;
    BOOL bCover = FALSE;
    if (bImage) {
        bCover = W <= sizeImage.width || L - C.top <= sizeImage.height;
        CQelPRect rectImage;
        BOOL bClipped = FALSE;
        if (bCover) {
            rectImage = R;
            if (bRounded) {
                pGM->SetClipRoundedRect(CQelPRoundedRect(R, dblRadius, dblRadius), RGN_COPY);
                bClipped = TRUE;
            }
        } else {
            rectImage = CQelPRect(C.left, C.top, C.right, N.top);
            if (!m_strHeader.IsEmpty() || !m_strText.IsEmpty()) {
                rectImage.right = C.left + sizeImage.width;
                H.left = X.left = rectImage.right + m_dblInsetX;
            }
        }
        OnDrawImage(pGM, rectImage);
        if (bClipped) pGM->ReleaseClipArea();
    }
    if ((!bImage || bCover) && sizeText.IsEmpty()) H = CQelPRect(C.left, C.top, C.right, L);

    OnDrawName(pGM, N, tfName, clrText);
    OnDrawHeader(pGM, H, tfHeader, clrText);
    OnDrawText(pGM, X, tfText, clrText);
    if (bCover && bBadge)
        pGM->FillRectangle(CQelPRect(B.left - 4.0, B.top - 3.0, B.right + 4.0, B.bottom + 3.0), brFill);
    OnDrawBadge(pGM, B, tfBadge, clrText);

    CQelPColor clrBorder = m_clrBorder.IsEmpty() ? pTiles->GetTileBorderColor() : m_clrBorder;
    if (bHot && m_clrBorder.IsEmpty() && !pTiles->GetHotTileBorderColor().IsEmpty())
        clrBorder = pTiles->GetHotTileBorderColor();
    if (clrBorder.IsEmpty() || b <= 0.0) return;
    const CQelPRect RB = Narrowed(R, half, half);
    if (!bCover) {
        if (bRounded)
            pGM->DrawRoundedRectangle(CQelPRoundedRect(RB, dblRadius, dblRadius), CQelPBrush(clrBorder), b);
        else
            pGM->DrawRectangle(RB, CQelPBrush(clrBorder), b);
    }
    if (!bFocused) return;
    const CQelPColor clrFocus = m_clrFocusBorder.IsEmpty() ? pTiles->GetFocusedTileBorderColor() : m_clrFocusBorder;
    if (clrFocus.IsEmpty()) return;
    const CQelPRect RF = Narrowed(bCover ? R : RB, half, half);
    if (bRounded)
        pGM->DrawRoundedRectangle(CQelPRoundedRect(RF, dblRadius, dblRadius), CQelPBrush(clrFocus), b);
    else
        pGM->DrawRectangle(RF, CQelPBrush(clrFocus), b);
}

// ---------------------------------------------------------------------------
// CQelPWinUITilesGroupCaption

CQelPWinUITilesGroupCaption::CQelPWinUITilesGroupCaption(int nGroup) : m_nGroup(nGroup), m_bIsClickable(FALSE) {}

void CQelPWinUITilesGroupCaption::OnDraw(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, BOOL bPressed, BOOL bHot) {
    if (pTiles == NULL || pGM == NULL || m_rect.IsRectEmpty()) return;
    const CQelPColor clr = CaptionTextColor(m_clrText, pTiles, bPressed || bHot);
    pGM->DrawText(m_strName, m_rect, pTiles->GetTextFormat(CQelPWinUITiles::FormatGroupCaption), CQelPBrush(clr));
    if (pTiles->GetFocusedObject() == this) DrawFocusFrame(pTiles, pGM, m_rect, 1.0);
}

// ---------------------------------------------------------------------------
// CQelPWinUITilesCaptionButton

CQelPWinUITilesCaptionButton::CQelPWinUITilesCaptionButton(UINT nCommandID)
    : m_nCommandID(nCommandID), m_dblNameHeight(0.0), m_dblTextHeight(0.0) {}

CQelPSize CQelPWinUITilesCaptionButton::GetSize(CQelPGraphicsManager* pGM) {
    m_dblNameHeight = m_dblTextHeight = 0.0;
    if (m_pOwner == NULL || pGM == NULL) return CQelPSize();
    const double mH = m_pOwner->GetHorzMargin(), mV = m_pOwner->GetVertMargin();
    BOOL bScaled = FALSE;
    const CQelPSize sizeImage = GetScaledImageSize(pGM, m_pOwner, m_image, bScaled);
    const CQelPTextFormat& tfName = m_pOwner->GetTextFormat(CQelPWinUITiles::FormatCaptionButton);
    const CQelPTextFormat& tfDescr = m_pOwner->GetTextFormat(CQelPWinUITiles::FormatTileName);
    const CQelPSize n = MeasureText(pGM, m_strName, tfName, tfName.IsWordWrap() ? kWrapWidth : 0.0);
    CQelPSize d = MeasureText(pGM, m_strDescription, tfDescr, tfDescr.IsWordWrap() ? kWrapWidth : 0.0);
    if (!n.IsEmpty() && !d.IsEmpty()) d.height += mV / 4.0;
    const double dblTextWidth = std::max(n.width, d.width);
    m_dblNameHeight = n.height;
    m_dblTextHeight = n.height + d.height;
    const BOOL bText = !n.IsEmpty() || !d.IsEmpty();
    if (!sizeImage.IsEmpty()) {
        if (!bText) return CQelPSize(1.5 * mH + sizeImage.width, 1.5 * mV + sizeImage.height);
        return CQelPSize(2.5 * mH + sizeImage.width + dblTextWidth,
                         std::max(m_dblTextHeight, sizeImage.height) + 2.0 * mV);
    }
    if (!bText) return CQelPSize();
    return CQelPSize(mH + dblTextWidth, mV + m_dblTextHeight);
}

void CQelPWinUITilesCaptionButton::OnDraw(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, BOOL bPressed,
                                          BOOL bHot) {
    if (pTiles == NULL || pGM == NULL || m_rect.IsRectEmpty()) return;
    const double mH = pTiles->GetHorzMargin(), mV = pTiles->GetVertMargin();
    CQelPRect rectContent = Narrowed(m_rect, mH / 2.0, mV / 2.0);
    BOOL bScaled = FALSE;
    const CQelPSize sizeImage = GetScaledImageSize(pGM, pTiles, m_image, bScaled);
    if (!sizeImage.IsEmpty()) {
        pGM->DrawImage(m_image, CQelPPoint(rectContent.left + mH / 2.0, rectContent.top + mV / 2.0),
                       bScaled ? sizeImage : CQelPSize(), 1.0, 1);
        rectContent.left += sizeImage.width + mH;
    }
    if (!m_strName.IsEmpty()) {
        const CQelPBrush brText(CaptionTextColor(m_clrText, pTiles, bPressed || bHot));
        const double yTop = (rectContent.top + rectContent.bottom) / 2.0 - m_dblTextHeight / 2.0;
        CQelPRect rectName(rectContent.left, yTop, rectContent.right, yTop + m_dblTextHeight);
        if (!m_strDescription.IsEmpty()) rectName.bottom = yTop + m_dblNameHeight + 1.0;
        pGM->DrawText(m_strName, rectName, pTiles->GetTextFormat(CQelPWinUITiles::FormatCaptionButton), brText);
        if (!m_strDescription.IsEmpty())
            pGM->DrawText(m_strDescription,
                          CQelPRect(rectContent.left, rectName.bottom, rectContent.right, rectContent.bottom),
                          pTiles->GetTextFormat(CQelPWinUITiles::FormatTileName), brText);
    }
    if (pTiles->GetFocusedObject() == this) DrawFocusFrame(pTiles, pGM, m_rect, 1.0);
}

// ---------------------------------------------------------------------------
// CQelPWinUITilesNavigationButton

// The second 32 x 32 cell of the surface's back-button strip, centred, paler
// while pressed or hot.
void CQelPWinUITilesNavigationButton::OnDraw(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, BOOL bPressed,
                                             BOOL bHot) {
    if (pTiles == NULL || pGM == NULL || m_rect.IsRectEmpty()) return;
    const CQelPPoint ptCentre = m_rect.CenterPoint();
    const double dblOpacity = bPressed ? 0.5 : (bHot ? 0.8 : 1.0);
    pGM->DrawImage(pTiles->GetBackButtonImage(), CQelPPoint(ptCentre.x - 16.0, ptCentre.y - 16.0),
                   CQelPSize(32.0, 32.0), dblOpacity, 1, CQelPRect(32.0, 0.0, 64.0, 32.0));
    if (pTiles->GetFocusedObject() == this) DrawFocusFrame(pTiles, pGM, m_rect, 0.5);
}
