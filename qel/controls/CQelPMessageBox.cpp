// The library's themed message box (see the header).
#include <windows.h>

#include <algorithm>
#include <oleacc.h>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMessageBox.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelDialogResources.h"

IMPLEMENT_DYNAMIC(CQelPMessageBox, CQelPDialog)

BEGIN_MESSAGE_MAP(CQelPMessageBox, CQelPDialog)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_HELPINFO()
    ON_MESSAGE(DM_GETDEFID, &CQelPMessageBox::OnGetDefId)
    ON_MESSAGE(DM_SETDEFID, &CQelPMessageBox::OnSetDefId)
END_MESSAGE_MAP()

namespace {

// Process-wide options of the box; nothing in the library sets them.
const BOOL NoThemedDrawingOption = FALSE;
const BOOL NoThemedCaptionOption = FALSE;
const BOOL NoDefaultIconOption = FALSE;

const UINT CheckBoxId = 0xFFFF;
const int MaxButtonWidth = 522;
const wchar_t DashLine[] = L"---------------------------\r\n";

struct StandardCaption {
    UINT id;          // command id
    UINT stringId;    // USER32 string
    LPCWSTR caption;  // used when USER32 has none
};
const StandardCaption StandardButtonCaptions[] = {
    {IDOK, 800, L"OK"},
    {IDCANCEL, 801, L"Cancel"},
    {IDABORT, 802, L"&Abort"},
    {IDRETRY, 803, L"&Retry"},
    {IDIGNORE, 804, L"&Ignore"},
    {IDYES, 805, L"&Yes"},
    {IDNO, 806, L"&No"},
    {IDHELP, 808, L"&Help"},
    {IDTRYAGAIN, 809, L"&Try Again"},
    {IDCONTINUE, 810, L"&Continue"},
};

const StandardCaption* FindStandardCaption(UINT nId) {
    for (const StandardCaption& sc : StandardButtonCaptions)
        if (sc.id == nId) return &sc;
    return NULL;
}

// A string of a module's string table in a language (the neutral language
// when the module has no such one); empty when missing.
CString LoadStringForLanguage(HINSTANCE hModule, UINT nId, WORD wLanguage, int nMax) {
    LPCWSTR lpszBlock = MAKEINTRESOURCEW(nId / 16 + 1);
    HRSRC hRes = ::FindResourceExW(hModule, RT_STRING, lpszBlock, wLanguage);
    if (hRes == NULL)
        hRes = ::FindResourceExW(hModule, RT_STRING, lpszBlock, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    if (hRes == NULL) hRes = ::FindResourceW(hModule, lpszBlock, RT_STRING);
    if (hRes == NULL) return CString();
    HGLOBAL hGlobal = ::LoadResource(hModule, hRes);
    const WCHAR* p = hGlobal ? static_cast<const WCHAR*>(::LockResource(hGlobal)) : NULL;
    if (p == NULL) return CString();
    const WCHAR* pEnd = p + ::SizeofResource(hModule, hRes) / sizeof(WCHAR);
    for (UINT i = 0; i < (nId & 15); i++) {
        if (p >= pEnd) return CString();
        p += 1 + *p;
    }
    if (p >= pEnd) return CString();
    int nLength = std::min<int>((int)*p, nMax);
    nLength = std::min<int>(nLength, (int)(pEnd - p - 1));
    return CString(p + 1, nLength);
}

// A caption without mnemonics: "&&" is one "&", any other "&" goes.
CString StripMnemonics(const CString& str) {
    CString out;
    for (int i = 0; i < str.GetLength(); i++) {
        if (str[i] == L'&') {
            if (i + 1 < str.GetLength() && str[i + 1] == L'&') {
                out += L'&';
                i++;
            }
            continue;
        }
        out += str[i];
    }
    return out;
}

// Measures a text block in a font: DT_CALCRECT into (0, 0, width, 32676).
CRect MeasureText(CDC& dc, const CString& str, UINT nFlags, int nWidth) {
    CRect rect(0, 0, nWidth, 32676);
    dc.DrawText(str, rect, nFlags | DT_CALCRECT);
    return rect;
}

// The first width from nStart (in steps of 10, below nMax) at which the block
// is more than nRatio times as wide as tall, or at least nMax wide; when no
// width below nMax gets there, the last measured block stays.
CRect FindWrapWidth(CDC& dc, const CString& str, UINT nFlags, int nStart, int nMax, int nRatio) {
    int w = nStart;
    CRect rect;
    do {
        rect = MeasureText(dc, str, nFlags, w);
        if (rect.Width() > nRatio * rect.Height() || rect.Width() >= nMax) break;
        w += 10;
    } while (w < nMax);
    return rect;
}

}  // namespace

MessageBoxParams::MessageBoxParams() {
    memset(this, 0, sizeof(*this));
    cbSize = 40;
    UseButtonsArea = TRUE;
    CenterMode = 1;
    WrapInstruction = TRUE;
    WrapText = TRUE;
}

int ShowMessageBox(HWND hwndOwner, LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nStyle, LPCWSTR lpszCheckBoxText,
                   int* pCheckBoxResult, LPCWSTR lpszInstruction) {
    return ShowMessageBoxEx(hwndOwner, lpszText, lpszCaption, nStyle, 0, lpszCheckBoxText, pCheckBoxResult,
                            lpszInstruction);
}

int ShowMessageBoxEx(HWND hwndOwner, LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nStyle, WORD wLanguageId,
                     LPCWSTR lpszCheckBoxText, int* pCheckBoxResult, LPCWSTR lpszInstruction) {
    MessageBoxParams params;
    params.cbSize = 132;
    params.hwndOwner = hwndOwner;
    params.lpszText = lpszText;
    params.lpszCaption = lpszCaption;
    params.dwStyle = nStyle;
    params.dwLanguageId = wLanguageId;
    params.NoThemedDrawing = NoThemedDrawingOption;
    params.NoThemedCaption = NoThemedCaptionOption;
    params.InstructionText = lpszInstruction;
    if (lpszCheckBoxText != NULL && pCheckBoxResult != NULL) {
        params.ShowCheckBox = TRUE;
        params.CheckBoxChecked = *pCheckBoxResult;
        params.CheckBoxText = lpszCheckBoxText;
        params.CheckBoxResult = pCheckBoxResult;
    }
    return ShowMessageBoxIndirect(&params);
}

int ShowMessageBoxIndirect(const MessageBoxParams* pParams) {
    CQelPMessageBox box(pParams);
    return (int)box.DoModal();
}

// ---- Construction -----------------------------------------------------------

CQelPMessageBox::CQelPMessageBox(const MessageBoxParams* pParams)
    : CQelPDialog(IDD_QELP_MESSAGEBOX, NULL),
      Owner(NULL),
      DefaultButton(-1),
      TextChildId(-1),
      InstructionChildId(-1),
      CancelAllowed(FALSE),
      TextFlags(DT_NOPREFIX | DT_EXPANDTABS),
      SeparatorY(0),
      ButtonsWidth(0),
      RightAlign(FALSE),
      IconGap(0),
      MinButtonWidth(0),
      ButtonHeight(0),
      CheckBoxHeight(0),
      CheckBoxGap(0),
      ButtonGap(0) {
    ButtonsAreaRect.SetRectEmpty();
    IconRect.SetRectEmpty();
    InstructionRect.SetRectEmpty();
    TextRect.SetRectEmpty();
    if (pParams != NULL) Params = *pParams;
    Initialize();
}

CQelPMessageBox::~CQelPMessageBox() {
    for (INT_PTR i = 0; i < Buttons.GetSize(); i++) delete Buttons[i];
    Buttons.RemoveAll();
}

CString CQelPMessageBox::LoadText(LPCWSTR lpsz) const {
    if (lpsz == NULL) return CString();
    if (!IS_INTRESOURCE(lpsz)) return CString(lpsz);
    return LoadStringForLanguage(Params.hInstance, (UINT)(UINT_PTR)lpsz, (WORD)Params.dwLanguageId, 4095);
}
// The icon becomes the strip's one image at its bitmap size (with alpha when
// its colour bitmap has 32 bits per pixel), scaled to the system icon width
// when that differs. FALSE leaves the strip empty.
BOOL CQelPMessageBox::CopyIconToStrip(HICON hIcon) {
    Icon.Clear();
    ICONINFO info = {};
    if (!::GetIconInfo(hIcon, &info)) return FALSE;
    BITMAP bm = {};
    CSize size(0, 0);
    BOOL bAlpha = FALSE;
    if (info.hbmColor != NULL && ::GetObject(info.hbmColor, sizeof(bm), &bm) != 0) {
        size = CSize(bm.bmWidth, bm.bmHeight);
        bAlpha = bm.bmBitsPixel == 32;
    } else if (info.hbmMask != NULL && ::GetObject(info.hbmMask, sizeof(bm), &bm) != 0) {
        size = CSize(bm.bmWidth, bm.bmHeight / 2);  // a monochrome icon: the AND mask over the XOR mask
    }
    if (info.hbmColor != NULL) ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL) ::DeleteObject(info.hbmMask);
    if (size.cx <= 0 || size.cy <= 0) return FALSE;
    Icon.SetImageSize(size);
    if (Icon.AddIcon(hIcon, bAlpha) < 0 || Icon.GetCount() == 0) {
        Icon.Clear();
        return FALSE;
    }
    const int cx = ::GetSystemMetrics(SM_CXICON);
    if (size.cx != cx) Icon.ResampleImages((double)cx / size.cx);
    return TRUE;
}

