// CQelPPropertySheet.cpp: the library's property sheet (see the header for
// what it carries today).
#include <afxdlgs.h>

#include <algorithm>

#include "CQelPControlsLayout.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMemDC.h"
#include "CQelPMenuImages.h"
#include "CQelPOutlookWnd.h"
#include "CQelPPngImage.h"
#include "CQelPPopupMenu.h"
#include "CQelPPropertySheet.h"
#include "CQelPShadowManager.h"
#include "CQelPToolbarButton.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

namespace {
// The standard buttons of a sheet in the order they are laid out.
const UINT kSheetButtons[] = {IDOK, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL, ID_APPLY_NOW, IDHELP};
const UINT kBackArrowImagesId = 17112;
const UINT kBackToolTipStringId = 17020;
const UINT kWizardEtchedLineId = 0x3026;
const UINT kTreeId = 101;
const DWORD kTreeStyle =
    WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_TRACKSELECT;
const UINT kPageListId = 103;
const UINT kTabWndId = 102;
// Look 1: the outlook bar and the page pane inside it.
const UINT kOutlookBarId = 0xE800;
const DWORD kOutlookBarStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT;
const UINT kPagePaneId = 1;
const DWORD kPagePaneStyle = 0x50402808;
// A notifying owner-drawn list of labels with a vertical bar, no integral height.
const DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS |
                         LBS_OWNERDRAWFIXED | LBS_NOTIFY;

// The text of item i of a tab control, at most 255 characters.
CString TabItemText(CTabCtrl* pTab, int i) {
    wchar_t szText[256] = L"";
    if (pTab == NULL || pTab->GetSafeHwnd() == NULL) return CString();
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = szText;
    item.cchTextMax = 255;
    pTab->SendMessage(TCM_GETITEMW, (WPARAM)i, (LPARAM)&item);
    return CString(szText);
}
}  // namespace

// ---- CQelPPropSheetCategory --------------------------------------------------------

IMPLEMENT_DYNAMIC(CQelPPropSheetCategory, CObject)

CQelPPropSheetCategory::CQelPPropSheetCategory(LPCTSTR lpszName, int nImage, int nExpandedImage,
                                               CQelPPropSheetCategory* pParent)
    : Name(lpszName),
      Image(nImage),
      ExpandedImage(nExpandedImage),
      Parent(pParent),
      TreeItem(NULL),
      LastSelectedItem(NULL) {}

CQelPPropSheetCategory::~CQelPPropSheetCategory() {
    while (!SubCategories.IsEmpty()) delete SubCategories.RemoveHead();
}

// ---- CQelPPropSheetBtn -----------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQelPPropSheetBtn, CQelPButton)
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CQelPPropSheetBtn::~CQelPPropSheetBtn() {}

void CQelPPropSheetBtn::OnSetFocus(CWnd* pOldWnd) {
    CQelPButton::OnSetFocus(pOldWnd);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPPropSheetBtn::OnPaint() {
    CPaintDC dcPaint(this);
    CRect rect;
    GetClientRect(&rect);
    CDC dc;
    dc.CreateCompatibleDC(&dcPaint);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dcPaint, rect.Width(), rect.Height());
    CBitmap* pOldBmp = dc.SelectObject(&bmp);
    Draw(&dc);
    dcPaint.BitBlt(0, 0, rect.Width(), rect.Height(), &dc, 0, 0, SRCCOPY);
    dc.SelectObject(pOldBmp);
}

void CQelPPropSheetBtn::Draw(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    g_QelGlobalData.PaintParentBackground(this, pDC);
    CQelPPropertySheet* pSheet = DYNAMIC_DOWNCAST(CQelPPropertySheet, GetParent());
    BOOL bEnabled = IsWindowEnabled();
    BOOL bHot = IsHighlighted() || ::GetFocus() == m_hWnd;
    if (pSheet == NULL || pSheet->SimpleBackButton) {
        int nVariant;
        if (!bEnabled) {
            CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
            nVariant =
                (pVM != NULL && pVM->IsDarkTheme()) ? CQelPMenuImages::ImageDkGray : CQelPMenuImages::ImageLtGray;
        } else {
            nVariant = bHot ? CQelPMenuImages::ImageBlack2 : CQelPMenuImages::ImageBlack;
        }
        // The line arrow exists only in the low-colour glyph strip; the
        // other strips give their wide back arrow instead of nothing.
        int nGlyph = CQelPMenuImages::IdLineArrowLeft;
        if (CQelPMenuImages::Initialize() && CQelPMenuImages::Strip(nVariant).GetCount() <= nGlyph)
            nGlyph = CQelPMenuImages::IdArrowBack;
        CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, nVariant);
    } else {
        int nImage = !bEnabled ? 0 : (IsPushed() && IsHighlighted()) ? 3 : bHot ? 2 : 1;
        CQelPToolBarImages* pImages = &pSheet->HeaderImages;
        if ((g_QelGlobalData.nBitsPerPixel <= 8 || g_QelGlobalData.IsHighContrastScheme()) &&
            pSheet->ArrowImages.GetCount() > 0)
            pImages = &pSheet->ArrowImages;
        if (pImages->GetCount() > nImage) pImages->DrawEx(pDC, rect, nImage);
    }
}

// ---- CQelPPropertySheet ----------------------------------------------------------------

IMPLEMENT_DYNAMIC(CQelPPropertySheet, CPropertySheet)

BOOL CQelPPropertySheet::TreeSingleExpand = FALSE;

BEGIN_MESSAGE_MAP(CQelPPropertySheet, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_ACTIVATE()
    ON_WM_ENABLE()
    ON_WM_NCACTIVATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCPAINT()
    ON_WM_SYSCOMMAND()
    ON_WM_GETMINMAXINFO()
    ON_WM_DWMCOMPOSITIONCHANGED()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_SETTEXT, &CQelPPropertySheet::OnSetText)
    ON_WM_SETTINGCHANGE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_THEMECHANGED()
    ON_WM_DPICHANGED()
    ON_WM_STYLECHANGED()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SHOWWINDOW()
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPPropertySheet::OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROBACKSTAGEMMODE, &CQelPPropertySheet::OnSetBackstageMode)
    ON_MESSAGE(MsgSyncNavigation, &CQelPPropertySheet::OnSyncNavigation)
    ON_MESSAGE(MsgRedrawHeader, &CQelPPropertySheet::OnRedrawHeader)
    ON_MESSAGE(MsgFitWizardPage, &CQelPPropertySheet::OnFitWizardPage)
END_MESSAGE_MAP()

CQelPPropertySheet::CQelPPropertySheet() : CPropertySheet(), Impl(this) { CommonConstruct(); }

CQelPPropertySheet::CQelPPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), Impl(this) {
    CommonConstruct();
}

CQelPPropertySheet::CQelPPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), Impl(this) {
    CommonConstruct();
}

void CQelPPropertySheet::CommonConstruct() {
    Look = 0;
    NavigationWidth = 100;
    LastOutlookButton = -1;
    AlphaImages = FALSE;
    PageHeaderHeight = 0;
    PageHeaderIsListItem = FALSE;
    HeaderHeight = 0;
    PageHeaderInSheetHeader = FALSE;
    WasMaximized = FALSE;
    DrawNavigationFrame = FALSE;
    HeaderOnGlass = FALSE;
    AllowGlassHeader = TRUE;
    SimpleBackButton = TRUE;
    LayoutReady = FALSE;
    LastClientSize = CSize(0, 0);
    InitialClientSize = CSize(0, 0);
    InitialPageSize = CSize(0, 0);
    InLayout = FALSE;
    BackstageMode = FALSE;
    UseTabStyleFlat = FALSE;
    PendingPage = -1;
    KeepShadow = FALSE;
    InTreeSelection = FALSE;
    SyncingTree = FALSE;
}

CQelPPropertySheet::~CQelPPropertySheet() {
    // The categories go first: they point at pages and at this sheet.
    while (!Categories.IsEmpty()) delete Categories.RemoveHead();
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

int CQelPPropertySheet::Scaled(int n) const { return g_QelGlobalUtils.ScaleByDPI(n); }

void CQelPPropertySheet::SetLook(int nLook, int nNavigationWidth, BOOL bAllowGlassHeader, BOOL bSimpleBackButton) {
    Look = nLook;
    NavigationWidth = nNavigationWidth;
    AllowGlassHeader = bAllowGlassHeader;
    SimpleBackButton = bSimpleBackButton;
    if (nLook == 5 || nLook == 6) m_psh.dwFlags |= PSH_WIZARD;
    if (nLook != 0) EnableStackedTabs(FALSE);
    if (nLook != 6) return;

    Impl.ExcludedIds.AddTail(ID_WIZBACK);
    if (bSimpleBackButton) {
        HeaderHeight = g_QelGlobalData.nTextHeightHorz * 3 / 2;
        return;
    }
    CQelPLocalResource scope;
    BOOL bLarge = g_QelGlobalData.bDpiScaling && g_QelGlobalData.dblDpiScale >= 1.2 &&
                  g_QelGlobalData.nBitsPerPixel > 8 && !g_QelGlobalData.IsHighContrastScheme();
    CSize sizeImage = bLarge ? CSize(32, 32) : CSize(25, 25);
    ArrowImages.SetImageSize(sizeImage);
    // The arrows are keyed on the button face of the day; a changed face
    // colour also drops the variants built for the old one.
    if (ArrowImages.GetTransparentColor() != g_QelGlobalData.clrBtnFace)
        ArrowImages.SetTransparentColor(g_QelGlobalData.clrBtnFace);
    ArrowImages.Load(kBackArrowImagesId);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    UINT nHeaderId = pVM != NULL ? pVM->GetPropSheetImagesResId(bLarge) : 0;
    HeaderImages.SetImageSize(sizeImage);
    double dblScale = g_QelGlobalData.GetRibbonImageScale();
    if (nHeaderId != 0 && HeaderImages.Load(nHeaderId) && dblScale != 1.0) HeaderImages.ResampleImages(dblScale);
    // Without the strip the band still has the height the scaled images would take.
    int nImageHeight = HeaderImages.GetCount() > 0 ? HeaderImages.GetImageSize().cy : 0;
    if (nImageHeight <= 0) nImageHeight = (int)(sizeImage.cy * dblScale);
    HeaderHeight = nImageHeight * 3 / 2;
}

void CQelPPropertySheet::AddPage(CPropertyPage* pPage) {
    CPropertySheet::AddPage(pPage);
    CQelPPropertyPage* pLibPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pPage);
    if (pLibPage != NULL) {
        pLibPage->EnableVisualManagerStyle(Impl.ThemedDrawing);
        if (BackstageMode) pLibPage->Impl.BackstageMode = TRUE;
    }
    if (m_hWnd != NULL && (Impl.ThemedDrawing || Look != 0)) AddPageToNavigation(GetPageCount() - 1);
}

