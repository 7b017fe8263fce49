#include "util/line_reader.h"

#include <cstring>

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const char* path, const char* mode)
{
    Close();
    m_file = std::fopen(path, mode);
    return m_file != nullptr;
}

void LineReader::Close()
{
    if (!m_file)
        return;
    std::fclose(m_file);
    m_file = nullptr;
    m_pending.clear();
    m_pendingPos = 0;
    m_heldCr = false;
}

// A read error ends the stream too, so that a loop until Eof always ends.
bool LineReader::StreamDone() const
{
    return std::feof(m_file) || std::ferror(m_file);
}

bool LineReader::Eof() const
{
    return !m_file || (StreamDone() && PendingEmpty());
}

void LineReader::TakePending(std::string& line, size_t count, size_t skip)
{
    line.append(m_pending, m_pendingPos, count);
    m_pendingPos += count + skip;
}

// Makes start followed by the next block the pending bytes. With holdCr, a CR
// that ends the block is held back while more bytes follow, so that a CR LF
// split between two blocks is still found together.
void LineReader::ReadBlock(const char* start, bool holdCr)
{
    const size_t prefix = std::strlen(start);
    m_pending.assign(start);
    m_pending.resize(prefix + kBlockSize);
    size_t got = std::fread(&m_pending[prefix], 1, kBlockSize, m_file);
    if (holdCr) {
        if (got > 0 && m_pending[prefix + got - 1] == '\r' && !StreamDone()) {
            --got;
            m_heldCr = true;
        }
        // Only the bytes before a block's first zero byte count.
        if (const void* zero = std::memchr(&m_pending[prefix], '\0', got))
            got = static_cast<const char*>(zero) - &m_pending[prefix];
    }
    m_pending.resize(prefix + got);
    m_pendingPos = 0;
}

// Refills the pending bytes when they are used up; false at the end of the stream.
bool LineReader::Refill(bool crLfLines)
{
    if (!crLfLines) {
        if (StreamDone())
            return false;
        ReadBlock("", false);
        return true;
    }
    const char* held = m_heldCr ? "\r" : "";
    m_heldCr = false;
    if (StreamDone()) {
        m_pending.assign(held);
        m_pendingPos = 0;
        return false;
    }
    ReadBlock(held, true);
    return true;
}

std::string LineReader::ReadUntil(const char* lineEnd, bool crLfLines)
{
    std::string line;
    if (!m_file)
        return line;
    const size_t endLength = std::strlen(lineEnd);
    for (;;) {
        if (PendingEmpty() && !Refill(crLfLines))
            return line;
        const size_t at = m_pending.find(lineEnd, m_pendingPos, endLength);
        if (at != std::string::npos) {
            TakePending(line, at - m_pendingPos, endLength);
            return line;
        }
        TakePending(line, m_pending.size() - m_pendingPos, 0);
        if (StreamDone())
            return line;
    }
}

std::string LineReader::ReadLine()
{
    std::string line = ReadUntil("\n", false);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return line;
}

std::string LineReader::ReadLineCrLf()
{
    return ReadUntil("\r\n", true);
}
