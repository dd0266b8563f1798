// Records of the circular, knob, clock, linear and numeric gauges: every
// field changed reads back equal, the readers' edge cases, and a description
// with one gauge of each kind through a container and back to the same bytes.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPAnalogClock.h"
#include "CQelPCircularGaugeImpl.h"
#include "CQelPKnob.h"
#include "CQelPLinearGaugeImpl.h"
#include "CQelPNumericIndicatorImpl.h"
#include "CQelPTagManager.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualContainer.h"
#include "CQelPVisualInfo.h"
#include "RecordTestSupport.h"
#include "ScratchFolder.h"

using namespace recordtest;

namespace {

typedef CQelPVisualInfo VI;

CString WrapInSizedContainer(const CString& strElements) {
    return L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><RECT>0, 0, 600, 400</RECT><ELEMENTS>" +
           strElements + L"</ELEMENTS></CONTAINER></QelP_CONTAINER>";
}

CQelPBrush Solid(int r, int g, int b) { return CQelPBrush(CQelPColor(RGB(r, g, b))); }

void ChangeScale(VI::XGaugeScale& s) {
    s.m_dblStart = 10;
    s.m_dblFinish = 20;
    s.m_dblStep = 0.5;
    s.m_dblOffsetFromFrame = 3;
    s.m_strLabelFormat = L"%.1f <&>";
    s.m_dblMajorTickMarkStep = 4;
    s.m_dblMinorTickMarkSize = 2;
    s.m_dblMajorTickMarkSize = 8;
    s.m_nMinorTickMarkStyle = 1;
    s.m_nMajorTickMarkStyle = 3;
    s.m_nMinorTickMarkPosition = 2;
    s.m_brFill = Solid(1, 0, 0);
    s.m_brTickMarkMajorOutline = Solid(2, 0, 0);
}

}  // namespace

TEST(GaugeRecords, CircularWithEveryFieldReadsBackEqual) {
    VI::XElementCircular e;
    e.m_ID.m_Name = L"dial";
    e.m_Rect = CRect(1, 2, 201, 202);
    e.m_nFrameSize = 3;
    e.m_bIsInteractive = TRUE;
    e.m_strToolTip = L"t&t";
    e.m_Colors.SetTheme(2);
    e.m_Colors.brFrameInverted = Solid(9, 9, 9);
    e.m_dblCapSize = 20.0;
    e.m_bShapeArea = TRUE;
    e.m_TextFormat = CQelPTextFormat(L"Arial", -11.0f, 700);
    VI::XCircularScale* s = new VI::XCircularScale;
    ChangeScale(*s);
    s->m_dblStartAngle = 200;
    s->m_dblFinishAngle = -20;
    s->m_bRotateLabels = TRUE;
    e.m_arScales.Add(s);
    VI::XCircularScale* closed = new VI::XCircularScale;
    closed->m_bIsClosed = TRUE;
    closed->m_dblStartAngle = 30;
    closed->m_dblFinishAngle = -330;
    closed->m_bDrawLastTickMark = FALSE;
    closed->m_bAnimationThroughStart = FALSE;
    e.m_arScales.Add(closed);
    VI::XCircularPointer* p = new VI::XCircularPointer;
    p->m_dblValue = 12;
    p->m_nScaleIndex = 1;
    p->m_dblSize = 0.5;
    p->m_dblWidth = 3;
    p->m_bExtraLen = TRUE;
    p->m_nStyle = 5;
    p->m_brFill = Solid(3, 0, 0);
    e.m_arPointers.Add(p);
    VI::XCircularColoredRange* r = new VI::XCircularColoredRange;
    r->m_dblStartValue = 11;
    r->m_dblFinishValue = 15;
    r->m_dblStartWidth = 2;
    r->m_brTickMark = Solid(4, 0, 0);
    e.m_arRanges.Add(r);
    VI::XElementText* t = new VI::XElementText;
    t->m_strText = L"inner";
    t->m_nPos = 2;
    e.m_arSubElements.Add(t);

    const CString text = Text(e);
    VI::XElementCircular back;
    ASSERT_TRUE(back.FromTag(text));
    EXPECT_EQ(text, Text(back));
    ASSERT_EQ(2, (int)back.m_arScales.GetSize());
    const VI::XCircularScale* s0 = dynamic_cast<VI::XCircularScale*>(back.m_arScales[0]);
    ASSERT_NE(nullptr, s0);
    EXPECT_EQ(200.0, s0->m_dblStartAngle);
    EXPECT_EQ(L"%.1f <&>", s0->m_strLabelFormat);
    const VI::XCircularScale* s1 = dynamic_cast<VI::XCircularScale*>(back.m_arScales[1]);
    EXPECT_TRUE(s1->m_bIsClosed);
    EXPECT_EQ(-330.0, s1->m_dblFinishAngle);
    EXPECT_FALSE(s1->m_bDrawLastTickMark);
    ASSERT_EQ(1, (int)back.m_arPointers.GetSize());
    const VI::XCircularPointer* bp = dynamic_cast<VI::XCircularPointer*>(back.m_arPointers[0]);
    ASSERT_NE(nullptr, bp);
    EXPECT_EQ(5, bp->m_nStyle);
    EXPECT_TRUE(bp->m_bExtraLen);
    ASSERT_EQ(1, (int)back.m_arSubElements.GetSize());
    EXPECT_EQ(L"TextIndicator", back.m_arSubElements[0]->GetElementName());
    EXPECT_EQ(RGB(9, 9, 9), (COLORREF)back.m_Colors.brFrameInverted.GetColor());
    EXPECT_EQ(20.0, back.m_dblCapSize);
    EXPECT_TRUE(back.m_bShapeArea);
}

