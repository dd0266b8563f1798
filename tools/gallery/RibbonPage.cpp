// The ribbon page: a ribbon frame as an application builds it. The Home
// category has a Clipboard panel of one large and three small buttons, an
// Edit panel, and a Styles panel with a gallery of rule colours; View is a
// plain second category; Design belongs to the "Table Tools" context. The
// application button opens the backstage view (Info and Print pages, Save
// and Close commands); the quick access toolbar holds Save, Undo and Redo.
#include <memory>

#include "CQelPDialog.h"
#include "CQelPRibbonBackstageViewItemForm.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "GalleryPage.h"
#include "QelGlobalData.h"
#include "resource.h"

namespace {

const UINT kRibbonId = 0xE803;
const UINT kStylesGallery = 0x4301;
const UINT kTableContext = 5;
// The images of gallery_small.bmp and gallery_large.bmp.
enum Image { ImgNew, ImgOpen, ImgSave, ImgPrint, ImgCut, ImgCopy, ImgPaste, ImgUndo, ImgRedo, ImgFind };

// The gallery of rule colours: owner-drawn swatches.
class RuleColourGallery : public CQelPRibbonPaletteButton {
    DECLARE_DYNCREATE(RuleColourGallery)
public:
    RuleColourGallery() {}
    RuleColourGallery(UINT nID, LPCTSTR lpszText, int nSmall, int nLarge)
        : CQelPRibbonPaletteButton(nID, lpszText, nSmall, nLarge) {
        SetOwnerDraw(TRUE);
        GetImages().SetImageSize(CSize(40, 40));
        SetItemCount(kColours);
        SetIconsInRow(4);
    }
    void DrawItem(CDC* pDC, CRect rect, int nIndex, CQelPRibbonPaletteIcon* /*pIcon*/, COLORREF /*clrText*/) override {
        static const COLORREF colours[kColours] = {RGB(200, 40, 40),  RGB(230, 120, 30), RGB(230, 190, 30),
                                                   RGB(60, 160, 70),  RGB(40, 150, 160), RGB(40, 90, 190),
                                                   RGB(110, 60, 170), RGB(120, 120, 120)};
        if (nIndex < 0 || nIndex >= kColours) return;
        rect.DeflateRect(4, 4);
        pDC->FillSolidRect(rect, RGB(90, 90, 90));
        rect.DeflateRect(1, 1);
        pDC->FillSolidRect(rect, colours[nIndex]);
    }

private:
    static const int kColours = 8;
};
IMPLEMENT_DYNCREATE(RuleColourGallery, CQelPRibbonPaletteButton)

// The backstage category: one backstage view panel that the application
// fills with its pages and commands.
class BackstageCategory : public CQelPRibbonCategory {
public:
    explicit BackstageCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, _T("File")) {
        m_pPanel = new CQelPRibbonBackstageViewPanel;
        m_pPanel->SetParentCategory(this);
        m_arPanels.Add(m_pPanel);
    }
    CQelPRibbonBackstageViewPanel* Panel() const { return m_pPanel; }

private:
    CQelPRibbonBackstageViewPanel* m_pPanel;
};

class GalleryRibbonBar : public CQelPRibbonBar {
public:
    BOOL Make(CWnd* pParent) {
        LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        if (!CWnd::Create(lpszClass, _T("Ribbon"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), pParent, kRibbonId))
            return FALSE;
        SetFont(&g_QelGlobalData.fontRegular, FALSE);
        return TRUE;
    }
};

// Sets the BOOL at lParam when the window is a shown ribbon panel menu (the
// popup of a gallery or a menu button).
BOOL CALLBACK FindPanelMenu(HWND hwnd, LPARAM lParam) {
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, CWnd::FromHandlePermanent(hwnd));
    if (pMenu == NULL || !::IsWindowVisible(hwnd) || !pMenu->IsAtRest()) return TRUE;
    // Open means shown whole: the opening has ended and its paint is done.
    ::RedrawWindow(hwnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    *(BOOL*)lParam = TRUE;
    return FALSE;
}

