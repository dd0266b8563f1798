// The visual collector and constructor: geometry collected unscaled and
// relative to the container, truncated to integers; the element kinds the
// constructor builds; a format without a family keeps the gauge's own.
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPAnalogClock.h"
#include "CQelPCircularGaugeImpl.h"
#include "CQelPDiagramShape.h"
#include "CQelPImageGaugeImpl.h"
#include "CQelPKnob.h"
#include "CQelPLinearGaugeImpl.h"
#include "CQelPNumericIndicatorImpl.h"
#include "CQelPStaticGaugeImpl.h"
#include "CQelPSwitchImpl.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualCollector.h"
#include "CQelPVisualConstructor.h"
#include "CQelPVisualContainer.h"
#include "CQelPVisualInfo.h"
#include "CQelPWndHostVisualObject.h"
#include "MessagePump.h"
#include "TestWindow.h"

TEST(VisualCollector, ScaledContainerIsCollectedUnscaledAndRestored) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 400, 300));
    CQelPTextGaugeImpl* p = new CQelPTextGaugeImpl(L"t", CQelPColor(0.0, 0.0, 0.0, 1.0));
    p->SetRect(CQelPRect(10, 20, 110, 40));
    container.Add(p);
    container.SetScale(CQelPSize(2.0, 2.0));
    const CQelPRect rectScaled = p->GetRect();
    ASSERT_NE(CQelPRect(10, 20, 110, 40), rectScaled);

    CQelPVisualInfo info;
    CQelPVisualCollector collector(info, 0x0F);
    collector.Collect(container);
    ASSERT_EQ(1, (int)info.GetContainer().m_arElements.GetSize());
    EXPECT_EQ(CRect(10, 20, 110, 40), info.GetContainer().m_arElements[0]->m_Rect);
    EXPECT_EQ(CQelPSize(2.0, 2.0), container.GetScale());
    EXPECT_EQ(rectScaled, p->GetRect());
}

// The owner window draws nothing while the objects are collected at scale 1:
// redrawing is off around the whole collection.
TEST(VisualCollector, TheOwnerWindowDoesNotRedrawWhileCollecting) {
    TestWindow owner;
    MessageRecorder recorder(owner.Hwnd());
    CQelPVisualContainer container(owner.Wnd());
    container.SetRect(CQelPRect(0, 0, 400, 300));
    container.Add(new CQelPTextGaugeImpl(L"t", CQelPColor(0.0, 0.0, 0.0, 1.0)));
    container.SetScale(CQelPSize(2.0, 2.0));
    recorder.Clear();
    CQelPVisualInfo info;
    CQelPVisualCollector collector(info, 0x0F);
    collector.Collect(container);
    EXPECT_EQ((std::vector<WPARAM>{FALSE, TRUE}), recorder.WParamsOf(WM_SETREDRAW));
}

TEST(VisualCollector, RectanglesAreRelativeAndTruncated) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(100, 50, 500, 400));
    CQelPStaticFrameImpl* pFrame = new CQelPStaticFrameImpl;
    container.Add(pFrame);
    pFrame->SetRect(CQelPRect(110, 60, 210.7, 160.7));
    CQelPTextGaugeImpl* pText = new CQelPTextGaugeImpl(L"x", CQelPColor());
    container.Add(pText);
    pText->SetRect(CQelPRect(10.7, 10.2, 20.9, 30.5));

    CQelPVisualInfo info;
    CQelPVisualCollector collector(info);
    collector.Collect(container);
    const CQelPVisualInfo::XContainer& c = info.GetContainer();
    EXPECT_EQ(CRect(100, 50, 500, 400), c.m_Rect);
    ASSERT_EQ(2, (int)c.m_arElements.GetSize());
    EXPECT_EQ(CRect(10, 10, 110, 110), c.m_arElements[0]->m_Rect);
    EXPECT_EQ(L"Frame", c.m_arElements[0]->GetElementName());
    EXPECT_EQ(CRect(-90, -40, -80, -20), c.m_arElements[1]->m_Rect);
}

