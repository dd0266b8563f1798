// CQelPColor: a device-independent colour of four doubles, red, green, blue and
// alpha, each nominally 0..1. All four exactly 0 is the empty colour (no colour
// at all); alpha 0 with some other component is a transparent colour.
//
// A COLORREF becomes a colour byte by byte: each byte is divided by 255 in
// single precision and the float widened to double (byte 128 gives
// 0.501960813999176). Every conversion and colour operation stores its result
// that way, and equality is exact, so the float rounding is part of the value.
// Back to a COLORREF each channel is scaled by 255, rounded half up and clamped
// to 0..255; alpha is not part of the COLORREF.
#pragma once
#include <afx.h>
#include <afxtempl.h>

class CQelPColor {
public:
    CQelPColor() : r(0.0), g(0.0), b(0.0), a(0.0) {}
    CQelPColor(double red, double green, double blue, double alpha = 1.0) : r(red), g(green), b(blue), a(alpha) {}
    explicit CQelPColor(COLORREF clr, double alpha = 1.0);

    BOOL IsEmpty() const { return r == 0.0 && g == 0.0 && b == 0.0 && a == 0.0; }
    operator COLORREF() const;

    bool operator==(const CQelPColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const CQelPColor& o) const { return !(*this == o); }

    // Lightness tests of the COLORREF (HLS); FALSE for the empty colour.
    BOOL IsDark() const;
    BOOL IsLight() const;
    BOOL IsVeryLight() const;

    // Darken or lighten by the ratio through the draw manager's HLS rules
    // (a negative ratio does the other one); nothing for the empty colour.
    // Alpha stays.
    void MakeDarker(double dblRatio);
    void MakeLighter(double dblRatio);
    // The HLS lightness replaced; nothing for the empty colour.
    void SetLightness(double dblLightness);

    // The text shown to users: "" for the empty colour, "Empty" for a
    // transparent one, else the registered name or "r:ff, g:00, b:00", with
    // " ,a: 50%" appended when alpha is not 1.
    CString ToString() const;

    // A byte 0..255 as a component (the single-precision quotient).
    static double ByteToComponent(int nByte) { return (double)((float)nByte / 255.0f); }
    // The opaque colour of three bytes 0..255.
    static CQelPColor FromBytes(int r, int g, int b) {
        return CQelPColor(ByteToComponent(r), ByteToComponent(g), ByteToComponent(b));
    }
    // The colour of a 0xRRGGBB value (red in the high byte, as colours are
    // written in tables and style sheets), channel by channel as a COLORREF.
    static CQelPColor FromRgbValue(DWORD dwRGB, double alpha = 1.0) {
        return CQelPColor(RGB((dwRGB >> 16) & 0xFF, (dwRGB >> 8) & 0xFF, dwRGB & 0xFF), alpha);
    }
    // A component as a byte: v x 255 rounded half up, clamped to 0..255.
    static int ComponentToByte(double v);

    double r;  // red, 0..1
    double g;  // green, 0..1
    double b;  // blue, 0..1
    double a;  // alpha, 1 opaque, 0 transparent

private:
    void SetRGB(COLORREF clr);
};

typedef CArray<CQelPColor, const CQelPColor&> CQelPColorArray;