TEST(GaugeRecords, CircularEdgeCases) {
    // A knob keeps only knob pointers.
    VI::XElementKnob knob;
    ASSERT_TRUE(
        knob.FromTag(L"<ELEMENT_NAME>Knob</ELEMENT_NAME><POINTERS>"
                     L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME></POINTER>"
                     L"<POINTER><DATA_NAME>PointerKnob</DATA_NAME><STYLE>-1</STYLE></POINTER>"
                     L"</POINTERS>"));
    ASSERT_EQ(1, (int)knob.m_arPointers.GetSize());
    EXPECT_EQ(0, dynamic_cast<VI::XKnobPointer*>(knob.m_arPointers[0])->m_nStyle);
    VI::XElementKnob onlyCircular;
    onlyCircular.FromTag(L"<POINTERS><POINTER><DATA_NAME>PointerCircular</DATA_NAME></POINTER></POINTERS>");
    EXPECT_EQ(0, (int)onlyCircular.m_arPointers.GetSize());

    VI::XCircularPointer p;
    ASSERT_TRUE(p.FromTag(L"<STYLE>9</STYLE><SIZE>1.5</SIZE>"));
    EXPECT_EQ(7, p.m_nStyle);
    EXPECT_EQ(1.0, p.m_dblSize);

    VI::XCircularScale closed, open;
    closed.FromTag(L"<CLOSED>TRUE</CLOSED>");
    EXPECT_EQ(90.0, closed.m_dblStartAngle);
    EXPECT_EQ(-270.0, closed.m_dblFinishAngle);
    open.FromTag(L"");
    EXPECT_EQ(225.0, open.m_dblStartAngle);
    EXPECT_EQ(-45.0, open.m_dblFinishAngle);
    // A closed scale's finish follows its start, so a written one reads back equal.
    VI::XCircularScale c2;
    c2.FromTag(L"<CLOSED>TRUE</CLOSED><START_ANGLE>10</START_ANGLE><FINISH_ANGLE>77</FINISH_ANGLE>");
    EXPECT_EQ(-350.0, c2.m_dblFinishAngle);
    VI::XCircularScale c3;
    c3.FromTag(Text(c2));
    EXPECT_EQ(-350.0, c3.m_dblFinishAngle);

    VI::XElementAnalogClock clock;
    clock.FromTag(
        L"<ELEMENTS><ELEMENT><ELEMENT_NAME>NumericIndicator</ELEMENT_NAME></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME></ELEMENT></ELEMENTS><DATE_INDEX>3</DATE_INDEX>");
    EXPECT_EQ(2, (int)clock.m_arSubElements.GetSize());
    EXPECT_EQ(-1, clock.m_nDateIndex);
    clock.m_nDateIndex = 0;
    VI::XElementAnalogClock clockBack;
    clockBack.FromTag(Text(clock));
    EXPECT_EQ(0, clockBack.m_nDateIndex);

    VI::XElementCircular e;
    EXPECT_EQ(-1, Text(e).Find(L"CAP_SIZE"));
    e.m_dblCapSize = 20.0;
    EXPECT_NE(-1, Text(e).Find(L"<CAP_SIZE>20"));
}

