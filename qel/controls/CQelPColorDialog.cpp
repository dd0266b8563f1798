// The colour dialog and its pages (see the header).
#include <afxdlgs.h>

#include "CQelPColorDialog.h"
#include "CQelPDrawManager.h"
#include "CQelPLocalResource.h"
#include "CQelPPropertySheetCtrl.h"
#include "QelGlobalData.h"
#include "qel/QelColorDialogResources.h"

IMPLEMENT_DYNAMIC(CQelPColorPage1, CQelPPropertyPage)
IMPLEMENT_DYNAMIC(CQelPColorPage2, CQelPPropertyPage)
IMPLEMENT_DYNAMIC(CQelPColorDialog, CQelPDialog)

BYTE QelColorToByte(double x) {
    unsigned v = (unsigned)(x * 255 + 0.5);
    return (BYTE)(v > 255 ? 255 : v);
}

// v / 255, not (v + 0.5) / 255: the pickers take the typed values, and a
// move of the lightness bar writes all three edits back as ToByte of the
// pickers' values. With the half step ToByte(FromByte(v)) is v + 1 (or v, as
// the rounding falls), so a typed hue of 128 would turn into 129 by itself;
// v / 255 keeps ToByte(FromByte(v)) == v.
double QelColorFromByte(UINT v) {
    double x = v / 255.0;
    return x > 1 ? 1 : x;
}

// ---- Standard page ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQelPColorPage1, CQelPPropertyPage)
    ON_BN_CLICKED(IDC_QELP_COLOR_GREYS, &CQelPColorPage1::OnGreyscale)
    ON_BN_CLICKED(IDC_QELP_COLOR_HEXAGON, &CQelPColorPage1::OnHexColor)
    ON_BN_DOUBLECLICKED(IDC_QELP_COLOR_GREYS, &CQelPColorPage1::OnDoubleClicked)
    ON_BN_DOUBLECLICKED(IDC_QELP_COLOR_HEXAGON, &CQelPColorPage1::OnDoubleClicked)
END_MESSAGE_MAP()

CQelPColorPage1::CQelPColorPage1() : CQelPPropertyPage(IDD_QELP_COLOR_PAGE1), m_pDialog(NULL) {}

void CQelPColorPage1::DoDataExchange(CDataExchange* pDX) {
    CQelPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_COLOR_HEXAGON, m_hexColors);
    DDX_Control(pDX, IDC_QELP_COLOR_GREYS, m_hexGreyScale);
}

BOOL CQelPColorPage1::OnInitDialog() {
    CQelPPropertyPage::OnInitDialog();
    CPalette* pPalette = m_pDialog != NULL ? m_pDialog->GetPalette() : NULL;
    m_hexColors.SetPalette(pPalette);
    m_hexColors.SetType(CQelPColorPickerCtrl::HEX);
    m_hexGreyScale.SetPalette(pPalette);
    m_hexGreyScale.SetType(CQelPColorPickerCtrl::HEX_GREYSCALE);
    return TRUE;
}

void CQelPColorPage1::OnGreyscale() {
    if (m_pDialog == NULL) return;
    COLORREF color = m_hexGreyScale.GetColor();
    m_pDialog->SetNewColor(color);
    m_pDialog->SetCustomPageColor(GetRValue(color), GetGValue(color), GetBValue(color));
    m_hexColors.SelectColor(color);
    m_hexColors.Invalidate();
}

void CQelPColorPage1::OnHexColor() {
    if (m_pDialog == NULL) return;
    COLORREF color = m_hexColors.GetColor();
    m_pDialog->SetNewColor(color);
    m_pDialog->SetCustomPageColor(GetRValue(color), GetGValue(color), GetBValue(color));
    m_hexGreyScale.SelectColor(color);
    m_hexGreyScale.Invalidate();
}

void CQelPColorPage1::OnDoubleClicked() {
    if (m_pDialog != NULL) m_pDialog->EndDialog(IDOK);
}

