// The prompt an editable combo box button's edit paints while it is empty and
// unfocused: on a glass bar it goes through the look's glass text, elsewhere
// it is plain text.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace combo_edit_prompt {

// A visible bar with one editable combo of command 410 and a prompt.
struct PromptCombo {
    TestWindow host{0, true};
    CQelPToolBar bar;
    CQelPToolbarComboBoxButton* button = nullptr;
    PromptCombo() {
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 11));
        bar.MoveWindow(0, 0, 400, 40);
        bar.InsertButton(new CQelPToolbarComboBoxButton(410, -1, CBS_DROPDOWN));
        bar.AdjustLayout();
        button = DYNAMIC_DOWNCAST(CQelPToolbarComboBoxButton, bar.GetButton(0));
        if (button != nullptr) button->SetPrompt(L"Find");
    }
};

}  // namespace combo_edit_prompt

using namespace combo_edit_prompt;

TEST(ComboEditPrompt, OnGlassThePromptIsDrawnAsGlassTextElsewhereAsPlainText) {
    ToolbarTestState state;
    RecordingLookScope look;
    struct Case {
        BOOL onGlass;
        int glassTexts;
    } cases[] = {{TRUE, 1}, {FALSE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onGlass);
        PromptCombo combo;
        ASSERT_NE(nullptr, combo.button);
        CEdit* edit = combo.button->GetEditCtrl();
        ASSERT_NE(nullptr, edit);
        ASSERT_TRUE(edit->IsWindowVisible());
        combo.button->SetControlAero(c.onGlass);
        ::SetFocus(combo.host.Hwnd());
        ASSERT_NE(edit->GetSafeHwnd(), ::GetFocus());
        look.ClearLog();
        edit->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(c.glassTexts, look.Count(QelVMSlot_DrawTextOnGlass));
    }
}
