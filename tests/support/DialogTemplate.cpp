// Dialog templates in memory; see DialogTemplate.h.
#include <cstring>

#include "DialogTemplate.h"

DialogTemplate::DialogTemplate(const wchar_t* title, short cx, short cy, DWORD style) {
    DLGTEMPLATE head = {};
    head.style = style | DS_SETFONT;
    head.cx = cx;
    head.cy = cy;
    words_.resize(sizeof(DLGTEMPLATE) / sizeof(WORD));
    memcpy(words_.data(), &head, sizeof(head));
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    AppendString(title);
    words_.push_back(9);  // point size
    AppendString(L"MS Shell Dlg");
}

void DialogTemplate::AppendString(const wchar_t* s) {
    for (; *s; ++s) words_.push_back((WORD)*s);
    words_.push_back(0);
}

void DialogTemplate::AlignToDword() {
    if (words_.size() % 2) words_.push_back(0);
}

DialogTemplate& DialogTemplate::Add(const wchar_t* windowClass, WORD id, const wchar_t* text, DWORD style, short x,
                                    short y, short cx, short cy, DWORD exStyle) {
    AlignToDword();
    DLGITEMTEMPLATE item = {};
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.dwExtendedStyle = exStyle;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.id = id;
    size_t at = words_.size();
    words_.resize(at + sizeof(DLGITEMTEMPLATE) / sizeof(WORD));
    memcpy(&words_[at], &item, sizeof(item));
    AppendString(windowClass);
    AppendString(text ? text : L"");
    words_.push_back(0);  // no creation data
    // The item count lives in the head.
    reinterpret_cast<DLGTEMPLATE*>(words_.data())->cdit++;
    return *this;
}