class RibbonPage : public GalleryPageFrame {
public:
    ~RibbonPage() override {
        m_ribbon.SetApplicationButton(NULL);
        m_ribbon.SetSecondApplicationCategory(NULL);
    }
    BOOL Build() override;

protected:
    LRESULT Answer(int nQuestion, int nThing) override;
    void LayoutPage(const CRect& rect) override;
    afx_msg void OnAnyCommand(UINT /*nID*/) {}
    DECLARE_MESSAGE_MAP()

private:
    CQelPRibbonCategory* AddCategory(LPCTSTR lpszName, LPCTSTR lpszKeys);

    GalleryRibbonBar m_ribbon;
    CQelPRibbonMainButton m_mainButton;
    std::unique_ptr<BackstageCategory> m_pBackstage;
    RuleColourGallery* m_pGallery = NULL;  // owned by its panel
    CEdit m_document;
};

BEGIN_MESSAGE_MAP(RibbonPage, GalleryPageFrame)
    ON_COMMAND_RANGE(ID_GALLERY_NEW, ID_GALLERY_ABOUT, &RibbonPage::OnAnyCommand)
    ON_COMMAND_RANGE(0x4300, 0x43FF, &RibbonPage::OnAnyCommand)
END_MESSAGE_MAP()

CQelPRibbonCategory* RibbonPage::AddCategory(LPCTSTR lpszName, LPCTSTR lpszKeys) {
    CQelPRibbonCategory* pCategory = m_ribbon.AddCategory(lpszName);
    pCategory->SetKeys(lpszKeys);
    pCategory->GetSmallImages().SetImageSize(CSize(16, 15));
    pCategory->GetSmallImages().Load(IDB_GALLERY_SMALL);
    pCategory->GetLargeImages().SetImageSize(CSize(32, 30));
    pCategory->GetLargeImages().Load(IDB_GALLERY_LARGE);
    return pCategory;
}

BOOL RibbonPage::Build() {
    if (!m_ribbon.Make(this)) return FALSE;
    if (!m_document.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, CRect(0, 0, 10, 10), this,
                           AFX_IDW_PANE_FIRST))
        return FALSE;
    m_document.SetFont(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    m_document.SetWindowText(_T("Rules of the office network: 24 allowed ports, 3 blocked hosts."));

    m_ribbon.SetReplaceFrameCaption(TRUE);
    // The application button shows the program's "New rule" image.
    m_mainButton.GetImage().SetImageSize(CSize(16, 15));
    m_mainButton.GetImage().Load(IDB_GALLERY_SMALL);
    m_ribbon.SetApplicationButton(&m_mainButton);
    m_ribbon.SetApplicationButtonLabel(_T("File"));

    CQelPRibbonCategory* pHome = AddCategory(_T("Home"), _T("H"));
    CQelPRibbonPanel* pClipboard = pHome->AddPanel(_T("Clipboard"));
    pClipboard->Add(new CQelPRibbonButton(ID_GALLERY_PASTE, _T("Paste"), ImgPaste, ImgPaste));
    pClipboard->Add(new CQelPRibbonButton(ID_GALLERY_CUT, _T("Cut"), ImgCut));
    pClipboard->Add(new CQelPRibbonButton(ID_GALLERY_COPY, _T("Copy"), ImgCopy));
    pClipboard->Add(new CQelPRibbonButton(ID_GALLERY_FIND, _T("Find"), ImgFind));
    CQelPRibbonPanel* pEdit = pHome->AddPanel(_T("Rules"));
    pEdit->Add(new CQelPRibbonButton(ID_GALLERY_NEW, _T("New rule"), ImgNew, ImgNew));
    pEdit->Add(new CQelPRibbonButton(ID_GALLERY_OPEN, _T("Import"), ImgOpen, ImgOpen));
    pEdit->Add(new CQelPRibbonButton(ID_GALLERY_UNDO, _T("Undo"), ImgUndo));
    pEdit->Add(new CQelPRibbonButton(ID_GALLERY_REDO, _T("Redo"), ImgRedo));
    CQelPRibbonPanel* pStyles = pHome->AddPanel(_T("Rule colour"));
    m_pGallery = new RuleColourGallery(kStylesGallery, _T("Colours"), -1, -1);
    pStyles->Add(m_pGallery);

    CQelPRibbonCategory* pView = AddCategory(_T("View"), _T("W"));
    CQelPRibbonPanel* pShow = pView->AddPanel(_T("Show"));
    pShow->Add(new CQelPRibbonButton(ID_GALLERY_PRINT, _T("Print preview"), ImgPrint, ImgPrint));
    pShow->Add(new CQelPRibbonButton(ID_GALLERY_SAVE, _T("Save layout"), ImgSave));

    m_ribbon.AddContextCaption(_T("Table Tools"), kTableContext, 1);
    CQelPRibbonCategory* pDesign = AddCategory(_T("Design"), _T("D"));
    pDesign->SetContextID(kTableContext);
    pDesign->SetVisible(TRUE);
    CQelPRibbonPanel* pTable = pDesign->AddPanel(_T("Table"));
    pTable->Add(new CQelPRibbonButton(ID_GALLERY_SAVE_ALL, _T("Save all"), ImgSave, ImgSave));
    pTable->Add(new CQelPRibbonButton(ID_GALLERY_PRINT, _T("Print"), ImgPrint));

    // The backstage view the application button opens.
    m_pBackstage.reset(new BackstageCategory(&m_ribbon));
    CQelPRibbonBackstageViewPanel* pBackstage = m_pBackstage->Panel();
    pBackstage->AddCommand(new CQelPRibbonButton(ID_GALLERY_SAVE, _T("Save"), ImgSave));
    pBackstage->AddView(0x4310, _T("Info"), new CQelPRibbonBackstageViewItemForm(IDD_GALLERY_INFO, _T("Info")));
    pBackstage->AddView(0x4311, _T("Print"), new CQelPRibbonBackstageViewItemForm(IDD_GALLERY_PRINT, _T("Print")));
    pBackstage->AddCommand(new CQelPRibbonButton(ID_GALLERY_EXIT, _T("Close")));
    m_ribbon.SetSecondApplicationCategory(m_pBackstage.get());
    m_ribbon.SetPreferSecondApplicationCategory(TRUE);

    CList<UINT, UINT> lstQuick;
    lstQuick.AddTail(ID_GALLERY_SAVE);
    lstQuick.AddTail(ID_GALLERY_UNDO);
    lstQuick.AddTail(ID_GALLERY_REDO);
    m_ribbon.SetQuickAccessCommands(lstQuick);
    m_ribbon.RecalcLayout();
    return TRUE;
}

