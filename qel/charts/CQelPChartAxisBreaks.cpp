// Scale breaks: the axis' scale shown in continuous parts with gaps between
// them, found from the clusters of the bound values or given as custom
// breaks; each part gets its own scale, share of the axis length and screen
// span, and values map to positions through the part that holds them.
#include <algorithm>
#include <math.h>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

namespace {
const double kBreaksRoundingMargin = 1.04;
const double kBreaksNiceStepTolerance = 1.05;
const int kBreaksRoundingIntervals = 10;
const double kBreaksLabelSpacing = 1.1;  // label extents per interval
const int kBreaksMinIntervalCap = 4;
const int kBreaksMaxLoweringSteps = 64;       // RoundParts gives up lowering after these
const int kBreaksMaxMeasuredLabels = 100000;  // per part
const double kBreaksDefaultLabelSize = 16.0;  // a part without a unit

// A part's last label limit beyond its scale maximum: 3 x the machine epsilon.
const double kBreakLabelZeroTolerance = 6.661338147750939e-16;

typedef CList<CQelPChartAxisScalePart, const CQelPChartAxisScalePart&> CBreakPartList;

// Whether the value lies within the part's scale range.
BOOL PartHoldsValue(const CQelPChartAxisScalePart& part, double dblValue) {
    return dblValue >= part.GetScaleMinimum() && dblValue <= part.GetScaleMaximum();
}

// Whether the coordinate lies within the part's screen span.
BOOL PartHoldsCoordinate(const CQelPChartAxisScalePart& part, double c) {
    return c >= std::min(part.screenStart, part.screenEnd) && c <= std::max(part.screenStart, part.screenEnd);
}
}  // namespace

// --- state -------------------------------------------------------------------------

BOOL CQelPChartAxis::IsPartValid(const CQelPChartAxisScalePart& part) const {
    return part.minValue <= part.maxValue && part.minValue < m_dblMaxDisplayedValue;
}

int CQelPChartAxis::CountValidParts() const {
    int nCount = 0;
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        if (m_lstScaleParts.GetNext(pos).valid) ++nCount;
    }
    return nCount;
}

BOOL CQelPChartAxis::AreScaleBreaksActive() const {
    if (!IsScaleBreakMode() || m_lstScaleParts.IsEmpty()) return FALSE;
    return m_lstScaleParts.GetHead().majorUnit != 0.0 && CountValidParts() > 1;
}

// --- building the parts ----------------------------------------------------------------

void CQelPChartAxis::UpdateScaleBreaks() {
    m_lstScaleParts.RemoveAll();
    if (!m_bAutoBreaks) {
        BuildPartsFromBreaks();
        return;
    }
    if (m_dblDataMax - m_dblDataMin == 0.0) CalcDataRange();
    if (m_dblDataMax - m_dblDataMin == 0.0) return;
    const double dblThreshold = m_dblBreakThresholdPercent / 100.0 * (m_dblDataMax - m_dblDataMin);
    if (m_pChart != NULL) {
        for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i) {
            const CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
            if (pSeries == NULL || !pSeries->IsRelatedAxis(this)) continue;
            for (int j = 0; j < pSeries->GetDataPointCount(); ++j) {
                const CQelPChartValue v = pSeries->GetDataPointValue(j, CQelPChartValue::ComponentY);
                if (v.empty && pSeries->IsIgnoreEmptyPoints()) continue;
                AddValueToParts(v.value, dblThreshold);
            }
        }
    }
    MergeParts(dblThreshold, TRUE);
    RoundParts();
    MergeParts(dblThreshold, FALSE);
    AssignPartShares();
    // The chart's own layout goes on with the new parts; asked from outside
    // it, the chart lays out again and redraws. A redraw asked from the
    // layout would paint inside the paint that runs it, again and again.
    if (m_pChart != NULL && !m_pChart->IsInLayout()) m_pChart->SetDirty(TRUE, TRUE);
}

