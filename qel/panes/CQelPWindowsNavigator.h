// CQelPWindowsNavigator: the keyboard window switcher of a library MDI frame
// (Ctrl+Tab, or the frame's navigation commands). It is the content dialog
// (template 17307) of a popup window (CQelPPopupWindow) that the frame
// implementation opens over the frame (ShowNavigator): it lists the visible
// docking panes of the frame in one column and the MDI children of the
// library MDI frames in up to four columns, moves a selection with the keys
// the frame passes on (Tab or the frame's navigation accelerators, the
// arrow keys, Home, End, F6) or with the mouse, and when Enter is pressed or
// the modifier keys held at opening change, activates the chosen pane or
// child and closes. Any other key closes it without activating anything.
// Lists longer than their columns scroll through arrow entries at their
// ends.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPPopupDlg.h"
#include "CQelPStatic.h"

class CQelPFrameImpl;

// One entry of the navigator: a docking pane or an MDI child.
class CQelPWindowsNavigatorObject : public CObject {
public:
    CQelPWindowsNavigatorObject(BOOL bIsPane, const CString& strLabel, HICON hIcon, HWND hwnd, LPCTSTR lpszDescription,
                                BOOL bOwnIcon);
    ~CQelPWindowsNavigatorObject() override;

    // Draws the entry in its rectangle: a scroll arrow for a marked entry,
    // else the highlight (when selected), the icon and the label.
    void Draw(CDC* pDC, BOOL bSelected);

    BOOL m_bIsPane;            // a docking pane (else an MDI child)
    CString m_strLabel;        // the text drawn for the entry
    HICON m_hIcon;             // its icon, or NULL
    BOOL m_bOwnIcon;           // the entry destroys the icon
    HWND m_hwnd;               // the pane's or the child's window
    CString m_strDescription;  // shown under the lists while selected (a document's path)
    CRect m_rect;              // where the entry is drawn (dialog client coordinates); empty when hidden
    int m_nScrollMarker;       // -1 drawn as its column's up arrow, +1 as the down arrow, else 0
};

class CQelPWindowsNavigator : public CQelPPopupDlg {
    DECLARE_DYNCREATE(CQelPWindowsNavigator)
public:
    CQelPWindowsNavigator();
    ~CQelPWindowsNavigator() override;

    // The dialog template the frames open the navigator with.
    enum { kTemplateId = 17307 };
    // The most document columns the dialog grows to.
    enum { kMaxDocumentColumns = 4 };

    CSize GetExtraSize() override { return CSize(m_nExtraWidth, m_nExtraHeight); }
    BOOL IsEmpty() override { return m_arrPanes.GetSize() == 0 && m_arrDocuments.GetSize() == 0; }
    void OnDraw(CDC* pDC) override;

    // Selects an entry (or none): the description line, the host's caption
    // and small icon follow it.
    void SetSelected(CQelPWindowsNavigatorObject* pEntry);
    CQelPWindowsNavigatorObject* GetSelected() const { return m_pSelected; }
    // Activates the entry's pane or child (when its window still is one) and
    // closes the navigator.
    void ActivateAndClose(CQelPWindowsNavigatorObject* pEntry);
    // The pane entry, then the document entry, under a client point; its
    // index in its own list in *pIndex (-1 with none).
    CQelPWindowsNavigatorObject* HitTest(int x, int y, int* pIndex = NULL) const;

    int GetPaneCount() const { return (int)m_arrPanes.GetSize(); }
    int GetDocumentCount() const { return (int)m_arrDocuments.GetSize(); }
    CQelPWindowsNavigatorObject* GetDocument(int i) const { return m_arrDocuments[i]; }
    CQelPWindowsNavigatorObject* GetPane(int i) const { return m_arrPanes[i]; }
    int GetDocumentColumns() const { return m_nDocumentColumns; }
    int GetFirstVisibleDocument() const { return m_nFirstVisibleDocument; }
    // The width of one column: the pane placeholder's.
    int GetColumnWidth() const;
    // The keys (and their modifier flags) that move to the next and the
    // previous window.
    int GetNextKey() const { return m_nNextKey; }
    BYTE GetNextModifiers() const { return m_nNextModifiers; }
    int GetPreviousKey() const { return m_nPrevKey; }
    BYTE GetPreviousModifiers() const { return m_nPrevModifiers; }

    // The modifier keys held now, as accelerator flags: 8 Ctrl, 16 Alt (24
    // both), 4 Shift unless ignored.
    static BYTE GetModifierFlags(BOOL bIgnoreShift);
    static SHORT(WINAPI* s_pfnGetAsyncKeyState)(int nVirtKey);

    // A key sent by the frame while the navigator is open.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Lays the entries out in the placeholders; TRUE when the documents do
    // not fit the document columns. *pColumnsUsed: the columns the documents took.
    BOOL RecalcLayout(int* pColumnsUsed = NULL);
    // The frame implementation of the frame the navigator is open over.
    CQelPFrameImpl* GetFrameImpl() const;
    void CollectPanes(CQelPFrameImpl* pImpl);
    void CollectDocuments(CFrameWnd* pOwnerFrame, HWND& hwndActiveChild);
    void SelectFirst(HWND hwndActiveChild, BOOL bBackwards);
    // Adds document columns while the documents overflow (up to four).
    void AddDocumentColumns();
    // The next and previous keys from the frame's navigation accelerators.
    void LookupNavigationKeys(CQelPFrameImpl* pImpl);
    // The entry a key moves the selection to (NULL: none).
    CQelPWindowsNavigatorObject* EntryForKey(int nKey, BOOL bBackward);
    CQelPWindowsNavigatorObject* EntryBesideSelected(BOOL bRight);
    // Selects an entry chosen by a key, scrolling its list to show it.
    void MoveSelection(CQelPWindowsNavigatorObject* pEntry);
    CRect PlaceholderRect(CWnd& wnd) const;
    void RedrawAll();
    void Close();

    CQelPStatic m_wndDescription;  // the selected entry's description
    CStatic m_wndDocuments;        // the first document column's area
    CStatic m_wndPanes;            // the pane column's area; its width is every column's
    CArray<CQelPWindowsNavigatorObject*, CQelPWindowsNavigatorObject*> m_arrPanes;
    CArray<CQelPWindowsNavigatorObject*, CQelPWindowsNavigatorObject*> m_arrDocuments;
    int m_nDocumentColumns;                    // document columns the layout may use (1 to 4)
    int m_nFirstVisiblePane;                   // scroll position of the panes
    int m_nFirstVisibleDocument;               // scroll position of the documents
    CQelPWindowsNavigatorObject* m_pSelected;  // the selected entry, or NULL
    int m_nExtraWidth;                         // what the dialog grew by for its columns
    int m_nExtraHeight;
    BOOL m_bFocusWasInPane;  // the focus was in a listed pane at opening
    BYTE m_nModifiers;       // the modifier keys held at opening (Shift ignored)
    int m_nNextKey;          // key (and flags) of the next window
    BYTE m_nNextModifiers;
    int m_nPrevKey;  // key (and flags) of the previous window
    BYTE m_nPrevModifiers;
};
