// CQelPPlannerViewDay: one piece of one appointment. The day family draws
// its pieces in its own way: a shape clipped from the DC (square or rounded,
// squared where the piece continues), a soft shadow under timed pieces, the
// fill, the duration bar that shows a timed appointment's exact start and
// finish inside its rows, the times as text or clock faces, the images, the
// description and the frame. Drawing records where the in-place editor goes
// and whether a tooltip must show what was cut.
#include <algorithm>
#include <cmath>

#include "CQelPAppointment.h"
#include "CQelPAppointmentDrawStructEx.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelPlannerDates.h"

namespace {
const int kPieceBarWidth = 6;     // the duration bar, at 96 DPI
const int kPieceBarLeast = 3;     // the least height of a separate bar, at 96 DPI
const int kPieceLeftInset = 4;    // a long piece's start from its column's edge
const int kPieceRightInset = 4;   // a piece's finish from its column's edge
const int kDayPieceCorner = 5;    // the corner ellipse of rounded pieces
const int kPieceSquare = 3;       // what squares a corner where a piece continues
const int kPieceShadowDepth = 5;  // shadow of square pieces: depth, brightness 100 to 70
const int kPieceShadowBright = 70;
const int kPieceRoundShadowDepth = 8;  // shadow of rounded or separately barred pieces
const int kPieceRoundShadowBright = 50;
const int kPieceShadowShift = 5;  // their clip region moved by this while the shadow falls
const int kPieceShadowBack = 3;   // and their shadow rectangle moved back by this
const int kPieceClockGap = 3;     // after a clock face
const UINT kPieceTimeFormat = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_RIGHT;

// The options the draw flags give a piece.
struct DayPieceOptions {
    BOOL gradient;           // 0x1: gradient fill
    BOOL rounded;            // 0x2: rounded corners
    BOOL bar;                // 0x20 clear: a duration bar
    BOOL separateBar;        // 0x10 with the bar: the bar outside the frame
    BOOL openBar;            // 0x40000 with the bar: long pieces get one too
    BOOL insetSelection;     // 0x4, or the separate bar: the selection inside the piece
    BOOL plainFrame;         // 0x10000 with the inset selection
    BOOL framed;             // drawn through a clip region
    BOOL textTimes;          // 0x8: long pieces' times as text
    BOOL noImages;           // 0x40
    BOOL noRecurrenceImage;  // 0x80
    BOOL noShadow;           // 0x8000
};

DayPieceOptions DayPieceOptionsOf(DWORD flags) {
    DayPieceOptions o = {};
    o.gradient = (flags & QelPlannerDrawGradient) != 0;
    o.rounded = (flags & QelPlannerDrawRounded) != 0;
    o.bar = (flags & QelPlannerDrawNoStripStyle) == 0;
    o.separateBar = o.bar && (flags & QelPlannerDrawStripFrameColors) != 0;
    o.openBar = o.bar && (flags & QelPlannerDrawLongStrip) != 0;
    o.insetSelection = (flags & QelPlannerDrawFrameAll) != 0 || o.separateBar;
    o.plainFrame = o.insetSelection && (flags & QelPlannerDrawClippedFrame) != 0;
    o.framed = o.rounded || o.separateBar || o.plainFrame;
    o.textTimes = (flags & QelPlannerDrawLongTimesAsText) != 0;
    o.noImages = (flags & QelPlannerDrawNoImages) != 0;
    o.noRecurrenceImage = (flags & QelPlannerDrawNoRecurrenceImage) != 0;
    o.noShadow = (flags & QelPlannerDrawNoShadow) != 0;
    return o;
}

BOOL DayPieceIsMidnight(const COleDateTime& date) {
    return date.GetHour() == 0 && date.GetMinute() == 0 && date.GetSecond() == 0;
}

// The row position of a time of day, seconds left out.
double DayPieceRowPosition(const COleDateTime& time, int rowMinutes) {
    return (time.GetHour() * 60 + time.GetMinute()) / (double)rowMinutes;
}

BOOL DayPieceIsWhole(double value) { return value == std::floor(value); }

// Adds a rectangle to a region.
void DayPieceAddRect(CRgn& region, int left, int top, int right, int bottom) {
    CRgn part;
    part.CreateRectRgn(left, top, right, bottom);
    region.CombineRgn(&region, &part, RGN_OR);
}

// The piece's outline: rounded or square.
void DayPieceCreateShape(CRgn& region, const CRect& rect, BOOL rounded) {
    if (rounded)
        region.CreateRoundRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1, kDayPieceCorner,
                                  kDayPieceCorner);
    else
        region.CreateRectRgnIndirect(rect);
}