void CQelPPropertySheet::EnableThemedDrawing(BOOL bEnable, BOOL bThemedCaption) {
    if (bEnable) EnableStackedTabs(FALSE);
    Impl.EnableThemedDrawing(bEnable, bEnable && bThemedCaption, NULL);
    for (int i = 0; i < (int)m_pages.GetSize(); ++i) {
        CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, (CObject*)m_pages[i]);
        if (pPage != NULL) pPage->EnableVisualManagerStyle(bEnable);
    }
}

void CQelPPropertySheet::EnableLayout(BOOL bEnable, CRuntimeClass* pLayoutClass, BOOL bSizeGrip) {
    Impl.EnableLayout(bEnable, pLayoutClass, bSizeGrip);
}

void CQelPPropertySheet::SetPageTransitionEffect(int nEffect, int nDuration, int nTransition, const double* pParams) {
    CQelPPageTransitionManager::SetPageTransitionEffect(nEffect, nDuration, nTransition);
    if (pParams != NULL) {
        double* pDest = reinterpret_cast<double*>(&m_Params);
        static_assert(sizeof(m_Params) >= 4 * sizeof(double), "four curve parameters");
        for (int i = 0; i < 4; ++i) pDest[i] = pParams[i];
    }
}

CQelPPropSheetCategory* CQelPPropertySheet::AddCategory(LPCTSTR lpszName, int nImage, int nExpandedImage,
                                                        CQelPPropSheetCategory* pParent) {
    CQelPPropSheetCategory* pCategory = new CQelPPropSheetCategory(lpszName, nImage, nExpandedImage, pParent);
    if (pParent != NULL)
        pParent->SubCategories.AddTail(pCategory);
    else
        Categories.AddTail(pCategory);
    return pCategory;
}

void CQelPPropertySheet::AddPageToCategory(CQelPPropSheetCategory* pCategory, CQelPPropertyPage* pPage) {
    if (pCategory == NULL || pPage == NULL) return;
    pCategory->Pages.AddTail(pPage);
    pPage->Category = pCategory;
    if (GetPageIndex(pPage) < 0) AddPage(pPage);
}

void CQelPPropertySheet::AddPageGroup(LPCTSTR lpszCaption) {
    GroupCaptions.Add(lpszCaption);
    GroupPageIndexes.Add((int)m_pages.GetSize());
}

BOOL CQelPPropertySheet::OnRemoveTreePage(CPropertyPage* pPage) {
    CQelPPropertyPage* pLibPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pPage);
    if (pLibPage == NULL) return FALSE;
    HTREEITEM hItem = pLibPage->TreeItem;
    // No category may keep the way back to an item that is gone.
    for (CQelPPropSheetCategory* pCategory = pLibPage->Category; pCategory != NULL; pCategory = pCategory->Parent) {
        if (pCategory->LastSelectedItem == hItem) pCategory->LastSelectedItem = NULL;
    }
    if (hItem != NULL && Tree.GetSafeHwnd() != NULL) Tree.DeleteItem(hItem);
    if (pLibPage->Category != NULL) {
        POSITION pos = pLibPage->Category->Pages.Find(pLibPage);
        if (pos != NULL) pLibPage->Category->Pages.RemoveAt(pos);
    }
    pLibPage->TreeItem = NULL;
    return TRUE;
}

int CQelPPropertySheet::GetNavigationWidth() const {
    // Only the outlook bar, the tree and the list take room beside the
    // pages; a look whose navigation was not made keeps the tab control and
    // takes none.
    if (Look != 1 && Look != 2 && Look != 4) return 0;
    if (m_hWnd != NULL && GetNavigationWnd() == NULL) return 0;
    return NavigationWidth;
}

BOOL CQelPPropertySheet::IsPageTransitionAvailable() const { return m_nEffect != 0 && Impl.ThemedDrawing; }

CWnd* CQelPPropertySheet::InitNavigationControl() {
    if (IsWizard()) return NULL;
    CTabCtrl* pTab = GetTabControl();
    int nItems = pTab != NULL ? pTab->GetItemCount() : 0;
    if (Look == 1 && CreateOutlookNavigation()) {
        for (int i = 0; i < nItems; ++i) AddPageToNavigation(i);
        return &OutlookBar;
    }
    if (Look == 2) {
        Tree.m_bVisualManagerStyle = Impl.ThemedDrawing;
        DWORD dwStyle = TreeSingleExpand ? (WS_CHILD | WS_VISIBLE) : kTreeStyle;
        if (Tree.Create(dwStyle, CRect(0, 0, 0, 0), this, kTreeId)) {
            if (!Impl.ThemedDrawing) Tree.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
            if (Images.GetSafeHandle() != NULL) {
                Tree.SetImageList(&Images, TVSIL_NORMAL);
                Tree.SetImageList(&Images, TVSIL_STATE);
            }
            for (POSITION pos = Categories.GetHeadPosition(); pos != NULL;) InsertCategoryItem(Categories.GetNext(pos));
            for (int i = 0; i < nItems; ++i) AddPageToNavigation(i);
            return &Tree;
        }
    } else if (Look == 4 && CreateListNavigation()) {
        for (int i = 0; i < nItems; ++i) AddPageToNavigation(i);
        return &List;
    } else if (UsesTabWindow() &&
               TabWnd.Create(TabWindowStyle(), CRect(0, 0, 0, 0), this, kTabWndId,
                             Look == 8 ? CQelPBaseTabWnd::LOCATION_BOTTOM : CQelPBaseTabWnd::LOCATION_TOP, FALSE)) {
        TabWnd.Sheet = this;
        // The sheet places its pages and keeps them; hot tabs are not tracked.
        TabWnd.m_bTrackHover = FALSE;
        TabWnd.m_bAutoDestroyWindow = FALSE;
        TabWnd.m_bAutoSizeWindow = FALSE;
        if (Look == 8) TabWnd.m_bHandCursor = TRUE;
        if (Images.GetSafeHandle() != NULL) TabWnd.SetImageList(Images.GetSafeHandle());
        const int nActive = GetActiveIndex();
        for (int i = 0; i < nItems; ++i) AddPageToNavigation(i);
        TabWnd.SetActiveTab(nActive);
        return &TabWnd;
    }
    // Look 0 and a navigation that could not be made keep the tab control,
    // with the page images on its tabs.
    if (Images.GetSafeHandle() != NULL && pTab != NULL) {
        pTab->SetImageList(&Images);
        for (int i = 0; i < nItems; ++i) {
            TCITEMW item = {};
            item.mask = TCIF_IMAGE;
            item.iImage = i;
            pTab->SetItem(i, &item);
        }
    }
    return NULL;
}

CWnd* CQelPPropertySheet::GetNavigationWnd() const {
    if (OutlookBar.GetSafeHwnd() != NULL) return const_cast<CQelPOutlookBar*>(&OutlookBar);
    if (Tree.GetSafeHwnd() != NULL) return const_cast<CQelPTreeCtrl*>(&Tree);
    if (List.GetSafeHwnd() != NULL) return const_cast<CQelPListBox*>(&List);
    return NULL;
}

BOOL CQelPPropertySheet::UsesTabWindow() const {
    if (Look == 3 || Look == 7 || Look == 8) return TRUE;
    // Any look without a navigation of its own, in visual-manager mode.
    return Impl.ThemedDrawing && Look != 1 && Look != 2 && Look != 4;
}

int CQelPPropertySheet::TabWindowStyle() const {
    switch (Look) {
    case 3: return CQelPTabWnd::STYLE_3D_ONENOTE;
    case 7: return CQelPTabWnd::STYLE_POINTER;
    case 8: return CQelPTabWnd::STYLE_CENTERED;
    default: return UseTabStyleFlat ? CQelPTabWnd::STYLE_3D_SCROLLED : CQelPTabWnd::STYLE_3D;
    }
}

BOOL CQelPPropertySheet::IsMainWindow() const {
    CWnd* pMain = AfxGetMainWnd();
    return pMain != NULL && m_hWnd != NULL && pMain->GetSafeHwnd() == m_hWnd;
}

