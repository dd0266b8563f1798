// The group captions of an owner-drawn gallery when some of its groups hold
// no items: every group with items keeps its caption before its first item.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPRibbonLabel.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "DisplayRecordScope.h"
#include "RibbonTestKit.h"

namespace {

// The gallery's element list as letters: L caption, I item, N navigation.
std::string GroupedGalleryKinds(const CQelPRibbonPaletteButton& gallery) {
    std::string kinds;
    const CQelPRibbonElementArray& arIcons = gallery.GetIcons();
    for (INT_PTR i = 0; i < arIcons.GetSize(); ++i) {
        if (arIcons[i]->IsKindOf(RUNTIME_CLASS(CQelPRibbonLabel))) {
            kinds += 'L';
            continue;
        }
        const CQelPRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, arIcons[i]);
        kinds += pIcon == NULL ? '?' : (pIcon->IsNavigation() ? 'N' : 'I');
    }
    return kinds;
}

// The captions' texts, in order, joined by '|'.
std::string GroupedGalleryCaptions(const CQelPRibbonPaletteButton& gallery) {
    std::string texts;
    const CQelPRibbonElementArray& arIcons = gallery.GetIcons();
    for (INT_PTR i = 0; i < arIcons.GetSize(); ++i) {
        if (!arIcons[i]->IsKindOf(RUNTIME_CLASS(CQelPRibbonLabel))) continue;
        if (!texts.empty()) texts += '|';
        const CString strText = arIcons[i]->GetText();
        for (int c = 0; c < strText.GetLength(); ++c) texts += (char)strText[c];
    }
    return texts;
}

class GalleryGroups : public ::testing::Test {
protected:
    void SetUp() override { QelPaletteSelectionMap.RemoveAll(); }
    void TearDown() override { QelPaletteSelectionMap.RemoveAll(); }
    DisplayRecordScope display_;
};

TEST_F(GalleryGroups, AGroupWithoutItemsTakesNoCaptionAwayFromTheGroupsAfterIt) {
    struct Group {
        const wchar_t* name;
        int items;
    };
    struct {
        std::vector<Group> groups;
        const char* kinds;
        const char* captions;
    } cases[] = {
        {{{L"A", 2}, {L"B", 2}}, "LIILIINNN", "   A|   B"},
        {{{L"A", 2}, {L"Empty", 0}, {L"B", 2}}, "LIILIINNN", "   A|   B"},
        {{{L"Empty", 0}, {L"A", 1}, {L"B", 1}}, "LILINNN", "   A|   B"},
        {{{L"A", 1}, {L"E1", 0}, {L"E2", 0}, {L"B", 1}, {L"C", 1}}, "LILILINNN", "   A|   B|   C"},
        {{{L"A", 2}, {L"Empty", 0}}, "LIINNN", "   A"},
    };
    for (const auto& c : cases) {
        CQelPRibbonPaletteButton gallery(1, L"g");
        gallery.SetOwnerDraw(TRUE);
        gallery.GetImages().SetImageSize(CSize(30, 30));
        for (const Group& g : c.groups) gallery.AddGroup(g.name, g.items);
        FontDC dc;
        gallery.GetRegularSize(dc.get());
        EXPECT_EQ(c.kinds, GroupedGalleryKinds(gallery)) << c.captions;
        EXPECT_EQ(c.captions, GroupedGalleryCaptions(gallery));
    }
}

}  // namespace