void CQelPMessageBox::Initialize() {
    // 1. The owner.
    if (Params.hwndOwner != NULL && ::IsWindow(Params.hwndOwner)) {
        Owner = Params.hwndOwner;
    } else {
        HWND hActive = ::GetActiveWindow();
        Owner = hActive != NULL ? ::GetLastActivePopup(hActive) : NULL;
        if (Owner == NULL) Owner = hActive;
    }
    // 2. A default icon by the button type.
    DWORD dwStyle = Params.dwStyle;
    if ((dwStyle & MB_ICONMASK) == 0 && !NoDefaultIconOption) {
        switch (dwStyle & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL: dwStyle |= MB_ICONEXCLAMATION; break;
        case MB_YESNOCANCEL:
        case MB_YESNO: dwStyle |= MB_ICONQUESTION; break;
        default: break;
        }
        Params.dwStyle = dwStyle;
    }
    // 3. The icon.
    HICON hIcon = NULL;
    BOOL bShared = FALSE;
    if (dwStyle & MB_USERICON) {
        hIcon = (HICON)::LoadImageW(Params.hInstance, Params.lpszIcon, IMAGE_ICON, 0, 0,
                                    LR_DEFAULTSIZE | LR_CREATEDIBSECTION);
    } else {
        LPCWSTR lpszSystem = NULL;
        switch (dwStyle & MB_ICONMASK) {
        case MB_ICONHAND: lpszSystem = IDI_HAND; break;
        case MB_ICONQUESTION: lpszSystem = IDI_QUESTION; break;
        case MB_ICONEXCLAMATION: lpszSystem = IDI_EXCLAMATION; break;
        case MB_ICONASTERISK: lpszSystem = IDI_ASTERISK; break;
        default: break;
        }
        if (lpszSystem != NULL) {
            hIcon = (HICON)::LoadImageW(NULL, lpszSystem, IMAGE_ICON, 0, 0,
                                        LR_DEFAULTSIZE | LR_CREATEDIBSECTION | LR_SHARED);
            bShared = TRUE;
        }
    }
    if (hIcon != NULL) {
        if (CopyIconToStrip(hIcon))
            IconRect.SetRect(0, 0, ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
        // A shared system icon belongs to the system and stays.
        if (!bShared) ::DestroyIcon(hIcon);
    }
    // 4. The strings.
    Caption = Params.lpszCaption != NULL ? LoadText(Params.lpszCaption) : CString(AfxGetAppName());
    Instruction = LoadText(Params.InstructionText);
    Text = LoadText(Params.lpszText);
    CheckBoxCaption = LoadText(Params.CheckBoxText);
    // 5. The default button and the alignment.
    switch (dwStyle & MB_DEFMASK) {
    case MB_DEFBUTTON1: DefaultButton = 0; break;
    case MB_DEFBUTTON2: DefaultButton = 1; break;
    case MB_DEFBUTTON3: DefaultButton = 2; break;
    case MB_DEFBUTTON4: DefaultButton = 3; break;
    default: DefaultButton = -1; break;
    }
    RightAlign = (dwStyle & MB_RIGHT) != 0;
    // 6. Metrics in dialog units.
    Margins.SetRect(7, 7, 7, 7);
    ButtonsAreaMargins.SetRect(7, 7, 4, 4);
    IconGap = 7;
    MinButtonWidth = 50;
    ButtonHeight = 14;
    CheckBoxHeight = 10;
    CheckBoxGap = 9;
    ButtonGap = 4;
    // 7. The dialog.
    UseLibraryResources = TRUE;
    EnableThemedDrawing(!Params.NoThemedDrawing, !Params.NoThemedCaption);
    EnableDragClientArea(TRUE);
    TextChildId = InstructionChildId = -1;
}

CSize CQelPMessageBox::GetFontBaseUnits(HFONT hFont) {
    if (hFont == NULL || GetSafeHwnd() == NULL) {
        LONG units = ::GetDialogBaseUnits();
        return CSize(LOWORD(units), HIWORD(units));
    }
    CClientDC dc(this);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
    SIZE size = {};
    ::GetTextExtentPoint32W(dc.GetSafeHdc(), L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &size);
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(dc.GetSafeHdc(), &tm);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return CSize((size.cx / 26 + 1) / 2, tm.tmHeight);
}

// ---- Layout -----------------------------------------------------------------

void CQelPMessageBox::AddButton(UINT nId, HINSTANCE hModule, LPCWSTR lpszCaption) {
    CString strCaption;
    if (lpszCaption != NULL) {
        if (IS_INTRESOURCE(lpszCaption))
            strCaption.LoadString((UINT)(UINT_PTR)lpszCaption);
        else
            strCaption = lpszCaption;
    }
    if (strCaption.IsEmpty()) {
        const StandardCaption* pStandard = FindStandardCaption(nId);
        if (pStandard != NULL) {
            if (hModule != NULL)
                strCaption = LoadStringForLanguage(hModule, pStandard->stringId, (WORD)Params.dwLanguageId, 255);
            if (strCaption.IsEmpty()) strCaption = pStandard->caption;
        }
    }
    CQelPButtonMB* pButton = new CQelPButtonMB;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    if (Buttons.GetSize() == DefaultButton) dwStyle |= BS_DEFPUSHBUTTON;
    CRect rect(ButtonsWidth, 0, ButtonsWidth + MinButtonWidth, ButtonHeight);
    if (!pButton->Create(strCaption, dwStyle, rect, this, nId)) {
        delete pButton;
        return;
    }
    pButton->SetFont(&ButtonFont, FALSE);
    {
        CClientDC dc(pButton);
        CFont* pOld = dc.SelectObject(&ButtonFont);
        int cx = dc.GetTextExtent(strCaption).cx;
        dc.SelectObject(pOld);
        if (cx > MinButtonWidth - 10) {
            rect.right = rect.left + std::min(cx + 10, MaxButtonWidth);
            pButton->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    ButtonsWidth += rect.Width() + ButtonGap;
    Buttons.Add(pButton);
    if (nId == IDCANCEL) CancelAllowed = TRUE;
}

void CQelPMessageBox::AlignButtons(CRect rect, BOOL bRightAlign, BOOL bRTL) {
    if (Buttons.GetSize() == 0) return;
    // Client coordinates are logical ones, also under a mirrored layout
    // (ScreenToClient gives them, SetWindowPos takes them): the last button
    // ends the row there as well, and the window shows the row mirrored.
    CRect rectLast;
    Buttons[Buttons.GetSize() - 1]->GetWindowRect(rectLast);
    ScreenToClient(rectLast);
    const int dx = rect.right - rectLast.right;
    for (INT_PTR i = 0; i < Buttons.GetSize(); i++) {
        CRect r;
        Buttons[i]->GetWindowRect(r);
        ScreenToClient(r);
        Buttons[i]->SetWindowPos(NULL, r.left + dx, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    (void)bRightAlign, (void)bRTL;
}

BOOL CQelPMessageBox::UsesButtonsArea() const {
    if (!Impl.ThemedDrawing) return TRUE;
    return Params.UseButtonsArea && !Params.NoThemedDrawing && !g_QelGlobalData.IsHighContrastScheme() &&
           CQelPVisualManager::GetInstance()->UsesMessageBoxButtonsArea();
}

void CQelPMessageBox::RecalcLayout() {
    DWORD dwStyle = Params.dwStyle;
    // 1. Window styles.
    if (dwStyle & MB_SYSTEMMODAL) ModifyStyle(0, DS_SYSMODAL);
    if (dwStyle & MB_SETFOREGROUND) ModifyStyle(0, DS_SETFOREGROUND);
    if (dwStyle & MB_TOPMOST) ModifyStyleEx(0, WS_EX_TOPMOST);
    if (dwStyle & MB_RTLREADING) ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    if (dwStyle & (MB_SETFOREGROUND | MB_TOPMOST))
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER);
    if ((dwStyle & MB_SETFOREGROUND) && !(dwStyle & MB_TOPMOST)) {
        ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER);
        SetForegroundWindow();
    }
    // 2. Caption.
    SetWindowText(Caption);
    // 3. Fonts.
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = sizeof(ncm);
    static_assert(sizeof(NONCLIENTMETRICSW) == 504, "the wide metrics with the padded border");
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0);
    LOGFONTW lf = ncm.lfMessageFont;
    if (Params.TextFont != NULL) ::GetObjectW(Params.TextFont, sizeof(lf), &lf);
    TextFont.CreateFontIndirect(&lf);
    lf.lfHeight *= 2;
    InstructionFont.CreateFontIndirect(&lf);
    lf = ncm.lfMessageFont;
    if (Params.ButtonFont != NULL) ::GetObjectW(Params.ButtonFont, sizeof(lf), &lf);
    ButtonFont.CreateFontIndirect(&lf);
    // 4. Metrics to pixels.
    CSize dlgUnits = GetFontBaseUnits((HFONT)SendMessage(WM_GETFONT));
    CSize textUnits = GetFontBaseUnits((HFONT)TextFont.GetSafeHandle());
    CSize buttonUnits = GetFontBaseUnits((HFONT)ButtonFont.GetSafeHandle());
    Margins.SetRect(MulDiv(Margins.left, dlgUnits.cx, 4), MulDiv(Margins.top, dlgUnits.cy, 4),
                    MulDiv(Margins.right, dlgUnits.cx, 4), MulDiv(Margins.bottom, dlgUnits.cy, 4));
    ButtonsAreaMargins.SetRect(
        MulDiv(ButtonsAreaMargins.left, dlgUnits.cx, 4), MulDiv(ButtonsAreaMargins.top, dlgUnits.cy, 8),
        MulDiv(ButtonsAreaMargins.right, dlgUnits.cx, 4), MulDiv(ButtonsAreaMargins.bottom, dlgUnits.cy, 8));
    IconGap = MulDiv(IconGap, textUnits.cx, 4);
    MinButtonWidth = MulDiv(MinButtonWidth, buttonUnits.cx, 4);
    ButtonHeight = MulDiv(ButtonHeight, buttonUnits.cy, 8);
    CheckBoxHeight = MulDiv(CheckBoxHeight, textUnits.cy, 8);
    CheckBoxGap = MulDiv(CheckBoxGap, dlgUnits.cy, 8);
    {
        CClientDC dcScreen(NULL);
        int nGapPixels = MulDiv(ButtonGap, dcScreen.GetDeviceCaps(LOGPIXELSX), 96);
        ButtonGap = MulDiv(nGapPixels, buttonUnits.cx, 4);
    }
    // 5. Buttons.
    HINSTANCE hUser32 = ::LoadLibraryW(L"user32.dll");
    if (!Params.CustomButtonsOnly) {
        static const UINT ok[] = {IDOK}, okCancel[] = {IDOK, IDCANCEL}, ari[] = {IDABORT, IDRETRY, IDIGNORE},
                          ync[] = {IDYES, IDNO, IDCANCEL}, yn[] = {IDYES, IDNO}, rc[] = {IDRETRY, IDCANCEL},
                          ctc[] = {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
        const UINT* pIds = NULL;
        int nIds = 0;
        switch (dwStyle & MB_TYPEMASK) {
        case MB_OK: pIds = ok, nIds = 1; break;
        case MB_OKCANCEL: pIds = okCancel, nIds = 2; break;
        case MB_ABORTRETRYIGNORE: pIds = ari, nIds = 3; break;
        case MB_YESNOCANCEL: pIds = ync, nIds = 3; break;
        case MB_YESNO: pIds = yn, nIds = 2; break;
        case MB_RETRYCANCEL: pIds = rc, nIds = 2; break;
        case MB_CANCELTRYCONTINUE: pIds = ctc, nIds = 3; break;
        default: break;
        }
        for (int i = 0; i < nIds; i++) AddButton(pIds[i], hUser32);
        if (dwStyle & MB_HELP) AddButton(IDHELP, hUser32);
    }
    for (int i = 0; i < 4; i++)
        if (Params.CustomButtonIds[i] != 0)
            AddButton(Params.CustomButtonIds[i], Params.CustomButtonTexts[i] != NULL ? Params.hInstance : hUser32,
                      Params.CustomButtonTexts[i]);
    if (hUser32 != NULL) ::FreeLibrary(hUser32);
    // 6. A lone OK button may end the box with Esc.
    if (Buttons.GetSize() == 1 && (dwStyle & MB_TYPEMASK) == MB_OK) CancelAllowed = TRUE;
    // 7. Work area and widths.
    const CRect rectWork = CQelPGlobalUtils::GetWorkAreaOf(Owner != NULL ? Owner : m_hWnd);
    int W = rectWork.Width();
    int nMinWidth = std::max<int>(W / 10 - Margins.left - Margins.right, ButtonsWidth);
    int P = W - Margins.left - Margins.right;
    if (HasIcon()) P -= IconRect.Width() + IconGap;

    CClientDC dc(this);
    // 8. Instruction.
    int Y0 = 0;
    CFont* pOldFont = dc.SelectObject(&InstructionFont);
    int C = dc.GetTextExtent(Caption).cx;
    if (!Instruction.IsEmpty()) {
        CSize S = dc.GetTextExtent(Instruction);
        if (S.cx <= std::min(C, P)) {
            InstructionRect.SetRect(0, 0, S.cx, S.cy);
        } else {
            UINT nFlags = DT_NOPREFIX | (Params.WrapInstruction ? DT_WORDBREAK : 0);
            InstructionRect = FindWrapWidth(dc, Instruction, nFlags, C < P ? C : P, P, 5);
        }
        TEXTMETRICW tm = {};
        ::GetTextMetricsW(dc.GetSafeHdc(), &tm);
        Y0 = InstructionRect.Height() + tm.tmHeight / 2;
    } else {
        InstructionRect.SetRectEmpty();
    }
    // 9. Text.
    dc.SelectObject(&TextFont);
    TextFlags = DT_NOPREFIX | DT_EXPANDTABS | (Params.WrapText ? DT_WORDBREAK : 0);
    CSize sizeText = dc.GetTextExtent(Text);
    TEXTMETRICW tmText = {};
    ::GetTextMetricsW(dc.GetSafeHdc(), &tmText);
    if (sizeText.cx <= InstructionRect.Width()) {
        TextRect.SetRect(0, Y0, sizeText.cx, Y0 + tmText.tmHeight);
    } else {
        CRect r = FindWrapWidth(dc, Text, TextFlags, C < P ? C : P, P, Params.ShowCheckBox ? 6 : 5);
        TextRect.SetRect(0, Y0, r.Width(), Y0 + r.Height());
    }
    if (RightAlign) TextFlags |= DT_RIGHT;
    // 10. Check box width.
    if (Params.ShowCheckBox) {
        int cx = dc.GetTextExtent(CheckBoxCaption).cx + 3 * CheckBoxHeight;
        if (HasIcon()) cx += IconRect.Width();
        nMinWidth = std::max(nMinWidth, cx);
    }
    dc.SelectObject(pOldFont);
    // 11. Content size.
    int V = std::max(TextRect.Width(), InstructionRect.Width());
    int H = Y0 + TextRect.Height();
    // 12. Icon.
    if (HasIcon()) {
        IconRect.OffsetRect(0, Y0);
        int dx = IconRect.Width() + IconGap;
        TextRect.OffsetRect(dx, 0);
        if (TextRect.Height() < IconRect.Height()) TextRect.OffsetRect(0, (IconRect.Height() - TextRect.Height()) / 2);
        if (InstructionRect.Width() < dx + TextRect.Width()) V += dx;
        H = std::max<int>(H, Y0 + IconRect.Height());
    }
    // 13. Minimum width and right alignment.
    V = std::max(V, nMinWidth);
    if (RightAlign) {
        TextRect.OffsetRect(V - TextRect.right, 0);
        if (!InstructionRect.IsRectEmpty()) InstructionRect.OffsetRect(V - InstructionRect.right, 0);
    }
    // 14. Buttons band.
    BOOL bBand = UsesButtonsArea();
    // 15. Check box.
    int y = Margins.top + H;
    if (Params.ShowCheckBox) {
        CRect rect;
        rect.left = Margins.left + (HasIcon() ? IconRect.Width() + IconGap : 0);
        rect.right = Margins.left + V;
        rect.top = y + (Params.CheckBoxSeparated ? Margins.bottom : CheckBoxGap);
        rect.bottom = rect.top + CheckBoxHeight;
        y = rect.bottom;
        if (Params.CheckBoxSeparated) {
            SeparatorY = rect.top;
            rect.OffsetRect(0, CheckBoxGap);
            y += 2 * CheckBoxGap - Margins.bottom;
            if (!bBand) y += ButtonsAreaMargins.top;
        }
        CheckBox.Create(CheckBoxCaption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, rect, this, CheckBoxId);
        CheckBox.SetFont(&TextFont, FALSE);
        if (Params.CheckBoxChecked) CheckBox.SetCheck(BST_CHECKED);
        H = y - Margins.top;
    }
    // 16. Bottom margin and the band's top extra.
    y += Margins.bottom;
    H += Margins.bottom;
    if (bBand) {
        y += ButtonsAreaMargins.top;
        H += ButtonsAreaMargins.top;
    }
    // 17. Content rectangles by the margins.
    IconRect.OffsetRect(Margins.left, Margins.top);
    TextRect.OffsetRect(Margins.left, Margins.top);
    InstructionRect.OffsetRect(Margins.left, Margins.top);
    // 18. Buttons.
    AlignButtons(CRect(ButtonsAreaMargins.left, y, Margins.left + V + Margins.right - ButtonsAreaMargins.right, y),
                 RightAlign, (GetExStyle() & WS_EX_LAYOUTRTL) != 0);
    // 19. Window size.
    CRect rectWindow(-Margins.left, -Margins.top, V + Margins.right, ButtonHeight + H + ButtonsAreaMargins.bottom);
    ::AdjustWindowRectEx(rectWindow, GetStyle() | WS_CAPTION, FALSE, GetExStyle());
    SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // 20. The close command without a Cancel button.
    if (!CancelAllowed) {
        CMenu* pSysMenu = GetSystemMenu(FALSE);
        if (pSysMenu != NULL) pSysMenu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        Impl.UpdateCaptionButtonsState();
    }
    // 21. The band.
    if (bBand) {
        CRect rectWnd;
        GetWindowRect(rectWnd);
        ButtonsAreaRect.SetRect(0, y - ButtonsAreaMargins.top, rectWnd.Width(), rectWnd.Height());
    } else {
        ButtonsAreaRect.SetRectEmpty();
    }
}

BOOL CQelPMessageBox::OnInitDialog() {
    RecalcLayout();
    if (!CQelPDialog::OnInitDialog()) return FALSE;
    if (Params.CenterMode == 1)
        CenterWindow(NULL);
    else if (Params.CenterMode == 2)
        CenterWindow(CWnd::FromHandle(Owner));
    ::MessageBeep(Params.dwStyle & MB_ICONMASK);
    if (DefaultButton >= 0 && DefaultButton < Buttons.GetSize()) {
        Buttons[DefaultButton]->SetFocus();
        return FALSE;
    }
    return TRUE;
}

// ---- Commands ---------------------------------------------------------------

BOOL CQelPMessageBox::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nId = LOWORD(wParam);
    UINT nCode = HIWORD(wParam);
    if (nId < 1 || nId > 65534 || (nCode != BN_CLICKED && lParam != 0)) return CQelPDialog::OnCommand(wParam, lParam);
    if (nId == IDHELP) {
        HELPINFO hi = {};
        hi.cbSize = sizeof(hi);
        hi.iContextType = HELPINFO_WINDOW;
        hi.iCtrlId = IDHELP;
        hi.hItemHandle = m_hWnd;
        hi.dwContextId = Params.dwContextHelpId;
        ::GetCursorPos(&hi.MousePos);
        OnHelpInfo(&hi);
        return TRUE;
    }
    if (nId == CheckBoxId) return TRUE;
    if (nId == IDCANCEL && !CancelAllowed) return TRUE;
    if (Params.CheckBoxResult != NULL)
        *Params.CheckBoxResult = (CheckBox.GetSafeHwnd() != NULL && CheckBox.GetCheck() == BST_CHECKED) ? (int)nId : 0;
    if (Buttons.GetSize() == 1 && (Params.dwStyle & MB_TYPEMASK) == MB_OK)
        EndDialog(IDOK);
    else
        EndDialog((int)nId);
    return TRUE;
}

BOOL CQelPMessageBox::OnHelpInfo(HELPINFO* pHelpInfo) {
    if (Params.dwContextHelpId != 0) {
        SendMessage(0x365, 0, (LPARAM)Params.dwContextHelpId);
        return TRUE;
    }
    pHelpInfo->dwContextId = GetWindowContextHelpId();
    if (Params.lpfnMsgBoxCallback != NULL)
        Params.lpfnMsgBoxCallback(pHelpInfo);
    else if (Owner != NULL)
        ::SendMessageW(Owner, WM_HELP, 0, (LPARAM)pHelpInfo);
    return TRUE;
}

LRESULT CQelPMessageBox::OnGetDefId(WPARAM, LPARAM) {
    for (INT_PTR i = 0; i < Buttons.GetSize(); i++) {
        CQelPButtonMB* pButton = Buttons[i];
        if (pButton->GetSafeHwnd() != NULL && pButton->IsWindowVisible() && pButton->m_bDefaultButton)
            return MAKELONG(pButton->GetDlgCtrlID(), DC_HASDEFID);
    }
    return 0;
}

LRESULT CQelPMessageBox::OnSetDefId(WPARAM wParam, LPARAM) {
    if (Buttons.GetSize() < 2) return 0;
    for (INT_PTR i = 0; i < Buttons.GetSize(); i++) {
        CQelPButtonMB* pButton = Buttons[i];
        if (pButton->GetSafeHwnd() == NULL || !pButton->IsWindowVisible()) continue;
        BOOL bDefault = pButton->GetDlgCtrlID() == (int)wParam;
        if (bDefault != pButton->m_bDefaultButton) {
            pButton->m_bDefaultButton = bDefault;
            pButton->Invalidate();
        }
    }
    return 1;
}

// ---- Clipboard --------------------------------------------------------------

CString CQelPMessageBox::GetClipboardText() const {
    CString str = DashLine;
    str += Caption + L"\r\n";
    str += DashLine;
    if (!Instruction.IsEmpty()) str += Instruction + L"\r\n\r\n";
    str += Text + L"\r\n";
    str += DashLine;
    if (CheckBox.GetSafeHwnd() != NULL) {
        CString strCheck;
        CheckBox.GetWindowText(strCheck);
        str += CheckBox.GetCheck() == BST_CHECKED ? L"[X] " : L"[ ] ";
        str += StripMnemonics(strCheck) + L"\r\n";
        str += DashLine;
    }
    for (INT_PTR i = 0; i < Buttons.GetSize(); i++) {
        CString strButton;
        Buttons[i]->GetWindowText(strButton);
        str += L"[ " + StripMnemonics(strButton) + L" ] ";
    }
    str += L"\r\n";
    str += DashLine;
    return str;
}

BOOL CQelPMessageBox::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == 'C' || pMsg->wParam == VK_INSERT) &&
        (::GetKeyState(VK_CONTROL) & 0x8000) && OpenClipboard()) {
        ::EmptyClipboard();
        CString str = GetClipboardText();
        SIZE_T cb = (str.GetLength() + 1) * sizeof(WCHAR);
        HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, cb);
        if (hMem != NULL) {
            void* p = ::GlobalLock(hMem);
            if (p != NULL) {
                memcpy(p, (LPCWSTR)str, cb);
                ::GlobalUnlock(hMem);
                if (::SetClipboardData(CF_UNICODETEXT, hMem) == NULL) ::GlobalFree(hMem);
            } else {
                ::GlobalFree(hMem);
            }
        }
        ::CloseClipboard();
    }
    return CQelPDialog::PreTranslateMessage(pMsg);
}

