// The tiles surface: elements, settings, drawing, mouse, clicks, views, focus
// and accessibility. Layout, scrolling, keys and dragging are in
// CQelPWinUITilesLayout.cpp, the registry state in CQelPWinUITilesState.cpp.
#include <windows.h>

#include <algorithm>
#include <oleacc.h>

#include "CQelPDrawManager.h"
#include "CQelPLocalResource.h"
#include "CQelPPopupMenu.h"
#include "CQelPVisualContainer.h"
#include "CQelPVisualManager.h"
#include "CQelPWinUITiles.h"
#include "QelDesignerObjects.h"
#include "QelGlobalData.h"
#include "QelPWinUITilesColors.h"
#include "QelRegisteredMessages.h"
#include "qel/QelLibraryStrings.h"
#include "qel/QelTilesResources.h"

using namespace QelDesignerObjects;

IMPLEMENT_DYNAMIC(CQelPWinUITiles, CQelPBaseVisualObject)

SHORT(WINAPI* CQelPWinUITiles::s_pfnGetAsyncKeyState)(int) = ::GetAsyncKeyState;

namespace {

// A format of the regular font at the given height and weight, vertically
// aligned and clipped; the rest follows the font.
void MakeFormat(CQelPTextFormat& tf, const LOGFONT& lfBase, LONG lHeight, LONG lWeight, int nAlignHorz, int nAlignVert,
                BOOL bWrap) {
    LOGFONT lf = lfBase;
    lf.lfHeight = lHeight;
    if (lWeight != 0) lf.lfWeight = lWeight;
    tf.CreateFromLogFont(lf);
    if (nAlignHorz >= 0) tf.SetTextAlignment(nAlignHorz);
    tf.SetTextVerticalAlignment(nAlignVert);
    if (bWrap) tf.SetWordWrap(TRUE);
    tf.SetClipText(TRUE);
}

// The complementary focus colour of a background: hue turned by 180 degrees,
// value (S - 1) V + 1, saturation S V / ((S - 1) V + 1) but at least 0.2.
CQelPColor FocusColorOf(const CQelPColor& clrBack) {
    double h = 0.0, s = 0.0, v = 0.0;
    CQelPDrawManager::RgbToHsv((COLORREF)clrBack, &h, &s, &v);
    const double h2 = h < 180.0 ? h + 180.0 : h - 180.0;
    const double v2 = std::min(1.0, std::max(0.0, (s - 1.0) * v + 1.0));
    double s2 = 0.2;
    if (s >= 0.2) s2 = std::min(1.0, std::max(0.0, s * v / ((s - 1.0) * v + 1.0)));
    const COLORREF clr = CQelPDrawManager::HsvToRgb(h2, s2, v2);
    return CQelPColor(GetRValue(clr) / 255.0, GetGValue(clr) / 255.0, GetBValue(clr) / 255.0, 1.0);
}

template <typename T>
T* ListAt(const CList<T*, T*>& list, int nIndex) {
    if (nIndex < 0 || nIndex >= list.GetCount()) return NULL;
    return list.GetAt(list.FindIndex(nIndex));
}

template <typename T>
void DeleteAll(CList<T*, T*>& list) {
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) delete list.GetNext(pos);
    list.RemoveAll();
}

BOOL IsSelf(const VARIANT& v) { return v.vt == VT_I4 && v.lVal == CHILDID_SELF; }

}  // namespace

// ---------------------------------------------------------------------------
// Construction and elements

CQelPWinUITiles::CQelPWinUITiles(CQelPVisualContainer* pContainer)
    : CQelPBaseVisualObject(pContainer),
      m_bHorzLayout(TRUE),
      m_bRoundedShapes(FALSE),
      m_bScaleImages(FALSE),
      m_bUseVMColors(FALSE),
      m_pHot(NULL),
      m_pPressed(NULL),
      m_pFocused(NULL),
      m_pViewOwner(NULL),
      m_bViewOwnerWasFocused(FALSE),
      m_ptDrag(-1.0, -1.0, 0.0),
      m_bDragEnabled(FALSE),
      m_bDraggedOut(FALSE),
      m_bBackButton(FALSE),
      m_dblMarginHorz(10.0),
      m_dblMarginHorzUnscaled(10.0),
      m_dblMarginVert(10.0),
      m_dblMarginVertUnscaled(10.0),
      m_dblCornerRadius(20.0),
      m_dblCornerRadiusUnscaled(20.0),
      m_dblCaptionExtraHeight(0.0),
      m_dblCaptionRight(QelTilesNoCaptionRightLimit),
      m_dblCaptionLeft(0.0),
      m_brCaptionText(CQelPColor(1.0, 1.0, 1.0, 1.0)),
      m_brTile(CQelPColor(RGB(0, 128, 0)), 1.0),
      m_clrTileText(1.0, 1.0, 1.0, 1.0),
      m_dblExtent(0.0),
      m_imageBadgeGlyphs(IDB_QELP_TILES_BADGE_GLYPHS),
      m_imageBackButton(IDB_QELP_TILES_BACK_BUTTON),
      m_pViewWnd(NULL) {
    m_brTileHot = m_brTile;
    m_brTileHot.MakeDarker(0.1);
    m_strokeFocus.SetDashStyle(1);

    // Cell size and formats follow the regular font's height h (negative for
    // a character height).
    const LOGFONT lf = RegularLogFont();
    const LONG h = lf.lfHeight;
    m_dblSquareWidth = m_dblSquareWidthUnscaled = (double)(labs(12 * h) + 10);
    m_dblSquareHeight = m_dblSquareHeightUnscaled = (double)(labs(10 * h) + 10);
    MakeFormat(m_arFormats[FormatCaption], lf, 3 * h, 0, -1, 2, FALSE);
    MakeFormat(m_arFormats[FormatGroupCaption], lf, 2 * h, 0, -1, 2, FALSE);
    MakeFormat(m_arFormats[FormatCaptionButton], lf, 5 * h / 4, 0, -1, 2, FALSE);
    MakeFormat(m_arFormats[FormatTileHeader], lf, 2 * h, 0, 0, 0, FALSE);
    MakeFormat(m_arFormats[FormatTileName], lf, h, 0, 0, 0, FALSE);
    MakeFormat(m_arFormats[FormatBadge], lf, 4 * h / 3, FW_BOLD, 2, 2, FALSE);
    MakeFormat(m_arFormats[FormatTileText], lf, h, 0, 0, 0, TRUE);

    SetFillBrush(CQelPBrush(CQelPColor(RGB(70, 130, 180))), FALSE);
    m_scrollBar.SetOwner(this);
}