BOOL CQelPPropertySheet::OnInitDialog() {
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) pMenu->SendMessage(WM_CLOSE);
    if (IsMainWindow()) g_QelGlobalData.bIsRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // Page headers as tall as a list row need the list before the pages are sized.
    if (Look == 4 && PageHeaderIsListItem && CreateListNavigation())
        PageHeaderHeight = (int)List.SendMessage(LB_GETITEMHEIGHT, 0, 0);

    BOOL bResult = CPropertySheet::OnInitDialog();
    Impl.HadBorder = (GetStyle() & WS_BORDER) != 0;
    Impl.HadCaption = (GetStyle() & WS_CAPTION) == WS_CAPTION;
    CWnd* pNavigation = InitNavigationControl();
    if (Impl.ThemedDrawing) {
        if (m_psh.dwFlags & PSH_WIZARD97) Impl.ExcludedClasses.AddTail(_T("Static"));
        Impl.EnableThemedDrawing(TRUE, Impl.ThemedCaption, NULL);
    }
    if (Look != 6) PageHeaderInSheetHeader = FALSE;
    if (IsWizard() && !(m_psh.dwFlags & PSH_WIZARD97) && Impl.ThemedDrawing && PageHeaderHeight == 0)
        PageHeaderHeight = 1;

    CTabCtrl* pTab = GetTabControl();
    if (pNavigation == &TabWnd && pTab != NULL) {
        PlaceTabWindow(pTab);
    } else if (pNavigation != NULL && pNavigation->GetSafeHwnd() != NULL && pTab != NULL) {
        PlaceNavigation(pNavigation, pTab);
    } else if (PageHeaderHeight > 0 || Look == 6) {
        int h = PageHeaderHeight;
        if (Look == 6) {
            if (PageHeaderInSheetHeader && h > 0) {
                HeaderHeight = std::max(HeaderHeight, h);
                h = HeaderHeight;
            } else {
                h += HeaderHeight;
            }
            CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
            if (pVM != NULL && pVM->IsDwmCompositionEnabled() && AllowGlassHeader &&
                g_QelGlobalData.IsDwmCompositionEnabled()) {
                MARGINS margins = {0, 0, HeaderHeight, 0};
                if (g_QelGlobalData.DwmExtendFrameIntoClientArea(m_hWnd, &margins)) HeaderOnGlass = TRUE;
            }
        }
        if (!IsChildSheet()) {
            CRect rectWindow;
            GetWindowRect(&rectWindow);
            SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height() + h - 2 * (Look == 6 ? Scaled(5) : 0),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (pTab != NULL) {
            if (Look == 6) {
                pTab->ShowWindow(SW_HIDE);
            } else {
                CRect rectTab;
                pTab->GetWindowRect(&rectTab);
                pTab->SetWindowPos(NULL, 0, 0, rectTab.Width(), rectTab.Height() + PageHeaderHeight,
                                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
        CPropertyPage* pActive = GetActivePage();
        if (pActive != NULL) CPropertySheet::SetActivePage(pActive);
        RepositionButtons(FALSE);
    }

    CRect rectClient;
    GetClientRect(&rectClient);
    LastClientSize = InitialClientSize = rectClient.Size();
    InitialPageSize = CSize(0, 0);
    if (CPropertyPage* pActive = GetActivePage(); IsWizard() && pActive != NULL && pActive->GetSafeHwnd() != NULL) {
        CRect rectPage;
        pActive->GetWindowRect(&rectPage);
        InitialPageSize = rectPage.Size();
    }
    if (Impl.Layout != NULL) {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        Impl.MinMaxInfo.ptMinTrackSize = CPoint(rectWindow.Width(), rectWindow.Height());
        Impl.Layout->SetMinSize(rectClient.Size());
        if (Impl.ShowSizeGrip) RepositionButtons(TRUE);
    }
    LayoutReady = TRUE;
    return bResult;
}

void CQelPPropertySheet::PlaceTabWindow(CTabCtrl* pTab) {
    TabWnd.m_bThemedSheetTabs = TRUE;
    // The sheet, a child one too, grows by what the tab window adds below the
    // tab control's area, so that the page area is not cut off.
    const int e = TabWnd.GetPointerHeight() + PageHeaderHeight;
    if (e > 0) {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height() + e,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CRect rectTab;
    pTab->GetWindowRect(&rectTab);
    ScreenToClient(&rectTab);
    rectTab.InflateRect(2, 0);
    rectTab.bottom += e;
    TabWnd.SetWindowPos(NULL, rectTab.left, rectTab.top, rectTab.Width(), rectTab.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    pTab->ModifyStyle(WS_TABSTOP, 0);
    pTab->ShowWindow(SW_HIDE);
    TabWnd.SetActiveTab(GetActiveIndex());
    if (e > 0) RepositionButtons(FALSE);
}

void CQelPPropertySheet::PlaceNavigation(CWnd* pNavigation, CTabCtrl* pTab) {
    BOOL bChild = IsChildSheet();
    int d = bChild ? 0 : Scaled(5);
    CRect rectItem(0, 0, 0, 0);
    pTab->SendMessage(TCM_GETITEMRECT, 0, (LPARAM)&rectItem);
    int r = rectItem.Height() + d;
    if (NavigationWidth < 0) NavigationWidth = CalcNavigationWidth();
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!bChild) {
        // The window grows by the navigation beside the pages; the tab row
        // goes above the client area, where it is not seen.
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        SetWindowPos(NULL, 0, 0, rectWindow.Width() + NavigationWidth,
                     rectWindow.Height() + PageHeaderHeight + 4 * d - r, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    pTab->SetWindowPos(NULL, NavigationWidth, -r, rectClient.Width(), rectClient.Height() - 2 * d,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    if (Impl.ThemedDrawing) {
        pTab->ShowWindow(SW_HIDE);
        if (!BackstageMode) DrawNavigationFrame = TRUE;
    }
    CRect rectTab;
    pTab->GetWindowRect(&rectTab);
    ScreenToClient(&rectTab);
    CRect rectNow;
    GetClientRect(&rectNow);
    CRect rectNav(rectNow.left, rectNow.top, rectNow.left + NavigationWidth, bChild ? rectNow.bottom : rectTab.bottom);
    rectNav.DeflateRect(1, 1);
    if (Impl.ThemedDrawing) {
        if (Look == 4 && !bChild) rectNav.bottom -= 1;
        if (Look == 2) {
            rectNav.bottom -= 1;
            rectNav.DeflateRect(1, 1);
        }
        if (Look == 1) rectNav.bottom -= 2;
    } else if (Look == 2) {
        rectNav.bottom += 1;
    }
    if (BackstageMode) rectNav.left += Scaled(10);
    pNavigation->SetWindowPos(NULL, rectNav.left, rectNav.top, rectNav.Width(), rectNav.Height(), SWP_NOACTIVATE);
    CPropertyPage* pActive = GetActivePage();
    if (pActive != NULL) {
        CPropertySheet::SetActivePage(pActive);
        // The page shown before the navigation existed joins it now.
        OnActivatePage(pActive);
    }
    RepositionButtons(FALSE);
}

void CQelPPropertySheet::PlacePage(CPropertyPage* pPage) {
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL || GetNavigationWnd() == NULL) return;
    if (IsChildSheet()) {
        LayoutReady = TRUE;
        CRect rectClient;
        GetClientRect(&rectClient);
        rectClient.left += NavigationWidth;
        pPage->SetWindowPos(NULL, rectClient.left, rectClient.top, rectClient.Width(), rectClient.Height(),
                            SWP_NOACTIVATE | SWP_NOZORDER);
        return;
    }
    // A top-level sheet shows the page in the display area of its tab
    // control, which now lies right of the navigation.
    CTabCtrl* pTab = GetTabControl();
    if (pTab == NULL) return;
    CRect rect;
    pTab->GetWindowRect(&rect);
    ScreenToClient(&rect);
    pTab->SendMessage(TCM_ADJUSTRECT, FALSE, (LPARAM)&rect);
    pPage->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
}

void CQelPPropertySheet::OnActivatePage(CPropertyPage* pPage) {
    if (pPage == NULL || m_hWnd == NULL) return;
    CQelPPropertyPage* pLibPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pPage);
    if (!InLayout && Tree.GetSafeHwnd() != NULL && pLibPage != NULL && pLibPage->TreeItem != NULL) {
        if (!InTreeSelection) {
            // The tree follows a page chosen elsewhere; its own notification
            // of this selection must not activate a page again.
            SyncingTree = TRUE;
            Tree.SelectItem(pLibPage->TreeItem);
            SyncingTree = FALSE;
        }
        Tree.EnsureVisible(pLibPage->TreeItem);
        Tree.RedrawWindow(NULL, NULL, QelRedrawNow);
    }
    if (PagePane.GetSafeHwnd() != NULL) {
        // The pane's check moves to the page's button once the page shows.
        if (CQelPToolbarButton* pOld = PagePane.GetButton(LastOutlookButton)) pOld->m_nStyle &= ~TBBS_CHECKED;
        LastOutlookButton = GetPageIndex(pPage);
        PostMessage(MsgSyncNavigation);
    }
    if (List.GetSafeHwnd() != NULL) {
        List.SetCurSel(FindListItem(pPage));
        PostMessage(MsgSyncNavigation);
    }
    if (TabWnd.GetSafeHwnd() != NULL) {
        const int nPage = GetPageIndex(pPage);
        TabWnd.SetActiveTab(nPage);
        TabWnd.EnsureVisible(nPage);
    }
    if (IsWizard()) {
        if (PageHeaderHeight > 0 || HeaderHeight > 0) {
            CRect rectPage;
            pPage->GetWindowRect(&rectPage);
            ScreenToClient(&rectPage);
            if (HeaderHeight <= 0) {
                rectPage.bottom += PageHeaderHeight;
            } else {
                rectPage.OffsetRect(0, HeaderHeight);
                rectPage.bottom += PageHeaderInSheetHeader ? 0 : PageHeaderHeight;
            }
            pPage->SetWindowPos(NULL, rectPage.left, rectPage.top, rectPage.Width(), rectPage.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
            CWnd* pLine = GetDlgItem(kWizardEtchedLineId);
            if (pLine != NULL) pLine->ShowWindow(SW_HIDE);
        }
        if (Impl.ThemedDrawing || PageHeaderInSheetHeader) PostMessage(MsgRedrawHeader, 0, 0);
        return;
    }
    // Beside a navigation control the sheet places the page itself (a child
    // sheet on its client right of the navigation).
    PlacePage(pPage);
}

void CQelPPropertySheet::ActivateNextPage(CPropertyPage* pPage, BOOL bForward) {
    int nPage = GetPageIndex(static_cast<CPropertyPage*>(pPage));
    if (nPage < 0) return;
    SetActivePageAnimated(bForward ? nPage + 1 : nPage - 1);
}

void CQelPPropertySheet::OnChangeRTL(BOOL bRTL) {
    // The library's right-to-left state, and that of its image strips,
    // follow the main window only.
    CWnd* pMain = AfxGetMainWnd();
    if (pMain == NULL || m_hWnd == NULL || pMain->GetSafeHwnd() != m_hWnd) return;
    g_QelGlobalData.bIsRTL = bRTL;
    CQelPToolBarImages::EnableRTL(bRTL);
}

int CQelPPropertySheet::RepositionButtons(BOOL bRedraw) {
    if (m_hWnd == NULL) return 0;
    const int m = Scaled(5);
    CRect rectClient;
    GetClientRect(&rectClient);
    if (Impl.ShowSizeGrip) rectClient.right -= Impl.SizeGripRect.Width();

    CArray<CWnd*, CWnd*> buttons;
    int nRight = 0;
    int nMaxHeight = 0;
    for (UINT nID : kSheetButtons) {
        if (nID == IDHELP && !(m_psh.dwFlags & PSH_HASHELP)) continue;
        if (nID == ID_APPLY_NOW && (m_psh.dwFlags & PSH_NOAPPLYNOW)) continue;
        CWnd* pButton = GetDlgItem(nID);
        if (pButton == NULL) continue;
        CRect rect;
        pButton->GetWindowRect(&rect);
        ScreenToClient(&rect);
        if (HeaderHeight > 0 && nID == ID_WIZBACK) {
            if (BackButton.m_hWnd == NULL) {
                BackButton.SubclassWindow(pButton->m_hWnd);
                CString strTip;
                {
                    CQelPLocalResource scope;
                    strTip.LoadString(kBackToolTipStringId);
                }
                BackButton.SetTooltip(strTip);
                BackButton.SetWindowText(_T(""));
            }
            BackButton.m_bOnGlass = HeaderOnGlass;
            CSize size = SimpleBackButton ? CSize(g_QelGlobalData.nTextHeightHorz, g_QelGlobalData.nTextHeightHorz)
                                          : HeaderImages.GetImageSize();
            BackButton.SetWindowPos(NULL, size.cx / 4, (HeaderHeight - size.cy) / 2, size.cx, size.cy,
                                    SWP_NOZORDER | SWP_NOACTIVATE);
            BackButton.ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
            continue;
        }
        rect.OffsetRect(0, rectClient.bottom - m - rect.bottom);
        pButton->SetWindowPos(NULL, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        nRight = std::max(nRight, (int)rect.right);
        nMaxHeight = std::max(nMaxHeight, rect.Height());
        buttons.Add(pButton);
    }
    int dx = rectClient.right - nRight - m;
    for (int i = 0; i < (int)buttons.GetSize(); ++i) {
        CRect rect;
        buttons[i]->GetWindowRect(&rect);
        ScreenToClient(&rect);
        buttons[i]->SetWindowPos(NULL, rect.left + dx, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (bRedraw) buttons[i]->RedrawWindow();
    }
    if (bRedraw && BackButton.m_hWnd != NULL) BackButton.RedrawWindow();
    return nMaxHeight;
}

BOOL CQelPPropertySheet::SetActivePageAnimated(int nPage) {
    int nActive = GetActiveIndex();
    CPropertyPage* pActive = GetActivePage();
    BOOL bAnimate = m_hWnd != NULL && pActive != NULL && pActive->m_hWnd != NULL && m_nEffect != 0 &&
                    Impl.ThemedDrawing && (!IsWizard() || CQelPAnimationManager::IsAnimationSupported()) &&
                    nPage >= 0 && nPage < (int)m_pages.GetSize() && nPage != nActive;
    if (!bAnimate) return CPropertySheet::SetActivePage(nPage);

    CWnd* pNavigation = GetNavigationWnd();
    int w = 0;
    if (pNavigation != NULL) {
        CRect rectNav;
        pNavigation->GetWindowRect(&rectNav);
        w = rectNav.Width();
    }
    SendMessage(WM_SETREDRAW, FALSE);
    CArray<HWND, HWND> pages;
    int nFirst = std::min(nActive, nPage);
    int nLast = std::max(nActive, nPage);
    BOOL bAll = m_nEffect == EffectSlide || m_nEffect == EffectSlideVert;
    // The pages are listed in index order; the reverse flag tells the
    // transition that a backward switch runs from the last page to the first.
    for (int i = nFirst; i <= nLast; ++i) {
        if (!bAll && i != nFirst && i != nLast) continue;
        CPropertyPage* pPage = GetPage(i);
        if (pPage->m_hWnd == NULL) {
            // The system makes a page when it is activated; go there and back.
            CPropertySheet::SetActivePage(i);
            CPropertySheet::SetActivePage(nActive);
        }
        if (pPage->m_hWnd != NULL) pages.Add(pPage->m_hWnd);
    }
    pActive->ShowWindow(SW_HIDE);
    if (StartPageTransition(m_hWnd, pages, nPage < nActive, CSize(m_nEffect == EffectZoom ? 0 : w, 0))) {
        if (TabWnd.GetSafeHwnd() != NULL) TabWnd.RedrawWindow(NULL, NULL, QelRedrawNow);
        PendingPage = nPage;
        SendMessage(WM_SETREDRAW, TRUE);
        return TRUE;
    }
    SendMessage(WM_SETREDRAW, TRUE);
    pActive->ShowWindow(SW_SHOW);
    return CPropertySheet::SetActivePage(nPage);
}

void CQelPPropertySheet::OnPageTransitionFinished() {
    if (PendingPage != -1) {
        int nPage = PendingPage;
        PendingPage = -1;
        CPropertySheet::SetActivePage(nPage);
    }
    CPropertyPage* pActive = GetActivePage();
    if (pActive != NULL && pActive->m_hWnd != NULL && !pActive->IsWindowVisible()) pActive->ShowWindow(SW_SHOW);
    if (m_hWnd != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (TabWnd.GetSafeHwnd() != NULL)
        TabWnd.RedrawWindow(NULL, NULL, QelRedrawNow);
    else if (PagePane.GetSafeHwnd() != NULL)
        PagePane.RedrawWindow(NULL, NULL, QelRedrawNow);
    else if (Tree.GetSafeHwnd() != NULL)
        Tree.RedrawWindow(NULL, NULL, QelRedrawNow);
    else if (List.GetSafeHwnd() != NULL)
        List.RedrawWindow(NULL, NULL, QelRedrawNow);
    if (IsWizard() && Impl.Layout != NULL) PostMessage(MsgFitWizardPage);
}

BOOL CQelPPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    UINT nCode = HIWORD(wParam);
    if ((nID == ID_WIZNEXT || nID == ID_WIZBACK) && nCode == BN_DOUBLECLICKED) return TRUE;
    if (List.GetSafeHwnd() != NULL && (HWND)lParam == List.m_hWnd) {
        if (nCode == LBN_SELCHANGE) OnListSelChange();
        return TRUE;
    }
    if (Impl.OnCommand(wParam, lParam)) return TRUE;
    if ((nID == ID_WIZNEXT || nID == ID_WIZBACK) && m_nEffect != 0 && IsWizard()) {
        CPropertyPage* pActive = GetActivePage();
        int nActive = GetActiveIndex();
        if (pActive != NULL) {
            LRESULT lAnswer = nID == ID_WIZNEXT ? pActive->OnWizardNext() : pActive->OnWizardBack();
            if (lAnswer == 0) {
                SetActivePageAnimated(nID == ID_WIZNEXT ? nActive + 1 : nActive - 1);
            } else if (lAnswer != -1) {
                // A page named by its template (id, or address of a template
                // in memory, as the system names pages): go there without
                // animation.
                for (int i = 0; i < (int)m_pages.GetSize(); ++i) {
                    CPropertyPage* pPage = GetPage(i);
                    if ((LRESULT)(UINT_PTR)pPage->m_psp.pszTemplate == lAnswer) {
                        CPropertySheet::SetActivePage(i);
                        break;
                    }
                }
            }
            return TRUE;
        }
    }
    BOOL bResult = CPropertySheet::OnCommand(wParam, lParam);
    if ((nID == ID_WIZNEXT || nID == ID_WIZBACK) && IsWizard() && Impl.Layout != NULL && m_hWnd != NULL)
        PostMessage(MsgFitWizardPage);
    return bResult;
}

BOOL CQelPPropertySheet::NavigationMissesItem(HWND hWnd, CPoint point) {
    if (hWnd == NULL) return FALSE;
    if (hWnd == Tree.GetSafeHwnd()) return Tree.HitTest(point) == NULL;
    if (hWnd == List.GetSafeHwnd()) return List.HitTest(point) < 0;
    if (hWnd == TabWnd.GetSafeHwnd()) return TabWnd.GetTabFromPoint(point) < 0;
    if (hWnd == PagePane.GetSafeHwnd()) return PagePane.HitTest(point) < 0;
    return FALSE;
}

BOOL CQelPPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (Impl.PreTranslateMessage(pMsg)) return TRUE;
    if (pMsg->message == WM_SYSKEYDOWN && BackButton.m_hWnd != NULL) PostMessage(MsgRedrawHeader, 1, 0);
    if (pMsg->message == WM_LBUTTONDOWN && Impl.DragClientArea) {
        // A click on the navigation beside its items drags the sheet.
        CPoint point((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
        if (NavigationMissesItem(pMsg->hwnd, point)) {
            ::ClientToScreen(pMsg->hwnd, &point);
            SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
            return TRUE;
        }
    }
    if ((pMsg->message == PSM_SETWIZBUTTONS || pMsg->message == PSM_SETFINISHTEXTW) && pMsg->hwnd == m_hWnd &&
        (Impl.ThemedDrawing || PageHeaderInSheetHeader))
        PostMessage(MsgRedrawHeader, 0, 0);
    return CPropertySheet::PreTranslateMessage(pMsg);
}

int CQelPPropertySheet::OnCreate(LPCREATESTRUCT) {
    Impl.KeepShadow = KeepShadow;
    if (Default() == -1) return -1;
    return Impl.OnCreate();
}

void CQelPPropertySheet::OnDestroy() {
    Impl.OnDestroy();
    Default();
}

void CQelPPropertySheet::OnSize(UINT nType, int cx, int cy) {
    if (IsInTransition()) {
        // A resize completes a running switch at once.
        StopPageTransition(FALSE);
        OnPageTransitionFinished();
    }
    Impl.OnOwnerResized();
    Impl.UpdateCaptionButtons();
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || WasMaximized) Default();
    WasMaximized = nType == SIZE_MAXIMIZED;
    AdjustLayout();
}

void CQelPPropertySheet::AdjustLayout() {
    Impl.AdjustControlsLayout();
    if (Impl.Layout == NULL || !LayoutReady) return;
    InLayout = TRUE;
    CRect rectClient;
    GetClientRect(&rectClient);
    RepositionButtons(TRUE);
    int dx = rectClient.Width() - LastClientSize.cx;
    int dy = rectClient.Height() - LastClientSize.cy;
    if (CWnd* pNavigation = GetNavigationWnd()) {
        if (dy != 0) {
            CRect rectNav;
            pNavigation->GetWindowRect(&rectNav);
            pNavigation->SetWindowPos(NULL, 0, 0, rectNav.Width(), rectNav.Height() + dy,
                                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    CPropertyPage* pActive = GetActivePage();
    // The pages and the page area move without drawing in between.
    const BOOL bLocked = ::LockWindowUpdate(m_hWnd);
    if (pActive != NULL && pActive->m_hWnd != NULL) {
        // A child sheet places its page on activation only while it is not
        // ready (its page beside a navigation).
        if (IsChildSheet()) LayoutReady = FALSE;
        CPropertySheet::SetActivePage(pActive);
    }
    if (IsWizard()) {
        OnFitWizardPage(0, 0);
    } else {
        // The page area: the library tab window while it shows, else the tab control.
        CWnd* pPageArea = GetTabControl();
        if (TabWnd.GetSafeHwnd() != NULL && TabWnd.IsWindowVisible()) pPageArea = &TabWnd;
        if (pPageArea->GetSafeHwnd() != NULL) {
            CRect rectArea;
            pPageArea->GetWindowRect(&rectArea);
            pPageArea->SetWindowPos(NULL, 0, 0, rectArea.Width() + dx, rectArea.Height() + dy,
                                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (pActive != NULL && pActive->m_hWnd != NULL) {
                if (TabWnd.GetSafeHwnd() != NULL) {
                    TabWnd.SetActiveTab(GetPageIndex(pActive));
                } else {
                    CPropertySheet::SetActivePage(pActive);
                }
            }
        }
    }
    // The sheet stays ready for the next pass (a child sheet without a
    // navigation is placed by no activation, and would lay out no more).
    LayoutReady = TRUE;
    if (bLocked) ::LockWindowUpdate(NULL);
    LastClientSize = rectClient.Size();
    if (DrawNavigationFrame && pActive != NULL && pActive->GetSafeHwnd() != NULL) {
        // The themed separator under the page and the frame around it move.
        CRect rectPage;
        pActive->GetWindowRect(&rectPage);
        ScreenToClient(&rectPage);
        CRect rectBelow(rectClient.left, rectPage.bottom - dy, rectClient.right, rectClient.bottom);
        RedrawWindow(&rectBelow, NULL, QelRedrawNow | RDW_ERASENOW);
        rectPage.InflateRect(Scaled(5), Scaled(5));
        RedrawWindow(&rectPage, NULL, QelRedrawNow | RDW_ALLCHILDREN | RDW_ERASENOW);
    }
    InLayout = FALSE;
}

LRESULT CQelPPropertySheet::OnFitWizardPage(WPARAM, LPARAM) {
    CPropertyPage* pActive = GetActivePage();
    if (pActive == NULL || pActive->m_hWnd == NULL) return 0;
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectPage;
    pActive->GetWindowRect(&rectPage);
    // Every page is as large as the first one was, grown by the growth of
    // the sheet since then: a page shown for the first time after a resize
    // and the page resized again come out the same.
    if (InitialPageSize.cx <= 0 || InitialPageSize.cy <= 0) InitialPageSize = rectPage.Size();
    const CSize size = InitialPageSize + (rectClient.Size() - InitialClientSize);
    if (size != rectPage.Size())
        pActive->SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return 0;
}

LRESULT CQelPPropertySheet::OnRedrawHeader(WPARAM wParam, LPARAM) {
    if (wParam == 1) {
        if (BackButton.m_hWnd != NULL) {
            BackButton.m_bDoubleClickAsClick = FALSE;
            BackButton.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        return 0;
    }
    for (UINT nID : kSheetButtons) {
        CWnd* pWnd = GetDlgItem(nID);
        CQelPButton* pButton =
            pWnd != NULL ? DYNAMIC_DOWNCAST(CQelPButton, CWnd::FromHandlePermanent(pWnd->m_hWnd)) : NULL;
        if (pButton == NULL) continue;
        pButton->m_bDoubleClickAsClick = FALSE;
        pButton->ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
        pButton->RedrawWindow();
    }
    if (PageHeaderInSheetHeader) {
        CRect rectBand;
        GetClientRect(&rectBand);
        rectBand.bottom = rectBand.top + PageHeaderHeight;
        RedrawWindow(&rectBand, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME);
    } else {
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_FRAME);
    }
    return 0;
}

void CQelPPropertySheet::OnLButtonDown(UINT nFlags, CPoint point) {
    if (HeaderHeight > 0 && point.y < HeaderHeight) {
        // The header band moves the window as the caption would.
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptScreen.x, ptScreen.y));
        return;
    }
    Impl.OnLButtonDown(point);
    Default();
}

void CQelPPropertySheet::OnPaint() {
    if (!IsInTransition()) {
        Default();
        return;
    }
    CPaintDC dcPaint(this);
    CRect rect = GetPageRect();
    CDC dc;
    dc.CreateCompatibleDC(&dcPaint);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dcPaint, rect.Width(), rect.Height());
    CBitmap* pOldBmp = dc.SelectObject(&bmp);
    CRect rectLocal(0, 0, rect.Width(), rect.Height());
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (Look == 5) {
        CTabCtrl* pTab = GetTabControl();
        if (pTab != NULL && pTab->IsWindowVisible()) pTab->ShowWindow(SW_HIDE);
    }
    if (BackstageMode && pVM != NULL)
        pVM->OnEraseDialogBackground(&dc, this, rectLocal);
    else if (!Impl.ThemedDrawing || pVM == NULL || !pVM->OnFillDialogBackground(&dc, this, rectLocal))
        dc.FillRect(rectLocal, &g_QelGlobalData.brThemeFace);
    dc.SetViewportOrg(-rect.left, -rect.top);
    DrawTransition(&dc, FALSE);
    dc.SetViewportOrg(0, 0);
    dcPaint.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dc, 0, 0, SRCCOPY);
    dc.SelectObject(pOldBmp);
}

BOOL CQelPPropertySheet::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (BackstageMode && pVM != NULL) {
        pVM->OnEraseDialogBackground(pDC, this, rectClient);
        CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, (CObject*)GetActivePage());
        if (pPage != NULL && pPage->GetSafeHwnd() != NULL && !pPage->BackgroundImageRect.IsRectEmpty() &&
            pPage->BackgroundImages != NULL && !g_QelGlobalData.IsHighContrastScheme()) {
            // The page's background image shows through the sheet around it.
            CRect rectImage = pPage->BackgroundImageRect;
            pPage->MapWindowPoints(this, &rectImage);
            pPage->BackgroundImages->DrawEx(pDC, rectImage, 0);
        }
        return TRUE;
    }
    if (Impl.ThemedDrawing && pVM != NULL && pVM->OnFillDialogBackground(pDC, this, rectClient)) {
        CPropertyPage* pActive = GetActivePage();
        if (DrawNavigationFrame && pActive != NULL && pActive->m_hWnd != NULL) {
            CRect rectPage;
            pActive->GetWindowRect(&rectPage);
            ScreenToClient(&rectPage);
            pDC->FillSolidRect(rectClient.left, rectPage.bottom + 1, rectClient.Width(), 1,
                               g_QelGlobalData.clrThemeShadow);
            if (Look == 2 && Tree.GetSafeHwnd() != NULL) {
                CRect rectTree;
                Tree.GetWindowRect(&rectTree);
                ScreenToClient(&rectTree);
                rectTree.InflateRect(1, 1);
                pDC->Draw3dRect(rectTree, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeShadow);
            }
        }
    } else {
        Default();
    }
    DrawWizardSeparator(pDC);
    DrawHeaderArea(pDC);
    Impl.DrawSizeGrip(pDC);
    return TRUE;
}

void CQelPPropertySheet::DrawWizardSeparator(CDC* pDC) {
    if (!IsWizard() || PageHeaderHeight + HeaderHeight <= 0) return;
    CPropertyPage* pActive = GetActivePage();
    if (pActive == NULL || pActive->m_hWnd == NULL) return;
    CRect rectPage;
    pActive->GetWindowRect(&rectPage);
    ScreenToClient(&rectPage);
    CRect rectClient;
    GetClientRect(&rectClient);
    // The separator lies one page height below the page's top, less the
    // sheet header the page was moved down by.
    int y = rectPage.top + rectPage.bottom - HeaderHeight;
    BOOL bThemed = Impl.ThemedDrawing;
    COLORREF clrShadow = bThemed ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrBtnShadow;
    COLORREF clrLight = bThemed ? g_QelGlobalData.clrThemeLight : g_QelGlobalData.clrBtnHilite;
    int x1 = rectPage.left, x2 = rectPage.right;
    if (!bThemed && !g_QelGlobalData.IsHighContrastScheme() && HeaderHeight > 0) {
        pDC->FillSolidRect(rectClient.left, rectClient.top, rectClient.Width(), y - rectClient.top, RGB(255, 255, 255));
        x1 = rectClient.left;
        x2 = rectClient.right;
    }
    pDC->FillSolidRect(x1, y, x2 - x1, 1, clrShadow);
    pDC->FillSolidRect(x1, y + 1, x2 - x1, 1, clrLight);
}

void CQelPPropertySheet::DrawHeaderArea(CDC* pDC) {
    if (HeaderHeight <= 0) return;
    CRect rectBand;
    GetClientRect(&rectBand);
    rectBand.bottom = rectBand.top + HeaderHeight;
    int nSeparator = 1;
    if (HeaderOnGlass) {
        pDC->FillSolidRect(rectBand, RGB(0, 0, 0));
        nSeparator = 0;
    } else if (Impl.ThemedDrawing && CQelPVisualManager::GetInstance() != NULL) {
        CQelPVisualManager::GetInstance()->OnErasePropertySheetBackground(pDC, this, rectBand, nSeparator);
    } else {
        pDC->FillRect(rectBand, &g_QelGlobalData.brBtnFace);
    }
    BOOL bThemed = Impl.ThemedDrawing;
    COLORREF clrShadow = bThemed ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrBtnShadow;
    COLORREF clrLight = bThemed ? g_QelGlobalData.clrThemeLight : g_QelGlobalData.clrBtnHilite;
    if (nSeparator == 1) {
        pDC->FillSolidRect(rectBand.left, rectBand.bottom, rectBand.Width(), 1, clrShadow);
        pDC->FillSolidRect(rectBand.left, rectBand.bottom + 1, rectBand.Width(), 1, clrLight);
    } else if (nSeparator == 2) {
        pDC->FillSolidRect(rectBand.left, rectBand.bottom + 1, rectBand.Width(), 1, clrShadow);
    }
    if (PageHeaderHeight > 1 && PageHeaderInSheetHeader) {
        CRect rectHeader = rectBand;
        if (BackButton.m_hWnd != NULL) {
            CRect rectButton;
            BackButton.GetWindowRect(&rectButton);
            ScreenToClient(&rectButton);
            rectHeader.left = rectButton.right + Scaled(4);
            if (GetExStyle() & WS_EX_LAYOUTRTL) rectHeader.left += rectButton.Width();
        }
        OnDrawPageHeader(pDC, GetActiveIndex(), rectHeader);
    }
}

// ---- CQelPPropertyPage ---------------------------------------------------------------

IMPLEMENT_DYNCREATE(CQelPPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CQelPPropertyPage, CPropertyPage)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_NCACTIVATE()
    ON_WM_NCPAINT()
    ON_WM_ACTIVATE()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(CQelPPropertySheet::MsgFitWizardPage, &CQelPPropertyPage::OnInvalidateHeader)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPPropertyPage::OnUpdateToolTips)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPPropertyPage::OnChangeVisualManager)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPPropertyPage::OnNeedToolTipText)
END_MESSAGE_MAP()

CQelPPropertyPage::CQelPPropertyPage()
    : CPropertyPage(),
      Impl(this),
      Category(NULL),
      Image(-1),
      Icon(NULL),
      SelectedImage(-1),
      TreeItem(NULL),
      UnderSheetHeader(FALSE),
      HeaderRect(0, 0, 0, 0),
      BackgroundImageRect(0, 0, 0, 0),
      BackgroundImages(NULL) {}

CQelPPropertyPage::CQelPPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CQelPPropertyPage() {
    Construct(nIDTemplate, nIDCaption);
}

CQelPPropertyPage::~CQelPPropertyPage() {
    if (Icon != NULL) ::DestroyIcon(Icon);
}

CQelPPropertySheet* CQelPPropertyPage::GetLibrarySheet() const {
    return DYNAMIC_DOWNCAST(CQelPPropertySheet, (CObject*)GetParentSheet());
}

void CQelPPropertyPage::EnableVisualManagerStyle(BOOL bEnable, const CList<UINT, UINT>* pExcludedIds) {
    Impl.EnableThemedDrawing(bEnable, FALSE, pExcludedIds);
}

int CQelPPropertyPage::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    CQelPPropertySheet* pSheet = DYNAMIC_DOWNCAST(CQelPPropertySheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    // Each page gets a layout of the sheet's layout class.
    if (pSheet != NULL && pSheet->Impl.Layout != NULL)
        Impl.EnableLayout(TRUE, pSheet->Impl.Layout->GetRuntimeClass(), FALSE);
    return Impl.OnCreate();
}

void CQelPPropertyPage::OnDestroy() {
    Impl.OnDestroy();
    Default();
}

BOOL CQelPPropertyPage::OnInitDialog() {
    BOOL bResult = CPropertyPage::OnInitDialog();
    if (Impl.ThemedDrawing) {
        Impl.EnableThemedDrawing(TRUE, FALSE, NULL);
        if (Impl.BackstageMode) Impl.EnableBackstageMode();
        Impl.UpdateToolTips();
    }
    CQelPPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet == NULL) return bResult;
    UnderSheetHeader = pSheet->HeaderHeight > 0;
    BOOL bHighContrast = g_QelGlobalData.IsHighContrastScheme();
    if (UnderSheetHeader && bHighContrast) Impl.EnableThemedDrawing(TRUE, FALSE, NULL);
    Impl.WhiteBackground = UnderSheetHeader && !bHighContrast;
    int dy = (UnderSheetHeader && pSheet->PageHeaderInSheetHeader) ? 0 : pSheet->PageHeaderHeight;
    if (Impl.Layout != NULL) {
        CRect rectClient;
        GetClientRect(&rectClient);
        if (pSheet->Look != 0) rectClient.top += dy;
        Impl.Layout->SetMinSize(rectClient.Size());
    }
    if (dy > 1) {
        // Keep the header band free: every child moves down by its height.
        for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
            CRect rect;
            pChild->GetWindowRect(&rect);
            ScreenToClient(&rect);
            pChild->SetWindowPos(NULL, rect.left, rect.top + dy, 0, 0, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
        }
    }
    return bResult;
}

BOOL CQelPPropertyPage::OnSetActive() {
    CQelPPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet != NULL) pSheet->OnActivatePage(this);
    AdjustControlsLayout();
    return CPropertyPage::OnSetActive();
}

BOOL CQelPPropertyPage::OnApply() {
    BOOL bResult = CPropertyPage::OnApply();
    CQelPPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet != NULL && (pSheet->Impl.ThemedDrawing || pSheet->PageHeaderInSheetHeader))
        pSheet->PostMessage(CQelPPropertySheet::MsgRedrawHeader, 0, 0);
    return bResult;
}