TEST(GaugeRecords, LinearWithEveryFieldReadsBackEqual) {
    VI::XElementLinear e;
    e.m_bIsVertical = TRUE;
    e.m_Colors.SetColors(3);
    e.m_nFrameSize = 2;
    for (int i = 0; i < 2; i++) {
        VI::XLinearScale* s = new VI::XLinearScale;
        ChangeScale(*s);
        e.m_arScales.Add(s);
    }
    VI::XLinearPointer* p = new VI::XLinearPointer;
    p->m_dblSize = 0.25;
    p->m_nStyle = 3;
    p->m_nPosition = 2;
    p->m_dblWidth = 4;
    e.m_arPointers.Add(p);
    e.m_arRanges.Add(new VI::XLinearColoredRange);
    const CString text = Text(e);
    VI::XElementLinear back;
    ASSERT_TRUE(back.FromTag(text));
    EXPECT_EQ(text, Text(back));
    EXPECT_TRUE(back.m_bIsVertical);
    EXPECT_EQ(2, (int)back.m_arScales.GetSize());
    ASSERT_EQ(1, (int)back.m_arPointers.GetSize());
    EXPECT_EQ(2, dynamic_cast<VI::XLinearPointer*>(back.m_arPointers[0])->m_nPosition);

    VI::XElementLinear empty;
    EXPECT_EQ(-1, Text(empty).Find(L"POINTERS"));
    VI::XElementLinear dropped;
    dropped.FromTag(L"<POINTERS><POINTER><DATA_NAME>PointerCircular</DATA_NAME></POINTER></POINTERS>");
    EXPECT_EQ(0, (int)dropped.m_arPointers.GetSize());
    VI::XLinearPointer clamped;
    clamped.FromTag(L"<STYLE>7</STYLE><SIZE>2.5</SIZE><POSITION>-4</POSITION>");
    EXPECT_EQ(4, clamped.m_nStyle);
    EXPECT_EQ(1.0, clamped.m_dblSize);
    EXPECT_EQ(0, clamped.m_nPosition);
}

TEST(GaugeRecords, NumericStylesAndDefaults) {
    VI::XElementNumeric def;
    const CString text = Text(def);
    for (const wchar_t* tag : {L"<STYLE>", L"<CELLS>", L"<DECIMALS>", L"<SEPARATOR_WIDTH>", L"<SIGN>",
                               L"<DECIMAL_POINT>", L"<LEADING_ZEROS>"})
        EXPECT_EQ(-1, text.Find(tag)) << tag;
    EXPECT_NE(-1, text.Find(L"<DATA_VALUE>"));

    VI::XElementNumeric digital;
    digital.m_nStyle = 1;
    digital.m_nSeparatorWidth = 3;
    digital.m_Colors.brDigit = Solid(5, 6, 7);
    digital.m_TextFormat = CQelPTextFormat(L"Arial", -11.0f);
    const CString d = Text(digital);
    EXPECT_EQ(-1, d.Find(L"SEPARATOR_BRUSH"));
    EXPECT_EQ(-1, d.Find(L"SEPARATOR_WIDTH"));
    EXPECT_EQ(-1, d.Find(L"TEXTFORMAT"));
    VI::XElementNumeric back;
    ASSERT_TRUE(back.FromTag(d));
    EXPECT_EQ(1, back.m_nStyle);
    EXPECT_EQ(0, back.m_nSeparatorWidth);
    EXPECT_TRUE(back.m_Colors.brSeparator.IsEqual(back.m_Colors.brDigit));
    EXPECT_EQ(RGB(5, 6, 7), (COLORREF)back.m_Colors.brSeparator.GetColor());

    VI::XElementNumeric all;
    all.m_nCells = 5;
    all.m_nDecimals = 2;
    all.m_nSeparatorWidth = 2;
    all.m_bDrawSign = TRUE;
    all.m_bDrawDecimalPoint = TRUE;
    all.m_bDrawLeadingZeros = FALSE;
    all.m_dblValue = -4.5;
    all.m_TextFormat = CQelPTextFormat(L"Arial", -11.0f);
    VI::XElementNumeric allBack;
    ASSERT_TRUE(allBack.FromTag(Text(all)));
    EXPECT_EQ(Text(all), Text(allBack));
    EXPECT_EQ(1, allBack.m_nFrameSize);
}

TEST(GaugeRecords, FactoriesKnowTheGauges) {
    for (const wchar_t* name : {L"CircularGauge", L"Knob", L"AnalogClock", L"LinearGauge", L"NumericIndicator"}) {
        VI::XElement* p = CreateGaugeElement(name);
        ASSERT_NE(nullptr, p) << name;
        EXPECT_EQ(CString(name), p->GetElementName());
        delete p;
    }
    for (const wchar_t* name : {L"PointerCircular", L"PointerKnob", L"PointerLinear"}) {
        VI::XData* p = CreateData(name);
        ASSERT_NE(nullptr, p) << name;
        EXPECT_EQ(CString(name), p->GetDataName());
        delete p;
    }
}