TEST(VisualCollector, ObjectsOfOtherKindsAreLeftOut) {
    class Plain : public CQelPBaseVisualObject {
    public:
        void OnDraw(CQelPGraphicsManager*, const CQelPRect&, DWORD) override {}
    };
    CQelPVisualContainer container;
    container.Add(new Plain);
    container.Add(new CQelPTextGaugeImpl(L"x", CQelPColor()));
    CQelPVisualInfo info;
    CQelPVisualCollector collector(info);
    collector.Collect(container);
    ASSERT_EQ(1, (int)info.GetContainer().m_arElements.GetSize());
    EXPECT_EQ(L"TextIndicator", info.GetContainer().m_arElements[0]->GetElementName());
}

TEST(VisualConstructor, BuildsTextSwitchAndFrame) {
    CQelPVisualInfo info;
    ASSERT_TRUE(info.FromTag(
        L"<QelP_CONTAINER><HEADER></HEADER><CONTAINER><RECT>0, 0, 300, 200</RECT><ELEMENTS>"
        L"<ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME><ID><NAME>v</NAME><VALUE>5</VALUE></ID>"
        L"<RECT>1, 2, 50, 20</RECT><INTERACTIVE>TRUE</INTERACTIVE><TOOLTIP>tip</TOOLTIP><DATA_VALUE>hello</DATA_VALUE>"
        L"<TEXTFORMAT><SIZE>10</SIZE></TEXTFORMAT></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>Switch</ELEMENT_NAME><DATA_VALUE>TRUE</DATA_VALUE><LABEL_ON>Ein</LABEL_ON></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>Frame</ELEMENT_NAME><RADIUS>4</RADIUS><FRAME_SIZE>2</FRAME_SIZE>"
        L"<VISIBLE>FALSE</VISIBLE></ELEMENT>"
        L"</ELEMENTS></CONTAINER></QelP_CONTAINER>"));
    ASSERT_EQ(3, (int)info.GetContainer().m_arElements.GetSize());

    CQelPVisualContainer container;
    CQelPVisualConstructor constructor(info);
    constructor.Construct(container);
    ASSERT_EQ(3, container.GetCount());
    EXPECT_EQ(CQelPRect(0, 0, 300, 200), container.GetRect());

    CQelPTextGaugeImpl* pText = DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, container.GetAt(0));
    ASSERT_NE(nullptr, pText);
    EXPECT_EQ(5, pText->GetID());
    EXPECT_EQ(L"v", pText->GetName());
    EXPECT_EQ(CQelPRect(1, 2, 50, 20), pText->GetRect());
    EXPECT_TRUE(pText->IsInteractive());
    EXPECT_EQ(L"tip", pText->GetToolTip());
    EXPECT_EQ(L"hello", pText->GetGaugeText());
    // A format without a family keeps the gauge's own (the bold font, centred).
    EXPECT_FALSE(pText->GetTextFormat().GetFontFamily().IsEmpty());
    EXPECT_EQ(2, pText->GetTextFormat().GetTextAlignment());
    EXPECT_EQ(RGB(0, 0, 0), (COLORREF)pText->GetTextBrush().GetColor());

    CQelPSwitchImpl* pSwitch = DYNAMIC_DOWNCAST(CQelPSwitchImpl, container.GetAt(1));
    ASSERT_NE(nullptr, pSwitch);
    EXPECT_TRUE(pSwitch->IsOn());
    EXPECT_EQ(L"Ein", pSwitch->GetLabelOn());
    EXPECT_EQ(L"Off", pSwitch->GetLabelOff());

    CQelPStaticFrameImpl* pFrame = DYNAMIC_DOWNCAST(CQelPStaticFrameImpl, container.GetAt(2));
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(4.0, pFrame->GetCornerRadius());
    EXPECT_EQ(2.0, pFrame->GetFrameSize());
    EXPECT_FALSE(pFrame->IsVisible());
    EXPECT_EQ(1u, pFrame->GetDrawFlags());
}

