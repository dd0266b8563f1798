#include <windows.h>

#include <algorithm>

#include "CQelPBaseVisualObject.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGraphicsManager.h"
#include "CQelPPointsArray.h"
#include "CQelPRoundedRect.h"
#include "CQelPVisualContainer.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualScrollBar.h"

static CQelPColor Darker(CQelPColor c, double d) {
    c.MakeDarker(d);
    return c;
}

static CQelPColor Lighter(CQelPColor c, double d) {
    c.MakeLighter(d);
    return c;
}

CQelPVisualScrollBarColorTheme::CQelPVisualScrollBarColorTheme(const CQelPColor& clrBase) {
    CQelPColor fill, outline, normal, pressed;
    if (clrBase.IsEmpty()) {
        fill = CQelPColor::FromBytes(245, 245, 245);
        outline = CQelPColor::FromBytes(128, 128, 128);
        normal = CQelPColor::FromBytes(220, 220, 220);
        pressed = CQelPColor::FromBytes(192, 192, 192);
    } else if (clrBase.IsVeryLight()) {
        fill = clrBase;
        outline = Darker(clrBase, 0.3);
        normal = Darker(clrBase, 0.05);
        pressed = outline;
    } else if (clrBase.IsDark()) {
        fill = clrBase;
        outline = Lighter(clrBase, 0.1);
        normal = Lighter(clrBase, 0.2);
        pressed = outline;
    } else {
        fill = Lighter(clrBase, 0.4);
        outline = Darker(clrBase, 0.2);
        normal = Lighter(clrBase, 0.03);
        pressed = Darker(clrBase, 0.1);
    }
    m_brFill = CQelPBrush(fill);
    m_brOutline = CQelPBrush(outline);
    m_brNormal = CQelPBrush(normal);
    m_brPressed = CQelPBrush(pressed);
}

void CQelPVisualScrollBarColorTheme::CopyFrom(const CQelPVisualScrollBarColorTheme& src) {
    m_brFill = src.m_brFill;
    m_brOutline = src.m_brOutline;
    m_brNormal = src.m_brNormal;
    m_brPressed = src.m_brPressed;
    if (m_brPressed.IsEmpty() && !m_brNormal.IsEmpty()) {
        CQelPColor c = m_brNormal.GetColor();
        m_brPressed = CQelPBrush(c.IsDark() ? Lighter(c, 0.1) : Darker(c, 0.1));
    }
    m_brGradientFill = CQelPBrush();
    m_brGradientNormal = CQelPBrush();
    m_brGradientPressed = CQelPBrush();
}

CQelPVisualScrollBar::CQelPVisualScrollBar()
    : m_bIsHorizontal(TRUE),
      m_pOwner(NULL),
      m_pOwnerContainer(NULL),
      m_bIsTracking(FALSE),
      m_bIsButton1Pressed(FALSE),
      m_bIsButton2Pressed(FALSE),
      m_dblTotal(0.0),
      m_dblPos(0.0),
      m_dblStep(0.0),
      m_hbmpStyle(NULL),
      m_nStyle(0) {}

CQelPVisualScrollBar::~CQelPVisualScrollBar() {
    if (m_hbmpStyle != NULL) ::DeleteObject(m_hbmpStyle);
}

double CQelPVisualScrollBar::GetTrackLength() const {
    return m_bIsHorizontal ? m_rectTrack.Width() : m_rectTrack.Height();
}

void CQelPVisualScrollBar::Reset() {
    m_bIsTracking = m_bIsButton1Pressed = m_bIsButton2Pressed = FALSE;
    m_dblTotal = m_dblPos = 0.0;
    m_rect.SetRectEmpty();
    m_rectTrack.SetRectEmpty();
    m_rectThumb.SetRectEmpty();
    m_rectButton1.SetRectEmpty();
    m_rectButton2.SetRectEmpty();
    if (m_hbmpStyle != NULL) {
        ::DeleteObject(m_hbmpStyle);
        m_hbmpStyle = NULL;
    }
}

