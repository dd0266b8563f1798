// CQelPDockManager: the docking manager of a library frame. This holds the
// process-wide docking mode: 2 is standard outline dragging (the initial
// value), 128 smart docking (stored as 129, with the smart-docking style).
// A pane's own non-zero docking mode takes precedence over it.
#pragma once

#include <afxwin.h>

class CQelPDockManager : public CObject
{
public:
    static void SetDockingMode(int nMode, int nStyle = 0);
    static int GetDockingMode() { return m_nDockMode; }
    static int GetSmartDockingStyle() { return m_nSmartDockingStyle; }

protected:
    static int m_nDockMode;           // process-wide docking mode
    static int m_nSmartDockingStyle;  // style of the smart-docking markers
};
