// The button image editor.
#include <afxole.h>

#include <algorithm>
#include <vector>

#include "CQelPImageEditDlg.h"
#include "CQelPLocalResource.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelCustomizeCommon.h"
#include "QelGlobalData.h"
#include "qel/QelCustomizeResources.h"
#include "qel/QelLibraryStrings.h"

int CQelPImageEditorPaletteBar::GetRowHeight() const { return GetButtonSize().cy; }

BEGIN_MESSAGE_MAP(CQelPImageEditDlg, CQelPDialog)
    ON_WM_PAINT()
    ON_MESSAGE(WM_KICKIDLE, &CQelPImageEditDlg::OnKickIdle)
    ON_COMMAND(IDC_QELP_EDITOR_COLORS, &CQelPImageEditDlg::OnColors)
    ON_COMMAND(ID_QELP_EDITOR_PENCIL, &CQelPImageEditDlg::OnToolPencil)
    ON_COMMAND(ID_QELP_EDITOR_FILL, &CQelPImageEditDlg::OnToolFill)
    ON_COMMAND(ID_QELP_EDITOR_LINE, &CQelPImageEditDlg::OnToolLine)
    ON_COMMAND(ID_QELP_EDITOR_RECTANGLE, &CQelPImageEditDlg::OnToolRect)
    ON_COMMAND(ID_QELP_EDITOR_ELLIPSE, &CQelPImageEditDlg::OnToolEllipse)
    ON_COMMAND(ID_QELP_EDITOR_PICK, &CQelPImageEditDlg::OnToolPick)
    ON_COMMAND(ID_QELP_EDITOR_COPY, &CQelPImageEditDlg::OnToolCopy)
    ON_COMMAND(ID_QELP_EDITOR_PASTE, &CQelPImageEditDlg::OnToolPaste)
    ON_COMMAND(ID_QELP_EDITOR_CLEAR, &CQelPImageEditDlg::OnToolClear)
    ON_UPDATE_COMMAND_UI(ID_QELP_EDITOR_PENCIL, &CQelPImageEditDlg::OnUpdateToolPencil)
    ON_UPDATE_COMMAND_UI(ID_QELP_EDITOR_FILL, &CQelPImageEditDlg::OnUpdateToolFill)
    ON_UPDATE_COMMAND_UI(ID_QELP_EDITOR_LINE, &CQelPImageEditDlg::OnUpdateToolLine)
    ON_UPDATE_COMMAND_UI(ID_QELP_EDITOR_RECTANGLE, &CQelPImageEditDlg::OnUpdateToolRect)
    ON_UPDATE_COMMAND_UI(ID_QELP_EDITOR_ELLIPSE, &CQelPImageEditDlg::OnUpdateToolEllipse)
    ON_UPDATE_COMMAND_UI(ID_QELP_EDITOR_PICK, &CQelPImageEditDlg::OnUpdateToolPick)
    ON_UPDATE_COMMAND_UI(ID_QELP_EDITOR_PASTE, &CQelPImageEditDlg::OnUpdateToolPaste)
END_MESSAGE_MAP()

CQelPImageEditDlg::CQelPImageEditDlg(CBitmap* pBitmap, CWnd* pParent, int nBitsPerPixel)
    : CQelPDialog(IDD_QELP_IMAGE_EDITOR, pParent),
      m_wndLargeDrawArea(this),
      m_pBitmap(pBitmap),
      m_sizeImage(0, 0),
      m_nBitsPerPixel(nBitsPerPixel),
      m_rectPreviewFrame(0, 0, 0, 0),
      m_rectPreviewImage(0, 0, 0, 0),
      m_bFits(FALSE) {
    UseLibraryResources = TRUE;
    BITMAP bmp = {};
    if (m_pBitmap != NULL && m_pBitmap->GetSafeHandle() != NULL && m_pBitmap->GetBitmap(&bmp)) {
        m_sizeImage = CSize(bmp.bmWidth, bmp.bmHeight);
        if (m_nBitsPerPixel == -1) m_nBitsPerPixel = bmp.bmBitsPixel;
    }
    EnableThemedDrawing(g_QelGlobalData.bThemedBuiltInDialogs, TRUE);
}

