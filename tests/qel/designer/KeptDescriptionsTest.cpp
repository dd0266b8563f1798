// What a load and save of a description keeps: the enabled state of every
// element, a chart's kind and theme, the custom name and properties of
// diagram items, and the elements a container makes no object of (a custom
// item in a container that does not make it), which go back into the saved
// description unchanged and in place. An analog clock's date index makes only a numeric indicator its
// date box.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPAnalogClock.h"
#include "CQelPChartVisualObject.h"
#include "CQelPDiagramShape.h"
#include "CQelPDiagramVisualContainer.h"
#include "CQelPNumericIndicatorImpl.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualConstructor.h"
#include "CQelPVisualContainer.h"
#include "RecordTestSupport.h"
#include "ScratchFolder.h"

using namespace recordtest;

namespace {

// A disabled text indicator, a chart and a custom diagram item, in that order.
const wchar_t kMixed[] =
    L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><RECT>0, 0, 600, 400</RECT><ELEMENTS>"
    L"<ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME><ID><NAME>version</NAME><VALUE>1000</VALUE></ID>"
    L"<RECT>10, 10, 210, 40</RECT><ENABLED>FALSE</ENABLED><DATA_VALUE>v3.2</DATA_VALUE></ELEMENT>"
    L"<ELEMENT><ELEMENT_NAME>Chart</ELEMENT_NAME><ID><VALUE>7</VALUE></ID><RECT>10, 50, 310, 250</RECT>"
    L"<VISIBLE>FALSE</VISIBLE><CATEGORY>3</CATEGORY><TYPE>5</TYPE><THEME>2</THEME></ELEMENT>"
    L"<ELEMENT><ELEMENT_NAME>DiagramCustom</ELEMENT_NAME><RECT>320, 50, 400, 90</RECT>"
    L"<ITEM_ID><VALUE>5</VALUE></ITEM_ID><CUSTOM_NAME>Box</CUSTOM_NAME>"
    L"<CUSTOM_PROPS><SIDES>6</SIDES><LABEL>hub</LABEL></CUSTOM_PROPS></ELEMENT>"
    L"</ELEMENTS></CONTAINER></QelP_CONTAINER>";

// The element names of a saved description, in order.
std::vector<CString> ElementNames(const CString& strDescription) {
    std::vector<CString> names;
    for (const TagNode& root : ParseTags(strDescription))
        for (const TagNode& container : root.children)
            for (const TagNode& list : container.children)
                if (list.name == L"ELEMENTS")
                    for (const TagNode& element : list.children)
                        for (const TagNode& tag : element.children)
                            if (tag.name == L"ELEMENT_NAME") names.push_back(tag.text);
    return names;
}

// Saves the container and answers the description it wrote.
CString SavedDescription(CQelPVisualContainer& container) {
    TempFile saved(L"kept");
    EXPECT_TRUE(container.SaveToFile(saved.path().c_str()));
    return FromUtf8(saved.Read());
}

// A diagram container that makes the "Box" items of its descriptions.
class BoxContainer : public CQelPDiagramVisualContainer {
public:
    CQelPDiagramVisualObject* CreateCustomObject(const CString& strName) override {
        return strName == L"Box" ? new CQelPDiagramShape(NULL, 5) : NULL;
    }
};

}  // namespace

TEST(KeptDescriptions, DisabledChartAndCustomElementsSaveBackUnchangedAndInPlace) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kMixed));
    ASSERT_EQ(2, container.GetCount()) << "the text indicator and the chart have objects";
    EXPECT_FALSE(container.GetAt(0)->IsEnabled());
    CQelPChartVisualObject* pChart = DYNAMIC_DOWNCAST(CQelPChartVisualObject, container.GetAt(1));
    ASSERT_NE(nullptr, pChart);
    EXPECT_FALSE(pChart->IsVisible());
    EXPECT_EQ(1, container.GetKeptDescriptionCount()) << "only the custom item is kept as text";

    const CString saved = SavedDescription(container);
    ExpectKeepsTheDescription(kMixed, saved);
    EXPECT_EQ((std::vector<CString>{L"TextIndicator", L"Chart", L"DiagramCustom"}), ElementNames(saved));
    EXPECT_NE(-1, saved.Find(L"<ENABLED>FALSE</ENABLED>"));
    EXPECT_NE(-1, saved.Find(L"<CATEGORY>3</CATEGORY>"));
    EXPECT_NE(-1, saved.Find(L"<SIDES>6</SIDES>"));

    // Saved and loaded again, the description stays the same.
    CQelPVisualContainer again;
    ASSERT_TRUE(again.LoadFromBuffer(saved));
    EXPECT_EQ(Normalised(saved), Normalised(SavedDescription(again)));
}

