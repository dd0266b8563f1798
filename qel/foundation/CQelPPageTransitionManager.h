// CQelPPageTransitionManager: animates the switch from one page window to
// another inside a host window. It takes a snapshot of each page involved,
// hides the leaving page and lets the host paint the snapshots frame by frame
// (sliding, zooming or fading) while the animation value runs; at the end it
// calls OnPageTransitionFinished so that the owner shows the arriving page.
//
// Effects: 1 slide through every page, 2 slide between the two ends, 3 zoom
// the arriving page in, 4 cross-fade, 5 and 6 as 1 and 2 vertically, 7 slide
// the arriving page in from a tenth of the width while it fades in.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPAnimationManager.h"
#include "CQelPToolBarImages.h"

// One snapshot as a frame shows it.
struct QelTransitionPart {
    int iImage;     // snapshot index
    CRect rect;     // destination in host client coordinates
    BYTE alpha;     // constant opacity
    BOOL bStretch;  // stretched into rect (the zoom effect's arriving page)
};

class CQelPPageTransitionManager : public CQelPAnimationManager {
public:
    enum Effect {
        EffectNone = 0,
        EffectSlide = 1,
        EffectSlideEnds = 2,
        EffectZoom = 3,
        EffectFade = 4,
        EffectSlideVert = 5,
        EffectSlideVertEnds = 6,
        EffectSlideFade = 7
    };

    CQelPPageTransitionManager();
    ~CQelPPageTransitionManager() override;

    BOOL StartPageTransition(HWND hwndHost, const CArray<HWND, HWND>& arPages, BOOL bReverse = FALSE,
                             const CSize& szPageOffset = CSize(0, 0), const CSize& szPageMax = CSize(0, 0));
    BOOL StartPageTransition(HWND hwndHost, CWnd* pFrom, CWnd* pTo, BOOL bReverse = FALSE,
                             const CSize& szPageOffset = CSize(0, 0), const CSize& szPageMax = CSize(0, 0));
    void StopPageTransition(BOOL bNotify = TRUE);
    // Paints the current frame; with bOriginAtPage the DC's origin lies at
    // the page's top-left corner.
    void DrawTransition(CDC* pDC, BOOL bOriginAtPage);
    // The snapshots of the current frame, in drawing order.
    void GetTransitionParts(CArray<QelTransitionPart, const QelTransitionPart&>& parts) const;

    virtual void OnPageTransitionFinished() {}

    void SetPageTransitionEffect(int nEffect, int nDuration = 300, int nTransition = 0) {
        m_nEffect = nEffect;
        m_nDuration = nDuration;
        m_nTransition = nTransition;
    }
    void SetPageTransitionBackground(COLORREF clr) { m_clrBackground = clr; }
    BOOL IsInTransition() const { return !m_rectPage.IsRectEmpty(); }
    int GetPosition() const { return m_nPosition; }
    int GetRange() const { return m_nRange; }
    const CRect& GetPageRect() const { return m_rectPage; }
    const CQelPToolBarImages& GetSnapshots() const { return m_Snapshots; }

    // The pause taken before each snapshot of a sliding frame is drawn
    // (1 ms); ::Sleep unless replaced (tests watch the pauses through it).
    static void(WINAPI* m_pfnPause)(DWORD dwMilliseconds);

    void OnAnimationValueChanged(double dblOldValue, double dblNewValue) override;
    void OnAnimationFinished() override;

protected:
    void ResetTransition();

    int m_nEffect;                          // Effect, 0 = no transition
    int m_nDuration;                        // milliseconds
    int m_nTransition;                      // animation curve (0: timer steps)
    QelAnimationTransitionParams m_Params;  // curve parameters
    CQelPToolBarImages m_Snapshots;         // one image per captured page
    CRect m_rectPage;                       // where the pages stand (host client coordinates)
    int m_nPosition;                        // current animation value
    int m_nSpare;                           // cleared with the position
    int m_nRange;                           // value at which the transition is complete
    int m_nFirstImage;                      // snapshot of the leaving page (fade and zoom)
    int m_nSecondImage;                     // snapshot of the arriving page
    HWND m_hwndHost;                        // the window that paints the frames
    COLORREF m_clrBackground;               // fills a snapshot before the page paints; -1 none
    CSize m_sizeSnapshot;                   // size of every snapshot
};
