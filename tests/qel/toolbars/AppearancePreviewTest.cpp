// The preview of the button appearance dialog: the default image of the
// command, drawn from the toolbars' image strip at the top-left corner of the
// preview, shrunk into it only when the strip's images are taller than 16
// pixels (at the screen's scale).
#include <gtest/gtest.h>

#include "CButtonAppearanceDlg.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace appearance_preview {

const UINT kPreviewCmd = 31702;
const COLORREF kBlue = RGB(0, 0, 255);

TEST(AppearancePreview, TheDefaultImageIsShrunkIntoThePreviewOnlyWhenTallerThan16) {
    const struct {
        int size;   // the strip's image width and height
        int drawn;  // the side of the image in the preview
    } cases[] = {
        {24, g_QelGlobalUtils.ScaleByDPI(16)},  // taller than 16: shrunk into the preview
        {12, 12},                               // smaller: at its own size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ToolbarTestState state;
        const BOOL themed = g_QelGlobalData.bThemedBuiltInDialogs;
        g_QelGlobalData.bThemedBuiltInDialogs = FALSE;
        CQelPToolBarImages& strip = CQelPToolBar::GetGlobalImages();
        strip.SetImageSize(CSize(c.size, c.size));
        HBITMAP h = OpaqueBitmap(c.size, c.size, [](int, int) { return kBlue; });
        ASSERT_GE(strip.AddImage(h, TRUE), 0);
        ::DeleteObject(h);
        CQelPToolBar::m_DefaultImages.SetAt(kPreviewCmd, 0);

        PopupHost host(0, 0, 600, 500);
        CQelPToolbarButton button(kPreviewCmd, 0, L"预览");
        button.m_bImage = TRUE;
        CButtonAppearanceDlg dlg(&button, NULL, NULL, &host, 0, FALSE);
        ASSERT_TRUE(dlg.Create(16132, &host));
        ::SetWindowPos(dlg.GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

        CRect rectWindow, rectClient;
        dlg.GetWindowRect(&rectWindow);
        dlg.GetClientRect(&rectClient);
        dlg.ClientToScreen(&rectClient);
        DibCanvas canvas(rectWindow.Width(), rectWindow.Height(), RGB(255, 255, 255));
        CopyWindowArea(dlg.GetSafeHwnd(), canvas);
        // The preview in the canvas (window) coordinates.
        const CPoint origin = dlg.GetPreviewRect().TopLeft() + (rectClient.TopLeft() - rectWindow.TopLeft());
        EXPECT_EQ(kBlue, canvas.Pixel(origin.x + 1, origin.y + 1));
        EXPECT_EQ(kBlue, canvas.Pixel(origin.x + c.drawn - 1, origin.y + c.drawn - 1)) << "the image's far corner";
        EXPECT_NE(kBlue, canvas.Pixel(origin.x + c.drawn + 1, origin.y + c.drawn + 1)) << "nothing drawn beyond it";
        dlg.DestroyWindow();
        g_QelGlobalData.bThemedBuiltInDialogs = themed;
    }
}

}  // namespace appearance_preview
