// The base of the planner's print objects. The planner control makes one of
// the print classes of its view type when a print job is prepared, hands it
// the job's steps and deletes it when the job ends; the appointments call
// OnDrawAppointment while printing.
//
// The base keeps what the kinds share: the printed range and its
// appointments (the queried occurrences owned), the fonts scaled to the
// printer, the units (printer pixels per screen pixel, rounded, halves up),
// the page header and footer, the day rectangles, the choice of a caption
// format that fits, the print visibility of placed appointments and one
// appointment piece as the week, month and dual prints draw it. It lays out
// once per job (AdjustLayout on the first OnPrint), so preview repaints only
// draw. The day, week, month and dual kinds give the range, the body's
// layout and drawing. An appointment the control deletes while a print
// object lives is dropped from its list first (ForgetAppointment).
#pragma once
#include <afxwin.h>

#include "CQelPAppointment.h"
#include "CQelPAppointmentBaseStorage.h"

class CPrintInfo;
class CQelPAppointmentDrawStruct;
class CQelPPlannerManagerCtrl;

// Draw flags of the print objects.
const DWORD QelPlannerPrintWeekBar = 0x200;          // the month print's week bar
const DWORD QelPlannerPrintBoldCaptions = 0x400;     // week and month day captions in bold
const DWORD QelPlannerPrintCompactCaptions = 0x800;  // the day number left, the weekday centred

// The pixels per inch of a printer's device context (index LOGPIXELSX or
// LOGPIXELSY); the screen's come from the display record's seam.
typedef int (*QelPlannerPrintLogPixels)(HDC hdc, int index);

class CQelPPlannerPrint : public CObject {
    DECLARE_DYNCREATE(CQelPPlannerPrint)
public:
    CQelPPlannerPrint();
    // Deletes the queried occurrences and clears the print records of the
    // storage's own appointments.
    ~CQelPPlannerPrint() override;

    // ---- virtual operations, in slot order --------------------------------------
    virtual void SetCompressWeekend(BOOL /*bCompress*/) {}
    virtual BOOL IsCompressWeekend() const { return FALSE; }
    virtual void SetViewOption(BOOL /*bOption*/) {}
    virtual BOOL GetViewOption() const { return TRUE; }
    // One page: pages 1 to 1, no selection and no page numbers in the dialog.
    virtual void OnPreparePrinting(CPrintInfo* pInfo);
    // The job begins on the printer's DC with the planner it prints: the
    // range, hours, appointments, fonts and units. Nothing without a planner
    // window, a print info or an output DC.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CQelPPlannerManagerCtrl* pPlanner);
    // The layout on the first call, then the page header and footer; the
    // kinds draw their body after it.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void SetDrawPageHeader(BOOL bDraw) { m_bShowPageHeader = bDraw; }
    virtual void SetDrawPageFooter(BOOL bDraw) { m_bShowPageFooter = bDraw; }
    // The kinds replace the view's range from the current date.
    virtual void AdjustRange(const COleDateTime& /*date*/) {}
    // Candidate caption formats, widest first.
    virtual void GetCaptionFormats(CStringArray& /*formats*/) {}
    virtual CString GetPageHeaderText() const { return CString(); }
    // Body inside the drawing rectangle below the header and above the
    // footer (6 units apart), the row height, then the kind's layout.
    virtual void AdjustLayout(CDC* pDC, CPrintInfo* pInfo);
    virtual void AdjustBodyLayout(CDC* /*pDC*/, CRect& /*rectBody*/) {}
    virtual void AdjustDayRects() {}
    virtual void AdjustAppointments() {}
    virtual void CalcPageHeaderRect(CDC* pDC);
    virtual void CalcPageFooterRect(CDC* pDC);
    // The first candidate whose texts fit every day rectangle, else the last.
    virtual void ChooseCaptionFormat(CDC* pDC);
    virtual void CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible);
    virtual void OnDrawPageHeader(CDC* pDC);
    // The short date and time of the print on the right, the page centred.
    virtual void OnDrawPageFooter(CDC* pDC);
    virtual void OnDrawClient(CDC* /*pDC*/) {}
    // Prints the appointments (of the date, or all for the empty date);
    // answers 1 (hidden above) and 2 (below) for the ones not shown.
    virtual BYTE OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date);
    virtual void OnFillCaption(CDC* pDC, const CRect& rect, int nWidth);
    virtual void OnDrawCaptionDate(CDC* pDC, const CRect& rect, const COleDateTime& date, BOOL bCenter, BOOL bUnderline,
                                   CBrush* pBrush);
    virtual void OnDrawCaptionText(CDC* pDC, const CRect& rect, const CString& text, BOOL bCenter, BOOL bUnderline,
                                   CBrush* pBrush);
    // One appointment piece as the week, month and dual prints draw it.
    virtual void OnDrawAppointment(CDC* pDC, CQelPAppointment* pAppointment, CQelPAppointmentDrawStruct* pDS);

    // ---- the owner's settings -------------------------------------------------------
    // 0x200 the month's week bar, 0x400 bold week and month captions, 0x800
    // compact captions (the day number with the weekday beside it).
    DWORD GetDrawFlags() const { return m_dwDrawFlags; }
    void SetDrawFlags(DWORD flags) { m_dwDrawFlags = flags; }
    COLORREF GetFrameColor() const { return m_clrFrame; }
    void SetFrameColor(COLORREF color) { m_clrFrame = color; }
    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF color) { m_clrText = color; }

    // ---- state, read by the kinds and by tests ----------------------------------------
    int GetDaysCount() const;
    const CRect& GetBodyRect() const { return m_rectBody; }
    const CRect& GetPageHeaderRect() const { return m_rectPageHeader; }
    const CRect& GetPageFooterRect() const { return m_rectPageFooter; }
    int GetRowHeight() const { return m_nRowHeight; }
    const CSize& GetPixelUnit() const { return m_szPixelUnit; }
    const COleDateTime& GetRangeStart() const { return m_dtRangeStart; }
    const COleDateTime& GetRangeEnd() const { return m_dtRangeEnd; }
    const COleDateTime& GetCurrentDate() const { return m_dtCurrent; }
    const COleDateTime& GetPrintTime() const { return m_dtPrintTime; }
    const CString& GetCaptionFormat() const { return m_strCaptionFormat; }
    const CArray<CRect, CRect>& GetDayRects() const { return m_DayRects; }
    const CQelPAppointmentArray& GetPrintAppointments() const { return m_arApps; }
    CFont& GetRegularFont() { return m_fontRegular; }
    CFont& GetBoldFont() { return m_fontBold; }
    CFont& GetVerticalFont() { return m_fontVertical; }
    CFont& GetHeaderFont() { return m_fontHeader; }

    // Drops an appointment about to be deleted from the list (an occurrence
    // the print object owns is deleted), so no page touches it; the parts of
    // a print made of others drop it too.
    void ForgetAppointment(CQelPAppointment* pAppointment);
    // Drops every appointment of the storage (the storage empties or goes);
    // the occurrences the print object owns stay.
    void ForgetStorageAppointments();

    // Replaces the seam of the printer's pixels per inch (NULL: the device
    // context's own); answers the previous one.
    static QelPlannerPrintLogPixels SetLogPixelsSource(QelPlannerPrintLogPixels source);
    // Replaces the seam of the screen's pixels per inch (called with no
    // device context; NULL: the screen's own); answers the previous one.
    static QelPlannerPrintLogPixels SetScreenLogPixelsSource(QelPlannerPrintLogPixels source);

