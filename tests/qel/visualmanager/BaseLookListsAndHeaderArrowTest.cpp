// Base look: the header's sort arrow, the answers about list boxes, combo
// box text, tree text and list item parts, and the caption of the editable
// list box in its parent's dialog background.
#include <memory>

#include "BaseLookFixture.h"
#include "CQelPEditListBox.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPMenuImages.h"
#include "TestWindow.h"

using namespace baselook;

namespace {

constexpr COLORREF ParentDialogColor = RGB(9, 99, 199);

// A look with a dialog brush of its own that remembers the window it was asked for.
class ParentBrushLook : public CQelPVisualManager {
public:
    ParentBrushLook() : CQelPVisualManager(TRUE), m_brDialog(ParentDialogColor) {}
    CBrush* GetDlgBackBrush(CWnd* pDlg) override {
        m_nAsked++;
        m_hwndAsked = pDlg != NULL ? pDlg->GetSafeHwnd() : NULL;
        return &m_brDialog;
    }
    CBrush m_brDialog;
    int m_nAsked = 0;
    HWND m_hwndAsked = NULL;
};

}  // namespace

class BaseLookListsAndHeaderArrow : public BaseLookTest {};

TEST_F(BaseLookListsAndHeaderArrow, SortArrowIsTheUpOrDownGlyphWhateverTheHeadersColours) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    CQelPHeaderCtrl systemColours, themeColours;
    systemColours.m_bSystemColors = TRUE;
    themeColours.m_bThemeColors = TRUE;
    const CRect rect(2, 2, 18, 14);
    for (BOOL bUp : {TRUE, FALSE}) {
        SCOPED_TRACE(bUp ? "up" : "down");
        DibCanvas reference(20, 16, Face);
        CQelPMenuImages::DrawCentered(&reference.cdc(), bUp ? 24 : 13, rect, CQelPMenuImages::ImageBlack);
        ASSERT_GT(reference.CountOther(Face), 0);
        for (CQelPHeaderCtrl* pHeader : {(CQelPHeaderCtrl*)NULL, &systemColours, &themeColours}) {
            DibCanvas canvas(20, 16, Face);
            m_pLook->OnDrawHeaderCtrlSortArrow(pHeader, Dc(canvas), rect, bUp);
            EXPECT_TRUE(canvas.SameColors(reference)) << (pHeader == NULL ? "no header" : "header");
        }
    }
}

TEST_F(BaseLookListsAndHeaderArrow, ListBoxComboTreeAndListPartAnswers) {
    EXPECT_EQ(0, m_pLook->GetListBoxItemExtraHeight(NULL));
    EXPECT_TRUE(m_pLook->IsListBoxItemOwnerDrawn(NULL));
    EXPECT_EQ(QelNoColor, m_pLook->GetListBoxItemTextColor(NULL, 0));
    EXPECT_FALSE(m_pLook->OnDrawListItemPart(1, 2, 3, 4, 5, 6, 7, 8));

    // The combo box draws its own text: nothing is drawn.
    DibCanvas canvas(20, 10, Back);
    EXPECT_FALSE(m_pLook->OnDrawComboBoxText(Dc(canvas), NULL));
    EXPECT_EQ(0, canvas.CountOther(Back));

    // The tree keeps its own text colour in every state.
    for (int bits = 0; bits < 8; bits++)
        EXPECT_EQ(QelNoColor, m_pLook->GetTreeControlTextColor(NULL, bits & 1, (bits >> 1) & 1, (bits >> 2) & 1))
            << bits;
}

TEST_F(BaseLookListsAndHeaderArrow, EditListCaptionInTheDialogBackgroundOfItsParent) {
    // Without a list: the base dialog background (the theme face), a sunken frame, the theme text.
    DibCanvas plain(40, 16, Back);
    EXPECT_EQ(g_QelGlobalData.clrThemeText, m_pLook->OnDrawEditListCaption(Dc(plain), NULL, CRect(0, 0, 40, 16)));
    EXPECT_EQ(0, plain.CountOther(Face, CRect(1, 1, 39, 15)));
    EXPECT_RGB(Shadow, plain.Pixel(0, 8));
    EXPECT_RGB(Shadow, plain.Pixel(20, 0));
    EXPECT_RGB(Hilite, plain.Pixel(39, 8));
    EXPECT_RGB(Hilite, plain.Pixel(20, 15));

    // With a list in a window: the brush the look gives for the list's parent.
    TestWindow host(0, true);
    HWND hwndList = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 60, 40, host.Hwnd(), NULL,
                                      ::GetModuleHandleW(NULL), NULL);
    ASSERT_TRUE(hwndList != NULL);
    CQelPEditListBox list;
    list.Attach(hwndList);
    std::unique_ptr<ParentBrushLook> pLook(new ParentBrushLook);
    DibCanvas canvas(40, 16, Back);
    pLook->OnDrawEditListCaption(Dc(canvas), &list, CRect(0, 0, 40, 16));
    list.Detach();
    ::DestroyWindow(hwndList);
    EXPECT_EQ(1, pLook->m_nAsked);
    EXPECT_EQ(host.Hwnd(), pLook->m_hwndAsked);
    EXPECT_EQ(0, canvas.CountOther(ParentDialogColor, CRect(1, 1, 39, 15)));
    EXPECT_RGB(Shadow, canvas.Pixel(0, 8));
    EXPECT_RGB(Hilite, canvas.Pixel(39, 8));
}
