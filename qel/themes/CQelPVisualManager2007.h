// The Office 2007 look: a bitmap theme described by style resources. The style
// number and the loaded style resources are class-wide.
#pragma once
#include <afxwin.h>

class CQelPVisualManager2007 {
public:
    // The current style number.
    static int GetStyle();
    // Records the style number (and loads the style's description when a
    // look of this family is active).
    static void SetStyle(int nStyle, HINSTANCE hinstRes = NULL);
    // Frees the style resource module when the look loaded it, resets the
    // style number to 0 and empties the style name prefix.
    static void ReleaseStyleResources();

protected:
    static int m_Style;  // the current style number
};