// ---- Custom page -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQelPColorPage2, CQelPPropertyPage)
    ON_EN_CHANGE(IDC_QELP_COLOR_HUE, &CQelPColorPage2::OnHLSChanged)
    ON_EN_CHANGE(IDC_QELP_COLOR_LUMINANCE, &CQelPColorPage2::OnHLSChanged)
    ON_EN_CHANGE(IDC_QELP_COLOR_SATURATION, &CQelPColorPage2::OnHLSChanged)
    ON_EN_CHANGE(IDC_QELP_COLOR_RED, &CQelPColorPage2::OnRGBChanged)
    ON_EN_CHANGE(IDC_QELP_COLOR_GREEN, &CQelPColorPage2::OnRGBChanged)
    ON_EN_CHANGE(IDC_QELP_COLOR_BLUE, &CQelPColorPage2::OnRGBChanged)
    ON_BN_CLICKED(IDC_QELP_COLOR_PREVIEW, &CQelPColorPage2::OnColour)
    ON_BN_CLICKED(IDC_QELP_COLOR_LUMBAR, &CQelPColorPage2::OnLuminance)
    ON_BN_DOUBLECLICKED(IDC_QELP_COLOR_PREVIEW, &CQelPColorPage2::OnDoubleClickedColor)
END_MESSAGE_MAP()

CQelPColorPage2::CQelPColorPage2()
    : CQelPPropertyPage(IDD_QELP_COLOR_PAGE2),
      m_pDialog(NULL),
      m_r(0),
      m_b(0),
      m_g(0),
      m_l(0),
      m_h(0),
      m_s(0),
      m_bIsReady(FALSE),
      m_bInUpdate(FALSE) {}

void CQelPColorPage2::DoDataExchange(CDataExchange* pDX) {
    CQelPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_COLOR_LUMBAR, m_wndLuminance);
    DDX_Control(pDX, IDC_QELP_COLOR_PREVIEW, m_wndColorPicker);
    DDX_Text(pDX, IDC_QELP_COLOR_RED, m_r);
    DDX_Text(pDX, IDC_QELP_COLOR_BLUE, m_b);
    DDX_Text(pDX, IDC_QELP_COLOR_GREEN, m_g);
    DDX_Text(pDX, IDC_QELP_COLOR_LUMINANCE, m_l);
    DDX_Text(pDX, IDC_QELP_COLOR_HUE, m_h);
    DDX_Text(pDX, IDC_QELP_COLOR_SATURATION, m_s);
}

BOOL CQelPColorPage2::OnInitDialog() {
    CQelPPropertyPage::OnInitDialog();
    CPalette* pPalette = m_pDialog != NULL ? m_pDialog->GetPalette() : NULL;
    m_wndColorPicker.SetPalette(pPalette);
    m_wndColorPicker.SetType(CQelPColorPickerCtrl::PICKER);
    m_wndLuminance.SetPalette(pPalette);
    m_wndLuminance.SetType(CQelPColorPickerCtrl::LUMINANCE);
    double h, l, s;
    m_wndColorPicker.GetHLS(&h, &l, &s);
    m_wndLuminance.SetHLS(h, l, s, FALSE);
    m_wndLuminance.SetLuminanceBarWidth(14);
    for (UINT id = IDC_QELP_COLOR_SPIN_HUE; id <= IDC_QELP_COLOR_SPIN_BLUE; id++)
        SendDlgItemMessage(id, UDM_SETRANGE, 0, MAKELPARAM(255, 0));
    m_bIsReady = TRUE;
    return TRUE;
}