BOOL CQelPPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (Impl.OnCommand(wParam, lParam)) return TRUE;
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CQelPPropertyPage::PreTranslateMessage(MSG* pMsg) {
    if (Impl.PreTranslateMessage(pMsg)) return TRUE;
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void CQelPPropertyPage::UpdateHeaderRect() {
    HeaderRect.SetRectEmpty();
    CQelPPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet == NULL || pSheet->PageHeaderHeight <= 0 || pSheet->PageHeaderInSheetHeader) return;
    GetClientRect(&HeaderRect);
    HeaderRect.bottom = HeaderRect.top + pSheet->PageHeaderHeight;
    if (pSheet->GetNavigationWnd() != NULL) {
        CRect rectSheet;
        pSheet->GetWindowRect(&rectSheet);
        ScreenToClient(&rectSheet);
        HeaderRect.right =
            rectSheet.right - ::GetSystemMetrics(pSheet->Impl.Layout != NULL ? SM_CXFRAME : SM_CXDLGFRAME);
    }
}

void CQelPPropertyPage::OnSize(UINT nType, int cx, int cy) {
    Default();
    CQelPPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet == NULL || pSheet->LayoutReady) AdjustControlsLayout();
    CRect rectOld = HeaderRect;
    UpdateHeaderRect();
    Impl.UpdateToolTipRect();
    if (!HeaderRect.IsRectEmpty() && HeaderRect != rectOld) PostMessage(CQelPPropertySheet::MsgFitWizardPage);
}