CQelPImageEditDlg::~CQelPImageEditDlg() {}

void CQelPImageEditDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_EDITOR_COLORS, m_wndColorPickerLocation);
    DDX_Control(pDX, IDC_QELP_EDITOR_TOOLS, m_wndPaletteBarLocation);
    DDX_Control(pDX, IDC_QELP_EDITOR_PREVIEW, m_wndPreview);
    DDX_Control(pDX, IDC_QELP_EDITOR_PAINT_AREA, m_wndLargeDrawArea);
}

namespace {
// A placeholder's client rectangle in dialog coordinates, less one pixel.
CRect PlaceOf(CWnd& wnd, CWnd* pDialog) {
    CRect rect;
    wnd.GetClientRect(&rect);
    wnd.MapWindowPoints(pDialog, &rect);
    rect.DeflateRect(1, 1);
    return rect;
}
}  // namespace

BOOL CQelPImageEditDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);

    // The palette: three rows of tools in the tools placeholder.
    m_wndPaletteBarLocation.ShowWindow(SW_HIDE);
    const CRect rectPalette = PlaceOf(m_wndPaletteBarLocation, this);
    m_wndPaletteBar.EnableScaledSizes(FALSE);
    m_wndPaletteBar.Create(this, 0x50402808, 0xE800);
    m_wndPaletteBar.InheritParentVisualStyle(this);
    m_wndPaletteBar.ModifyStyle(0, 0x8000);
    HDC hdcScreen = ::GetDC(NULL);
    const int nScreenBits = ::GetDeviceCaps(hdcScreen, BITSPIXEL);
    ::ReleaseDC(NULL, hdcScreen);
    const BOOL bHighColor =
        g_QelGlobalData.bHighColorEffects && nScreenBits >= 16 && !g_QelGlobalData.IsHighContrastScheme();
    {
        CQelPLocalResource scope;
        m_wndPaletteBar.LoadToolBar(IDR_QELP_IMAGE_EDITOR_TOOLS, 0, 0, TRUE, 0, 0,
                                    bHighColor ? IDB_QELP_IMAGE_EDITOR_TOOLS24 : 0);
    }
    m_wndPaletteBar.SetBarStyle((m_wndPaletteBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY) &
                                ~(CBRS_GRIPPER | CBRS_BORDER_ANY));
    m_wndPaletteBar.SetBorders(10, 5, 10, 5);
    // Three buttons a row: three rows.
    const int cxRow = m_wndPaletteBar.GetButtonSize().cx * 3;
    const int nWraps = m_wndPaletteBar.WrapButtons(cxRow);
    const CRect rectBorders = m_wndPaletteBar.GetBorders();
    const int cyBar = (nWraps + 1) * m_wndPaletteBar.GetRowHeight() + rectBorders.top + rectBorders.bottom;
    m_wndPaletteBar.SetWindowPos(NULL /* top of the Z order */, rectPalette.left, rectPalette.top, rectPalette.Width(),
                                 cyBar + 10, SWP_NOACTIVATE);
    // The bar lays itself out again when sized: wrap it once more.
    m_wndPaletteBar.WrapButtons(cxRow);
    m_wndPaletteBar.AdjustLocations();
    m_wndPaletteBar.SetOwner(this);

    // The colour bar in the colour placeholder.
    m_wndColorPickerLocation.ShowWindow(SW_HIDE);
    const CRect rectColors = PlaceOf(m_wndColorPickerLocation, this);
    // The editor is opened from the customization sheet: its colours stay pickable.
    m_wndColorBar.m_bActiveInCustomizeMode = TRUE;
    if (m_nBitsPerPixel > 0 && m_nBitsPerPixel <= 8) {
        // The default system palette without its four "extra" entries 8-11.
        PALETTEENTRY sys[20] = {};
        ::GetPaletteEntries((HPALETTE)::GetStockObject(DEFAULT_PALETTE), 0, 20, sys);
        std::vector<BYTE> buf(sizeof(LOGPALETTE) + 16 * sizeof(PALETTEENTRY));
        LOGPALETTE* pLog = (LOGPALETTE*)buf.data();
        pLog->palVersion = 0x300;
        pLog->palNumEntries = 16;
        for (int i = 0, j = 0; i < 20; ++i)
            if (i < 8 || i > 11) pLog->palPalEntry[j++] = sys[i];
        m_palSmall.CreatePalette(pLog);
        m_wndColorBar.CreateControl(this, rectColors, IDC_QELP_EDITOR_COLORS, 4, &m_palSmall);
    } else {
        m_wndColorBar.SetHorzMargin(1);
        m_wndColorBar.SetVertMargin(1);
        m_wndColorBar.ShowOtherButton(L"Other", TRUE);
        m_wndColorBar.CreateControl(this, rectColors, IDC_QELP_EDITOR_COLORS, 5);
    }
    m_wndColorBar.InheritParentVisualStyle(this);
    m_wndColorBar.SetColor(RGB(0, 0, 0));

    // A paint area narrower than high becomes a square when that still ends
    // left of the palette and the colour bar.
    CRect rectArea;
    m_wndLargeDrawArea.GetWindowRect(&rectArea);
    ScreenToClient(&rectArea);
    if (rectArea.Width() < rectArea.Height() &&
        rectArea.left + rectArea.Height() + 10 < std::min(rectPalette.left, rectColors.left)) {
        rectArea.right = rectArea.left + rectArea.Height();
        m_wndLargeDrawArea.MoveWindow(rectArea);
    }
    m_bFits = m_wndLargeDrawArea.SetBitmap(m_pBitmap);

    CRect rectPreview;
    m_wndPreview.GetWindowRect(&rectPreview);
    ScreenToClient(&rectPreview);
    m_rectPreviewImage = CRect(
        CPoint(rectPreview.CenterPoint().x - m_sizeImage.cx / 2, rectPreview.CenterPoint().y - m_sizeImage.cy / 2),
        m_sizeImage);
    m_rectPreviewFrame = m_rectPreviewImage;
    m_rectPreviewFrame.InflateRect(4, 4);
    m_wndLargeDrawArea.m_rectParentPreviewArea = m_rectPreviewImage;
    m_wndLargeDrawArea.ModifyStyle(WS_TABSTOP, 0);

    // An image the grid cannot show (cells under one pixel) is not edited.
    if (!m_bFits) EndDialog(IDCANCEL);
    return TRUE;
}

