// A fixture for the console's pages run on their own: a scratch current
// directory with the sample database and the sample location file, the
// simulated driver, and a main dialog object (never created as a window)
// that holds the device handle and the opened location lookup, as the pages
// reach them through g_pMainDlg. A page under test is created as a child of
// a hidden test window.
#pragma once
#include <winsock2.h>

#include <windows.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "SampleDatabase.h"
#include "ScratchFolder.h"
#include "SimulatedDriver.h"
#include "TestWindow.h"
#include "varnholdDlg.h"

class PageFixture : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        ASSERT_TRUE(WriteSampleFiles(folder_.path(), &error)) << error;
        main_.reset(new CvarnholdDlg);
        main_->m_hDevice = device();
        ASSERT_TRUE(main_->m_location.OpenDatabase(L"./IPList.dll"));
        g_pMainDlg = main_.get();
    }

    void TearDown() override {
        if (main_) {
            main_->StopAllWorkers();
            for (int page = 0; page < CvarnholdDlg::PageCount; ++page) {
                CQelPDialog* window = main_->GetPage(static_cast<CvarnholdDlg::Page>(page));
                if (window->GetSafeHwnd() != NULL) window->DestroyWindow();
            }
            main_.reset();  // no longer g_pMainDlg
        }
        DriverFixture::TearDown();
    }

    // The commands the driver received with one of `code`.
    std::vector<KorlSimLogEntry> LogOf(DWORD code) const {
        std::vector<KorlSimLogEntry> out;
        for (const KorlSimLogEntry& e : Log())
            if (e.code == code) out.push_back(e);
        return out;
    }

    // A button click as the user makes it (check boxes and radios change
    // their state first).
    static void Click(CWnd& dialog, int id) {
        CWnd* button = dialog.GetDlgItem(id);
        ASSERT_TRUE(button != NULL) << id;
        button->SendMessage(BM_CLICK);
    }

    static CString Cell(CListCtrl& list, int row, int column) { return list.GetItemText(row, column); }

    struct Column {
        const wchar_t* text;
        int width;
        int format;  // LVCFMT_LEFT or LVCFMT_CENTER
    };
    // The list's columns are exactly `columns`.
    static void ExpectColumns(CListCtrl& list, const std::vector<Column>& columns) {
        EXPECT_EQ(static_cast<int>(columns.size()), Header_GetItemCount(ListView_GetHeader(list.m_hWnd)));
        for (size_t i = 0; i < columns.size(); ++i) {
            wchar_t text[64] = {};
            LVCOLUMNW c = {};
            c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            c.pszText = text;
            c.cchTextMax = 64;
            ASSERT_TRUE(list.GetColumn(static_cast<int>(i), &c)) << i;
            EXPECT_EQ(std::wstring(columns[i].text), std::wstring(text)) << i;
            EXPECT_EQ(columns[i].width, c.cx) << i;
            EXPECT_EQ(columns[i].format, c.fmt & LVCFMT_JUSTIFYMASK) << i;
        }
    }

    ScratchFolder folder_{L"pages"};
    TestWindow host_;
    std::unique_ptr<CvarnholdDlg> main_;
};