void RibbonPage::LayoutPage(const CRect& rect) {
    if (m_document.GetSafeHwnd() == NULL) return;
    int nHeight = 0;
    {
        CClientDC dc(&m_ribbon);
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        nHeight = m_ribbon.GetBarHeight(&dc);
        dc.SelectObject(pOld);
    }
    m_ribbon.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    m_ribbon.RecalcLayout();
    m_document.MoveWindow(rect.left, rect.top + nHeight, rect.Width(), rect.Height() - nHeight);
}

LRESULT RibbonPage::Answer(int nQuestion, int nThing) {
    if (nQuestion == GalleryAskPoint) {
        if (nThing == GalleryRibbonApplicationButton)
            return ScreenPoint(&m_ribbon, m_mainButton.GetRect().CenterPoint());
        if (nThing == GalleryRibbonGalleryMenu && m_pGallery != NULL) {
            const CQelPRibbonElementArray& icons = m_pGallery->GetIcons();
            for (INT_PTR i = 0; i < icons.GetSize(); i++) {
                CQelPRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, icons[i]);
                if (pIcon != NULL && pIcon->GetIndex() == QelPaletteNav::Menu)
                    return ScreenPoint(&m_ribbon, pIcon->GetRect().CenterPoint());
            }
            return -1;
        }
        CQelPRibbonCategory* pCategory = m_ribbon.GetCategory(nThing - GalleryRibbonTab);
        if (pCategory == NULL) return -1;
        return ScreenPoint(&m_ribbon, pCategory->GetTab().GetRect().CenterPoint());
    }
    if (nQuestion == GalleryAskState) {
        if (nThing == GalleryRibbonActiveCategory) return m_ribbon.GetCategoryIndex(m_ribbon.GetActiveCategory());
        if (nThing == GalleryRibbonGalleryOpen) {
            BOOL bOpen = FALSE;
            ::EnumThreadWindows(::GetCurrentThreadId(), FindPanelMenu, (LPARAM)&bOpen);
            return bOpen;
        }
        if (nThing == GalleryRibbonBackstageOpen) return m_ribbon.GetBackstageView() != NULL;
    }
    return -1;
}

}  // namespace

GalleryPageFrame* NewRibbonPage() { return new RibbonPage; }