LRESULT CQelPPropertyPage::OnInvalidateHeader(WPARAM, LPARAM) {
    InvalidateRect(HeaderRect, TRUE);
    UpdateWindow();
    return 0;
}

BOOL CQelPPropertyPage::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    BOOL bHighContrast = g_QelGlobalData.IsHighContrastScheme();
    if (Impl.ThemedDrawing && Impl.BackstageMode && pVM != NULL) {
        // The backstage background and its image reach the screen at once.
        CQelPMemDC memDC(*pDC, this);
        CDC* pDCMem = &memDC.GetDC();
        pVM->OnEraseDialogBackground(pDCMem, this, rectClient);
        if (!BackgroundImageRect.IsRectEmpty() && BackgroundImages != NULL && !bHighContrast)
            BackgroundImages->DrawEx(pDCMem, BackgroundImageRect, 0);
    } else if (Impl.ThemedDrawing && pVM != NULL) {
        if (!pVM->OnFillDialogBackground(pDC, this, rectClient)) Default();
    } else if (UnderSheetHeader && !bHighContrast) {
        pDC->FillSolidRect(rectClient, RGB(255, 255, 255));
    } else {
        Default();
    }
    Impl.DrawBackgroundImage(pDC, rectClient);
    CQelPPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet != NULL && !HeaderRect.IsRectEmpty() && HeaderRect.Height() > 1)
        pSheet->OnDrawPageHeader(pDC, pSheet->GetPageIndex(this), HeaderRect);
    Impl.DrawInfoTips(pDC);
    return TRUE;
}