void CQelPColorPage2::SetColor(BYTE R, BYTE G, BYTE B) {
    double h, l, s;
    CQelPDrawManager::RgbToHls(RGB(R, G, B), &h, &s, &l);
    m_wndColorPicker.SetHLS(h, l, s, TRUE);
    m_wndLuminance.SetHLS(h, l, s, TRUE);
    m_r = R;
    m_g = G;
    m_b = B;
    m_h = QelColorToByte(h);
    m_l = QelColorToByte(l);
    m_s = QelColorToByte(s);
    if (GetSafeHwnd() != NULL) {
        // The edits written here must not come back as typed values.
        BOOL bSaved = m_bInUpdate;
        m_bInUpdate = TRUE;
        UpdateData(FALSE);
        m_bInUpdate = bSaved;
    }
}

BOOL CQelPColorPage2::EditsHaveText(UINT id1, UINT id2, UINT id3) {
    const UINT ids[3] = {id1, id2, id3};
    for (UINT id : ids)
        if (GetDlgItem(id) == NULL || GetDlgItem(id)->GetWindowTextLength() == 0) return FALSE;
    return TRUE;
}

void CQelPColorPage2::OnColour() {
    if (m_pDialog == NULL) return;
    m_bInUpdate = TRUE;
    double h, l, s;
    m_wndColorPicker.GetHLS(&h, &l, &s);
    m_wndLuminance.SetHLS(h, -1, s, FALSE);
    m_wndLuminance.Invalidate();
    COLORREF color = m_wndColorPicker.GetColor();
    m_r = GetRValue(color);
    m_g = GetGValue(color);
    m_b = GetBValue(color);
    m_h = QelColorToByte(h);
    m_l = QelColorToByte(l);
    m_s = QelColorToByte(s);
    m_pDialog->SetNewColor(CQelPDrawManager::HlsToRgb(h, l, s));
    m_pDialog->SetStandardPageColor((BYTE)m_r, (BYTE)m_g, (BYTE)m_b);
    UpdateData(FALSE);
    m_bInUpdate = FALSE;
}

void CQelPColorPage2::OnLuminance() {
    if (m_pDialog == NULL) return;
    m_bInUpdate = TRUE;
    m_wndColorPicker.SetHLS(-1, m_wndLuminance.GetLuminance(), -1, TRUE);
    double h, l, s;
    m_wndColorPicker.GetHLS(&h, &l, &s);
    m_h = QelColorToByte(h);
    m_l = QelColorToByte(l);
    m_s = QelColorToByte(s);
    COLORREF color = CQelPDrawManager::HlsToRgb(h, l, s);
    m_pDialog->SetNewColor(color);
    m_r = GetRValue(color);
    m_g = GetGValue(color);
    m_b = GetBValue(color);
    m_pDialog->SetStandardPageColor((BYTE)m_r, (BYTE)m_g, (BYTE)m_b);
    UpdateData(FALSE);
    m_bInUpdate = FALSE;
}

void CQelPColorPage2::OnHLSChanged() {
    if (!m_bIsReady || m_bInUpdate || m_pDialog == NULL) return;
    if (!EditsHaveText(IDC_QELP_COLOR_HUE, IDC_QELP_COLOR_LUMINANCE, IDC_QELP_COLOR_SATURATION)) return;
    m_bInUpdate = TRUE;
    if (UpdateData(TRUE)) {
        m_h = std::min<UINT>(m_h, 255);
        m_l = std::min<UINT>(m_l, 255);
        m_s = std::min<UINT>(m_s, 255);
        const double h = QelColorFromByte(m_h), l = QelColorFromByte(m_l), s = QelColorFromByte(m_s);
        COLORREF color = CQelPDrawManager::HlsToRgb(h, l, s);
        m_r = GetRValue(color);
        m_g = GetGValue(color);
        m_b = GetBValue(color);
        UpdateData(FALSE);
        m_pDialog->SetNewColor(color);
        m_pDialog->SetStandardPageColor((BYTE)m_r, (BYTE)m_g, (BYTE)m_b);
        m_wndColorPicker.SetHLS(h, l, s, TRUE);
        m_wndLuminance.SetHLS(h, l, s, TRUE);
    }
    m_bInUpdate = FALSE;
}