// The view window goes without DestroyWindow: the host may already be gone.
CQelPWinUITiles::~CQelPWinUITiles() {
    DestroyViewWindow(FALSE);
    DeleteAll(m_lstTiles);
    m_lstDisplay.RemoveAll();
    DeleteAll(m_lstGroupCaptions);
    DeleteAll(m_lstCaptionButtons);
}

void CQelPWinUITiles::AddTile(CQelPWinUITile* pTile, int nGroup) {
    if (pTile == NULL) return;
    pTile->m_pOwner = this;
    pTile->m_nGroup = nGroup;
    m_lstTiles.AddTail(pTile);
    InsertDisplayed(pTile);
    SetDirty(TRUE, FALSE);
}

void CQelPWinUITiles::AddCaptionButton(CQelPWinUITilesCaptionButton* pButton) {
    if (pButton == NULL) return;
    pButton->m_pOwner = this;
    m_lstCaptionButtons.AddTail(pButton);
    CQelPWinUITilesCtrl* pCtrl = DYNAMIC_DOWNCAST(CQelPWinUITilesCtrl, m_pWndOwner);
    if (pCtrl != NULL) pCtrl->m_nDlgCode = DLGC_WANTALLKEYS;
    SetDirty(TRUE, FALSE);
}

CQelPWinUITilesGroupCaption* CQelPWinUITiles::CreateGroupCaption(int nGroup) {
    return new CQelPWinUITilesGroupCaption(nGroup);
}

CQelPWinUITilesGroupCaption* CQelPWinUITiles::SetGroupCaption(int nGroup, LPCTSTR lpszText, const CQelPColor& clrText,
                                                              BOOL bClickable, const CQelPBrush& brFill,
                                                              const CQelPBrush& brOutline) {
    SetDirty(TRUE, FALSE);
    CQelPWinUITilesGroupCaption* pCaption = FindGroupCaption(nGroup);
    if (lpszText == NULL) {
        if (pCaption != NULL) {
            ForgetObject(pCaption);
            m_lstGroupCaptions.RemoveAt(m_lstGroupCaptions.Find(pCaption));
            delete pCaption;
        }
        return NULL;
    }
    if (pCaption == NULL) {
        pCaption = CreateGroupCaption(nGroup);
        if (pCaption == NULL) return NULL;
        m_lstGroupCaptions.AddTail(pCaption);
    }
    pCaption->m_pOwner = this;
    pCaption->m_strName = lpszText;
    pCaption->m_clrText = clrText;
    pCaption->m_bIsClickable = bClickable;
    pCaption->m_brFill = brFill;
    pCaption->m_brOutline = brOutline;
    return pCaption;
}

void CQelPWinUITiles::AddGroupCaption(CQelPWinUITilesGroupCaption* pCaption) {
    if (pCaption == NULL) return;
    CQelPWinUITilesGroupCaption* pOld = FindGroupCaption(pCaption->m_nGroup);
    if (pOld == pCaption) return;
    if (pOld != NULL) {
        ForgetObject(pOld);
        m_lstGroupCaptions.RemoveAt(m_lstGroupCaptions.Find(pOld));
        delete pOld;
    }
    pCaption->m_pOwner = this;
    m_lstGroupCaptions.AddTail(pCaption);
    SetDirty(TRUE, FALSE);
}

void CQelPWinUITiles::ShowNavigationButton(BOOL bShow, CRuntimeClass* pClass) {
    m_bBackButton = bShow;
    if (bShow) {
        for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;)
            if (m_lstCaptionButtons.GetNext(pos)->IsKindOf(RUNTIME_CLASS(CQelPWinUITilesNavigationButton))) return;
        CQelPWinUITilesNavigationButton* pButton = NULL;
        if (pClass != NULL && pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPWinUITilesNavigationButton)))
            pButton = DYNAMIC_DOWNCAST(CQelPWinUITilesNavigationButton, pClass->CreateObject());
        if (pButton == NULL) pButton = new CQelPWinUITilesNavigationButton;
        pButton->m_pOwner = this;
        CQelPLocalResource scope;
        CString strName;
        strName.LoadString(IDS_QELP_PROPSHEET_BACK);
        pButton->m_strName = strName;
        m_lstCaptionButtons.AddHead(pButton);
    } else {
        for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
            const POSITION posThis = pos;
            CQelPWinUITilesCaptionButton* p = m_lstCaptionButtons.GetNext(pos);
            if (!p->IsKindOf(RUNTIME_CLASS(CQelPWinUITilesNavigationButton))) continue;
            ForgetObject(p);
            m_lstCaptionButtons.RemoveAt(posThis);
            delete p;
        }
    }
    SetDirty(TRUE, FALSE);
}