// A linear gauge of three scales sets its own first scale and adds two; its
// pointer lands on the scale its element names, with its value; a numeric
// indicator takes its cell settings and value.
TEST(VisualConstructor, LinearGaugeScalesPointersAndNumericCells) {
    CQelPVisualInfo info;
    ASSERT_TRUE(info.FromTag(
        L"<QelP_CONTAINER><HEADER></HEADER><CONTAINER><RECT>0, 0, 300, 200</RECT><ELEMENTS>"
        L"<ELEMENT><ELEMENT_NAME>LinearGauge</ELEMENT_NAME><RECT>0, 0, 200, 40</RECT><VERTICAL>TRUE</VERTICAL>"
        L"<SCALES><SCALE><START>1</START><FINISH>10</FINISH></SCALE><SCALE><START>2</START><FINISH>20</FINISH>"
        L"</SCALE><SCALE><START>3</START><FINISH>30</FINISH></SCALE></SCALES>"
        L"<POINTERS><POINTER><DATA_NAME>PointerLinear</DATA_NAME><DATA_VALUE>25</DATA_VALUE><SCALE_ID>2</SCALE_ID>"
        L"<STYLE>3</STYLE></POINTER></POINTERS></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>NumericIndicator</ELEMENT_NAME><RECT>0, 50, 200, 90</RECT><CELLS>5</CELLS>"
        L"<DECIMALS>2</DECIMALS><SIGN>TRUE</SIGN><LEADING_ZEROS>FALSE</LEADING_ZEROS><DATA_VALUE>-4.5</DATA_VALUE>"
        L"</ELEMENT></ELEMENTS></CONTAINER></QelP_CONTAINER>"));

    CQelPVisualContainer container;
    CQelPVisualConstructor constructor(info);
    constructor.Construct(container);
    ASSERT_EQ(2, container.GetCount());

    CQelPLinearGaugeImpl* pLinear = DYNAMIC_DOWNCAST(CQelPLinearGaugeImpl, container.GetAt(0));
    ASSERT_NE(nullptr, pLinear);
    EXPECT_TRUE(pLinear->IsVerticalOrientation());
    ASSERT_EQ(3, pLinear->GetScalesCount());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(i + 1.0, pLinear->GetScale(i)->start) << i;
        EXPECT_EQ(10.0 * (i + 1), pLinear->GetScale(i)->finish) << i;
    }
    ASSERT_EQ(1, pLinear->GetDataCount());
    CQelPLinearGaugePointer* pPointer = DYNAMIC_DOWNCAST(CQelPLinearGaugePointer, pLinear->GetData(0));
    ASSERT_NE(nullptr, pPointer);
    EXPECT_EQ(2, pPointer->scaleIndex);
    EXPECT_EQ(3, pPointer->style);
    EXPECT_EQ(25.0, pLinear->GetValue(0));

    CQelPNumericIndicatorImpl* pNumeric = DYNAMIC_DOWNCAST(CQelPNumericIndicatorImpl, container.GetAt(1));
    ASSERT_NE(nullptr, pNumeric);
    EXPECT_EQ(0, pNumeric->GetStyle());
    EXPECT_EQ(5, pNumeric->GetCells());
    EXPECT_EQ(2, pNumeric->GetDecimals());
    EXPECT_TRUE(pNumeric->IsDrawSign());
    EXPECT_FALSE(pNumeric->IsDrawLeadingZeros());
    EXPECT_EQ(-4.5, pNumeric->GetValue(0));
}

