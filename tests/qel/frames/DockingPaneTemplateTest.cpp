// A docking pane made from a dialog template: its stored size is the
// template's, with the caption above it.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDockingControlBar.h"
#include "PaneFixture.h"

TEST(DockingPaneTemplate, APaneFromATemplateIsTheTemplateHighPlusItsCaption) {
    DockingFrame frame(FALSE);
    // The template's size in pixels, from a plain dialog window made of it.
    CDialog probe;
    ASSERT_TRUE(probe.Create(MAKEINTRESOURCE(2101), frame.Frame()));
    CRect rectTemplate;
    probe.GetWindowRect(&rectTemplate);
    probe.DestroyWindow();
    ASSERT_GT(rectTemplate.Height(), 0);

    const struct { BOOL bCaption; } cases[] = {{TRUE}, {FALSE}};
    for (const auto& c : cases) {
        TestPane pane;
        pane.SetBarTemplate(MAKEINTRESOURCE(2101));
        ASSERT_TRUE(pane.Make(frame.Frame(), 4401, CRect(0, 0, 40, 30), c.bCaption));
        ASSERT_EQ(c.bCaption != FALSE, pane.GetCaptionHeight() > 0);
        EXPECT_EQ(CRect(0, 0, rectTemplate.Width(), rectTemplate.Height() + pane.GetCaptionHeight()),
                  pane.m_rectSavedDockedRect)
            << "caption " << c.bCaption;
    }
    // Without a template the pane keeps the rectangle it was made with.
    TestPane plain;
    ASSERT_TRUE(plain.Make(frame.Frame(), 4402, CRect(0, 0, 40, 30)));
    EXPECT_EQ(CRect(0, 0, 40, 30), plain.m_rectSavedDockedRect);
}