// Draws one piece: the steps in order, over the state they share.
class DayPiecePainter {
public:
    DayPiecePainter(CQelPPlannerViewDay& view, CDC* pDC, CQelPAppointment* pApp, CQelPAppointmentDrawStruct* pDS,
                    const CRect& rectApps)
        : m_view(view),
          m_pDC(pDC),
          m_pApp(pApp),
          m_pPiece(dynamic_cast<CQelPAppointmentDrawStructEx*>(pDS)),
          m_rectApps(rectApps),
          m_o(DayPieceOptionsOf(view.GetDrawFlags())),
          m_P(pDS->GetRect()),
          m_r(pDS->GetRect()) {
        m_pManager = CQelPVisualManager::GetInstance();
        m_flags = view.GetDrawFlags();
        m_hasStart = (pDS->GetFlags() & QelDrawStructStart) != 0;
        m_hasFinish = (pDS->GetFlags() & QelDrawStructFinish) != 0;
        m_long = pApp->IsLong();
        m_selected = pApp->IsSelected();
        m_rowMinutes = view.GetMinutesPerRow();
        // Ends seconds apart on one row boundary draw as a moment: there is
        // no span of rows for the bar to divide. Inside a row the span is
        // that row, and the bar shrinks to the times as for any other piece.
        const double startRow = DayPieceRowPosition(pApp->GetStart(), m_rowMinutes);
        m_zero = !m_long &&
                 (pApp->GetStart() == pApp->GetFinish() ||
                  (QelIsSameDay(pApp->GetStart(), pApp->GetFinish()) &&
                   startRow == DayPieceRowPosition(pApp->GetFinish(), m_rowMinutes) && DayPieceIsWhole(startRow)));
        m_shadow = view.IsDrawDuration() && !m_long && !m_o.noShadow;
        m_w6 = g_QelGlobalUtils.ScaleByDPI(kPieceBarWidth);
        m_w3 = g_QelGlobalUtils.ScaleByDPI(kPieceBarLeast);
        m_leftInset = m_o.openBar ? 0 : kPieceLeftInset;
        m_timeShown = (view.GetTimeParts() & QelPlannerTimesShort) != 0;
    }

    void Draw() {
        MakeBar();
        SaveClip();
        MakeClip();
        TakeColours();
        DrawShadow();
        Fill();
        DrawBar();
        const COLORREF clrOldText = m_pDC->SetTextColor(m_text);
        DrawLongTimes();
        DrawImages();
        DrawShortTime();
        DrawDescription();
        m_pDC->SetTextColor(clrOldText);
        StoreEditRects();
        DrawFrame();
        RestoreClip();
        if (m_pPiece != NULL) m_pPiece->SetToolTipNeeded(m_imagesCut || m_cut);
    }

private:
    // 1. The bar of the exact times.
    void MakeBar() {
        m_bar.SetRectEmpty();
        if (m_long) {
            if (!(m_o.openBar && m_o.bar)) return;
            if (m_hasStart && m_r.left != m_rectApps.left) m_r.left++;
            m_bar.SetRect(m_r.left, m_r.top, m_r.left + m_w6, m_r.bottom);
        } else if (m_o.bar) {
            m_bar.SetRect(m_r.left, m_r.top, m_r.left + m_w6, m_r.bottom);
            if (!m_zero) FitBarToTimes();
            // Times on exact row boundaries need no text when asked.
            const DWORD parts = m_view.GetTimeParts();
            if ((parts & QelPlannerTimesShort) && (parts & QelPlannerTimesHideMidnight)) {
                const BOOL sameDay = QelIsSameDay(m_pApp->GetStart(), m_pApp->GetFinish());
                const BOOL startOnBoundary = DayPieceIsWhole(DayPieceRowPosition(m_pApp->GetStart(), m_rowMinutes));
                const BOOL finishOnBoundary =
                    !sameDay || DayPieceIsWhole(DayPieceRowPosition(m_pApp->GetFinish(), m_rowMinutes));
                m_timeShown = !startOnBoundary || !finishOnBoundary;
            }
        }
        m_partial = m_zero || !(m_bar.IsRectEmpty() || (m_bar.top == m_r.top && m_bar.bottom == m_r.bottom));
    }

