// CQelPSwitchImpl: an on/off switch drawn as a static gauge element: a track,
// a thumb at one end (right or bottom when on), an optional label beside the
// thumb and optional track and thumb images. A click, the space bar or the
// arrow keys along its direction toggle it and notify the owner with
// QelM_ON_GAUGE_CLICK; it answers accessibility queries as a check button.
//
// A switch whose width is at least its height is horizontal, one whose height
// is at least its width vertical (a square is both). A disabled switch draws
// its brushes at 40 % of their opacity (the visual object's enabled state,
// SetEnabled). The switch counts as focused only inside a focused window of
// the class CQelPSwitchCtrl; there is no such window here, so drawFocus stays
// FALSE unless a caller sets it.
#pragma once
#include "CQelPImage.h"
#include "CQelPStaticGaugeImpl.h"
#include "CQelPStrokeStyle.h"
#include "QelStaticGaugeColors.h"

class CQelPSwitchImpl : public CQelPStaticGaugeImpl {
    DECLARE_DYNCREATE(CQelPSwitchImpl)
public:
    CQelPSwitchImpl(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPSwitchImpl() {}

    BOOL IsOn() const { return isOn; }
    void SetOn(BOOL bOn, BOOL bRedraw = FALSE);
    int GetStyle() const { return style; }
    void SetStyle(int nStyle) {
        style = nStyle;
        SetDirty();
    }
    void SetLabels(const CString& strOff, const CString& strOn) {
        labelOff = strOff;
        labelOn = strOn;
        SetDirty();
    }
    const CString& GetLabelOn() const { return labelOn; }
    const CString& GetLabelOff() const { return labelOff; }
    void SetDrawLabel(BOOL b) {
        drawLabel = b;
        SetDirty();
    }
    BOOL IsDrawLabel() const { return drawLabel; }
    void SetDrawFocus(BOOL b) { drawFocus = b; }
    void SetColors(const CQelPSwitchColors& c) {
        colors = c;
        SetDirty();
    }
    const CQelPSwitchColors& GetColors() const { return colors; }
    void SetTextFormat(const CQelPTextFormat& tf) {
        textFormat.Destroy();
        textFormat = tf;
        SetDirty();
    }
    const CQelPTextFormat& GetTextFormat() const { return textFormat; }
    BOOL IsHorizontal() const { return m_rect.Width() >= m_rect.Height(); }
    BOOL IsVertical() const { return m_rect.Height() >= m_rect.Width(); }
    // The track, label and thumb rectangles of the current state, without a
    // track image kept at its natural size.
    void GetLayout(CQelPRect& rectTrack, CQelPRect& rectLabel, CQelPRect& rectThumb, double& margin,
                   double& thumbSize) const;

    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) override;
    void OnClick(const CQelPPoint& pt) override;

    virtual void OnDrawTrack(CQelPGraphicsManager* pGM, const CQelPRect& rect, double margin, double thumbSize);
    virtual void OnDrawLabel(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void OnDrawThumb(CQelPGraphicsManager* pGM, const CQelPRect& rect, double cornerRadius);

protected:
    // The label and thumb rectangles, the margin and the thumb's extent inside
    // the track rectangle R.
    void LayoutInTrack(const CQelPRect& R, CQelPRect& rectLabel, CQelPRect& rectThumb, double& margin,
                       double& thumbSize) const;
    // TRUE when the owner window is a switch control (CQelPSwitchCtrl by its
    // run-time class name) with a handle and the focus.
    BOOL IsOwnerFocused() const;
    // Draws an image into a rectangle, stretched or at its natural size.
    void DrawImageIn(CQelPGraphicsManager* pGM, const CQelPImage& image, const CQelPRect& rect);
    // A brush as the current enabled state draws it (40 % opacity when disabled).
    CQelPBrush Look(const CQelPBrush& br) const;

    CQelPSwitchColors colors;
    BOOL isOn;
    int style;  // 0..5, the shape of track and thumb
    BOOL drawLabel;
    BOOL drawFocus;
    CString labelOn;
    CString labelOff;
    CQelPTextFormat textFormat;
    CQelPStrokeStyle focusStrokeStyle;
    BOOL stretchImages;  // images fill their rectangle
    CQelPImage imageOn;
    CQelPImage imageOff;
    BOOL hideThumbOn;
    BOOL hideThumbOff;
    CQelPImage imageThumb;
};
