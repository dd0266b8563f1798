// Builds a dialog template in memory (the layout of an RT_DIALOG resource),
// so that a test can create a dialog with exactly the controls it needs:
//
//     DialogTemplate t(L"Title", 200, 100);
//     t.Add(L"Edit", 1001, L"", WS_BORDER | WS_TABSTOP, 10, 10, 80, 14);
//     dlg.InitModalIndirect(t.get());
#pragma once
#include <windows.h>

#include <vector>

class DialogTemplate {
public:
    // Dialog units; the font is "MS Shell Dlg" 9 as in the product's templates.
    DialogTemplate(const wchar_t* title, short cx, short cy,
                   DWORD style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    // A control of a window class by name ("Button", "Edit", "Static",
    // "ComboBox", "ListBox", "ScrollBar", "SysListView32", ...); WS_CHILD and
    // WS_VISIBLE are added.
    DialogTemplate& Add(const wchar_t* windowClass, WORD id, const wchar_t* text, DWORD style, short x, short y,
                        short cx, short cy, DWORD exStyle = 0);
    // The finished template; valid as long as this object and until the next Add.
    LPCDLGTEMPLATE get() const { return reinterpret_cast<LPCDLGTEMPLATE>(words_.data()); }

private:
    void AppendString(const wchar_t* s);
    void AlignToDword();
    std::vector<WORD> words_;
};
