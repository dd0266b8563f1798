// Base look: the property list's group, caption, commands and area fills by
// its look flags, its combo and push buttons drawn without a button theme,
// the information mark's circle, the date-time button's glyph and glass
// frame, and the size of the expando button with and without its theme.
#include "BaseLookFixture.h"
#include "CQelPMenuImages.h"
#include "CQelPToolbarComboBoxButton.h"

using namespace baselook;

namespace {

constexpr COLORREF PropThemeFace = RGB(239, 239, 239);
constexpr COLORREF PropThemeText = RGB(70, 70, 70);

// Theme colours of another look for the scope (as the flat looks set them),
// so that the theme face and text differ from the system's; the display
// record's own come back afterwards.
class PropListThemeScope {
public:
    PropListThemeScope() {
        QelGlobalData& gd = g_QelGlobalData;
        gd.clrThemeText = PropThemeText;
        gd.clrThemeFace = PropThemeFace;
        gd.brThemeFace.DeleteObject();
        gd.brThemeFace.CreateSolidBrush(gd.clrThemeFace);
    }
    ~PropListThemeScope() { g_QelGlobalData.RefreshSystemColors(); }
};

// A look whose themed combo button says it drew the button.
class DrawnThemedComboLook : public CQelPVisualManager {
public:
    DrawnThemedComboLook() : CQelPVisualManager(TRUE) {}
    BOOL OnDrawThemedComboDropButton(CDC*, CRect, BOOL, BOOL, BOOL) override { return TRUE; }
};

enum PropListKind { NoPropList, PlainPropList, VisualManagerStyleList, ControlBarColoursList };

QelPropertyList* PropListOf(PropListKind kind, QelPropertyList& list) {
    list = QelPropertyList();
    if (kind == VisualManagerStyleList) list.bVisualManagerStyle = TRUE;
    if (kind == ControlBarColoursList) list.bControlBarColors = TRUE;
    return kind == NoPropList ? NULL : &list;
}

}  // namespace

class BaseLookPropListFillsAndButtons : public BaseLookTest {};

TEST_F(BaseLookPropListFillsAndButtons, FillsFollowTheListsLookFlags) {
    PropListThemeScope theme;
    struct Case {
        const char* name;
        PropListKind kind;
        COLORREF clrFill;
        COLORREF clrCaptionAnswer;
    };
    const Case cases[] = {{"no list", NoPropList, PropThemeFace, Shadow},
                          {"plain list", PlainPropList, Face, Shadow},
                          {"visual-manager style", VisualManagerStyleList, PropThemeFace, Shadow},
                          {"control-bar colours", ControlBarColoursList, PropThemeFace, Shadow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelPropertyList list;
        QelPropertyList* pList = PropListOf(c.kind, list);
        DibCanvas group(20, 20, Back);
        m_pLook->OnFillPropListGroup(Dc(group), pList, CRect(2, 2, 18, 18));
        EXPECT_EQ(16 * 16, group.Count(c.clrFill));
        EXPECT_EQ(20 * 20 - 16 * 16, group.Count(Back));

        DibCanvas caption(20, 20, Back);
        EXPECT_RGB(c.clrCaptionAnswer, m_pLook->OnFillPropListCaption(Dc(caption), pList, CRect(2, 2, 18, 18)));
        EXPECT_EQ(16 * 16, caption.Count(c.clrFill));
        DibCanvas commands(20, 20, Back);
        EXPECT_RGB(c.clrCaptionAnswer, m_pLook->OnFillPropListCommandsArea(Dc(commands), pList, CRect(2, 2, 18, 18)));
        EXPECT_TRUE(commands.SameColors(caption));
    }
    // The area fill always takes the theme face.
    DibCanvas area(20, 20, Back);
    m_pLook->OnFillPropListArea(Dc(area), 0, CRect(2, 2, 18, 18));
    EXPECT_EQ(16 * 16, area.Count(PropThemeFace));
}

TEST_F(BaseLookPropListFillsAndButtons, ComboButtonIsTheDropButtonOverTheFace) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    const CRect rect(0, 0, 18, 16);
    struct Case {
        BOOL bEnabled, bPressed, bHighlighted;
    };
    const Case cases[] = {{TRUE, FALSE, FALSE}, {TRUE, TRUE, FALSE}, {TRUE, FALSE, TRUE}, {FALSE, FALSE, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.bEnabled << " pressed " << c.bPressed << " hot "
                                        << c.bHighlighted);
        DibCanvas canvas(18, 16, Back);
        m_pLook->OnDrawPropListComboButton(Dc(canvas), rect, 0, 0, 0, c.bEnabled, c.bPressed, c.bHighlighted);
        DibCanvas reference(18, 16, Face);
        CQelPToolbarComboBoxButton button;
        m_pLook->OnDrawComboDropButton(&reference.cdc(), rect, !c.bEnabled, c.bPressed, c.bHighlighted, &button);
        EXPECT_TRUE(canvas.SameColors(reference));
        EXPECT_EQ(0, canvas.Count(Back));
    }
    // Enabled and disabled glyphs differ (grey while disabled).
    DibCanvas enabled(18, 16, Back), disabled(18, 16, Back);
    m_pLook->OnDrawPropListComboButton(Dc(enabled), rect, 0, 0, 0, TRUE, FALSE, FALSE);
    m_pLook->OnDrawPropListComboButton(Dc(disabled), rect, 0, 0, 0, FALSE, FALSE, FALSE);
    EXPECT_FALSE(enabled.SameColors(disabled));

    // A look whose themed button drew it: nothing more.
    DrawnThemedComboLook themed;
    DibCanvas untouched(18, 16, Back);
    themed.OnDrawPropListComboButton(Dc(untouched), rect, 0, 0, 0, TRUE, TRUE, TRUE);
    EXPECT_EQ(0, untouched.CountOther(Back));
}

