// Resource ids of the console varnhold: its dialog templates, images, strings
// and the control ids of every dialog. Control ids repeat between dialogs (a
// control is looked up in its own dialog), so each dialog's ids carry the
// dialog's prefix: IDC_MAIN_, IDC_HOME_, IDC_HELP_, IDC_PORT_, IDC_URL_, IDC_IP_,
// IDC_ADD_, IDC_UPDATE_ and IDC_CONN_.
#pragma once

// ---- Templates, images and strings -----------------------------------------
#define IDD_ABOUTBOX        100  // about box
#define IDS_ABOUTBOX        101  // "关于 varnhold(&A)..." (system menu item)
#define IDD_VARNHOLD_DIALOG 102  // main dialog
#define IDR_MAINFRAME       128  // application icon
#define IDB_BANNER          130  // banner at the top of the main dialog
#define IDD_HOME_PAGE       132  // traffic (home) page
#define IDD_HELP_PAGE       134  // help page
#define IDD_PORT_PAGE       135  // port protection page
#define IDD_URL_PAGE        136  // URL pass page
#define IDD_IPLIST_PAGE     137  // IP list page
#define IDI_PORT_LIST       140  // icon of the port list rows
#define IDR_VERSION_GAUGE   141  // designer description "QelP_VISUAL_XML" of the version line
#define IDD_ADD_IP          142  // single address input
#define IDD_UPDATE          146  // update dialog
#define IDD_CONNECT_LIST    148  // connection list dialog

// Page button images, resource type "PNG" (their ids share numbers with the
// templates; the types keep them apart).
#define IDR_PNG_HOME   134
#define IDR_PNG_PORT   135
#define IDR_PNG_URL    136
#define IDR_PNG_IPLIST 137
#define IDR_PNG_HELP   138

// Command id of the system menu's about item.
#define IDM_ABOUTBOX 0x0010

// Callback message of the notification-area icon.
#define WM_VARNHOLD_TRAY 0x086C

// ---- Main dialog (102) --------------------------------------------------------
#define IDC_MAIN_HOME_BUTTON   1000  // "监视服务器流量"
#define IDC_MAIN_PAGE_FRAME    1006  // frame static the pages are placed in
#define IDC_MAIN_PORT_BUTTON   1007  // "防护策略设置"
#define IDC_MAIN_URL_BUTTON    1008  // "不拦截网址"
#define IDC_MAIN_IPLIST_BUTTON 1010  // "查看黑白名单IP"
#define IDC_MAIN_HELP_BUTTON   1011  // help page

// ---- Home page (132) ----------------------------------------------------------
#define IDC_HOME_AUTO_PROTECTION 1010  // check box "自动启动"
#define IDC_HOME_STRICT_MODE     1011  // radio "严格保护"
#define IDC_HOME_SMART_MODE      1012  // radio "智能保护"
#define IDC_HOME_RESET_IIS       1013  // check box "自动重启IIS"
#define IDC_HOME_START_STOP      1014  // "启动防护" / "关闭防护"
#define IDC_HOME_HISTOGRAM_PLACE 1015  // frame static the histogram covers
#define IDC_HOME_START_PPS       1036  // start threshold
#define IDC_HOME_STOP_PPS        1037  // stop threshold
#define IDC_HOME_LIST_COUNTS     1038  // white and black list sizes
#define IDC_HOME_TRAFFIC_AFTER   1039  // traffic after filtering
#define IDC_HOME_TRAFFIC_BEFORE  1041  // traffic before filtering
#define IDC_HOME_VERSION_GAUGE   1045  // static hosting the version gauge

// Id of the histogram's own child window and of the text gauge in the
// version description.
#define IDC_HISTOGRAM         1000
#define ID_VERSION_TEXT_GAUGE 1000

// ---- Help page (134) ----------------------------------------------------------
#define IDC_HELP_TEXT 1016