void CQelPColorPage2::OnRGBChanged() {
    if (!m_bIsReady || m_bInUpdate || m_pDialog == NULL) return;
    if (!EditsHaveText(IDC_QELP_COLOR_RED, IDC_QELP_COLOR_GREEN, IDC_QELP_COLOR_BLUE)) return;
    m_bInUpdate = TRUE;
    if (UpdateData(TRUE)) {
        m_r = std::max(0, std::min(m_r, 255));
        m_g = std::max(0, std::min(m_g, 255));
        m_b = std::max(0, std::min(m_b, 255));
        COLORREF color = RGB(m_r, m_g, m_b);
        m_pDialog->SetNewColor(color);
        m_pDialog->SetStandardPageColor((BYTE)m_r, (BYTE)m_g, (BYTE)m_b);
        double h, l, s;
        CQelPDrawManager::RgbToHls(color, &h, &s, &l);
        m_h = QelColorToByte(h);
        m_l = QelColorToByte(l);
        m_s = QelColorToByte(s);
        UpdateData(FALSE);
        m_wndColorPicker.SetHLS(h, l, s, TRUE);
        m_wndLuminance.SetHLS(h, l, s, TRUE);
    }
    m_bInUpdate = FALSE;
}

void CQelPColorPage2::OnDoubleClickedColor() {
    if (m_pDialog != NULL) m_pDialog->EndDialog(IDOK);
}

// ---- Screen window -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQelPScreenWnd, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CQelPScreenWnd::Create(CQelPColorDialog* pDialog) {
    m_pDialog = pDialog;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, pDialog->m_hcurPicker, (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    CRect rect;
    CWnd::GetDesktopWindow()->GetWindowRect(&rect);
    return CreateEx(WS_EX_TOOLWINDOW, lpszClass, _T(""), WS_POPUP | WS_VISIBLE, rect, NULL, 0);
}

void CQelPScreenWnd::OnMouseMove(UINT nFlags, CPoint point) {
    MapWindowPoints(m_pDialog, &point, 1);
    m_pDialog->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
}

void CQelPScreenWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    MapWindowPoints(m_pDialog, &point, 1);
    m_pDialog->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

BOOL CQelPScreenWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }

BOOL CQelPScreenWnd::OnEraseBkgnd(CDC*) { return TRUE; }

// ---- Dialog ----------------------------------------------------------------------------------------

COLORREF (*CQelPColorDialog::s_pfnScreenPixel)(POINT ptScreen) = NULL;

BEGIN_MESSAGE_MAP(CQelPColorDialog, CQelPDialog)
    ON_WM_DESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_BN_CLICKED(IDC_QELP_COLOR_SELECT, &CQelPColorDialog::OnColorSelect)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

CQelPColorDialog::CQelPColorDialog(COLORREF clrInit, DWORD, CWnd* pParentWnd, HPALETTE hPal)
    : CQelPDialog(IDD_QELP_COLOR_DIALOG, pParentWnd),
      m_pPropSheet(NULL),
      m_pColourSheetOne(NULL),
      m_pColourSheetTwo(NULL),
      m_CurrentColor(clrInit),
      m_NewColor(clrInit),
      m_pPalette(NULL),
      m_bIsMyPalette(TRUE),
      m_bPickerMode(FALSE),
      m_hcurPicker(NULL),
      m_pWndScreen(NULL),
      m_ColorBeforePick(clrInit),
      m_bPickResult(FALSE) {
    UseLibraryResources = TRUE;
    if (hPal != NULL) {
        // The caller's palette, wrapped by an object of the dialog's own (a
        // temporary wrapper is freed at the next idle time); its handle stays
        // the caller's.
        m_CallerPalette.Attach(hPal);
        m_pPalette = &m_CallerPalette;
        m_bIsMyPalette = FALSE;
    }
    EnableThemedDrawing(g_QelGlobalData.bThemedBuiltInDialogs, TRUE);
}