    void FitBarToTimes() {
        COleDateTime start = m_pApp->GetStart();
        COleDateTime finish = m_pApp->GetFinish();
        if (!QelIsSameDay(start, finish)) {
            const COleDateTime midnight = QelDateOnly(finish);
            if (m_hasStart && !m_hasFinish) finish = midnight;
            if (m_hasFinish && !m_hasStart) start = midnight;
        }
        const double sr = DayPieceRowPosition(start, m_rowMinutes);
        const double er =
            QelIsSameDay(start, finish) ? DayPieceRowPosition(finish, m_rowMinutes) : 24 * 60 / (double)m_rowMinutes;
        const double rows = std::ceil(er) - std::floor(sr);
        if (rows <= 0) return;
        const double k = m_bar.Height() / rows;
        m_bar.top += (int)((sr - std::floor(sr)) * k);
        m_bar.bottom -= (int)((std::ceil(er) - er) * k);
    }

    // 2. The clip region of a framed piece, combined with the DC's.
    void SaveClip() {
        m_oldClip.CreateRectRgn(0, 0, 0, 0);
        m_hadClip = ::GetClipRgn(m_pDC->GetSafeHdc(), (HRGN)m_oldClip.GetSafeHandle()) == 1;
    }

    void RestoreClip() { m_pDC->SelectClipRgn(m_hadClip ? &m_oldClip : NULL); }

    void MakeClip() {
        if (!m_o.framed) {
            if (m_long) {
                m_r.left += m_leftInset;
                m_r.right -= kPieceRightInset;
            }
            return;
        }
        if (m_long)
            MakeLongClip();
        else
            MakeShortClip();
        ::ExtSelectClipRgn(m_pDC->GetSafeHdc(), (HRGN)m_region.GetSafeHandle(), RGN_AND);
    }

    void MakeLongClip() {
        const BOOL both = m_hasStart && m_hasFinish;
        const int left = both || m_hasStart ? m_leftInset : 0;
        const int right = both || m_hasFinish ? kPieceRightInset : 0;
        if (m_selected) m_r.InflateRect(0, 1);
        m_r.left += left;
        m_r.right -= right;
        DayPieceCreateShape(m_region, m_r, m_o.rounded);
        if (!both) {
            if (!m_hasStart) DayPieceAddRect(m_region, m_r.left, m_r.top, m_r.left + kPieceSquare, m_r.bottom);
            if (!m_hasFinish) DayPieceAddRect(m_region, m_r.right - kPieceSquare, m_r.top, m_r.right, m_r.bottom);
        }
        if (m_selected) m_r.DeflateRect(0, 1);
    }