void CQelPImageEditDlg::OnPaint() {
    CPaintDC dc(this);
    DrawPreviewAndOutlines(&dc);
}

void CQelPImageEditDlg::DrawPreviewAndOutlines(CDC* pDC) {
    const BOOL bThemed = IsThemedDrawingEnabled();
    pDC->FillRect(m_rectPreviewFrame, bThemed ? &g_QelGlobalData.brThemeFace : &g_QelGlobalData.brBtnFace);
    if (m_pBitmap != NULL && m_pBitmap->GetSafeHandle() != NULL) {
        CDC dcMem;
        dcMem.CreateCompatibleDC(pDC);
        CBitmap* pOld = dcMem.SelectObject(m_pBitmap);
        CQelPToolBarImages::BlitTransparent(pDC->GetSafeHdc(), m_rectPreviewImage.left, m_rectPreviewImage.top,
                                            m_sizeImage.cx, m_sizeImage.cy, &dcMem, 0, 0, RGB(192, 192, 192));
        dcMem.SelectObject(pOld);
    }
    if (bThemed)
        pDC->Draw3dRect(m_rectPreviewFrame, g_QelGlobalData.clrThemeHilite, g_QelGlobalData.clrThemeShadow);
    else
        pDC->Draw3dRect(m_rectPreviewFrame, g_QelGlobalData.clrBtnHilite, g_QelGlobalData.clrBtnShadow);
    const COLORREF clrOutline =
        bThemed ? CQelPVisualManager::GetInstance()->GetImageEditorGridColor() : g_QelGlobalData.clrBtnShadow;
    for (CWnd* pWnd : {(CWnd*)&m_wndPaletteBar, (CWnd*)&m_wndColorBar}) {
        if (pWnd->GetSafeHwnd() == NULL) continue;
        CRect rect;
        pWnd->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.InflateRect(1, 1);
        pDC->Draw3dRect(rect, clrOutline, clrOutline);
    }
}

