// CButtonAppearanceDlg: "按钮外观", how one toolbar button or menu item looks:
// image only, text only or both; its command's default image or one of the
// application's user images; and its text. New user images are drawn, and
// existing ones edited, in the image editor. Nothing reaches the button before
// OK; a new or edited user image goes into the user image strip at once.
#pragma once
#include "CButtonsList.h"
#include "CQelPButton.h"
#include "CQelPDialog.h"
#include "CQelPEdit.h"
#include "CQelPStatic.h"

class CQelPToolbarButton;
class CQelPToolBarImages;
class CQelPUserTool;

class CButtonAppearanceDlg : public CQelPDialog {
public:
    CButtonAppearanceDlg(CQelPToolbarButton* pButton, CQelPToolBarImages* pImages, CQelPToolBarImages* pImagesScaled,
                         CWnd* pParent, int iStartImage, BOOL bMenuMode);
    ~CButtonAppearanceDlg() override;

    CQelPButton m_wndDefaultImageArea;
    CQelPButton m_wndUserImageArea;
    CQelPStatic m_wndDefaultImage;
    CQelPEdit m_wndButtonText;
    CQelPButton m_wndAddImage;
    CButtonsList m_wndButtonList;
    CQelPButton m_wndEditImage;
    CString m_strButtonText;
    CString m_strButtonDescr;

    int GetImageIndex() const { return m_iImage; }
    BOOL IsUserImageChosen() const { return m_bUserButton; }
    CRect GetPreviewRect() const { return m_rectDefaultImage; }

    afx_msg void OnDefaultImage();
    afx_msg void OnUserImage();
    afx_msg void OnImageOnly();
    afx_msg void OnTextOnly();
    afx_msg void OnImageAndText();
    afx_msg void OnUserImageSelected();
    afx_msg void OnNewImage();
    afx_msg void OnEditImage();
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    void EnableControls();
    void FillUserImageList();
    // The default image of the command in the toolbars' map, -1 when none.
    int DefaultImageOfCommand() const;
    // The editor on a bitmap: through the open customization sheet, else on
    // its own. TRUE when the user left it with OK.
    BOOL RunEditor(CBitmap& bitmap, int nBitsPerPixel);
    void ShowMessage(UINT uiId, BOOL bThemedBox);
    // After an image changed: the resampled copy follows the strip.
    void RefreshScaledImages();

    CQelPToolbarButton* m_pButton;        // edited (not owned)
    CQelPToolBarImages* m_pImages;        // the user image strip (not owned), may be NULL
    CQelPToolBarImages* m_pImagesScaled;  // its copy resampled to the DPI scale (not owned), may be NULL
    int m_iStartImage;                    // first user image the list offers
    CObList m_Buttons;                    // one plain button per listed user image (owned)
    int m_iImage;                         // the image that will be used
    BOOL m_bImage;                        // show the image
    BOOL m_bText;                         // show the text
    BOOL m_bMenuMode;                     // the button sits on a text-only bar
    BOOL m_bUserButton;                   // the user image is the chosen one
    CRect m_rectDefaultImage;             // preview, dialog client coordinates
    CString m_strAccel;                   // the text after the button text's first tab
    CQelPUserTool* m_pUserTool;           // the tool of the command, NULL when none
};
