#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

// The lines of a file as the Windows C runtime's text mode reads them, on every platform: a CR LF pair is
// one line feed, a lone CR stays a character of its line, and the first Ctrl-Z (0x1A) ends the text. The
// bytes are read in blocks, so a long file costs time in proportion to its length.
class LineReader {
public:
    enum class LineEnd {
        lineFeed,
        endOfFile, // the last line, without a line feed after it (empty when the file ended with one)
        ctrlZ,     // the last line: a Ctrl-Z ended the text and more bytes followed it, left unread
        readError, // the last line: the file could not be read further
        tooLong,   // the line had more than maxLength characters; its first maxLength are given, the rest
                   // of the file is left unread
    };

    LineReader(std::FILE* file, std::size_t maxLength) noexcept;

    // Passes over a UTF-8 byte-order mark at the very start of the file, before the first line is read.
    // True when there was one.
    bool skipByteOrderMark();

    // The next line without its line end, at most maxLength characters. A line of exactly maxLength
    // characters followed by its line end is whole; one more character makes it too long.
    LineEnd next(std::string& line);

    // The number of the line `next` gave last, counted from 1.
    std::size_t lineNumber() const noexcept { return lineNumber_; }

private:
    static constexpr int endOfData = -1;
    static constexpr int failure = -2;

    int peek();
    int take();

    std::FILE* file_;
    std::size_t maxLength_;
    std::size_t lineNumber_ = 0;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool failed_ = false;
    bool ended_ = false; // by a Ctrl-Z
    std::array<char, 16384> buffer_;
};
