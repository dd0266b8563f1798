// CQelPColorDialog: the library's modal colour chooser. A property sheet
// control with a standard page (hexagon and grey palettes) and a custom page
// (hue/saturation field, lightness bar, edits for hue, saturation,
// lightness, red, green and blue), a preview of the new colour above the
// current one, and a button that picks a colour anywhere on the screen
// through a transparent full-screen window (CQelPScreenWnd): Esc restores
// the colour the pick started with, Enter or a click keeps the one under the
// cursor. Ctrl+C (or Ctrl+Insert) copies "RGB(r, g, b)". Below 8 bits per
// pixel the Windows colour dialog answers instead.
//
// Typed hue, lightness and saturation bytes map to v / 255, so a typed value
// reads back unchanged after the pickers round it.
#pragma once
#include <afxdlgs.h>

#include "CQelPButton.h"
#include "CQelPColorPickerCtrl.h"
#include "CQelPDialog.h"
#include "CQelPPropertySheet.h"

class CQelPColorDialog;
class CQelPPropertySheetCtrl;

// Byte values of the custom page's hue, lightness and saturation edits.
BYTE QelColorToByte(double x);
double QelColorFromByte(UINT v);

class CQelPColorPage1 : public CQelPPropertyPage {
    DECLARE_DYNAMIC(CQelPColorPage1)
public:
    CQelPColorPage1();
    CQelPColorDialog* m_pDialog;
    CQelPColorPickerCtrl m_hexColors;
    CQelPColorPickerCtrl m_hexGreyScale;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnGreyscale();
    afx_msg void OnHexColor();
    afx_msg void OnDoubleClicked();
    DECLARE_MESSAGE_MAP()
};

class CQelPColorPage2 : public CQelPPropertyPage {
    DECLARE_DYNAMIC(CQelPColorPage2)
public:
    CQelPColorPage2();
    void SetColor(BYTE R, BYTE G, BYTE B);

    CQelPColorDialog* m_pDialog;
    CQelPColorPickerCtrl m_wndLuminance;
    CQelPColorPickerCtrl m_wndColorPicker;
    int m_r;
    int m_b;
    int m_g;
    UINT m_l;
    UINT m_h;
    UINT m_s;
    BOOL m_bIsReady;
    BOOL m_bInUpdate;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnRGBChanged();
    afx_msg void OnHLSChanged();
    afx_msg void OnLuminance();
    afx_msg void OnColour();
    afx_msg void OnDoubleClickedColor();
    DECLARE_MESSAGE_MAP()

    // The three edits of a group all hold text.
    BOOL EditsHaveText(UINT id1, UINT id2, UINT id3);
};

// The transparent full-screen window of a pick from the screen.
class CQelPScreenWnd : public CWnd {
public:
    CQelPScreenWnd() : m_pDialog(NULL) {}
    ~CQelPScreenWnd() override {}
    BOOL Create(CQelPColorDialog* pDialog);
    CQelPColorDialog* m_pDialog;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};

class CQelPColorDialog : public CQelPDialog {
    DECLARE_DYNAMIC(CQelPColorDialog)
public:
    CQelPColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL, HPALETTE hPal = NULL);
    ~CQelPColorDialog() override;

    void SetCurrentColor(COLORREF rgb) { m_CurrentColor = rgb; }
    COLORREF GetColor() const { return m_NewColor; }
    void SetNewColor(COLORREF rgb);
    void SetStandardPageColor(BYTE R, BYTE G, BYTE B);
    void SetCustomPageColor(BYTE R, BYTE G, BYTE B);
    void SetPageOne(BYTE R, BYTE G, BYTE B) { SetStandardPageColor(R, G, B); }
    void SetPageTwo(BYTE R, BYTE G, BYTE B) { SetCustomPageColor(R, G, B); }
    void RebuildPalette();
    CPalette* GetPalette() const { return m_pPalette; }
    BOOL IsPicking() const { return m_bPickerMode; }

    // Picking from the screen: the colour under a screen point (a seam for
    // tests: NULL reads the screen), the pick itself and its end.
    static COLORREF (*s_pfnScreenPixel)(POINT ptScreen);
    void StartPicking();
    void EndPicking(BOOL bKeepColor);

    CQelPButton m_btnColorSelect;
    CStatic m_wndStaticPlaceHolder;
    CQelPColorPickerCtrl m_wndColors;
    CQelPPropertySheetCtrl* m_pPropSheet;
    CQelPColorPage1* m_pColourSheetOne;
    CQelPColorPage2* m_pColourSheetTwo;
    COLORREF m_CurrentColor;
    COLORREF m_NewColor;
    CPalette* m_pPalette;
    BOOL m_bIsMyPalette;
    CPalette m_CallerPalette;  // wraps a palette the caller gave; the handle stays the caller's
    BOOL m_bPickerMode;
    HCURSOR m_hcurPicker;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    virtual void OnNewColor(COLORREF clrOld, COLORREF clrNew) {}

    afx_msg void OnDestroy();
    afx_msg void OnSysColorChange();
    afx_msg void OnColorSelect();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    DECLARE_MESSAGE_MAP()

    friend class CQelPScreenWnd;
    COLORREF ScreenColorAt(CPoint ptClient);
    // Runs the Windows colour dialog (displays below 8 bits per pixel).
    INT_PTR RunWindowsDialog();

    CQelPScreenWnd* m_pWndScreen;
    COLORREF m_ColorBeforePick;
    BOOL m_bPickResult;  // the pick ended keeping the colour
};
