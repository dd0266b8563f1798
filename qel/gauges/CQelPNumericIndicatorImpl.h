// CQelPNumericIndicatorImpl: a gauge that shows one number in a row of equal
// cells, as text in a text format (style 0) or as seven-segment digits drawn
// by a CQelPDigit8 (the digital style; every style other than 0 is laid out
// and drawn as digital). Cells fill from the right; a value too long for its
// cells shows dashes (fewer than 5 cells) or "Error". It draws in the dynamic
// pass only. The analog clock shows its day of the month through one.
//
// CQelPNumericIndicatorColors: the seven brushes of an indicator.
#pragma once
#include "CQelPDigit.h"
#include "CQelPGaugeImpl.h"

struct CQelPNumericIndicatorColors {
    // The default set of a style: 0 text, any other value digital.
    explicit CQelPNumericIndicatorColors(int nStyle = 0);

    CQelPBrush brFill;       // background ("FILL_BRUSH")
    CQelPBrush brOutline;    // frame ("FILL_OUTLINE")
    CQelPBrush brSeparator;  // lines between cells ("SEPARATOR_BRUSH")
    CQelPBrush brDigit;      // integer digits, overflow text ("DIGIT_BRUSH")
    CQelPBrush brDecimal;    // digits after the point ("DECIMAL_BRUSH")
    CQelPBrush brSign;       // sign ("SIGN_BRUSH")
    CQelPBrush brDot;        // decimal point ("DOT_BRUSH")
};

class CQelPNumericIndicatorImpl : public CQelPGaugeImpl {
    DECLARE_DYNCREATE(CQelPNumericIndicatorImpl)
public:
    enum Style { StyleText = 0, StyleDigital = 1 };
    // Character kinds handed to DrawChar.
    enum Kind { KindDigit = 0, KindDecimal, KindPoint, KindSign, KindOverflow };

    CQelPNumericIndicatorImpl(int nStyle = StyleText, CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPNumericIndicatorImpl();

    void SetStyle(int nStyle);
    int GetStyle() const { return style; }
    // Sets the value of data object 0 (hides the gauge's pointer-indexed form).
    BOOL SetValue(double dblValue, BOOL bRedraw = FALSE);
    void SetTextFormat(const CQelPTextFormat& tf);
    const CQelPTextFormat& GetTextFormat() const { return textFormat; }
    void SetCells(int n);
    void SetDecimals(int n);
    void SetSeparatorWidth(int n);
    void SetDrawSign(BOOL b);
    void SetDrawDecimalPoint(BOOL b);
    void SetDrawLeadingZeros(BOOL b);
    int GetCells() const { return cells; }
    int GetDecimals() const { return decimals; }
    int GetSeparatorWidth() const { return separatorWidth; }
    BOOL IsDrawSign() const { return drawSign; }
    BOOL IsDrawDecimalPoint() const { return drawDecimalPoint; }
    BOOL IsDrawLeadingZeros() const { return drawLeadingZeros; }
    const CQelPNumericIndicatorColors& GetColors() const { return colors; }
    void SetColors(const CQelPNumericIndicatorColors& c) {
        colors = c;
        SetDirty();
    }
    CQelPSize GetMargins() const { return CQelPSize(marginX, marginY); }
    const CQelPDigit* GetDigit() const { return digit; }
    BOOL IsDigital() const { return style != StyleText; }

    // The printf format and the text the value shows as; bOverflow when the
    // text was replaced by dashes or "Error".
    void FormatValue(CString& strFormat, CString& strText, BOOL& bOverflow) const;

    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) override {
        return GetDefaultSize(pGM);
    }
    CQelPSize GetDefaultSize(CQelPGraphicsManager* pGM);

    virtual void DrawFrame(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void DrawSeparator(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void DrawChar(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, const CQelPRect& rectCell, TCHAR ch,
                          int nCell, int nKind);

protected:
    const CQelPBrush& BrushOfKind(int nKind) const;

    int cells;              // character cells
    int decimals;           // digits after the point (negative counts as 0)
    int separatorWidth;     // unscaled width of the line between cells, 0 none
    BOOL drawSign;          // negative values keep their sign
    BOOL drawDecimalPoint;  // the point is shown
    BOOL drawLeadingZeros;  // the number is padded with zeros
    CQelPNumericIndicatorColors colors;
    int style;  // Style
    CQelPTextFormat textFormat;
    CQelPDigit8* digit;  // owned renderer of the digital style
    double marginX;      // unscaled margins
    double marginY;
};