// ---- Port protection page (135) -----------------------------------------------
#define IDC_PORT_CC_HIGH          1013  // radio "WEB CC(高)"
#define IDC_PORT_DELETE_RULE      1015  // "删除防护"
#define IDC_PORT_LIST             1017  // rule list
#define IDC_PORT_ADD_RULE         1018  // "添加防护"
#define IDC_PORT_CC_LOW           1019  // radio "WEB CC(低)"
#define IDC_PORT_CC_MEDIUM        1020  // radio "WEB CC(中)"
#define IDC_PORT_TCP_DEFENCE      1021  // "TCP防护"
#define IDC_PORT_UDP_DEFENCE      1022  // "UDP防护"
#define IDC_PORT_ALLOW_SPIDERS    1023  // "放行蜘蛛"
#define IDC_PORT_SYN_DEFENCE      1024  // "SYN防护"
#define IDC_PORT_FORBID_TCP       1025  // "禁止TCP"
#define IDC_PORT_FORBID_UDP       1026  // "禁止UDP"
#define IDC_PORT_ALLOW_TEXT       1027  // "放行文本"
#define IDC_PORT_ALLOW_DOWNLOADS  1028  // "放行下载"
#define IDC_PORT_FORBID_HTTP      1029  // "禁止HTTP"
#define IDC_PORT_FORBID_PROXY     1034  // "禁止代理"
#define IDC_PORT_TAKEOVER         1043  // "连接接管"
#define IDC_PORT_PORT             1046  // port edit
#define IDC_PORT_NO_WEB_DEFENCE   1049  // "不防御WEB"
#define IDC_PORT_HTTPS_DEFENCE    1070  // "Https防护"
#define IDC_PORT_START_CAPTURE    1072  // "启动抓包"
#define IDC_PORT_SHOW_CONNECTIONS 1077  // "查看连接"

// ---- URL pass page (136) -------------------------------------------------------
#define IDC_URL_URL        1008  // address edit
#define IDC_URL_REASON     1009  // reason edit
#define IDC_URL_DELETE     1015  // "删除"
#define IDC_URL_ADD        1018  // "添加"
#define IDC_URL_LIST       1035  // pass rule list
#define IDC_URL_AGENT_TEXT 1066  // User-Agent edit
#define IDC_URL_AGENT_PASS 1067  // check box "放行AGENT"

// ---- IP list page (137) --------------------------------------------------------
#define IDC_IP_RELEASE_INTERVAL 1008  // seconds between black-list releases
#define IDC_IP_LEGAL_LOG        1035  // legal-address log
#define IDC_IP_ATTACK_LOG       1036  // attack log
#define IDC_IP_ADD_WHITE        1051  // "添加白名单"
#define IDC_IP_RELEASE_WHITE    1052  // "释放白名单"
#define IDC_IP_IMPORT_WHITE     1053  // "导入白名单"
#define IDC_IP_EXPORT_WHITE     1054  // "导出白名单"
#define IDC_IP_ADD_BLACK        1055  // "添加黑名单"
#define IDC_IP_RELEASE_BLACK    1056  // "释放黑名单"
#define IDC_IP_IMPORT_BLACK     1057  // "导入黑名单"
#define IDC_IP_EXPORT_BLACK     1058  // "导出黑名单"
#define IDC_IP_SET_INTERVAL     1059  // "设置时间"

// ---- Address input (142) --------------------------------------------------------
#define IDC_ADD_TEXT 1060

// ---- Update dialog (146) ----------------------------------------------------------
#define IDC_UPDATE_RELEASE_NOTES 1008  // release notes
#define IDC_UPDATE_NEW_VERSION   1068  // new-version line
#define IDC_UPDATE_START         1069  // "开始更新"
#define IDC_UPDATE_REMIND_LATER  1070  // "下次提醒"

// ---- Connection list (148) ----------------------------------------------------------
#define IDC_CONN_SEARCH         1008  // address keyword
#define IDC_CONN_ACTION         1031  // combo box "处理方式:"
#define IDC_CONN_REFRESH        1032  // "刷新连接"
#define IDC_CONN_APPLY          1033  // "处理连接"
#define IDC_CONN_LIST           1035  // connection list
#define IDC_CONN_BLOCK_OVERSEAS 1075  // "屏蔽海外(有一定延迟)"
#define IDC_CONN_FILTER         1078  // "筛选"