TEST_F(BaseLookPropListFillsAndButtons, PushButtonWithoutAThemeByColoursAndState) {
    PropListThemeScope theme;
    struct Case {
        const char* name;
        BOOL bThemeColors, bEnabled, bPressed, bHighlighted;
        COLORREF clrFill, clrAnswer;
        COLORREF clrTopLeft, clrBottomRight;  // the fill: no frame
    };
    const Case cases[] = {
        {"theme colours", TRUE, TRUE, FALSE, FALSE, PropThemeFace, PropThemeText, PropThemeFace, PropThemeFace},
        {"theme colours, hot (no frame)", TRUE, TRUE, FALSE, TRUE, PropThemeFace, PropThemeText, PropThemeFace,
         PropThemeFace},
        {"theme colours, pressed", TRUE, TRUE, TRUE, FALSE, PropThemeFace, PropThemeText, Shadow, Hilite},
        {"system colours", FALSE, TRUE, FALSE, FALSE, Face, Text, Face, Face},
        {"system colours, pressed", FALSE, TRUE, TRUE, TRUE, Face, Text, Shadow, Hilite},
        {"system colours, disabled", FALSE, FALSE, FALSE, FALSE, Face, GrayText, Face, Face},
        {"theme colours, disabled", TRUE, FALSE, TRUE, FALSE, PropThemeFace, GrayText, Shadow, Hilite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(20, 20, Back);
        EXPECT_RGB(c.clrAnswer, m_pLook->OnDrawPropListPushButton(Dc(canvas), CRect(0, 0, 20, 20), 0, c.bThemeColors, 0,
                                                                  c.bEnabled, c.bPressed, c.bHighlighted));
        EXPECT_RGB(c.clrFill, canvas.Pixel(10, 10));
        EXPECT_RGB(c.clrTopLeft, canvas.Pixel(0, 10));
        EXPECT_RGB(c.clrTopLeft, canvas.Pixel(10, 0));
        EXPECT_RGB(c.clrBottomRight, canvas.Pixel(19, 10));
        EXPECT_RGB(c.clrBottomRight, canvas.Pixel(10, 19));
    }
}

TEST_F(BaseLookPropListFillsAndButtons, InfoMarkCircleByTheListsLookFlag) {
    struct Case {
        const char* name;
        PropListKind kind;
        COLORREF clrCircle;
    };
    const Case cases[] = {{"no list", NoPropList, Hilite},
                          {"plain list", PlainPropList, Window},
                          {"themed", VisualManagerStyleList, Hilite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelPropertyList list;
        DibCanvas canvas(21, 21, Back);
        m_pLook->OnDrawPropListInfoIcon(Dc(canvas), PropListOf(c.kind, list), CRect(0, 0, 21, 21));
        // The circle inside (2, 2)-(19, 19), outlined in the highlight.
        EXPECT_RGB(c.clrCircle, canvas.Pixel(6, 10));
        EXPECT_RGB(Highlight, canvas.Pixel(2, 10));
        EXPECT_RGB(Highlight, canvas.Pixel(18, 10));
        EXPECT_RGB(Face, canvas.Pixel(0, 0));
    }
}

TEST_F(BaseLookPropListFillsAndButtons, DateTimeButtonGlyphAndGlassFrame) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    const CRect rect(0, 0, 20, 16);
    const CRect inner(2, 2, 18, 14);
    for (BOOL bDisabled : {FALSE, TRUE}) {
        SCOPED_TRACE(bDisabled ? "disabled" : "enabled");
        DibCanvas canvas(20, 16, Back);
        m_pLook->OnDrawDateTimeDropButton(Dc(canvas), rect, bDisabled, FALSE, FALSE);
        DibCanvas reference(20, 16, Face);
        CQelPMenuImages::DrawCentered(&reference.cdc(), CQelPMenuImages::IdArrowDown, rect,
                                      bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
        int nDiffer = 0;
        for (int y = inner.top; y < inner.bottom; y++)
            for (int x = inner.left; x < inner.right; x++) nDiffer += canvas.Pixel(x, y) != reference.Pixel(x, y);
        EXPECT_EQ(0, nDiffer);
        EXPECT_GT(canvas.CountOther(Face, inner), 0);
    }

    // On glass: the face with an outline of the shadow (pressed) or the highlight, opaque.
    g_bDrawOnGlass = TRUE;
    for (BOOL bPressed : {FALSE, TRUE}) {
        SCOPED_TRACE(bPressed ? "pressed" : "not pressed");
        DibCanvas glass(20, 16, DibCanvas::Argb(0));
        m_pLook->OnDrawDateTimeDropButton(Dc(glass), rect, FALSE, bPressed, FALSE);
        const COLORREF clrOutline = bPressed ? Shadow : Hilite;
        for (CPoint pt : {CPoint(0, 8), CPoint(19, 8), CPoint(10, 0), CPoint(10, 15)}) {
            EXPECT_RGB(clrOutline, glass.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
            EXPECT_EQ(0xFFu, glass.Raw(pt.x, pt.y) >> 24) << pt.x << "," << pt.y;
        }
        EXPECT_RGB(Face, glass.Pixel(2, 2));
        EXPECT_EQ(0xFFu, glass.Raw(2, 2) >> 24);
    }
    g_bDrawOnGlass = FALSE;
}

TEST_F(BaseLookPropListFillsAndButtons, ExpandoButtonSizeFromItsThemeOrTwiceTheGlyph) {
    const CSize sizeGlyph = CQelPMenuImages::Size();
    const CSize sizeTwice(sizeGlyph.cx * 2, sizeGlyph.cy * 2);
    EXPECT_EQ(sizeTwice, m_pLook->GetExpandoButtonSize()) << "no task-dialog theme";

    m_pLook->OpenSpyTheme(PlainLook::TaskDialog);
    ThemeSpy::sizePart = SIZE{19, 21};
    EXPECT_EQ(CSize(19, 21), m_pLook->GetExpandoButtonSize()) << "the theme's part size";
    ThemeSpy::sizePart = SIZE{0, 0};
    EXPECT_EQ(sizeTwice, m_pLook->GetExpandoButtonSize()) << "a theme that reports no size";

    PinDisplay(32, TRUE);
    m_pLook->OpenSpyTheme(PlainLook::TaskDialog);  // the theme still open
    ThemeSpy::sizePart = SIZE{19, 21};
    EXPECT_EQ(sizeTwice, m_pLook->GetExpandoButtonSize()) << "high contrast";
}