void CQelPVisualScrollBar::SetRect(const CQelPRect& rect) {
    if (rect.IsRectEmpty()) {
        Reset();
        return;
    }
    if (m_hbmpStyle != NULL) {
        ::DeleteObject(m_hbmpStyle);
        m_hbmpStyle = NULL;
    }
    CQelPRect r(rect.left + 0.5, rect.top + 0.5, rect.right - 0.5, rect.bottom - 0.5);
    m_rect = m_rectTrack = m_rectButton1 = m_rectButton2 = r;
    if (m_bIsHorizontal) {
        double side = r.Height();
        m_rectButton1.right = r.left + side;
        m_rectButton2.left = r.right - side;
        m_rectTrack.left = r.left + side;
        m_rectTrack.right = r.right - side;
    } else {
        double side = r.Width();
        m_rectButton1.bottom = r.top + side;
        m_rectButton2.top = r.bottom - side;
        m_rectTrack.top = r.top + side;
        m_rectTrack.bottom = r.bottom - side;
    }
    RecalcThumb();
}

// A total of 0 or less, or content no longer than the track, has nothing to
// scroll: the thumb then fills the whole track (and no division by a zero
// total happens).
void CQelPVisualScrollBar::RecalcThumb() {
    if (m_rect.IsRectEmpty()) {
        Reset();
        return;
    }
    m_rectThumb = m_rectTrack;
    const double track = GetTrackLength();
    if (m_dblTotal <= 0.0 || m_dblTotal <= track) return;
    const double k = track / m_dblTotal;
    const double len = std::max(g_QelGlobalUtils.ScaleDoubleByDPI(7.0), k * track);
    if (m_bIsHorizontal) {
        m_rectThumb.left = m_rectTrack.left + m_dblPos * k;
        m_rectThumb.right = m_rectThumb.left + len;
        if (m_rectThumb.right > m_rectTrack.right) {
            m_rectThumb.right = m_rectTrack.right;
            m_rectThumb.left = m_rectThumb.right - len;
        }
    } else {
        m_rectThumb.top = m_rectTrack.top + m_dblPos * k;
        m_rectThumb.bottom = m_rectThumb.top + len;
        if (m_rectThumb.bottom > m_rectTrack.bottom) {
            m_rectThumb.bottom = m_rectTrack.bottom;
            m_rectThumb.top = m_rectThumb.bottom - len;
        }
    }
}

void CQelPVisualScrollBar::SetStyle(int nStyle) {
    m_nStyle = nStyle;
    RedrawBar();
}

void CQelPVisualScrollBar::RedrawBar() {
    if (m_pOwner != NULL)
        m_pOwner->RedrawRect(m_rect);
    else if (m_pOwnerContainer != NULL)
        m_pOwnerContainer->RedrawRect(m_rect);
}

void CQelPVisualScrollBar::MoveTo(double dblNewPos) {
    const double dblMax = std::max(0.0, m_dblTotal - GetTrackLength());
    dblNewPos = std::min(std::max(dblNewPos, 0.0), dblMax);
    const double dblOld = m_dblPos;
    m_dblPos = dblNewPos;
    RecalcThumb();
    if (m_pOwner != NULL)
        m_pOwner->OnScroll(this, m_dblPos - dblOld);
    else if (m_pOwnerContainer != NULL)
        m_pOwnerContainer->OnScroll(this, m_dblPos - dblOld);
}

void CQelPVisualScrollBar::SetOwnerAutoRepeat(const CQelPRect& rect, int nID) {
    if (m_pOwner != NULL)
        m_pOwner->SetAutoRepeat(rect, nID);
    else if (m_pOwnerContainer != NULL)
        m_pOwnerContainer->SetAutoRepeat(rect, nID);
}

BOOL CQelPVisualScrollBar::OnMouseDown(const CQelPPoint& pt) {
    if (m_dblTotal <= 0.0 || m_rect.IsRectEmpty()) return FALSE;
    if (m_rectThumb.PtInRect(pt)) {
        m_bIsTracking = TRUE;
        m_ptLast = pt;
    } else if (m_rectButton1.PtInRect(pt)) {
        Step(FALSE);
        SetOwnerAutoRepeat(m_rectButton1, 1001);
        m_bIsButton1Pressed = TRUE;
    } else if (m_rectButton2.PtInRect(pt)) {
        Step(TRUE);
        SetOwnerAutoRepeat(m_rectButton2, 1002);
        m_bIsButton2Pressed = TRUE;
    } else if (m_rectTrack.PtInRect(pt)) {
        const BOOL bBeyond = m_bIsHorizontal ? pt.x > m_rectThumb.left : pt.y > m_rectThumb.top;
        MoveTo(bBeyond ? m_dblPos + GetTrackLength() : m_dblPos - GetTrackLength());
        return TRUE;
    } else {
        return FALSE;
    }
    RedrawBar();
    return TRUE;
}

