// The application's chart objects and effects on a 600 x 400 chart: layout
// with the chart, drawing in their layer clipped to their rectangles, the
// hit test through the chart's HitTest (kind 0x4000), scale ratios and
// ownership.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPChartObject.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "RecordingGraphicsManager.h"

namespace {

// A rectangle object that logs what the chart asks of it; its drawing fills
// the whole chart so that only the clip keeps it inside its rectangle.
class NoteObject : public CQelPChartObject {
public:
    NoteObject(std::vector<std::string>& log, const char* name, int id, const CQelPRect& rect, BOOL foreground,
               COLORREF color = RGB(255, 0, 0), int* deaths = NULL)
        : log_(log), name_(name), color_(color), deaths_(deaths) {
        m_nObjectId = id;
        m_rectObject = rect;
        m_bForeground = foreground;
    }
    ~NoteObject() override {
        if (deaths_ != NULL) ++*deaths_;
    }
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram) override {
        log_.push_back(name_ + " draw");
        diagram = rectDiagram;
        pGM->FillRectangle(CQelPRect(0.0, 0.0, 600.0, 400.0), CQelPBrush(CQelPColor(color_)));
    }
    void OnCalcLayout(CQelPGraphicsManager* pGM) override { log_.push_back(name_ + " layout"); }
    BOOL HitTest(const CQelPPoint& pt) const override {
        return pt.x >= m_rectObject.left && pt.x <= m_rectObject.right && pt.y >= m_rectObject.top &&
               pt.y <= m_rectObject.bottom;
    }
    CQelPRect diagram;

private:
    std::vector<std::string>& log_;
    std::string name_;
    COLORREF color_;
    int* deaths_;
};

class Glow : public CQelPChartBaseEffect {
public:
    explicit Glow(std::vector<std::string>& log, int* deaths = NULL) : log_(log), deaths_(deaths) {}
    ~Glow() override {
        if (deaths_ != NULL) ++*deaths_;
    }
    void OnCalcScreenPoints(CQelPGraphicsManager*) override { log_.push_back("effect recalc"); }
    void OnDraw(CQelPGraphicsManager*) override { log_.push_back("effect draw"); }

private:
    std::vector<std::string>& log_;
    int* deaths_;
};

// A series whose animation a test switches on without a timer.
class FrozenSeries : public CQelPChartSeries {
public:
    explicit FrozenSeries(CQelPChartVisualObject* pChart) : CQelPChartSeries(pChart, 1, 1) {}
    void Freeze() { m_bIsRunning = TRUE; }
};

class ChartObjects : public ::testing::Test {
protected:
    void SetUp() override {
        chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        CQelPChartSeries* series = chart.CreateSeries(1, 1);
        chart.AddSeries(series);
        series->AddDataPoint(10.0);
        series->AddDataPoint(30.0);
    }
    NoteObject* Add(const char* name, int id, const CQelPRect& rect, BOOL foreground) {
        NoteObject* object = new NoteObject(log, name, id, rect, foreground);
        chart.m_lstChartObjects.AddTail(object);
        return object;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& s : log) n += s == entry ? 1 : 0;
        return n;
    }
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
    std::vector<std::string> log;
};

TEST_F(ChartObjects, TheHitTestTakesForegroundObjectsFirstAndSkipsHiddenOnes) {
    Add("back", 1, CQelPRect(100.0, 100.0, 300.0, 300.0), FALSE);
    NoteObject* front = Add("front", 2, CQelPRect(200.0, 200.0, 400.0, 300.0), TRUE);
    chart.RecalcLayout(&gm);
    chart.m_nNotificationHitMask = CQelPChartVisualObject::HitChartObject;
    ChartHitInfo hit;
    ASSERT_TRUE(chart.HitTest(CQelPPoint(250.0, 250.0), hit));
    EXPECT_EQ(0x4000, hit.hitKind);
    EXPECT_EQ(2, hit.index1);
    EXPECT_EQ(front, hit.chartObject);
    // Only the background object there.
    hit = ChartHitInfo();
    ASSERT_TRUE(chart.HitTest(CQelPPoint(150.0, 150.0), hit));
    EXPECT_EQ(0x4000, hit.hitKind);
    EXPECT_EQ(1, hit.index1);
    // A hidden object is passed over.
    front->m_bVisible = FALSE;
    hit = ChartHitInfo();
    ASSERT_TRUE(chart.HitTest(CQelPPoint(250.0, 250.0), hit));
    EXPECT_EQ(1, hit.index1);
    // Outside every object, or without the mask bit: no object.
    hit = ChartHitInfo();
    ASSERT_TRUE(chart.HitTest(CQelPPoint(500.0, 350.0), hit));
    EXPECT_NE(0x4000, hit.hitKind);
    EXPECT_TRUE(hit.chartObject == NULL);
    chart.m_nNotificationHitMask = 0x100;
    hit = ChartHitInfo();
    ASSERT_TRUE(chart.HitTestWithMask(CQelPPoint(150.0, 150.0), hit, 0x100));
    EXPECT_NE(0x4000, hit.hitKind);
}

