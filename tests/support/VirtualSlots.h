// The virtual-table slot of a virtual member function, read from a pointer
// to it, so that a test can check the order in which a class introduces its
// virtual operations (the order in which derived code finds them).
//
// The compilers of this project (MinGW-w64 g++, the Itanium C++ ABI) store a
// pointer to a virtual member function as the byte offset of its slot plus
// one, beside a this-adjustment; a pointer to a non-virtual member function
// holds the function's (even) address instead.
#pragma once
#include <cstddef>
#include <cstring>
#include <vector>

// The slot index of a virtual member function; -1 for a non-virtual one.
template <class F>
std::ptrdiff_t VirtualSlotOf(F pmf) {
    struct Representation {
        std::ptrdiff_t ptr;
        std::ptrdiff_t adj;
    };
    static_assert(sizeof(F) == sizeof(Representation), "a pointer to a member function is two words");
    Representation rep;
    std::memcpy(&rep, &pmf, sizeof rep);
    if ((rep.ptr & 1) == 0) return -1;
    return (rep.ptr - 1) / (std::ptrdiff_t)sizeof(void*);
}

// The indexes (into the list) of the operations that are not virtual or do
// not come after the one before them; empty when the list runs in slot order.
inline std::vector<size_t> SlotOrderBreaks(const std::vector<std::ptrdiff_t>& slots) {
    std::vector<size_t> breaks;
    for (size_t i = 0; i < slots.size(); i++)
        if (slots[i] < 0 || (i > 0 && slots[i] <= slots[i - 1])) breaks.push_back(i);
    return breaks;
}
