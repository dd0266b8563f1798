// CQelPWindowsNavigator: the keyboard window switcher of a library MDI frame
// (Ctrl+Tab). It is the content dialog of a popup window (CQelPPopupWindow)
// that the frame implementation opens over the frame (ShowNavigator): it
// lists the visible docking panes of the frame and the MDI children of the
// library MDI frames, moves a selection with Tab, Shift+Tab and the arrow
// keys, and when Enter is pressed or the modifier keys held at opening are
// released, activates the chosen pane or child and closes. Any other key
// closes it without activating anything.
//
// This build is the navigator's minimal form: the dialog has no template of
// its own (it is made from an empty one in memory), the panes stand in one
// column and the documents in one column beside it, without scrolling or
// further columns, the selection is filled with the system highlight colour,
// and the frames' navigation accelerators are not looked up (Tab with Ctrl,
// and with Ctrl+Shift backwards, move the selection). Tabs, panes and print
// preview complete it with the full layout, drawing and mouse handling.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPPopupDlg.h"

class CQelPFrameImpl;

// One entry of the navigator: a docking pane or an MDI child.
class CQelPWindowsNavigatorObject : public CObject {
public:
    CQelPWindowsNavigatorObject(BOOL bIsPane, const CString& strLabel, HICON hIcon, HWND hwnd, LPCTSTR lpszDescription,
                                BOOL bOwnIcon);
    ~CQelPWindowsNavigatorObject() override;

    BOOL m_bIsPane;            // a docking pane (else an MDI child)
    CString m_strLabel;        // the text drawn for the entry
    HICON m_hIcon;             // its icon, or NULL
    BOOL m_bOwnIcon;           // the entry destroys the icon
    HWND m_hwnd;               // the pane's or the child's window
    CString m_strDescription;  // a document's path name; empty for a pane
    CRect m_rect;              // where the entry is drawn (dialog client coordinates)
};

class CQelPWindowsNavigator : public CQelPPopupDlg {
    DECLARE_DYNCREATE(CQelPWindowsNavigator)
public:
    CQelPWindowsNavigator();
    ~CQelPWindowsNavigator() override;

    // The dialog template id the frames open the navigator with.
    enum { kTemplateId = 17307 };

    // Made from an empty template in memory, whatever the id.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL) override;

    CSize GetExtraSize() override { return m_sizeContent; }
    BOOL IsEmpty() override { return m_arrPanes.GetSize() == 0 && m_arrDocuments.GetSize() == 0; }
    void OnDraw(CDC* pDC) override;

    // Selects an entry (or none).
    void SetSelected(CQelPWindowsNavigatorObject* pEntry);
    CQelPWindowsNavigatorObject* GetSelected() const { return m_pSelected; }
    // Activates the entry's pane or child (when its window still is one) and
    // closes the navigator.
    void ActivateAndClose(CQelPWindowsNavigatorObject* pEntry);
    int GetPaneCount() const { return (int)m_arrPanes.GetSize(); }
    int GetDocumentCount() const { return (int)m_arrDocuments.GetSize(); }
    CQelPWindowsNavigatorObject* GetDocument(int i) const { return m_arrDocuments[i]; }
    CQelPWindowsNavigatorObject* GetPane(int i) const { return m_arrPanes[i]; }

    // The modifier keys held now: 8 Ctrl, 16 Alt (24 both), 4 Shift unless
    // ignored.
    static BYTE GetModifierFlags(BOOL bIgnoreShift);
    static SHORT(WINAPI* s_pfnGetAsyncKeyState)(int nVirtKey);

    // A key sent by the frame while the navigator is open.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // The frame implementation of the frame the navigator is open over.
    CQelPFrameImpl* GetFrameImpl() const;
    void CollectPanes(CQelPFrameImpl* pImpl);
    void CollectDocuments(CFrameWnd* pOwnerFrame, HWND& hwndActiveChild);
    void SelectFirst(HWND hwndActiveChild, BOOL bBackwards);
    void RecalcLayout();
    // The entries in navigation order: panes, then documents.
    int GetEntryCount() const { return GetPaneCount() + GetDocumentCount(); }
    CQelPWindowsNavigatorObject* GetEntry(int i) const;
    int IndexOf(CQelPWindowsNavigatorObject* pEntry) const;
    CQelPWindowsNavigatorObject* EntryAt(CPoint ptClient) const;
    void Close();

    CArray<CQelPWindowsNavigatorObject*, CQelPWindowsNavigatorObject*> m_arrPanes;
    CArray<CQelPWindowsNavigatorObject*, CQelPWindowsNavigatorObject*> m_arrDocuments;
    CQelPWindowsNavigatorObject* m_pSelected;  // the selected entry, or NULL
    BOOL m_bFocusWasInPane;                    // the focus was in a listed pane at opening
    BYTE m_nModifiers;                         // the modifier keys held at opening (Shift ignored)
    CSize m_sizeContent;                       // the laid-out size of the two columns
    int m_nRowHeight;                          // height of one entry
    DWORD m_arrTemplate[16];                   // the empty dialog template
};