TEST(VisualConstructor, CircularFamilyTakesScalesPointersAndShapeArea) {
    CQelPVisualInfo info;
    ASSERT_TRUE(info.FromTag(
        L"<QelP_CONTAINER><HEADER></HEADER><CONTAINER><RECT>0, 0, 600, 300</RECT><ELEMENTS>"
        L"<ELEMENT><ELEMENT_NAME>CircularGauge</ELEMENT_NAME><RECT>0, 0, 200, 200</RECT><CAP_SIZE>22</CAP_SIZE>"
        L"<SHAPE_AREA>TRUE</SHAPE_AREA><SCALES>"
        L"<SCALE><START>0</START><FINISH>50</FINISH><START_ANGLE>200</START_ANGLE><FINISH_ANGLE>-20</FINISH_ANGLE>"
        L"</SCALE><SCALE><START>0</START><FINISH>12</FINISH><CLOSED>TRUE</CLOSED><START_ANGLE>60</START_ANGLE>"
        L"<ROTATE_LABELS>TRUE</ROTATE_LABELS></SCALE></SCALES><POINTERS>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME><DATA_VALUE>20</DATA_VALUE><STYLE>2</STYLE></POINTER>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME><DATA_VALUE>7</DATA_VALUE><SCALE_ID>1</SCALE_ID>"
        L"<STYLE>5</STYLE></POINTER></POINTERS></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>Knob</ELEMENT_NAME><RECT>200, 0, 300, 100</RECT><SHAPE_AREA>TRUE</SHAPE_AREA>"
        L"<POINTERS><POINTER><DATA_NAME>PointerKnob</DATA_NAME><DATA_VALUE>40</DATA_VALUE><STYLE>2</STYLE>"
        L"<OFFSET_CENTER>0.7</OFFSET_CENTER></POINTER></POINTERS></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>AnalogClock</ELEMENT_NAME><RECT>300, 0, 500, 200</RECT><POINTERS>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME></POINTER>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME></POINTER>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME></POINTER></POINTERS></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>AnalogClock</ELEMENT_NAME><RECT>300, 0, 500, 200</RECT><POINTERS>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME></POINTER>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME></POINTER></POINTERS><SHAPE_AREA>TRUE</SHAPE_AREA></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>AnalogClock</ELEMENT_NAME><RECT>300, 0, 500, 200</RECT></ELEMENT>"
        L"</ELEMENTS></CONTAINER></QelP_CONTAINER>"));

    CQelPVisualContainer container;
    CQelPVisualConstructor constructor(info);
    constructor.Construct(container);
    ASSERT_EQ(5, container.GetCount());

    CQelPCircularGaugeImpl* pGauge = DYNAMIC_DOWNCAST(CQelPCircularGaugeImpl, container.GetAt(0));
    ASSERT_NE(nullptr, pGauge);
    EXPECT_EQ(22.0, pGauge->GetCapSize());
    EXPECT_TRUE(pGauge->IsShapeArea());
    ASSERT_EQ(2, pGauge->GetScalesCount());
    EXPECT_FALSE(pGauge->GetScale(0)->closed);
    EXPECT_EQ(200.0, pGauge->GetScale(0)->startAngle);
    EXPECT_EQ(-20.0, pGauge->GetScale(0)->finishAngle);
    EXPECT_EQ(50.0, pGauge->GetScale(0)->finish);
    EXPECT_TRUE(pGauge->GetScale(1)->closed);  // through the closed range
    EXPECT_EQ(60.0, pGauge->GetScale(1)->startAngle);
    EXPECT_TRUE(pGauge->GetScale(1)->rotateLabels);
    EXPECT_FALSE(pGauge->GetScale(0)->rotateLabels);
    // The first pointer modifies the gauge's own, the second is added on its scale.
    ASSERT_EQ(2, pGauge->GetDataCount());
    EXPECT_EQ(2, DYNAMIC_DOWNCAST(CQelPCircularGaugePointer, pGauge->GetData(0))->style);
    EXPECT_EQ(5, DYNAMIC_DOWNCAST(CQelPCircularGaugePointer, pGauge->GetData(1))->style);
    EXPECT_EQ(1, DYNAMIC_DOWNCAST(CQelPCircularGaugePointer, pGauge->GetData(1))->scaleIndex);
    EXPECT_EQ(20.0, pGauge->GetValue(0));
    EXPECT_EQ(7.0, pGauge->GetValue(1));

    CQelPKnob* pKnob = DYNAMIC_DOWNCAST(CQelPKnob, container.GetAt(1));
    ASSERT_NE(nullptr, pKnob);
    EXPECT_FALSE(pKnob->IsShapeArea());  // only a plain circular gauge takes the shape area
    ASSERT_EQ(1, pKnob->GetDataCount());
    CQelPKnobPointer* pKnobPointer = DYNAMIC_DOWNCAST(CQelPKnobPointer, pKnob->GetData(0));
    ASSERT_NE(nullptr, pKnobPointer);
    EXPECT_EQ(2, pKnobPointer->style);
    EXPECT_EQ(0.7, pKnobPointer->offsetFromCenter);
    EXPECT_EQ(40.0, pKnob->GetValue(0));

    CQelPAnalogClock* pThree = DYNAMIC_DOWNCAST(CQelPAnalogClock, container.GetAt(2));
    CQelPAnalogClock* pTwo = DYNAMIC_DOWNCAST(CQelPAnalogClock, container.GetAt(3));
    ASSERT_NE(nullptr, pThree);
    ASSERT_NE(nullptr, pTwo);
    EXPECT_TRUE(pThree->IsSecondHand());
    EXPECT_FALSE(pTwo->IsSecondHand());
    EXPECT_FALSE(pTwo->IsShapeArea());
    // A clock whose record lists no hands keeps its own three.
    CQelPAnalogClock* pNone = DYNAMIC_DOWNCAST(CQelPAnalogClock, container.GetAt(4));
    ASSERT_NE(nullptr, pNone);
    EXPECT_TRUE(pNone->IsSecondHand());
    EXPECT_EQ(3, pNone->GetDataCount());
}

