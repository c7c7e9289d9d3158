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
        const int ahead = peek();
        if (ahead == endOfData) {
            return LineEnd::endOfFile;
        }
        if (ahead == failure) {
            return LineEnd::readError;
        }
        // The run of ordinary bytes up to the next line feed, CR or Ctrl-Z, taken at once.
        const char* begin = buffer_.data() + position_;
        const char* const end = buffer_.data() + filled_;
        const char* stop = begin;
        while (stop != end && *stop != '\n' && *stop != '\r' && *stop != static_cast<char>(ctrlZ)) {
            ++stop;
        }
        const auto run = static_cast<std::size_t>(stop - begin);
        const std::size_t room = maxLength_ - line.size();
        if (run > room) {
            line.append(begin, room);
            position_ += room + 1; // the character that did not fit is read and dropped with the rest
            return LineEnd::tooLong;
        }
        line.append(begin, run);
        position_ += run;
        if (stop == end) {
            continue;
        }
        const int ch = take();
        if (ch == ctrlZ) {
            const bool more = peek() != endOfData;
            ended_ = true; // text mode reads nothing after it
            return more ? LineEnd::ctrlZ : LineEnd::endOfFile;
        }
        if (ch == '\n' || (ch == '\r' && peek() == '\n' && take() == '\n')) {
            return LineEnd::lineFeed;
        }
        // A lone CR is a character of its line.
        if (line.size() == maxLength_) {
            return LineEnd::tooLong;
        }
        line.push_back('\r');
    }
}
