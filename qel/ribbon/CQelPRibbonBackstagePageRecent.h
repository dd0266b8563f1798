// CQelPRibbonBackstagePageRecent: the dialog of the backstage view's recent
// page (template 17230): the recently used documents (list 17236) and,
// beside them, the folders they lie in (list 17237), both
// CQelPRecentFilesListBox controls filled on creation. The flags choose what
// shows: bit 0 the folders list (without it the documents list takes the
// page's whole width and the folders' controls are hidden), bit 1 the pin
// areas of the rows. The captions 17231 and 17232 are painted by the page in
// the large font and the look's backstage text colour.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"
#include "CQelPRecentFilesListBox.h"

class CQelPRibbonBackstagePageRecent : public CQelPDialog {
    DECLARE_DYNCREATE(CQelPRibbonBackstagePageRecent)
public:
    explicit CQelPRibbonBackstagePageRecent(UINT nIDTemplate = 0, CWnd* pParent = NULL);

    enum { ShowFolders = 0x1, ShowPins = 0x2 };
    // The flags before the window exists (the backstage page that makes the
    // dialog hands its own over).
    void SetFlags(int nFlags) { m_nFlags = nFlags; }
    int GetFlags() const { return m_nFlags; }

    CQelPRecentFilesListBox& GetFilesList() { return m_wndFiles; }
    CQelPRecentFilesListBox& GetFoldersList() { return m_wndFolders; }

protected:
    BOOL OnInitDialog() override;
    // The captions' texts in their controls' boxes.
    virtual void DrawCaptions(CDC* pDC);

    CQelPRecentFilesListBox m_wndFiles;    // 17236
    CQelPRecentFilesListBox m_wndFolders;  // 17237, in folders mode
    int m_nFlags;                          // ShowFolders | ShowPins

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
