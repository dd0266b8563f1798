#include "CMemoryDC.h"
#include "CQelPDrawManager.h"

CMemoryDC::~CMemoryDC() {
    if (m_hOldBitmap && m_dc.GetSafeHdc()) ::SelectObject(m_dc.GetSafeHdc(), m_hOldBitmap);
    m_bitmap.DeleteObject();
}

void CMemoryDC::SetSize(const CSize& size) {
    if (!m_dc.GetSafeHdc() && !m_dc.CreateCompatibleDC(NULL)) return;
    if (m_bitmap.GetSafeHandle() && m_size != size) {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOldBitmap);
        m_hOldBitmap = NULL;
        m_bitmap.DeleteObject();
    }
    if (!m_bitmap.GetSafeHandle()) {
        HBITMAP hbm = CQelPDrawManager::CreateBitmap32(size, NULL);
        if (!hbm) return;
        m_bitmap.Attach(hbm);
        m_hOldBitmap = ::SelectObject(m_dc.GetSafeHdc(), hbm);
        m_size = size;
        OnCreateBitmap();
    }
}