// An open view goes with its title: the surface shows its own caption again,
// and the owner, told of the view when it opened, is told that it is gone
// (once the surface is empty).
void CQelPWinUITiles::RemoveAll() {
    const BOOL bViewOpen = m_pViewOwner != NULL;
    DestroyViewWindow(TRUE);
    m_strCaption = m_strSavedCaption;
    DeleteAll(m_lstTiles);
    m_lstDisplay.RemoveAll();
    DeleteAll(m_lstGroupCaptions);
    DeleteAll(m_lstCaptionButtons);
    m_pHot = m_pPressed = m_pFocused = m_pViewOwner = NULL;
    m_bViewOwnerWasFocused = FALSE;
    m_bBackButton = FALSE;
    m_ptDrag = CQelPPoint(-1.0, -1.0, 0.0);
    m_bDraggedOut = FALSE;
    m_lstNavigation.RemoveAll();
    SetDirty(TRUE, FALSE);
    if (bViewOpen) SendNotify(QelM_ON_CLOSE_WINUI_VIEW, 0);
}

CQelPWinUITile* CQelPWinUITiles::GetTile(int nIndex) const { return ListAt(m_lstTiles, nIndex); }
CQelPWinUITile* CQelPWinUITiles::GetDisplayedTile(int nIndex) const { return ListAt(m_lstDisplay, nIndex); }
CQelPWinUITilesGroupCaption* CQelPWinUITiles::GetGroupCaption(int nIndex) const {
    return ListAt(m_lstGroupCaptions, nIndex);
}
CQelPWinUITilesCaptionButton* CQelPWinUITiles::GetCaptionButton(int nIndex) const {
    return ListAt(m_lstCaptionButtons, nIndex);
}

CQelPWinUITilesGroupCaption* CQelPWinUITiles::FindGroupCaption(int nGroup) const {
    for (POSITION pos = m_lstGroupCaptions.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITilesGroupCaption* p = m_lstGroupCaptions.GetNext(pos);
        if (p->m_nGroup == nGroup) return p;
    }
    return NULL;
}

// Nothing may keep pointing at an element that is about to be deleted.
void CQelPWinUITiles::ForgetObject(const CQelPWinUIBaseObject* pObject) {
    if (m_pHot == pObject) m_pHot = NULL;
    if (m_pPressed == pObject) m_pPressed = NULL;
    if (m_pFocused == pObject) m_pFocused = NULL;
    if (m_pViewOwner == pObject) m_pViewOwner = NULL;
    POSITION pos = m_lstNavigation.Find((CQelPWinUIBaseObject*)pObject);
    if (pos != NULL) m_lstNavigation.RemoveAt(pos);
}

BOOL CQelPWinUITiles::IsOwned(const CQelPWinUIBaseObject* pObject) const {
    if (pObject == NULL) return FALSE;
    for (POSITION pos = m_lstTiles.GetHeadPosition(); pos != NULL;)
        if (m_lstTiles.GetNext(pos) == pObject) return TRUE;
    for (POSITION pos = m_lstGroupCaptions.GetHeadPosition(); pos != NULL;)
        if (m_lstGroupCaptions.GetNext(pos) == pObject) return TRUE;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;)
        if (m_lstCaptionButtons.GetNext(pos) == pObject) return TRUE;
    return FALSE;
}

// ---------------------------------------------------------------------------
// Settings

void CQelPWinUITiles::SetCaption(const CString& strCaption, double dblExtraHeight) {
    m_strCaption = m_strSavedCaption = strCaption;
    m_dblCaptionExtraHeight = dblExtraHeight;
    SetDirty(TRUE, FALSE);
}

void CQelPWinUITiles::SetCaptionTextColor(const CQelPColor& clr, BOOL bRedraw) {
    m_brCaptionText = CQelPBrush(clr, 1.0);
    if (bRedraw) Redraw();
}

void CQelPWinUITiles::SetFillBrush(const CQelPBrush& br, BOOL bRedraw) {
    m_brFill = br;
    m_brFocus = CQelPBrush(FocusColorOf(br.GetColor()));
    if (bRedraw) Redraw();
}

void CQelPWinUITiles::SetHorzLayout(BOOL bHorz) {
    if (bHorz == m_bHorzLayout) return;
    m_bHorzLayout = bHorz;
    SetDirty(TRUE, FALSE);
}

void CQelPWinUITiles::SetHorzMargin(double d) {
    m_dblMarginHorz = m_dblMarginHorzUnscaled = d;
    SetDirty(TRUE, FALSE);
}

void CQelPWinUITiles::SetVertMargin(double d) {
    m_dblMarginVert = m_dblMarginVertUnscaled = d;
    SetDirty(TRUE, FALSE);
}

void CQelPWinUITiles::SetSquareSize(const CQelPSize& size) {
    m_dblSquareWidth = m_dblSquareWidthUnscaled = size.width;
    m_dblSquareHeight = m_dblSquareHeightUnscaled = size.height;
    SetDirty(TRUE, FALSE);
}

void CQelPWinUITiles::OnChangeVisualManager() {
    if (!m_bUseVMColors) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM == NULL) return;
    QelPWinUITilesColors colors;
    pVM->GetWinUITilesColors(colors);
    SetFillBrush(colors.brBackground, FALSE);
    m_brOutline = colors.brOutline;
    m_brTile = colors.brTileFill;
    m_brTileHot = colors.brTileHotFill;
    m_clrTileBorder = colors.clrTileBorder;
    m_clrTileBorderHot = colors.clrTileBorderHot;
    m_clrTileBorderFocused = colors.clrTileBorderFocused;
    m_clrTileText = colors.clrTileText;
    m_brCaptionText = CQelPBrush(colors.clrCaptionText, 1.0);
    Redraw();
}

void CQelPWinUITiles::OnScaleRatioChanged(const CQelPSize&) {
    const double rx = m_sizeScaleRatio.width, ry = m_sizeScaleRatio.height;
    for (TextFormat n : {FormatTileHeader, FormatTileName, FormatBadge, FormatTileText}) m_arFormats[n].Scale(ry);
    m_dblMarginHorz = m_dblMarginHorzUnscaled * rx;
    m_dblSquareWidth = m_dblSquareWidthUnscaled * rx;
    m_dblCornerRadius = m_dblCornerRadiusUnscaled * rx;
    m_dblMarginVert = m_dblMarginVertUnscaled * ry;
    m_dblSquareHeight = m_dblSquareHeightUnscaled * ry;
    SetDirty(TRUE, FALSE);
}

