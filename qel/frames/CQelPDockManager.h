// CQelPDockManager: the docking manager of a library frame. This build carries
// only the process-wide docking mode that the theme switch and the looks set;
// frames and docking complete the class with the per-frame manager that docks
// panes by it. The mode: QelDockingStandard, outline dragging, is the
// initial value; QelDockingSmart is stored as QelDockingSmartStored together
// with the smart-docking style.
// A pane's own non-zero docking mode takes precedence over it.
#pragma once

#include <afxwin.h>

class CQelPDockManager : public CObject {
public:
    static void SetDockingMode(int nMode, int nStyle = 0);
    static int GetDockingMode() { return m_nDockMode; }
    static int GetSmartDockingStyle() { return m_nSmartDockingStyle; }

protected:
    static int m_nDockMode;           // process-wide docking mode
    static int m_nSmartDockingStyle;  // style of the smart-docking markers
};
