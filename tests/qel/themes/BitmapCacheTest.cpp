// The bitmap cache of the bitmap looks: one entry per size, every frame of a
// renderer cached, the three-part drawing of an entry (caps at their width,
// the middle stretched, the caps' ends swapped for a mirrored renderer) and
// an entry refused when its frames cannot all be made.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "CQelPBitmapCache.h"
#include "CQelPControlRenderer.h"
#include "DibCanvas.h"

namespace {

// The colours of the test image: every column of a frame has its own red
// value (its x), every frame its own green value (40 per frame), blue 200.
COLORREF FrameColumnColor(int x, int nFrame) { return RGB(x * 10, 40 * (nFrame + 1), 200); }

// A renderer over one 16 x 48 bitmap of three stacked 16 x 16 frames,
// without corners or sides: drawing it stretches a frame over the target.
class StackedRenderer {
public:
    StackedRenderer() {
        hBitmap_ = OpaqueBitmap(16, 48, [](int x, int y) { return FrameColumnColor(x, y / 16); });
        CQelPControlRendererInfo params(hBitmap_, 0xFF000000, CRect(0, 0, 16, 16), CRect(0, 0, 0, 0));
        created_ = renderer_.Create(params);
    }
    ~StackedRenderer() { ::DeleteObject(hBitmap_); }
    CQelPControlRenderer& renderer() { return renderer_; }
    BOOL created() const { return created_; }

private:
    HBITMAP hBitmap_ = NULL;
    CQelPControlRenderer renderer_;
    BOOL created_ = FALSE;
};

// Replaces the cache's bitmap maker for a scope with one that fails from the
// (n+1)-th call on.
class FailingFrameBitmaps {
public:
    explicit FailingFrameBitmaps(int nSucceeding) {
        s_nLeft = nSucceeding;
        saved_ = CQelPBitmapCache::s_pfnCreateDIBSection;
        CQelPBitmapCache::s_pfnCreateDIBSection = &Create;
    }
    ~FailingFrameBitmaps() { CQelPBitmapCache::s_pfnCreateDIBSection = saved_; }

private:
    static HBITMAP WINAPI Create(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection,
                                 DWORD offset) {
        if (s_nLeft-- <= 0) return NULL;
        return ::CreateDIBSection(hdc, pbmi, usage, ppvBits, hSection, offset);
    }
    static int s_nLeft;
    decltype(CQelPBitmapCache::s_pfnCreateDIBSection) saved_;
};
int FailingFrameBitmaps::s_nLeft = 0;

TEST(BitmapCache, FrameCountOfOneTallBitmapIsItsStackedImages) {
    StackedRenderer stacked;
    ASSERT_TRUE(stacked.created());
    ASSERT_EQ(1, stacked.renderer().GetImages().GetCount());
    EXPECT_EQ(3, stacked.renderer().GetFrameCount());

    CQelPControlRenderer empty;
    EXPECT_EQ(0, empty.GetFrameCount());
}

// One table of the cache's cases: sizes cached one after the other and what
// each Cache call answers, and the entry count at the end.
struct CacheCase {
    const char* name;
    CSize sizes[3];
    int nSizes;
    int nFailAfter;  // bitmaps made before the maker fails; -1 never
    int expected[3];
    int nEntries;
};

class BitmapCacheTable : public ::testing::TestWithParam<CacheCase> {};

TEST_P(BitmapCacheTable, AnswersAndEntries) {
    const CacheCase& c = GetParam();
    StackedRenderer stacked;
    ASSERT_TRUE(stacked.created());
    CQelPBitmapCache cache;
    std::unique_ptr<FailingFrameBitmaps> failing;
    if (c.nFailAfter >= 0) failing.reset(new FailingFrameBitmaps(c.nFailAfter));
    for (int i = 0; i < c.nSizes; i++) EXPECT_EQ(c.expected[i], cache.Cache(c.sizes[i], stacked.renderer())) << i;
    EXPECT_EQ(c.nEntries, cache.GetCount());
    for (int i = 0; i < c.nSizes; i++)
        if (c.expected[i] >= 0) {
            EXPECT_EQ(c.expected[i], cache.FindSize(c.sizes[i]));
            ASSERT_NE(nullptr, cache.GetItem(c.expected[i]));
            EXPECT_EQ(3, cache.GetItem(c.expected[i])->GetCount());
            EXPECT_EQ(c.sizes[i], cache.GetItem(c.expected[i])->GetSize());
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapCacheTable,
    ::testing::Values(CacheCase{"SameSizeTwice", {CSize(16, 20), CSize(16, 20)}, 2, -1, {0, -1}, 1},
                      CacheCase{"TwoSizes", {CSize(16, 20), CSize(16, 30)}, 2, -1, {0, 1}, 2},
                      // Same width, other height, and the other way round: both keys count.
                      CacheCase{"KeyIsBothSides", {CSize(16, 20), CSize(20, 16), CSize(16, 20)}, 3, -1, {0, 1, -1}, 2},
                      CacheCase{"NoBitmapAtAll", {CSize(16, 20)}, 1, 0, {-1}, 0},
                      // Two of the three frames made: nothing is stored.
                      CacheCase{"ThirdFrameFails", {CSize(16, 20)}, 1, 2, {-1}, 0},
                      CacheCase{"EmptySize", {CSize(0, 20)}, 1, -1, {-1}, 0}),
    [](const ::testing::TestParamInfo<CacheCase>& info) { return std::string(info.param.name); });

// A failed entry is not stored: stored short, its element would stay blank
// for the rest of the style; refused, the next paint makes it whole.
TEST(BitmapCache, RefusedEntryIsMadeByALaterPaint) {
    StackedRenderer stacked;
    CQelPBitmapCache cache;
    {
        FailingFrameBitmaps failing(1);
        EXPECT_EQ(-1, cache.AddCachedSize(20, stacked.renderer()));
    }
    EXPECT_EQ(-1, cache.FindSize(CSize(16, 20)));
    EXPECT_EQ(0, cache.AddCachedSize(20, stacked.renderer()));
    EXPECT_EQ(0, cache.FindSize(CSize(16, 20)));
}

TEST(BitmapCache, ClearEmptiesAndBadIndexesAnswerNull) {
    StackedRenderer stacked;
    CQelPBitmapCache cache;
    cache.Clear();
    EXPECT_EQ(0, cache.GetCount());
    ASSERT_EQ(0, cache.AddCachedSize(20, stacked.renderer()));
    EXPECT_EQ(nullptr, cache.GetItem(-1));
    EXPECT_EQ(nullptr, cache.GetItem(1));
    cache.Clear();
    EXPECT_EQ(0, cache.GetCount());
    EXPECT_EQ(-1, cache.FindSize(CSize(16, 20)));
    EXPECT_EQ(nullptr, cache.GetItem(0));
}

TEST(BitmapCache, EveryFrameIsCachedAtItsSize) {
    StackedRenderer stacked;
    CQelPBitmapCache cache;
    const int nIndex = cache.AddCachedSize(16, stacked.renderer());
    ASSERT_EQ(0, nIndex);
    CQelPBitmapCache::CBitmapCacheItem* pItem = cache.GetItem(nIndex);
    ASSERT_NE(nullptr, pItem);
    for (int nFrame = 0; nFrame < 3; nFrame++) {
        DibCanvas canvas(20, 20, RGB(0, 0, 0));
        pItem->Draw(&canvas.cdc(), CRect(2, 2, 20, 20), nFrame);
        for (int x : {0, 7, 15}) EXPECT_EQ(FrameColumnColor(x, nFrame), canvas.Pixel(2 + x, 9)) << nFrame << "," << x;
        // At the entry's own size: nothing right of or below it.
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(18, 9));
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(9, 18));
    }
}

