// The application button drawn over its application menu: the shown panel
// moves the button into the popup's coordinates, has the look draw its face
// there, draws the button, and puts its rectangle back.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "RibbonBarKit.h"

namespace {

struct FaceCall {
    CQelPRibbonButton* pButton;
    CRect rect;
};

// Records the faces drawn and where the button stood at that moment.
class FaceLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(FaceLook)
public:
    static std::vector<FaceCall>& Faces() {
        static std::vector<FaceCall> faces;
        return faces;
    }
    void OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) override {
        Faces().push_back({pButton, pButton->GetRect()});
        RecordingVisualManager::OnDrawRibbonMainPanelFrame(pDC, pButton);
    }
};
IMPLEMENT_DYNCREATE(FaceLook, RecordingVisualManager)

}  // namespace

TEST(ApplicationButtonFace, TheShownMenuDrawsTheButtonsFaceInItsOwnCoordinates) {
    RecordingLookScope look(RUNTIME_CLASS(FaceLook));
    FaceLook::Faces().clear();
    FocusedRibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonMainButton button;
    host.bar().SetApplicationButton(&button);
    const CRect rectButton(0, 0, 40, 40);
    button.SetRect(rectButton);
    CQelPRibbonMainPanel* pMain = host.bar().AddMainCategory(L"File");
    pMain->Add(new CQelPRibbonButton(0x6301, L"Open"));
    pMain->Add(new CQelPRibbonButton(0x6302, L"Save"));
    host.bar().AddCategory(L"Home");

    ASSERT_TRUE(button.ShowMainPanel());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pMenuBar = pMenu->GetPanelMenuBar();
    ASSERT_NE(nullptr, pMenuBar);
    CQelPRibbonMainPanel* pShown = DYNAMIC_DOWNCAST(CQelPRibbonMainPanel, pMenuBar->GetPanel());
    ASSERT_NE(nullptr, pShown);
    const CRect rectBefore = button.GetRect();
    ASSERT_FALSE(rectBefore.IsRectEmpty());
    FaceLook::Faces().clear();
    pMenuBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    FlushEvents();

    CRect rectExpected = rectBefore;
    host.bar().ClientToScreen(rectExpected);
    pMenuBar->ScreenToClient(rectExpected);
    ASSERT_LT(rectExpected.top, pShown->GetCommandsFrame().bottom) << "the button reaches into the popup";
    ASSERT_FALSE(FaceLook::Faces().empty());
    EXPECT_EQ(&button, FaceLook::Faces()[0].pButton);
    EXPECT_EQ(rectExpected, FaceLook::Faces()[0].rect);
    EXPECT_EQ(rectBefore, button.GetRect()) << "put back";
    button.ClosePopupMenu();
    FlushEvents();
}