TEST(VisualCollector, CircularFamilyIsCollectedByItsMostDerivedKind) {
    CQelPVisualContainer container;  // an empty container rectangle moves nothing
    CQelPKnob* pKnob = new CQelPKnob;
    container.Add(pKnob);
    pKnob->SetRect(CQelPRect(5, 6, 105, 106));
    pKnob->SetPointer(CQelPKnobPointer(CQelPBrush(), CQelPBrush(), CQelPKnobPointer::Arrow, 0.6, 3.0));

    CQelPAnalogClock* pClock = new CQelPAnalogClock;
    container.Add(pClock);
    pClock->SetRect(CQelPRect(200, 0, 400, 200));
    pClock->AddSubGauge(new CQelPTextGaugeImpl(L"day", CQelPColor()), 0, CQelPSize(40, 20));
    CQelPNumericIndicatorImpl* pDate = new CQelPNumericIndicatorImpl;
    pClock->AddSubGauge(pDate, 1, CQelPSize(30, 20));
    pClock->SetDateGauge(pDate);

    CQelPCircularGaugeImpl* pGauge = new CQelPCircularGaugeImpl;
    container.Add(pGauge);
    pGauge->SetRect(CQelPRect(0, 200, 200, 400));
    pClock->LayoutSubGauges(NULL);

    CQelPVisualInfo info;
    CQelPVisualCollector collector(info, 0x0F);
    collector.Collect(container);
    const CQelPVisualInfo::XContainer& c = info.GetContainer();
    ASSERT_EQ(3, (int)c.m_arElements.GetSize());

    const CQelPVisualInfo::XElementKnob* knob = dynamic_cast<CQelPVisualInfo::XElementKnob*>(c.m_arElements[0]);
    ASSERT_NE(nullptr, knob);
    EXPECT_EQ(L"Knob", knob->GetElementName());
    EXPECT_EQ(CRect(5, 6, 105, 106), knob->m_Rect);
    ASSERT_EQ(1, (int)knob->m_arPointers.GetSize());
    const CQelPVisualInfo::XKnobPointer* pointer =
        dynamic_cast<const CQelPVisualInfo::XKnobPointer*>(knob->m_arPointers[0]);
    ASSERT_NE(nullptr, pointer);
    EXPECT_EQ(2, pointer->m_nStyle);
    EXPECT_EQ(0.6, pointer->m_dblOffsetFromCenter);
    EXPECT_EQ(3.0, pointer->m_dblWidth);

    const CQelPVisualInfo::XElementAnalogClock* clock =
        dynamic_cast<CQelPVisualInfo::XElementAnalogClock*>(c.m_arElements[1]);
    ASSERT_NE(nullptr, clock);
    EXPECT_EQ(L"AnalogClock", clock->GetElementName());
    ASSERT_EQ(2, (int)clock->m_arSubElements.GetSize());
    EXPECT_EQ(L"TextIndicator", clock->m_arSubElements[0]->GetElementName());
    EXPECT_EQ(L"NumericIndicator", clock->m_arSubElements[1]->GetElementName());
    EXPECT_EQ(1, clock->m_nDateIndex);
    // Each embedded gauge's "RECT" is its own rectangle, truncated, as any
    // gauge's; it was written as (0, 0, width, height).
    for (int i = 0; i < 2; i++) {
        const CQelPRect r = pClock->GetSubGauge(i)->GetRect();
        ASSERT_GE(r.left, 200.0) << i;  // placed on the clock
        EXPECT_EQ(CRect((int)r.left, (int)r.top, (int)r.right, (int)r.bottom), clock->m_arSubElements[i]->m_Rect) << i;
    }

    EXPECT_EQ(L"CircularGauge", c.m_arElements[2]->GetElementName());
    EXPECT_EQ(nullptr, dynamic_cast<CQelPVisualInfo::XElementAnalogClock*>(c.m_arElements[2]));
    EXPECT_EQ(nullptr, dynamic_cast<CQelPVisualInfo::XElementKnob*>(c.m_arElements[2]));
}

