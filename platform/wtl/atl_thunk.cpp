#include "atl_thunk.h"
#include <bitset>
#include <cstring>
#include <vector>
#include "srw_guard.h"

static_assert(sizeof(void*) == 4, "the stdcall thunk is x86 code");

namespace ATL {
namespace {

// Thunk slots carved out of executable chunks. The chunks stay execute/read
// only; a slot is made writable just for the moment it is written, under the lock.
class ThunkPool {
public:
    BYTE* Take()
    {
        SrwGuard lock(m_lock);
        if (m_free.empty() && !Grow())
            return nullptr;
        BYTE* slot = m_free.back();
        m_free.pop_back();
        size_t index;
        Locate(slot, index)->used.set(index);
        return slot;
    }

    void Give(BYTE* slot)
    {
        SrwGuard lock(m_lock);
        size_t index;
        Chunk* chunk = Locate(slot, index);
        if (!chunk || !chunk->used.test(index))
            return;
        // A stale call of a freed thunk traps instead of entering another object.
        BYTE trap[kSlotSize];
        memset(trap, 0xCC, sizeof trap);
        Write(slot, trap, sizeof trap);
        chunk->used.reset(index);
        m_free.push_back(slot);
    }

    void Fill(BYTE* slot, const BYTE* code, size_t size)
    {
        SrwGuard lock(m_lock);
        size_t index;
        Chunk* chunk = Locate(slot, index);
        if (chunk && chunk->used.test(index))
            Write(slot, code, size);
    }

private:
    static constexpr size_t kChunkSize = 64 * 1024;   // the allocation granularity
    static constexpr size_t kSlotSize = 16;
    static constexpr size_t kSlots = kChunkSize / kSlotSize;

    struct Chunk {
        BYTE* base;
        std::bitset<kSlots> used;
    };

    bool Grow()
    {
        BYTE* base = static_cast<BYTE*>(
            VirtualAlloc(nullptr, kChunkSize, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READ));
        if (!base)
            return false;
        m_chunks.push_back(Chunk{base, {}});
        for (size_t i = kSlots; i-- > 0;)
            m_free.push_back(base + i * kSlotSize);
        return true;
    }

    // The chunk of a slot the pool handed out, and the slot's number in it.
    Chunk* Locate(BYTE* slot, size_t& index)
    {
        for (Chunk& chunk : m_chunks) {
            if (slot < chunk.base || slot >= chunk.base + kChunkSize)
                continue;
            const size_t offset = slot - chunk.base;
            index = offset / kSlotSize;
            return offset % kSlotSize == 0 ? &chunk : nullptr;
        }
        return nullptr;
    }

    static void Write(BYTE* slot, const BYTE* bytes, size_t size)
    {
        DWORD old;
        VirtualProtect(slot, size, PAGE_EXECUTE_READWRITE, &old);
        memcpy(slot, bytes, size);
        VirtualProtect(slot, size, old, &old);
        FlushInstructionCache(GetCurrentProcess(), slot, size);
    }

    SRWLOCK m_lock = SRWLOCK_INIT;
    std::vector<Chunk> m_chunks;
    std::vector<BYTE*> m_free;
};

// Never destroyed: windows may still call their thunks while the process ends.
ThunkPool& Pool()
{
    static ThunkPool* pool = new ThunkPool;
    return *pool;
}

}  // namespace

CStdCallThunk* CStdCallThunk::Allocate()
{
    return reinterpret_cast<CStdCallThunk*>(Pool().Take());
}

void CStdCallThunk::Free(CStdCallThunk* thunk)
{
    if (thunk)
        Pool().Give(reinterpret_cast<BYTE*>(thunk));
}

void CStdCallThunk::Init(const void* proc, const void* pThis)
{
    BYTE code[kCodeSize];
    const DWORD object = reinterpret_cast<DWORD>(pThis);
    const DWORD jump = reinterpret_cast<DWORD>(proc) - (reinterpret_cast<DWORD>(this) + kCodeSize);
    code[0] = 0xC7;   // mov dword ptr [esp+4], object
    code[1] = 0x44;
    code[2] = 0x24;
    code[3] = 0x04;
    memcpy(code + 4, &object, 4);
    code[8] = 0xE9;   // jmp proc
    memcpy(code + 9, &jump, 4);
    Pool().Fill(reinterpret_cast<BYTE*>(this), code, sizeof code);
}

}  // namespace ATL