void CQelPChartAxis::AddValueToParts(double dblValue, double dblThreshold) {
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        const POSITION posPart = pos;
        CQelPChartAxisScalePart& part = m_lstScaleParts.GetNext(pos);
        if (dblValue >= part.minValue && dblValue <= part.maxValue) {
            ++part.valueCount;
            return;
        }
        if (dblValue < part.minValue) {
            if (part.minValue - dblValue < dblThreshold) {
                part.minValue = dblValue;
                ++part.valueCount;
            } else {
                CQelPChartAxisScalePart added;
                added.minValue = added.maxValue = dblValue;
                m_lstScaleParts.InsertBefore(posPart, added);
            }
            return;
        }
        if (dblValue - part.maxValue < dblThreshold) {
            part.maxValue = dblValue;
            ++part.valueCount;
            return;
        }
    }
    CQelPChartAxisScalePart added;
    added.minValue = added.maxValue = dblValue;
    m_lstScaleParts.AddTail(added);
}

void CQelPChartAxis::MergeParts(double dblThreshold, BOOL bLimit) {
    if (m_lstScaleParts.IsEmpty()) return;
    if (m_bBreaksClipToZero) {
        CQelPChartAxisScalePart& first = m_lstScaleParts.GetHead();
        if (first.minValue > 0.0) first.minValue = 0.0;
        CQelPChartAxisScalePart& last = m_lstScaleParts.GetTail();
        if (last.maxValue < 0.0) last.maxValue = 0.0;
    }
    const double dblSpan = m_lstScaleParts.GetTail().maxValue - m_lstScaleParts.GetHead().minValue;
    dblThreshold = std::max(dblThreshold, m_dblBreakThresholdPercent / 100.0 * dblSpan);
    POSITION pos = m_lstScaleParts.GetHeadPosition();
    while (pos != NULL) {
        CQelPChartAxisScalePart& part = m_lstScaleParts.GetAt(pos);
        POSITION posNext = pos;
        m_lstScaleParts.GetNext(posNext);
        if (posNext == NULL) break;
        const CQelPChartAxisScalePart next = m_lstScaleParts.GetAt(posNext);
        if (next.minValue - part.maxValue < dblThreshold) {
            part.maxValue = std::max(part.maxValue, next.maxValue);
            part.valueCount += next.valueCount;
            m_lstScaleParts.RemoveAt(posNext);
        } else {
            pos = posNext;
        }
    }
    if (!bLimit) return;
    while (m_lstScaleParts.GetCount() > std::max(0, m_nMaxAutoBreaks) + 1) {
        if (m_bMergeBreaksFromHigh) {
            POSITION posBefore = m_lstScaleParts.GetTailPosition();
            m_lstScaleParts.GetPrev(posBefore);
            const CQelPChartAxisScalePart before = m_lstScaleParts.GetAt(posBefore);
            CQelPChartAxisScalePart& last = m_lstScaleParts.GetTail();
            last.minValue = last.scaleMin = before.GetScaleMinimum();
            last.valueCount += before.valueCount;
            m_lstScaleParts.RemoveAt(posBefore);
        } else {
            POSITION posAfter = m_lstScaleParts.GetHeadPosition();
            m_lstScaleParts.GetNext(posAfter);
            const CQelPChartAxisScalePart after = m_lstScaleParts.GetAt(posAfter);
            CQelPChartAxisScalePart& first = m_lstScaleParts.GetHead();
            first.maxValue = first.scaleMax = after.GetScaleMaximum();
            first.valueCount += after.valueCount;
            m_lstScaleParts.RemoveAt(posAfter);
        }
    }
}

void CQelPChartAxis::RoundParts() {
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        const BOOL bFirst = pos == m_lstScaleParts.GetHeadPosition();
        const BOOL bLast = pos == m_lstScaleParts.GetTailPosition();
        CQelPChartAxisScalePart& part = m_lstScaleParts.GetNext(pos);
        const double dblMin = part.minValue, dblMax = part.maxValue;
        const double dblSpan = dblMax - dblMin;
        const double dblStep = CalcNiceStep(kBreaksRoundingIntervals, dblSpan > 0.0 ? dblSpan : fabs(dblMax) / 10.0,
                                            kBreaksNiceStepTolerance);
        const BOOL bCrossesZero = dblMin < 0.0 && dblMax > 0.0;
        // Lowered by 1, then 2 more, then 3 more... steps until below.
        double dblLow = RoundUpToStep(dblMin, dblStep, kBreaksRoundingMargin) - dblStep;
        for (int k = 2; dblLow >= dblMin && k < kBreaksMaxLoweringSteps; ++k) dblLow -= k * dblStep;
        if (!bCrossesZero && dblMin > 0.0 && dblLow < 0.0) dblLow = 0.0;
        double dblHigh = RoundUpToStep(dblMax, dblStep, kBreaksRoundingMargin) + dblStep;
        if (dblHigh == dblMax) dblHigh += dblStep;
        if (!bCrossesZero && dblMax < 0.0 && dblHigh > 0.0) dblHigh = 0.0;
        part.minValue = dblLow;
        part.maxValue = dblHigh;
        if (bFirst) {
            if (IsFixedMinimum())
                part.minValue = m_dblDataMin;
            else
                m_dblDataMin = part.minValue;
        }
        if (bLast) {
            if (IsFixedMaximum())
                part.maxValue = m_dblDataMax;
            else
                m_dblDataMax = part.maxValue;
        }
    }
}

