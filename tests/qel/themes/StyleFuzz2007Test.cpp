// The Office 2007 look against damaged style descriptions and images: a
// thousand mutations of the look's own descriptions (elements dropped,
// doubled or left open, numbers made bad, image rectangles far beyond their
// images, the text cut short) are read, and the renderers they leave are
// counted, drawn and cached, and the theme sweep is painted with the look
// installed; nothing may crash, and a refused description leaves the 2003
// look. Cut PNGs and 1-bit bitmaps are read the same way.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "CQelPBitmapCache.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManager2007.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "ThemeSweep.h"

// A 2007 look that reads a description from text, as its colour set-up
// reads one from a resource.
class CTextLook2007 : public CQelPVisualManager2007 {
public:
    BOOL ReadText(const CString& strText) {
        ResetStyle();
        m_nType = 20;
        CQelPTagManager tm(strText);
        CString strStyle;
        if (!tm.ExtractTag(_T("STYLE"), strStyle)) return FALSE;
        tm.SetBuffer(strStyle);
        m_bLoaded = ReadStyleRoot(tm);
        return m_bLoaded;
    }
    BOOL ReadFixture(LPCTSTR lpszName) {
        ResetStyle();
        return LoadStyle(lpszName);
    }
};

// One damaged copy of a description.
class DescriptionMutator {
public:
    explicit DescriptionMutator(unsigned seed) : random_(seed) {}

    std::wstring Mutate(std::wstring text) {
        const int nSteps = 1 + Next(3);
        for (int i = 0; i < nSteps; i++) {
            switch (Next(6)) {
            case 0: DropTag(text); break;
            case 1: DoubleElement(text); break;
            case 2: BadNumber(text); break;
            case 3: HugeRect(text); break;
            case 4: text.resize((size_t)Next((int)text.size() + 1)); break;
            default: OpenTagOnly(text); break;
            }
        }
        return text;
    }

private:
    int Next(int n) { return n <= 0 ? 0 : (int)(random_() % (unsigned)n); }

    // The position of a random '<' in the text, npos when there is none.
    size_t RandomTag(const std::wstring& text) {
        std::vector<size_t> tags;
        for (size_t i = text.find(L'<'); i != std::wstring::npos; i = text.find(L'<', i + 1)) tags.push_back(i);
        return tags.empty() ? std::wstring::npos : tags[(size_t)Next((int)tags.size())];
    }
    void DropTag(std::wstring& text) {
        const size_t start = RandomTag(text);
        if (start == std::wstring::npos) return;
        const size_t end = text.find(L'>', start);
        text.erase(start, end == std::wstring::npos ? std::wstring::npos : end - start + 1);
    }
    void OpenTagOnly(std::wstring& text) {
        const size_t start = RandomTag(text);
        if (start != std::wstring::npos) text.insert(start, L"<MENU>");
    }
    void DoubleElement(std::wstring& text) {
        const size_t start = RandomTag(text);
        if (start == std::wstring::npos || start + 1 >= text.size() || text[start + 1] == L'/') return;
        const size_t nameEnd = text.find(L'>', start);
        if (nameEnd == std::wstring::npos) return;
        const std::wstring close = L"</" + text.substr(start + 1, nameEnd - start);
        const size_t end = text.find(close, nameEnd);
        if (end == std::wstring::npos) return;
        text.insert(start, text.substr(start, end + close.size() - start));
    }
    void BadNumber(std::wstring& text) {
        static const wchar_t* const kBad[] = {
            L"-2147483648", L"99999999999", L"abc", L"", L"1e9", L"0x1F", L"-1, -1", L"2007, 2007, 2007, 2007, 2007"};
        std::vector<size_t> digits;
        for (size_t i = 0; i < text.size(); i++)
            if (iswdigit(text[i]) && (i == 0 || !iswdigit(text[i - 1]))) digits.push_back(i);
        if (digits.empty()) return;
        const size_t start = digits[(size_t)Next((int)digits.size())];
        size_t end = start;
        while (end < text.size() && iswdigit(text[end])) end++;
        text.replace(start, end - start, kBad[Next(sizeof(kBad) / sizeof(kBad[0]))]);
    }
    void HugeRect(std::wstring& text) {
        const size_t start = text.find(L"<RECT>", (size_t)Next((int)text.size()));
        if (start == std::wstring::npos) return;
        const size_t end = text.find(L"</RECT>", start);
        if (end == std::wstring::npos) return;
        static const wchar_t* const kRects[] = {L"0, 0, 5000, 5000", L"-40, -40, 3, 3", L"10, 10, 2, 2",
                                                L"0, 0, 2147483647, 2147483647", L"0, 0, 1, 1"};
        text.replace(start + 6, end - start - 6, kRects[Next(sizeof(kRects) / sizeof(kRects[0]))]);
    }

    std::mt19937 random_;
};