// An embedded gauge is written with its own rectangle; loaded and not yet
// placed by its dial, that is (-1, -1) with the size the description gave.
TEST(GaugeRecords, DescriptionWithEveryGaugeKindRoundTrips) {
    const CString description = WrapInSizedContainer(
        L"<ELEMENT><ELEMENT_NAME>AnalogClock</ELEMENT_NAME><RECT>0, 0, 200, 200</RECT>"
        L"<ELEMENTS><ELEMENT><ELEMENT_NAME>NumericIndicator</ELEMENT_NAME><RECT>-1, -1, 39, 19</RECT><POS>4</POS>"
        L"<STYLE>1</STYLE><CELLS>2</CELLS><DECIMALS>0</DECIMALS><DATA_VALUE>7</DATA_VALUE></ELEMENT></ELEMENTS>"
        L"<DATE_INDEX>0</DATE_INDEX></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>CircularGauge</ELEMENT_NAME><RECT>200, 0, 400, 200</RECT>"
        L"<ELEMENTS><ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME><RECT>-1, -1, 59, 15</RECT><POS>2</POS>"
        L"<DATA_VALUE>km/h</DATA_VALUE></ELEMENT></ELEMENTS>"
        L"<POINTERS><POINTER><DATA_NAME>PointerCircular</DATA_NAME><DATA_VALUE>40</DATA_VALUE></POINTER></POINTERS>"
        L"<CAP_SIZE>10</CAP_SIZE></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>Knob</ELEMENT_NAME><RECT>400, 0, 500, 100</RECT><ENABLED>FALSE</ENABLED></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>LinearGauge</ELEMENT_NAME><RECT>0, 220, 300, 260</RECT>"
        L"<SCALES><SCALE><FINISH>50</FINISH></SCALE><SCALE><START>-10</START></SCALE><SCALE><STEP>2</STEP></SCALE></"
        L"SCALES>"
        L"<POINTERS><POINTER><DATA_NAME>PointerLinear</DATA_NAME><SCALE_ID>2</SCALE_ID><DATA_VALUE>30</DATA_VALUE>"
        L"</POINTER></POINTERS></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>NumericIndicator</ELEMENT_NAME><RECT>300, 220, 450, 260</RECT>"
        L"<DATA_VALUE>12.5</DATA_VALUE></ELEMENT>");
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(description));
    ASSERT_EQ(5, container.GetCount());

    CQelPAnalogClock* pClock = DYNAMIC_DOWNCAST(CQelPAnalogClock, container.GetAt(0));
    ASSERT_NE(nullptr, pClock);
    ASSERT_EQ(1, pClock->GetSubGaugesCount());
    EXPECT_EQ(pClock->GetSubGauge(0), pClock->GetDateGauge());
    EXPECT_EQ(1, pClock->GetDateGauge()->GetStyle());
    CQelPCircularGaugeImpl* pDial = DYNAMIC_DOWNCAST(CQelPCircularGaugeImpl, container.GetAt(1));
    ASSERT_NE(nullptr, pDial);
    ASSERT_EQ(1, pDial->GetSubGaugesCount());
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, pDial->GetSubGauge(0)));
    EXPECT_EQ(40.0, pDial->GetValue(0));
    EXPECT_EQ(10.0, pDial->GetCapSize());
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPKnob, container.GetAt(2)));
    CQelPLinearGaugeImpl* pLinear = DYNAMIC_DOWNCAST(CQelPLinearGaugeImpl, container.GetAt(3));
    ASSERT_NE(nullptr, pLinear);
    EXPECT_EQ(3, pLinear->GetScalesCount());  // the default scale and two added
    EXPECT_EQ(50.0, pLinear->GetScaleFinish(0));
    EXPECT_EQ(-10.0, pLinear->GetScaleStart(1));
    EXPECT_EQ(30.0, pLinear->GetValue(0));
    CQelPNumericIndicatorImpl* pNumber = DYNAMIC_DOWNCAST(CQelPNumericIndicatorImpl, container.GetAt(4));
    ASSERT_NE(nullptr, pNumber);
    EXPECT_EQ(12.5, pNumber->GetValue(0));

    // The saved description keeps every element and value of the loaded one.
    TempFile saved(L"gauges");
    ASSERT_TRUE(container.SaveToFile(saved.path().c_str()));
    const std::string bytes = saved.Read();
    ExpectKeepsTheDescription(description, FromUtf8(bytes));
    EXPECT_NE(std::string::npos, bytes.find("<DATE_INDEX>0</DATE_INDEX>"));
    CQelPVisualContainer again;
    ASSERT_TRUE(again.LoadFromFile(saved.path().c_str()));
    ASSERT_EQ(5, again.GetCount());
}

