// CHelpDlg: see HelpDlg.h.
#include "HelpDlg.h"
#include "varnhold/resource.h"

namespace {

const wchar_t kHelpText[] =
    L"Zumbrel服务器防火墙在内核中过滤发往本服务器的数据包,保护网站与游戏服务器免受CC攻击和各类洪水攻击。"
    L"每个被保护的端口按自己的规则防护,流量超过启动阈值时可自动开启防护。\r\n"
    L"\r\n"
    L"WEB防护规则:\r\n"
    L"WEB CC(低):兼容性最强的防御模式,可防御大多数CC攻击.可兼容网站\r\n"
    L"WEB CC(中):通过HTTP浏览特性拦截绝大多数CC攻击与变种攻击(可能拦截小部分蜘蛛采集)\r\n"
    L"WEB CC(高):通过HTTP浏览特性与cookies认证可阻止一切HTTP类CC攻击(可能拦截小部分蜘蛛采集)\r\n"
    L"\r\n"
    L"洪水防护规则:\r\n"
    L"UDP防护:限制每个来源地址的UDP数据包速率,拦截UDP洪水攻击\r\n"
    L"SYN防护:验证TCP握手,丢弃伪造来源的SYN洪水数据包\r\n"
    L"TCP防护:拦截TCP洪水攻击与伪造TCP连接攻击\r\n"
    L"禁止UDP:丢弃发往保护端口的全部UDP数据包\r\n"
    L"禁止TCP:丢弃发往保护端口的全部TCP数据包\r\n"
    L"\r\n"
    L"辅助防御规则:\r\n"
    L"禁止代理:在保护端口的同时禁止代理访问\r\n"
    L"允许收录:在保护端口同时允许各大搜索引擎收录\r\n"
    L"放行压缩:允许.rar等后缀结尾的文件直接被读取\r\n"
    L"放行文本:允许.txt结尾后缀直接被读取\r\n"
    L"禁止HTTP:拦截HTTP协议防止游戏端口被GET CC攻击\r\n"
    L"放行蜘蛛:允许搜索引擎的爬虫进行采集\r\n";

}  // namespace

IMPLEMENT_DYNAMIC(CHelpDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CHelpDlg, CQelPDialog)
END_MESSAGE_MAP()

CHelpDlg::CHelpDlg() : CQelPDialog(IDD_HELP_PAGE, NULL) { EnableThemedDrawing(TRUE, TRUE); }

CHelpDlg::~CHelpDlg() {}

const wchar_t* CHelpDlg::HelpText() { return kHelpText; }

BOOL CHelpDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    SetDlgItemText(IDC_HELP_TEXT, kHelpText);
    return TRUE;
}