void CQelPWinUITiles::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    SetDirty(TRUE, FALSE);
    CQelPBaseVisualObject::SetRect(rect, bRedraw);
}

BOOL CQelPWinUITiles::GetGestureConfig(CQelPGestureConfig* pConfig) {
    if (pConfig == NULL) return FALSE;
    pConfig->AllowPan(TRUE, 30);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Drawing

double CQelPWinUITiles::GetCaptionHeight(CQelPGraphicsManager* pGM) {
    double h = 0.0;
    if (!m_strCaption.IsEmpty())
        h = m_dblMarginVert + pGM->GetTextSize(m_strCaption, m_arFormats[FormatCaption]).height +
            m_dblCaptionExtraHeight;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;)
        h = std::max(h, m_dblMarginVert + m_lstCaptionButtons.GetNext(pos)->GetSize(pGM).height);
    return h;
}

CQelPSize CQelPWinUITiles::GetGroupCaptionSize(CQelPGraphicsManager* pGM, int nGroup) {
    const CQelPWinUITilesGroupCaption* p = FindGroupCaption(nGroup);
    if (p == NULL || p->m_strName.IsEmpty()) return CQelPSize();
    return pGM->GetTextSize(p->m_strName, m_arFormats[FormatGroupCaption]);
}

void CQelPWinUITiles::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL) return;
    if (m_bIsDirty) {
        RecalcLayout(pGM);
        m_bIsDirty = FALSE;
    }
    if ((dwFlags & 2) == 0) return;
    pGM->FillRectangle(m_rect, m_brFill);

    for (POSITION pos = m_lstGroupCaptions.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITilesGroupCaption* p = m_lstGroupCaptions.GetNext(pos);
        const CQelPRect& r = p->m_rectGroup;
        if (r.IsRectEmpty()) continue;
        OnDrawGroup(pGM,
                    CQelPRect(r.left - m_dblMarginHorz, r.top - m_dblMarginVert, r.right + m_dblMarginHorz,
                              r.bottom + m_dblMarginVert),
                    p);
    }
    const CQelPWinUIBaseObject* pDragged = IsDragging() ? m_pPressed : NULL;
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITile* p = m_lstDisplay.GetNext(pos);
        if (!p->m_bIsVisible || p == pDragged || !Overlaps(p->m_rect, rectClip)) continue;
        pGM->SetClipRect(p->m_rect, RGN_COPY);
        p->OnDraw(this, pGM, p == m_pFocused, p == m_pHot);
        pGM->ReleaseClipArea();
    }
    for (POSITION pos = m_lstGroupCaptions.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITilesGroupCaption* p = m_lstGroupCaptions.GetNext(pos);
        if (p->m_rect.IsRectEmpty() || !Overlaps(p->m_rect, rectClip)) continue;
        pGM->SetClipRect(p->m_rect, RGN_COPY);
        OnDrawGroupCaption(pGM, p, p == m_pHot, p == m_pPressed);
        pGM->ReleaseClipArea();
    }
    if (!m_rectCaption.IsRectEmpty()) {
        // Tiles scrolled up under the caption bar are covered again.
        if (!m_bHorzLayout && m_scrollBar.GetPos() != 0.0) {
            pGM->m_rectGradient = m_rect;
            pGM->FillRectangle(m_rectCaption, m_brFill);
            pGM->m_rectGradient.SetRectEmpty();
        }
        CQelPRect rectText = m_rectCaption;
        if (m_dblCaptionRight > QelTilesNoCaptionRightLimit) rectText.right = m_dblCaptionRight;
        if (m_dblCaptionLeft > 0.0) rectText.left = m_dblCaptionLeft;
        if (rectText.right > rectText.left) OnDrawCaption(pGM, rectText);
        for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
            CQelPWinUITilesCaptionButton* p = m_lstCaptionButtons.GetNext(pos);
            if (p->m_rect.IsRectEmpty() || !Overlaps(p->m_rect, rectClip)) continue;
            OnDrawCaptionButton(pGM, p, p == m_pHot, p == m_pPressed);
        }
    }
    m_scrollBar.Draw(pGM);

    if (pDragged != NULL) {
        CQelPWinUITile* pTile = (CQelPWinUITile*)m_pPressed;
        const CQelPRect rectSaved = pTile->m_rect;
        pTile->m_rect = GetDragRect();
        pGM->SetClipRect(pTile->m_rect, RGN_COPY);
        pTile->OnDraw(this, pGM, TRUE, TRUE);
        pGM->ReleaseClipArea();
        pTile->m_rect = rectSaved;
    }
}

void CQelPWinUITiles::OnDrawGroup(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                  CQelPWinUITilesGroupCaption* pCaption) {
    if (pCaption == NULL) return;
    const double dblWidth = g_QelGlobalData.bDpiScaling ? g_QelGlobalData.dblDpiScale : 1.0;
    const CQelPRoundedRect rr(rect, m_dblCornerRadius, m_dblCornerRadius);
    if (!pCaption->m_brFill.IsEmpty()) {
        if (m_bRoundedShapes)
            pGM->FillRoundedRectangle(rr, pCaption->m_brFill);
        else
            pGM->FillRectangle(rect, pCaption->m_brFill);
    }
    if (!pCaption->m_brOutline.IsEmpty()) {
        if (m_bRoundedShapes)
            pGM->DrawRoundedRectangle(rr, pCaption->m_brOutline, dblWidth);
        else
            pGM->DrawRectangle(rect, pCaption->m_brOutline, dblWidth);
    }
}