void CQelPPropertyPage::OnLButtonDown(UINT nFlags, CPoint point) {
    CQelPPropertySheet* pSheet = GetLibrarySheet();
    CQelPControlInfoTip info;
    if (pSheet != NULL && pSheet->Impl.DragClientArea && !Impl.HitTestInfoTip(point, info)) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        pSheet->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptScreen.x, ptScreen.y));
        return;
    }
    Default();
}

HBRUSH CQelPPropertyPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (Impl.ThemedDrawing || UnderSheetHeader) {
        HBRUSH hbr = Impl.OnCtlColor(pDC, pWnd, nCtlColor);
        if (hbr != NULL) return hbr;
    }
    return CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
}

// ---- Navigation ---------------------------------------------------------------------------

BOOL CQelPPropertySheet::SetIconsList(UINT nResID, int cx, COLORREF clrTransparent, BOOL bAutoScale) {
    HBITMAP hbmp = NULL;
    CQelPPngImage png;
    if (png.Load(nResID)) hbmp = (HBITMAP)png.Detach();
    if (hbmp == NULL)
        hbmp = (HBITMAP)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nResID), IMAGE_BITMAP, 0, 0,
                                     LR_CREATEDIBSECTION);
    if (hbmp == NULL) return FALSE;
    BITMAP bm = {};
    ::GetObject(hbmp, sizeof(bm), &bm);
    UINT nFlags;
    AlphaImages = FALSE;
    switch (bm.bmBitsPixel) {
    case 8: nFlags = ILC_COLOR8; break;
    case 16: nFlags = ILC_COLOR16; break;
    case 24: nFlags = ILC_COLOR24; break;
    case 32:
        nFlags = ILC_COLOR32;
        AlphaImages = TRUE;
        break;
    default: nFlags = ILC_COLOR4; break;
    }
    if (clrTransparent != QelNoColor) nFlags |= ILC_MASK;
    CImageList images;
    if (cx <= 0 || !images.Create(cx, bm.bmHeight, nFlags, 0, 0)) {
        ::DeleteObject(hbmp);
        return FALSE;
    }
    if (clrTransparent != QelNoColor)
        ImageList_AddMasked(images.GetSafeHandle(), hbmp, clrTransparent);
    else
        ImageList_Add(images.GetSafeHandle(), hbmp, NULL);
    SetIconsList(images.GetSafeHandle(), bAutoScale && AlphaImages);
    ::DeleteObject(hbmp);
    return TRUE;
}

void CQelPPropertySheet::SetIconsList(HIMAGELIST hImages, BOOL bScale) {
    Images.DeleteImageList();
    AlphaImages = FALSE;
    if (hImages == NULL) return;
    IMAGEINFO info = {};
    if (ImageList_GetImageCount(hImages) > 0 && ImageList_GetImageInfo(hImages, 0, &info)) {
        BITMAP bm = {};
        if (info.hbmImage != NULL && ::GetObject(info.hbmImage, sizeof(bm), &bm) != 0)
            AlphaImages = bm.bmBitsPixel >= 32;
    }
    double dblScale = g_QelGlobalData.dblDpiScale;
    if (bScale && AlphaImages && dblScale != 1.0) {
        CQelPToolBarImages strip;
        if (strip.CreateFromImageList(*CImageList::FromHandle(hImages)) && strip.ResampleImages(dblScale) &&
            strip.ExportToImageList(Images))
            return;
        Images.DeleteImageList();
    }
    Images.Attach(ImageList_Duplicate(hImages));
}

void CQelPPropertySheet::AddPageToNavigation(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return;
    CString strLabel = TabItemText(GetTabControl(), nPage);
    CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, (CObject*)m_pages[nPage]);
    if (PagePane.GetSafeHwnd() != NULL) {
        // Every page gets a button; one without an image gets none on it.
        HICON hIcon = Images.GetSafeHandle() != NULL ? Images.ExtractIcon(nPage) : NULL;
        PagePane.AddButton(hIcon, strLabel, 0, -1, AlphaImages);
        if (hIcon != NULL) ::DestroyIcon(hIcon);
    }
    if (Tree.GetSafeHwnd() != NULL && pPage != NULL) {
        HTREEITEM hParent = pPage->Category != NULL ? pPage->Category->TreeItem : NULL;
        TVINSERTSTRUCTW tvis = {};
        tvis.hParent = hParent != NULL ? hParent : TVI_ROOT;
        tvis.hInsertAfter = TVI_LAST;
        tvis.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        tvis.item.pszText = const_cast<LPWSTR>((LPCWSTR)strLabel);
        tvis.item.iImage = tvis.item.iSelectedImage = I_IMAGECALLBACK;
        tvis.item.lParam = (LPARAM)(CObject*)pPage;
        pPage->TreeItem = Tree.InsertItem(&tvis);
    }
    if (List.GetSafeHwnd() != NULL && pPage != NULL) {
        for (int g = 0; g < (int)GroupPageIndexes.GetSize() && g < (int)GroupCaptions.GetSize(); ++g) {
            if (GroupPageIndexes[g] == nPage) {
                List.AddCaption(GroupCaptions[g]);
                break;
            }
        }
        int nCaptions = 0;
        for (int i = 0; i < List.GetCount(); ++i)
            if (List.IsCaptionItem(i)) ++nCaptions;
        int nRow = List.AddString(strLabel);
        if (nRow < 0) return;
        List.SetItemData(nRow, (DWORD_PTR)(CObject*)pPage);
        if (pPage->Icon != NULL)
            List.SetItemIcon(nRow, pPage->Icon);
        else
            List.SetItemImage(nRow, nRow - nCaptions);
    }
    if (TabWnd.GetSafeHwnd() != NULL && pPage != NULL) {
        TabWnd.AddTab(pPage, strLabel, Images.GetSafeHandle() != NULL ? (UINT)nPage : (UINT)-1, FALSE);
        if (pPage->Icon != NULL) TabWnd.SetTabHicon(TabWnd.GetTabsNum() - 1, pPage->Icon);
    }
}

