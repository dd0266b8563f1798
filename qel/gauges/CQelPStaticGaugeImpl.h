// CQelPStaticGaugeImpl: the base of the gauge elements that show something
// fixed rather than a value on a scale (frame, text indicator, colour
// indicator, image gauge and switch). It adds a fill and an outline
// brush, an opacity, the mask of container drawing passes the element draws
// in (1 static, 2 dynamic), clicks (QelM_ON_GAUGE_CLICK, posted to the owner
// window and to that window's owner or parent) and two animations on its one
// data object: flashing (a timer toggling flashPhase) and scrolling (an
// animated offset, QelM_ON_GAUGE_SCROLL_FINISHED at the end of a pass).
//
// A left press on an interactive element captures it until the release:
// IsCaptured answers TRUE while it is pressed, so the container keeps routing
// the mouse to it and the release reaches it wherever it happens. Every
// release of a press is a click, at the release point.
//
// CQelPStaticFrameImpl: a filled and outlined rectangle or rounded rectangle.
#pragma once
#include "CQelPGaugeImpl.h"
#include "CQelPStrokeStyle.h"

class CQelPStaticGaugeImpl : public CQelPGaugeImpl {
    DECLARE_DYNAMIC(CQelPStaticGaugeImpl)
public:
    enum AnimationState { StateNone = 0, StateFlashing = 1, StateScrolling = 2 };
    enum ScrollFlags { ScrollRepeat = 1, ScrollPauseOnHover = 2 };

    CQelPStaticGaugeImpl(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPStaticGaugeImpl();

    CWnd* SetOwner(CWnd* pWndOwner, BOOL bRedraw = FALSE) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override;
    void OnMouseUp(int nButton, const CQelPPoint& pt) override;
    void OnMouseMove(const CQelPPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnSetMouseCursor(const CQelPPoint& pt) override;
    void OnCancelMode() override;
    BOOL IsCaptured() const override;
    void OnAnimationValueChanged(CQelPVisualDataObject* pData) override;
    void OnAnimationFinished(CQelPVisualDataObject* pData) override;
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) override { return CQelPSize(); }

    virtual void OnClick(const CQelPPoint& pt);
    virtual void SetOpacity(double dblOpacity, BOOL bRedraw = FALSE);
    virtual CQelPSize GetContentSize(CQelPGraphicsManager* pGM) { return CQelPSize(); }

    void SetFillBrush(const CQelPBrush& br);
    void SetOutlineBrush(const CQelPBrush& br);
    const CQelPBrush& GetFillBrush() const { return brFill; }
    const CQelPBrush& GetOutlineBrush() const { return brOutline; }
    double GetOpacity() const { return opacity; }
    void SetDrawFlags(DWORD dwFlags, BOOL bRedraw = FALSE);
    DWORD GetDrawFlags() const { return drawFlags; }
    BOOL IsPressed() const { return isPressed; }
    int GetAnimationState() const { return animationState; }
    BOOL IsFlashPhase() const { return flashPhase; }
    double GetScrollOffset() const { return scrollOffset; }

    void StartFlashing(UINT uiMilliseconds);
    void StopFlashing();
    BOOL StartScroll(double dblDuration, double dblDelay = 0.0, BOOL bHorizontal = TRUE, DWORD dwFlags = 0,
                     int nTransition = 1, const double* pRatios = NULL);
    void StopScroll(BOOL bResetOffset);

protected:
    // The object rectangle, moved back by the scroll offset when the element
    // is drawn as a sub-gauge.
    CQelPRect GetDrawRect() const;

    int animationState;
    UINT flashTime;
    BOOL flashPhase;
    BOOL isPressed;
    double opacity;
    CQelPBrush brFill;
    CQelPBrush brOutline;
    BOOL scrollHorizontal;
    DWORD scrollFlags;
    double scrollOffset;
    double scrollDuration;
    double scrollDelay;
    BOOL isScrollRepeat;
    BOOL scrollStopped;
    BOOL scrollPaused;
    int scrollTransition;
    double scrollRatios[4];
    DWORD drawFlags;
};

class CQelPStaticFrameImpl : public CQelPStaticGaugeImpl {
    DECLARE_DYNCREATE(CQelPStaticFrameImpl)
public:
    CQelPStaticFrameImpl(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPStaticFrameImpl() {}

    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) override {
        return CQelPSize(100.0, 100.0);
    }

    void SetStrokeStyle(const CQelPStrokeStyle& style, BOOL bRedraw = FALSE);
    void SetFrameSize(double dblSize, BOOL bRedraw = FALSE);
    void SetCornerRadius(double dblRadius, BOOL bRedraw = FALSE);
    const CQelPStrokeStyle& GetStrokeStyle() const { return strokeStyle; }
    double GetFrameSize() const { return frameSize; }
    double GetCornerRadius() const { return cornerRadius; }

protected:
    CQelPStrokeStyle strokeStyle;
    double frameSize;  // outline width before scaling (hides the gauge's integer frame size)
    double cornerRadius;
};
