#include "settings/line_reader.h"

namespace {

constexpr int ctrlZ = 0x1A;

} // namespace

LineReader::LineReader(std::FILE* file, std::size_t maxLength) noexcept
    : file_(file), maxLength_(maxLength), buffer_{} {}

int LineReader::peek() {
    if (ended_) {
        return endOfData;
    }
    if (position_ == filled_) {
        if (failed_) {
            return failure;
        }
        position_ = 0;
        filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        if (filled_ == 0) {
            failed_ = std::ferror(file_) != 0;
            return failed_ ? failure : endOfData;
        }
    }
    return static_cast<unsigned char>(buffer_[position_]);
}

int LineReader::take() {
    const int ch = peek();
    if (ch >= 0) {
        ++position_;
    }
    return ch;
}

bool LineReader::skipByteOrderMark() {
    if (lineNumber_ != 0 || peek() != 0xEF) {
        return false;
    }
    // The three bytes are in one block unless the file is shorter: the first read fills the whole buffer.
    if (filled_ - position_ < 3 || static_cast<unsigned char>(buffer_[position_ + 1]) != 0xBB ||
        static_cast<unsigned char>(buffer_[position_ + 2]) != 0xBF) {
        return false;
    }
    position_ += 3;
    return true;
}

LineReader::LineEnd LineReader::next(std::string& line) {
    line.clear();
    ++lineNumber_;
    for (;;) {
        int ch = take();
        if (ch == endOfData) {
            return LineEnd::endOfFile;
        }
        if (ch == failure) {
            return LineEnd::readError;
        }
        if (ch == ctrlZ) {
            const bool more = peek() != endOfData;
            ended_ = true; // text mode reads nothing after it
            return more ? LineEnd::ctrlZ : LineEnd::endOfFile;
        }
        if (ch == '\r' && peek() == '\n') {
            ch = take();
        }
        if (ch == '\n') {
            return LineEnd::lineFeed;
        }
        if (line.size() == maxLength_) {
            return LineEnd::tooLong;
        }
        line.push_back(static_cast<char>(ch));
    }
}