void CQelPChartAxis::AssignPartShares() {
    const int nCount = (int)m_lstScaleParts.GetCount();
    if (nCount == 0) return;
    const double dblOtherShare = nCount > 1 ? (100.0 - m_dblFirstPartPercent) / (nCount - 1) : 0.0;
    double dblStart = 0.0;
    int i = 0;
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL; ++i) {
        CQelPChartAxisScalePart& part = m_lstScaleParts.GetNext(pos);
        part.gap = m_nBreakGap;
        part.style = m_nBreakStyle;
        part.startPercent = dblStart;
        part.endPercent = i == 0 ? m_dblFirstPartPercent : dblStart + dblOtherShare;
        if (i == nCount - 1) part.endPercent = 100.0;
        dblStart = part.endPercent;
    }
}

void CQelPChartAxis::BuildPartsFromBreaks() {
    m_lstScaleParts.RemoveAll();
    if (m_dblDataMax - m_dblDataMin == 0.0) CalcDataRange();
    // Positions must increase: one that does not shares the room left after
    // the previous one with the breaks still to come.
    const INT_PTR nBreaks = m_lstScaleBreaks.GetCount();
    INT_PTR i = 0;
    double dblPrevious = 0.0;
    for (POSITION pos = m_lstScaleBreaks.GetHeadPosition(); pos != NULL; ++i) {
        CQelPChartAxisScaleBreak& brk = m_lstScaleBreaks.GetNext(pos);
        if (i > 0 && !(brk.positionPercent > dblPrevious))
            brk.positionPercent = (100.0 - dblPrevious) / (double)(nBreaks - i + 1) + dblPrevious;
        dblPrevious = brk.positionPercent;
    }
    double dblValue = m_dblDataMin, dblPercent = 0.0;
    for (POSITION pos = m_lstScaleBreaks.GetHeadPosition(); pos != NULL;) {
        const CQelPChartAxisScaleBreak& brk = m_lstScaleBreaks.GetNext(pos);
        CQelPChartAxisScalePart part;
        part.minValue = dblValue;
        part.maxValue = brk.startValue;
        part.startPercent = dblPercent;
        part.endPercent = brk.positionPercent;
        part.gap = brk.gap;
        part.style = brk.style;
        part.format.CopyFrom(brk.format);
        m_lstScaleParts.AddTail(part);
        dblValue = brk.endValue;
        dblPercent = brk.positionPercent;
    }
    CQelPChartAxisScalePart last;
    last.minValue = dblValue;
    last.maxValue = m_dblDataMax;
    last.startPercent = dblPercent;
    last.endPercent = 100.0;
    last.gap = 0;
    m_lstScaleParts.AddTail(last);
}

// --- part scales and labels ----------------------------------------------------------------

