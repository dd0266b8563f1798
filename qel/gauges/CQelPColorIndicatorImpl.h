// CQelPColorIndicatorImpl: a lamp. An ellipse or a rectangle filled with a
// colour set, square unless stretched, that flashes by switching to a copy of
// its colours lightened by 0.3 (kept up to date by UpdateFlashColors).
#pragma once
#include "CQelPStaticGaugeImpl.h"
#include "QelStaticGaugeColors.h"

class CQelPColorIndicatorImpl : public CQelPStaticGaugeImpl {
    DECLARE_DYNCREATE(CQelPColorIndicatorImpl)
public:
    enum Style { Ellipse = 0, Rectangle = 1 };

    CQelPColorIndicatorImpl(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPColorIndicatorImpl() {}

    void UpdateFlashColors();
    void SetColors(const CQelPColorIndicatorColors& c) {
        colors = c;
        UpdateFlashColors();
        SetDirty();
    }
    const CQelPColorIndicatorColors& GetColors() const { return colors; }
    const CQelPColorIndicatorColors& GetFlashColors() const { return flashColors; }
    void SetStyle(int nStyle) {
        style = nStyle;
        SetDirty();
    }
    int GetStyle() const { return style; }
    void SetStretched(BOOL b) {
        stretched = b;
        SetDirty();
    }
    BOOL IsStretched() const { return stretched; }
    // The lamp's rectangle inside the element rectangle.
    CQelPRect GetLampRect(const CQelPRect& rect) const;

    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) override {
        return CQelPSize(15.0 * m_sizeScaleRatio.width, 15.0 * m_sizeScaleRatio.height);
    }
    void SetOpacity(double dblOpacity, BOOL bRedraw = FALSE) override;

protected:
    CQelPColorIndicatorColors colors;
    CQelPColorIndicatorColors flashColors;  // colors lightened by 0.3
    int style;                              // Style
    BOOL stretched;                         // FALSE keeps the lamp square
};
