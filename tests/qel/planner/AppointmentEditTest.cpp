// In-place editing of an appointment's description in a window.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPAppointment.h"
#include "CQelPAppointmentEdit.h"
#include "MessagePump.h"
#include "PlannerTestDates.h"
#include "TestWindow.h"

namespace {

class AppointmentEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_.SetSelected(TRUE);
        app_.SetRectEdit(CRect(10, 10, 200, 30));
        host_.SetFocus();
    }

    // Begins editing and types `text` into the editor.
    CWnd* BeginAndType(const wchar_t* text) {
        EXPECT_TRUE(app_.BeginEdit(&host_));
        CWnd* pEdit = app_.GetEditControl();
        EXPECT_NE(nullptr, pEdit);
        if (pEdit != NULL) pEdit->SetWindowText(text);
        return pEdit;
    }

    // Hands a key press to the editor as the message loop would.
    BOOL PressKey(CWnd* pEdit, WPARAM key) {
        MSG msg = {pEdit->GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
        return pEdit->PreTranslateMessage(&msg);
    }

    PopupHost host_;
    CQelPAppointment app_{At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"Review"};
};

TEST_F(AppointmentEditTest, EditorIsAChildWithIdTwoHoldingTheDescription) {
    ASSERT_TRUE(app_.BeginEdit(&host_));
    CWnd* pEdit = app_.GetEditControl();
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(2, pEdit->GetDlgCtrlID());
    EXPECT_EQ(host_.GetSafeHwnd(), ::GetParent(pEdit->GetSafeHwnd()));
    EXPECT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
    CString text;
    pEdit->GetWindowText(text);
    EXPECT_EQ(L"Review", text);
    CRect rect;
    pEdit->GetWindowRect(&rect);
    host_.ScreenToClient(&rect);
    EXPECT_EQ(CRect(10, 10, 200, 30), rect);
    EXPECT_FALSE(pEdit->GetStyle() & ES_MULTILINE);
    EXPECT_FALSE(app_.BeginEdit(&host_));  // one editor at a time
}

TEST_F(AppointmentEditTest, EditingNeedsASelectedAppointmentAndAnOwner) {
    EXPECT_FALSE(app_.BeginEdit(NULL));
    app_.SetSelected(FALSE);
    EXPECT_FALSE(app_.BeginEdit(&host_));
    EXPECT_EQ(nullptr, app_.GetEditControl());
    EXPECT_FALSE(app_.EndEdit(FALSE));
}

TEST_F(AppointmentEditTest, EscapeKeepsTheDescription) {
    CWnd* pEdit = BeginAndType(L"Changed");
    EXPECT_TRUE(PressKey(pEdit, VK_ESCAPE));
    EXPECT_EQ(L"Review", app_.GetDescription());
    EXPECT_EQ(nullptr, app_.GetEditControl());
    EXPECT_EQ(host_.GetSafeHwnd(), ::GetFocus());
}

TEST_F(AppointmentEditTest, ReturnAndTabApplyTheText) {
    for (WPARAM key : {VK_RETURN, VK_TAB}) {
        CWnd* pEdit = BeginAndType(key == VK_RETURN ? L"By Return" : L"By Tab");
        EXPECT_TRUE(PressKey(pEdit, key));
        EXPECT_EQ(key == VK_RETURN ? L"By Return" : L"By Tab", app_.GetDescription());
        EXPECT_EQ(nullptr, app_.GetEditControl());
    }
}

TEST_F(AppointmentEditTest, OtherKeysGoToTheEditor) {
    CWnd* pEdit = BeginAndType(L"Typing");
    EXPECT_FALSE(PressKey(pEdit, 'A'));
    EXPECT_NE(nullptr, app_.GetEditControl());
}

TEST_F(AppointmentEditTest, LosingTheFocusAppliesTheText) {
    BeginAndType(L"Applied on leaving");
    host_.SetFocus();
    FlushEvents();
    EXPECT_EQ(L"Applied on leaving", app_.GetDescription());
    EXPECT_EQ(nullptr, app_.GetEditControl());
}

TEST_F(AppointmentEditTest, AnEditedOccurrenceBecomesAnException) {
    CQelPAppointment master(At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"Standup");
    master.SetRecurrenceID(1);
    CQelPAppointment* pOccurrence = CQelPAppointment::CreateRecurrenceClone(&master, At(2024, 3, 5));
    ASSERT_NE(nullptr, pOccurrence);
    pOccurrence->SetSelected(TRUE);
    pOccurrence->SetRectEdit(CRect(0, 0, 100, 20));
    ASSERT_TRUE(pOccurrence->BeginEdit(&host_));
    pOccurrence->GetEditControl()->SetWindowText(L"Moved standup");
    EXPECT_TRUE(pOccurrence->EndEdit(FALSE));
    EXPECT_EQ(L"Moved standup", pOccurrence->GetDescription());
    EXPECT_TRUE(pOccurrence->IsRecurrenceException());
    delete pOccurrence;
}

TEST_F(AppointmentEditTest, AnUnchangedTextLeavesAnOccurrenceAsItWas) {
    CQelPAppointment master(At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"Standup");
    master.SetRecurrenceID(1);
    CQelPAppointment* pOccurrence = CQelPAppointment::CreateRecurrenceClone(&master, At(2024, 3, 5));
    pOccurrence->SetSelected(TRUE);
    ASSERT_TRUE(pOccurrence->BeginEdit(&host_));
    EXPECT_TRUE(pOccurrence->EndEdit(FALSE));
    EXPECT_FALSE(pOccurrence->IsRecurrenceException());
    delete pOccurrence;
}

// The appointment's destruction closes an open editor without applying it.
TEST_F(AppointmentEditTest, DestroyingTheAppointmentClosesItsEditor) {
    CQelPAppointment* pApp = new CQelPAppointment(At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"Gone");
    pApp->SetSelected(TRUE);
    ASSERT_TRUE(pApp->BeginEdit(&host_));
    HWND hEdit = pApp->GetEditControl()->GetSafeHwnd();
    delete pApp;
    EXPECT_FALSE(::IsWindow(hEdit));
    FlushEvents();
}

}  // namespace
