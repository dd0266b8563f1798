// CQelPBaseRibbonElement: the base of every element of the ribbon. This build
// carries what the application, the workspace and the keyboard manager ask of
// an element: its command id and its visibility mask. The ribbon subsystem
// completes it with the element's layout, drawing and input.
#pragma once
#include <afxwin.h>

class CQelPBaseRibbonElement : public CObject {
    DECLARE_DYNAMIC(CQelPBaseRibbonElement)
public:
    CQelPBaseRibbonElement() : m_nID(0), m_dwVisibilityMask((DWORD)-1) {}
    ~CQelPBaseRibbonElement() override {}

    void SetID(UINT nID) { m_nID = nID; }
    UINT GetID() const { return m_nID; }
    // The element is hidden while the bar's mask shares no bit with it.
    void SetVisibilityMask(DWORD dwMask) { m_dwVisibilityMask = dwMask; }
    DWORD GetVisibilityMask() const { return m_dwVisibilityMask; }

protected:
    UINT m_nID;                // command id (0 for none)
    DWORD m_dwVisibilityMask;  // visibility mask, all bits by default
};