BOOL CQelPPropertySheet::CreateOutlookNavigation() {
    if (OutlookBar.GetSafeHwnd() != NULL) return TRUE;
    if (!OutlookBar.Create(_T(""), this, CRect(0, 0, 100, 100), kOutlookBarId, kOutlookBarStyle, 0)) return FALSE;
    CQelPOutlookWnd* pOutlookWnd = OutlookBar.GetOutlookWnd();
    // The sheet frames its navigation itself; the one page's button is not shown.
    pOutlookWnd->EnableFrame(FALSE);
    pOutlookWnd->SetHideSingleTab(TRUE);
    // The page images belong to this sheet, not to the panes' shared strip.
    PagePane.EnableLocalImages(TRUE);
    if (!PagePane.Create(&OutlookBar, kPagePaneStyle, kPagePaneId, 0)) {
        OutlookBar.DestroyWindow();
        return FALSE;
    }
    PagePane.Sheet = this;
    OutlookBar.AddTab(&PagePane, TRUE, TRUE, TRUE);
    PagePane.EnableTextLabels(TRUE);
    PagePane.SetOwner(this);
    return TRUE;
}

BOOL CQelPPropertySheet::CreateListNavigation() {
    if (List.GetSafeHwnd() != NULL) return TRUE;
    List.m_bBackstageMode = BackstageMode;
    List.m_bPropSheetNavigator = TRUE;
    List.m_bVisualManagerStyle = TRUE;
    if (!List.Create(kListStyle, CRect(0, 0, 0, 0), this, kPageListId)) return FALSE;
    if (!IsChildSheet()) List.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    List.SetImageList(Images.GetSafeHandle(), 2);
    UpdateNavigationFont();
    return TRUE;
}

int CQelPPropertySheet::FindListItem(CPropertyPage* pPage) const {
    if (pPage == NULL || List.GetSafeHwnd() == NULL) return -1;
    for (int i = 0; i < List.GetCount(); ++i) {
        if (List.GetItemData(i) == (DWORD_PTR)(CObject*)pPage) return i;
    }
    return -1;
}

void CQelPPropertySheet::DrawPageImageOnList(CDC* pDC, CQelPListBox* pList) {
    if (pDC == NULL || pList == NULL || pList->GetSafeHwnd() == NULL) return;
    CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, (CObject*)GetActivePage());
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL || pPage->BackgroundImageRect.IsRectEmpty() ||
        pPage->BackgroundImages == NULL || pPage->BackgroundImages->GetCount() == 0)
        return;
    CRect rect = pPage->BackgroundImageRect;
    pPage->MapWindowPoints(pList, &rect);
    pPage->BackgroundImages->DrawEx(pDC, rect, 0, 0, 0, CRect(0, 0, 0, 0), 255);
}

void CQelPPropertySheet::InsertCategoryItem(CQelPPropSheetCategory* pCategory) {
    if (pCategory == NULL || Tree.GetSafeHwnd() == NULL) return;
    HTREEITEM hParent = pCategory->Parent != NULL ? pCategory->Parent->TreeItem : NULL;
    TVINSERTSTRUCTW tvis = {};
    tvis.hParent = hParent != NULL ? hParent : TVI_ROOT;
    tvis.hInsertAfter = TVI_LAST;
    tvis.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    tvis.item.pszText = const_cast<LPWSTR>((LPCWSTR)pCategory->Name);
    tvis.item.iImage = tvis.item.iSelectedImage = I_IMAGECALLBACK;
    tvis.item.lParam = (LPARAM)(CObject*)pCategory;
    pCategory->TreeItem = Tree.InsertItem(&tvis);
    for (POSITION pos = pCategory->SubCategories.GetHeadPosition(); pos != NULL;)
        InsertCategoryItem(pCategory->SubCategories.GetNext(pos));
}

int CQelPPropertySheet::CalcNavigationWidth() {
    if (m_hWnd == NULL) return 0;
    CClientDC dc(this);
    CFont* pFont = NavigationFont.GetSafeHandle() != NULL ? &NavigationFont : &g_QelGlobalData.fontRegular;
    CFont* pOldFont = dc.SelectObject(pFont);
    const int g = Scaled(10);
    int w = 0;
    CTabCtrl* pTab = GetTabControl();
    int nItems = pTab != NULL ? pTab->GetItemCount() : 0;
    for (int i = 0; i < nItems; ++i) {
        int nCandidate = dc.GetTextExtent(TabItemText(pTab, i)).cx;
        if (Look == 2) nCandidate += Scaled(50);
        w = std::max(w, nCandidate);
    }
    if (Images.GetSafeHandle() != NULL && Look != 2) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(Images.GetSafeHandle(), &cx, &cy);
        int nImage = cx + g;
        if (Look == 1) w = std::max(w, nImage);
        if (Look == 4) w += nImage;
    }
    dc.SelectObject(&g_QelGlobalData.fontLarge);
    for (int i = 0; i < (int)GroupCaptions.GetSize(); ++i) w = std::max(w, (int)dc.GetTextExtent(GroupCaptions[i]).cx);
    dc.SelectObject(pOldFont);
    return BackstageMode ? w + 82 : w + 2 * g;
}

void CQelPPropertySheet::UpdateNavigationFont() {
    NavigationFont.DeleteObject();
    if (List.GetSafeHwnd() == NULL) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (Impl.ThemedDrawing && pVM != NULL && pVM->UsesPropertySheetCustomFont(this)) {
        LOGFONTW lf = {};
        g_QelGlobalData.fontRegular.GetLogFont(&lf);
        lf.lfHeight = (LONG)(lf.lfHeight * 1.25);
        if (NavigationFont.CreateFontIndirect(&lf)) {
            List.SendMessage(WM_SETFONT, (WPARAM)NavigationFont.GetSafeHandle(), TRUE);
            return;
        }
    }
    List.SendMessage(WM_SETFONT, 0, TRUE);
}

BOOL CQelPPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr != NULL && pHdr->idFrom == kTreeId && Tree.GetSafeHwnd() != NULL && pHdr->hwndFrom == Tree.m_hWnd) {
        switch (pHdr->code) {
        case TVN_GETDISPINFOA:
        case TVN_GETDISPINFOW:
            // Both forms carry the image fields at the same place.
            OnTreeGetDispInfo(reinterpret_cast<NMTVDISPINFOW*>(lParam));
            *pResult = 0;
            return TRUE;
        case TVN_SELCHANGEDA:
        case TVN_SELCHANGEDW:
            *pResult = 0;
            OnTreeSelChanged();
            return TRUE;
        default: break;
        }
    }
    return CPropertySheet::OnNotify(wParam, lParam, pResult);
}

void CQelPPropertySheet::OnTreeGetDispInfo(NMTVDISPINFOW* pInfo) {
    CObject* pObject = reinterpret_cast<CObject*>(pInfo->item.lParam);
    if (pObject == NULL) return;
    int nImage;
    if (CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pObject)) {
        nImage = pPage == GetActivePage() ? pPage->SelectedImage : pPage->Image;
    } else if (CQelPPropSheetCategory* pCategory = DYNAMIC_DOWNCAST(CQelPPropSheetCategory, pObject)) {
        UINT nState = Tree.GetItemState(pInfo->item.hItem, TVIS_EXPANDED);
        nImage = (nState & TVIS_EXPANDED) ? pCategory->ExpandedImage : pCategory->Image;
    } else {
        return;
    }
    pInfo->item.iImage = pInfo->item.iSelectedImage = nImage;
}

BOOL CQelPPropertySheet::ActivatePageFromNavigation(CPropertyPage* pPage) {
    int nPage = GetPageIndex(pPage);
    if (nPage < 0) return FALSE;
    BOOL bResult;
    if (IsPageTransitionAvailable()) {
        bResult = SetActivePageAnimated(nPage);
    } else {
        BeginWaitCursor();
        bResult = CPropertySheet::SetActivePage(nPage);
        EndWaitCursor();
    }
    // A page that refuses its activation leaves the old one active; a
    // running transition has the page pending.
    return bResult && (GetActiveIndex() == nPage || PendingPage == nPage);
}

void CQelPPropertySheet::InvalidateTreeItem(HTREEITEM hItem) {
    if (hItem == NULL || Tree.GetSafeHwnd() == NULL) return;
    CRect rect;
    if (Tree.GetItemRect(hItem, &rect, FALSE)) Tree.InvalidateRect(rect);
}

