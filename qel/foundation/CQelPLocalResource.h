// CQelPLocalResource marks a stretch of code that loads the library's own
// resources (strings, bitmaps, PNG images, cursors, dialog templates, menus):
// every such load constructs one on the stack first. The library's resources
// live in the program's own module, so the scope changes nothing and loads
// inside it find them through the framework's current resource module.
#pragma once

class CQelPLocalResource {
public:
    CQelPLocalResource() {}
    virtual ~CQelPLocalResource() {}
    CQelPLocalResource(const CQelPLocalResource&) = delete;
    CQelPLocalResource& operator=(const CQelPLocalResource&) = delete;
};