CQelPColorDialog::~CQelPColorDialog() {
    delete m_pColourSheetOne;
    delete m_pColourSheetTwo;
    if (m_bIsMyPalette) delete m_pPalette;
    m_pPalette = NULL;
    m_CallerPalette.Detach();
}

void CQelPColorDialog::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_COLOR_SELECT, m_btnColorSelect);
    DDX_Control(pDX, IDC_QELP_COLOR_PLACEHOLDER, m_wndStaticPlaceHolder);
    DDX_Control(pDX, IDC_QELP_COLOR_PREVIEW, m_wndColors);
}

INT_PTR CQelPColorDialog::RunWindowsDialog() {
    CColorDialog dlg(m_CurrentColor, CC_FULLOPEN | CC_ANYCOLOR, GetParent());
    INT_PTR nResult = dlg.DoModal();
    if (nResult == IDOK) m_NewColor = dlg.GetColor();
    return nResult;
}

BOOL CQelPColorDialog::OnInitDialog() {
    CQelPLocalResource scope;
    CQelPDialog::OnInitDialog();
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);

    if (g_QelGlobalData.nBitsPerPixel < 8) {
        EndDialog((int)RunWindowsDialog());
        return TRUE;
    }
    if (m_pPalette == NULL) RebuildPalette();

    m_wndColors.SetType(CQelPColorPickerCtrl::CURRENT);
    m_wndColors.SetPalette(m_pPalette);
    m_wndColors.SetOriginalColor(m_CurrentColor);
    m_wndColors.SetColor(m_NewColor);

    m_pPropSheet = new CQelPPropertySheetCtrl(_T(""), this);
    m_pPropSheet->EnableThemedDrawing(g_QelGlobalData.bThemedBuiltInDialogs);
    if (g_QelGlobalData.bThemedBuiltInDialogs) m_pPropSheet->SetLook(3, 100, TRUE, TRUE);
    m_pColourSheetOne = new CQelPColorPage1;
    m_pColourSheetOne->m_pDialog = this;
    m_pColourSheetTwo = new CQelPColorPage2;
    m_pColourSheetTwo->m_pDialog = this;
    m_pPropSheet->AddPage(m_pColourSheetOne);
    m_pPropSheet->AddPage(m_pColourSheetTwo);

    CRect rectPlace;
    m_wndStaticPlaceHolder.GetWindowRect(&rectPlace);
    ScreenToClient(&rectPlace);
    if (!m_pPropSheet->Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0)) {
        delete m_pPropSheet;
        m_pPropSheet = NULL;
        return TRUE;
    }
    m_pPropSheet->SetActivePage(0);
    CRect rectSheet;
    m_pPropSheet->GetWindowRect(&rectSheet);
    m_pPropSheet->SetWindowPos(NULL, rectPlace.left, rectPlace.top, rectPlace.Width(), rectPlace.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);

    SetStandardPageColor(GetRValue(m_CurrentColor), GetGValue(m_CurrentColor), GetBValue(m_CurrentColor));
    SetCustomPageColor(GetRValue(m_CurrentColor), GetGValue(m_CurrentColor), GetBValue(m_CurrentColor));
    m_btnColorSelect.LoadButtonBitmap(IDB_QELP_COLOR_SELECT);

    // A sheet taller than its placeholder makes the dialog taller.
    const int nGrow = rectSheet.Height() - rectPlace.Height();
    if (nGrow > 0) {
        CRect rectDlg;
        GetWindowRect(&rectDlg);
        SetWindowPos(NULL, 0, 0, rectDlg.Width(), rectDlg.Height() + nGrow, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_pPropSheet->SetWindowPos(NULL, 0, 0, rectPlace.Width(), rectSheet.Height(),
                                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_hcurPicker = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_QELP_COLOR_PICK));
    return TRUE;
}

