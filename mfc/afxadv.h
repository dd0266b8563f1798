// afxadv.h: the recent-file list and the saved state of a frame's bars.
#pragma once
#ifndef VARNHOLD_AFXADV_H
#define VARNHOLD_AFXADV_H

#include <afxwin.h>

#define AFX_MRU_COUNT           4   // entries LoadStdProfileSettings keeps by default
#define AFX_MRU_MAX_COUNT       16  // entries the commands can reach
#define AFX_ABBREV_FILENAME_LEN 30

// The most recently used files, newest first, kept under a profile section
// as the entries "File1".."Filen" (m_strEntryFormat with 1, 2, ...).
class CRecentFileList {
public:
    // nStart: the number of the first entry in menus less one; nSize entries
    // (at most AFX_MRU_MAX_COUNT); display names abbreviated to
    // nMaxDispLen characters (-1: full paths).
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = AFX_ABBREV_FILENAME_LEN);
    virtual ~CRecentFileList();
    CRecentFileList(const CRecentFileList&) = delete;
    CRecentFileList& operator=(const CRecentFileList&) = delete;

    int GetSize() const { return m_nSize; }
    // Entry nIndex (empty past the last file); an index outside the list
    // raises CInvalidArgException.
    CString& operator[](int nIndex);
    // Puts the file first (its full path; moved up when listed already).
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    // The name shown for entry nIndex: the file's title when it lies in
    // lpszCurDir (nCurDir characters, ending with a separator), else the
    // path shortened with "..." to the display length (never below the
    // file name with bAtLeastName). FALSE for an empty entry.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;
    // Replaces the menu item of the command (the first recent-file id) by
    // one item per file, "&1 name" .. "&9 name", "1&0 name", "11 name" ..,
    // and leaves pCmdUI's walk over the menu after the last of them; without
    // files the first item shows its original text, disabled, and the other
    // files' items go.
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();

    CString* m_arrNames;
    int m_nSize;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strSectionName;
    CString m_strEntryFormat;
    CString m_strOriginal;  // the menu item's text before the files replaced it
};

// Shortens a path to nMaxLength characters: "C:\...\dir\name.ext", keeping
// the root and as many trailing folders as fit; the file name alone when
// even that is too long (bAtLeastName), else empty.
void AFXAPI AfxAbbreviateName(CString& strPath, int nMaxLength, BOOL bAtLeastName = TRUE);

// What is saved of one bar: its id, visibility and place.
class CControlBarInfo {
public:
    CControlBarInfo() noexcept;
    // The profile section lpszSection holds the values "BarID", "Visible",
    // "Horz", "Floating", "XPos", "YPos", "MRUWidth".
    BOOL SaveState(LPCTSTR lpszSection);
    BOOL LoadState(LPCTSTR lpszSection);
    void Serialize(CArchive& ar);

    UINT m_nBarID;
    BOOL m_bVisible;
    BOOL m_bFloating;
    BOOL m_bHorz;
    CPoint m_pointPos;  // top-left in the frame's client area (screen when floating)
    int m_nMRUWidth;
};

// The state of a frame's bars (CFrameWnd::GetDockState/SetDockState), kept
// in the profile as "<name>-Summary" ("Bars", "ScreenCX", "ScreenCY") and
// one section "<name>-Bar<i>" per bar. Positions saved on a screen of
// another size are scaled to this one.
class CDockState : public CObject {
    DECLARE_SERIAL(CDockState)
public:
    CDockState() noexcept;
    ~CDockState() override;

    void Clear();
    // FALSE when a value could not be written.
    BOOL SaveState(LPCTSTR lpszProfileName);
    // FALSE when no state is saved under the name (the state is then empty).
    BOOL LoadState(LPCTSTR lpszProfileName);
    void Serialize(CArchive& ar) override;
    DWORD GetVersion() const { return m_dwVersion; }
    CSize GetScreenSize() const { return m_sizeScreen; }

    CPtrArray m_arrBarInfo;  // CControlBarInfo*, owned
    DWORD m_dwVersion;
    CSize m_sizeScreen;  // the screen the positions belong to

protected:
    void ScalePositions(CSize sizeFrom);
};

#endif
