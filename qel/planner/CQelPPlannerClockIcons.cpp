// CQelPPlannerClockIcons: composing the 288 clock images from the library's
// faces and minute hands, and drawing them.
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPPlannerClockIcons.h"
#include "CQelPToolBarImages.h"
#include "QelGlobalData.h"
#include "qel/QelPlannerResources.h"

IMPLEMENT_DYNCREATE(CQelPPlannerClockIcons, CObject)

namespace {
const int kClockImagesPerHour = 12;  // one image per five minutes
const int kClockMinutesPerImage = 5;
const int kClockImageCount = 24 * kClockImagesPerHour;
const int kClockFaceCount = 48;                         // two faces an hour
const int kClockHandCount = 24;                         // twelve morning, twelve afternoon hands
const int kClockLateFaceFromStep = 5;                   // minutes 25 to 59 take the hour's second face
const COLORREF kClockTransparent = RGB(255, 255, 255);  // around the dial

// A library bitmap; NULL when the resources do not hold it.
HBITMAP LoadClockBitmap(UINT nID) {
    return (HBITMAP)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nID), IMAGE_BITMAP, 0, 0,
                                 LR_CREATEDIBSECTION);
}

CSize BitmapSizeOf(HBITMAP hbm) {
    BITMAP bm = {};
    if (hbm == NULL || ::GetObject(hbm, sizeof(bm), &bm) == 0) return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

// An image list of cx x cy images without a mask, holding the bitmap; 24 bits
// keep the pictures' colours.
BOOL MakePlainList(CImageList& list, HBITMAP hbm, int cx, int cy, int nCount) {
    if (hbm == NULL || cx <= 0 || cy <= 0) return FALSE;
    if (!list.Create(cx, cy, ILC_COLOR24, nCount, 0)) return FALSE;
    return ImageList_Add(list.GetSafeHandle(), hbm, NULL) >= 0 && list.GetImageCount() == nCount;
}

void DrawWithRop(CImageList& list, int nImage, HDC hdc, int x, int y, DWORD dwRop) {
    IMAGELISTDRAWPARAMS params = {};
    params.cbSize = sizeof(params);
    params.himl = list.GetSafeHandle();
    params.i = nImage;
    params.hdcDst = hdc;
    params.x = x;
    params.y = y;
    params.rgbBk = CLR_NONE;
    params.rgbFg = CLR_NONE;
    params.fStyle = ILD_ROP | ILD_IMAGE;
    params.dwRop = dwRop;
    ImageList_DrawIndirect(&params);
}
}  // namespace

CQelPPlannerClockIcons::~CQelPPlannerClockIcons() { m_Images.DeleteImageList(); }

int CQelPPlannerClockIcons::GetIconIndex(int nHour, int nMinute) {
    // Minutes past the hour count on (9:60 is the 10:00 image); the strip's end
    // is the drawing's limit.
    if (nHour < 0 || nHour > 23 || nMinute < 0) return -1;
    return nHour * kClockImagesPerHour + nMinute / kClockMinutesPerImage;
}

int CQelPPlannerClockIcons::GetIconIndex(const COleDateTime& time) {
    return GetIconIndex(time.GetHour(), time.GetMinute());
}

void CQelPPlannerClockIcons::DrawIcon(CDC* pDC, const CPoint& point, int nHour, int nMinute) {
    Initialize();
    const int index = GetIconIndex(nHour, nMinute);
    if (index < 0 || index >= m_Images.GetImageCount()) return;
    m_Images.Draw(pDC, index, point, ILD_NORMAL);
}

void CQelPPlannerClockIcons::DrawIcon(CDC* pDC, const CPoint& point, const COleDateTime& time) {
    Initialize();
    if (m_Images.GetSafeHandle() == NULL || pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    if (time.GetStatus() != COleDateTime::valid) return;
    DrawIcon(pDC, point, time.GetHour(), time.GetMinute());
}

CSize CQelPPlannerClockIcons::GetIconSize() {
    Initialize();
    return CSize(m_nIconWidth, m_nIconHeight);
}

BOOL CQelPPlannerClockIcons::Initialize() {
    if (m_bInitialized) return TRUE;

    CQelPLocalResource scope;
    HBITMAP hFaces = LoadClockBitmap(IDB_QELP_PLANNER_CLOCK_FACES);
    HBITMAP hHands = LoadClockBitmap(IDB_QELP_PLANNER_CLOCK_HANDS);
    const CSize faces = BitmapSizeOf(hFaces);
    int w = faces.cx / kClockFaceCount;
    int h = faces.cy;
    CImageList listFaces;
    CImageList listHands;
    const BOOL bLists = MakePlainList(listFaces, hFaces, w, h, kClockFaceCount) &&
                        MakePlainList(listHands, hHands, w, h, kClockHandCount);
    if (hFaces != NULL) ::DeleteObject(hFaces);
    if (hHands != NULL) ::DeleteObject(hHands);
    if (!bLists) return FALSE;

    HDC hdcScreen = ::GetDC(NULL);
    HDC hdcMem = ::CreateCompatibleDC(hdcScreen);
    HBITMAP hStrip = hdcMem != NULL ? ::CreateCompatibleBitmap(hdcScreen, w * kClockImageCount, h) : NULL;
    if (hStrip != NULL) {
        const HGDIOBJ hOld = ::SelectObject(hdcMem, hStrip);
        for (int hour = 0; hour < 24; hour++) {
            const BOOL bAfternoon = hour >= 12;
            for (int step = 0; step < kClockImagesPerHour; step++) {
                const int x = (hour * kClockImagesPerHour + step) * w;
                const int face = hour * 2 + (step >= kClockLateFaceFromStep ? 1 : 0);
                ImageList_Draw(listFaces.GetSafeHandle(), face, hdcMem, x, 0, ILD_TRANSPARENT);
                DrawWithRop(listHands, step + (bAfternoon ? kClockImagesPerHour : 0), hdcMem, x, 0,
                            bAfternoon ? SRCPAINT : SRCAND);
            }
        }
        ::SelectObject(hdcMem, hOld);

        if (m_bScaleWithDisplay && g_QelGlobalData.GetRibbonImageScale() != 1.0) {
            CQelPToolBarImages images;
            images.SetTransparentColor(kClockTransparent);
            images.SetImageSize(CSize(w, h));
            if (images.AddImage(hStrip, TRUE) >= 0) {
                if (images.GetBitsPerPixel() < 32) images.ConvertTo32Bits(kClockTransparent);
                g_QelGlobalUtils.ScaleImagesByDPI(images);
                CImageList scaled;
                if (images.ExportToImageList(scaled)) {
                    m_Images.DeleteImageList();
                    m_Images.Attach(scaled.Detach());
                    const CSize size = images.GetImageSize();
                    w = size.cx;
                    h = size.cy;
                }
            }
        }
        m_nIconWidth = w;
        m_nIconHeight = h;
        if (m_Images.GetSafeHandle() == NULL && m_Images.Create(w, h, ILC_COLOR24 | ILC_MASK, kClockImageCount, 0)) {
            CBitmap strip;
            strip.Attach(hStrip);
            m_Images.Add(&strip, kClockTransparent);
            hStrip = (HBITMAP)strip.Detach();
        }
        m_bInitialized = TRUE;
    }
    if (hStrip != NULL) ::DeleteObject(hStrip);
    if (hdcMem != NULL) ::DeleteDC(hdcMem);
    ::ReleaseDC(NULL, hdcScreen);
    return m_bInitialized;
}