    void MakeShortClip() {
        const int grow = m_selected && !m_o.insetSelection ? m_w6 - 1 : 0;
        m_r.InflateRect(0, grow);
        CRect shape = m_r;
        if (m_o.separateBar && m_partial) shape.left += m_w6;
        DayPieceCreateShape(m_region, shape, m_o.rounded);
        // The squared ends span the whole piece, the bar's column included,
        // so the frame runs straight along the end that continues.
        if (!(m_hasStart && m_hasFinish)) {
            if (!m_hasStart) DayPieceAddRect(m_region, m_r.left, m_r.top, m_r.right, m_r.top + kPieceSquare);
            if (!m_hasFinish) DayPieceAddRect(m_region, m_r.left, m_r.bottom - 4, m_r.right, m_r.bottom + 1);
        }
        if (m_o.separateBar && m_partial) {
            if (m_zero) {
                const int side = m_bar.right + kPieceSquare - m_bar.left;
                const POINT corners[3] = {{m_bar.left, m_bar.top},
                                          {m_bar.right + kPieceSquare, m_bar.top},
                                          {m_bar.right + kPieceSquare, m_bar.top + side}};
                CRgn triangle;
                triangle.CreatePolygonRgn(const_cast<POINT*>(corners), 3, WINDING);
                m_region.CombineRgn(&m_region, &triangle, RGN_OR);
            } else {
                if (m_bar.Height() < m_w3) {
                    m_bar.bottom = m_bar.top + m_w3;
                    if (m_bar.bottom > m_P.bottom) {
                        m_bar.bottom = m_P.bottom;
                        m_bar.top = m_P.bottom - m_w3;
                    }
                }
                DayPieceAddRect(m_region, m_bar.left, m_bar.top, m_bar.right + 4, m_bar.bottom);
            }
        }
        m_r.DeflateRect(0, grow);
    }

    // 3. Colours.
    void TakeColours() {
        m_fill = m_fill2 = m_pApp->GetBackgroundColor();
        m_frame = m_frame2 = g_QelGlobalData.clrWindowFrame;
        m_text = m_pApp->GetForegroundColor();
        m_pManager->GetPlannerAppointmentColors(&m_view, m_selected, !m_long, m_flags, m_fill, m_fill2, m_frame,
                                                m_frame2, m_text);
    }

    // 4. The shadow along the right and the bottom.
    void DrawShadow() {
        if (!m_shadow || (m_selected && !m_o.insetSelection)) return;
        CQelPDrawManager dm(*m_pDC);
        if (m_o.rounded || m_o.separateBar) {
            m_pDC->OffsetClipRgn(kPieceShadowShift, kPieceShadowShift);
            CRect shadow = m_r;
            shadow.OffsetRect(-kPieceShadowBack, -kPieceShadowBack);
            dm.DrawShadow(shadow, kPieceRoundShadowDepth, 100, kPieceRoundShadowBright, NULL, NULL, QelNoColor, TRUE);
            m_pDC->OffsetClipRgn(-kPieceShadowShift, -kPieceShadowShift);
        } else {
            dm.DrawShadow(m_r, kPieceShadowDepth, 100, kPieceShadowBright, NULL, NULL, QelNoColor, TRUE);
        }
    }

    // 5. The fill.
    void Fill() {
        if ((m_long && m_selected && !m_o.insetSelection) || !m_o.gradient) {
            if (m_fill != QelPlannerNoColor) m_pDC->FillSolidRect(m_r, m_fill);
        } else {
            CRect inner(m_r.left + 1, m_r.top + 1, m_r.right, m_r.bottom);
            if (!m_o.plainFrame) {
                inner.right--;
                inner.bottom--;
            }
            CQelPDrawManager dm(*m_pDC);
            dm.FillGradient(inner, m_fill, m_fill2, TRUE, 0, 0);
        }
        if (m_long && m_o.framed) m_r.DeflateRect(1, 0);
    }