BOOL CQelPVisualScrollBar::OnMouseMove(const CQelPPoint& pt) {
    if (!m_bIsTracking || m_dblTotal <= 0.0) return FALSE;
    const double track = GetTrackLength();
    if (track <= 0.0) return TRUE;
    const double delta = m_bIsHorizontal ? pt.x - m_ptLast.x : pt.y - m_ptLast.y;
    m_ptLast = pt;
    MoveTo(m_dblPos + delta / (track / m_dblTotal));
    return TRUE;
}

void CQelPVisualScrollBar::Step(BOOL bForward) {
    if (m_dblTotal <= 0.0) return;
    double step = m_dblStep;
    if (step == 0.0) step = m_rectButton1.Width() * (GetTrackLength() / m_dblTotal);
    MoveTo(bForward ? m_dblPos + step : m_dblPos - step);
}

void CQelPVisualScrollBar::OnCancelMode() {
    m_bIsTracking = m_bIsButton1Pressed = m_bIsButton2Pressed = FALSE;
    RedrawBar();
}

// Style 4: the current look draws the bar into a bitmap of the bar's size
// (made once, kept until the bar is laid out again), which is then drawn at
// the bar's corner. FALSE when the look does not draw scroll bars.
BOOL CQelPVisualScrollBar::DrawByLook(CQelPGraphicsManager* pGM) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM == NULL || !pVM->IsOwnerDrawScrollBar()) return FALSE;
    const double x0 = m_rect.left, y0 = m_rect.top;
    auto relative = [x0, y0](const CQelPRect& r) {
        return CRect((int)(r.left - x0), (int)(r.top - y0), (int)(r.right - x0), (int)(r.bottom - y0));
    };
    const CRect rectBar = relative(m_rect);
    if (rectBar.Width() <= 0 || rectBar.Height() <= 0) return TRUE;
    if (m_hbmpStyle == NULL) {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = rectBar.Width();
        bmi.bmiHeader.biHeight = -rectBar.Height();
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* pBits = NULL;
        m_hbmpStyle = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
        if (m_hbmpStyle == NULL) return TRUE;  // nothing this paint; the next one tries again
    }
    HDC hdcMem = ::CreateCompatibleDC(NULL);
    if (hdcMem == NULL) return TRUE;
    HGDIOBJ hOld = ::SelectObject(hdcMem, m_hbmpStyle);
    {
        CDC dc;
        dc.Attach(hdcMem);
        const BOOL bHorz = m_bIsHorizontal;
        pVM->OnScrollBarFillBackground(&dc, NULL, rectBar, bHorz, FALSE, FALSE, FALSE, FALSE);
        pVM->OnScrollBarDrawButton(&dc, NULL, relative(m_rectButton1), bHorz, FALSE, m_bIsButton1Pressed, TRUE, FALSE);
        pVM->OnScrollBarDrawButton(&dc, NULL, relative(m_rectButton2), bHorz, FALSE, m_bIsButton2Pressed, FALSE, FALSE);
        if (!m_rectThumb.IsRectEmpty())
            pVM->OnScrollBarDrawThumb(&dc, NULL, relative(m_rectThumb), bHorz, FALSE, m_bIsTracking, FALSE);
        dc.Detach();
    }
    ::SelectObject(hdcMem, hOld);
    ::DeleteDC(hdcMem);
    ::GdiFlush();
    CQelPImage image(m_hbmpStyle, TRUE);
    pGM->DrawImage(image, CQelPPoint(x0, y0), CQelPSize(), 1.0);
    return TRUE;
}