// Counts, draws and caches what a reading left: every renderer drawn in two
// states into a small canvas, and one cached at a height.
static void ExerciseStyleImages(CQelPVisualManager2007& look) {
    CArray<CQelPControlRenderer*, CQelPControlRenderer*> renderers;
    CArray<CQelPToolBarImages*, CQelPToolBarImages*> images;
    look.GetStyleImages(renderers, images);
    DibCanvas canvas(40, 30, RGB(0, 0, 0));
    for (INT_PTR i = 0; i < renderers.GetSize(); i++) {
        CQelPControlRenderer& r = *renderers[i];
        EXPECT_GE(r.GetFrameCount(), 0);
        r.Draw(&canvas.cdc(), CRect(0, 0, 40, 30), 0);
        r.Draw(&canvas.cdc(), CRect(2, 2, 9, 5), 3);
    }
    for (INT_PTR i = 0; i < images.GetSize(); i++)
        images[i]->DrawEx(&canvas.cdc(), CRect(0, 0, 40, 30), 0, 1, 1, CRect(0, 0, 0, 0));
    if (renderers.GetSize() > 0) {
        CQelPBitmapCache cache;
        cache.AddCachedSize(24, *renderers[0]);
        cache.AddCachedSize(24, *renderers[renderers.GetSize() - 1]);
    }
}

// Makes the look the active one for the scope, as the theme switch would,
// and puts the previous one back.
class ActiveLookScope {
public:
    explicit ActiveLookScope(CQelPVisualManager* pLook) : m_pSaved(g_pActiveVisualManager) {
        g_pActiveVisualManager = pLook;
    }
    ~ActiveLookScope() { g_pActiveVisualManager = m_pSaved; }
    ActiveLookScope(const ActiveLookScope&) = delete;
    ActiveLookScope& operator=(const ActiveLookScope&) = delete;

private:
    CQelPVisualManager* m_pSaved;
};

class StyleFuzz2007 : public ::testing::Test {
protected:
    void SetUp() override {
        CQelPVisualManager::GetInstance();
        CQelPVisualManager2007::ReleaseStyleResources();
    }
    void TearDown() override {
        CQelPVisualManager2007::ReleaseStyleResources();
        g_QelGlobalData.RefreshSystemColors();
    }
};

TEST_F(StyleFuzz2007, MutatedDescriptionsNeverCrashAndARefusedOneLeavesThe2003Look) {
    const int kMutationsPerStyle = 750;
    int nRefused = 0, nLoaded = 0;
    ThemeSweep sweep;
    DibCanvas sweepCanvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
    for (int nStyle = 0; nStyle < 4; nStyle++) {
        CQelPTagManager source;
        ASSERT_TRUE(source.LoadFromResource(CQelPVisualManager2007::GetStyleResourceName(nStyle), L"STYLE_XML"));
        const std::wstring text = (LPCWSTR)source.GetBuffer();
        ASSERT_FALSE(text.empty());
        // Most copies name images that do not exist, so that only one in
        // twenty-five pays for decoding the style's images.
        std::wstring textNoImages = text;
        const size_t at = textNoImages.find(L"<ID_PREFIX>");
        ASSERT_NE(std::wstring::npos, at);
        textNoImages.insert(at + 11, L"NONE");

        DescriptionMutator mutator(1000u + (unsigned)nStyle);
        CTextLook2007 look;
        for (int i = 0; i < kMutationsPerStyle; i++) {
            const std::wstring mutated = mutator.Mutate(i % 25 == 0 ? text : textNoImages);
            const BOOL bLoaded = look.ReadText(mutated.c_str());
            EXPECT_EQ(bLoaded, look.IsBitmapLookActive());
            bLoaded ? nLoaded++ : nRefused++;
            if (i % 25 == 0) {
                ExerciseStyleImages(look);
                // Every element of the sweep painted from what was read (or,
                // refused, as the 2003 look).
                ActiveLookScope active(&look);
                sweep.Paint(sweepCanvas);
            }
            CQelPVisualManager2007::ReleaseStyleResources();
        }
    }
    // Both kinds of outcome were met.
    EXPECT_GT(nLoaded, 0);
    EXPECT_GT(nRefused, 0);
}

TEST_F(StyleFuzz2007, AnotherVersionNumberIsRefusedWhateverFollows) {
    CQelPTagManager source;
    ASSERT_TRUE(source.LoadFromResource(CQelPVisualManager2007::GetStyleResourceName(0), L"STYLE_XML"));
    std::wstring text = (LPCWSTR)source.GetBuffer();
    const size_t at = text.find(L"<NUMBER>2007</NUMBER>");
    ASSERT_NE(std::wstring::npos, at);
    text.replace(at, 21, L"<NUMBER>2008</NUMBER>");
    CTextLook2007 look;
    EXPECT_FALSE(look.ReadText(text.c_str()));
    EXPECT_FALSE(look.IsBitmapLookActive());
    EXPECT_FALSE(look.IsOwnerDrawnFrame());
    EXPECT_FALSE(look.m_ctrlMainBorder.IsValid());
}

TEST_F(StyleFuzz2007, BrokenImagesLeaveEmptyOrUsableRenderers) {
    CTextLook2007 look;
    EXPECT_TRUE(look.ReadFixture(L"FIX_BROKEN"));
    // The cut PNG gives no image at all.
    EXPECT_FALSE(look.m_ctrlMenuItemBack.IsValid());
    EXPECT_EQ(0, look.m_ctrlMenuItemBack.GetFrameCount());
    ExerciseStyleImages(look);
    // A renderer of a 1-bit bitmap is drawn or cached without harm.
    DibCanvas canvas(20, 10, RGB(1, 2, 3));
    look.m_ctrlToolBarBtn.Draw(&canvas.cdc(), CRect(0, 0, 20, 10), 1);
    CQelPBitmapCache cache;
    cache.AddCachedSize(10, look.m_ctrlToolBarBtn);
    look.m_MenuItemMarkerC.DrawEx(&canvas.cdc(), CRect(0, 0, 4, 4), 0, 0, 0, CRect(0, 0, 4, 4));
}
