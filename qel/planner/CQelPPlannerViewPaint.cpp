// CQelPPlannerView: drawing the appointments of a date and one piece of one
// appointment (background, shadow, duration strip, frame, times, images and
// description), recording where the editor and the text area are and whether
// anything had to be cut, so that hit tests, editing and tooltips match what
// is on screen.
#include <algorithm>

#include "CQelPAppointment.h"
#include "CQelPAppointmentDrawStructEx.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelPlannerDates.h"

namespace {
const int kPieceInset = 3;            // side inset of a piece
const int kShortUnselectedInset = 5;  // side inset of an unselected short appointment without frames
const int kPieceCorner = 5;           // corner size of rounded pieces
const int kSquareCornerWidth = 4;     // what squares a rounded corner on a continuing side
const int kStripWidth = 6;            // duration strip, at 96 DPI
const int kShadowDepth = 5;
const int kShadowMinBrightness = 100;
const int kShadowMaxBrightness = 75;
const int kClockGap = 3;         // between the start and the finish clock
const int kLongClockMargin = 2;  // clocks of a long piece from its edges
const int kDescriptionLeft = 4;  // description from the content's left
const UINT kTimeTextFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
const UINT kDescriptionFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// What one piece is and how it is drawn, fixed in the setup step.
struct PieceLook {
    BOOL bLong;       // all-day or at least a day long: drawn as a bar
    BOOL bSelected;   // the appointment is selected
    BOOL bShadow;     // a shadow under the piece
    BOOL bHasStart;   // the piece holds the appointment's start
    BOOL bHasFinish;  // the piece holds its finish
    BOOL bPoint;      // a short appointment of no length
    BOOL bStrip;      // the strip style
    BOOL bShaped;     // drawn through a clip region
    DWORD dwFlags;    // the draw flags
};

// The widest time text of the locale: 23:59 of 1 January 2005 with the hour,
// the locale's separator, the minutes and, for a 12-hour locale, the AM/PM mark.
int TimeTextWidth(CDC* pDC) {
    CString picture = _T("%H") + CQelPPlannerView::GetTimeSeparator() + _T("%M");
    if (!CQelPPlannerView::Is24Hours()) picture += _T("%p");
    COleDateTime sample(2005, 1, 1, 23, 59, 0);
    CString text = sample.Format(picture);
    text.MakeLower();
    return pDC->GetTextExtent(text).cx;
}

// A time drawn as the appointment's own texts are (no seconds, lower case).
CString PieceTimeText(const COleDateTime& date) {
    CString text = CQelPAppointment::FormatTime(date, TIME_NOSECONDS);
    text.MakeLower();
    return text;
}

BOOL IsMidnight(const COleDateTime& date) {
    return date.GetHour() == 0 && date.GetMinute() == 0 && date.GetSecond() == 0;
}

// Step 3: the piece narrowed for its kind and, when shaped, its clip region.
void ShapePiece(const PieceLook& look, int inset, CRect& rect, CRgn& region) {
    if (!look.bShaped) {
        if (!look.bLong && !(look.dwFlags & QelPlannerDrawFrameAll)) {
            if (!look.bSelected) rect.DeflateRect(kShortUnselectedInset, 0);
        } else if (look.bLong) {
            if (look.bHasStart) rect.left += inset;
            if (look.bHasFinish) rect.right -= inset;
        } else {
            rect.DeflateRect(inset, 0);
        }
        return;
    }
    if (look.bLong) {
        if (look.bHasStart) rect.left += inset;
        if (look.bHasFinish) rect.right -= kPieceInset;
    } else {
        rect.left += inset;
        rect.right -= kPieceInset;
    }
    if (look.bSelected) rect.InflateRect(0, 1);
    if (look.dwFlags & QelPlannerDrawRounded) {
        region.CreateRoundRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1, kPieceCorner, kPieceCorner);
        if (look.bLong) {
            // Sides that continue to another piece keep square corners.
            CRgn square;
            if (!look.bHasStart) {
                square.CreateRectRgn(rect.left, rect.top, rect.left + kSquareCornerWidth, rect.bottom);
                region.CombineRgn(&region, &square, RGN_OR);
                square.DeleteObject();
            }
            if (!look.bHasFinish) {
                square.CreateRectRgn(rect.right - kSquareCornerWidth, rect.top, rect.right, rect.bottom);
                region.CombineRgn(&region, &square, RGN_OR);
            }
        }
    } else {
        region.CreateRectRgnIndirect(rect);
    }
}

