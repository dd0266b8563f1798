// The button appearance dialog.
#include <algorithm>

#include "CButtonAppearanceDlg.h"
#include "CQelPCommandManager.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPImageEditDlg.h"
#include "CQelPLocalResource.h"
#include "CQelPMessageBox.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "QelCustomizeCommon.h"
#include "QelGlobalData.h"
#include "QelImagePassState.h"
#include "qel/QelCustomizeResources.h"
#include "qel/QelLibraryStrings.h"

BEGIN_MESSAGE_MAP(CButtonAppearanceDlg, CQelPDialog)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_QELP_APPEARANCE_DEFAULT_IMAGE, &CButtonAppearanceDlg::OnDefaultImage)
    ON_BN_CLICKED(IDC_QELP_APPEARANCE_USER_IMAGE, &CButtonAppearanceDlg::OnUserImage)
    ON_BN_CLICKED(IDC_QELP_APPEARANCE_IMAGE_ONLY, &CButtonAppearanceDlg::OnImageOnly)
    ON_BN_CLICKED(IDC_QELP_APPEARANCE_TEXT_ONLY, &CButtonAppearanceDlg::OnTextOnly)
    ON_BN_CLICKED(IDC_QELP_APPEARANCE_IMAGE_TEXT, &CButtonAppearanceDlg::OnImageAndText)
    ON_BN_CLICKED(IDC_QELP_APPEARANCE_IMAGES, &CButtonAppearanceDlg::OnUserImageSelected)
    ON_BN_CLICKED(IDC_QELP_APPEARANCE_NEW_IMAGE, &CButtonAppearanceDlg::OnNewImage)
    ON_BN_CLICKED(IDC_QELP_APPEARANCE_EDIT_IMAGE, &CButtonAppearanceDlg::OnEditImage)
END_MESSAGE_MAP()

CButtonAppearanceDlg::CButtonAppearanceDlg(CQelPToolbarButton* pButton, CQelPToolBarImages* pImages,
                                           CQelPToolBarImages* pImagesScaled, CWnd* pParent, int iStartImage,
                                           BOOL bMenuMode)
    : CQelPDialog(IDD_QELP_BUTTON_APPEARANCE, pParent),
      m_pButton(pButton),
      m_pImages(pImages),
      m_pImagesScaled(pImagesScaled),
      m_iStartImage(iStartImage),
      m_Buttons(10),
      m_iImage(-1),
      m_bImage(FALSE),
      m_bText(FALSE),
      m_bMenuMode(bMenuMode),
      m_bUserButton(FALSE),
      m_rectDefaultImage(0, 0, 0, 0),
      m_pUserTool(NULL) {
    UseLibraryResources = TRUE;
    EnableThemedDrawing(g_QelGlobalData.bThemedBuiltInDialogs, TRUE);
    if (g_pUserToolsManager != NULL) m_pUserTool = g_pUserToolsManager->FindTool(m_pButton->m_nID);
    m_bUserButton = m_pButton->m_bUserButton || (m_pUserTool == NULL && DefaultImageOfCommand() < 0);
    m_iImage = m_pButton->m_bUserButton ? m_pButton->m_iUserImage : m_pButton->m_iImage;
    m_bImage = m_pButton->m_bImage;
    if (m_bMenuMode && GetCommandManager() != NULL && GetCommandManager()->IsCommandWithoutImage(m_pButton->m_nID))
        m_bImage = FALSE;
    m_bText = m_bMenuMode ? TRUE : (m_pButton->m_bTextBelow ? TRUE : m_pButton->m_bText);
}

CButtonAppearanceDlg::~CButtonAppearanceDlg() {
    while (!m_Buttons.IsEmpty()) delete m_Buttons.RemoveHead();
}

int CButtonAppearanceDlg::DefaultImageOfCommand() const { return CQelPToolBar::GetDefaultImage(m_pButton->m_nID); }

void CButtonAppearanceDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_APPEARANCE_DEFAULT_IMAGE, m_wndDefaultImageArea);
    DDX_Control(pDX, IDC_QELP_APPEARANCE_USER_IMAGE, m_wndUserImageArea);
    DDX_Control(pDX, IDC_QELP_APPEARANCE_PREVIEW, m_wndDefaultImage);
    DDX_Control(pDX, IDC_QELP_APPEARANCE_TEXT, m_wndButtonText);
    DDX_Control(pDX, IDC_QELP_APPEARANCE_NEW_IMAGE, m_wndAddImage);
    DDX_Control(pDX, IDC_QELP_APPEARANCE_IMAGES, m_wndButtonList);
    DDX_Control(pDX, IDC_QELP_APPEARANCE_EDIT_IMAGE, m_wndEditImage);
    DDX_Text(pDX, IDC_QELP_APPEARANCE_TEXT, m_strButtonText);
    DDX_Text(pDX, IDC_QELP_APPEARANCE_DESCRIPTION, m_strButtonDescr);
}

BOOL CButtonAppearanceDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);

    if (m_pImages != NULL) {
        // Emptying the list reports "no selection": the button's image is kept.
        const int iImage = m_iImage;
        m_wndButtonList.SetImages(m_pImagesScaled != NULL && m_pImagesScaled->GetCount() > 0 ? m_pImagesScaled
                                                                                             : m_pImages);
        FillUserImageList();
        m_iImage = iImage;
        m_wndButtonList.SelectButton(m_iImage);
    } else {
        m_wndButtonList.EnableWindow(FALSE);
        m_wndUserImageArea.EnableWindow(FALSE);
        if (m_iImage < 0) {
            GetDlgItem(IDC_QELP_APPEARANCE_IMAGE_ONLY)->EnableWindow(FALSE);
            GetDlgItem(IDC_QELP_APPEARANCE_IMAGE_TEXT)->EnableWindow(FALSE);
        }
    }
    if (m_bUserButton && !m_pButton->m_bLocked)
        CheckDlgButton(IDC_QELP_APPEARANCE_USER_IMAGE, BST_CHECKED);
    else
        CheckDlgButton(IDC_QELP_APPEARANCE_DEFAULT_IMAGE, BST_CHECKED);

    if (m_bImage) {
        CheckDlgButton(m_bText ? IDC_QELP_APPEARANCE_IMAGE_TEXT : IDC_QELP_APPEARANCE_IMAGE_ONLY, BST_CHECKED);
    } else {
        CheckDlgButton(IDC_QELP_APPEARANCE_TEXT_ONLY, BST_CHECKED);
        m_bText = TRUE;
        m_wndButtonList.EnableWindow(FALSE);
    }

    const int iTab = m_pButton->m_strText.Find(L'\t');
    if (iTab >= 0) {
        m_strButtonText = m_pButton->m_strText.Left(iTab);
        m_strAccel = m_pButton->m_strText.Mid(iTab + 1);
    } else {
        m_strButtonText = m_pButton->m_strText;
    }

    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL) pFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->GetMessageString(m_pButton->m_nID, m_strButtonDescr);

    if (m_bMenuMode || m_pButton->m_bTextBelow) GetDlgItem(IDC_QELP_APPEARANCE_IMAGE_ONLY)->EnableWindow(FALSE);

    m_wndDefaultImage.GetClientRect(&m_rectDefaultImage);
    m_wndDefaultImage.MapWindowPoints(this, &m_rectDefaultImage);
    // At most 16 x 16, and no larger than the toolbars' images.
    CSize sizeImage = CQelPToolBar::GetGlobalImages().GetImageSize();
    sizeImage = CSize(std::min(16L, sizeImage.cx > 0 ? sizeImage.cx : 16L),
                      std::min(16L, sizeImage.cy > 0 ? sizeImage.cy : 16L));
    sizeImage = g_QelGlobalUtils.ScaleSizeByDPI(sizeImage);
    m_rectDefaultImage.right = m_rectDefaultImage.left + sizeImage.cx;
    m_rectDefaultImage.bottom = m_rectDefaultImage.top + sizeImage.cy;

    EnableControls();
    UpdateData(FALSE);
    return TRUE;
}

