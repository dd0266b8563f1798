// The clock images of the planner: one small clock face per five minutes of a
// day (image index hour x 12 + minute / 5, 288 images), drawn by the views in
// place of time texts. The planner control creates the object from a run-time
// class an application may replace, and owns it.
//
// The strip is composed once, on first use, from the library's bitmaps 17060
// (48 faces, two per hour: the hour hand for minutes 0 to 24, then 25 to 59)
// and 17061 (24 minute hands: twelve put over a morning face with AND, twelve
// over an afternoon face with OR), and scaled with the display when asked.
// Without the bitmaps nothing is drawn, the size is 0 x 0 and the next call
// tries again.
#pragma once
#include <afxcmn.h>
#include <afxdisp.h>
#include <afxwin.h>

class CQelPPlannerClockIcons : public CObject {
    DECLARE_DYNCREATE(CQelPPlannerClockIcons)
public:
    CQelPPlannerClockIcons() = default;
    ~CQelPPlannerClockIcons() override;

    // Draws the image of hour:minute at the point; nothing for a time outside
    // 0:00 to 23:59.
    virtual void DrawIcon(CDC* pDC, const CPoint& point, int nHour, int nMinute);
    // Draws the image of the time of the date at the point.
    virtual void DrawIcon(CDC* pDC, const CPoint& point, const COleDateTime& time);
    // The size of one image (0 x 0 while the images cannot be built).
    virtual CSize GetIconSize();
    // Builds the strip once; FALSE while it cannot be built.
    virtual BOOL Initialize();

    // Whether the images follow the display's scale (default TRUE); set it
    // before the first use.
    void SetScaleWithDisplay(BOOL bScale) { m_bScaleWithDisplay = bScale; }
    BOOL IsScaleWithDisplay() const { return m_bScaleWithDisplay; }

    // The image of a time: hour x 12 + minute / 5; -1 outside 0:00 to 23:59.
    static int GetIconIndex(int nHour, int nMinute);
    static int GetIconIndex(const COleDateTime& time);

protected:
    CImageList m_Images;   // the clock faces, in index order
    int m_nIconWidth = 0;  // one image, in pixels
    int m_nIconHeight = 0;
    BOOL m_bInitialized = FALSE;      // the strip is built
    BOOL m_bScaleWithDisplay = TRUE;  // scale the images with the display
};