void CQelPVisualScrollBar::Draw(CQelPGraphicsManager* pGM) {
    if (pGM == NULL || m_rect.IsRectEmpty()) return;
    if (m_nStyle == 4 && DrawByLook(pGM)) return;
    CQelPVisualScrollBarColorTheme& t = m_colorTheme;
    const BOOL bRounded = m_nStyle == 1 || m_nStyle == 3;
    const BOOL bGradient = m_nStyle == 2 || m_nStyle == 3;
    if (bGradient) {
        if (t.m_brGradientFill.IsEmpty()) {
            CQelPColor c = t.m_brFill.GetColor();
            CQelPColor c2 = c.IsDark() ? Lighter(c, 0.1) : Darker(c, 0.1);
            if (m_bIsHorizontal)
                t.m_brGradientFill = CQelPBrush(c2, c, CQelPBrush::GradientTopBottom);
            else
                t.m_brGradientFill = CQelPBrush(c, c2, CQelPBrush::GradientLeftRight);
        }
        if (t.m_brGradientNormal.IsEmpty()) {
            CQelPColor n = t.m_brNormal.GetColor();
            CQelPColor n2 = n;
            n2.SetLightness(0.97);
            t.m_brGradientNormal =
                CQelPBrush(Darker(n, 0.1), n2,
                           m_bIsHorizontal ? CQelPBrush::GradientBandTopBottom : CQelPBrush::GradientBandLeftRight);
        }
        if (t.m_brGradientPressed.IsEmpty()) {
            CQelPColor p1 = t.m_brGradientNormal.GetColor(), p2 = t.m_brGradientNormal.GetGradientColor();
            const BOOL bDark = p1.IsDark();
            CQelPColor q1 = bDark ? Lighter(p1, 0.1) : Darker(p1, 0.07);
            CQelPColor q2 = bDark ? Lighter(p2, 0.1) : Darker(p2, 0.07);
            t.m_brGradientPressed = CQelPBrush(q1, q2, t.m_brGradientNormal.GetGradientType());
        }
    }
    const CQelPBrush& brFill = bGradient ? t.m_brGradientFill : t.m_brFill;
    const CQelPBrush& brNormal = bGradient ? t.m_brGradientNormal : t.m_brNormal;
    const CQelPBrush& brPressed = bGradient ? t.m_brGradientPressed : t.m_brPressed;
    pGM->FillRectangle(m_rect, brFill);
    pGM->DrawRectangle(m_rect, t.m_brOutline, 1.0);

    const CQelPBrush& brThumb = m_bIsTracking ? brPressed : brNormal;
    if (!m_rectThumb.IsRectEmpty()) {
        if (bRounded) {
            const double d = std::min(m_rect.Width(), m_rect.Height()) / 3.0;
            CQelPRoundedRect rr(CQelPRect(m_rectThumb.left + d / 2, m_rectThumb.top + d / 2, m_rectThumb.right - d / 2,
                                          m_rectThumb.bottom - d / 2),
                                d, d);
            pGM->FillRoundedRectangle(rr, brThumb);
            pGM->DrawRoundedRectangle(rr, t.m_brOutline, 1.0);
        } else {
            pGM->FillRectangle(m_rectThumb, brThumb);
            pGM->DrawRectangle(m_rectThumb, t.m_brOutline, 1.0);
        }
    }
    for (int i = 0; i < 2; i++) {
        const CQelPRect& r = i == 0 ? m_rectButton1 : m_rectButton2;
        const BOOL bPressed = i == 0 ? m_bIsButton1Pressed : m_bIsButton2Pressed;
        pGM->FillRectangle(r, bPressed ? brPressed : brNormal);
        pGM->DrawRectangle(r, t.m_brOutline, 1.0);
        CQelPPointsArray pts;
        const double l = r.left, rr = r.right, tp = r.top, b = r.bottom;
        if (i == 0 && !m_bIsHorizontal) {
            pts.Add(CQelPPoint(l + 3, b - 5)), pts.Add(CQelPPoint((l + rr) / 2, tp + 5)),
                pts.Add(CQelPPoint(rr - 3, b - 5));
        } else if (i == 0) {
            pts.Add(CQelPPoint(rr - 5, tp + 3)), pts.Add(CQelPPoint(l + 5, (tp + b) / 2)),
                pts.Add(CQelPPoint(rr - 5, b - 3));
        } else if (!m_bIsHorizontal) {
            pts.Add(CQelPPoint(l + 3, tp + 5)), pts.Add(CQelPPoint((l + rr) / 2, b - 5)),
                pts.Add(CQelPPoint(rr - 3, tp + 5));
        } else {
            pts.Add(CQelPPoint(l + 5, tp + 3)), pts.Add(CQelPPoint(rr - 5, (tp + b) / 2)),
                pts.Add(CQelPPoint(l + 5, b - 3));
        }
        pGM->DrawLines(pts, bPressed && !bGradient ? t.m_brFill : t.m_brOutline, 2.0);
    }
}
