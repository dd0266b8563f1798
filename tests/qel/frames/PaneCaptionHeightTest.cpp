// The height of a docked pane's own caption: none while the pane is shown as
// a tabbed document.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>

#include "CQelPDockingControlBar.h"
#include "PaneFixture.h"

namespace {

TEST(PaneCaptionHeight, APaneShownAsATabbedDocumentHasNoCaptionOfItsOwn) {
    DockingFrame frame{FALSE};
    struct Case {
        BOOL bTabbedDocument;
        bool bHeight;
    } cases[] = {{FALSE, true}, {TRUE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bTabbedDocument);
        auto pane = std::make_unique<TestPane>();
        ASSERT_TRUE(pane->Make(frame.Frame(), 700, CRect(0, 0, 150, 200), TRUE));
        ASSERT_TRUE(pane->DockToFrameWindow(CBRS_ALIGN_LEFT));
        pane->m_bTabbedDocument = c.bTabbedDocument;
        EXPECT_EQ(c.bHeight, pane->GetCaptionHeight() > 0);
        pane->m_bTabbedDocument = FALSE;
    }
}

}  // namespace