LRESULT CQelPImageEditDlg::OnKickIdle(WPARAM, LPARAM) {
    if (m_wndPaletteBar.GetSafeHwnd() != NULL) m_wndPaletteBar.OnUpdateCmdUI((CFrameWnd*)this, TRUE);
    return 0;
}

void CQelPImageEditDlg::SetTool(int iTool) { m_wndLargeDrawArea.SetMode(iTool); }
void CQelPImageEditDlg::OnToolPencil() { SetTool(CImagePaintArea::ToolPencil); }
void CQelPImageEditDlg::OnToolFill() { SetTool(CImagePaintArea::ToolFill); }
void CQelPImageEditDlg::OnToolLine() { SetTool(CImagePaintArea::ToolLine); }
void CQelPImageEditDlg::OnToolRect() { SetTool(CImagePaintArea::ToolRectangle); }
void CQelPImageEditDlg::OnToolEllipse() { SetTool(CImagePaintArea::ToolEllipse); }
void CQelPImageEditDlg::OnToolPick() { SetTool(CImagePaintArea::ToolPickColor); }
void CQelPImageEditDlg::OnUpdateToolPencil(CCmdUI* p) {
    p->SetCheck(m_wndLargeDrawArea.GetMode() == CImagePaintArea::ToolPencil);
}
void CQelPImageEditDlg::OnUpdateToolFill(CCmdUI* p) {
    p->SetCheck(m_wndLargeDrawArea.GetMode() == CImagePaintArea::ToolFill);
}
void CQelPImageEditDlg::OnUpdateToolLine(CCmdUI* p) {
    p->SetCheck(m_wndLargeDrawArea.GetMode() == CImagePaintArea::ToolLine);
}
void CQelPImageEditDlg::OnUpdateToolRect(CCmdUI* p) {
    p->SetCheck(m_wndLargeDrawArea.GetMode() == CImagePaintArea::ToolRectangle);
}
void CQelPImageEditDlg::OnUpdateToolEllipse(CCmdUI* p) {
    p->SetCheck(m_wndLargeDrawArea.GetMode() == CImagePaintArea::ToolEllipse);
}
void CQelPImageEditDlg::OnUpdateToolPick(CCmdUI* p) {
    p->SetCheck(m_wndLargeDrawArea.GetMode() == CImagePaintArea::ToolPickColor);
}
void CQelPImageEditDlg::OnUpdateToolPaste(CCmdUI* p) { p->Enable(::IsClipboardFormatAvailable(CF_BITMAP)); }

void CQelPImageEditDlg::OnColors() { m_wndLargeDrawArea.SetColor(m_wndColorBar.GetColor()); }

void CQelPImageEditDlg::OnPickColor(COLORREF color) {
    if (m_wndColorBar.GetSafeHwnd() != NULL) m_wndColorBar.SetColor(color);
    m_wndLargeDrawArea.SetColor(color);
    SetTool(CImagePaintArea::ToolPencil);
}

void CQelPImageEditDlg::ShowLibraryMessage(UINT uiId) { AfxMessageBox(QelCustomizeString(uiId)); }

void CQelPImageEditDlg::ImageChanged() {
    InvalidateRect(m_rectPreviewImage);
    m_wndLargeDrawArea.Invalidate();
}

