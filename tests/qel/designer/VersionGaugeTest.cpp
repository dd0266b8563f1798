// The console's version line end to end: the description of its version
// gauge built in code and written gives the shipped resource byte for byte;
// a container control loads the resource, the text indicator takes the
// console's version text and paints it inside its rectangle only.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPInfoLoader.h"
#include "CQelPInfoWriter.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualInfo.h"
#include "ChildProcess.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "RecordTestSupport.h"
#include "RecordingGraphicsManager.h"
#include "ScratchFolder.h"
#include "TestWindow.h"
#include "VersionGaugeDescription.h"

using namespace recordtest;

namespace {

std::string ReadFileBytes(const std::wstring& path) {
    std::string bytes;
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE) return bytes;
    char buf[4096];
    DWORD n = 0;
    while (::ReadFile(h, buf, sizeof(buf), &n, NULL) && n > 0) bytes.append(buf, n);
    ::CloseHandle(h);
    return bytes;
}

std::string ShippedBytes() { return ReadFileBytes(SourcePath(L"resources\\varnhold\\VersionGauge141.xml")); }

struct VersionCtrlFixture : ::testing::Test {
    TestWindow parent{0, true};
    CQelPVisualContainerCtrl ctrl;
    void SetUp() override {
        ASSERT_TRUE(ctrl.Create(CRect(0, 0, 634, 406), parent.Wnd(), 1045));
        ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    }
    void TearDown() override {
        if (ctrl.GetSafeHwnd()) ctrl.DestroyWindow();
    }
    CQelPTextGaugeImpl* Gauge() {
        return DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, ctrl.GetVisualContainer()->FindElementById(1000));
    }
};

const wchar_t kVersionText[] = L"版本:3.1.5.0 驱动:7 最后更新:0";

}  // namespace

TEST(VersionGaugeDescription, WrittenFromCodeEqualsTheShippedResource) {
    const std::string shipped = ShippedBytes();
    ASSERT_EQ(1511u, shipped.size());
    EXPECT_EQ(shipped, ResourceBytes(141));
    EXPECT_NE(0, memcmp(shipped.data(), "\xEF\xBB\xBF", 3));
    EXPECT_NE('\n', shipped.back());

    CQelPVisualInfo info;
    BuildVersionGaugeDescription(info);
    TempFile file(L"gauge141");
    CQelPVisualInfoWriter writer(info);
    ASSERT_TRUE(writer.Save(file.path().c_str()));
    EXPECT_EQ(shipped, file.Read());
}

TEST(VersionGaugeDescription, ResourceReadsAsTheConsoleExpects) {
    CQelPVisualInfo info;
    CQelPVisualInfoLoader loader(info);
    ASSERT_TRUE(loader.LoadFromResource(141));
    EXPECT_EQ(1u, info.GetVersion());
    const CQelPVisualInfo::XContainer& c = info.GetContainer();
    EXPECT_EQ(L"Container", c.GetElementName());
    EXPECT_EQ(CRect(0, 0, 634, 406), c.m_Rect);
    EXPECT_TRUE(c.m_brFill.IsEmpty());
    EXPECT_TRUE(c.m_brOutline.IsEmpty());
    EXPECT_FALSE(c.m_ScrollBars.m_bEnable);
    EXPECT_EQ(0, c.m_ScrollBars.m_nStyle);
    EXPECT_EQ(RGB(245, 245, 245), (COLORREF)c.m_ScrollBars.m_ColorTheme.m_brFill.GetColor());
    EXPECT_EQ(RGB(128, 128, 128), (COLORREF)c.m_ScrollBars.m_ColorTheme.m_brOutline.GetColor());
    EXPECT_EQ(RGB(220, 220, 220), (COLORREF)c.m_ScrollBars.m_ColorTheme.m_brNormal.GetColor());
    EXPECT_EQ(RGB(192, 192, 192), (COLORREF)c.m_ScrollBars.m_ColorTheme.m_brPressed.GetColor());
    ASSERT_EQ(1, (int)c.m_arElements.GetSize());
    const CQelPVisualInfo::XElementText* p = dynamic_cast<const CQelPVisualInfo::XElementText*>(c.m_arElements[0]);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1000u, p->m_ID.m_Value);
    EXPECT_EQ(CRect(0, 0, 517, 17), p->m_Rect);
    EXPECT_EQ(L"Sample Text", p->m_strText);
    EXPECT_EQ(2u, p->m_dwDrawFlags);
    EXPECT_EQ(8, p->m_brText.GetGradientType());
    EXPECT_EQ(RGB(105, 105, 105), (COLORREF)p->m_brText.GetGradientColor());
    EXPECT_EQ(L"宋体", p->m_TextFormat.GetFontFamily());
    EXPECT_EQ(-12.0f, p->m_TextFormat.GetFontSize());
    EXPECT_EQ(600, p->m_TextFormat.GetFontWeight());
    EXPECT_EQ(L"zh-CN", p->m_TextFormat.GetFontLocale());
    EXPECT_EQ(2, p->m_TextFormat.GetTextVerticalAlignment());
}