void CQelPColorDialog::RebuildPalette() {
    if (m_bIsMyPalette) delete m_pPalette;
    m_pPalette = new CPalette;
    m_bIsMyPalette = TRUE;
    const int nEntries = 256;
    CArray<BYTE, BYTE> buffer;
    buffer.SetSize(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * nEntries);
    LOGPALETTE* pLP = (LOGPALETTE*)buffer.GetData();
    pLP->palVersion = 0x300;
    pLP->palNumEntries = (WORD)nEntries;
    HDC hdc = ::GetDC(NULL);
    ::GetSystemPaletteEntries(hdc, 0, nEntries, pLP->palPalEntry);
    ::ReleaseDC(NULL, hdc);
    m_pPalette->CreatePalette(pLP);
}

void CQelPColorDialog::SetNewColor(COLORREF rgb) {
    const COLORREF clrOld = m_NewColor;
    m_NewColor = rgb;
    COLORREF clrShown = rgb;
    if (g_QelGlobalData.nBitsPerPixel == 8 && m_pPalette != NULL && m_pPalette->GetSafeHandle() != NULL)
        clrShown = PALETTEINDEX(m_pPalette->GetNearestPaletteIndex(rgb));
    m_wndColors.SetColor(clrShown);
    if (m_wndColors.GetSafeHwnd() != NULL) {
        m_wndColors.Invalidate();
        m_wndColors.UpdateWindow();
    }
    OnNewColor(clrOld, rgb);
}

void CQelPColorDialog::SetStandardPageColor(BYTE R, BYTE G, BYTE B) {
    if (m_pColourSheetOne == NULL) return;
    m_pColourSheetOne->m_hexColors.SelectColor(RGB(R, G, B));
    m_pColourSheetOne->m_hexGreyScale.SelectColor(RGB(R, G, B));
}

void CQelPColorDialog::SetCustomPageColor(BYTE R, BYTE G, BYTE B) {
    if (m_pColourSheetTwo != NULL) m_pColourSheetTwo->SetColor(R, G, B);
}

void CQelPColorDialog::OnDestroy() {
    if (m_bIsMyPalette) {
        delete m_pPalette;
        m_pPalette = NULL;
    }
    CQelPDialog::OnDestroy();
}

void CQelPColorDialog::OnSysColorChange() {
    CQelPDialog::OnSysColorChange();
    g_QelGlobalData.RefreshSystemColors();
    if (!m_bIsMyPalette) return;
    if (g_QelGlobalData.nBitsPerPixel >= 8) {
        RebuildPalette();
        if (m_pColourSheetOne != NULL) {
            m_pColourSheetOne->m_hexColors.SetPalette(m_pPalette);
            m_pColourSheetOne->m_hexGreyScale.SetPalette(m_pPalette);
        }
        if (m_pColourSheetTwo != NULL) {
            m_pColourSheetTwo->m_wndColorPicker.SetPalette(m_pPalette);
            m_pColourSheetTwo->m_wndLuminance.SetPalette(m_pPalette);
        }
        m_wndColors.SetPalette(m_pPalette);
        Invalidate();
    } else {
        ShowWindow(SW_HIDE);
        EndDialog((int)RunWindowsDialog());
    }
}

// ---- Copying the colour ---------------------------------------------------------------------------

BOOL CQelPColorDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == 'C' || pMsg->wParam == VK_INSERT) &&
        ::GetKeyState(VK_CONTROL) < 0 && ::OpenClipboard(m_hWnd)) {
        ::EmptyClipboard();
        CString strText;
        strText.Format(_T("RGB(%d, %d, %d)"), GetRValue(m_NewColor), GetGValue(m_NewColor), GetBValue(m_NewColor));
        const size_t cb = (strText.GetLength() + 1) * sizeof(WCHAR);
        HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, cb);
        if (hMem != NULL) {
            void* p = ::GlobalLock(hMem);
            memcpy(p, (LPCWSTR)strText, cb);
            ::GlobalUnlock(hMem);
            if (::SetClipboardData(CF_UNICODETEXT, hMem) == NULL) ::GlobalFree(hMem);
        }
        ::CloseClipboard();
    }
    return CQelPDialog::PreTranslateMessage(pMsg);
}

