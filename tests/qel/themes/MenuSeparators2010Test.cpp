// The Office 2010 look's item separators of a popup menu bar that stands in
// a dialog: the two separator lines run from the end of the image column to
// the separator's end, as in a menu of a frame, without being shortened.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPPopupMenuBar.h"
#include "CQelPVisualManager2010.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "FixtureLook2007.h"

namespace menuseparators2010 {

const COLORREF kSentinel = RGB(1, 2, 3);
// "MENU" / "Separator2" of the FIX_TEN fixture.
const COLORREF kMenuSeparator2 = RGB(190, 0, 0);

// The 2010 look reading a fixture as its colour set-up reads a style.
class CSeparatorLook2010 : public CQelPVisualManager2010 {
public:
    BOOL ReadFixture(LPCTSTR lpszName) {
        ResetStyle();
        CQelPVisualManager2003::OnUpdateSystemColors();
        return LoadStyle(lpszName, 30);
    }
};

class MenuSeparators2010 : public FixtureStyle2007Test<CSeparatorLook2010> {
protected:
    MenuSeparators2010() : FixtureStyle2007Test(L"FIX_TEN") {}
};

// A separator of a popup menu bar in a dialog: the second line (the
// "Separator2" pen, one pixel below the middle line pair's first) starts
// right after the image column and ends at the separator's own end when that
// lies 50 pixels or more before the client's right edge (200), and at the
// client's edge when it lies closer.
TEST_F(MenuSeparators2010, PopupBarInADialogKeepsItsWholeLine) {
    DialogTemplate t(L"Host", 300, 100, WS_POPUP);
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t.get(), NULL));
    CQelPPopupMenuBar bar;
    ASSERT_TRUE(bar.CWnd::CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD, CRect(0, 0, 200, 40), &dialog, 1));
    ASSERT_EQ(&dialog, bar.GetParent());
    SIZE sizeImage = {0, 0};
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int xStart = m_look.GetMenuImageMargin() + sizeImage.cx + 1;

    const struct {
        int nRight;
        int nEnd;
    } cases[] = {{140, 140}, {150, 150}, {160, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nRight);
        DibCanvas canvas(220, 20, kSentinel);
        m_look.OnDrawSeparator(&canvas.cdc(), &bar, CRect(0, 4, c.nRight, 10), FALSE);
        EXPECT_EQ(kSentinel, canvas.Pixel(xStart - 1, 7)) << "the image column stays";
        EXPECT_EQ(kMenuSeparator2, canvas.Pixel(xStart, 7));
        EXPECT_EQ(kMenuSeparator2, canvas.Pixel(c.nEnd - 1, 7));
        EXPECT_EQ(kSentinel, canvas.Pixel(c.nEnd, 7));
    }
    bar.DestroyWindow();
    dialog.DestroyWindow();
}

}  // namespace menuseparators2010
