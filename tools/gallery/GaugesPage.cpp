// The gauges page: a circular gauge of the load with a red range, a knob
// for the flood threshold, a linear gauge of the queue, a digital numeric
// indicator of the packets per second and an analog clock.
#include <algorithm>

#include "CQelPAnalogClock.h"
#include "CQelPBaseVisualCtrl.h"
#include "CQelPBrush.h"
#include "CQelPCircularGaugeImpl.h"
#include "CQelPKnob.h"
#include "CQelPLinearGaugeImpl.h"
#include "CQelPNumericIndicatorImpl.h"
#include "GalleryPage.h"

namespace {

enum Gauge { GaugeCircular, GaugeKnob, GaugeLinear, GaugeNumeric, GaugeClock, GaugeCount };
const UINT kFirstGauge = 0x4200;

class GaugesPage : public GalleryPageFrame {
public:
    BOOL Build() override;

protected:
    void LayoutPage(const CRect& rect) override;
    LRESULT Answer(int nQuestion, int nThing) override;

private:
    BOOL Host(int nGauge, CQelPGaugeImpl* pGauge);

    CQelPVisualContainerCtrl m_hosts[GaugeCount];
    CQelPGaugeImpl* m_gauges[GaugeCount] = {};  // owned by their hosts' containers
};

BOOL GaugesPage::Host(int nGauge, CQelPGaugeImpl* pGauge) {
    if (!m_hosts[nGauge].Create(CRect(0, 0, 100, 100), this, kFirstGauge + nGauge)) {
        delete pGauge;
        return FALSE;
    }
    pGauge->SetRect(CQelPRect(0.0, 0.0, 100.0, 100.0));
    m_hosts[nGauge].GetVisualContainer()->Add(pGauge);
    m_gauges[nGauge] = pGauge;
    return TRUE;
}

BOOL GaugesPage::Build() {
    CQelPCircularGaugeImpl* pLoad = new CQelPCircularGaugeImpl;
    if (!Host(GaugeCircular, pLoad)) return FALSE;
    pLoad->SetRange(0.0, 100.0);
    const CQelPBrush red(CQelPColor(RGB(210, 50, 50)));
    pLoad->AddColoredRange(80.0, 100.0, red, red, 0, 4.0, 10.0);
    pLoad->SetValue(63.0);

    CQelPKnob* pKnob = new CQelPKnob;
    if (!Host(GaugeKnob, pKnob)) return FALSE;
    pKnob->SetValue(40.0);

    CQelPLinearGaugeImpl* pQueue = new CQelPLinearGaugeImpl;
    if (!Host(GaugeLinear, pQueue)) return FALSE;
    pQueue->SetRange(0.0, 100.0);
    pQueue->AddPointer(CQelPLinearGaugePointer(), 0);
    pQueue->SetValue(35.0);

    CQelPNumericIndicatorImpl* pRate = new CQelPNumericIndicatorImpl(CQelPNumericIndicatorImpl::StyleDigital);
    if (!Host(GaugeNumeric, pRate)) return FALSE;
    pRate->SetCells(6);
    pRate->SetDecimals(0);
    pRate->SetValue(48250.0);

    CQelPAnalogClock* pClock = new CQelPAnalogClock;
    if (!Host(GaugeClock, pClock)) return FALSE;
    return TRUE;
}

// The circular gauge, the knob and the clock in the upper row; the linear
// gauge and the numeric indicator, wide and low, in the lower one.
void GaugesPage::LayoutPage(const CRect& rect) {
    if (m_hosts[GaugeCount - 1].GetSafeHwnd() == NULL) return;
    const int w = rect.Width() / 3, h = rect.Height() * 3 / 5;
    const int low = rect.Height() - h;
    CRect places[GaugeCount] = {
        CRect(0, 0, w, h),
        CRect(w, 0, 2 * w, h),
        CRect(0, h, rect.Width() / 2, h + low * 2 / 3),
        CRect(rect.Width() / 2, h, rect.Width(), h + low * 2 / 3),
        CRect(2 * w, 0, rect.Width(), h),
    };
    for (int i = 0; i < GaugeCount; i++) {
        CRect place = places[i];
        place.DeflateRect(6, 6);
        m_hosts[i].MoveWindow(place);
        m_gauges[i]->SetRect(CQelPRect(0.0, 0.0, (double)place.Width(), (double)place.Height()));
        m_gauges[i]->SetDirty(TRUE, FALSE);
        m_hosts[i].Invalidate();
    }
}

LRESULT GaugesPage::Answer(int nQuestion, int nThing) {
    if (m_gauges[GaugeKnob] == NULL) return -1;
    if (nQuestion == GalleryAskPoint && nThing == GalleryGaugesKnobTop) {
        CRect rect;
        m_hosts[GaugeKnob].GetClientRect(&rect);
        const int nRadius = std::min(rect.Width(), rect.Height()) / 2;
        return ScreenPoint(&m_hosts[GaugeKnob], CPoint(rect.CenterPoint().x, rect.CenterPoint().y - nRadius / 2));
    }
    if (nQuestion == GalleryAskState && nThing == GalleryGaugesKnobValue) {
        CQelPVisualDataObject* pPointer = m_gauges[GaugeKnob]->GetData(0);
        return pPointer == NULL ? -1 : (LRESULT)(pPointer->GetValue() + 0.5);
    }
    return -1;
}

}  // namespace

GalleryPageFrame* NewGaugesPage() { return new GaugesPage; }
