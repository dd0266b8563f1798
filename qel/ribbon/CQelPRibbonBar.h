// CQelPRibbonBar: the ribbon. This build carries what the theme switch, the
// workspace and the keyboard manager ask of it: its two look settings and the
// label of its application button, layout recalculation, the element search
// by command id, the visibility mask that filters elements (-1: none) and
// whether it replaces the frame caption, and the image strip that a frame's
// backstage dialogs draw at their top right (empty: nothing loads it yet).
// The ribbon subsystem completes it with its categories, panels, drawing and
// input, and fills that strip.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"
#include "CQelPToolBarImages.h"

class CQelPRibbonBar : public CWnd {
    DECLARE_DYNAMIC(CQelPRibbonBar)
public:
    CQelPRibbonBar();
    ~CQelPRibbonBar() override;

    // Look settings of the selected theme; bRecalc lays the bar out again.
    void SetScenicLook(BOOL bScenic, BOOL bRecalc = TRUE);
    BOOL IsScenicLook() const { return m_bScenicLook; }
    void SetThemeLook(int nLook, BOOL bRecalc = TRUE);
    int GetThemeLook() const { return m_nThemeLook; }
    // Label of the application button ("File" in the flat themes).
    void SetApplicationButtonLabel(LPCTSTR lpszLabel) { m_strApplicationButtonLabel = lpszLabel; }
    const CString& GetApplicationButtonLabel() const { return m_strApplicationButtonLabel; }

    virtual void RecalcLayout();
    void ResetAndRelayout();
    // For tests: how many layouts ran since creation.
    int GetLayoutCountForTest() const { return m_nLayoutCountForTest; }

    // Elements of the bar (not owned; their owners outlive the bar).
    void AddElement(CQelPBaseRibbonElement* pElement) { m_arrElements.Add(pElement); }
    // Empties arr, then appends every element with the command id.
    void GetElementsByID(UINT uiCmdID, CArray<CQelPBaseRibbonElement*, CQelPBaseRibbonElement*>& arr,
                         BOOL bIncludeFloaty = FALSE);

    // The bar draws the frame's caption itself (the frame's system caption is replaced).
    void SetReplaceFrameCaption(BOOL bReplace) { m_bReplaceFrameCaption = bReplace; }
    BOOL IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }

    // Image 0 is drawn right-aligned at the top of a backstage dialog of the
    // frame (CQelPDialog::OnDrawFrameRibbonImage) while the strip holds images.
    CQelPToolBarImages& GetFrameImages() { return m_FrameImages; }

    void SetVisibilityMask(DWORD dwMask) { m_dwVisibilityMask = dwMask; }
    DWORD GetVisibilityMask() const { return m_dwVisibilityMask; }

protected:
    BOOL m_bScenicLook;                   // scenic layout of the bar
    int m_nThemeLook;                     // look value of the selected theme
    CString m_strApplicationButtonLabel;  // text of the application button
    int m_nLayoutCountForTest;            // layouts run since creation, read by tests only
    DWORD m_dwVisibilityMask;             // elements sharing no bit are hidden; -1 none
    BOOL m_bReplaceFrameCaption;          // the bar replaces the frame caption
    CArray<CQelPBaseRibbonElement*, CQelPBaseRibbonElement*> m_arrElements;
    CQelPToolBarImages m_FrameImages;  // image of the frame's backstage dialogs
};