void CQelPWinUITiles::OnDrawCaption(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    pGM->DrawText(m_strCaption,
                  CQelPRect(rect.left + m_dblMarginHorz, rect.top, rect.right - m_dblMarginHorz, rect.bottom),
                  m_arFormats[FormatCaption], m_brCaptionText);
}

void CQelPWinUITiles::OnDrawGroupCaption(CQelPGraphicsManager* pGM, CQelPWinUITilesGroupCaption* pCaption, BOOL bHot,
                                         BOOL bPressed) {
    if (pCaption != NULL) pCaption->OnDraw(this, pGM, bPressed, bHot);
}

void CQelPWinUITiles::OnDrawCaptionButton(CQelPGraphicsManager* pGM, CQelPWinUITilesCaptionButton* pButton, BOOL bHot,
                                          BOOL bPressed) {
    if (pButton != NULL) pButton->OnDraw(this, pGM, bPressed, bHot);
}

// The background (one pixel in on the right and bottom for back ends that
// draw edges inclusively) and the outline.
void CQelPWinUITiles::OnDrawBackground(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    CQelPRect r((int)rect.left, (int)rect.top, (int)rect.right, (int)rect.bottom);
    if (pGM->GetType() != 1) {
        r.right -= 1.0;
        r.bottom -= 1.0;
    }
    pGM->FillRectangle(r, m_brFill);
    if (!m_brOutline.IsEmpty()) pGM->DrawRectangle(r, m_brOutline, 1.0);
}

void CQelPWinUITiles::RedrawObject(const CQelPWinUIBaseObject* pObject) {
    if (pObject != NULL) RepaintNow(m_pWndOwner, pObject->m_rect);
}

void CQelPWinUITiles::RepaintHotAndPressed(CQelPWinUIBaseObject* pHot, CQelPWinUIBaseObject* pPressed) {
    RedrawObject(pHot);
    if (pPressed != pHot) RedrawObject(pPressed);
}

// ---------------------------------------------------------------------------
// Hit testing and the mouse

CQelPWinUITile* CQelPWinUITiles::HitTestTile(const CQelPPoint& pt) const {
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITile* p = m_lstDisplay.GetNext(pos);
        if (p->m_bIsVisible && !p->m_rect.IsRectEmpty() && p->m_rect.PtInRect(pt)) return p;
    }
    return NULL;
}

CQelPWinUIBaseObject* CQelPWinUITiles::HitTestElement(const CQelPPoint& pt) const {
    const CQelPRect& rectBar = m_scrollBar.GetRect();
    if (!rectBar.IsRectEmpty() && rectBar.PtInRect(pt)) return NULL;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITilesCaptionButton* p = m_lstCaptionButtons.GetNext(pos);
        if (!p->m_rect.IsRectEmpty() && p->m_rect.PtInRect(pt)) return p;
    }
    if (!m_rectCaption.IsRectEmpty() && m_rectCaption.PtInRect(pt)) return NULL;
    for (POSITION pos = m_lstGroupCaptions.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITilesGroupCaption* p = m_lstGroupCaptions.GetNext(pos);
        if (!p->m_rect.IsRectEmpty() && p->m_rect.PtInRect(pt)) return p->m_bIsClickable ? p : NULL;
    }
    return HitTestTile(pt);
}

BOOL CQelPWinUITiles::IsPopupMenuShown() { return QelActivePopupMenu != NULL; }

BOOL CQelPWinUITiles::IsCaptured() const { return IsDragging() || m_scrollBar.IsActive(); }

BOOL CQelPWinUITiles::OnMouseDown(int nButton, const CQelPPoint& pt) {
    if (IsPopupMenuShown() || nButton != 0) return FALSE;
    // A scroll button pressed now sets the repeat again.
    SetAutoRepeat(CQelPRect(), 0);
    if (m_scrollBar.OnMouseDown(pt)) {
        m_pPressed = NULL;
        return TRUE;
    }
    m_pPressed = HitTestElement(pt);
    m_bDraggedOut = FALSE;
    CQelPWinUITile* pTile = DYNAMIC_DOWNCAST(CQelPWinUITile, m_pPressed);
    if (m_bDragEnabled && pTile != NULL) {
        StartDrag(pTile, pt);
        return TRUE;
    }
    return FALSE;
}

void CQelPWinUITiles::OnMouseMove(const CQelPPoint& pt) {
    if (IsPopupMenuShown()) return;
    if (m_scrollBar.OnMouseMove(pt)) {
        Redraw();
        return;
    }
    if (IsDragging()) {
        MoveDrag(pt);
        return;
    }
    CQelPWinUIBaseObject* pHot = HitTestElement(pt);
    if (pHot == m_pHot) return;
    CQelPWinUIBaseObject* pOld = m_pHot;
    m_pHot = pHot;
    RedrawObject(pOld);
    RedrawObject(m_pHot);
}

// A click needs button-down and button-up over the same element and, for a
// dragged tile, a pointer that never left it.
void CQelPWinUITiles::OnMouseUp(int nButton, const CQelPPoint& pt) {
    if (nButton != 0) return;
    const BOOL bDraggedOut = m_bDraggedOut;
    if (IsDragging()) EndDrag(bDraggedOut);
    CQelPWinUIBaseObject* pHot = m_pHot;
    CQelPWinUIBaseObject* pPressed = m_pPressed;
    m_pHot = m_pPressed = NULL;
    m_scrollBar.OnCancelMode();
    if (pHot != NULL && pHot == pPressed && !bDraggedOut) {
        RedrawObject(pHot);
        OnClickObject(pHot);
    }
}

void CQelPWinUITiles::OnMouseLeave() {
    if (IsDragging()) return;
    CQelPWinUIBaseObject* pHot = m_pHot;
    CQelPWinUIBaseObject* pPressed = m_pPressed;
    m_pHot = m_pPressed = NULL;
    RepaintHotAndPressed(pHot, pPressed);
}