void CQelPChartAxis::CalcPartScales(CQelPGraphicsManager* pGM) {
    const int nParts = (int)m_lstScaleParts.GetCount();
    if (m_bAutoBreaks ? nParts < 2 : m_lstScaleBreaks.IsEmpty()) return;
    CArray<CQelPChartAxisScalePart, const CQelPChartAxisScalePart&> parts;
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        CQelPChartAxisScalePart part = m_lstScaleParts.GetNext(pos);
        part.valid = FALSE;
        part.scaleMin = part.scaleMax = DBL_MAX;
        parts.Add(part);
    }
    const double dblOldMin = m_dblMinDisplayedValue, dblOldMax = m_dblMaxDisplayedValue;
    const double c = kBreaksNiceStepTolerance;
    const auto units = [&](CQelPChartAxisScalePart& part, int n) {
        part.majorUnit = CalcNiceStep(n, part.GetSpan(), c);
        part.minorUnit = m_nMinorCount > 0 ? part.majorUnit / m_nMinorCount : part.majorUnit;
    };
    // The first of A - (n + 1)u, A - n u, A - (n - 1)u above the previous
    // part's scale and below the part's minimum; else just below the minimum.
    const auto placeMinimum = [&](CQelPChartAxisScalePart& part, const CQelPChartAxisScalePart* pPrev, double A,
                                  double u, int n) {
        if (pPrev != NULL) {
            const double dblPrevMax = pPrev->GetScaleMaximum();
            for (int k = n + 1; k >= n - 1; --k) {
                const double dblCandidate = A - k * u;
                if (dblCandidate > dblPrevMax && dblCandidate < part.minValue) {
                    part.scaleMin = dblCandidate;
                    break;
                }
            }
        }
        if (part.scaleMin == DBL_MAX || part.scaleMin > part.minValue) part.scaleMin = part.minValue - u;
    };
    const auto finishLast = [&](CQelPChartAxisScalePart& part, const CQelPChartAxisScalePart* pPrev, int n) {
        const double u = part.majorUnit;
        double dblMax;
        if (IsFixedMaximum()) {
            dblMax = m_dblDataMax;
        } else if (m_dblDataMax < 0.0) {
            dblMax = (fabs(m_dblDataMax) - u <= 2.0 * u || m_bBreaksClipToZero)
                         ? 0.0
                         : std::min(0.0, RoundUpToStep(m_dblDataMax, u, kBreaksRoundingMargin) + 2.0 * u);
        } else {
            dblMax = RoundUpToStep(m_dblDataMax, u, kBreaksRoundingMargin) + u;
            if (part.minValue < 0.0 && pPrev != NULL) placeMinimum(part, pPrev, dblMax, u, n);
            if (pPrev != NULL && (part.scaleMin == DBL_MAX || part.scaleMin > part.minValue))
                part.scaleMin = part.minValue - u;
        }
        m_dblMaxDisplayedValue = dblMax;
        part.scaleMax = dblMax;
        units(part, n);
    };

    int nLast = -1;
    // Each part's interval count, kept for the part taken up again as the
    // last one, which is finished with its own count.
    std::vector<int> arIntervals((size_t)nParts, 0);
    for (int i = 0; i < nParts; ++i) {
        CQelPChartAxisScalePart& part = parts[i];
        const double dblExtent = IsVertical() ? part.labelHeight : part.labelWidth;
        int nCap = GetMaxIntervalHint();
        if (m_bAutoBreaks) nCap = std::min(nCap, 2 * part.valueCount);
        nCap = std::max(nCap, kBreaksMinIntervalCap);
        int n =
            dblExtent > 0.0 ? (int)(fabs(part.screenEnd - part.screenStart) / (kBreaksLabelSpacing * dblExtent)) : nCap;
        n = std::max(1, std::min(n, nCap));
        part.valid = IsPartValid(part);
        if (!part.valid) {
            if (i == 0) break;
            // The previous part becomes the last one, reaching to the end.
            CQelPChartAxisScalePart& prev = parts[i - 1];
            prev.screenEnd = parts[nParts - 1].screenEnd;
            finishLast(prev, i >= 2 ? &parts[i - 2] : NULL, arIntervals[i - 1]);
            nLast = i - 1;
            break;
        }
        units(part, n);
        if (n > 4) {
            while (n - 1 >= 3 && CalcNiceStep(n - 1, part.GetSpan(), c) == part.majorUnit) --n;
        }
        arIntervals[i] = n;
        const double u = part.majorUnit;
        if (i == 0) {
            double dblMin;
            if (IsFixedMinimum()) {
                dblMin = m_dblDataMin;
            } else if (m_dblDataMin >= 0.0) {
                dblMin = (m_dblDataMin - u <= 2.0 * u || m_bBreaksClipToZero)
                             ? 0.0
                             : std::max(0.0, RoundUpToStep(m_dblDataMin, u, kBreaksRoundingMargin) - 2.0 * u);
            } else {
                dblMin = RoundUpToStep(part.minValue, u, kBreaksRoundingMargin) - u;
                if (dblMin > part.minValue) dblMin -= u;
            }
            m_dblMinDisplayedValue = dblMin;
            part.scaleMin = dblMin;
            units(part, n);
        }
        if (i == nParts - 1 && i > 0) {
            finishLast(part, &parts[i - 1], n);
        } else if (i > 0 && part.minValue < 0.0 && part.maxValue > 0.0) {
            const double C = RoundUpToStep(part.maxValue, u, kBreaksRoundingMargin) + u;
            placeMinimum(part, &parts[i - 1], C, u, n);
            part.scaleMax = C;
        }
        nLast = i;
    }
    FinishParts(parts, nLast, dblOldMin, dblOldMax);
}

