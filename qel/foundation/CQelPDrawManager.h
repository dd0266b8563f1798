// The library's painter. Drawing code makes one on the stack around the device
// context it paints on, calls its operations and lets it go; it keeps nothing
// but that device context.
//
// Two halves: gradients and alpha-aware shapes (drawn once into an off-screen
// 32-bit DIB section and blended once), and the colour arithmetic every look
// derives its palette from, with per-pixel effects and drop shadows.
//
// Off-screen pixels are 0xAARRGGBB words with premultiplied colour; a COLORREF
// becomes a pixel by exchanging its red and blue bytes. The truncations and
// roundings of the colour routines are part of their contract: whole palettes
// are computed from one accent colour through them.
#pragma once
#include <afxwin.h>

#include <cmath>
#include <cstdint>

#include "QelNoColor.h"

// Recolouring by hue (tag colours, image strips): a colour counts as the source
// hue when its hue lies closer than this to the source colour's hue (hues run
// 0..1 round the colour circle, as RgbToHls gives them).
const double QelHueTolerance = 0.2;

// Pi, for the angles of the drawing code.
inline constexpr double QelPi = 3.14159265358979323846;

// The nearest integer, halves going up.
inline int QelRoundHalfUp(double v) { return (int)std::floor(v + 0.5); }

// A colour channel cut into 0..255, truncated toward zero.
inline BYTE QelClampByte(double v) { return (BYTE)(v < 0 ? 0 : (v > 255 ? 255 : (int)v)); }

// Process-wide draw-on-glass flag: while it is set, gradient fills are made
// opaque (alpha 255) so that they survive on DWM glass.
extern BOOL g_bDrawOnGlass;

class CQelPDrawManager : public CObject {
public:
    explicit CQelPDrawManager(CDC& dc);

    // ---- gradients ----------------------------------------------------------
    void FillGradient(CRect rect, COLORREF colorStart, COLORREF colorFinish, BOOL bHorz = TRUE,
                      int nStartFlatPercentage = 0, int nEndFlatPercentage = 0);
    // The GDI fill behind FillGradient: 64 bands, each with its own brush.
    void FillGradientStepped(CRect rect, COLORREF colorStart, COLORREF colorFinish, BOOL bHorz,
                             int nStartFlatPercentage, int nEndFlatPercentage);
    void FillGradientByAngle(CRect rect, COLORREF colorStart, COLORREF colorFinish, int nAngle);
    void FillSplitGradient(CRect rect, COLORREF color1Start, COLORREF color1Finish, COLORREF color2Start,
                           COLORREF color2Finish, BOOL bHorz = TRUE, int nPercentage = 50);
    static void FillTwoPartGradient(CDC* pDC, CRect rect, COLORREF color1Start, COLORREF color1Finish,
                                    COLORREF color2Start, COLORREF color2Finish);
    static void DrawTwoPartGradientFrame(CDC* pDC, CRect rect, COLORREF color1Start, COLORREF color1Finish,
                                         COLORREF color2Start, COLORREF color2Finish);

