// Base look, tabs: the slope of an overlapped or sloped tab that the tab
// before it covers is not outlined, and a tab's icon is drawn in the tab
// window's image size when the window asks for fixed icon sizes, else in its
// own size.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>

#include "BaseLookFixture.h"
#include "CQelPTabWnd.h"
#include "TabWndHost.h"

namespace baselook {
namespace {

constexpr COLORREF kCoveredSlopePen = RGB(0, 0, 0);  // the DC's own pen
constexpr COLORREF kFixedIconColour = RGB(0, 160, 80);

// A tab window whose image size and first shown tab a test sets.
class CoveredSlopeTabWnd : public CQelPTabWnd {
public:
    CSize GetImageSize() const override { return m_sizeProbeImage; }
    void SetFirstShown(int iTab) { m_nFirstVisibleTab = iTab; }
    CSize m_sizeProbeImage = CSize(0, 0);
};

// The pixels in the DC's pen in columns [x1, x2) and rows [y1, y2).
int CoveredSlopePenCount(const DibCanvas& canvas, int x1, int x2, int y1, int y2) {
    return canvas.Count(kCoveredSlopePen, CRect(x1, y1, x2, y2));
}

class BaseLookTabCoveredSlope : public BaseLookTest {};

TEST_F(BaseLookTabCoveredSlope, SlopeUnderThePreviousTabIsLeftOut) {
    struct Case {
        const char* name;
        int nStyle;
        int nExtend;  // rows the covered area reaches past the strip on the content side
    };
    const Case cases[] = {{"overlapped", CQelPTabWnd::STYLE_3D_ONENOTE, 1},
                          {"sloped", CQelPTabWnd::STYLE_3D_VS2005, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabWndHost<CoveredSlopeTabWnd> host(c.nStyle, CQelPBaseTabWnd::LOCATION_TOP, L"W", 3, 300);
        ASSERT_TRUE(host.bCreated);
        host.tab.RecalcLayout();
        CRect strip;
        host.tab.GetTabsRect(strip);
        ASSERT_GT(strip.Height(), 12);
        // The tab's bottom row lies nExtend rows below the strip, inside the
        // covered area only when that reaches so far.
        const int h = strip.Height() + c.nExtend - 2;
        const int left = strip.left + 40;
        const CRect rectTab(left, strip.top + 1, left + 120, strip.top + 1 + h);
        const int bottom = rectTab.bottom;
        const int xCovered = left + h - 10;

        auto draw = [&](int iTab) {
            auto canvas = std::make_unique<DibCanvas>(320, 100, Back);
            canvas->cdc().SetBkMode(TRANSPARENT);
            m_pLook->m_b3DTabOutline = TRUE;
            m_pLook->OnDrawTab(&canvas->cdc(), rectTab, iTab, FALSE, &host.tab);
            return canvas;
        };
        {
            SCOPED_TRACE("the first tab: its whole slope");
            auto first = draw(0);
            EXPECT_GT(CoveredSlopePenCount(*first, left, xCovered, strip.top, bottom), 0);
            EXPECT_GT(CoveredSlopePenCount(*first, left, left + 2, bottom, bottom + 1), 0);
            EXPECT_GT(CoveredSlopePenCount(*first, xCovered, left + h, strip.top, bottom), 0);
        }
        {
            SCOPED_TRACE("a later tab: nothing left of left + h - 10, the bottom row included");
            auto later = draw(1);
            EXPECT_EQ(0, CoveredSlopePenCount(*later, left, xCovered, strip.top, bottom + 1));
            EXPECT_GT(CoveredSlopePenCount(*later, xCovered, left + h, strip.top, bottom), 0);
            EXPECT_GT(CoveredSlopePenCount(*later, left + h + 4, rectTab.right - 2, rectTab.top, rectTab.top + 1), 0)
                << "the top line";
        }
        {
            SCOPED_TRACE("the first shown tab of a scrolled strip: its whole slope");
            host.tab.SetFirstShown(1);
            ASSERT_EQ(1, host.tab.GetFirstShownTab());
            auto shown = draw(1);
            EXPECT_GT(CoveredSlopePenCount(*shown, left, xCovered, strip.top, bottom), 0);
            host.tab.SetFirstShown(0);
        }
    }
}

// A 32 x 32 icon of one colour, opaque everywhere.
HICON MakeFixedIconProbe() {
    HDC hScreen = ::GetDC(NULL);
    HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, 32, 32);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hMem, hColor);
    HBRUSH hBrush = ::CreateSolidBrush(kFixedIconColour);
    RECT all = {0, 0, 32, 32};
    ::FillRect(hMem, &all, hBrush);
    ::DeleteObject(hBrush);
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
    ::ReleaseDC(NULL, hScreen);
    BYTE zeros[32 * 32 / 8] = {};
    HBITMAP hMask = ::CreateBitmap(32, 32, 1, 1, zeros);
    ICONINFO info = {};
    info.fIcon = TRUE;
    info.hbmColor = hColor;
    info.hbmMask = hMask;
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hColor);
    ::DeleteObject(hMask);
    return hIcon;
}

TEST_F(BaseLookTabCoveredSlope, FixedIconSizeOrTheIconsOwn) {
    HICON hIcon = MakeFixedIconProbe();
    ASSERT_TRUE(hIcon != NULL);
    // No label, so that nothing is drawn over the icon.
    TabWndHost<CoveredSlopeTabWnd> host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP, L"", 2, 300);
    ASSERT_TRUE(host.bCreated);
    host.tab.m_sizeProbeImage = CSize(16, 16);
    ASSERT_TRUE(host.tab.SetTabHicon(1, hIcon));
    const CRect rectTab(20, 10, 140, 50);  // 40 high
    struct Case {
        const char* name;
        BOOL bFixed;
        CRect box;  // left + 4, centred vertically
    };
    const Case cases[] = {{"fixed: the image size", TRUE, CRect(24, 22, 40, 38)},
                          {"its own size", FALSE, CRect(24, 14, 56, 46)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.tab.m_bIconsFixedSize = c.bFixed;
        DibCanvas canvas(160, 60, Back);
        m_pLook->OnDrawTabContent(&canvas.cdc(), rectTab, 1, FALSE, &host.tab, QelNoColor);
        EXPECT_EQ(c.box.Width() * c.box.Height(), canvas.Count(kFixedIconColour));
        EXPECT_EQ(c.box.Width() * c.box.Height(), canvas.Count(kFixedIconColour, c.box));
    }
    host.tab.SetTabHicon(1, NULL);
    ::DestroyIcon(hIcon);
}

}  // namespace
}  // namespace baselook