TEST(BitmapCache, ThreePartsKeepTheCapsAndStretchTheMiddle) {
    StackedRenderer stacked;
    CQelPBitmapCache cache;
    CQelPBitmapCache::CBitmapCacheItem* pItem = cache.GetItem(cache.AddCachedSize(16, stacked.renderer()));
    ASSERT_NE(nullptr, pItem);
    DibCanvas canvas(60, 16, RGB(0, 0, 0));
    pItem->DrawThreePart(&canvas.cdc(), CRect(0, 0, 60, 16), CSize(4, 3), 1);
    // Left cap: columns 0-3 as they are; right cap: columns 13-15 at the right end.
    for (int x = 0; x < 4; x++) EXPECT_EQ(FrameColumnColor(x, 1), canvas.Pixel(x, 8)) << x;
    for (int x = 0; x < 3; x++) EXPECT_EQ(FrameColumnColor(13 + x, 1), canvas.Pixel(57 + x, 8)) << x;
    // The middle (columns 4-12) spans 4..56: its ends are the first and last middle columns.
    EXPECT_EQ(FrameColumnColor(4, 1), canvas.Pixel(4, 8));
    EXPECT_EQ(FrameColumnColor(12, 1), canvas.Pixel(56, 8));
}

TEST(BitmapCache, CapsAsWideAsTheEntryLeaveNoMiddle) {
    StackedRenderer stacked;
    CQelPBitmapCache cache;
    CQelPBitmapCache::CBitmapCacheItem* pItem = cache.GetItem(cache.AddCachedSize(16, stacked.renderer()));
    ASSERT_NE(nullptr, pItem);
    DibCanvas canvas(60, 16, RGB(0, 0, 0));
    pItem->DrawThreePart(&canvas.cdc(), CRect(0, 0, 60, 16), CSize(10, 6), 0);
    for (int x = 0; x < 10; x++) EXPECT_EQ(FrameColumnColor(x, 0), canvas.Pixel(x, 8)) << x;
    for (int x = 0; x < 6; x++) EXPECT_EQ(FrameColumnColor(10 + x, 0), canvas.Pixel(54 + x, 8)) << x;
    // Between the caps nothing is drawn.
    EXPECT_EQ(44 * 16, canvas.Count(RGB(0, 0, 0), CRect(10, 0, 54, 16)));
}