    // 6. The bar.
    void DrawBar() {
        if (m_bar.IsRectEmpty()) return;
        const CRect strip(m_r.left, m_r.top, m_bar.right, m_r.bottom);
        if (m_o.separateBar) {
            const COLORREF clr =
                m_o.rounded ? m_pApp->GetDurationColor() : m_pManager->GetAppointmentColor(&m_view, m_pApp);
            if (clr != QelPlannerNoColor) {
                CRect fill = m_bar;
                if (!m_o.plainFrame) fill.right++;
                m_pDC->FillSolidRect(fill, clr);
            }
        } else {
            m_pDC->FillRect(strip, const_cast<CBrush*>(&g_QelGlobalData.brWindow));
            CBrush brush(m_pManager->GetAppointmentColor(&m_view, m_pApp));
            CPen pen(PS_SOLID, 1, m_frame);
            CPen* pOldPen = m_pDC->SelectObject(&pen);
            CBrush* pOldBrush = m_pDC->SelectObject(&brush);
            if (m_zero) {
                const POINT corners[3] = {
                    {strip.left, strip.top}, {strip.right, strip.top}, {strip.right, strip.top + strip.Width()}};
                CRgn triangle;
                triangle.CreatePolygonRgn(const_cast<POINT*>(corners), 3, WINDING);
                m_pDC->FillRgn(&triangle, &brush);
                m_pDC->MoveTo(corners[0]);
                m_pDC->LineTo(corners[2]);
            } else {
                m_pDC->FillRect(m_bar, &brush);
                CRect outline = m_bar;
                outline.right++;
                m_pDC->Draw3dRect(outline, m_frame, m_frame);
            }
            if (!m_o.plainFrame) {
                m_pDC->MoveTo(strip.right, strip.top);
                m_pDC->LineTo(strip.right, strip.bottom);
            } else if (m_region.GetSafeHandle() != NULL) {
                CRgn edge;
                edge.CreateRectRgn(strip.left, strip.top, strip.right + 1, strip.bottom);
                edge.CombineRgn(&edge, &m_region, RGN_AND);
                CBrush frame(m_frame);
                m_pDC->FrameRgn(&edge, &frame, 1, 1);
            }
            m_pDC->SelectObject(pOldBrush);
            m_pDC->SelectObject(pOldPen);
        }
        m_r.left = strip.right + 1;
    }

    // 7. The times of a long timed piece at its ends.
    void DrawLongTimes() {
        if (!m_long || m_pApp->IsAllDay() || !(m_view.GetTimeParts() & QelPlannerTimesLong)) return;
        const BOOL hideMidnight = (m_view.GetTimeParts() & QelPlannerTimesHideMidnight) != 0;
        const BOOL showStart = m_hasStart && !(hideMidnight && DayPieceIsMidnight(m_pApp->GetStart()));
        const BOOL showFinish = m_hasFinish && !(hideMidnight && DayPieceIsMidnight(m_pApp->GetFinish()));
        const CSize clock = m_view.GetClockIconSize();
        if ((m_view.IsDrawTimeAsIcons() || !m_o.textTimes) && clock.cx > 0 && clock.cy > 0) {
            const int dy = (m_r.Height() - clock.cy) / 2;
            if (showStart) {
                m_view.DrawClockIcon(m_pDC, CPoint(m_r.left + 1, m_r.top + dy), m_pApp->GetStart());
                m_r.left += clock.cx + kPieceClockGap;
            }
            if (showFinish) {
                m_view.DrawClockIcon(m_pDC, CPoint(m_r.right - clock.cx - 1, m_r.top + dy), m_pApp->GetFinish());
                m_r.right -= clock.cx + kPieceClockGap;
            }
            return;
        }
        const COLORREF clrTime = m_pManager->GetPlannerAppointmentTimeColor(&m_view, m_selected, FALSE, m_flags);
        const COLORREF clrOld = clrTime != QelPlannerNoColor ? m_pDC->SetTextColor(clrTime) : m_pDC->GetTextColor();
        const int tw = TimeWidth();
        const int g = m_pDC->GetTextExtent(_T(" ")).cx;
        if (m_r.Width() < 3 * (tw + g)) {
            m_cut = TRUE;
        } else {
            if (showStart) {
                CRect box(m_r.left + 2, m_r.top, m_r.left + 2 + tw, m_r.bottom - 1);
                m_pDC->DrawText(m_pApp->GetStartText(), box, kPieceTimeFormat);
                m_r.left = box.right + g;
            }
            if (showFinish) {
                CRect box(m_r.right - 3 - tw, m_r.top, m_r.right - 3, m_r.bottom - 1);
                m_pDC->DrawText(m_pApp->GetFinishText(), box, kPieceTimeFormat);
                m_r.right = box.left - g;
            }
        }
        m_pDC->SetTextColor(clrOld);
    }

