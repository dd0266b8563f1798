#include <windows.h>

#include <oleacc.h>

#include "CQelPDrawManager.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPTextGaugeImpl.h"
#include "QelGlobalData.h"

namespace {
// The DC a GDI manager is bound to (null when unbound), read through a member
// pointer of a derived class: the manager publishes only the DC of a pass.
struct GdiBinding : CQelPGraphicsManagerGDI {
    static CDC* BoundDC(const CQelPGraphicsManagerGDI* p) { return p->*(&GdiBinding::m_pDC); }
    static BOOL DoubleBuffer(const CQelPGraphicsManagerGDI* p) { return p->*(&GdiBinding::m_bDoubleBuffer); }
};
}  // namespace

IMPLEMENT_DYNCREATE(CQelPTextGaugeImpl, CQelPStaticGaugeImpl)

CQelPTextGaugeImpl::CQelPTextGaugeImpl() : CQelPStaticGaugeImpl(NULL) {
    drawFlags = 2;
    SetGaugeText(CString(), CQelPColor(0.0, 0.0, 0.0, 1.0), FALSE);
}

CQelPTextGaugeImpl::CQelPTextGaugeImpl(LPCTSTR lpszText, const CQelPColor& clrText, CQelPVisualContainer* pContainer)
    : CQelPStaticGaugeImpl(pContainer) {
    drawFlags = 2;
    SetGaugeText(lpszText != NULL ? CString(lpszText) : CString(), clrText, FALSE);
}

HRESULT CQelPTextGaugeImpl::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_FALSE;
    CString str = GetName();
    if (str.IsEmpty()) str = text;
    if (str.IsEmpty()) return S_FALSE;
    *pszName = str.AllocSysString();
    return S_OK;
}

HRESULT CQelPTextGaugeImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    const HRESULT hr = CQelPStaticGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK) {
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_STATICTEXT;
    }
    return hr;
}

void CQelPTextGaugeImpl::UpdateTextBrushes(const CQelPBrush& br, BOOL bForce) {
    if (!br.IsEmpty() || bForce) {
        brText = br;
        brTextHighlighted = br;
        if (!br.IsEmpty()) {
            double h = 0.0, s = 0.0, l = 0.0;
            CQelPDrawManager::RgbToHls((COLORREF)brTextHighlighted.GetColor(), &h, &s, &l);
            brTextHighlighted.MakeLighter(s < 0.99 ? 0.3 : 0.6);
        }
    }
    if (textFormat.GetFontFamily().IsEmpty()) {
        InitLabelFormat(textFormat, TRUE);
    }
}

void CQelPTextGaugeImpl::SetGaugeText(const CString& strText, const CQelPColor& clrText, BOOL bRedraw) {
    text = strText;
    if (!clrText.IsEmpty()) UpdateTextBrushes(CQelPBrush(clrText, 1.0), FALSE);
    SetDirty(TRUE);
    if (bRedraw) Redraw();
}

void CQelPTextGaugeImpl::SetGaugeText(const CString& strText, const CQelPBrush& br, BOOL bRedraw) {
    text = strText;
    UpdateTextBrushes(br, TRUE);
    SetDirty(TRUE);
    if (bRedraw) Redraw();
}

void CQelPTextGaugeImpl::SetTextBrush(const CQelPBrush& br) {
    UpdateTextBrushes(br, TRUE);
    SetDirty();
}

void CQelPTextGaugeImpl::SetTextFormat(const CQelPTextFormat& tf) {
    textFormat = tf;
    SetDirty();
}