    // ---- shapes (colour -1: none) --------------------------------------------
    void DrawRect(CRect rect, COLORREF clrFill, COLORREF clrLine);
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF clrLine, int nStyle = 0);
    void DrawLineAntiAliased(double x1, double y1, double x2, double y2, COLORREF clrLine, int nStyle = 0);
    void DrawEllipse(CRect rect, COLORREF clrFill, COLORREF clrLine, int nStyle = 0);
    void DrawArc(CRect rect, double dblStartAngle, double dblFinishAngle, BOOL bClockwise, COLORREF clrLine,
                 int nStyle = 0);
    void DrawCheckMark(CRect rect, COLORREF clr, int nWidth);
    void DrawFocusRect(CRect rect, COLORREF clr);

    // Whether point nIndex of a shape drawn with dash style nStyle is left out.
    static BOOL IsDashGap(int nStyle, int nIndex);
    // atan2(y, x), with -pi for y = 0 and x < 0 and 0 for y = 0 otherwise.
    static double ComputeAngle(double x, double y);

    // ---- bitmaps ------------------------------------------------------------
    // A 32-bit BI_RGB DIB section; a positive height is bottom-up, a negative
    // one top-down. NULL when the width is not positive or the height is 0.
    static HBITMAP CreateBitmap32(CSize size, void** ppBits);
    static HBITMAP CreateBitmap24(CSize size, void** ppBits);
    // A new 32-bit copy; clrTransparent (-1: none) becomes fully transparent,
    // all else opaque, unless the source is a 32-bit DIB already.
    static HBITMAP CreateBitmap32FromBitmap(HBITMAP hBitmap, COLORREF clrTransparent = QelNoColor);
    static void AlphaBlendOrCopy(CDC& dcDest, const CRect& rectDest, CDC& dcSrc, const CRect& rectSrc,
                                 BYTE nOpacity = 255);
    // Alpha blending is bound (msimg32) and the system is not Windows 9x.
    static BOOL IsAlphaBlendAvailable();

    // ---- colour arithmetic (pure) ---------------------------------------------
    static void RgbToHls(COLORREF rgb, double* H, double* S, double* L);
    static COLORREF HlsToRgb(double H, double L, double S);
    static double HueToRgb(double m1, double m2, double h);
    static COLORREF HlsToRgbDegrees(double H, double L, double S);
    static int HueToRgbDegrees(float m1, float m2, float h);
    static void RgbToHsv(COLORREF rgb, double* H, double* S, double* V);
    static COLORREF HsvToRgb(double H, double S, double V);
    static COLORREF DarkenColor(COLORREF color, double dblRatio, BOOL bIgnoreSaturation = FALSE);
    static COLORREF LightenColor(COLORREF color, double dblRatio, BOOL bIgnoreSaturation = FALSE);
    static COLORREF SetColorLightness(COLORREF color, double dblLightness);
    static BOOL IsDarkColor(COLORREF color);
    static BOOL IsLightColor(COLORREF color);
    static BOOL IsVeryLightColor(COLORREF color);
    static COLORREF InterpolateColor(COLORREF colorFrom, COLORREF colorTo, double dblFraction);
    static COLORREF ScaleColorPercent(COLORREF color, int nPercent);
    static COLORREF MixColors(COLORREF color1, COLORREF color2, int nPercent);
    static COLORREF ScaleColorChannels(COLORREF color, double dblRed, double dblGreen, double dblBlue);
    static COLORREF MixColorsWeighted(COLORREF color1, COLORREF color2, double dblLightness, int nWeight1,
                                      int nWeight2);
    static double FractionalPart(double x);

    // ---- pixel effects on the manager's DC ------------------------------------
    BOOL HighlightRect(CRect rect, int nPercentage = -1, COLORREF clrTransparent = QelNoColor, int nTolerance = 0,
                       COLORREF clrBlend = QelNoColor);
    BOOL GrayRect(CRect rect, int nPercentage = -1, COLORREF clrTransparent = QelNoColor,
                  COLORREF clrDisabled = QelNoColor);
    void FillAlpha(const CRect& rect, BYTE bAlpha = 255);
    void MirrorRect(CRect rect, BOOL bHorz = TRUE);
    void DrawRotated(CRect rect, CDC& dcSrc, BOOL bClockwise);
    BOOL DrawShadow(CRect rect, int nDepth, int iMinBrightness = 100, int iMaxBrightness = 50,
                    CBitmap* pBmpSaveBottom = NULL, CBitmap* pBmpSaveRight = NULL, COLORREF clrBase = QelNoColor,
                    BOOL bRightShadow = TRUE);

    // ---- alpha helpers on 32-bit bitmaps ---------------------------------------
    static void SetBitmapAlpha(HBITMAP hBitmap, const CRect& rect, BYTE bAlpha);
    static void MakeBitmapColorTransparent(HBITMAP hBitmap, const CRect& rect, COLORREF clr);
    static HBITMAP CreateShadowBitmap(int nDepth, COLORREF clrBase, int nMinPercent, int nMaxPercent,
                                      double dblSharpness = 1.0, double dblColorFactor = 1.0);
    static void SetAlphaPixel(COLORREF* pBits, const CRect& rect, int nDepth, int x, int y, int nPercent,
                              COLORREF clrBase, BOOL bLeftShadow);

    // COLORREF <-> premultiplied-free pixel word (red and blue exchanged).
    static uint32_t PixelFromColor(COLORREF clr, BYTE alpha = 255) {
        return ((uint32_t)alpha << 24) | ((uint32_t)GetRValue(clr) << 16) | ((uint32_t)GetGValue(clr) << 8) |
               GetBValue(clr);
    }
    static COLORREF ColorFromPixel(uint32_t px) { return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF); }

protected:
    CDC& m_dc;  // the device context every operation paints on
};
