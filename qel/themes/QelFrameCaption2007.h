// The 2007 look's split of a frame's window text into its title and its
// document, shared by the frame caption and the ribbon caption.
#pragma once
#include <afxwin.h>

// With bPrefix the text is the document, the separator (" - ") and the
// title, else the title, the separator and the document. A text that cannot
// hold the frame's title and the separator is the title alone; a frame
// without a title shows only the document.
void SplitFrameCaption2007(const CString& strText, const CString& strFrameTitle, BOOL bPrefix, CString& strTitle,
                           CString& strDocument);
