// The whole console starting over the sample database: the port page and the
// URL pass page send their stored rules and the agent setting to the driver
// in table order, write nothing back, and the connection list dialog exists
// hidden with its monitor running until the console ends.
#include <winsock2.h>

#include <windows.h>

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "ConnectListDlg.h"
#include "ConsoleTables.h"
#include "MainDialogFixture.h"
#include "WorkerThread.h"
#include "varnholdDlg.h"

namespace {

using ConsoleRulesStartTest = MainDialogFixture;

TEST_F(ConsoleRulesStartTest, StoredRulesReachTheDriverOnceInTableOrder) {
    const std::vector<TableRow> portRules = ReadTable("PortRule");
    const LONG workersBefore = CWorkerThread::LiveCount();
    CvarnholdDlg* dlg = CreateMainDialog();
    ASSERT_NE(nullptr, dlg);

    std::vector<KorlSimLogEntry> rules, urls;
    for (const KorlSimLogEntry& e : SimulatedDriver::ReadLog(device())) {
        if (e.code == 0x22200C) rules.push_back(e);
        if (e.code == 0x222014 || e.code == 0x222050 || e.code == 0x222054) urls.push_back(e);
    }
    ASSERT_EQ(2u, rules.size());
    EXPECT_EQ(0x50, rules[0].input[1]);  // 80
    EXPECT_EQ(0x90, rules[1].input[1]);  // 8080
    ASSERT_EQ(2u, urls.size());
    EXPECT_EQ(0x222014u, urls[0].code);
    EXPECT_EQ(1, urls[0].input[320]);
    EXPECT_EQ(0x222054u, urls[1].code);
    EXPECT_EQ(portRules, ReadTable("PortRule"));

    EXPECT_EQ(2, dlg->m_portPage.m_ruleList.GetItemCount());
    EXPECT_EQ(1, dlg->m_urlPassPage.m_passList.GetItemCount());
    CConnectListDlg* connections = dlg->m_portPage.m_pConnectListDlg;
    ASSERT_TRUE(connections != NULL && connections->GetSafeHwnd() != NULL);
    EXPECT_FALSE(connections->IsWindowVisible());
    EXPECT_TRUE(connections->m_monitor.IsRunning());

    DestroyMainDialog();
    EXPECT_EQ(workersBefore, CWorkerThread::LiveCount());
}

}  // namespace
