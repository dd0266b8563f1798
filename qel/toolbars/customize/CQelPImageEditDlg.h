// CQelPImageEditDlg: the button image editor ("编辑按钮图像"). It edits the
// caller's bitmap in place: the pixel grid (CImagePaintArea), a palette of
// tools (CQelPImageEditorPaletteBar), a colour bar and a true-size preview.
// Copy and paste go through the clipboard as CF_BITMAP. Cancel undoes
// nothing: the caller keeps a copy when it wants to throw changes away.
#pragma once
#include "CImagePaintArea.h"
#include "CQelPColorBar.h"
#include "CQelPDialog.h"
#include "CQelPToolBar.h"

// The editor's palette: three rows of tool buttons; a row is exactly one
// button high, and no look's extra border enlarges the buttons.
class CQelPImageEditorPaletteBar : public CQelPToolBar {
public:
    int GetRowHeight() const override;
    BOOL AllowsExtraButtonSize() const override { return FALSE; }
};

class CQelPImageEditDlg : public CQelPDialog {
public:
    // nBitsPerPixel -1: the bitmap's own depth.
    CQelPImageEditDlg(CBitmap* pBitmap, CWnd* pParent = NULL, int nBitsPerPixel = -1);
    ~CQelPImageEditDlg() override;

    // The pick tool found a colour: the colour bar and the pencil take it,
    // and the tool returns to the pencil.
    void OnPickColor(COLORREF color);

    CStatic m_wndColorPickerLocation;
    CStatic m_wndPaletteBarLocation;
    CStatic m_wndPreview;
    CImagePaintArea m_wndLargeDrawArea;
    CQelPImageEditorPaletteBar m_wndPaletteBar;
    CQelPColorBar m_wndColorBar;

    CSize GetImageSize() const { return m_sizeImage; }
    int GetBitsPerPixel() const { return m_nBitsPerPixel; }
    CRect GetPreviewRect() const { return m_rectPreviewImage; }
    BOOL FitsPaintArea() const { return m_bFits; }
    // What WM_PAINT draws: the preview in its raised frame and the outlines
    // around the palette and the colour bar, in the theme's colours when the
    // dialog draws themed.
    void DrawPreviewAndOutlines(CDC* pDC);

    afx_msg void OnColors();
    afx_msg void OnToolPencil();
    afx_msg void OnToolFill();
    afx_msg void OnToolLine();
    afx_msg void OnToolRect();
    afx_msg void OnToolEllipse();
    afx_msg void OnToolPick();
    afx_msg void OnToolCopy();
    afx_msg void OnToolPaste();
    afx_msg void OnToolClear();
    afx_msg void OnUpdateToolPencil(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolFill(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolLine(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolRect(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolEllipse(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolPick(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolPaste(CCmdUI* pCmdUI);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    void SetTool(int iTool);
    void ShowLibraryMessage(UINT uiId);
    // The bitmap changed outside the grid: preview and grid again.
    void ImageChanged();

    CBitmap* m_pBitmap;        // edited in place (not owned)
    CSize m_sizeImage;         // of the bitmap
    int m_nBitsPerPixel;       // given, or the bitmap's own
    CRect m_rectPreviewFrame;  // preview image inflated by 4
    CRect m_rectPreviewImage;  // true size, centred in the preview placeholder
    CPalette m_palSmall;       // 16 colours for images of 8 bits or fewer
    BOOL m_bFits;              // the image fits the paint area (cells of one pixel or more)
};