    // The widest time of the locale: 23:59 with the separator and, in a
    // 12-hour locale, the designator, lower case.
    int TimeWidth() const {
        CString picture = _T("%H") + CQelPPlannerView::GetTimeSeparator() + _T("%M");
        if (!CQelPPlannerView::Is24Hours()) picture += _T("%p");
        CString text = COleDateTime(2005, 1, 1, 23, 59, 0).Format(picture);
        text.MakeLower();
        return m_pDC->GetTextExtent(text).cx;
    }

    // 8. The recurrence image and the appointment's images, as many as fit.
    void DrawImages() {
        CQelPPlannerManagerCtrl::EnsureAppointmentIcons();
        const CSize image = CQelPPlannerManagerCtrl::GetAppointmentIconSize();
        const int start = m_r.left + (m_long ? 1 : 4);
        int x = start;
        CArray<int, int> images;
        if (image.cx != 0 || image.cy != 0) {
            if (m_pApp->IsRecurrenceClone() && !m_o.noRecurrenceImage && (m_r.right - x) * 2 > image.cx * 3) {
                images.Add(m_pApp->IsRecurrenceException() ? 1 : 0);
                x += image.cx;
            }
            if (!m_o.noImages) {
                for (POSITION pos = m_pApp->GetImages().GetHeadPosition(); pos != NULL;) {
                    const int index = m_pApp->GetImages().GetNext(pos);
                    if (m_r.right - x <= image.cx) {
                        m_imagesCut = TRUE;
                        break;
                    }
                    images.Add(index);
                    x += image.cx;
                }
            }
        }
        const CString& description = m_pApp->GetDescription();
        if (!description.IsEmpty() && !m_imagesCut) {
            m_measured = TRUE;
            const CSize size = m_pDC->GetTextExtent(description);
            m_dw = size.cx;
            m_dh = std::max((int)size.cy, 1);
        }
        m_hasImages = images.GetSize() > 0;
        if (!m_hasImages) return;
        const int width = (int)images.GetSize() * image.cx;
        int left = start;
        if (m_long && width + (start - m_r.left) + m_dw < m_r.Width())
            left += (m_r.Width() - (width + (start - m_r.left) + m_dw)) / 2;
        const int y = m_long ? m_r.top + (m_r.Height() - image.cy) / 2 : m_r.top + 1;
        for (INT_PTR i = 0; i < images.GetSize(); i++)
            CQelPPlannerManagerCtrl::DrawAppointmentIcon(m_pDC, CPoint(left + (int)i * image.cx, y), images[i]);
        m_r.left = left + width;
    }

    // 9. The time of a short piece at its top left.
    void DrawShortTime() {
        if (m_long || m_imagesCut || !m_timeShown) return;
        const CSize clock = m_view.GetClockIconSize();
        if (m_view.IsDrawTimeAsIcons() && clock.cx > 0 && clock.cy > 0) {
            if (m_r.Width() >= 3 * clock.cx) {
                m_view.DrawClockIcon(m_pDC, CPoint(m_r.left + 1, m_r.top + 1), m_pApp->GetStart());
                m_r.left += clock.cx + kPieceClockGap;
                if (m_r.Width() >= 4 * clock.cx && m_view.IsDrawTimeFinish()) {
                    m_view.DrawClockIcon(m_pDC, CPoint(m_r.left + 1, m_r.top + 1), m_pApp->GetFinish());
                    m_r.left += clock.cx + kPieceClockGap;
                }
            }
            return;
        }
        CString text = m_pApp->GetStartText();
        if (!m_pApp->GetFinishText().IsEmpty() && !m_zero) text += _T("-") + m_pApp->GetFinishText();
        if (text.IsEmpty()) return;
        const COLORREF clrTime = m_pManager->GetPlannerAppointmentTimeColor(&m_view, m_selected, TRUE, m_flags);
        const COLORREF clrOld = clrTime != QelPlannerNoColor ? m_pDC->SetTextColor(clrTime) : m_pDC->GetTextColor();
        CRect box(m_r.left + 4, m_r.top + 1, m_r.right - 1, m_r.bottom);
        m_pDC->DrawText(text, box, DT_NOPREFIX);
        m_pDC->SetTextColor(clrOld);
        m_r.left += m_pDC->GetTextExtent(text).cx + m_pDC->GetTextExtent(_T(" ")).cx;
    }

