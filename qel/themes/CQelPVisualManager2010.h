// The Office 2010 look: a bitmap theme described by style resources. The style
// number is class-wide.
#pragma once
#include <afxwin.h>

class CQelPVisualManager2010 {
public:
    // The current style number.
    static int GetStyle();
    // Records the style number (and loads the style's description when a
    // look of this family is active).
    static void SetStyle(int nStyle, HINSTANCE hinstRes = NULL);

protected:
    static int m_Style;  // the current style number
};
