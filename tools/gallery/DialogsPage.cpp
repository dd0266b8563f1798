// The dialogs page: a property sheet of two pages (General, Alerts) living
// as a child control, the month calendar and the date-time control.
#include "CQelPCalendar.h"
#include "CQelPDateTimeCtrl.h"
#include "CQelPPropertySheet.h"
#include "CQelPPropertySheetCtrl.h"
#include "GalleryPage.h"
#include "resource.h"

namespace {

const UINT kCalendar = 0x4501;
const UINT kDateTime = 0x4502;
const int kSheetWidth = 520;

class DialogsPage : public GalleryPageFrame {
public:
    DialogsPage() : m_general(IDD_GALLERY_GENERAL), m_alerts(IDD_GALLERY_ALERTS) {}
    ~DialogsPage() override {
        if (m_sheet.GetSafeHwnd() != NULL) m_sheet.DestroyWindow();
    }
    BOOL Build() override;

protected:
    void LayoutPage(const CRect& rect) override;
    LRESULT Answer(int nQuestion, int nThing) override;

private:
    CQelPPropertySheetCtrl m_sheet;
    CQelPPropertyPage m_general;
    CQelPPropertyPage m_alerts;
    CQelPCalendar m_calendar;
    CQelPDateTimeCtrl m_dateTime;
};

BOOL DialogsPage::Build() {
    m_sheet.AddPage(&m_general);
    m_sheet.AddPage(&m_alerts);
    if (!m_sheet.Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS)) return FALSE;
    if (!m_calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, kCalendar)) return FALSE;
    if (!m_dateTime.Create(_T(""), WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 10, 10), this, kDateTime))
        return FALSE;
    return TRUE;
}

// The sheet at the left; the calendar and the date-time control below it at
// the right.
void DialogsPage::LayoutPage(const CRect& rect) {
    if (m_dateTime.GetSafeHwnd() == NULL) return;
    const UINT uFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    m_sheet.SetWindowPos(NULL, rect.left + 10, rect.top + 10, kSheetWidth, rect.Height() - 20, uFlags);
    m_sheet.FitPagesToClient();
    const int x = rect.left + kSheetWidth + 30;
    m_calendar.SetWindowPos(NULL, x, rect.top + 10, rect.right - x - 10, 300, uFlags);
    m_dateTime.SetWindowPos(NULL, x, rect.top + 330, 220, 26, uFlags);
}

// The sheet's tabs are the library tab window's in the looks that have one,
// else the sheet's own tab control's.
LRESULT DialogsPage::Answer(int nQuestion, int nThing) {
    if (m_sheet.GetSafeHwnd() == NULL) return -1;
    if (nQuestion == GalleryAskPoint && nThing >= GalleryDialogsSheetTab && nThing < GalleryDialogsSheetTab + 2) {
        const int nPage = nThing - GalleryDialogsSheetTab;
        CRect rect;
        if (m_sheet.TabWnd.GetSafeHwnd() != NULL && m_sheet.TabWnd.IsWindowVisible()) {
            if (!m_sheet.TabWnd.GetTabRect(nPage, rect) || rect.IsRectEmpty()) return -1;
            return ScreenPoint(&m_sheet.TabWnd, rect.CenterPoint());
        }
        CTabCtrl* pTab = m_sheet.GetTabControl();
        if (pTab == NULL || !pTab->GetItemRect(nPage, &rect)) return -1;
        return ScreenPoint(pTab, rect.CenterPoint());
    }
    if (nQuestion == GalleryAskState && nThing == GalleryDialogsSheetActivePage) return m_sheet.GetActiveIndex();
    return -1;
}

}  // namespace

GalleryPageFrame* NewDialogsPage() { return new DialogsPage; }