void CButtonAppearanceDlg::EnableControls() {
    const BOOL bLocked = m_pButton->m_bLocked;
    const BOOL bReadOnly = m_pImages != NULL && m_pImages->IsReadOnly();
    m_wndButtonText.EnableWindow(m_bText && !(m_bMenuMode && m_pUserTool != NULL));
    const BOOL bList = m_bImage && m_pImages != NULL && m_bUserButton && !bLocked;
    m_wndButtonList.EnableWindow(bList);
    m_wndAddImage.EnableWindow(bList && !bReadOnly);
    m_wndEditImage.EnableWindow(bList && !bReadOnly && m_iImage >= 0);
    m_wndUserImageArea.EnableWindow(m_bImage && m_pImages != NULL && !bLocked);
    m_wndDefaultImageArea.EnableWindow(m_pUserTool != NULL || (m_bImage && DefaultImageOfCommand() >= 0 && !bLocked));
    InvalidateRect(m_rectDefaultImage);
    UpdateWindow();
}

void CButtonAppearanceDlg::FillUserImageList() {
    const int iImage = m_iImage;
    m_wndButtonList.RemoveButtons();
    m_iImage = iImage;
    while (!m_Buttons.IsEmpty()) delete m_Buttons.RemoveHead();
    if (m_pImages == NULL) return;
    for (int i = m_iStartImage; i < m_pImages->GetCount(); ++i) {
        CQelPToolbarButton* pButton = new CQelPToolbarButton;
        pButton->m_bUserButton = TRUE;
        pButton->m_iUserImage = i;
        m_wndButtonList.AddButton(pButton);
        m_Buttons.AddTail(pButton);
    }
    m_wndButtonList.Invalidate();
}

void CButtonAppearanceDlg::OnDefaultImage() {
    m_iImage = m_pButton->m_bUserButton ? m_pButton->m_iUserImage : m_pButton->m_iImage;
    m_bUserButton = FALSE;
    CheckDlgButton(IDC_QELP_APPEARANCE_USER_IMAGE, BST_UNCHECKED);
    EnableControls();
}

void CButtonAppearanceDlg::OnUserImage() {
    m_iImage = -1;
    m_bUserButton = TRUE;
    CheckDlgButton(IDC_QELP_APPEARANCE_DEFAULT_IMAGE, BST_UNCHECKED);
    EnableControls();
    m_wndButtonList.SelectButton(-1);
}

void CButtonAppearanceDlg::OnImageOnly() {
    m_bImage = TRUE;
    m_bText = FALSE;
    EnableControls();
}

void CButtonAppearanceDlg::OnTextOnly() {
    m_bImage = FALSE;
    m_bText = TRUE;
    EnableControls();
}

void CButtonAppearanceDlg::OnImageAndText() {
    m_bImage = TRUE;
    m_bText = TRUE;
    EnableControls();
}

void CButtonAppearanceDlg::OnUserImageSelected() {
    CQelPToolbarButton* pSel = m_wndButtonList.GetSelectedButton();
    m_iImage = pSel != NULL ? pSel->GetImage() : -1;
    m_wndEditImage.EnableWindow(m_iImage >= 0 && m_pImages != NULL && !m_pImages->IsReadOnly());
}

BOOL CButtonAppearanceDlg::RunEditor(CBitmap& bitmap, int nBitsPerPixel) {
    if (QelCustomizeSheet != NULL) return QelCustomizeSheet->EditToolbarImage(this, bitmap, nBitsPerPixel);
    CQelPImageEditDlg dlg(&bitmap, this, nBitsPerPixel);
    return dlg.DoModal() == IDOK;
}

