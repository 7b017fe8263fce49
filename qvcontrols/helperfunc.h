// Growable array of pointers: it stores the pointers only and never frees
// what they point to.
#pragma once
#include <cstdlib>
#include <cstring>

// An index outside the array is a programming error: report it and raise a
// non-continuable array-bounds fault (never returns).
[[noreturn]] void PointerArrayBoundsFault(const char* file, int line);

// Elements are moved with memmove and realloc, so T must be bitwise copyable, as pointers are.
// Copying is disabled because two arrays would free the same block.
template <class T>
class PointerArray {
public:
    PointerArray() = default;
    ~PointerArray() { RemoveAll(); }
    PointerArray(const PointerArray&) = delete;
    PointerArray& operator=(const PointerArray&) = delete;

    int GetSize() const { return m_nSize; }

    int Add(T element) { return InsertAt(m_nSize, element); }

    // Returns 1 on success, not the index, and 0 for a bad index or failed allocation, leaving the
    // array unchanged. nIndex equal to the size appends.
    int InsertAt(int nIndex, T element)
    {
        if (nIndex < 0 || nIndex > m_nSize)
            return 0;
        if (m_nSize == m_nMaxSize && !Grow())
            return 0;
        if (nIndex < m_nSize)
            std::memmove(m_pData + nIndex + 1, m_pData + nIndex, (m_nSize - nIndex) * sizeof(T));
        m_pData[nIndex] = element;
        ++m_nSize;
        return 1;
    }

    // Closes the gap but keeps the capacity for later insertions.
    int RemoveAt(int nIndex)
    {
        if (nIndex < 0 || nIndex >= m_nSize)
            return 0;
        if (nIndex < m_nSize - 1)
            std::memmove(m_pData + nIndex, m_pData + nIndex + 1, (m_nSize - nIndex - 1) * sizeof(T));
        --m_nSize;
        return 1;
    }

    void RemoveAll()
    {
        std::free(m_pData);
        m_pData = nullptr;
        m_nSize = 0;
        m_nMaxSize = 0;
    }

    // The reference holds only until an insertion reallocates the block or RemoveAll frees it.
    T& At(int nIndex)
    {
        if (nIndex < 0 || nIndex >= m_nSize)
            PointerArrayBoundsFault("helperfunc", __LINE__);
        return m_pData[nIndex];
    }
    T At(int nIndex) const { return const_cast<PointerArray*>(this)->At(nIndex); }

private:
    // Called only when the array is full, so the capacity runs 1, 2, 4, 8. A failed realloc leaves
    // the old block valid, hence the separate pointer.
    bool Grow()
    {
        const int capacity = m_nMaxSize == 0 ? 1 : m_nSize * 2;
        void* grown = std::realloc(m_pData, static_cast<size_t>(capacity) * sizeof(T));
        if (!grown)
            return false;
        m_pData = static_cast<T*>(grown);
        m_nMaxSize = capacity;
        return true;
    }

    T* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
};