// ---- Picking from the screen ----------------------------------------------------------------------

COLORREF CQelPColorDialog::ScreenColorAt(CPoint ptClient) {
    ClientToScreen(&ptClient);
    if (s_pfnScreenPixel != NULL) return s_pfnScreenPixel(ptClient);
    HDC hdc = ::GetDC(NULL);
    COLORREF color = ::GetPixel(hdc, ptClient.x, ptClient.y);
    ::ReleaseDC(NULL, hdc);
    return color;
}

void CQelPColorDialog::OnColorSelect() {
    if (m_bPickerMode || AfxGetThread() == NULL) return;
    StartPicking();
}

void CQelPColorDialog::EndPicking(BOOL bKeepColor) {
    if (!m_bPickerMode) return;
    m_bPickerMode = FALSE;
    m_bPickResult = bKeepColor;
    if (bKeepColor) {
        SetStandardPageColor(GetRValue(m_NewColor), GetGValue(m_NewColor), GetBValue(m_NewColor));
        SetCustomPageColor(GetRValue(m_NewColor), GetGValue(m_NewColor), GetBValue(m_NewColor));
    }
}

void CQelPColorDialog::StartPicking() {
    m_bPickerMode = TRUE;
    m_bPickResult = FALSE;
    ::SetCursor(m_hcurPicker);
    m_pWndScreen = new CQelPScreenWnd;
    if (!m_pWndScreen->Create(this)) {
        // Without the screen window the pick goes on over the dialog alone
        // and ends with the next click in it.
        delete m_pWndScreen;
        m_pWndScreen = NULL;
        return;
    }
    SetForegroundWindow();
    BringWindowToTop();
    SetCapture();
    m_ColorBeforePick = m_NewColor;

    CWinThread* pThread = AfxGetThread();
    while (m_bPickerMode) {
        MSG msg;
        BOOL bQuit = FALSE;
        while (m_bPickerMode && ::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage((int)msg.wParam);
                bQuit = TRUE;
                break;
            }
            if (msg.message == WM_KEYDOWN) {
                if (msg.wParam == VK_RETURN) {
                    CPoint pt;
                    ::GetCursorPos(&pt);
                    ScreenToClient(&pt);
                    SetNewColor(ScreenColorAt(pt));
                    EndPicking(TRUE);
                } else if (msg.wParam == VK_ESCAPE) {
                    SetNewColor(m_ColorBeforePick);
                    EndPicking(FALSE);
                }
                continue;  // other keys are dropped while picking
            }
            if (msg.message == WM_RBUTTONDOWN || msg.message == WM_MBUTTONDOWN) {
                EndPicking(FALSE);
                continue;
            }
            if (pThread == NULL || !pThread->PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessage(&msg);
            }
            if (pThread != NULL) pThread->OnIdle(0);
        }
        if (bQuit) break;
        if (m_bPickerMode) ::WaitMessage();
    }
    m_bPickerMode = FALSE;
    if (GetCapture() == this) ReleaseCapture();
    if (m_pWndScreen != NULL) {
        m_pWndScreen->DestroyWindow();
        delete m_pWndScreen;
        m_pWndScreen = NULL;
    }
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL) pMain->SetForegroundWindow();
}

BOOL CQelPColorDialog::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_bPickerMode && m_hcurPicker != NULL) {
        ::SetCursor(m_hcurPicker);
        return TRUE;
    }
    return CQelPDialog::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPColorDialog::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bPickerMode) {
        SetNewColor(ScreenColorAt(point));
        return;
    }
    CQelPDialog::OnMouseMove(nFlags, point);
}

void CQelPColorDialog::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_bPickerMode) {
        EndPicking(TRUE);
        return;
    }
    CQelPDialog::OnLButtonDown(nFlags, point);
}

void CQelPColorDialog::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
    CQelPDialog::OnActivateApp(bActive, dwThreadID);
    if (m_bPickerMode) EndPicking(FALSE);
}
