// The order in which the bar classes introduce their overridable operations:
// the base control bar's, the control bar's after them, the docking pane's
// after those (derived bars find each operation in its slot).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPBaseControlBar.h"
#include "CQelPControlBar.h"
#include "CQelPDockingControlBar.h"
#include "VirtualSlots.h"

namespace {

TEST(BarSlotOrder, TheBaseControlBarsOperationsStandInTheirSlotOrder) {
    using Bar = CQelPBaseControlBar;
    const std::vector<std::ptrdiff_t> slots = {
        VirtualSlotOf(&Bar::IsHorizontal),
        VirtualSlotOf(&Bar::IsDocked),
        VirtualSlotOf(&Bar::IsTabbed),
        VirtualSlotOf(&Bar::IsFloating),
        VirtualSlotOf(&Bar::IsTabbedDocument),
        VirtualSlotOf(&Bar::DocksAsPane),
        VirtualSlotOf(&Bar::IsVisible),
        VirtualSlotOf(&Bar::IsInsertBeforeTarget),
        VirtualSlotOf(&Bar::CanAcceptBar),
        VirtualSlotOf(&Bar::CanDockTo),
        VirtualSlotOf(&Bar::CanBeAttached),
        VirtualSlotOf(&Bar::CanBeTabbedDocument),
        VirtualSlotOf(&Bar::GetCurrentAlignment),
        VirtualSlotOf(&Bar::GetEnabledAlignment),
        VirtualSlotOf(&Bar::GetDockSiteFrameWnd),
        VirtualSlotOf(&Bar::GetParentDockBar),
        VirtualSlotOf(&Bar::GetCaptionHeight),
        VirtualSlotOf(&Bar::IsInMultiMiniFrame),
        VirtualSlotOf(&Bar::GetRecentVisibleState),
        VirtualSlotOf(&Bar::IsRestoredFromRegistry),
        VirtualSlotOf(&Bar::SetRestoredFromRegistry),
        VirtualSlotOf(&Bar::GetDockingMode),
        VirtualSlotOf(&Bar::GetIcon),
        VirtualSlotOf(&Bar::GetBarStyle),
        VirtualSlotOf(&Bar::GetControlBarStyle),
        VirtualSlotOf(&Bar::CanBeClosed),
        VirtualSlotOf(&Bar::CanFloat),
        VirtualSlotOf(&Bar::CanBeResized),
        VirtualSlotOf(&Bar::CanAutoHide),
        VirtualSlotOf(&Bar::CanFocus),
        VirtualSlotOf(&Bar::IsAutoHideMode),
        VirtualSlotOf(&Bar::IsPane),
        VirtualSlotOf(&Bar::SetBarAlignment),
        VirtualSlotOf(&Bar::SetBarStyle),
        VirtualSlotOf(&Bar::SetControlBarStyle),
        VirtualSlotOf(&Bar::SetEnabledAlignment),
        VirtualSlotOf(&Bar::EnableGripper),
        VirtualSlotOf(&Bar::OnBarStyleChanged),
        VirtualSlotOf(&Bar::DockControlBar),
        VirtualSlotOf(&Bar::FloatControlBar),
        VirtualSlotOf(&Bar::DockToFrameWindow),
        VirtualSlotOf(&Bar::OnPaneSizeChanged),
        VirtualSlotOf(&Bar::CalcSize),
        VirtualSlotOf(&Bar::OnRecalcLayoutNotice),
        VirtualSlotOf(&Bar::RecalcLayout),
        VirtualSlotOf(&Bar::CreateDefaultMiniFrame),
        VirtualSlotOf(&Bar::OnMovePaneDivider),
        VirtualSlotOf(&Bar::OnBeforeChangeParent),
        VirtualSlotOf(&Bar::OnAfterChangeParent),
        VirtualSlotOf(&Bar::ShowControlBar),
        VirtualSlotOf(&Bar::GetParentMiniFrame),
        VirtualSlotOf(&Bar::LoadState),
        VirtualSlotOf(&Bar::SaveState),
        VirtualSlotOf(static_cast<HDWP (Bar::*)(CRect&, BOOL, HDWP)>(&Bar::MoveWindow)),
        VirtualSlotOf(static_cast<HDWP (Bar::*)(const CWnd*, int, int, int, int, UINT, HDWP)>(&Bar::SetWindowPos)),
        VirtualSlotOf(&Bar::CopyState),
        VirtualSlotOf(&Bar::UndockControlBar),
        VirtualSlotOf(&Bar::OnUpdateCmdUI),
        VirtualSlotOf(&Bar::OnBarContextMenu),
        VirtualSlotOf(&Bar::AllowsHideAll),
        VirtualSlotOf(&Bar::AllowsListing),
        VirtualSlotOf(&Bar::CreateEx),
        VirtualSlotOf(&Bar::CalcFixedLayout),
        VirtualSlotOf(&Bar::DoPaint),
        VirtualSlotOf(&Bar::DrawNonClient),
        VirtualSlotOf(&Bar::AdjustLayout),
        VirtualSlotOf(&Bar::SelectDefaultFont),
    };
    EXPECT_EQ(std::vector<size_t>{}, SlotOrderBreaks(slots));
}

TEST(BarSlotOrder, TheControlBarsOperationsFollowInTheirSlotOrder) {
    using Bar = CQelPControlBar;
    const std::vector<std::ptrdiff_t> slots = {
        VirtualSlotOf(&CQelPBaseControlBar::SelectDefaultFont),
        VirtualSlotOf(&Bar::GetDragMode),
        VirtualSlotOf(&Bar::GetMinSize),
        VirtualSlotOf(&Bar::GetStepSize),
        VirtualSlotOf(&Bar::GetOrderIndex),
        VirtualSlotOf(&Bar::GetAvailableExpandSize),
        VirtualSlotOf(&Bar::GetAvailableStretchSize),
        VirtualSlotOf(&Bar::IsStateFlagClear),
        VirtualSlotOf(&Bar::CopyBarState),
        VirtualSlotOf(&Bar::AllowsCustomizeList),
        VirtualSlotOf(&Bar::GetBarName),
        VirtualSlotOf(&Bar::SetActivateOnRestore),
        VirtualSlotOf(&Bar::SetStateFlag),
        VirtualSlotOf(&Bar::GetStateFlag),
        VirtualSlotOf(&Bar::SetDockSite),
        VirtualSlotOf(&Bar::DockToBar),
        VirtualSlotOf(&Bar::CalcSizeForLength),
        VirtualSlotOf(&Bar::ResizeToRect),
        VirtualSlotOf(&Bar::StretchBar),
        VirtualSlotOf(&Bar::FindDockTarget),
        VirtualSlotOf(&Bar::GetDockStatusAtCursor),
        VirtualSlotOf(&Bar::DockToRecentPosition),
        VirtualSlotOf(&Bar::EndDrag),
        VirtualSlotOf(&Bar::OnBeforeFloat),
        VirtualSlotOf(&Bar::OnAfterFloat),
        VirtualSlotOf(&Bar::Create),
        VirtualSlotOf(&Bar::CalcResizeDelta),
        VirtualSlotOf(&Bar::UpdateSize),
        VirtualSlotOf(&Bar::ToggleAutoHide),
        VirtualSlotOf(&Bar::OnPressCloseButton),
        VirtualSlotOf(&Bar::ConvertToTabbedDocument),
        VirtualSlotOf(&Bar::OnShowControlBarMenu),
        VirtualSlotOf(&Bar::OnBeforeShowControlBarMenu),
        VirtualSlotOf(&Bar::OnAfterShowControlBarMenu),
        VirtualSlotOf(&Bar::LoadBarString),
        VirtualSlotOf(&Bar::ContinueDrag),
        VirtualSlotOf(&Bar::DrawDragFrame),
        VirtualSlotOf(&Bar::OnBeforeDock),
        VirtualSlotOf(&Bar::OnAfterDock),
        VirtualSlotOf(&Bar::OnBeforeStretch),
        VirtualSlotOf(&Bar::OnAfterStretch),
        VirtualSlotOf(&Bar::Reparent),
        VirtualSlotOf(&Bar::SetDragMode),
        VirtualSlotOf(&Bar::DockToTarget),
        VirtualSlotOf(&Bar::EnterDragMode),
        VirtualSlotOf(&Bar::StoreRecentDockInfo),
    };
    EXPECT_EQ(std::vector<size_t>{}, SlotOrderBreaks(slots));
}

TEST(BarSlotOrder, TheDockingPanesOperationsFollowInTheirSlotOrder) {
    using Pane = CQelPDockingControlBar;
    const std::vector<std::ptrdiff_t> slots = {
        VirtualSlotOf(&CQelPControlBar::StoreRecentDockInfo),
        VirtualSlotOf(
            static_cast<BOOL (Pane::*)(LPCTSTR, CWnd*, const CSize&, BOOL, UINT, DWORD, DWORD, DWORD)>(&Pane::Create)),
        VirtualSlotOf(
            static_cast<BOOL (Pane::*)(LPCTSTR, CWnd*, const RECT&, BOOL, UINT, DWORD, DWORD, DWORD, CCreateContext*)>(
                &Pane::Create)),
        VirtualSlotOf(static_cast<BOOL (Pane::*)(DWORD, LPCTSTR, CWnd*, const RECT&, BOOL, UINT, DWORD, DWORD, DWORD,
                                                 CCreateContext*)>(&Pane::CreateEx)),
        VirtualSlotOf(&Pane::GetTabArea),
        VirtualSlotOf(&Pane::IsTabLocationBottom),
        VirtualSlotOf(&Pane::HitTest),
        VirtualSlotOf(&Pane::CanAcceptMiniFrame),
        VirtualSlotOf(&Pane::GetExtraOption),
        VirtualSlotOf(&Pane::IsAutoHideAllEnabled),
        VirtualSlotOf(&Pane::Slide),
        VirtualSlotOf(&Pane::GetDropArea),
        VirtualSlotOf(&Pane::AttachToTabWnd),
        VirtualSlotOf(&Pane::CreateTabbedBar),
        VirtualSlotOf(&Pane::DockToWindow),
        VirtualSlotOf(&Pane::MergeContainer),
        VirtualSlotOf(&Pane::NotifyAfterDock),
        VirtualSlotOf(&Pane::LeaveAutoHideMode),
        VirtualSlotOf(&Pane::RestoreRecentDocking),
        VirtualSlotOf(&Pane::SetAutoHideMode),
        VirtualSlotOf(&Pane::HidesAutoHideButtons),
        VirtualSlotOf(&Pane::IsNotHiding),
        VirtualSlotOf(&Pane::GetAutoHideSlideMode),
        VirtualSlotOf(&Pane::CopyDockingState),
        VirtualSlotOf(&Pane::GetTabInfo),
        VirtualSlotOf(&Pane::CreateTabbedDocumentChild),
        VirtualSlotOf(&Pane::OnChangeActiveState),
        VirtualSlotOf(&Pane::StoreRecentTabInfo),
        VirtualSlotOf(&Pane::OnPressCaptionButton),
        VirtualSlotOf(&Pane::EraseNonClient),
        VirtualSlotOf(&Pane::DrawCaption),
        VirtualSlotOf(&Pane::FitToContainer),
        VirtualSlotOf(&Pane::RecalcScrollSizes),
        VirtualSlotOf(&Pane::CanScrollHorz),
        VirtualSlotOf(&Pane::CanScrollVert),
        VirtualSlotOf(&Pane::OnScrollClient),
        VirtualSlotOf(&Pane::GetScrollOffset),
        VirtualSlotOf(&Pane::TrackCaptionButtons),
        VirtualSlotOf(&Pane::StopCaptionButtonsTracking),
        VirtualSlotOf(&Pane::SetCaptionButtons),
        VirtualSlotOf(&Pane::CheckAutoHideSlideIn),
        VirtualSlotOf(&Pane::IsSlideFinished),
        VirtualSlotOf(&Pane::SlideStep),
    };
    EXPECT_EQ(std::vector<size_t>{}, SlotOrderBreaks(slots));
}

}  // namespace