namespace {

// The part of a text between <tag> and its </tag>, empty when absent.
CString Section(const CString& text, const CString& tag) {
    const int begin = text.Find(L"<" + tag + L">");
    const int end = text.Find(L"</" + tag + L">");
    if (begin < 0 || end < begin) return CString();
    return text.Mid(begin, end - begin);
}

// Whether every tag is present and each comes after the one before it.
::testing::AssertionResult InOrder(const CString& text, const std::vector<const wchar_t*>& tags) {
    int last = -1;
    for (const wchar_t* tag : tags) {
        const int at = text.Find(CString(L"<") + tag + L">");
        if (at < 0) return ::testing::AssertionFailure() << "missing " << CStringA(tag).GetString();
        if (at <= last) return ::testing::AssertionFailure() << "out of order " << CStringA(tag).GetString();
        last = at;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// A linear gauge writes its own parts after the common gauge tags, in the
// order scales, pointers, ranges, orientation, label format; its colours in
// the order of its colour set; a numeric indicator of style 0 its tags and
// colours in theirs.
TEST(GaugeRecords, LinearAndNumericWriteTheirTagsInOrder) {
    VI::XElementLinear e;
    CQelPBrush* brushes[] = {&e.m_Colors.brPointer,        &e.m_Colors.brPointerOutline, &e.m_Colors.brScale,
                             &e.m_Colors.brScaleOutline,   &e.m_Colors.brText,           &e.m_Colors.brFrame,
                             &e.m_Colors.brFrameOutline,   &e.m_Colors.brFill,           &e.m_Colors.brTickMark,
                             &e.m_Colors.brTickMarkOutline};
    for (int i = 0; i < 10; i++) *brushes[i] = Solid(i + 1, 0, 0);
    e.m_bIsVertical = TRUE;
    e.m_TextFormat = CQelPTextFormat(L"Arial", -11.0f);
    VI::XLinearScale* s = new VI::XLinearScale;
    ChangeScale(*s);
    e.m_arScales.Add(s);
    VI::XLinearPointer* p = new VI::XLinearPointer;
    p->m_nStyle = 2;
    e.m_arPointers.Add(p);
    VI::XLinearColoredRange* r = new VI::XLinearColoredRange;
    r->m_dblStartValue = 1;
    e.m_arRanges.Add(r);
    const CString text = Text(e);
    EXPECT_TRUE(InOrder(text, {L"COLORS", L"SCALES", L"POINTERS", L"RANGES", L"VERTICAL", L"TEXTFORMAT"}));
    EXPECT_TRUE(InOrder(Section(text, L"COLORS"),
                        {L"POINTER_BRUSH", L"POINTER_OUTLINE", L"SCALE_BRUSH", L"SCALE_OUTLINE", L"TEXT_BRUSH",
                         L"FRAME_BRUSH", L"FRAME_OUTLINE", L"FILL_BRUSH", L"TICKMARK_BRUSH", L"TICKMARK_OUTLINE"}));

    VI::XElementNumeric n;
    n.m_nCells = 5;
    n.m_nDecimals = 2;
    n.m_nSeparatorWidth = 2;
    n.m_bDrawSign = TRUE;
    n.m_bDrawDecimalPoint = TRUE;
    n.m_bDrawLeadingZeros = FALSE;
    n.m_dblValue = 3;
    n.m_TextFormat = CQelPTextFormat(L"Arial", -11.0f);
    n.m_Colors.brFill = Solid(1, 0, 0);
    n.m_Colors.brOutline = Solid(2, 0, 0);
    n.m_Colors.brDigit = Solid(3, 0, 0);
    n.m_Colors.brDecimal = Solid(4, 0, 0);
    n.m_Colors.brSign = Solid(5, 0, 0);
    n.m_Colors.brDot = Solid(6, 0, 0);
    n.m_Colors.brSeparator = Solid(7, 0, 0);
    const CString nt = Text(n);
    EXPECT_TRUE(InOrder(nt, {L"COLORS", L"CELLS", L"DECIMALS", L"SEPARATOR_WIDTH", L"SIGN", L"DECIMAL_POINT",
                             L"LEADING_ZEROS", L"DATA_VALUE", L"TEXTFORMAT"}));
    EXPECT_TRUE(InOrder(Section(nt, L"COLORS"), {L"FILL_BRUSH", L"FILL_OUTLINE", L"DIGIT_BRUSH", L"DECIMAL_BRUSH",
                                                 L"SIGN_BRUSH", L"DOT_BRUSH", L"SEPARATOR_BRUSH"}));
}

// A style or position tag that is missing reads as 0, not as "unchanged";
// other missing tags leave their field as it was.
TEST(GaugeRecords, MissingStyleAndPositionReadAsZero) {
    VI::XLinearPointer p;
    p.m_nStyle = 3;
    p.m_nPosition = 2;
    p.m_dblWidth = 5;
    p.FromTag(L"<SIZE>0.5</SIZE>");
    EXPECT_EQ(0, p.m_nStyle);
    EXPECT_EQ(0, p.m_nPosition);
    EXPECT_EQ(5.0, p.m_dblWidth);
    EXPECT_EQ(0.5, p.m_dblSize);

    VI::XElementNumeric n;
    n.m_nStyle = 1;
    n.m_nCells = 9;
    n.FromTag(L"<DECIMALS>3</DECIMALS>");
    EXPECT_EQ(0, n.m_nStyle);
    EXPECT_EQ(9, n.m_nCells);
    EXPECT_EQ(3, n.m_nDecimals);
}

namespace {

// The positions of the tags in the text, -1 for a missing one.
std::vector<int> Positions(const CString& text, const std::vector<const wchar_t*>& tags) {
    std::vector<int> at;
    for (const wchar_t* tag : tags) at.push_back(text.Find(CString(L"<") + tag + L">"));
    return at;
}

void ExpectAscending(const std::vector<int>& at, const char* what) {
    for (size_t i = 0; i < at.size(); i++) {
        EXPECT_NE(-1, at[i]) << what << " tag " << i;
        if (i > 0) EXPECT_LT(at[i - 1], at[i]) << what << " tag " << i;
    }
}

}  // namespace

TEST(GaugeRecords, CircularFamilyWritesItsTagsInOrder) {
    VI::XElementAnalogClock e;
    e.m_strToolTip = L"tip";
    CQelPBrush* brushes[] = {&e.m_Colors.brPointer,        &e.m_Colors.brPointerOutline,
                             &e.m_Colors.brScale,          &e.m_Colors.brScaleOutline,
                             &e.m_Colors.brText,           &e.m_Colors.brFrame,
                             &e.m_Colors.brFrameInverted,  &e.m_Colors.brFrameOutline,
                             &e.m_Colors.brFill,           &e.m_Colors.brCap,
                             &e.m_Colors.brCapOutline,     &e.m_Colors.brTickMark,
                             &e.m_Colors.brTickMarkOutline};
    for (int i = 0; i < 13; i++) *brushes[i] = Solid(10 + i, 0, 0);
    VI::XCircularScale* open = new VI::XCircularScale;
    open->m_dblStartAngle = 200;
    open->m_dblFinishAngle = -10;
    open->m_bRotateLabels = TRUE;
    e.m_arScales.Add(open);
    VI::XCircularScale* closed = new VI::XCircularScale;
    closed->m_bIsClosed = TRUE;
    closed->m_dblStartAngle = 45;
    closed->m_dblFinishAngle = -315;
    closed->m_bDrawLastTickMark = FALSE;
    closed->m_bAnimationThroughStart = FALSE;
    closed->m_bRotateLabels = TRUE;
    e.m_arScales.Add(closed);
    VI::XCircularPointer* p = new VI::XCircularPointer;
    p->m_dblSize = 1.5;  // written clamped
    p->m_dblWidth = 2;
    p->m_bExtraLen = TRUE;
    p->m_nStyle = 3;
    e.m_arPointers.Add(p);
    e.m_arRanges.Add(new VI::XCircularColoredRange);
    e.m_arRanges[0]->m_dblFinishValue = 5;
    e.m_dblCapSize = 20;
    e.m_bShapeArea = TRUE;
    e.m_TextFormat = CQelPTextFormat(L"Arial", 12.0f, 400);
    e.m_arSubElements.Add(new VI::XElementText);
    e.m_arSubElements.Add(new VI::XElementText);
    e.m_nDateIndex = 1;

    const CString text = Text(e);
    ExpectAscending(Positions(text, {L"COLORS", L"SCALES", L"POINTERS", L"RANGES", L"CAP_SIZE", L"SHAPE_AREA",
                                     L"TEXTFORMAT", L"ELEMENTS", L"DATE_INDEX"}),
                    "element");
    ExpectAscending(Positions(text, {L"POINTER_BRUSH", L"POINTER_OUTLINE", L"SCALE_BRUSH", L"SCALE_OUTLINE",
                                     L"TEXT_BRUSH", L"FRAME_BRUSH", L"FRAME_BRUSH_INV", L"FRAME_OUTLINE", L"FILL_BRUSH",
                                     L"CAP_BRUSH", L"CAP_OUTLINE", L"TICKMARK_BRUSH", L"TICKMARK_OUTLINE"}),
                    "colours");

    CString openText, closedText, pointerText;
    open->ToTag(openText);
    closed->ToTag(closedText);
    p->ToTag(pointerText);
    ExpectAscending(Positions(openText, {L"START_ANGLE", L"FINISH_ANGLE", L"ROTATE_LABELS"}), "open scale");
    EXPECT_EQ(-1, openText.Find(L"<CLOSED>"));
    ExpectAscending(Positions(closedText, {L"CLOSED", L"START_ANGLE", L"DRAW_LAST_TICKMARK", L"ANIMATION_THROUGH_START",
                                           L"ROTATE_LABELS"}),
                    "closed scale");
    EXPECT_EQ(-1, closedText.Find(L"FINISH_ANGLE"));  // a closed scale writes no finish angle
    ExpectAscending(Positions(pointerText, {L"DATA_NAME", L"SIZE", L"WIDTH", L"EXTRALEN", L"STYLE"}), "pointer");
    EXPECT_NE(-1, pointerText.Find(L"<SIZE>1.000000</SIZE>")) << (LPCWSTR)pointerText;

    VI::XKnobPointer knobPointer;
    knobPointer.m_dblOffsetFromCenter = 0.6;
    knobPointer.m_dblWidth = 4;
    knobPointer.m_nStyle = 1;
    CString knobText;
    knobPointer.ToTag(knobText);
    ExpectAscending(Positions(knobText, {L"DATA_NAME", L"OFFSET_CENTER", L"WIDTH", L"STYLE"}), "knob pointer");
    VI::XKnobPointer knobBack;
    ASSERT_TRUE(knobBack.FromTag(L"<DATA_NAME>PointerKnob</DATA_NAME><STYLE>5</STYLE>"));
    EXPECT_EQ(2, knobBack.m_nStyle);

    // Default values are left out; the clock's date index is written last.
    VI::XElementAnalogClock plain;
    const CString plainText = Text(plain);
    for (const wchar_t* tag :
         {L"SCALES", L"POINTERS", L"RANGES", L"CAP_SIZE", L"SHAPE_AREA", L"ELEMENTS", L"DATE_INDEX"}) {
        EXPECT_EQ(-1, plainText.Find(CString(L"<") + tag + L">")) << tag;
    }
}

TEST(GaugeRecords, CircularSubElementsAndColoursAreReadByTheirRules) {
    VI::XElementCircular e;
    ASSERT_TRUE(
        e.FromTag(L"<ELEMENT_NAME>CircularGauge</ELEMENT_NAME><ELEMENTS>"
                  L"<ELEMENT><ELEMENT_NAME></ELEMENT_NAME></ELEMENT>"
                  L"<ELEMENT><ELEMENT_NAME>NoSuchGauge</ELEMENT_NAME></ELEMENT>"
                  L"<ELEMENT><ELEMENT_NAME>NumericIndicator</ELEMENT_NAME><CELLS>4</CELLS></ELEMENT>"
                  L"</ELEMENTS><CAP_SIZE>7.5</CAP_SIZE><SHAPE_AREA>TRUE</SHAPE_AREA>"));
    ASSERT_EQ(1, (int)e.m_arSubElements.GetSize());
    EXPECT_EQ(L"NumericIndicator", e.m_arSubElements[0]->GetElementName());
    EXPECT_EQ(4, dynamic_cast<VI::XElementNumeric*>(e.m_arSubElements[0])->m_nCells);
    EXPECT_EQ(7.5, e.m_dblCapSize);
    EXPECT_TRUE(e.m_bShapeArea);

    // A sub-element's own tags are not read as the outer element's.
    VI::XElementCircular outer;
    ASSERT_TRUE(outer.FromTag(
        L"<ELEMENTS><ELEMENT><ELEMENT_NAME>CircularGauge</ELEMENT_NAME><CAP_SIZE>30</CAP_SIZE></ELEMENT></ELEMENTS>"));
    EXPECT_EQ(15.0, outer.m_dblCapSize);
    ASSERT_EQ(1, (int)outer.m_arSubElements.GetSize());
    EXPECT_EQ(30.0, dynamic_cast<VI::XElementCircular*>(outer.m_arSubElements[0])->m_dblCapSize);

    // Only an index past the sub-elements is reset to -1; a negative one is
    // kept as read, names no sub-element and is written back as it stands.
    VI::XElementAnalogClock clock;
    ASSERT_TRUE(
        clock.FromTag(L"<ELEMENTS><ELEMENT><ELEMENT_NAME>NumericIndicator</ELEMENT_NAME></ELEMENT></ELEMENTS>"
                      L"<DATE_INDEX>-5</DATE_INDEX>"));
    EXPECT_EQ(-5, clock.m_nDateIndex);
    EXPECT_NE(-1, Text(clock).Find(L"<DATE_INDEX>-5</DATE_INDEX>"));
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(WrapInSizedContainer(
        L"<ELEMENT><ELEMENT_NAME>AnalogClock</ELEMENT_NAME><RECT>0, 0, 200, 200</RECT><ELEMENTS><ELEMENT>"
        L"<ELEMENT_NAME>NumericIndicator</ELEMENT_NAME><RECT>0, 0, 40, 20</RECT></ELEMENT></ELEMENTS>"
        L"<DATE_INDEX>-5</DATE_INDEX></ELEMENT>")));
    CQelPAnalogClock* pClock = DYNAMIC_DOWNCAST(CQelPAnalogClock, container.GetAt(0));
    ASSERT_NE(nullptr, pClock);
    EXPECT_EQ(1, pClock->GetSubGaugesCount());
    EXPECT_EQ(nullptr, pClock->GetDateGauge());

    // A missing colour tag leaves its brush as it is.
    VI::XElementCircular colours;
    colours.m_Colors.brCap = Solid(1, 2, 3);
    EXPECT_TRUE(colours.ColorsFromTag(L""));
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)colours.m_Colors.brCap.GetColor());
    EXPECT_TRUE(colours.ColorsFromTag(CQelPTagManager::WriteBrush(L"POINTER_BRUSH", Solid(7, 8, 9))));
    EXPECT_EQ(RGB(7, 8, 9), (COLORREF)colours.m_Colors.brPointer.GetColor());
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)colours.m_Colors.brCap.GetColor());
}