TEST(BitmapCache, MirroredRendererTakesTheLeftCapFromTheRightEnd) {
    StackedRenderer stacked;
    ASSERT_TRUE(stacked.renderer().Mirror());
    ASSERT_TRUE(stacked.renderer().IsMirror());
    CQelPBitmapCache cache;
    CQelPBitmapCache::CBitmapCacheItem* pItem = cache.GetItem(cache.AddCachedSize(16, stacked.renderer()));
    ASSERT_NE(nullptr, pItem);
    EXPECT_TRUE(pItem->IsMirror());
    // The renderer is left as it was.
    EXPECT_TRUE(stacked.renderer().IsMirror());

    DibCanvas cached(16, 16, RGB(0, 0, 0));
    pItem->Draw(&cached.cdc(), CRect(0, 0, 16, 16), 0);
    DibCanvas canvas(60, 16, RGB(0, 0, 0));
    pItem->DrawThreePart(&canvas.cdc(), CRect(0, 0, 60, 16), CSize(4, 3), 0);
    // Left cap: the last four columns of the cached frame; right cap: its first three.
    for (int x = 0; x < 4; x++) EXPECT_EQ(cached.Pixel(12 + x, 8), canvas.Pixel(x, 8)) << x;
    for (int x = 0; x < 3; x++) EXPECT_EQ(cached.Pixel(x, 8), canvas.Pixel(57 + x, 8)) << x;
    EXPECT_EQ(cached.Pixel(3, 8), canvas.Pixel(4, 8));
    EXPECT_EQ(cached.Pixel(11, 8), canvas.Pixel(56, 8));
    EXPECT_NE(cached.Pixel(0, 8), cached.Pixel(15, 8));
}

}  // namespace
