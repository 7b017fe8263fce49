// Reads a byte stream line by line, in blocks of 16384 bytes.
#pragma once

#include <cstdio>
#include <string>

class LineReader {
public:
    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool Open(const char* path, const char* mode);
    void Close();
    // True once the stream has reported its end and every byte read is returned.
    bool Eof() const;
    // The next line ended by LF (or CR LF), without its line end.
    std::string ReadLine();
    // The next line ended by CR LF together; a lone CR or LF stays in the line.
    std::string ReadLineCrLf();

    static const size_t kBlockSize = 16384;

private:
    bool PendingEmpty() const { return m_pendingPos == m_pending.size(); }
    void TakePending(std::string& line, size_t count, size_t skip);
    bool StreamDone() const;
    void ReadBlock(const char* start, bool holdCr);
    bool Refill(bool crLfLines);
    std::string ReadUntil(const char* lineEnd, bool crLfLines);

    FILE* m_file = nullptr;
    bool m_heldCr = false;
    // Bytes read and not yet returned start at m_pendingPos, so taking a line
    // never moves the rest of the block.
    std::string m_pending;
    size_t m_pendingPos = 0;
};