// Step 9: the frame of a long piece: top and bottom, and the ends it holds.
void DrawLongFrame(CDC* pDC, const CRect& rect, const PieceLook& look, COLORREF clr) {
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    if (look.bHasStart) {
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
    }
    if (look.bHasFinish) {
        pDC->MoveTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom);
    }
    pDC->SelectObject(pOld);
}

// One time text right-aligned in a cell of the time width at x; the cell's
// bottom is one pixel up.
void DrawTimeText(CDC* pDC, const CString& text, int x, const CRect& rect, int timeWidth) {
    CRect cell(x, rect.top, x + timeWidth, rect.bottom - 1);
    pDC->DrawText(text, cell, kTimeTextFormat);
}

// One clock image, centred vertically in the rectangle.
void DrawPieceClock(CQelPPlannerView* pView, CDC* pDC, int x, const CRect& rect, const CSize& icon,
                    const COleDateTime& time) {
    pView->DrawClockIcon(pDC, CPoint(x, rect.top + (rect.Height() - icon.cy) / 2), time);
}
}  // namespace

int CQelPPlannerView::DrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date) {
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    const BOOL bQuery = pQuery != NULL && pQuery->GetSize() > 0;
    if (!bQuery && m_DragedApps.GetSize() == 0) return 0;
    const BOOL bDate = !QelIsEmptyDate(date);
    const BOOL bDragOut = IsDragDrop() && GetDragDropEffect() != DROPEFFECT_NONE;
    int hidden = 0;
    const CQelPAppointmentArray* lists[2] = {pQuery, &m_DragedApps};
    for (int l = 0; l < 2; l++) {
        if (lists[l] == NULL) continue;
        for (INT_PTR i = 0; i < lists[l]->GetSize(); i++) {
            CQelPAppointment* pApp = lists[l]->GetAt(i);
            if (pApp == NULL) continue;
            // Without a date every appointment draws what it holds visible:
            // one split into day pieces has no visibility of its own.
            if (bDate) {
                if (!IsAppointmentInDate(*pApp, date)) continue;
                if (!pApp->IsVisibleDraw(date)) {
                    if (rect.IsRectNull())
                        hidden |= QelPlannerHiddenAbove;
                    else
                        hidden |=
                            pApp->GetRectDraw(date).bottom > rect.top ? QelPlannerHiddenBelow : QelPlannerHiddenAbove;
                    continue;
                }
            }
            if (l == 0 && bDragOut && pApp->IsSelected()) {
                if ((GetDragDropEffect() & DROPEFFECT_COPY) || IsCaptureMatched()) {
                    pApp->SetSelected(FALSE);
                    pApp->OnDraw(pDC, this, date);
                    pApp->SetSelected(TRUE);
                }
                // A move that left its place: the dragged copy stands for it.
                continue;
            }
            pApp->OnDraw(pDC, this, date);
        }
    }
    return hidden;
}