// An image's light effect (in each of its three ranges) and its icon size and
// alpha flags survive collecting, writing, reading and constructing.
TEST(VisualConstructor, ImageEffectAndIconSizeSurviveASaveAndReload) {
    struct Case {
        int kind;  // 0 darker, 1 lighter, 2 lightness
        double value;
        double effect;
    } cases[] = {{0, 0.25, 0.25}, {1, 0.5, 1.5}, {2, 0.75, 2.75}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.effect);
        CQelPImage image;
        image.SetPath(L"gauge.png");
        image.SetIcon(NULL, CSize(24, 16), TRUE);
        image.SetBitmap(NULL, TRUE);
        if (k.kind == 0) image.MakeDarker(k.value);
        if (k.kind == 1) image.MakeLighter(k.value);
        if (k.kind == 2) image.SetLightness(k.value);
        ASSERT_DOUBLE_EQ(k.effect, image.GetEffect());
        CQelPVisualContainer container;
        CQelPImageGaugeImpl* pGauge = new CQelPImageGaugeImpl;
        pGauge->SetRect(CQelPRect(0, 0, 40, 40));
        pGauge->SetImage(image);
        container.Add(pGauge);

        CQelPVisualInfo info;
        CQelPVisualCollector collector(info, 0x0F);
        collector.Collect(container);
        CString strText;
        info.ToTag(strText);
        CQelPVisualInfo back;
        ASSERT_TRUE(back.FromTag(strText));
        CQelPVisualContainer rebuilt;
        CQelPVisualConstructor constructor(back);
        constructor.Construct(rebuilt);
        ASSERT_EQ(1, rebuilt.GetCount());
        CQelPImageGaugeImpl* pBack = DYNAMIC_DOWNCAST(CQelPImageGaugeImpl, rebuilt.GetAt(0));
        ASSERT_NE(nullptr, pBack);
        const CQelPImage& got = pBack->GetImage();
        EXPECT_EQ(L"gauge.png", got.GetPath());
        EXPECT_DOUBLE_EQ(k.effect, got.GetEffect());
        EXPECT_EQ(CSize(24, 16), got.GetIconSize());
        EXPECT_TRUE(got.IsAlphaIcon());
        EXPECT_TRUE(got.IsIgnoreAlpha());
    }
}

// FillObject fills every kind it is handed, diagram items and hosted
// controls among them (a constructor that makes its own objects calls it).
TEST(VisualConstructor, FillObjectFillsDiagramItemsAndHostedControls) {
    CQelPVisualInfo info;
    CQelPVisualConstructor constructor(info);

    CQelPVisualInfo::XElementDiagramShape shape;
    shape.m_Rect = CRect(10, 20, 110, 80);
    shape.m_idItem.m_nValue = 7;
    shape.m_dblThickness = 3.0;
    shape.m_nShapeType = 4;
    CQelPDiagramShape item;
    constructor.FillObject(item, shape);
    EXPECT_EQ(CQelPRect(10, 20, 110, 80), item.GetRect());
    EXPECT_EQ(CQelPDiagramItemID(7, FALSE), item.GetItemID());
    EXPECT_DOUBLE_EQ(3.0, item.GetThickness());
    EXPECT_EQ(4, item.GetShapeKind());

    CQelPVisualInfo::XElementControlEdit edit;
    edit.m_Rect = CRect(5, 6, 105, 30);
    edit.m_strText = L"typed";
    edit.m_clrText = RGB(1, 2, 3);
    CQelPEditVisualObject control;
    constructor.FillObject(control, edit);
    EXPECT_EQ(CQelPRect(5, 6, 105, 30), control.GetRect());
    EXPECT_EQ(L"typed", control.GetText());
    EXPECT_EQ(RGB(1, 2, 3), control.GetEditColor(1));
}

