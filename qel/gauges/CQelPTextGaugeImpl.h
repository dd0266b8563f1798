// CQelPTextGaugeImpl: the static gauge element that shows one line (or a
// wrapped block) of text in its rectangle: the text, its brush, a lighter
// brush derived from it for the flash phase, and a text format. The format
// stays empty until its first use, when it becomes the library's bold font
// centred both ways. It draws in the container's dynamic pass (draw flags 2),
// so a new text shows without rebuilding the container's cached static image.
// A scrolling text is drawn shifted by the scroll offset and clipped to the
// element inside whatever clip the paint had set.
#pragma once
#include "CQelPStaticGaugeImpl.h"
#include "CQelPTextFormat.h"

class CQelPTextGaugeImpl : public CQelPStaticGaugeImpl {
    DECLARE_DYNCREATE(CQelPTextGaugeImpl)
public:
    // Dynamic creation: opaque black text, no container.
    CQelPTextGaugeImpl();
    CQelPTextGaugeImpl(LPCTSTR lpszText, const CQelPColor& clrText, CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPTextGaugeImpl() {}

    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) override;
    CQelPSize GetContentSize(CQelPGraphicsManager* pGM) override;

    // An empty colour keeps the text brush (the console's call).
    void SetGaugeText(const CString& strText, const CQelPColor& clrText, BOOL bRedraw = FALSE);
    // The brush replaces the text brush even when it is empty.
    void SetGaugeText(const CString& strText, const CQelPBrush& brText, BOOL bRedraw = FALSE);
    void SetTextBrush(const CQelPBrush& br);
    void SetTextFormat(const CQelPTextFormat& tf);

    const CString& GetGaugeText() const { return text; }
    const CQelPBrush& GetTextBrush() const { return brText; }
    const CQelPBrush& GetTextHighlightedBrush() const { return brTextHighlighted; }
    const CQelPTextFormat& GetTextFormat() const { return textFormat; }

protected:
    void UpdateTextBrushes(const CQelPBrush& br, BOOL bForce);

    CString text;
    CQelPBrush brText;
    CQelPBrush brTextHighlighted;
    CQelPTextFormat textFormat;
};
