// CQelPVisualManager2010: the Office 2010 look, a bitmap theme described by
// style resources. This build carries only the class-wide style number, which
// the theme switch sets and the display record reads; it is not a look class
// yet and loads no style resources. The bitmap looks complete it with the look
// itself and the loading of a style's description.
#pragma once
#include <afxwin.h>

class CQelPVisualManager2010 {
public:
    // The current style number.
    static int GetStyle();
    // Records the style number.
    static void SetStyle(int nStyle, HINSTANCE hinstRes = NULL);

protected:
    static int m_Style;  // the current style number
};