TEST_F(ChartObjects, ObjectsAreLaidOutWithTheChartAndDrawnInTheirLayer) {
    Add("back", 1, CQelPRect(100.0, 100.0, 300.0, 300.0), FALSE);
    NoteObject* front = Add("front", 2, CQelPRect(200.0, 200.0, 400.0, 300.0), TRUE);
    Add("empty", 3, CQelPRect(50.0, 50.0, 50.0, 90.0), TRUE);
    chart.RecalcLayout(&gm);
    const std::vector<std::string> layout = {"back layout", "front layout", "empty layout"};
    EXPECT_EQ(layout, log);
    log.clear();
    chart.OnDraw(&gm, CQelPRect(), 1);
    const std::vector<std::string> drawn = {"back draw", "front draw"};
    EXPECT_EQ(drawn, log);
    EXPECT_EQ(chart.m_rectDiagram, front->diagram);
    // Each object is drawn between a clip and its release.
    int clips = 0;
    for (size_t i = 0; i < gm.calls.size(); ++i) {
        if (gm.calls[i].name != "FillRectangle" || gm.calls[i].colors.empty() ||
            gm.calls[i].colors[0] != RGB(255, 0, 0))
            continue;
        ASSERT_GT(i, 0u);
        EXPECT_EQ("SetClipArea", gm.calls[i - 1].name);
        ASSERT_LT(i + 1, gm.calls.size());
        EXPECT_EQ("ReleaseClipArea", gm.calls[i + 1].name);
        ++clips;
    }
    EXPECT_EQ(2, clips);
    // A hidden object is not drawn.
    front->m_bVisible = FALSE;
    log.clear();
    chart.OnDrawChartObjects(&gm, TRUE);
    EXPECT_TRUE(log.empty());
}

TEST_F(ChartObjects, WhileASeriesAnimatesOnlyBackgroundObjectsAreDrawn) {
    FrozenSeries* series = new FrozenSeries(&chart);
    chart.AddSeries(series);
    series->AddDataPoint(5.0);
    Add("back", 1, CQelPRect(100.0, 100.0, 300.0, 300.0), FALSE);
    Add("front", 2, CQelPRect(200.0, 200.0, 400.0, 300.0), TRUE);
    chart.RecalcLayout(&gm);
    log.clear();
    series->Freeze();
    chart.OnDrawChartObjects(&gm, TRUE);
    chart.OnDrawChartObjects(&gm, FALSE);
    const std::vector<std::string> drawn = {"back draw"};
    EXPECT_EQ(drawn, log);
}

TEST_F(ChartObjects, AnObjectsInkStaysInsideItsRectangle) {
    chart.m_lstChartObjects.AddTail(
        new NoteObject(log, "front", 1, CQelPRect(100.0, 50.0, 200.0, 150.0), TRUE, RGB(255, 0, 0)));
    chart.m_lstChartObjects.AddTail(
        new NoteObject(log, "back", 2, CQelPRect(300.0, 200.0, 400.0, 300.0), FALSE, RGB(0, 0, 255)));
    DibCanvas canvas(600, 400, RGB(0, 0, 0));
    CQelPGraphicsManagerGDI gdi(NULL, FALSE);
    gdi.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gdi.BeginDraw());
    chart.OnDraw(&gdi, CQelPRect(0.0, 0.0, 600.0, 400.0), 1);
    gdi.EndDraw();
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(150, 100));
    EXPECT_NE(RGB(255, 0, 0), canvas.Pixel(250, 100));
    EXPECT_NE(RGB(255, 0, 0), canvas.Pixel(150, 180));
    EXPECT_NE(RGB(255, 0, 0), canvas.Pixel(50, 100));
    // The background object lies under the series' layer but above the plot
    // area: inside its rectangle away from the line, its colour.
    EXPECT_NE(RGB(0, 0, 255), canvas.Pixel(450, 250));
    EXPECT_NE(RGB(0, 0, 255), canvas.Pixel(350, 320));
}

TEST_F(ChartObjects, EffectsRecalculateOnlyWhileTheChartIsDirtyAndDrawAfterRecalculating) {
    chart.m_lstEffects.AddTail(new Glow(log));
    chart.SetDirty(TRUE, FALSE);
    chart.RecalcEffects(&gm);
    chart.SetDirty(FALSE, FALSE);
    chart.RecalcEffects(&gm);
    const std::vector<std::string> recalc = {"effect recalc"};
    EXPECT_EQ(recalc, log);
    log.clear();
    chart.OnDrawEffects(&gm);
    const std::vector<std::string> drawn = {"effect recalc", "effect draw"};
    EXPECT_EQ(drawn, log);
}

TEST_F(ChartObjects, TheChartHandsOnItsScaleAndDeletesItsObjectsAndEffects) {
    int deaths = 0;
    std::vector<std::string> sink;
    {
        CQelPChartVisualObject owner;
        NoteObject* object = new NoteObject(sink, "a", 1, CQelPRect(), TRUE, RGB(0, 0, 0), &deaths);
        owner.m_lstChartObjects.AddTail(object);
        owner.m_lstEffects.AddTail(new Glow(sink, &deaths));
        EXPECT_EQ(CQelPSize(1.0, 1.0), object->GetScaleRatio());
        owner.SetScaleRatio(CQelPSize(2.0, 1.5));
        owner.OnScaleRatioChanged(CQelPSize(1.0, 1.0));
        EXPECT_EQ(CQelPSize(2.0, 1.5), object->GetScaleRatio());
    }
    EXPECT_EQ(2, deaths);
}

}  // namespace
