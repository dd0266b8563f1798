// Entry point of the frames and docking tests: an application object (bar
// state is kept below the application's registry key) on the test thread.
#include <afxwin.h>

#include "TestProgram.h"

namespace {
class CFramesTestApp : public CWinApp {
public:
    CFramesTestApp() : CWinApp(L"QelFramesTests") {}
};
CFramesTestApp g_application;
}  // namespace

int main(int argc, char** argv) { return RunTestProgram(argc, argv); }