// ---- Drawing ----------------------------------------------------------------

BOOL CQelPMessageBox::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(rectClient);
    if (Impl.ThemedDrawing) {
        if (!CQelPDialog::OnEraseBkgnd(pDC)) return FALSE;
        if (g_QelGlobalData.nBitsPerPixel > 8 && !g_QelGlobalData.IsHighContrastScheme() &&
            !ButtonsAreaRect.IsRectEmpty()) {
            CRect rectBand = ButtonsAreaRect;
            rectBand.top--;
            CQelPVisualManager::GetInstance()->OnDrawDialogButtonsArea(pDC, this, rectBand);
            CRect rectShadow = rectClient;
            rectShadow.left -= 6;
            rectShadow.bottom = ButtonsAreaRect.top;
            CQelPDrawManager dm(*pDC);
            dm.DrawShadow(rectShadow, 3, 100, 80);
        }
        return TRUE;
    }
    pDC->FillRect(rectClient, CBrush::FromHandle(g_QelGlobalData.hbrWindow));
    if (!ButtonsAreaRect.IsRectEmpty()) pDC->FillRect(ButtonsAreaRect, &g_QelGlobalData.brBtnFace);
    return TRUE;
}

void CQelPMessageBox::OnPaint() {
    CPaintDC dc(this);
    if (Impl.IsOwnerDrawnCaption()) {
        CRect rect;
        rect.UnionRect(TextRect, IconRect);
        rect.UnionRect(rect, InstructionRect);
        CRgn rgn;
        rgn.CreateRectRgnIndirect(rect);
        dc.SelectClipRgn(&rgn);
        SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc());
        dc.SelectClipRgn(NULL);
    }
    if (HasIcon()) {
        QelImagePassState ps;
        if (Icon.PrepareDrawImage(ps)) {
            Icon.Draw(&dc, IconRect.left, IconRect.top, 0);
            Icon.EndDrawImage(ps);
        }
    }
    DrawInstruction(&dc);
    DrawMessageText(&dc);
    if (Params.ShowCheckBox && Params.CheckBoxSeparated) {
        CRect rectClient;
        GetClientRect(rectClient);
        CRect rect(Margins.left, SeparatorY - 1, rectClient.Width() - Margins.right, SeparatorY + 1);
        CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
        if (Impl.ThemedDrawing && pVM->UsesOwnerDrawSeparator(this))
            pVM->OnDrawSeparatorLine(&dc, this, rect, TRUE);
        else
            dc.Draw3dRect(rect, g_QelGlobalData.clrThemeDkShadow, g_QelGlobalData.clrThemeHilite);
    }
}

