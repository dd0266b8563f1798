// CQelPRecentFilesListBox: the list of recent documents (or, in folders
// mode, of the folders they lie in) of the backstage view's recent page: a
// themed owner-drawn list box (create it with LBS_OWNERDRAWFIXED and
// LBS_HASSTRINGS) whose rows read the name, a line break and the folder,
// pinned rows first under a separator. A click on a recent file posts its
// command (57616 + its place in the recent-file list) to the top-level
// frame, on a pinned file opens the document, on a folder opens the file
// dialog there (through SetOpenFileRunner); a click on a pin pins or unpins
// the path in the workspace's lists (or, without a workspace, flips the
// row's pin). Anything opened first closes the backstage view that holds
// the list (the first backstage view up its parent chain).
//
// Each row shows an icon the top-level frame gives for its path (the
// library frames' OnGetDocumentIcon; the list owns and destroys them), the
// name in bold and the folder under it. The backstage recent page
// (CQelPRibbonBackstagePageRecent) holds two of these lists.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPListBox.h"

class CQelPRecentFilesListBox : public CQelPListBox {
    DECLARE_DYNAMIC(CQelPRecentFilesListBox)
public:
    CQelPRecentFilesListBox();
    ~CQelPRecentFilesListBox() override;

    // The first recent-file command (ID_FILE_MRU_FILE1).
    static constexpr UINT kFirstRecentCommand = 57616;

    BOOL IsFoldersMode() const { return m_bFoldersMode; }
    // Folders instead of files; a list that exists is filled again.
    void SetFoldersMode(BOOL bSet = TRUE);

    // Empties the list and adds the pinned paths (pinned, then a separator),
    // then the recent paths (item data 57616 + their place); the row whose
    // path is lpszSelect (any case) becomes the selection.
    void FillList(const CStringArray& arRecent, const CStringArray& arPinned, LPCTSTR lpszSelect = NULL);
    // Fills the list from the application's recent-file list and the
    // workspace's pinned files or folders.
    void Refresh(LPCTSTR lpszSelect = NULL);
    // Adds the row of a path: its name, a line break and its folder (in
    // folders mode: the folder's last part and the folder); -1 for an empty
    // path or a row that is there already.
    int AddItem(LPCTSTR lpszPath, DWORD_PTR dwData = 0, BOOL bPinned = FALSE);
    // The path of the row (its folder in folders mode); empty for a row
    // without a line break.
    CString GetItemPath(int nIndex) const;
    // Sends WM_CLOSE to the backstage view that holds the list; FALSE when
    // no window up the parent chain is one.
    BOOL CloseBackstage();

    // The open-file dialog: TRUE (OK) with the chosen path. The common
    // dialog runs unless a runner is set.
    typedef BOOL (*OpenFileRunner)(CWnd* pParent, OPENFILENAMEW& ofn);
    static void SetOpenFileRunner(OpenFileRunner pRunner) { s_pOpenFileRunner = pRunner; }

    // The icon of a row (NULL for none), owned by the list.
    HICON GetItemIcon(int nIndex) const;

    BOOL HasBackstageLook() const override { return TRUE; }
    BOOL IsRecentFilesList() override { return TRUE; }

protected:
    void OnClickPin(int nIndex) override;
    void OnClickItem(int nIndex) override;
    BOOL OnReturnKey() override;
    // A recent file: its command goes to the top-level frame.
    virtual void OnChooseRecentCommand(UINT nCmd);
    // A folder: the file dialog opens in it.
    virtual void OnChooseFolder(LPCTSTR lpszFolder);
    // A pinned file: the application opens it.
    virtual void OnChooseFile(LPCTSTR lpszFile);
    // The icon, then the name in bold and the folder under it.
    void OnDrawItem(CDC* pDC, CRect rect, int nIndex) override;
    // The top-level frame's icon for the path (NULL when it has none).
    virtual HICON GetPathIcon(LPCTSTR lpszPath);
    void DestroyIcons();

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bFoldersMode;             // folders instead of files
    BOOL m_bFilling;                 // FillList is adding rows: the tooltips come at its end
    CArray<HICON, HICON> m_arIcons;  // one per row, NULL for none; owned
    static OpenFileRunner s_pOpenFileRunner;
};