TEST_F(VersionCtrlFixture, LoadsTheResourceIntoTheControl) {
    CQelPVisualContainer* pContainer = ctrl.GetVisualContainer();
    ASSERT_TRUE(pContainer->LoadFromResource(141));
    EXPECT_EQ(CQelPRect(0, 0, 634, 406), pContainer->GetRect());
    EXPECT_EQ(1, pContainer->GetCount());
    EXPECT_FALSE(pContainer->HasScrollBars());
    const CQelPVisualScrollBarColorTheme& theme = pContainer->GetVertScrollBar().GetColorTheme();
    EXPECT_EQ(RGB(245, 245, 245), (COLORREF)theme.m_brFill.GetColor());
    EXPECT_EQ(RGB(128, 128, 128), (COLORREF)theme.m_brOutline.GetColor());
    EXPECT_EQ(RGB(220, 220, 220), (COLORREF)theme.m_brNormal.GetColor());
    EXPECT_EQ(RGB(192, 192, 192), (COLORREF)theme.m_brPressed.GetColor());

    CQelPTextGaugeImpl* pGauge = Gauge();
    ASSERT_NE(nullptr, pGauge);
    EXPECT_TRUE(pGauge->IsKindOf(RUNTIME_CLASS(CQelPTextGaugeImpl)));
    EXPECT_EQ(CQelPRect(0, 0, 517, 17), pGauge->GetRect());
    EXPECT_EQ(L"Sample Text", pGauge->GetGaugeText());
    EXPECT_EQ(2u, pGauge->GetDrawFlags());
    EXPECT_EQ(8, pGauge->GetTextBrush().GetGradientType());
    EXPECT_EQ(RGB(0, 0, 0), (COLORREF)pGauge->GetTextBrush().GetColor());
    EXPECT_EQ(RGB(105, 105, 105), (COLORREF)pGauge->GetTextBrush().GetGradientColor());
    EXPECT_EQ(L"宋体", pGauge->GetTextFormat().GetFontFamily());
    EXPECT_EQ(-12.0f, pGauge->GetTextFormat().GetFontSize());
    EXPECT_EQ(600, pGauge->GetTextFormat().GetFontWeight());
    EXPECT_EQ(L"zh-CN", pGauge->GetTextFormat().GetFontLocale());
    EXPECT_EQ(2, pGauge->GetTextFormat().GetTextVerticalAlignment());
}

TEST_F(VersionCtrlFixture, LoadingTwiceKeepsOneElementAndAFailedLoadChangesNothing) {
    CQelPVisualContainer* pContainer = ctrl.GetVisualContainer();
    ASSERT_TRUE(pContainer->LoadFromResource(141));
    ASSERT_TRUE(pContainer->LoadFromResource(141));
    EXPECT_EQ(1, pContainer->GetCount());
    CQelPBaseVisualObject* pBefore = pContainer->GetAt(0);
    EXPECT_FALSE(pContainer->LoadFromResource(999));
    EXPECT_FALSE(pContainer->LoadFromBuffer(L"garbage"));
    EXPECT_FALSE(pContainer->LoadFromFile(L"Z:\\no\\such\\description.xml"));
    EXPECT_FALSE(pContainer->LoadFromBuffer(L"<QelP_CONTAINER><CONTAINER></CONTAINER></QelP_CONTAINER>"));
    EXPECT_EQ(1, pContainer->GetCount());
    EXPECT_EQ(pBefore, pContainer->GetAt(0));
}

TEST_F(VersionCtrlFixture, ConsoleTextKeepsTheBrushMarksDirtyAndDoesNotPaintAtOnce) {
    ASSERT_TRUE(ctrl.GetVisualContainer()->LoadFromResource(141));
    ::UpdateWindow(ctrl.GetSafeHwnd());
    CQelPTextGaugeImpl* pGauge = Gauge();
    ASSERT_NE(nullptr, pGauge);
    pGauge->SetDirty(FALSE);
    ::ValidateRect(ctrl.GetSafeHwnd(), NULL);

    MessageRecorder rec(ctrl.GetSafeHwnd());
    pGauge->SetGaugeText(kVersionText, CQelPColor(), FALSE);
    EXPECT_EQ(0, rec.Count(WM_PAINT));
    EXPECT_EQ(kVersionText, pGauge->GetGaugeText());
    EXPECT_EQ(8, pGauge->GetTextBrush().GetGradientType());
    EXPECT_EQ(RGB(105, 105, 105), (COLORREF)pGauge->GetTextBrush().GetGradientColor());
    EXPECT_TRUE(pGauge->IsDirty());
    EXPECT_FALSE(::GetUpdateRect(ctrl.GetSafeHwnd(), NULL, FALSE));
}

TEST_F(VersionCtrlFixture, GdiPaintPutsTextPixelsInsideTheGaugeOnly) {
    ASSERT_TRUE(ctrl.GetVisualContainer()->LoadFromResource(141));
    CQelPTextGaugeImpl* pGauge = Gauge();
    ASSERT_NE(nullptr, pGauge);
    pGauge->SetGaugeText(kVersionText, CQelPColor(), FALSE);
    ctrl.Invalidate();

    DibCanvas canvas(634, 406, RGB(255, 0, 255));
    ::SendMessage(ctrl.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    int inside = 0, outside = 0;
    for (int y = 0; y < 406; y++)
        for (int x = 0; x < 634; x++) {
            const COLORREF c = canvas.Pixel(x, y);
            if (c == clrWindow) continue;
            if (x < 517 && y < 17)
                inside++;
            else
                outside++;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(0, outside);
    EXPECT_FALSE(pGauge->IsDirty());
}

TEST_F(VersionCtrlFixture, DefaultKindSeesTheDrawTextCall) {
    ASSERT_TRUE(ctrl.GetVisualContainer()->LoadFromResource(141));
    CQelPTextGaugeImpl* pGauge = Gauge();
    ASSERT_NE(nullptr, pGauge);
    pGauge->SetGaugeText(kVersionText, CQelPColor(), FALSE);
    RecordingGraphicsManager gm;
    ctrl.GetVisualContainer()->OnDraw(&gm, CQelPRect(0, 0, 634, 406));
    ASSERT_EQ(1, gm.Count("DrawText"));
    const RecordingGraphicsManager::Call* p = gm.Find("DrawText");
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(8, p->types[0]);
}