void CButtonAppearanceDlg::ShowMessage(UINT uiId, BOOL bThemedBox) {
    const CString str = QelCustomizeString(uiId);
    if (!bThemedBox)
        AfxMessageBox(str);
    else if (IsThemedDrawingEnabled())
        ShowMessageBox(GetSafeHwnd(), str, NULL, MB_OK);
    else
        MessageBox(str, NULL, MB_OK);
}

void CButtonAppearanceDlg::RefreshScaledImages() {
    const double dblScale = g_QelGlobalData.GetRibbonImageScale();
    if (m_pImagesScaled == NULL || m_pImagesScaled->GetCount() == 0 || dblScale == 1.0) return;
    m_pImages->CopyTo(*m_pImagesScaled);
    m_pImagesScaled->ResampleImages(dblScale);
}

void CButtonAppearanceDlg::OnNewImage() {
    if (m_pImages == NULL) return;
    CQelPLocalResource scope;
    try {
        const CSize sizeImage = m_pImages->GetImageSize();
        const int nBits = m_pImages->GetBitsPerPixel();
        CBitmap bitmap;
        if (!QelCreateUserImageBitmap(bitmap, sizeImage, nBits, this)) {
            // A 32-bit image that cannot be made ends quietly.
            if (nBits != 32) ShowMessage(IDS_QELP_CANT_CREATE_IMAGE, FALSE);
            return;
        }
        const CRect rectImage(CPoint(0, 0), sizeImage);
        {
            CDC dcMem;
            dcMem.CreateCompatibleDC(NULL);
            CBitmap* pOld = dcMem.SelectObject(&bitmap);
            dcMem.FillRect(rectImage, &g_QelGlobalData.brBtnFace);
            if (nBits == 32) CQelPDrawManager(dcMem).FillAlpha(rectImage, 255);
            dcMem.SelectObject(pOld);
        }
        if (!RunEditor(bitmap, nBits)) return;
        if (nBits == 32) {
            CQelPDrawManager::SetBitmapAlpha((HBITMAP)bitmap.GetSafeHandle(), rectImage, 255);
            CQelPDrawManager::MakeBitmapColorTransparent((HBITMAP)bitmap.GetSafeHandle(), rectImage,
                                                         g_QelGlobalData.clrBtnFace);
        }
        const int iNew = m_pImages->AddImage((HBITMAP)bitmap.GetSafeHandle(), FALSE);
        if (iNew < 0) {
            ShowMessage(IDS_QELP_CANT_CREATE_IMAGE, FALSE);
            return;
        }
        RefreshScaledImages();
        FillUserImageList();
        m_wndButtonList.SelectButton(iNew);
        OnUserImageSelected();
    } catch (...) {
        ShowMessage(IDS_QELP_TOOLBAR_INTERNAL_ERROR, FALSE);
    }
}

void CButtonAppearanceDlg::OnEditImage() {
    if (m_pImages == NULL || m_iImage < 0) return;
    CQelPLocalResource scope;
    // The strip draws the image on silver; its own transparent colour comes
    // back on every path.
    struct TransparentSwitch {
        CQelPToolBarImages* pImages;
        COLORREF clrOld;
        explicit TransparentSwitch(CQelPToolBarImages* p)
            : pImages(p), clrOld(p->SetTransparentColor(RGB(192, 192, 192))) {}
        ~TransparentSwitch() { Restore(); }
        void Restore() {
            if (pImages == NULL) return;
            pImages->SetTransparentColor(clrOld);
            pImages = NULL;
        }
    };
    try {
        const CSize sizeImage = m_pImages->GetImageSize();
        const int nBits = m_pImages->GetBitsPerPixel();
        const CRect rectImage(CPoint(0, 0), sizeImage);
        CBitmap bitmap;
        {
            TransparentSwitch transparent(m_pImages);
            if (!QelCreateUserImageBitmap(bitmap, sizeImage, nBits, this)) return;
            CDC dcMem;
            dcMem.CreateCompatibleDC(NULL);
            CBitmap* pOld = dcMem.SelectObject(&bitmap);
            dcMem.FillSolidRect(rectImage, RGB(192, 192, 192));
            if (nBits == 32) CQelPDrawManager(dcMem).FillAlpha(rectImage, 255);
            QelImagePassState ps;
            const BOOL bDrawn = m_pImages->PrepareDrawImage(ps);
            if (bDrawn) {
                m_pImages->Draw(&dcMem, 0, 0, m_iImage);
                m_pImages->EndDrawImage(ps);
            }
            dcMem.SelectObject(pOld);
            if (!bDrawn) return;
        }
        if (!RunEditor(bitmap, nBits)) return;
        if (nBits == 32) {
            CQelPDrawManager::SetBitmapAlpha((HBITMAP)bitmap.GetSafeHandle(), rectImage, 255);
            CQelPDrawManager::MakeBitmapColorTransparent((HBITMAP)bitmap.GetSafeHandle(), rectImage,
                                                         RGB(192, 192, 192));
        }
        m_pImages->UpdateImage(m_iImage, (HBITMAP)bitmap.GetSafeHandle());
        RefreshScaledImages();
        m_wndButtonList.Invalidate();
    } catch (...) {
        ShowMessage(IDS_QELP_TOOLBAR_INTERNAL_ERROR, FALSE);
    }
}

