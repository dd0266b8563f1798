// The day view's drawing test helpers (see the header).
#include "PlannerTestDayPaint.h"

IMPLEMENT_DYNCREATE(DayPaintLook, RecordingVisualManager)

namespace {
int CALLBACK CollectWrittenText(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam) {
    if (pRecord->iType != EMR_EXTTEXTOUTW) return 1;
    const EMREXTTEXTOUTW* pText = reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
    // Fills (FillSolidRect) are text records without characters.
    if (pText->emrtext.nChars == 0) return 1;
    const wchar_t* chars =
        reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(pRecord) + pText->emrtext.offString);
    WrittenText written;
    written.text.assign(chars, pText->emrtext.nChars);
    written.at = CPoint(pText->emrtext.ptlReference.x, pText->emrtext.ptlReference.y);
    reinterpret_cast<std::vector<WrittenText>*>(lParam)->push_back(written);
    return 1;
}
}  // namespace

std::vector<WrittenText> TextsWrittenBy(const std::function<void(CDC*)>& draw) {
    std::vector<WrittenText> texts;
    HDC hScreen = ::GetDC(NULL);
    HDC hMeta = ::CreateEnhMetaFileW(hScreen, NULL, NULL, NULL);
    ::ReleaseDC(NULL, hScreen);
    if (hMeta == NULL) return texts;
    {
        CDC dc;
        dc.Attach(hMeta);
        draw(&dc);
        dc.Detach();
    }
    HENHMETAFILE hFile = ::CloseEnhMetaFile(hMeta);
    if (hFile == NULL) return texts;
    ::EnumEnhMetaFile(NULL, hFile, CollectWrittenText, &texts, NULL);
    ::DeleteEnhMetaFile(hFile);
    return texts;
}

const WrittenText* FindText(const std::vector<WrittenText>& texts, const wchar_t* text) {
    for (const WrittenText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

bool HasText(const std::vector<WrittenText>& texts, const wchar_t* text) { return FindText(texts, text) != nullptr; }
