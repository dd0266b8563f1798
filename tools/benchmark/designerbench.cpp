// Designer description benchmark: loads and saves per second of the console's
// version gauge description (resource 141, read from the source tree) and of
// a generated description of 1,000 text indicators. A load reads the text
// into a designer info; a save writes the info as a file. A program, not a
// test: run it with tools/benchmark/run.sh designerbench [seconds].
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPInfoLoader.h"
#include "CQelPInfoWriter.h"
#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"

namespace {

CString TextOf(const CQelPVisualInfo& info) {
    CString str(L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    info.ToTag(str);
    return str;
}

CString LargeDescription(int nElements) {
    CQelPVisualInfo info;
    CQelPVisualInfo::XContainer& c = info.GetContainer();
    c.m_Rect = CRect(0, 0, 2000, 2000);
    for (int i = 0; i < nElements; i++) {
        CQelPVisualInfo::XElementText* p = new CQelPVisualInfo::XElementText;
        p->m_ID.m_Value = 1000 + i;
        p->m_Rect = CRect(i % 40 * 50, i / 40 * 20, i % 40 * 50 + 48, i / 40 * 20 + 18);
        p->m_brText = CQelPBrush(CQelPColor(RGB(0, 0, 0)), CQelPColor(RGB(105, 105, 105)), 8);
        p->m_strText.Format(L"元素 %d", i);
        p->m_TextFormat = CQelPTextFormat(L"宋体", -12.0f, 600, 0, L"zh-CN");
        c.m_arElements.Add(p);
    }
    return TextOf(info);
}

// Loads per second and saves per second of the text, each run for `seconds`.
void Measure(const char* name, const CString& text, double seconds, const wchar_t* path) {
    int loads = 0;
    double t0 = Now();
    while (Now() - t0 < seconds) {
        CQelPVisualInfo info;
        CQelPVisualInfoLoader loader(info);
        if (!loader.LoadFromBuffer(text)) {
            std::printf("%s: the description does not load\n", name);
            return;
        }
        loads++;
    }
    const double loadRate = loads / (Now() - t0);

    CQelPVisualInfo info;
    CQelPVisualInfoLoader loader(info);
    loader.LoadFromBuffer(text);
    CQelPVisualInfoWriter writer(info);
    int saves = 0;
    t0 = Now();
    while (Now() - t0 < seconds) {
        if (!writer.Save(path)) {
            std::printf("%s: the description cannot be saved to %ls\n", name, path);
            return;
        }
        saves++;
    }
    const double saveRate = saves / (Now() - t0);
    std::printf("%-24s %8d chars  %10.1f loads/s  %10.1f saves/s\n", name, text.GetLength(), loadRate, saveRate);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    CString strSource = L"Z:" VARNHOLD_SOURCE_DIR_W L"/resources/varnhold/VersionGauge141.xml";
    CQelPVisualInfo info141;
    CQelPVisualInfoLoader loader(info141);
    if (!loader.LoadFromFile(strSource)) {
        std::printf("cannot read %ls\n", strSource.GetString());
        return 1;
    }
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    CString strOut = CString(temp) + L"designerbench.xml";
    Measure("resource 141", TextOf(info141), seconds, strOut);
    Measure("1,000 text indicators", LargeDescription(1000), seconds, strOut);
    ::DeleteFileW(strOut);
    return 0;
}