protected:
    // The printer's pixels per inch and the screen's, horizontally
    // (LOGPIXELSX) or vertically (LOGPIXELSY).
    static int PrinterLogPixels(HDC hdc, int index);
    static int ScreenLogPixels(int index);
    // A date as GetDateFormat writes it in the planner's locale.
    static CString FormatDateText(const COleDateTime& date, LPCTSTR format);
    // Deletes the owned occurrences, resets the print records of the others
    // and empties the list.
    void ReleaseAppointments();

    CQelPAppointmentArray m_arApps;  // occurrences owned, the storage's appointments not
    CRect m_rectBody;
    int m_nRowHeight;
    COleDateTime m_dtCurrent;
    COleDateTime m_dtRangeStart;
    COleDateTime m_dtRangeEnd;
    CArray<CRect, CRect> m_DayRects;
    CBrush m_brWhite;        // 0xFFFFFF
    CBrush m_brCaption;      // 0xE4E4E4: captions, header and bands
    CBrush m_brCaptionDark;  // 0xC0C0C0: month captions of other months
    CPen m_penFrame;         // solid, one pixel, black
    COLORREF m_clrFrame;
    COLORREF m_clrText;
    CSize m_szPixelUnit;  // ux, uy
    CRect m_rectPageHeader;
    CRect m_rectPageFooter;
    BOOL m_bShowPageHeader;
    BOOL m_bShowPageFooter;
    CFont m_fontRegular;
    CFont m_fontBold;      // weight 700
    CFont m_fontVertical;  // escapement and orientation 900
    CFont m_fontHeader;    // bold, three times the height
    CFont m_fontFooter;
    COleDateTime m_dtPrintTime;
    int m_nPageNumber;
    CString m_strCaptionFormat;
    BOOL m_bLayoutPending;
    DWORD m_dwDrawFlags;
    double m_dFirstHour;
    double m_dLastHour;
    // The prints that make up parts of this one's page (the dual's halves), not
    // owned: they forget appointments along with it.
    CArray<CQelPPlannerPrint*, CQelPPlannerPrint*> m_arParts;

private:
    static QelPlannerPrintLogPixels s_pfnLogPixels;
    static QelPlannerPrintLogPixels s_pfnScreenLogPixels;
};