void CQelPPropertySheet::OnTreeSelChanged() {
    if (SyncingTree) return;
    HTREEITEM hItem = Tree.GetSelectedItem();
    if (hItem == NULL) return;
    CObject* pObject = reinterpret_cast<CObject*>(Tree.GetItemData(hItem));
    if (pObject == NULL) return;
    CQelPPropertyPage* pActive = DYNAMIC_DOWNCAST(CQelPPropertyPage, (CObject*)GetActivePage());
    CQelPPropSheetCategory* pOldCategory = pActive != NULL ? pActive->Category : NULL;
    CQelPPropSheetCategory* pNewCategory = NULL;
    InTreeSelection = TRUE;

    if (CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pObject)) {
        if (pPage == pActive) {
            InTreeSelection = FALSE;
            return;
        }
        if (!ActivatePageFromNavigation(pPage)) {
            InTreeSelection = FALSE;
            // The selection goes back to the page that is active now.
            CQelPPropertyPage* pNow = DYNAMIC_DOWNCAST(CQelPPropertyPage, (CObject*)GetActivePage());
            if (pNow != NULL && pNow->TreeItem != NULL) {
                SyncingTree = TRUE;
                Tree.SelectItem(pNow->TreeItem);
                SyncingTree = FALSE;
            }
            return;
        }
        // Each category on the way up remembers the way down to this page.
        HTREEITEM hBelow = pPage->TreeItem;
        for (CQelPPropSheetCategory* pCategory = pPage->Category; pCategory != NULL; pCategory = pCategory->Parent) {
            pCategory->LastSelectedItem = hBelow;
            hBelow = pCategory->TreeItem;
        }
        if (pActive != NULL) InvalidateTreeItem(pActive->TreeItem);
        pNewCategory = pPage->Category;
    } else if (CQelPPropSheetCategory* pCategory = DYNAMIC_DOWNCAST(CQelPPropSheetCategory, pObject)) {
        BOOL bActivated = FALSE;
        CQelPPropSheetCategory* pCurrent = pCategory;
        while (pCurrent->LastSelectedItem != NULL) {
            CObject* pBelow = reinterpret_cast<CObject*>(Tree.GetItemData(pCurrent->LastSelectedItem));
            if (CQelPPropSheetCategory* pSub = DYNAMIC_DOWNCAST(CQelPPropSheetCategory, pBelow)) {
                pCurrent = pSub;
                continue;
            }
            if (CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pBelow)) {
                ActivatePageFromNavigation(pPage);
                InvalidateTreeItem(pPage->TreeItem);
                bActivated = TRUE;
            }
            break;
        }
        if (!bActivated) {
            // No way remembered: the first page of the first leaf.
            while (!pCurrent->SubCategories.IsEmpty()) pCurrent = pCurrent->SubCategories.GetHead();
            if (!pCurrent->Pages.IsEmpty()) {
                CQelPPropertyPage* pPage = pCurrent->Pages.GetHead();
                ActivatePageFromNavigation(pPage);
                InvalidateTreeItem(pPage->TreeItem);
            }
        }
        pNewCategory = pCurrent;
    }

    if (pNewCategory != pOldCategory) {
        if (TreeSingleExpand && pOldCategory != NULL && pOldCategory->TreeItem != NULL)
            Tree.Expand(pOldCategory->TreeItem, TVE_COLLAPSE);
        if (pNewCategory != NULL && pNewCategory->TreeItem != NULL) Tree.Expand(pNewCategory->TreeItem, TVE_EXPAND);
    }
    InTreeSelection = FALSE;
}

void CQelPPropertySheet::OnListSelChange() {
    int nRow = List.GetCurSel();
    if (nRow < 0) return;
    CPropertyPage* pPage = reinterpret_cast<CPropertyPage*>(List.GetItemData(nRow));
    // A caption row carries no page.
    if (pPage == NULL || pPage == GetActivePage()) return;
    if (!ActivatePageFromNavigation(pPage)) List.SetCurSel(FindListItem(GetActivePage()));
    List.RedrawWindow(NULL, NULL, QelRedrawNow);
}

LRESULT CQelPPropertySheet::OnSyncNavigation(WPARAM, LPARAM) {
    // The tree follows in OnActivatePage.
    if (CQelPToolbarButton* pButton = PagePane.GetSafeHwnd() != NULL ? PagePane.GetButton(LastOutlookButton) : NULL) {
        pButton->m_nStyle = TBBS_CHECKED;
        PagePane.EnsureVisible(LastOutlookButton);
        PagePane.RedrawWindow(NULL, NULL, QelRedrawNow);
    }
    if (List.GetSafeHwnd() != NULL) List.RedrawWindow(NULL, NULL, QelRedrawNow);
    return 0;
}

// ---- Activation, the non-client area and system notifications -------------------------------

void CQelPPropertySheet::OnLButtonUp(UINT, CPoint point) {
    Impl.OnLButtonUp(point);
    Default();
}

void CQelPPropertySheet::OnMouseMove(UINT, CPoint point) {
    Impl.OnMouseMove(point);
    Default();
}

void CQelPPropertySheet::OnActivate(UINT nState, CWnd* pWndOther, BOOL) {
    Default();
    Impl.OnActivate(nState, pWndOther);
}

void CQelPPropertySheet::OnEnable(BOOL bEnable) {
    Default();
    Impl.OnNcActivate(bEnable);
}

BOOL CQelPPropertySheet::OnNcActivate(BOOL bActive) {
    LRESULT lResult = DefWindowProc(WM_NCACTIVATE, bActive, 0);
    if (lResult != 0) Impl.OnNcActivate(bActive);
    return (BOOL)lResult;
}

void CQelPPropertySheet::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    if (!Impl.OnNcCalcSize(bCalcValidRects, lpncsp)) Default();
}

LRESULT CQelPPropertySheet::OnNcHitTest(CPoint point) {
    UINT nHit = Impl.OnNcHitTest(point);
    return nHit != 0 ? nHit : Default();
}

void CQelPPropertySheet::OnNcMouseMove(UINT nHitTest, CPoint point) {
    Impl.OnNcMouseMove(nHitTest, point);
    Default();
}

void CQelPPropertySheet::OnNcPaint() {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (IsChildSheet() && (GetStyle() & WS_BORDER) && Impl.ThemedDrawing && pVM != NULL) {
        // A child sheet's plain border is the look's window border.
        pVM->OnDrawWindowBorder(this);
        return;
    }
    if (!Impl.OnNcPaint()) Default();
}

void CQelPPropertySheet::OnSysCommand(UINT nID, LPARAM) {
    Impl.OnSysCommand(nID);
    Default();
}

void CQelPPropertySheet::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    Impl.OnGetMinMaxInfo(lpMMI);
    Default();
}

void CQelPPropertySheet::OnCompositionChanged() { Impl.OnDwmCompositionChanged(); }

HBRUSH CQelPPropertySheet::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (PageHeaderInSheetHeader) {
        HBRUSH hbr = Impl.OnCtlColor(pDC, pWnd, nCtlColor);
        if (hbr != NULL) return hbr;
    }
    return CPropertySheet::OnCtlColor(pDC, pWnd, nCtlColor);
}

LRESULT CQelPPropertySheet::OnSetText(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    if (lResult && Impl.ThemedDrawing && Impl.ThemedCaption)
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    return lResult;
}

void CQelPPropertySheet::OnSettingChange(UINT, LPCTSTR) {
    Default();
    if (IsMainWindow()) g_QelGlobalData.UpdateSysMetrics();
    UpdateNavigationFont();
}

void CQelPPropertySheet::OnSysColorChange() {
    Default();
    if (!IsMainWindow()) return;
    g_QelGlobalData.RefreshSystemColors();
    if (CQelPVisualManager* pVM = CQelPVisualManager::GetInstance()) pVM->OnUpdateSystemColors();
}

LRESULT CQelPPropertySheet::OnThemeChanged() {
    LRESULT lResult = Default();
    if (CQelPVisualManager* pVM = CQelPVisualManager::GetInstance()) pVM->OnUpdateSystemColors();
    OnChangeVisualManager(0, 0);
    return lResult;
}

LRESULT CQelPPropertySheet::OnDpiChanged(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    OnChangeVisualManager(0, 0);
    return lResult;
}

LRESULT CQelPPropertySheet::OnChangeVisualManager(WPARAM, LPARAM) {
    Impl.UpdateThemedFrame();
    if (PagePane.GetSafeHwnd() != NULL) {
        // The new look's button borders change the buttons' sizes.
        PagePane.AdjustLocations();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    UpdateNavigationFont();
    return 0;
}

LRESULT CQelPPropertySheet::OnSetBackstageMode(WPARAM, LPARAM) {
    BackstageMode = TRUE;
    DrawNavigationFrame = FALSE;
    List.m_bBackstageMode = TRUE;
    for (int i = 0; i < GetPageCount(); ++i) {
        CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, (CObject*)m_pages[i]);
        if (pPage != NULL) pPage->Impl.EnableBackstageMode();
    }
    return 0;
}

void CQelPPropertySheet::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
    Default();
    if (nStyleType == GWL_EXSTYLE && lpStyleStruct != NULL &&
        ((lpStyleStruct->styleOld ^ lpStyleStruct->styleNew) & WS_EX_LAYOUTRTL))
        OnChangeRTL((lpStyleStruct->styleNew & WS_EX_LAYOUTRTL) != 0);
}

void CQelPPropertySheet::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    if (lpwndpos != NULL && (lpwndpos->flags & SWP_FRAMECHANGED)) Impl.OnWindowPosChanged(lpwndpos);
    Default();
    if (Impl.ShadowManager != NULL) Impl.ShadowManager->Reposition();
}

void CQelPPropertySheet::OnShowWindow(BOOL, UINT) {
    BOOL bRestored = Impl.LoadPlacement(NULL);
    if (bRestored && TabWnd.GetSafeHwnd() != NULL) {
        // The library tab window grows with the client area since it was placed.
        CRect rectClient;
        GetClientRect(&rectClient);
        const CSize growth = rectClient.Size() - InitialClientSize;
        CRect rectTab;
        TabWnd.GetWindowRect(&rectTab);
        TabWnd.SetWindowPos(NULL, 0, 0, rectTab.Width() + growth.cx, rectTab.Height() + growth.cy,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        TabWnd.SetActiveTab(TabWnd.GetActiveTab());
    } else if (!bRestored && Impl.Layout != NULL && (Look == 1 || Look == 2 || Look == 4)) {
        // The navigation looks place their page again.
        CPropertyPage* pActive = GetActivePage();
        if (pActive != NULL && pActive->GetSafeHwnd() != NULL) CPropertySheet::SetActivePage(pActive);
    }
    Default();
}

void CQelPPropertyPage::OnLButtonUp(UINT, CPoint point) {
    if (!Impl.OnInfoTipClick(point)) Default();
}

BOOL CQelPPropertyPage::OnSetCursor(CWnd*, UINT, UINT) {
    if (Impl.OnSetCursor()) return TRUE;
    return (BOOL)Default();
}

BOOL CQelPPropertyPage::OnNcActivate(BOOL bActive) {
    Impl.OnNcActivate(bActive);
    return (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, 0);
}

void CQelPPropertyPage::OnNcPaint() {
    if (!Impl.ThemedDrawing) Default();
}

void CQelPPropertyPage::OnActivate(UINT nState, CWnd* pWndOther, BOOL) {
    Impl.OnActivate(nState, pWndOther);
    Default();
}

LRESULT CQelPPropertyPage::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if (wParam & QelTooltipDialog) Impl.UpdateToolTips();
    return 0;
}

LRESULT CQelPPropertyPage::OnChangeVisualManager(WPARAM, LPARAM) {
    if (Impl.ThemedDrawing) Impl.UpdateThemedFrame();
    return 0;
}

BOOL CQelPPropertyPage::OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult) {
    return Impl.OnNeedToolTipText(id, pNMH, pResult);
}