void CQelPTextGaugeImpl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL || m_rect.IsRectEmpty() || !m_bIsVisible || text.IsEmpty() || (dwFlags & drawFlags) == 0) return;
    const CQelPRect r = GetDrawRect();
    pGM->FillRectangle(r, brFill);

    const CQelPBrush& br = flashPhase ? brTextHighlighted : brText;
    UpdateTextBrushes(CQelPBrush(), FALSE);

    CQelPRect rectText = r;
    const BOOL bScrolled = scrollOffset != 0.0;
    const BOOL bClipWasOn = textFormat.IsClipText();
    // The GDI back end lets the element clip inside the clip of the paint and
    // puts that clip back afterwards; other back ends have no clip to read and
    // release theirs.
    CQelPGraphicsManagerGDI* pGdi = DYNAMIC_DOWNCAST(CQelPGraphicsManagerGDI, pGM);
    HDC hdcClip = pGdi != NULL && pGdi->GetDrawDC() != NULL ? pGdi->GetDrawDC()->GetSafeHdc() : NULL;
    HRGN hrgnSaved = NULL;
    if (bScrolled) {
        if (scrollHorizontal) {
            rectText.left -= scrollOffset;
            rectText.right -= scrollOffset;
        } else {
            rectText.top -= scrollOffset;
            rectText.bottom -= scrollOffset;
        }
        if (bClipWasOn) textFormat.SetClipText(FALSE);
        if (hdcClip != NULL) {
            hrgnSaved = ::CreateRectRgn(0, 0, 0, 0);
            if (::GetClipRgn(hdcClip, hrgnSaved) != 1) {
                ::DeleteObject(hrgnSaved);
                hrgnSaved = NULL;
            }
            pGM->SetClipRect(r, hrgnSaved != NULL ? RGN_AND : RGN_COPY);
        } else {
            pGM->SetClipRect(r, RGN_COPY);
        }
    }

    pGM->DrawText(text, rectText, textFormat, br);

    if (bScrolled) {
        if (hdcClip != NULL) {
            ::SelectClipRgn(hdcClip, hrgnSaved);
            if (hrgnSaved != NULL) ::DeleteObject(hrgnSaved);
        } else {
            pGM->ReleaseClipArea();
        }
        if (bClipWasOn) textFormat.SetClipText(TRUE);
    }

    pGM->DrawRectangle(r, brOutline, GetScaleRatioMid(), NULL);
    SetDirty(FALSE);
}

void CQelPTextGaugeImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPStaticGaugeImpl::CopyFrom(src);
    const CQelPTextGaugeImpl* p = DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    text = p->text;
    brText = p->brText;
    brTextHighlighted = p->brTextHighlighted;
    textFormat = p->textFormat;
}

void CQelPTextGaugeImpl::OnScaleRatioChanged(const CQelPSize&) {
    textFormat.Scale((m_sizeScaleRatio.width + m_sizeScaleRatio.height) / 2.0);
    SetDirty(TRUE);
}

CQelPSize CQelPTextGaugeImpl::GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl*) {
    if (pGM == NULL) return CQelPSize();
    UpdateTextBrushes(CQelPBrush(), FALSE);
    return pGM->GetTextSize(text, textFormat);
}

CQelPSize CQelPTextGaugeImpl::GetContentSize(CQelPGraphicsManager* pGM) {
    if (pGM == NULL) return CQelPSize();
    double dblLimit = 0.0;
    if (textFormat.IsWordWrap()) {
        dblLimit = m_rect.Width();
        if (dblLimit <= 0.0) return CQelPSize();
    }
    UpdateTextBrushes(CQelPBrush(), FALSE);

    CQelPGraphicsManagerGDI* pGdi = DYNAMIC_DOWNCAST(CQelPGraphicsManagerGDI, pGM);
    if (pGdi == NULL || pGdi->GetDrawDC() != NULL || GdiBinding::BoundDC(pGdi) != NULL)
        return pGM->GetTextSize(text, textFormat, dblLimit);

    // An unbound GDI manager measures on a screen DC and is left unbound again.
    CDC* pOldDC = GdiBinding::BoundDC(pGdi);
    const BOOL bOldDoubleBuffer = GdiBinding::DoubleBuffer(pGdi);
    CClientDC dc(NULL);
    pGM->BindDC(&dc, FALSE);
    const CQelPSize size = pGM->GetTextSize(text, textFormat, dblLimit);
    pGM->BindDC(pOldDC, bOldDoubleBuffer);
    return size;
}
