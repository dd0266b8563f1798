// CQelPKnob: a rotary control built on the circular gauge. Its body is a small
// disc in the middle with the scale's ticks, ranges and labels around it and a
// single pointer that marks the value on the body. The user turns it by
// dragging or with the rotate gesture; the gesture moves the value along the
// scale's sweep and never past its ends. Labels are text, or frames of a
// horizontal image strip (one frame per labelled tick).
//
// CQelPKnobPointer: the knob's pointer (dot, bar or arrow through the centre).
#pragma once
#include "CQelPCircularGaugeImpl.h"

class CQelPKnobPointer : public CQelPGaugeDataObject {
    DECLARE_DYNCREATE(CQelPKnobPointer)
public:
    enum Style { Dot = 0, Bar, Arrow };

    CQelPKnobPointer(const CQelPBrush& brFill = CQelPBrush(), const CQelPBrush& brOutline = CQelPBrush(),
                     int nStyle = Dot, double dblOffsetFromCenter = 0.0, double dblWidth = 0.0);
    virtual ~CQelPKnobPointer() {}

    void CopyFrom(const CQelPVisualDataObject& src) override;
    BOOL IsCircle() const override { return style == Dot; }
    // Where a bar starts, as a fraction of the radius: at least 0.5, at most 1.
    double GetEffectiveOffset() const;

    double offsetFromCenter;  // fraction of the radius where a bar starts
    double width;             // unscaled width; 0: the style's own width
    int style;                // Style
};

class CQelPKnob : public CQelPCircularGaugeImpl {
    DECLARE_DYNCREATE(CQelPKnob)
public:
    CQelPKnob(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPKnob() {}

    // Replaces the one pointer, keeping its value (scale 0's start when there
    // was none); nothing without scale 0.
    void SetPointer(const CQelPKnobPointer& pointer, BOOL bRedraw = FALSE);
    void SetKnobTheme(int nTheme);
    // The label strip: frame width 0 makes labels text again.
    void SetLabelImage(const CQelPImage& image, double dblFrameWidth, double dblHeight = 0.0,
                       const CQelPSize& sizeMargins = CQelPSize(), BOOL bScaleByDpi = FALSE);
    double GetLabelImageFrameWidth() const { return labelImageFrameWidth; }

    CQelPSize GetMinSize() const override { return CQelPSize(20.0, 20.0); }
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    BOOL GetGestureConfig(CQelPGestureConfig* pConfig) override;
    BOOL OnGestureRotate(const CQelPPoint& pt, double dblAngle) override;
    void OnChangeVisualManager() override;
    CQelPSize GetTextLabelSize(CQelPGraphicsManager* pGM, const CString& strText, const CQelPTextFormat& tf) override;
    void OnDrawTickMarkTextLabel(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, const CQelPRect& rect,
                                 const CString& strLabel, double dblValue, int nScale,
                                 const CQelPBrush& brText) override;
    void CreatePointerPoints(double dblRadius, CQelPPointsArray& points, int nPointer, BOOL bShadow) override;

protected:
    CQelPImage labelImage;        // strip of label pictures
    double labelImageFrameWidth;  // width of one frame; 0: labels are text
    double labelImageHeight;      // frame height; 0: taken from the image
    CQelPSize labelImageMargins;  // margin on each side of a picture when measured
    BOOL scaleLabelImageByDpi;    // the strip follows the screen DPI
};