void CQelPChartAxis::FinishParts(const CArray<CQelPChartAxisScalePart, const CQelPChartAxisScalePart&>& parts,
                                 int nLast, double dblOldMin, double dblOldMax) {
    m_lstScaleParts.RemoveAll();
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        CQelPChartAxisScalePart part = parts[i];
        if (nLast >= 0 && i > nLast) part.valid = FALSE;
        m_lstScaleParts.AddTail(part);
    }
    if (CountValidParts() < 2) {
        m_dblMinDisplayedValue = dblOldMin;
        m_dblMaxDisplayedValue = dblOldMax;
    }
}

void CQelPChartAxis::CalcPartLabelSizes(CQelPGraphicsManager* pGM) {
    if (m_lstScaleParts.IsEmpty() || m_pChart == NULL) return;
    if (m_nLabelPosition == LabelsNone && !m_bLabelsAtLowEdge) return;
    CQelPSize largest = m_szMaxLabelSize;
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        const CQelPChartAxisScalePart& part = m_lstScaleParts.GetNext(pos);
        if (part.majorUnit == 0.0) {
            largest.width = std::max(largest.width, kBreaksDefaultLabelSize);
            largest.height = std::max(largest.height, kBreaksDefaultLabelSize);
            continue;
        }
        int nLabels = 0;
        for (double v = part.GetScaleMinimum(); v <= part.GetScaleMaximum() && nLabels < kBreaksMaxMeasuredLabels;
             v += part.majorUnit, ++nLabels) {
            CString strText;
            GetLabelText(v, strText);
            if (!strText.IsEmpty()) {
                const CQelPSize size = m_pChart->GetAxisLabelSize(pGM, this, strText, m_labelsFormat.textFormat);
                largest.width = std::max(largest.width, size.width);
                largest.height = std::max(largest.height, size.height);
            }
            if (v + part.majorUnit == v) break;
        }
    }
    m_szMaxLabelSize = largest;
}

void CQelPChartAxis::CalcPartPositions() {
    const double L = GetAxisLength();
    const double dblStart = IsVertical() ? m_ptAxisStart.y : m_ptAxisStart.x;
    // Along the axis from its start: up on a vertical axis, right otherwise.
    const double dblDirection = IsVertical() ? -1.0 : 1.0;
    const double dblGapDirection = (L < 0.0 ? -1.0 : 1.0) * dblDirection;
    int nPreviousGap = 0;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        CQelPChartAxisScalePart& part = m_lstScaleParts.GetNext(pos);
        part.screenStart = dblStart + dblDirection * part.startPercent * L / 100.0;
        part.screenEnd = dblStart + dblDirection * part.endPercent * L / 100.0;
        if (!bFirst) part.screenStart += dblGapDirection * trunc(GetScaledAlong(nPreviousGap));
        nPreviousGap = part.gap;
        bFirst = FALSE;
    }
}

// --- lookups ------------------------------------------------------------------------------