TEST(KeptDescriptions, AnEnabledElementSavesNoEnabledTag) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kMixed));
    container.GetAt(0)->SetEnabled(TRUE);
    EXPECT_EQ(-1, SavedDescription(container).Find(L"<ENABLED>"));
}

TEST(KeptDescriptions, ACustomItemKeepsItsNameAndPropertiesWhereTheContainerMakesIt) {
    BoxContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kMixed));
    CQelPDiagramShape* pBox = DYNAMIC_DOWNCAST(CQelPDiagramShape, container.FindItem(CQelPDiagramItemID(5)));
    ASSERT_NE(nullptr, pBox);
    CString strName, strProps;
    pBox->GetCustomProperties(strName, strProps);
    EXPECT_EQ(L"Box", strName);
    EXPECT_EQ(L"<SIDES>6</SIDES><LABEL>hub</LABEL>", strProps);
    EXPECT_EQ(0, container.GetKeptDescriptionCount()) << "every element has its object";

    const CString saved = SavedDescription(container);
    EXPECT_NE(-1, saved.Find(L"<CUSTOM_NAME>Box</CUSTOM_NAME>"));
    EXPECT_NE(-1, saved.Find(L"<SIDES>6</SIDES>"));
    EXPECT_NE(-1, saved.Find(L"<CATEGORY>3</CATEGORY>"));
    EXPECT_NE(-1, saved.Find(L"<ENABLED>FALSE</ENABLED>"));
}

TEST(KeptDescriptions, RemovingEverythingOrLoadingAgainDropsTheKeptElements) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kMixed));
    ASSERT_TRUE(container.LoadFromBuffer(kMixed));
    EXPECT_EQ(1, container.GetKeptDescriptionCount()) << "the second load replaces the first";
    container.RemoveAll();
    EXPECT_EQ(0, container.GetKeptDescriptionCount());
    EXPECT_TRUE(ElementNames(SavedDescription(container)).empty());
}

namespace {

// An application's clock that comes with its own date box.
class ClockWithDateConstructor : public CQelPVisualConstructor {
public:
    using CQelPVisualConstructor::CQelPVisualConstructor;
    CQelPGaugeImpl* CreateGauge(const CQelPVisualInfo::XElement& element) const override {
        if (element.GetElementName() != L"AnalogClock") return CQelPVisualConstructor::CreateGauge(element);
        CQelPAnalogClock* pClock = new CQelPAnalogClock;
        CQelPNumericIndicatorImpl* pDate = new CQelPNumericIndicatorImpl;
        pClock->AddSubGauge(pDate, 4);
        pClock->SetDateGauge(pDate);
        return pClock;
    }
};

}  // namespace

TEST(KeptDescriptions, TheDateIndexMakesOnlyANumericIndicatorTheDateBox) {
    const wchar_t kClock[] =
        L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><ELEMENTS>"
        L"<ELEMENT><ELEMENT_NAME>AnalogClock</ELEMENT_NAME><RECT>0, 0, 200, 200</RECT>"
        L"<ELEMENTS><ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME><RECT>0, 0, 60, 16</RECT><POS>2</POS>"
        L"</ELEMENT></ELEMENTS><DATE_INDEX>0</DATE_INDEX></ELEMENT></ELEMENTS></CONTAINER></QelP_CONTAINER>";
    CQelPVisualInfo info;
    CQelPVisualInfoLoader loader(info);
    ASSERT_TRUE(loader.LoadFromBuffer(kClock));
    CQelPVisualContainer container;
    ClockWithDateConstructor(info).Construct(container);
    CQelPAnalogClock* pClock = DYNAMIC_DOWNCAST(CQelPAnalogClock, container.GetAt(0));
    ASSERT_NE(nullptr, pClock);
    ASSERT_EQ(2, pClock->GetSubGaugesCount());
    // The text indicator at the date index does not replace the clock's own box.
    EXPECT_EQ(pClock->GetSubGauge(0), pClock->GetDateGauge());
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, pClock->GetSubGauge(1)));
}