void CQelPPlannerView::DrawAppointment(CDC* pDC, CQelPAppointment* pApp, CQelPAppointmentDrawStruct* pDS) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pApp == NULL || pDS == NULL) return;
    CQelPAppointmentDrawStructEx* pPiece = dynamic_cast<CQelPAppointmentDrawStructEx*>(pDS);
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();

    // 1. Setup.
    PieceLook look = {};
    look.dwFlags = GetDrawFlags();
    look.bLong = pApp->IsLong();
    look.bSelected = pApp->IsSelected();
    look.bShadow = IsDrawDuration() && !look.bSelected && !(look.dwFlags & QelPlannerDrawNoShadow);
    const DWORD pieceFlags = pDS->GetFlags();
    look.bHasStart = !look.bLong || (pieceFlags & QelDrawStructStart) != 0;
    look.bHasFinish = !look.bLong || (pieceFlags & QelDrawStructFinish) != 0;
    look.bPoint = !look.bLong && pApp->GetStart() == pApp->GetFinish();
    look.bStrip = (look.dwFlags & (QelPlannerDrawStripStyle | QelPlannerDrawNoStripStyle)) == QelPlannerDrawStripStyle;
    look.bShaped = (look.dwFlags & QelPlannerDrawRounded) ||
                   (look.bStrip && (look.dwFlags & QelPlannerDrawStripFrameColors)) ||
                   ((look.dwFlags & QelPlannerDrawClippedFrame) && (look.dwFlags & QelPlannerDrawFrameAll));
    CRect rect = pDS->GetRect();
    const CRect rectPiece = rect;
    CString strStart = pApp->GetStartText();
    CString strFinish = pApp->GetFinishText();
    const int inset = look.bStrip ? 0 : kPieceInset;
    if (look.bStrip) rect.left--;
    const int stripWidth = g_QelGlobalUtils.ScaleByDPI(kStripWidth);

    // 2. A short appointment across midnight shows 00:00 of its finish day on
    // the piece that holds only one of its ends.
    if (!look.bLong && !QelIsSameDay(pApp->GetStart(), pApp->GetFinish())) {
        const COleDateTime midnight = QelDateOnly(pApp->GetFinish());
        if (pieceFlags == QelDrawStructStart) strFinish = PieceTimeText(midnight);
        if (pieceFlags == QelDrawStructFinish) strStart = PieceTimeText(midnight);
    }

    // 3. Shape.
    CRgn region;
    ShapePiece(look, inset, rect, region);
    CRgn oldClip;
    oldClip.CreateRectRgn(0, 0, 0, 0);
    const BOOL hadClip = ::GetClipRgn(pDC->GetSafeHdc(), (HRGN)oldClip.GetSafeHandle()) == 1;
    if (region.GetSafeHandle() != NULL) pDC->SelectClipRgn(&region);

    // 4. Strip.
    CRect rectStrip;
    if (look.bStrip && (!look.bLong || (look.dwFlags & QelPlannerDrawLongStrip)))
        rectStrip.SetRect(rect.left, rect.top, rect.left + stripWidth, rect.bottom);

    // 5. Colours.
    COLORREF clrFill = pApp->GetBackgroundColor();
    COLORREF clrFill2 = clrFill;
    COLORREF clrStripLine = gd.clrWindowFrame;
    COLORREF clrFrame = gd.clrWindowFrame;
    COLORREF clrText = pApp->GetForegroundColor();
    pManager->GetPlannerAppointmentColors(this, look.bSelected, !look.bLong, look.dwFlags, clrFill, clrFill2,
                                          clrStripLine, clrFrame, clrText);

    // 6. Fill.
    if (!look.bSelected || (look.dwFlags & QelPlannerDrawFrameAll)) {
        if (!(look.dwFlags & QelPlannerDrawGradient)) {
            if (clrFill != QelPlannerNoColor) pDC->FillSolidRect(rect, clrFill);
        } else {
            CQelPDrawManager dm(*pDC);
            dm.FillGradient(rect, clrFill, clrFill2, TRUE);
        }
    } else {
        if (clrFill != QelPlannerNoColor) pDC->FillSolidRect(rect, clrFill);
        if (!look.bLong) rect.DeflateRect(kShortUnselectedInset - 2 * (look.bShaped ? 1 : 0), 0);
    }

    // 7. Shadow.
    if (look.bShadow) {
        CRect rectShadow = rect;
        rectShadow.bottom++;
        CQelPDrawManager dm(*pDC);
        dm.DrawShadow(rectShadow, kShadowDepth, kShadowMinBrightness, kShadowMaxBrightness);
    }

    // 8. Duration strip.
    if (!rectStrip.IsRectEmpty()) {
        if (!(look.dwFlags & QelPlannerDrawStripFrameColors)) {
            pDC->FillRect(rectStrip, const_cast<CBrush*>(&gd.brWindow));
            CBrush brDuration(pManager->GetAppointmentColor(this, pApp));
            pDC->FillRect(rectStrip, &brDuration);
            CPen pen(PS_SOLID, 1, clrStripLine);
            CPen* pOldPen = pDC->SelectObject(&pen);
            CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
            if (look.bShaped)
                pDC->RoundRect(rectStrip, CPoint(kPieceCorner, kPieceCorner));
            else
                pDC->Rectangle(rectStrip);
            pDC->SelectObject(pOldBrush);
            pDC->SelectObject(pOldPen);
        } else {
            const COLORREF clrDuration = (look.dwFlags & QelPlannerDrawRounded)
                                             ? pApp->GetDurationColor()
                                             : pManager->GetAppointmentColor(this, pApp);
            if (clrDuration != QelPlannerNoColor) pDC->FillSolidRect(rectStrip, clrDuration);
        }
        rect.left = rectStrip.right + 1;
    }

    // 9. Frame.
    if (look.bLong || look.bSelected || (look.dwFlags & QelPlannerDrawFrameAll)) {
        if (look.bLong) {
            DrawLongFrame(pDC, rect, look, clrFrame);
        } else if (look.bSelected && (look.dwFlags & QelPlannerDrawFrameAll)) {
            CRect outer = rect;
            outer.InflateRect(1, 1);
            pDC->Draw3dRect(outer, clrFrame, clrFrame);
            pDC->Draw3dRect(rect, clrFrame, clrFrame);
        } else {
            pDC->Draw3dRect(rect, clrFrame, clrFrame);
        }
    }
    const COLORREF clrOldText = pDC->SetTextColor(clrText);
    const int oldBkMode = pDC->SetBkMode(TRANSPARENT);

    // 10. Times.
    BOOL bToolTip = FALSE;
    int x = rect.left;
    const DWORD timesBit = look.bLong ? QelPlannerTimesLong : QelPlannerTimesShort;
    if (!pApp->IsAllDay() && (m_dwTimeParts & timesBit)) {
        const CSize clock = GetClockIconSize();
        const BOOL bIcons =
            (IsDrawTimeAsIcons() || (look.bLong && !(look.dwFlags & QelPlannerDrawLongTimesAsText))) && clock.cx > 0;
        const BOOL hideMidnight = (m_dwTimeParts & QelPlannerTimesHideMidnight) != 0;
        if (bIcons && !look.bLong) {
            if (rect.Width() >= 3 * clock.cx) {
                DrawPieceClock(this, pDC, rect.left + 1, rect, clock, pApp->GetStart());
                x = rect.left + 1 + clock.cx;
                // The finish clock needs four icon widths to the right of the
                // start clock and its gap.
                if (rect.right - (x + kClockGap) >= 4 * clock.cx && IsDrawTimeFinish()) {
                    DrawPieceClock(this, pDC, x + kClockGap, rect, clock, pApp->GetFinish());
                    x += kClockGap + clock.cx;
                }
            }
            bToolTip = TRUE;
        } else if (bIcons) {
            if (look.bHasStart && !(hideMidnight && IsMidnight(pApp->GetStart()))) {
                DrawPieceClock(this, pDC, rect.left + kLongClockMargin, rect, clock, pApp->GetStart());
                x = rect.left + kLongClockMargin + clock.cx;
            }
            if (look.bHasFinish && !(hideMidnight && IsMidnight(pApp->GetFinish())))
                DrawPieceClock(this, pDC, rect.right - kLongClockMargin - clock.cx, rect, clock, pApp->GetFinish());
        } else {
            const COLORREF clrTime =
                pManager->GetPlannerAppointmentTimeColor(this, look.bSelected, !look.bLong, look.dwFlags);
            if (clrTime != QelPlannerNoColor) pDC->SetTextColor(clrTime);
            const int tw = TimeTextWidth(pDC);
            const int g = pDC->GetTextExtent(_T(" ")).cx;
            if (!look.bLong) {
                if (rect.Width() < 2 * (tw + g)) {
                    bToolTip = TRUE;
                } else {
                    DrawTimeText(pDC, strStart, rect.left, rect, tw);
                    x = rect.left + tw + g;
                    if (IsDrawTimeFinish() && rect.right - x >= 3 * tw && !look.bPoint) {
                        DrawTimeText(pDC, strFinish, x, rect, tw);
                        x += tw + g;
                    } else {
                        bToolTip = TRUE;
                    }
                }
            } else if (rect.Width() >= 3 * (tw + g)) {
                if (look.bHasStart && !(hideMidnight && IsMidnight(pApp->GetStart()))) {
                    DrawTimeText(pDC, strStart, rect.left + 1, rect, tw);
                    x = rect.left + 1 + tw + g;
                }
                if (look.bHasFinish && !(hideMidnight && IsMidnight(pApp->GetFinish())))
                    DrawTimeText(pDC, strFinish, rect.right - 1 - tw, rect, tw);
            } else {
                bToolTip = TRUE;
            }
            pDC->SetTextColor(clrText);
        }
    }

    // 11. The text area and the editor's rectangle.
    int textRight = rectPiece.right;
    if (look.dwFlags & QelPlannerDrawFrameAll)
        textRight -= 4;
    else if (look.bLong && !look.bShaped)
        textRight -= 3;
    CRect rectText(x, rect.top, textRight, rect.bottom);
    rectText.DeflateRect(1, 1);
    CRect rectEdit = rect;
    if (look.bLong) {
        if (!look.bHasStart) rectEdit.left--;
        if (!look.bHasFinish) rectEdit.right++;
    }
    rectEdit.DeflateRect(1, 1);
    if (pPiece != NULL) {
        pPiece->SetRectEditHitTest(rectText);
        pPiece->SetRectEdit(rectEdit);
    }

    // 12. Images.
    const CSize image = CQelPPlannerManagerCtrl::GetAppointmentIconSize();
    BOOL bCut = FALSE;
    int right = rect.right;
    if (look.bLong && look.bHasFinish && !pApp->IsAllDay()) right = std::min(right, (int)rectText.right);
    CArray<int, int> images;
    if (image.cx > 0) {
        if (pApp->IsRecurrenceClone() && !(look.dwFlags & QelPlannerDrawNoRecurrenceImage) &&
            (right - x) * 2 > image.cx * 3)
            images.Add(pApp->IsRecurrenceException() ? 1 : 0);
        if (!(look.dwFlags & QelPlannerDrawNoImages)) {
            int used = (int)images.GetSize() * image.cx;
            for (POSITION pos = pApp->GetImages().GetHeadPosition(); pos != NULL;) {
                const int index = pApp->GetImages().GetNext(pos);
                if (x + 1 + used + image.cx > right) {
                    bCut = TRUE;
                    break;
                }
                images.Add(index);
                used += image.cx;
            }
        }
    }
    const int imagesWidth = (int)images.GetSize() * image.cx;
    const CString& description = pApp->GetDescription();
    const int textWidth = description.IsEmpty() ? 0 : pDC->GetTextExtent(description).cx;
    int left = x;
    if (look.bLong) {
        const int group = imagesWidth + (textWidth > 0 ? kDescriptionLeft + textWidth : 0);
        if (group > 0 && group < right - x) left = x + (right - x - group) / 2;
    }
    for (INT_PTR i = 0; i < images.GetSize(); i++) {
        const CPoint pt(left + 1 + (int)i * image.cx, rect.top + (rect.Height() - image.cy) / 2);
        CQelPPlannerManagerCtrl::DrawAppointmentIcon(pDC, pt, images[i]);
    }
    left += imagesWidth;

    // 13. Description.
    if (!description.IsEmpty()) {
        if (!bCut) {
            CRect rectDescription(left + kDescriptionLeft, rect.top, right - 1, rect.bottom - 1);
            pDC->DrawText(description, rectDescription, kDescriptionFormat);
            if (textWidth > rectDescription.Width()) bToolTip = TRUE;
        } else {
            bToolTip = TRUE;
        }
    }

    // 14. Restore.
    pDC->SetBkMode(oldBkMode);
    pDC->SetTextColor(clrOldText);
    pDC->SelectClipRgn(hadClip ? &oldClip : NULL);
    if (pPiece != NULL) pPiece->SetToolTipNeeded(bToolTip);
}
