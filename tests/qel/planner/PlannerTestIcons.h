// The appointment icons every planner shares, replaced for a scope by three
// 16 x 16 images of one colour each (kImageColors), so that a drawing test
// finds each image by its colour.
#pragma once
#include <afxwin.h>

#include "CQelPPlannerManagerCtrl.h"

inline const COLORREF kImageColors[] = {RGB(0, 160, 0), RGB(0, 120, 120), RGB(160, 0, 160)};

// The shared appointment icons: three 16 x 16 images of one colour each.
class AppointmentIconsScope {
public:
    AppointmentIconsScope() {
        CImageList& icons = CQelPPlannerManagerCtrl::GetAppointmentIcons();
        icons.DeleteImageList();  // the library's own, when an earlier drawing loaded them
        icons.Create(16, 16, ILC_COLOR24, 3, 1);
        CClientDC screen(NULL);
        for (COLORREF clr : kImageColors) {
            CBitmap bitmap;
            bitmap.CreateCompatibleBitmap(&screen, 16, 16);
            CDC dc;
            dc.CreateCompatibleDC(&screen);
            CBitmap* pOld = dc.SelectObject(&bitmap);
            dc.FillSolidRect(0, 0, 16, 16, clr);
            dc.SelectObject(pOld);
            icons.Add(&bitmap, (CBitmap*)NULL);
        }
    }
    ~AppointmentIconsScope() { CQelPPlannerManagerCtrl::GetAppointmentIcons().DeleteImageList(); }
};