// FillBaseElement gives an object every value its element has in common with
// the others, the ownership flag among them, whichever way each one points (a
// constructor that adds objects itself relies on it alone).
TEST(VisualConstructor, FillBaseElementSetsEveryCommonValue) {
    CQelPVisualInfo info;
    CQelPVisualConstructor constructor(info);
    CQelPStaticFrameImpl frame;
    for (BOOL b : {FALSE, TRUE}) {
        SCOPED_TRACE(b);
        CQelPVisualInfo::XElementFrame element;
        element.m_ID.m_Name = b ? L"shown" : L"hidden";
        element.m_ID.m_Value = b ? 8 : 7;
        element.m_Rect = b ? CRect(5, 6, 50, 60) : CRect(1, 2, 30, 40);
        element.m_bIsVisible = b;
        element.m_bIsEnabled = b;
        element.m_bIsAutoDestroy = b;
        constructor.FillBaseElement(frame, element);
        EXPECT_EQ(element.m_ID.m_Name, frame.GetName());
        EXPECT_EQ((int)element.m_ID.m_Value, frame.GetID());
        EXPECT_EQ(CQelPRect(element.m_Rect), frame.GetRect());
        EXPECT_EQ(b, frame.IsVisible());
        EXPECT_EQ(b, frame.IsEnabled());
        EXPECT_EQ(b, frame.IsAutoDestroy());
    }
}

namespace {

// The byte offset of a virtual operation in its class's table: the compiler
// (Itanium C++ ABI) keeps it, plus one, in the first word of a pointer to the
// member.
template <typename F>
std::ptrdiff_t TableOffsetOf(F f) {
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t), "a pointer to member is two words");
    std::ptrdiff_t words[2];
    std::memcpy(words, &f, sizeof(words));
    return words[0] - 1;
}

// Each offset follows the one before it by one slot, the first right after
// the destructor's two entries.
::testing::AssertionResult InSlotOrder(const std::vector<std::ptrdiff_t>& offsets) {
    for (size_t i = 0; i < offsets.size(); i++) {
        const std::ptrdiff_t expected = (std::ptrdiff_t)((i + 2) * sizeof(void*));
        if (offsets[i] != expected)
            return ::testing::AssertionFailure()
                   << "operation " << i << " at offset " << offsets[i] << ", expected " << expected;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// A program overrides the collector's and the constructor's operations to
// collect or build kinds of its own; the operations keep their places in the
// table, the destructor first.
TEST(VisualConstructor, OverridableOperationsKeepTheirOrder) {
    typedef CQelPVisualCollector C;
    EXPECT_TRUE(InSlotOrder({TableOffsetOf(&C::Collect), TableOffsetOf(&C::CollectElement),
                             TableOffsetOf(&C::CollectBaseElement), TableOffsetOf(&C::CollectWinUIBaseElement),
                             TableOffsetOf(&C::CollectGauge), TableOffsetOf(&C::CollectGaugeBase),
                             TableOffsetOf(&C::CollectDiagramObject), TableOffsetOf(&C::CollectDiagramBase),
                             TableOffsetOf(&C::CollectControl), TableOffsetOf(&C::CollectControlBase),
                             TableOffsetOf(&C::CollectContainer), TableOffsetOf(&C::CollectImage)}));
    typedef CQelPVisualConstructor K;
    EXPECT_TRUE(InSlotOrder(
        {TableOffsetOf(&K::Construct), TableOffsetOf(&K::CreateElement), TableOffsetOf(&K::FillObject),
         TableOffsetOf(&K::CreateGauge), TableOffsetOf(&K::FillGauge), TableOffsetOf(&K::CreateDiagramObject),
         TableOffsetOf(&K::FillDiagramObject), TableOffsetOf(&K::CreateControl), TableOffsetOf(&K::FillControl),
         TableOffsetOf(&K::FillBaseElement), TableOffsetOf(&K::FillWinUIBaseElement), TableOffsetOf(&K::FillImage)}));
}