    // 10. The description.
    void DrawDescription() {
        if (!m_measured) return;
        CRect box = m_r;
        if (m_long && !m_hasImages && m_dw < m_r.Width()) {
            box.left = m_r.left + (m_r.Width() - m_dw) / 2;
        } else if (m_timeShown && m_dw + 4 > m_r.Width() && m_r.Height() > 2 * m_dh) {
            box.left = m_P.left + (m_bar.IsRectEmpty() ? 0 : m_w6 + 1);
            box.top += m_dh;
        }
        box.left += 4;
        UINT format = DT_NOPREFIX;
        if (m_long) {
            box.right--;
            box.bottom--;
            format |= DT_SINGLELINE | DT_VCENTER;
        } else {
            box.top++;
            box.right--;
            if (box.Width() < m_dw && box.Height() > m_dh) {
                const int lines = box.Height() / m_dh;
                if (lines > 1) {
                    format |= DT_WORDBREAK;
                    box.bottom = box.top + lines * m_dh;
                }
            }
        }
        m_pDC->DrawText(m_pApp->GetDescription(), box, format);
        if (box.Width() < m_dw) m_cut = TRUE;
    }

    // 11. Where the in-place editor goes and where its text lies.
    void StoreEditRects() {
        if (m_pPiece == NULL) return;
        CRect e = m_P;
        if (!m_long) {
            e.left = m_P.left + 1 + (m_o.bar ? m_w6 : 0) + (m_o.insetSelection ? 0 : 1);
            if (m_o.framed || m_o.insetSelection) {
                e.top++;
                e.right--;
                e.bottom--;
            }
            e.IntersectRect(e, m_rectApps);
        } else if (m_o.framed) {
            if (m_o.openBar)
                e.left = m_P.left + m_w6 + (m_hasStart ? 1 : 0) + (m_o.insetSelection ? 0 : 1);
            else
                e.left = m_hasStart ? m_P.left + 5 : m_P.left + 1;
            e.right = m_hasFinish ? m_P.right - 5 : m_P.right - 1;
        } else {
            e.left = m_P.left + m_leftInset - (m_hasStart ? 0 : 1);
            e.right = m_P.right - kPieceRightInset + (m_hasFinish ? 0 : 1);
            e.InflateRect(0, 1);
        }
        if (e.top == m_rectApps.top) {
            e.left++;
            e.right--;
            e.bottom--;
        } else {
            e.DeflateRect(1, 1);
        }
        m_pPiece->SetRectEdit(e);
        if (m_long) e.DeflateRect(0, 1);
        m_pPiece->SetRectEditHitTest(e);
    }

    // 12. The frame.
    void DrawFrame() {
        if (!m_long)
            DrawShortFrame();
        else if (!m_o.framed)
            DrawLongLines();
        if (!m_o.framed) return;
        RestoreClip();
        if (m_o.plainFrame && !m_selected) return;
        const int width = m_selected && (m_long || m_o.insetSelection) ? 2 : 1;
        CBrush brush(m_frame2);
        m_pDC->FrameRgn(&m_region, &brush, width, width);
    }