void CQelPWinUITiles::OnCancelMode() {
    EndDrag(FALSE);
    CQelPWinUIBaseObject* pHot = m_pHot;
    CQelPWinUIBaseObject* pPressed = m_pPressed;
    m_pHot = m_pPressed = NULL;
    m_scrollBar.OnCancelMode();
    RepaintHotAndPressed(pHot, pPressed);
}

BOOL CQelPWinUITiles::OnSetMouseCursor(const CQelPPoint& pt) {
    if (!IsPopupMenuShown() && HitTestElement(pt) != NULL) {
        ::SetCursor(g_QelGlobalData.GetHandCursor());
        return TRUE;
    }
    return CQelPBaseVisualObject::OnSetMouseCursor(pt);
}

BOOL CQelPWinUITiles::OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) {
    strToolTip.Empty();
    strDescr.Empty();
    if (IsPopupMenuShown() || IsDragging()) return FALSE;
    const CQelPWinUIBaseObject* p = HitTestElement(pt);
    if (p == NULL) return FALSE;
    strToolTip = p->m_strToolTip;
    if (strToolTip.IsEmpty() && !p->m_strToolTipDescription.IsEmpty()) strToolTip = p->m_strName;
    if (strToolTip.IsEmpty() && p->m_strToolTipDescription.IsEmpty()) return FALSE;
    strDescr = p->m_strToolTipDescription;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Clicks and notifications

HWND CQelPWinUITiles::GetNotifyTarget() const { return NotifyTarget(m_pWndOwner); }

void CQelPWinUITiles::PostNotify(UINT uiMessage, LPARAM lParam) {
    HWND hwnd = GetNotifyTarget();
    if (hwnd != NULL) ::PostMessage(hwnd, uiMessage, (WPARAM)GetID(), lParam);
}

LRESULT CQelPWinUITiles::SendNotify(UINT uiMessage, LPARAM lParam) {
    HWND hwnd = GetNotifyTarget();
    return hwnd != NULL ? ::SendMessage(hwnd, uiMessage, 0, lParam) : 0;
}

BOOL CQelPWinUITiles::OnClickObject(CQelPWinUIBaseObject* pObject) {
    if (pObject == NULL || GetNotifyTarget() == NULL) return FALSE;
    if (CQelPWinUITile* pTile = DYNAMIC_DOWNCAST(CQelPWinUITile, pObject)) {
        OnClickTile(pTile);
        return TRUE;
    }
    if (CQelPWinUITilesGroupCaption* pCaption = DYNAMIC_DOWNCAST(CQelPWinUITilesGroupCaption, pObject)) {
        OnClickGroupCaption(pCaption);
        return TRUE;
    }
    if (CQelPWinUITilesCaptionButton* pButton = DYNAMIC_DOWNCAST(CQelPWinUITilesCaptionButton, pObject)) {
        OnClickCaptionButton(pButton);
        return TRUE;
    }
    return FALSE;
}

void CQelPWinUITiles::OnClickTile(CQelPWinUITile* pTile) {
    if (m_pFocused != pTile) SetFocusedObject(pTile);
    if (pTile->m_pViewClass != NULL)
        OpenView(pTile);
    else
        PostNotify(QelM_ON_CLICK_WINUI_UI_TILE, (LPARAM)pTile);
}

void CQelPWinUITiles::OnClickGroupCaption(CQelPWinUITilesGroupCaption* pCaption) {
    PostNotify(QelM_ON_CLICK_WINUI_GROUP_CAPTION, (LPARAM)pCaption);
}

void CQelPWinUITiles::OnClickCaptionButton(CQelPWinUITilesCaptionButton* pButton) {
    if (pButton->IsKindOf(RUNTIME_CLASS(CQelPWinUITilesNavigationButton))) {
        if (m_pViewWnd != NULL)
            CloseView();
        else
            PostNotify(QelM_ON_CLICK_WINUI_NAV_BACK_BUTTON, 0);
    } else if (pButton->m_pViewClass != NULL) {
        OpenView(pButton);
    } else {
        PostNotify(QelM_ON_CLICK_WINUI_CAPTION_BUTTON, (LPARAM)pButton);
    }
}

// ---------------------------------------------------------------------------
// Views

void CQelPWinUITiles::DestroyViewWindow(BOOL bDestroyWindow) {
    CWnd* pWnd = m_pViewWnd;
    m_pViewWnd = NULL;
    if (pWnd == NULL) return;
    if (bDestroyWindow && pWnd->GetSafeHwnd() != NULL) pWnd->DestroyWindow();
    delete pWnd;
}

// A view that cannot be made leaves the tiles showing: one that was open
// closes as the back button would close it, rather than leave the tiles
// hidden behind nothing.
void CQelPWinUITiles::OpenView(CQelPWinUIBaseObject* pObject) {
    if (pObject == NULL || (m_pViewWnd != NULL && m_pViewOwner == pObject)) return;
    CWnd* pNew = pObject->CreateView();
    if (pNew == NULL || pNew->GetSafeHwnd() == NULL) {
        if (m_pViewOwner != NULL) CloseView();
        DestroyViewWindow(TRUE);
        m_pViewOwner = NULL;
        // A custom view object without a window stays until the next view.
        m_pViewWnd = pNew;
        return;
    }
    DestroyViewWindow(TRUE);
    m_pViewWnd = pNew;
    m_pViewOwner = pObject;
    m_bViewOwnerWasFocused = pObject == m_pFocused;
    for (POSITION pos = m_lstTiles.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITile* p = m_lstTiles.GetNext(pos);
        p->m_bIsVisible = FALSE;
        p->m_rect.SetRectEmpty();
    }
    if (!m_strCaption.IsEmpty())
        m_strCaption = pObject->m_strViewTitle.IsEmpty() ? pObject->m_strName : pObject->m_strViewTitle;
    ShowNavigationButton(TRUE, NULL);
    m_pViewWnd->SetFocus();
    SendNotify(QelM_ON_CREATE_WINUI_VIEW, (LPARAM)m_pViewWnd);
    // The handler may have closed the view.
    if (m_pViewWnd != NULL && m_pViewWnd->GetSafeHwnd() != NULL) m_pViewWnd->ShowWindow(SW_SHOWNOACTIVATE);
    SetDirty(TRUE, TRUE);
}

void CQelPWinUITiles::CloseView() {
    DestroyViewWindow(TRUE);
    for (POSITION pos = m_lstTiles.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITile* p = m_lstTiles.GetNext(pos);
        p->m_bIsVisible = TRUE;
        p->m_rect.SetRectEmpty();
    }
    m_strCaption = m_strSavedCaption;
    ShowNavigationButton(FALSE, NULL);
    SendNotify(QelM_ON_CLOSE_WINUI_VIEW, 0);
    CQelPWinUIBaseObject* pOwner = m_pViewOwner;
    const BOOL bRefocus = m_bViewOwnerWasFocused && IsOwned(pOwner);
    if (bRefocus) SetFocusedObject(pOwner);
    m_pViewOwner = NULL;
    SetDirty(TRUE, TRUE);
    if (bRefocus) EnsureVisible(m_pFocused);
    m_bViewOwnerWasFocused = FALSE;
}

// ---------------------------------------------------------------------------
// Focus and accessibility

void CQelPWinUITiles::SetFocusedObject(CQelPWinUIBaseObject* pObject) {
    if (pObject == m_pFocused) return;
    CQelPWinUIBaseObject* pOld = m_pFocused;
    m_pFocused = pObject;
    RedrawObject(pOld);
    RedrawObject(pObject);
    NotifyAccessibleFocus(pObject);
}

void CQelPWinUITiles::NotifyAccessibleFocus(CQelPWinUIBaseObject* pObject) {
    if (g_QelGlobalData.pfnNotifyWinEvent == NULL || !IsLive(m_pWndOwner)) return;
    g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_pWndOwner->GetSafeHwnd(), OBJID_CLIENT,
                                   GetAccChildIndex(pObject));
}

