// CQelPPopupWindow: the library's desktop-alert window, a small top-most
// tool window near the taskbar, at a point (with a pointer triangle, the
// tail) or centred over its owner.
//
// This header carries the popup's records, its custom colours, its tail
// (kind, size, offset) with the tail placement and triangle geometry, and
// its caption metrics. The window itself (creation with its content dialog,
// caption buttons, placement on the work area, region, animation, timers,
// dragging, options menu, owner notification) and its painting are still to
// come with the rest of the desktop-alert work; nothing here creates a
// window.
#pragma once

#include <windows.h>

#include <afxwin.h>

#include "QelNoColor.h"

// Custom colours of a popup, in the order of its colour members.
struct QelPopupWindowColors {
    COLORREF clrFill;          // background
    COLORREF clrText;          // text
    COLORREF clrBorder;        // border
    COLORREF clrLink;          // link
    COLORREF clrHoverLink;     // link under the mouse
    COLORREF clrPressedButton; // pressed caption button; QelNoColor: derived from the background

    QelPopupWindowColors()
        : clrFill(QelNoColor),
          clrText(QelNoColor),
          clrBorder(QelNoColor),
          clrLink(QelNoColor),
          clrHoverLink(QelNoColor),
          clrPressedButton(QelNoColor) {}
};

// What a popup made from parameters shows (copied by its content dialog).
struct QelPopupWndParams {
    HICON hIcon;        // icon, NULL for none
    CString strText;    // text
    CString strURL;     // link text
    UINT nURLCmdID;     // the link's command
    BOOL bOpenURL;      // FALSE: the link sends its command instead of opening the URL
    int nMarginHorz;    // horizontal margin
    int nMarginVert;    // vertical margin

    QelPopupWndParams() : hIcon(NULL), nURLCmdID(0), bOpenURL(FALSE), nMarginHorz(10), nMarginVert(10) {}
};

// Tail kinds: the side (and place on it) of the pointer triangle.
enum {
    QelPopupTail_None = 0,
    QelPopupTail_Left = 1,
    QelPopupTail_Right = 2,
    QelPopupTail_TopLeft = 3,
    QelPopupTail_TopCenter = 4,
    QelPopupTail_TopRight = 5,
    QelPopupTail_BottomLeft = 6,
    QelPopupTail_BottomCenter = 7,
    QelPopupTail_BottomRight = 8
};

class CQelPPopupWindow : public CWnd {
    DECLARE_DYNAMIC(CQelPPopupWindow)

public:
    CQelPPopupWindow();
    virtual ~CQelPPopupWindow();

    // Custom colours; a high-contrast scheme or a missing background or text
    // colour turns them all off. Call before showing.
    void SetCustomColors(const QelPopupWindowColors& colors);
    BOOL HasCustomColors() const { return m_nCustomColors == 999; }
    // The kind and offset of the tail; the size only when above 0.
    void SetTail(int nKind, int nSize = 0, int nOffset = 0);
    // The tail size a window is built with: at least 7, at most the
    // system's caption height.
    void ClampTailSize();
    int GetTailKind() const { return m_nTail; }
    int GetTailSize() const { return m_nTailSize; }

    // Moves a position so that the tail tip stands nOffset away from it.
    void AdjustPositionForTail(CPoint& point, int nOffset) const;
    // The tail triangle (tip second) and the body's inset from the window's
    // edges; bOutline gives the drawn outline, else the region's points.
    void GetTailGeometry(CRect& rectInset, POINT points[3], BOOL bOutline) const;
    // Gives the window the shape of its body and tail (or its rounded
    // corners); answers the body's left inset.
    int ApplyWindowRegion();
    virtual int GetCaptionHeight();
    void GetCaptionRect(CRect& rect);

    // Top tails (3-5) and bottom tails (6-8) by kind.
    BOOL IsTopTail() const { return m_nTail >= QelPopupTail_TopLeft && m_nTail <= QelPopupTail_TopRight; }
    BOOL IsBottomTail() const { return m_nTail >= QelPopupTail_BottomLeft && m_nTail <= QelPopupTail_BottomRight; }

    BOOL SmallCaption;     // thin caption without icon and title
    BOOL CaptionGripper;   // dotted gripper in a thin caption with custom colours
    BOOL LargeCaption;     // large title font and double-size glyphs in a full caption
    BYTE Transparency;     // alpha while the mouse is away; 255 = opaque
    int CornerRadius;      // rounded corners; 0 = square

    int m_nCustomColors;   // 999 while custom colours are in force, else 0
    int m_nTail;           // QelPopupTail_* kind
    int m_nTailSize;       // depth of the triangle in pixels
    int m_nTailOffset;     // distance of the tip from the anchor point
    QelPopupWindowColors m_Colors;  // the custom colours (all QelNoColor when off)
    int m_nFullWidth;      // window width
    int m_nFullHeight;     // window height
};
