// Text support of the IP list page: reading an IP list file for an import.
//
// The file is plain narrow text (ANSI code page), one address per line. CR LF,
// LF alone and CR alone each end a line, so files written on any system read
// the same. Every line is kept, blank ones included, so that the importer can
// tell the operator which line it stopped at; blanks and tabs around a line
// are dropped. There is no limit on the number or length of lines.
#pragma once
#include <afx.h>

#include <vector>

class CDealwithStr {
public:
    virtual ~CDealwithStr() {}

    // Reads the file at `path` (opened for reading, no sharing, existing
    // files only) into `lines`, one text per line in file order; the last
    // line counts even without a line end. Answers the number of line ends
    // seen. When the file cannot be opened or read, answers 0 and leaves
    // `lines` unchanged.
    int ReadIpListFile(std::vector<CStringA>* lines, LPCTSTR path);

    // Splits `size` bytes of text into `lines` as ReadIpListFile does (a zero
    // byte ends the text); answers the number of line ends seen.
    static int SplitIpListLines(const char* text, size_t size, std::vector<CStringA>* lines);
};
