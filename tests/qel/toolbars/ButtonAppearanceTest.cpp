// The button appearance dialog: the text and its shortcut, refusals, the
// text-only bar, the user image strip's states, new and edited user images.
#include <gtest/gtest.h>
#include <vector>

#include "AfxBoxRecorder.h"
#include "CButtonAppearanceDlg.h"
#include "CQelPCommandManager.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelImagePassState.h"
#include "QelNoColor.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

const UINT kCmd = 31701;

// A strip of user images that can be made read-only.
class UserImages : public CQelPToolBarImages {
public:
    void MakeReadOnly() { m_bFileReadOnly = TRUE; }
    // A strip read from a file takes edited images.
    void MarkFromFile() { m_bFromFile = TRUE; }
};

// Two 16 x 16 user images of 32 bits: red and green.
void FillStrip(CQelPToolBarImages& strip) {
    strip.SetImageSize(CSize(16, 16));
    for (COLORREF c : {RGB(255, 0, 0), RGB(0, 255, 0)}) {
        HBITMAP h = OpaqueBitmap(16, 16, [c](int, int) { return c; });
        EXPECT_GE(strip.AddImage(h, TRUE), 0);
        ::DeleteObject(h);
    }
}

// A button that records the flags it is drawn with.
class PreviewedButton : public CQelPToolbarButton {
public:
    using CQelPToolbarButton::CQelPToolbarButton;
    int draws = 0;
    BOOL textWhileDrawn = TRUE, imageWhileDrawn = FALSE;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
                BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override {
        ++draws;
        textWhileDrawn = m_bText;
        imageWhileDrawn = m_bImage;
        CQelPToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
    }
};

// The dialog over a button, modeless in a visible host.
struct Appearance {
    ToolbarTestState state;
    BOOL themed = g_QelGlobalData.bThemedBuiltInDialogs;
    PopupHost host{0, 0, 600, 500};
    PreviewedButton button;
    UserImages user;
    CButtonAppearanceDlg* dlg = nullptr;
    AfxBoxRecorder boxes;

