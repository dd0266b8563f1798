// The window size a dialog template gives, found without creating the
// dialog's controls: a copy of the template without its items is created
// hidden and measured, so the dialog manager computes the size from the
// template's own font exactly as it does for the full dialog. The main dialog
// sizes its page frame this way before the pages exist.
#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

// The outer size of a window made from the dialog template `templateId` of
// `module`, as a child of `parent` when the template asks for a child window.
// An empty size when the template is missing or the window cannot be made.
SIZE DialogTemplateWindowSize(HMODULE module, UINT templateId, HWND parent);

// The sizes of `count` templates, each as DialogTemplateWindowSize gives it.
// Templates that differ only in their controls (the same style, size, font,
// caption, class and menu) give the same window, so they share one measuring
// window: making the window (above all, its font) is what costs.
std::vector<SIZE> DialogTemplateWindowSizes(HMODULE module, const UINT* templateIds, size_t count, HWND parent);