// A scale keeps its place in the list even when every field of it is at its
// default: pointers and ranges name their scale by position, so a scale left
// out would hand its number to the next one. A circular and a linear gauge
// loaded with an untouched first scale and a pointer on each scale come back
// from a save and a reload with both scales and each pointer on its own.
TEST(GaugeRecords, AScaleAtItsDefaultsKeepsItsPlaceInTheList) {
    for (const wchar_t* kind : {L"CircularGauge", L"LinearGauge"}) {
        SCOPED_TRACE(CStringA(kind).GetString());
        const CString pointer = CString(kind) == L"LinearGauge" ? L"PointerLinear" : L"PointerCircular";
        const CString description = WrapInSizedContainer(
            CString(L"<ELEMENT><ELEMENT_NAME>") + kind + L"</ELEMENT_NAME><RECT>0, 0, 200, 200</RECT>" +
            L"<SCALES><SCALE></SCALE><SCALE><START>-20</START><FINISH>20</FINISH></SCALE></SCALES>" +
            L"<POINTERS><POINTER><DATA_NAME>" + pointer + L"</DATA_NAME><DATA_VALUE>40</DATA_VALUE></POINTER>" +
            L"<POINTER><DATA_NAME>" + pointer +
            L"</DATA_NAME><SCALE_ID>1</SCALE_ID><DATA_VALUE>-15</DATA_VALUE></POINTER></POINTERS></ELEMENT>");
        CQelPVisualContainer container;
        ASSERT_TRUE(container.LoadFromBuffer(description));
        TempFile saved(L"scales");
        ASSERT_TRUE(container.SaveToFile(saved.path().c_str()));
        CQelPVisualContainer again;
        ASSERT_TRUE(again.LoadFromFile(saved.path().c_str()));
        ASSERT_EQ(1, again.GetCount());
        CQelPGaugeImpl* pGauge = DYNAMIC_DOWNCAST(CQelPGaugeImpl, again.GetAt(0));
        ASSERT_NE(nullptr, pGauge);
        ASSERT_EQ(2, pGauge->GetScalesCount()) << saved.Read();
        EXPECT_EQ(0.0, pGauge->GetScaleStart(0));
        EXPECT_EQ(100.0, pGauge->GetScaleFinish(0));
        EXPECT_EQ(-20.0, pGauge->GetScaleStart(1));
        EXPECT_EQ(20.0, pGauge->GetScaleFinish(1));
        ASSERT_EQ(2, pGauge->GetDataCount());
        for (int i = 0; i < 2; i++) {
            const CQelPGaugeDataObject* pPointer = DYNAMIC_DOWNCAST(CQelPGaugeDataObject, pGauge->GetData(i));
            ASSERT_NE(nullptr, pPointer);
            EXPECT_EQ(i, pPointer->scaleIndex);
        }
        EXPECT_EQ(40.0, pGauge->GetValue(0));
        EXPECT_EQ(-15.0, pGauge->GetValue(1));
    }

    // The record alone: an untouched scale is written as an empty element.
    VI::XElementLinear e;
    e.m_arScales.Add(new VI::XLinearScale);
    VI::XLinearScale* s = new VI::XLinearScale;
    s->m_dblStart = 7;
    e.m_arScales.Add(s);
    VI::XElementLinear back;
    ASSERT_TRUE(back.FromTag(Text(e)));
    ASSERT_EQ(2, (int)back.m_arScales.GetSize());
    EXPECT_EQ(0.0, back.m_arScales[0]->m_dblStart);
    EXPECT_EQ(7.0, back.m_arScales[1]->m_dblStart);
    EXPECT_EQ(Text(e), Text(back));
}
