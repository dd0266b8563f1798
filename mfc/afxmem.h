// afxmem.h: heap blocks of the class library's own sources that are not
// CObjects (which have their own operator new), private to mfc/.
//
// Callers of the class library catch CException* and nothing else, so
// running out of memory anywhere inside it must raise CMemoryException,
// never std::bad_alloc: plain `new` and the standard allocator would throw
// the latter. Everything here frees with the usual delete, delete[] or the
// container's own release.
#pragma once
#ifndef VARNHOLD_AFXMEM_H
#define VARNHOLD_AFXMEM_H

#include "afx.h"

#include <stdlib.h>
#include <functional>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>

// `new T(args...)` that raises CMemoryException. Free with delete.
template <class T, class... Args>
T* AfxNewObject(Args&&... args) {
    T* p = new (std::nothrow) T(std::forward<Args>(args)...);
    if (p == NULL) AfxThrowMemoryException();
    return p;
}

// `new T[n]` that raises CMemoryException. Free with delete[].
template <class T>
T* AfxNewArray(size_t n) {
    // A count whose byte size overflows makes the new-expression throw
    // std::bad_array_new_length even in its non-throwing form.
    if (n > (static_cast<size_t>(-1) - 64) / sizeof(T)) AfxThrowMemoryException();
    T* p = new (std::nothrow) T[n];
    if (p == NULL) AfxThrowMemoryException();
    return p;
}

// Allocator of the standard containers inside the library: a failed or
// impossibly large request raises CMemoryException.
template <class T>
struct CAfxAllocator {
    typedef T value_type;
    CAfxAllocator() noexcept {}
    template <class U>
    CAfxAllocator(const CAfxAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) AfxThrowMemoryException();
        void* p = malloc(n ? n * sizeof(T) : 1);
        if (p == NULL) AfxThrowMemoryException();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) noexcept { free(p); }
    template <class U>
    bool operator==(const CAfxAllocator<U>&) const noexcept {
        return true;
    }
    template <class U>
    bool operator!=(const CAfxAllocator<U>&) const noexcept {
        return false;
    }
};

template <class K, class V>
using CAfxHashMap = std::unordered_map<K, V, std::hash<K>, std::equal_to<K>, CAfxAllocator<std::pair<const K, V>>>;

typedef std::basic_string<wchar_t, std::char_traits<wchar_t>, CAfxAllocator<wchar_t>> CAfxWString;

#endif