void CQelPMessageBox::DrawInstruction(CDC* pDC) {
    if (Instruction.IsEmpty() || InstructionRect.IsRectEmpty()) return;
    CFont* pOld = pDC->SelectObject(&InstructionFont);
    // Outside visual-manager mode the base look's colour, whatever the look.
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    COLORREF clr = Impl.ThemedDrawing ? pVM->GetMainInstructionTextColor(this)
                                      : pVM->CQelPVisualManager::GetMainInstructionTextColor(this);
    pDC->SetTextColor(clr);
    pDC->SetBkMode(TRANSPARENT);
    UINT nFlags = DT_NOPREFIX | DT_NOCLIP | DT_END_ELLIPSIS | (Params.WrapInstruction ? DT_WORDBREAK : 0) |
                  (RightAlign ? DT_RIGHT : 0);
    CRect rect = InstructionRect;
    pDC->DrawText(Instruction, rect, nFlags);
    pDC->SelectObject(pOld);
}

void CQelPMessageBox::DrawMessageText(CDC* pDC) {
    CFont* pOld = pDC->SelectObject(&TextFont);
    COLORREF clr =
        Impl.ThemedDrawing ? CQelPVisualManager::GetInstance()->GetDlgTextColor(this) : g_QelGlobalData.clrWindowText;
    pDC->SetTextColor(clr);
    pDC->SetBkMode(TRANSPARENT);
    CRect rect = TextRect;
    pDC->DrawText(Text, rect, TextFlags | DT_NOCLIP);
    pDC->SelectObject(pOld);
}

