// The popup menu placement as one computation (see the header).
#include "QelMenuPlacement.h"

BOOL QelIsMenuBarWindow(CWnd* pWnd) {
    if (pWnd == NULL) return FALSE;
    // Found by name: the menu bar's class derives from the toolbar.
    for (CRuntimeClass* pClass = pWnd->GetRuntimeClass(); pClass != NULL; pClass = pClass->m_pBaseClass) {
        if (lstrcmpA(pClass->m_lpszClassName, "CQelPMenuBar") == 0) return TRUE;
    }
    return FALSE;
}

QelMenuPlacementResult QelPlaceMenu(const QelMenuPlacementInput& in) {
    QelMenuPlacementResult out;
    const CRect& work = in.rectWork;
    const int b = in.nBorder;
    const BOOL rtl = in.bRTL;
    int x = in.pt.x;
    int y = in.pt.y;
    out.iDropDirection = in.iDropDirection;
    out.bScrollable = in.bScrollable;
    out.bHeightTruncated = in.bHeightTruncated;
    out.bResizeBarOnTop = in.bResizeBarOnTop;
    out.sizeUser = in.sizeUser;
    out.rectResize.SetRectEmpty();
    out.rectTearOff.SetRectEmpty();

    // While the user resizes, the size stays inside the work area.
    if (in.bResizing) {
        out.sizeUser.cx = std::min<int>(out.sizeUser.cx, (rtl ? x - work.left : work.right - x) - 2 * b);
        out.sizeUser.cy = std::min<int>(out.sizeUser.cy, work.bottom - y - 2 * b - in.cyResizeBar);
    }
    x = std::max<int>(work.left, std::min<int>(x, work.right));
    if (!in.bHasParentButton) y = std::max<int>(work.top, std::min<int>(y, work.bottom));

    // The size around the item bar.
    int w, h;
    BOOL bScrollBarAdded = FALSE;
    if (in.bResizing || in.bUserSized) {
        w = out.sizeUser.cx;
        h = out.sizeUser.cy;
    } else {
        w = in.sizeBar.cx;
        h = in.sizeBar.cy + 2 * b;
        // A width equal to the minimum is already the whole window's.
        if (w > in.nBarMinWidth) {
            w += 2 * b;
            // The resize bar is laid out from this width below, so it spans
            // the scroll bar's strip already.
            if (out.bScrollable && in.bListMode) {
                w += in.cxVScroll;
                bScrollBarAdded = TRUE;
            }
        }
        if (in.nLogoSize > 0) {
            if (in.nLogoSide == QelLogoLeft || in.nLogoSide == QelLogoRight)
                w += in.nLogoSize;
            else
                h += in.nLogoSize;
        }
    }
    if (in.bCustomizePage) {
        h += in.cyCustomizePage;
    } else if (in.bTearOff) {
        out.rectTearOff.SetRect(b, b, w - b, b + in.cyTearOff);
        h += in.cyTearOff;
    }

    // A maximum height keeps whole rows, the borders and 2 pixels; the rest scrolls.
    if (in.nMaxHeight != -1 && in.nMaxHeight < h) {
        if (!in.bResizing && !in.bUserSized) {
            const int a = in.nMaxHeight - 2 * b;
            h = 2 * b + a - (in.nItemHeight > 0 ? a % in.nItemHeight : 0) + 2;
            out.bHeightTruncated = TRUE;
        }
        out.bScrollable = TRUE;
    }

    const int r = in.cyResizeBar;
    if (in.bResizable) {
        const int t = out.bResizeBarOnTop ? b : h - b;
        out.rectResize.SetRect(b, t, w - b, t + r);
        h += r;
    }
    const BOOL bRight = rtl || in.bRightAlign;

    // A floating menu bar opens its menus where its rows leave room.
    const CRect& btn = in.rectButton;
    switch (in.nParentBar == QelParentBarMenuBar ? in.nFloatDirection : -1) {
    case 2:
        out.iDropDirection = 2;
        y = in.ptInitial.y + btn.top - btn.bottom - h + 1;
        break;
    case 3:
        out.iDropDirection = 3;
        x = in.ptInitial.x + (rtl ? -btn.Width() : btn.Width());
        y = in.ptInitial.y - btn.Height() + 1;
        break;
    case 4:
        out.iDropDirection = 4;
        y = in.ptInitial.y - btn.Height() + 1;
        x = in.ptInitial.x + (rtl ? w : -w);
        if (rtl ? x > work.right : x < work.left) {
            x = rtl ? work.right : work.left;
            out.iDropDirection = 0;
        }
        break;
    default: break;
    }

    // A sub-menu joined to its item starts at the item.
    BOOL bAlignedToItem = FALSE;
    if (in.bConnectedToItem) {
        y = btn.top;
        if (out.iDropDirection == 4)
            x = rtl ? btn.left : btn.left - w;
        else
            x = rtl ? btn.right + w : btn.right;
        bAlignedToItem = TRUE;
    }

    // No room on the side the menu opens to.
    if ((rtl && x - w < work.left) || (!bRight && x + w > work.right)) {
        if (in.bHasParentMenu) {
            CRect rectParent = in.rectParentMenu;
            if (in.bRibbonElement && in.bRibbonOutsidePanel) {
                x = rtl ? in.rectRibbonElement.left + w : in.rectRibbonElement.right - w;
            } else {
                x = rtl ? rectParent.right + w : rectParent.left - w;
            }
            out.iDropDirection = rtl ? 3 : 4;
        } else if (in.nParentBar != QelParentBarMenuBar || in.bParentBarHorizontal) {
            x = rtl ? work.left + 1 + w : work.right - w - 1;
            out.iDropDirection = 0;
        } else {
            x = rtl ? btn.right + w : btn.left - w;
            if (x + w >= work.right) x = work.right - w - 1;
            out.iDropDirection = 4;
        }
        if (rtl && x > work.right) {
            x = work.right;
            out.iDropDirection = 0;
        } else if (!rtl && x < work.left) {
            x = work.left;
            out.iDropDirection = 0;
        }
        if (!in.bNoAnimation) {
            if (in.nAnimationType == 1) out.bAnchorLeft = FALSE;
            if (in.nAnimationType == 3) out.bAnchorLeft = out.bAnchorTop = FALSE;
        }
    }

    // No room below.
    if (y + h > work.bottom) {
        out.bAnchorTop = FALSE;
        if (in.bResizable) {
            out.bResizeBarOnTop = TRUE;
            out.rectResize.SetRect(b, b, w - b, b + r);
        }
        if (!in.bHasOwnerWindow || out.iDropDirection == 3 || out.iDropDirection == 4) {
            if (bAlignedToItem) {
                y = btn.bottom - h - 1;
            } else {
                y -= h;
                // A sub-menu's bottom meets the bottom of its item.
                if (in.bHasParentMenu) y += in.nItemHeight + 2 * b;
            }
        } else {
            const int yAbove = in.rectOwner.top - h;
            // The room above is measured from the screen's top edge, 0; on a
            // monitor above the primary one (negative coordinates) from its
            // own top, where 0 would cut the menu to a negative height.
            const int yTop = std::min<int>(0, work.top);
            if (yAbove < yTop) {
                const int t = in.rectOwner.top;
                BOOL bAllowAbove = TRUE;
                if (out.bScrollable)
                    bAllowAbove = in.nParentBar == QelParentBarToolbar || in.nParentBar == QelParentBarMenuBar
                                      ? in.bParentBarHorizontal && !in.bHasParentMenu
                                      : FALSE;
                if (in.bRibbonElement) bAllowAbove = FALSE;
                if (work.bottom - t < t - work.top && bAllowAbove) {
                    h -= yTop - yAbove;  // the part above the top edge is cut
                    y = work.top;
                    out.iDropDirection = 0;
                } else {
                    h = work.bottom - y;
                    out.bAnchorTop = TRUE;
                    if (in.bResizable) {
                        out.bResizeBarOnTop = FALSE;
                        out.rectResize.SetRect(b, h - r - b, w - b, h - b);
                    }
                }
                out.bHeightTruncated = TRUE;
                out.bScrollable = TRUE;
            } else {
                y = yAbove;
                out.iDropDirection =
                    in.nParentBar == QelParentBarMenuBar && in.bParentBarHorizontal && !in.bHasParentMenu ? 2 : 0;
            }
        }
        if (y < work.top) {
            y = work.top;
            out.iDropDirection = 0;
        }
        if (y + h > work.bottom) {
            h = work.bottom - y;
            out.bHeightTruncated = TRUE;
            out.bScrollable = TRUE;
        }
    }

    // Above the work area.
    if (y < work.top) {
        if (in.bHasParentButton && in.nParentBar != QelParentBarNone && !in.bHasParentMenu) {
            y = btn.bottom;
            out.iDropDirection = in.nParentBar == QelParentBarMenuBar && in.bParentBarHorizontal ? 1 : 0;
        } else {
            y = work.top;
        }
        if (y + h > work.bottom) {
            y = work.top;
            out.iDropDirection = 0;
            if (work.Height() < h) {
                h = work.Height();
                out.bHeightTruncated = TRUE;
                out.bScrollable = TRUE;
            }
        }
    }

    // A list that became scrollable here gets its scroll bar's width, and
    // the resize bar laid out from the narrower width widens with it.
    if (out.bScrollable && in.bListMode && !in.bResizing && !in.bUserSized && !bScrollBarAdded && w > in.nBarMinWidth) {
        w += in.cxVScroll;
        if (!out.rectResize.IsRectEmpty()) out.rectResize.right += in.cxVScroll;
    }

    out.pt = CPoint(x, y);
    out.size = CSize(w, h);
    return out;
}
