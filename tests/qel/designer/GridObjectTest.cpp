// A described grid ("ControlGrid") in a visual container: the grid object
// builds a bordered grid with the look's flat scroll bars, the described
// colours and header options, zoomed with the container; it is collected
// back to the same description; a class name that is no grid builds the
// standard grid.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridVisualObject.h"
#include "CQelPInfoLoader.h"
#include "CQelPVisualCollector.h"
#include "CQelPVisualContainer.h"
#include "CQelPVisualInfo.h"
#include "RecordTestSupport.h"
#include "TestWindow.h"

using namespace recordtest;

namespace {

typedef CQelPVisualInfo VI;

// A grid class of the application's own, named in descriptions (a class is
// found by its name once it is registered, as serial classes are).
class CDescribedGrid : public CQelPGridCtrl {
    DECLARE_SERIAL(CDescribedGrid)
};
IMPLEMENT_SERIAL(CDescribedGrid, CQelPGridCtrl, 1)

// A container description of one grid element with a class name (may be
// empty) and a scroll-bar block (may be empty).
CString GridDescription(const wchar_t* rtc, const wchar_t* scrollBars = L"") {
    CString str;
    str.Format(
        L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><RECT>0, 0, 400, 300</RECT>"
        L"<ELEMENTS><ELEMENT><ELEMENT_NAME>ControlGrid</ELEMENT_NAME><ID><VALUE>5</VALUE></ID>"
        L"<RECT>10, 20, 310, 220</RECT>%s"
        L"<TEXTFORMAT><FAMILY>Liberation Sans</FAMILY><SIZE>-13</SIZE></TEXTFORMAT>"
        L"<COLORS><BACKGROUND_COLOR>250, 250, 240</BACKGROUND_COLOR><TEXT_COLOR>0, 0, 128</TEXT_COLOR>"
        L"<COLORS_ODD><BACKGROUND_COLOR>7, 8, 9</BACKGROUND_COLOR></COLORS_ODD></COLORS>%s"
        L"<HEADER><SELECT_ALL_MARKER>FALSE</SELECT_ALL_MARKER><FLAGS>5</FLAGS></HEADER>"
        L"</ELEMENT></ELEMENTS></CONTAINER></QelP_CONTAINER>",
        rtc, scrollBars);
    return str;
}

CQelPGridVisualObject* OnlyGridObject(CQelPVisualContainer& container) {
    if (container.GetCount() != 1) return nullptr;
    return DYNAMIC_DOWNCAST(CQelPGridVisualObject, container.GetAt(0));
}

// The live grid of the one grid object a description loaded into the
// container; NULL when any step fails.
CQelPGridCtrl* LoadedGrid(CQelPVisualContainer& container, const CString& strDescription) {
    if (!container.LoadFromBuffer(strDescription)) return nullptr;
    CQelPGridVisualObject* pObject = OnlyGridObject(container);
    CQelPGridCtrl* pGrid = pObject != nullptr ? pObject->GetGrid() : nullptr;
    return pGrid != nullptr && pGrid->GetSafeHwnd() != NULL ? pGrid : nullptr;
}

TEST(GridObject, ADescribedGridIsBorderedWithFlatBarsAndTheDescribedColoursAndHeader) {
    TestWindow owner;
    CQelPVisualContainer container(owner.Wnd());
    CQelPGridCtrl* pGrid = LoadedGrid(container, GridDescription(L""));
    ASSERT_NE(nullptr, pGrid);
    EXPECT_EQ(RUNTIME_CLASS(CQelPGridCtrl), pGrid->GetRuntimeClass());
    EXPECT_EQ(owner.Hwnd(), ::GetParent(pGrid->GetSafeHwnd()));
    EXPECT_NE(0u, pGrid->GetStyle() & WS_BORDER);
    EXPECT_EQ(1, pGrid->GetScrollBarsStyle());
    EXPECT_EQ(RGB(250, 250, 240), pGrid->GetColorTheme().m_clrBackground);
    EXPECT_EQ(RGB(0, 0, 128), pGrid->GetColorTheme().m_clrText);
    EXPECT_EQ(RGB(7, 8, 9), pGrid->GetColorTheme().m_OddColors.m_clrBackground);
    EXPECT_EQ(QelNoColor, pGrid->GetColorTheme().m_EvenColors.m_clrBackground);
    EXPECT_TRUE(pGrid->IsHeaderEnabled());
    EXPECT_EQ(5u, pGrid->GetHeaderFlags());
    EXPECT_FALSE(pGrid->IsHeaderSelectAllMarkerEnabled());
    EXPECT_TRUE(pGrid->IsDragHeaderItemsEnabled());
    EXPECT_EQ(1.0, pGrid->GetZoomScale());
}

TEST(GridObject, DescribedScrollBarColoursGiveTheBarsTheirColouredStyle) {
    TestWindow owner;
    CQelPVisualContainer container(owner.Wnd());
    CQelPGridCtrl* pGrid = LoadedGrid(
        container, GridDescription(L"", L"<SCROLLBARS><COLORS><FACE_COLOR>9, 9, 9</FACE_COLOR></COLORS></SCROLLBARS>"));
    ASSERT_NE(nullptr, pGrid);
    EXPECT_EQ(RGB(9, 9, 9), pGrid->GetColorTheme().m_ScrollBarColors.m_clrFace);
}

TEST(GridObject, TheGridFollowsTheContainersZoom) {
    const struct {
        const char* name;
        CQelPSize scale;
        double zoom;
    } cases[] = {
        {"1.5 both ways", CQelPSize(1.5, 1.5), 1.5},
        {"the larger ratio", CQelPSize(1.5, 2.0), 2.0},
        {"smaller", CQelPSize(0.5, 0.75), 0.75},
        {"back to one", CQelPSize(1.0, 1.0), 1.0},
    };
    TestWindow owner;
    CQelPVisualContainer container(owner.Wnd());
    CQelPGridCtrl* pGrid = LoadedGrid(container, GridDescription(L""));
    ASSERT_NE(nullptr, pGrid);
    for (const auto& c : cases) {
        container.SetScale(c.scale);
        EXPECT_DOUBLE_EQ(c.zoom, pGrid->GetZoomScale()) << c.name;
    }

    // A grid made while the container is zoomed starts at that zoom.
    CQelPVisualContainer zoomed(owner.Wnd());
    zoomed.SetScale(CQelPSize(1.5, 1.5));
    CQelPGridCtrl* pLater = LoadedGrid(zoomed, GridDescription(L""));
    ASSERT_NE(nullptr, pLater);
    EXPECT_DOUBLE_EQ(1.5, pLater->GetZoomScale());
}

TEST(GridObject, AGridIsCollectedBackToItsDescription) {
    for (const wchar_t* rtc : {L"", L"<RTC_CONTROL_NAME>CDescribedGrid</RTC_CONTROL_NAME>"}) {
        TestWindow owner;
        CQelPVisualContainer container(owner.Wnd());
        CQelPGridCtrl* pGridWnd = LoadedGrid(container, GridDescription(rtc));
        ASSERT_NE(nullptr, pGridWnd);
        EXPECT_EQ(*rtc == 0 ? RUNTIME_CLASS(CQelPGridCtrl) : RUNTIME_CLASS(CDescribedGrid),
                  pGridWnd->GetRuntimeClass());

        VI loaded;
        ASSERT_TRUE(CQelPVisualInfoLoader(loaded).LoadFromBuffer(GridDescription(rtc)));
        VI collected;
        CQelPVisualCollector(collected).Collect(container);
        ASSERT_EQ(1, (int)collected.GetContainer().m_arElements.GetSize());
        const VI::XElementControlGrid* pGrid =
            dynamic_cast<const VI::XElementControlGrid*>(collected.GetContainer().m_arElements[0]);
        ASSERT_NE(nullptr, pGrid);
        EXPECT_EQ(RGB(7, 8, 9), pGrid->m_ColorData.m_OddColors.m_clrBackground);
        EXPECT_EQ(5u, pGrid->m_Header.m_dwFlags);
        EXPECT_FALSE(pGrid->m_Header.m_bSelectAllMarker);
        EXPECT_EQ(Text(*loaded.GetContainer().m_arElements[0]), Text(*pGrid));
    }
}

TEST(GridObject, AClassThatIsNoGridBuildsTheStandardGrid) {
    for (const wchar_t* rtc :
         {L"<RTC_CONTROL_NAME>CStatic</RTC_CONTROL_NAME>", L"<RTC_CONTROL_NAME>CNoSuchClass</RTC_CONTROL_NAME>"}) {
        TestWindow owner;
        CQelPVisualContainer container(owner.Wnd());
        CQelPGridCtrl* pGridWnd = LoadedGrid(container, GridDescription(rtc));
        ASSERT_NE(nullptr, pGridWnd);
        EXPECT_EQ(RUNTIME_CLASS(CQelPGridCtrl), pGridWnd->GetRuntimeClass());
        // The standard class is not named when collected.
        VI collected;
        CQelPVisualCollector(collected).Collect(container);
        ASSERT_EQ(1, (int)collected.GetContainer().m_arElements.GetSize());
        EXPECT_EQ(-1, Text(*collected.GetContainer().m_arElements[0]).Find(L"RTC_CONTROL_NAME"));
    }
}

TEST(GridObject, AnObjectRefusesAWindowClassThatIsNoGrid) {
    TestWindow owner;
    CQelPVisualContainer container(owner.Wnd());
    CQelPGridVisualObject* pObject = new CQelPGridVisualObject(NULL, RUNTIME_CLASS(CWnd));
    pObject->SetRect(CQelPRect(0, 0, 100, 100));
    container.Add(pObject);
    EXPECT_EQ(nullptr, pObject->GetGrid());
}

}  // namespace