// ---- Accessibility ----------------------------------------------------------

BOOL CQelPMessageBox::IsOwnStaticChild(long id, CString* pText, CRect* pRect) const {
    if (id > 0 && id == TextChildId) {
        if (pText) *pText = Text;
        if (pRect) *pRect = TextRect;
        return TRUE;
    }
    if (id > 0 && id == InstructionChildId) {
        if (pText) *pText = Instruction;
        if (pRect) *pRect = InstructionRect;
        return TRUE;
    }
    return FALSE;
}

namespace {
long ChildId(const VARIANT& v) { return v.vt == VT_I4 ? v.lVal : 0; }
}  // namespace

HRESULT CQelPMessageBox::get_accChildCount(long* pcountChildren) {
    HRESULT hr = CQelPDialog::get_accChildCount(pcountChildren);
    if (FAILED(hr) || pcountChildren == NULL) return hr;
    long nBase = *pcountChildren;
    if (!TextRect.IsRectEmpty() || !InstructionRect.IsRectEmpty()) {
        TextChildId = nBase + 1;
        (*pcountChildren)++;
    }
    if (!InstructionRect.IsRectEmpty()) {
        InstructionChildId = nBase + 2;
        (*pcountChildren)++;
    }
    return hr;
}

HRESULT CQelPMessageBox::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (IsOwnStaticChild(ChildId(varChild), NULL, NULL)) {
        if (ppdispChild) *ppdispChild = NULL;
        return S_FALSE;
    }
    return CQelPDialog::get_accChild(varChild, ppdispChild);
}