int CQelPWinUITiles::GetAccChildIndex(const CQelPWinUIBaseObject* pObject) const {
    if (pObject == NULL || !pObject->m_bIsVisible) return 0;
    int n = m_pViewWnd != NULL ? 2 : 1;
    for (POSITION pos = m_lstNavigation.GetHeadPosition(); pos != NULL; n++)
        if (m_lstNavigation.GetNext(pos) == pObject) return n;
    return 0;
}

CQelPWinUIBaseObject* CQelPWinUITiles::GetAccChild(int nIndex) const {
    if (m_pViewWnd != NULL) nIndex--;
    return ListAt(m_lstNavigation, nIndex - 1);
}

// The element of a child id; bView for child 1 while a view is open.
CQelPWinUIBaseObject* CQelPWinUITiles::GetAccElement(const VARIANT& varChild, BOOL& bView) const {
    bView = FALSE;
    if (varChild.vt != VT_I4 || varChild.lVal <= 0) return NULL;
    if (m_pViewWnd != NULL && varChild.lVal == 1) {
        bView = TRUE;
        return NULL;
    }
    return GetAccChild(varChild.lVal);
}

HRESULT CQelPWinUITiles::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = (long)m_lstNavigation.GetCount() + (m_pViewWnd != NULL ? 1 : 0);
    return S_OK;
}

HRESULT CQelPWinUITiles::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (varChild.lVal != 1 || m_pViewWnd == NULL || m_pViewWnd->GetSafeHwnd() == NULL) return S_FALSE;
    return AccessibleObjectFromWindow(m_pViewWnd->GetSafeHwnd(), (DWORD)OBJID_CLIENT, QEL_IID_IAccessible,
                                      (void**)ppdispChild);
}

// Answers a string of a child: S_FALSE for an empty one.
static HRESULT AnswerString(const CString& str, BSTR* psz) {
    if (str.IsEmpty()) return S_FALSE;
    *psz = str.AllocSysString();
    return S_OK;
}

HRESULT CQelPWinUITiles::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    *pszName = NULL;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (IsSelf(varChild)) {
        CString str = m_strCaption;
        if (str.IsEmpty() && IsLive(m_pWndOwner)) {
            m_pWndOwner->GetWindowText(str);
            if (str.IsEmpty()) str = _T("WinUITiles");
        }
        return AnswerString(str, pszName);
    }
    BOOL bView = FALSE;
    const CQelPWinUIBaseObject* p = GetAccElement(varChild, bView);
    return p != NULL ? AnswerString(p->GetAccName(), pszName) : S_FALSE;
}

HRESULT CQelPWinUITiles::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    *pszValue = NULL;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    BOOL bView = FALSE;
    const CQelPWinUIBaseObject* p = GetAccElement(varChild, bView);
    if (p == NULL) return S_FALSE;
    CString str = p->GetAccValue();
    const CQelPWinUITile* pTile = DYNAMIC_DOWNCAST(CQelPWinUITile, (CObject*)p);
    if (str.IsEmpty() && pTile != NULL && pTile->GetBadgeNumber() >= 0) str.Format(_T("%d"), pTile->GetBadgeNumber());
    return AnswerString(str, pszValue);
}