void CButtonAppearanceDlg::OnOK() {
    UpdateData(TRUE);
    int iImage = m_iImage;
    if (!m_bUserButton) iImage = m_pUserTool != NULL ? 0 : DefaultImageOfCommand();
    if (m_bImage && iImage < 0) {
        ShowMessage(IDS_QELP_IMAGE_REQUIRED, TRUE);
        m_wndButtonList.SetFocus();
        return;
    }
    if (m_bText && m_strButtonText.IsEmpty()) {
        ShowMessage(IDS_QELP_TEXT_REQUIRED, TRUE);
        m_wndButtonText.SetFocus();
        return;
    }
    if (!m_pButton->m_bTextBelow) m_pButton->m_bText = m_bText;
    if (m_bMenuMode) {
        if (GetCommandManager() != NULL) GetCommandManager()->EnableCommandImage(m_pButton->m_nID, m_bImage, iImage);
    } else {
        m_pButton->m_bImage = m_bImage;
    }
    m_pButton->m_bUserButton = m_bUserButton;
    m_pButton->SetImage(iImage);
    m_pButton->m_strText = m_strButtonText;
    if (!m_strAccel.IsEmpty()) m_pButton->m_strText += L"\t" + m_strAccel;
    CQelPDialog::OnOK();
}

void CButtonAppearanceDlg::OnPaint() {
    CPaintDC dc(this);
    if (m_pUserTool != NULL) {
        m_pUserTool->DrawToolIcon(&dc, m_rectDefaultImage);
        return;
    }
    if (m_pButton->m_bLocked) {
        const BOOL bText = m_pButton->m_bText, bImage = m_pButton->m_bImage;
        m_pButton->m_bText = FALSE;
        m_pButton->m_bImage = TRUE;
        m_pButton->OnDraw(&dc, m_rectDefaultImage, NULL, TRUE, FALSE, FALSE);
        m_pButton->m_bText = bText;
        m_pButton->m_bImage = bImage;
        return;
    }
    const int iDefault = DefaultImageOfCommand();
    CQelPToolBarImages* pImages = &CQelPToolBar::GetGlobalImages();
    if (!m_bImage || iDefault < 0 || pImages == NULL) return;
    // Images taller than 16 pixels are shrunk into the preview; others keep
    // their size.
    const CSize sizeDest =
        pImages->GetImageSize().cy > g_QelGlobalUtils.ScaleByDPI(16) ? m_rectDefaultImage.Size() : CSize(0, 0);
    QelImagePassState ps;
    if (!pImages->PrepareDrawImage(ps, sizeDest, CQelPVisualManager::GetInstance()->UsesRecoloredImages())) return;
    pImages->Draw(&dc, m_rectDefaultImage.left, m_rectDefaultImage.top, iDefault);
    pImages->EndDrawImage(ps);
}