HRESULT CQelPMessageBox::get_accName(VARIANT varChild, BSTR* pszName) {
    CString str;
    if (IsOwnStaticChild(ChildId(varChild), &str, NULL)) {
        if (pszName == NULL) return E_INVALIDARG;
        *pszName = ::SysAllocString(str);
        return S_OK;
    }
    return CQelPDialog::get_accName(varChild, pszName);
}

HRESULT CQelPMessageBox::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (IsOwnStaticChild(ChildId(varChild), NULL, NULL)) {
        if (pvarRole == NULL) return E_INVALIDARG;
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_STATICTEXT;
        return S_OK;
    }
    return CQelPDialog::get_accRole(varChild, pvarRole);
}

HRESULT CQelPMessageBox::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (IsOwnStaticChild(ChildId(varChild), NULL, NULL)) {
        if (pvarState == NULL) return E_INVALIDARG;
        pvarState->vt = VT_I4;
        pvarState->lVal = STATE_SYSTEM_READONLY;
        return S_OK;
    }
    return CQelPDialog::get_accState(varChild, pvarState);
}

#define QELP_MB_ACC_NONE(call, base) \
    if (IsOwnStaticChild(ChildId(varChild), NULL, NULL)) return S_FALSE; \
    return CQelPDialog::base

HRESULT CQelPMessageBox::get_accValue(VARIANT varChild, BSTR* psz) {
    QELP_MB_ACC_NONE(get_accValue, get_accValue(varChild, psz));
}
HRESULT CQelPMessageBox::get_accDescription(VARIANT varChild, BSTR* psz) {
    QELP_MB_ACC_NONE(get_accDescription, get_accDescription(varChild, psz));
}
HRESULT CQelPMessageBox::get_accHelp(VARIANT varChild, BSTR* psz) {
    QELP_MB_ACC_NONE(get_accHelp, get_accHelp(varChild, psz));
}
HRESULT CQelPMessageBox::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) {
    QELP_MB_ACC_NONE(get_accHelpTopic, get_accHelpTopic(pszHelpFile, varChild, pidTopic));
}
HRESULT CQelPMessageBox::get_accKeyboardShortcut(VARIANT varChild, BSTR* psz) {
    QELP_MB_ACC_NONE(get_accKeyboardShortcut, get_accKeyboardShortcut(varChild, psz));
}
HRESULT CQelPMessageBox::get_accDefaultAction(VARIANT varChild, BSTR* psz) {
    QELP_MB_ACC_NONE(get_accDefaultAction, get_accDefaultAction(varChild, psz));
}
#undef QELP_MB_ACC_NONE

HRESULT CQelPMessageBox::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    CRect rect;
    if (IsOwnStaticChild(ChildId(varChild), NULL, &rect)) {
        if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
        ClientToScreen(rect);
        *pxLeft = rect.left;
        *pyTop = rect.top;
        *pcxWidth = rect.Width();
        *pcyHeight = rect.Height();
        return S_OK;
    }
    return CQelPDialog::accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
}

HRESULT CQelPMessageBox::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    CPoint pt(xLeft, yTop);
    ScreenToClient(&pt);
    if (TextChildId > 0 && TextRect.PtInRect(pt)) {
        pvarChild->vt = VT_I4;
        pvarChild->lVal = TextChildId;
        return S_OK;
    }
    if (InstructionChildId > 0 && InstructionRect.PtInRect(pt)) {
        pvarChild->vt = VT_I4;
        pvarChild->lVal = InstructionChildId;
        return S_OK;
    }
    return CQelPDialog::accHitTest(xLeft, yTop, pvarChild);
}