HRESULT CQelPWinUITiles::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    if (pszDescription == NULL) return E_INVALIDARG;
    *pszDescription = NULL;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (IsSelf(varChild)) return AnswerString(_T("WinUITiles Table"), pszDescription);
    BOOL bView = FALSE;
    const CQelPWinUIBaseObject* p = GetAccElement(varChild, bView);
    if (p == NULL) return S_FALSE;
    CString str = p->GetAccDescription();
    const CQelPWinUITile* pTile = DYNAMIC_DOWNCAST(CQelPWinUITile, (CObject*)p);
    if (str.IsEmpty() && pTile != NULL) str = pTile->GetText();
    return AnswerString(str, pszDescription);
}

// A number of the surface (lSelf) or of a child's element (pfn) as VT_I4.
HRESULT CQelPWinUITiles::AnswerLong(const VARIANT& varChild, VARIANT* pvar, long lSelf,
                                    long (CQelPWinUIBaseObject::*pfn)() const) const {
    if (pvar == NULL) return E_INVALIDARG;
    ::VariantInit(pvar);
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    long lValue = lSelf;
    if (!IsSelf(varChild)) {
        BOOL bView = FALSE;
        const CQelPWinUIBaseObject* p = GetAccElement(varChild, bView);
        if (p == NULL) return S_FALSE;
        lValue = (p->*pfn)();
    }
    pvar->vt = VT_I4;
    pvar->lVal = lValue;
    return S_OK;
}

HRESULT CQelPWinUITiles::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    return AnswerLong(varChild, pvarRole, ROLE_SYSTEM_TABLE, &CQelPWinUIBaseObject::GetAccRole);
}

HRESULT CQelPWinUITiles::get_accState(VARIANT varChild, VARIANT* pvarState) {
    return AnswerLong(varChild, pvarState, 0, &CQelPWinUIBaseObject::GetAccState);
}

HRESULT CQelPWinUITiles::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    *pszDefaultAction = NULL;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    BOOL bView = FALSE;
    const CQelPWinUIBaseObject* p = GetAccElement(varChild, bView);
    return p != NULL ? AnswerString(p->GetAccDefaultAction(), pszDefaultAction) : S_FALSE;
}

HRESULT CQelPWinUITiles::accSelect(long flagsSelect, VARIANT varChild) {
    if ((flagsSelect & (SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) == 0) return S_FALSE;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    BOOL bView = FALSE;
    CQelPWinUIBaseObject* p = GetAccElement(varChild, bView);
    if (p == NULL) return S_FALSE;
    SetFocusedObject(p);
    return S_OK;
}

HRESULT CQelPWinUITiles::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (!IsLive(m_pWndOwner)) return S_FALSE;
    CRect rect;
    if (IsSelf(varChild)) {
        ::GetWindowRect(m_pWndOwner->GetSafeHwnd(), &rect);
    } else {
        BOOL bView = FALSE;
        const CQelPWinUIBaseObject* p = GetAccElement(varChild, bView);
        if (bView && m_pViewWnd->GetSafeHwnd() != NULL) {
            m_pViewWnd->GetWindowRect(&rect);
        } else if (p != NULL) {
            rect = (CRect)p->m_rect;
            m_pWndOwner->ClientToScreen(&rect);
        } else {
            return S_FALSE;
        }
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CQelPWinUITiles::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChild);
    const POINT ptScreen = {xLeft, yTop};
    HWND hwnd = ::WindowFromPoint(ptScreen);
    if (m_pViewWnd != NULL && hwnd != NULL && hwnd == m_pViewWnd->GetSafeHwnd()) {
        IDispatch* pDisp = NULL;
        if (FAILED(AccessibleObjectFromWindow(hwnd, (DWORD)OBJID_CLIENT, QEL_IID_IAccessible, (void**)&pDisp)) ||
            pDisp == NULL)
            return S_FALSE;
        pvarChild->vt = VT_DISPATCH;
        pvarChild->pdispVal = pDisp;
        return S_OK;
    }
    if (!IsLive(m_pWndOwner) || hwnd != m_pWndOwner->GetSafeHwnd()) return S_FALSE;
    POINT pt = ptScreen;
    ::ScreenToClient(hwnd, &pt);
    pvarChild->vt = VT_I4;
    pvarChild->lVal = GetAccChildIndex(HitTestElement(CQelPPoint(pt.x, pt.y)));
    return S_OK;
}

HRESULT CQelPWinUITiles::accDoDefaultAction(VARIANT varChild) {
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    BOOL bView = FALSE;
    CQelPWinUIBaseObject* p = GetAccElement(varChild, bView);
    return p != NULL && OnClickObject(p) ? S_OK : S_FALSE;
}

// ---------------------------------------------------------------------------
// CQelPWinUITilesCtrl

IMPLEMENT_DYNCREATE(CQelPWinUITilesCtrl, CQelPBaseVisualCtrl)

CQelPWinUITilesCtrl::CQelPWinUITilesCtrl() : m_pTiles(new CQelPWinUITiles) {}

// The window goes first: its destruction still reaches the surface.
CQelPWinUITilesCtrl::~CQelPWinUITilesCtrl() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
    delete m_pTiles;
}

CWnd* CQelPWinUITilesCtrl::BindVisualObject() { return m_pTiles->SetOwner(this, FALSE); }

void CQelPWinUITilesCtrl::OnBeforeDestroyWindow() { m_pTiles->OnCancelMode(); }

BOOL CQelPWinUITilesCtrl::CopyToClipboard() {
    return CQelPVisualContainer::CopyBitmapToClipboard(ExportClientToBitmap());
}

BOOL CQelPWinUITilesCtrl::ExportToFile(LPCTSTR lpszPath) {
    if (lpszPath == NULL) return FALSE;
    return CQelPVisualContainer::SaveBitmapToFile(ExportClientToBitmap(), lpszPath);
}

LRESULT CQelPWinUITilesCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == QelM_CHANGEVISUALMANAGER) {
        m_pTiles->OnChangeVisualManager();
        return 0;
    }
    return CQelPBaseVisualCtrl::WindowProc(message, wParam, lParam);
}