BOOL CQelPChartAxis::FindPartByValue(double dblValue, CQelPChartAxisScalePart& part) const {
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        const CQelPChartAxisScalePart& p = m_lstScaleParts.GetNext(pos);
        if (PartHoldsValue(p, dblValue)) {
            part = p;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CQelPChartAxis::FindPartAtPoint(const CQelPPoint& pt, CQelPChartAxisScalePart& part, int& nIndex) const {
    const double c = GetAlongCoordinate(pt);
    int i = 0;
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL; ++i) {
        const CQelPChartAxisScalePart& p = m_lstScaleParts.GetNext(pos);
        if (PartHoldsCoordinate(p, c)) {
            part = p;
            nIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CQelPChartAxis::FindCustomBreak(double dblValue, CQelPChartAxisScaleBreak& brk, int& nIndex) const {
    int i = 0;
    for (POSITION pos = m_lstScaleBreaks.GetHeadPosition(); pos != NULL; ++i) {
        const CQelPChartAxisScaleBreak& b = m_lstScaleBreaks.GetNext(pos);
        if (dblValue >= std::min(b.startValue, b.endValue) && dblValue <= std::max(b.startValue, b.endValue)) {
            brk = b;
            nIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CQelPChartAxis::FindBreakAtPoint(const CQelPPoint& pt, CQelPChartAxisScaleBreak& brk, int& nIndex) const {
    const double c = GetAlongCoordinate(pt);
    int i = 0;
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL; ++i) {
        const CQelPChartAxisScalePart& part = m_lstScaleParts.GetNext(pos);
        if (pos == NULL) break;
        const CQelPChartAxisScalePart& next = m_lstScaleParts.GetAt(pos);
        const double dblLow = std::min(part.screenEnd, next.screenStart);
        const double dblHigh = std::max(part.screenEnd, next.screenStart);
        if (!(c > dblLow && c < dblHigh)) continue;
        if (!m_bAutoBreaks) {
            POSITION posBreak = m_lstScaleBreaks.FindIndex(i);
            if (posBreak == NULL) return FALSE;
            brk = m_lstScaleBreaks.GetAt(posBreak);
        } else {
            brk = CQelPChartAxisScaleBreak();
            brk.startValue = part.GetScaleMaximum();
            brk.endValue = next.GetScaleMinimum();
            brk.gap = part.gap;
            brk.positionPercent = next.startPercent;
            brk.style = next.style;
            brk.format.CopyFrom(m_breakFormat);
        }
        nIndex = i;
        return TRUE;
    }
    return FALSE;
}

BOOL CQelPChartAxis::HitTestScaleBreak(const CQelPPoint& pt, ChartHitInfo& hit) const {
    if (!AreScaleBreaksActive()) return FALSE;
    CQelPRect bounds = GetPlotBounds();
    const CQelPRect& labels = m_rectLabels;
    if (!labels.IsRectEmpty()) {
        bounds = bounds.IsRectEmpty()
                     ? labels
                     : CQelPRect(std::min(bounds.left, labels.left), std::min(bounds.top, labels.top),
                                 std::max(bounds.right, labels.right), std::max(bounds.bottom, labels.bottom));
    }
    if (!bounds.PtInRect(pt)) return FALSE;
    CQelPChartAxisScaleBreak brk;
    int nIndex = -1;
    if (!FindBreakAtPoint(pt, brk, nIndex)) return FALSE;
    hit.hitKind = HitScaleBreak;
    hit.index1 = m_nAxisId;
    hit.value1 = brk.startValue;
    hit.value2 = brk.endValue;
    return TRUE;
}

// --- mapping ---------------------------------------------------------------------------------

double CQelPChartAxis::ValueToPositionInParts(double dblValue, BOOL bNoBetweenTicks) const {
    const double dblAxisStart = IsVertical() ? m_ptAxisStart.y : m_ptAxisStart.x;
    const double dblShifted = !bNoBetweenTicks ? dblValue + GetValueOffset() : dblValue;
    for (POSITION pos = m_lstScaleParts.GetHeadPosition(); pos != NULL;) {
        const CQelPChartAxisScalePart& part = m_lstScaleParts.GetNext(pos);
        if (!PartHoldsValue(part, dblValue)) continue;
        const double dblSpan = part.GetSpan();
        if (dblSpan == 0.0) return part.screenStart;
        return part.screenStart + (dblShifted - part.GetScaleMinimum()) * (part.screenEnd - part.screenStart) / dblSpan;
    }
    CQelPChartAxisScaleBreak brk;
    int nIndex = -1;
    if (!m_bAutoBreaks && FindCustomBreak(dblValue, brk, nIndex)) {
        // A value cut out sits at the nearer end of its break; the part
        // before it on a tie.
        const BOOL bBefore = fabs(dblValue - brk.startValue) <= fabs(brk.endValue - dblValue);
        POSITION pos = m_lstScaleParts.FindIndex(bBefore ? nIndex : nIndex + 1);
        if (pos != NULL) {
            const CQelPChartAxisScalePart& part = m_lstScaleParts.GetAt(pos);
            return bBefore ? part.screenEnd : part.screenStart;
        }
    }
    return dblAxisStart;
}

double CQelPChartAxis::PositionToValueInParts(const CQelPPoint& pt, int nRounding) const {
    CQelPChartAxisScalePart part;
    int nIndex = -1;
    if (!FindPartAtPoint(pt, part, nIndex)) return 0.0;
    const double dblScreen = part.screenEnd - part.screenStart;
    if (dblScreen == 0.0) return part.GetScaleMinimum();
    double v = (GetAlongCoordinate(pt) - part.screenStart) * part.GetSpan() / dblScreen;
    v -= GetValueOffset();
    const double u = part.majorUnit;
    if (nRounding == 1 && u != 0.0) v = trunc(v / u) * u;
    if (nRounding == 2 && u != 0.0) v = (floor(v / u) + 1.0) * u;
    return part.GetScaleMinimum() + v;
}

// --- the drawing's walk ------------------------------------------------------------

BOOL CQelPChartAxis::GetNextPart(CQelPChartAxisScalePart& part, POSITION& pos, double& dblMajorUnit,
                                 double& dblFirstLabel, double& dblLastLabel) const {
    if (pos == NULL || !m_lstScaleParts.GetAt(pos).valid) return FALSE;
    int nPreviousStyle = 0;
    if (pos != m_lstScaleParts.GetHeadPosition()) {
        POSITION prev = pos;
        m_lstScaleParts.GetPrev(prev);
        if (prev != NULL) nPreviousStyle = m_lstScaleParts.GetAt(prev).style;
    }
    part = m_lstScaleParts.GetNext(pos);
    dblMajorUnit = part.majorUnit;
    dblFirstLabel = part.GetScaleMinimum() + (nPreviousStyle != 0 ? part.majorUnit : 0.0);
    dblLastLabel = part.GetScaleMaximum() + kBreakLabelZeroTolerance;
    return TRUE;
}

// --- options ---------------------------------------------------------------------

void CQelPChartAxis::ShowScrollBar(BOOL bShow, BOOL bRedraw) {
    if (m_bScaleBreaks) return;
    m_bShowScrollBar = bShow;
    if (bShow) m_bEnableScroll = TRUE;
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

void CQelPChartAxis::EnableScaleBreaks(BOOL bEnable, BOOL bRedraw) {
    m_bScaleBreaks = bEnable;
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

void CQelPChartAxis::SetAutoScaleBreaks(BOOL bAuto, int nMaxBreaks, double dblThresholdPercent, BOOL bRedraw) {
    m_bAutoBreaks = bAuto;
    m_nMaxAutoBreaks = std::max(1, nMaxBreaks);
    m_dblBreakThresholdPercent = std::max(0.0, dblThresholdPercent);
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

void CQelPChartAxis::SetScaleBreakMerging(BOOL bClipToZero, BOOL bMergeFromHigh, BOOL bRedraw) {
    m_bBreaksClipToZero = bClipToZero;
    m_bMergeBreaksFromHigh = bMergeFromHigh;
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

void CQelPChartAxis::SetScaleBreakLayout(int nGap, int nStyle, double dblFirstPartPercent, BOOL bRedraw) {
    m_nBreakGap = std::max(0, nGap);
    m_nBreakStyle = nStyle;
    m_dblFirstPartPercent = std::max(0.0, std::min(100.0, dblFirstPartPercent));
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

void CQelPChartAxis::AddScaleBreak(const CQelPChartAxisScaleBreak& scaleBreak, BOOL bRedraw) {
    m_lstScaleBreaks.AddTail(scaleBreak);
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

void CQelPChartAxis::RemoveAllScaleBreaks(BOOL bRedraw) {
    m_lstScaleBreaks.RemoveAll();
    m_lstScaleParts.RemoveAll();
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}
