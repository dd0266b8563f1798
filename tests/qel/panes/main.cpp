// Entry point of the tab window and pane tests: an application object (the
// outlook bar keeps its pages below the application's registry key) on the
// test thread.
#include <afxwin.h>

#include "TestProgram.h"

namespace {
class CPanesTestApp : public CWinApp {
public:
    CPanesTestApp() : CWinApp(L"QelPanesTests") {}
};
CPanesTestApp g_application;
}  // namespace

int main(int argc, char** argv) { return RunTestProgram(argc, argv); }
