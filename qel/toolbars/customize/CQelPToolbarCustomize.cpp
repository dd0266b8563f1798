// The customization sheet: command catalogue and the hooks of its pages.
#include "CQelPImageEditDlg.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"

IMPLEMENT_DYNAMIC(CQelPToolbarCustomize, CQelPPropertySheet)

namespace {
bool IsCommand(UINT uiCmd) { return uiCmd != 0 && uiCmd != (UINT)-1; }
// The name a button shows for its command in the lists: its menu path when it
// has one, else its text without a shortcut part.
CString NameOf(const CQelPToolbarButton* pButton) {
    if (!pButton->m_strTextCustom.IsEmpty()) return pButton->m_strTextCustom;
    CString text = pButton->m_strText;
    const int iTab = text.Find(L'\t');
    return iTab >= 0 ? text.Left(iTab) : text;
}
}  // namespace

CQelPToolbarCustomize::CQelPToolbarCustomize(CFrameWnd* pWndParentFrame, LPCTSTR lpszCaption)
    : CQelPPropertySheet(lpszCaption, pWndParentFrame), m_pParentFrame(pWndParentFrame), m_strAllCommands(L"所有命令") {
    Category all = {m_strAllCommands, new CObList};
    m_categories.Add(all);
}

CQelPToolbarCustomize::~CQelPToolbarCustomize() {
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i) {
        CObList* pList = m_categories[i].buttons;
        while (!pList->IsEmpty()) delete pList->RemoveHead();
        delete pList;
    }
}

void CQelPToolbarCustomize::AddButton(LPCTSTR lpszCategory, const CQelPToolbarButton& button) {
    CObList* pList = GetCategoryButtons(lpszCategory);
    if (pList == NULL) {
        Category c = {lpszCategory, new CObList};
        // The all-commands category stays the last one.
        m_categories.InsertAt(m_categories.GetSize() - 1, c);
        pList = c.buttons;
    }
    auto copy = [&button]() {
        CQelPToolbarButton* p = (CQelPToolbarButton*)button.GetRuntimeClass()->CreateObject();
        p->CopyFrom(button);
        return p;
    };
    pList->AddTail(copy());
    if (m_strAllCommands != lpszCategory && IsCommand(button.m_nID)) {
        CObList* pAll = GetCategoryButtons(m_strAllCommands);
        bool known = false;
        for (POSITION pos = pAll->GetHeadPosition(); pos != NULL && !known;)
            known = ((CQelPToolbarButton*)pAll->GetNext(pos))->m_nID == button.m_nID;
        if (!known) pAll->AddTail(copy());
    }
}

CObList* CQelPToolbarCustomize::GetCategoryButtons(LPCTSTR lpszCategory) const {
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
        if (m_categories[i].name == lpszCategory) return m_categories[i].buttons;
    return NULL;
}

void CQelPToolbarCustomize::FillCategoriesComboBox(CComboBox& wndCategory, BOOL bCommandsOnly) const {
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i) {
        const Category& c = m_categories[i];
        bool any = c.name == m_strAllCommands;
        for (POSITION pos = c.buttons->GetHeadPosition(); pos != NULL && !any;) {
            CQelPToolbarButton* p = (CQelPToolbarButton*)c.buttons->GetNext(pos);
            any = !bCommandsOnly || IsCommand(p->m_nID);
        }
        if (!any) continue;
        const int iItem = wndCategory.AddString(c.name);
        if (iItem >= 0) wndCategory.SetItemDataPtr(iItem, c.buttons);
    }
}

void CQelPToolbarCustomize::FillAllCommandsList(CListBox& wndListOfCommands) const {
    CObList* pAll = GetCategoryButtons(m_strAllCommands);
    for (POSITION pos = pAll->GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* p = (CQelPToolbarButton*)pAll->GetNext(pos);
        const int iItem = wndListOfCommands.AddString(NameOf(p));
        if (iItem >= 0) wndListOfCommands.SetItemData(iItem, p->m_nID);
    }
}

CString CQelPToolbarCustomize::GetCommandName(UINT uiCmd) const {
    CObList* pAll = GetCategoryButtons(m_strAllCommands);
    for (POSITION pos = pAll->GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* p = (CQelPToolbarButton*)pAll->GetNext(pos);
        if (p->m_nID == uiCmd) return NameOf(p);
    }
    return CString();
}

int CQelPToolbarCustomize::CountMatchingNames(const CObList& buttons, LPCTSTR lpszText) {
    int n = 0;
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;)
        if (((CQelPToolbarButton*)buttons.GetNext(pos))->m_strText == lpszText) ++n;
    return n;
}

BOOL CQelPToolbarCustomize::EditToolbarImage(CWnd* pWndParent, CBitmap& bitmap, int nBitsPerPixel) {
    CQelPImageEditDlg dlg(&bitmap, pWndParent, nBitsPerPixel);
    return dlg.DoModal() == IDOK;
}
