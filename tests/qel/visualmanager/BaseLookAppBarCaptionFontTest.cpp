// Base look: the application bar's caption text in the theme text colour,
// four pixels in from both sides, in the bold font, or in the large font
// for a look that gives captions a height of their own.
#include "BaseLookFixture.h"

using namespace baselook;

namespace {

// A look whose captions take a height of their own.
class AppBarOwnCaptionHeightLook : public CQelPVisualManager {
public:
    AppBarOwnCaptionHeightLook() : CQelPVisualManager(TRUE) {}
    BOOL UsesOwnCaptionHeight() override { return TRUE; }
};

// The caption as it should look: the face, the text transparent in the theme
// text colour in the font, single line, vertically centred, 4 pixels in.
void DrawExpectedAppBarCaption(DibCanvas& canvas, CFont* pFont, LPCTSTR lpszText) {
    CDC& dc = canvas.cdc();
    dc.FillSolidRect(0, 0, canvas.width(), canvas.height(), g_QelGlobalData.clrThemeFace);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(g_QelGlobalData.clrThemeText);
    CFont* pOld = dc.SelectObject(pFont);
    CRect rect(4, 0, canvas.width() - 4, canvas.height());
    dc.DrawText(lpszText, -1, rect, DT_SINGLELINE | DT_VCENTER);
    dc.SelectObject(pOld);
}

}  // namespace

class BaseLookAppBarCaptionFont : public BaseLookTest {};

TEST_F(BaseLookAppBarCaptionFont, BoldOrLargeByTheLooksCaptionHeight) {
    QelGlobalData& gd = g_QelGlobalData;
    AppBarOwnCaptionHeightLook ownHeight;
    struct Case {
        const char* name;
        CQelPVisualManager* pLook;
        CFont* pFont;
        CFont* pOtherFont;
    };
    const Case cases[] = {{"base", m_pLook.get(), &gd.fontBold, &gd.fontLarge},
                          {"own caption height", &ownHeight, &gd.fontLarge, &gd.fontBold}};
    const LPCTSTR text = _T("WWWW Bar");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(120, 30, Back);
        canvas.cdc().SetBkMode(OPAQUE);
        canvas.cdc().SetBkColor(RGB(0, 255, 0));
        c.pLook->OnDrawAppBarCaption(Dc(canvas), NULL, CRect(0, 0, 120, 30), text);
        DibCanvas expected(120, 30, Back);
        DrawExpectedAppBarCaption(expected, c.pFont, text);
        EXPECT_TRUE(canvas.SameColors(expected));
        DibCanvas other(120, 30, Back);
        DrawExpectedAppBarCaption(other, c.pOtherFont, text);
        ASSERT_FALSE(other.SameColors(expected)) << "the two fonts draw differently";
        EXPECT_GT(canvas.Count(gd.clrThemeText), 0);
    }
}