    Appearance() : button(kCmd, 3, L"保存(&S)\tCtrl+S") {
        g_QelGlobalData.bThemedBuiltInDialogs = FALSE;
        button.m_bText = TRUE;
        button.m_bImage = TRUE;
        FillStrip(user);
    }
    void Open(BOOL bMenuMode = FALSE, bool withUserImages = true) {
        dlg = new CButtonAppearanceDlg(&button, withUserImages ? &user : NULL, NULL, &host, 0, bMenuMode);
        ASSERT_TRUE(dlg->Create(16132, &host));
    }
    ~Appearance() {
        if (dlg) {
            dlg->DestroyWindow();
            delete dlg;
        }
        g_QelGlobalData.bThemedBuiltInDialogs = themed;
    }
    bool Enabled(UINT id) { return dlg->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    CString Text(UINT id) {
        CString s;
        dlg->GetDlgItemText(id, s);
        return s;
    }
};

TEST(ButtonAppearance, TheTextShowsTheLabelAndOkKeepsTheShortcut) {
    Appearance a;
    CQelPToolBar::m_DefaultImages.SetAt(kCmd, 3);
    ASSERT_EQ(3, CQelPToolBar::GetDefaultImage(kCmd));
    a.Open();
    EXPECT_FALSE(a.dlg->IsUserImageChosen());
    EXPECT_EQ(CString(L"保存(&S)"), a.Text(16500));
    EXPECT_TRUE(a.dlg->IsDlgButtonChecked(16507)) << "image and text";
    EXPECT_TRUE(a.dlg->IsDlgButtonChecked(16530)) << "the default image";
    a.dlg->SetDlgItemText(16500, L"存储(&V)");
    a.dlg->OnOK();
    EXPECT_EQ(0, a.boxes.count());
    EXPECT_EQ(CString(L"存储(&V)\tCtrl+S"), a.button.m_strText);
    EXPECT_EQ(3, a.button.m_iImage);
    EXPECT_FALSE(a.button.m_bUserButton);
}

TEST(ButtonAppearance, AMissingImageOrTextIsRefused) {
    Appearance a;
    a.Open();  // no default image: the user image is chosen, none selected
    a.dlg->OnUserImage();
    a.dlg->OnImageOnly();
    a.dlg->OnOK();
    ASSERT_EQ(1, a.boxes.count());
    EXPECT_EQ(CString(L"应选择一个图像!"), a.boxes.last());
    EXPECT_EQ(CString(L"保存(&S)\tCtrl+S"), a.button.m_strText) << "the button is untouched";

    a.dlg->OnTextOnly();
    a.dlg->SetDlgItemText(16500, L"");
    a.dlg->OnOK();
    ASSERT_EQ(2, a.boxes.count());
    EXPECT_EQ(CString(L"应输入文本!"), a.boxes.last());
    EXPECT_EQ(CString(L"保存(&S)\tCtrl+S"), a.button.m_strText);
}

TEST(ButtonAppearance, OnATextOnlyBarTextOnlyPutsTheCommandInTheNoImageList) {
    Appearance a;
    CQelPToolBar::m_DefaultImages.SetAt(kCmd, 1);
    a.Open(TRUE);
    EXPECT_FALSE(a.Enabled(16505)) << "image only";
    a.dlg->CheckDlgButton(16507, BST_UNCHECKED);
    a.dlg->CheckDlgButton(16506, BST_CHECKED);
    a.dlg->OnTextOnly();
    a.dlg->OnOK();
    EXPECT_EQ(0, a.boxes.count());
    EXPECT_TRUE(GetCommandManager()->IsCommandWithoutImage(kCmd));
    GetCommandManager()->EnableCommandImage(kCmd, TRUE);
}

TEST(ButtonAppearance, TheUserImageControlsFollowTheStrip) {
    {
        Appearance a;
        a.Open(FALSE, false);
        EXPECT_FALSE(a.Enabled(16529)) << "no strip: no user image radio";
        EXPECT_FALSE(a.Enabled(16508));
    }
    {
        Appearance a;
        a.user.MakeReadOnly();
        a.Open();
        a.dlg->OnUserImage();
        EXPECT_TRUE(a.Enabled(16508));
        EXPECT_FALSE(a.Enabled(16509)) << "read-only: no New";
        EXPECT_FALSE(a.Enabled(16510)) << "read-only: no Edit";
    }
    {
        Appearance a;
        a.Open();
        a.dlg->OnUserImage();
        EXPECT_TRUE(a.Enabled(16509));
        EXPECT_FALSE(a.Enabled(16510)) << "no image selected yet";
        EXPECT_EQ(2, a.dlg->m_wndButtonList.GetCount());
        a.dlg->m_wndButtonList.SelectButton(1);
        a.dlg->OnUserImageSelected();
        EXPECT_EQ(1, a.dlg->GetImageIndex());
        EXPECT_TRUE(a.Enabled(16510));
    }
}

// A customization sheet whose editor is a recording stand-in.
class EditorSheet : public CQelPToolbarCustomize {
public:
    EditorSheet() : CQelPToolbarCustomize(NULL) {}
    int runs = 0;
    BOOL answer = TRUE;
    uint32_t firstPixel = 0;        // the raw word the editor got at (0, 0)
    COLORREF stripTransparent = 0;  // the strip's transparent colour while it ran
    CQelPToolBarImages* strip = nullptr;
    COLORREF paint = QelNoColor;  // painted over the whole image before OK
    BOOL EditToolbarImage(CWnd*, CBitmap& bitmap, int) override {
        ++runs;
        DIBSECTION ds = {};
        if (::GetObjectW(bitmap.GetSafeHandle(), sizeof(ds), &ds) == sizeof(ds) && ds.dsBm.bmBits)
            firstPixel = *(uint32_t*)ds.dsBm.bmBits;
        if (strip) stripTransparent = strip->GetTransparentColor();
        if (paint != QelNoColor) {
            CDC dc;
            dc.CreateCompatibleDC(NULL);
            CBitmap* old = dc.SelectObject(&bitmap);
            dc.FillSolidRect(0, 0, 16, 16, paint);
            dc.SelectObject(old);
        }
        return answer;
    }
};

// The sheet is the open customization sheet for the scope.
struct CustomizeModeScope {
    CQelPToolbarCustomize* saved = QelCustomizeSheet;
    explicit CustomizeModeScope(CQelPToolbarCustomize* p) { QelCustomizeSheet = p; }
    ~CustomizeModeScope() { QelCustomizeSheet = saved; }
};

TEST(ButtonAppearance, ANewImageStartsFaceFilledOpaqueAndIsAppendedAfterOk) {
    Appearance a;
    a.Open();
    EditorSheet sheet;
    CustomizeModeScope mode(&sheet);
    a.dlg->OnUserImage();
    a.dlg->OnNewImage();
    ASSERT_EQ(1, sheet.runs);
    const COLORREF face = g_QelGlobalData.clrBtnFace;
    EXPECT_EQ(0xFF000000u | (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face), sheet.firstPixel);
    ASSERT_EQ(3, a.user.GetCount());
    EXPECT_EQ(2, a.dlg->GetImageIndex()) << "the new image is selected";
    EXPECT_EQ(3, a.dlg->m_wndButtonList.GetCount());

    sheet.answer = FALSE;  // cancelled in the editor: nothing added
    a.dlg->OnNewImage();
    EXPECT_EQ(3, a.user.GetCount());
}

TEST(ButtonAppearance, EditPutsTheStripsTransparentColourBackOnEveryPath) {
    for (BOOL answer : {TRUE, FALSE}) {
        Appearance a;
        a.user.MarkFromFile();
        a.user.SetTransparentColor(RGB(255, 0, 255));
        a.Open();
        EditorSheet sheet;
        sheet.strip = &a.user;
        sheet.answer = answer;
        sheet.paint = RGB(0, 0, 255);
        CustomizeModeScope mode(&sheet);
        a.dlg->OnUserImage();
        a.dlg->m_wndButtonList.SelectButton(0);
        a.dlg->OnUserImageSelected();
        a.dlg->OnEditImage();
        ASSERT_EQ(1, sheet.runs);
        EXPECT_EQ(RGB(255, 0, 255), sheet.stripTransparent) << "back before the editor runs";
        EXPECT_EQ(RGB(255, 0, 255), a.user.GetTransparentColor()) << answer;
        EXPECT_EQ(2, a.user.GetCount());
        // OK writes the edited image into the strip; Cancel leaves it.
        DibCanvas canvas(16, 16, RGB(255, 255, 255));
        QelImagePassState ps;
        ASSERT_TRUE(a.user.PrepareDrawImage(ps));
        a.user.Draw(&canvas.cdc(), 0, 0, 0);
        a.user.EndDrawImage(ps);
        EXPECT_EQ(answer ? RGB(0, 0, 255) : RGB(255, 0, 0), canvas.Pixel(8, 8)) << answer;
    }
}

TEST(ButtonAppearance, ALockedButtonPreviewsItself) {
    Appearance a;
    a.button.m_bLocked = TRUE;
    a.Open();
    EXPECT_TRUE(a.dlg->IsDlgButtonChecked(16530)) << "a locked button keeps its own image";
    a.dlg->ShowWindow(SW_SHOWNOACTIVATE);
    a.dlg->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_GT(a.button.draws, 0) << "the preview draws the button";
    EXPECT_FALSE(a.button.textWhileDrawn) << "image only";
    EXPECT_TRUE(a.button.imageWhileDrawn);
    EXPECT_TRUE(a.button.m_bText) << "the flags come back after the preview";
    EXPECT_TRUE(a.button.m_bImage);
}

}  // namespace