void CQelPImageEditDlg::OnToolCopy() {
    if (m_pBitmap == NULL || m_pBitmap->GetSafeHandle() == NULL) return;
    try {
        CClientDC dcWnd(this);
        CDC dcSrc, dcDst;
        CBitmap bmpCopy;
        BOOL bOk = dcSrc.CreateCompatibleDC(&dcWnd) && dcDst.CreateCompatibleDC(&dcWnd) &&
                   bmpCopy.CreateCompatibleBitmap(&dcWnd, m_sizeImage.cx, m_sizeImage.cy);
        if (bOk) {
            CBitmap* pOldSrc = dcSrc.SelectObject(m_pBitmap);
            CBitmap* pOldDst = dcDst.SelectObject(&bmpCopy);
            bOk = dcDst.BitBlt(0, 0, m_sizeImage.cx, m_sizeImage.cy, &dcSrc, 0, 0, SRCCOPY);
            dcDst.SelectObject(pOldDst);
            dcSrc.SelectObject(pOldSrc);
        }
        if (bOk && OpenClipboard()) {
            bOk = ::EmptyClipboard() && ::SetClipboardData(CF_BITMAP, bmpCopy.GetSafeHandle()) != NULL;
            if (bOk) bmpCopy.Detach();  // the clipboard owns it now
            ::CloseClipboard();
        } else {
            bOk = FALSE;
        }
        if (!bOk) ShowLibraryMessage(IDS_QELP_CANT_COPY_BITMAP);
    } catch (...) {
        ShowLibraryMessage(IDS_QELP_TOOLBAR_INTERNAL_ERROR);
    }
}

void CQelPImageEditDlg::OnToolPaste() {
    if (m_pBitmap == NULL || m_pBitmap->GetSafeHandle() == NULL) return;
    BOOL bOk = FALSE;
    // The clipboard's bitmap, read through an OLE data object (which also
    // renders a bitmap an OLE clipboard owner gives only on demand).
    COleDataObject data;
    LPDATAOBJECT pData = data.AttachClipboard() ? data.GetIDataObject(FALSE) : NULL;
    FORMATETC fe = {CF_BITMAP, NULL, DVASPECT_CONTENT, -1, TYMED_GDI};
    STGMEDIUM medium = {};
    if (pData != NULL && SUCCEEDED(pData->GetData(&fe, &medium))) {
        HBITMAP hClip = medium.tymed == TYMED_GDI ? medium.hBitmap : NULL;
        BITMAP bmClip = {};
        CDC dcSrc, dcDst;
        if (hClip != NULL && ::GetObjectW(hClip, sizeof(bmClip), &bmClip) && dcSrc.CreateCompatibleDC(NULL) &&
            dcDst.CreateCompatibleDC(NULL)) {
            HGDIOBJ hOldSrc = ::SelectObject(dcSrc.GetSafeHdc(), hClip);
            CBitmap* pOldDst = dcDst.SelectObject(m_pBitmap);
            if (hOldSrc != NULL && pOldDst != NULL) {
                dcDst.FillRect(CRect(CPoint(0, 0), m_sizeImage), &g_QelGlobalData.brBtnFace);
                const int x = std::max(0, (int)(m_sizeImage.cx - bmClip.bmWidth) / 2);
                const int y = std::max(0, (int)(m_sizeImage.cy - bmClip.bmHeight) / 2);
                // A larger bitmap gives its top-left part.
                const int cx = std::min((int)bmClip.bmWidth, (int)m_sizeImage.cx - x);
                const int cy = std::min((int)bmClip.bmHeight, (int)m_sizeImage.cy - y);
                CQelPToolBarImages::BlitTransparent(dcDst.GetSafeHdc(), x, y, cx, cy, &dcSrc, 0, 0, RGB(192, 192, 192));
                bOk = TRUE;
            }
            if (pOldDst != NULL) dcDst.SelectObject(pOldDst);
            if (hOldSrc != NULL) ::SelectObject(dcSrc.GetSafeHdc(), hOldSrc);
        }
        ::ReleaseStgMedium(&medium);
    }
    if (!bOk) {
        ShowLibraryMessage(IDS_QELP_CANT_PASTE_BITMAP);
        return;
    }
    ImageChanged();
}

void CQelPImageEditDlg::OnToolClear() {
    if (m_pBitmap == NULL || m_pBitmap->GetSafeHandle() == NULL) return;
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CBitmap* pOld = dc.SelectObject(m_pBitmap);
    dc.FillSolidRect(CRect(CPoint(0, 0), m_sizeImage), g_QelGlobalData.clrBtnFace);
    dc.SelectObject(pOld);
    ImageChanged();
}