    void DrawShortFrame() {
        if (m_selected && m_o.insetSelection)
            m_pDC->Draw3dRect(m_r, m_frame2, m_frame2);
        else if (!m_o.plainFrame)
            m_pDC->Draw3dRect(m_r, m_frame, m_frame);
        if (m_selected && !m_o.insetSelection) {
            // Bands of the duration colour beyond the ends the piece holds.
            const COLORREF clr = m_pManager->GetAppointmentColor(&m_view, m_pApp);
            const int band = m_w6 - 2;
            if (m_hasStart) {
                m_pDC->FillSolidRect(CRect(m_r.left + 1, m_r.top - band, m_r.right - 1, m_r.top), clr);
                m_r.top -= m_w6 - 1;
            }
            if (m_hasFinish) {
                m_pDC->FillSolidRect(CRect(m_r.left + 1, m_r.bottom, m_r.right - 1, m_r.bottom + band), clr);
                m_r.bottom += m_w6 - 1;
            }
        }
        if (!m_o.framed && m_selected) {
            CRect outline = m_r;
            if (m_o.insetSelection) outline.DeflateRect(1, 1);
            m_pDC->Draw3dRect(outline, m_frame2, m_frame2);
        }
    }

    void DrawLongLines() {
        if (m_hasStart && m_hasFinish) {
            m_pDC->Draw3dRect(m_r, m_frame2, m_frame2);
        } else {
            CPen pen(PS_SOLID, 1, m_frame2);
            CPen* pOld = m_pDC->SelectObject(&pen);
            Line(m_r.left, m_r.top, m_r.right, m_r.top);
            Line(m_r.left, m_r.bottom - 1, m_r.right, m_r.bottom - 1);
            if (m_hasStart) Line(m_r.left, m_r.top, m_r.left, m_r.bottom);
            if (m_hasFinish) Line(m_r.right - 1, m_r.top, m_r.right - 1, m_r.bottom);
            m_pDC->SelectObject(pOld);
        }
        if (m_selected) {
            CPen pen(PS_SOLID, 1, m_frame2);
            CPen* pOld = m_pDC->SelectObject(&pen);
            const int left = m_r.left - (m_hasStart ? 0 : 1);
            const int right = m_r.right + (m_hasFinish ? 0 : 1);
            Line(left, m_r.top - 1, right, m_r.top - 1);
            Line(left, m_r.bottom, right, m_r.bottom);
            m_pDC->SelectObject(pOld);
        }
    }

    void Line(int x1, int y1, int x2, int y2) {
        m_pDC->MoveTo(x1, y1);
        m_pDC->LineTo(x2, y2);
    }

    CQelPPlannerViewDay& m_view;
    CDC* m_pDC;
    CQelPAppointment* m_pApp;
    CQelPAppointmentDrawStructEx* m_pPiece;  // NULL for a plain draw record: nothing is recorded
    CRect m_rectApps;                        // the view's appointment rectangle
    CQelPVisualManager* m_pManager;
    DayPieceOptions m_o;
    DWORD m_flags;
    const CRect m_P;  // the piece as placed
    CRect m_r;        // what is left to draw in
    CRect m_bar;      // the duration bar, empty when none
    CRgn m_region;    // the clip region of a framed piece
    CRgn m_oldClip;   // the DC's clip region before the piece
    BOOL m_hadClip = FALSE;
    BOOL m_hasStart, m_hasFinish, m_long, m_selected;
    BOOL m_zero;  // a timed piece of no length (or ends on one row position)
    BOOL m_shadow;
    BOOL m_partial = FALSE;  // the bar shows only a part of the piece's height
    BOOL m_timeShown;
    int m_rowMinutes, m_w6, m_w3, m_leftInset;
    COLORREF m_fill = 0, m_fill2 = 0, m_frame = 0, m_frame2 = 0, m_text = 0;
    BOOL m_cut = FALSE, m_imagesCut = FALSE, m_measured = FALSE, m_hasImages = FALSE;
    int m_dw = 0, m_dh = 1;  // the description's extent
};
}  // namespace

void CQelPPlannerViewDay::DrawAppointment(CDC* pDC, CQelPAppointment* pApp, CQelPAppointmentDrawStruct* pDS) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pApp == NULL || pDS == NULL) return;
    DayPiecePainter(*this, pDC, pApp, pDS, m_rectApps).Draw();
}
