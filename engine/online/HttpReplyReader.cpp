/*
 * Turns the bytes of an HTTP reply, in whatever pieces they come, into a status and a body. feed
 * collects them in pending_ until the blank line after the headers, parseHead picks the framing,
 * and takeBody then moves body bytes into body_. The state leaves More once, for Done or Failed,
 * and stays there. The caller reports the close of the stream through finish, since some bodies
 * have no other end.
 */
#include "online/HttpReplyReader.h"

#include <algorithm>
#include <charconv>

namespace online {

namespace {

constexpr size_t kMaxHeadBytes = 16 * 1024;
constexpr size_t kMaxChunkLine = 1024;

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool sameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// Takes the whole text or nothing: "12a" in base 10 fails because end stops before the a. A value
// too big for size_t comes back as a fault.
bool parseNumber(std::string_view digits, int base, size_t& value) {
    if (digits.empty() || digits.size() > 15) return false;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return fault == std::errc() && end == digits.data() + digits.size();
}

// "HTTP/1.x NNN reason" gives NNN, or 0 when the line is not a status line.
int statusOf(std::string_view line) {
    // In "HTTP/1.1 200 OK" the space is at index 8, the code at 9 to 11 and the next space at 12.
    // Exactly 12 characters, with no reason, also pass.
    if (line.size() < 12 || line.substr(0, 7) != "HTTP/1." || line[8] != ' ') return 0;
    if (line.size() > 12 && line[12] != ' ') return 0;
    size_t code = 0;
    if (!parseNumber(line.substr(9, 3), 10, code) || code < 100) return 0;
    return static_cast<int>(code);
}

}  // namespace

// The only way into Failed. The partial body is dropped with the rest, and views into pending_ no
// longer hold afterwards.
HttpReplyReader::State HttpReplyReader::fail(std::string why) {
    state_ = State::Failed;
    error_ = std::move(why);
    pending_.clear();
    body_.clear();
    return state_;
}

HttpReplyReader::State HttpReplyReader::feed(std::string_view bytes) {
    if (state_ != State::More) return state_;
    pending_.append(bytes);
    if (!headDone_) {
        const size_t end = pending_.find("\r\n\r\n");
        if (end == std::string::npos || end > kMaxHeadBytes) {
            if (pending_.size() > kMaxHeadBytes) return fail("reply headers too long");
            return state_;
        }
        parseHead();
        if (state_ != State::More) return state_;
    }
    // Runs even when nothing follows the headers: with Content-Length 0 this is what reaches Done.
    takeBody();
    return state_;
}

HttpReplyReader::State HttpReplyReader::finish() {
    if (state_ != State::More) return state_;
    // A close completes only a body without length or chunks; otherwise bytes are still owed.
    if (headDone_ && framing_ == Framing::UntilClose) {
        state_ = State::Done;
        return state_;
    }
    return fail("reply cut short");
}

void HttpReplyReader::parseHead() {
    const size_t end = pending_.find("\r\n\r\n");
    // A copy, because the lines below are views into it while pending_ is cut and may be cleared
    // by fail.
    const std::string head = pending_.substr(0, end);
    pending_.erase(0, end + 4);
    headDone_ = true;
    size_t lineStart = 0;
    bool first = true;
    while (lineStart <= head.size()) {
        size_t lineEnd = head.find("\r\n", lineStart);
        if (lineEnd == std::string::npos) lineEnd = head.size();
        const std::string_view line(head.data() + lineStart, lineEnd - lineStart);
        if (first) {
            status_ = statusOf(line);
            if (status_ == 0) {
                fail("not an HTTP reply");
                return;
            }
            first = false;
        } else if (!parseHeaderLine(line)) {
            return;
        }
        lineStart = lineEnd + 2;
    }
}

bool HttpReplyReader::parseHeaderLine(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        fail("malformed reply header");
        return false;
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trim(line.substr(colon + 1));
    // Chunked wins over Content-Length in either order: it replaces a length already taken, and a
    // later length is skipped.
    if (sameWord(name, "Transfer-Encoding")) {
        if (!sameWord(value, "chunked")) {
            fail("unsupported transfer encoding");
            return false;
        }
        framing_ = Framing::Chunked;
    } else if (sameWord(name, "Content-Length") && framing_ != Framing::Chunked) {
        size_t length = 0;
        if (!parseNumber(value, 10, length) || (framing_ == Framing::Length && length != expectedLength_)) {
            fail("malformed content length");
            return false;
        }
        if (length > maxBody_) {
            fail("reply body over the limit");
            return false;
        }
        framing_ = Framing::Length;
        expectedLength_ = length;
    }
    return true;
}

bool HttpReplyReader::appendBody(std::string_view bytes) {
    if (body_.size() + bytes.size() > maxBody_) {
        fail("reply body over the limit");
        return false;
    }
    body_.append(bytes);
    return true;
}

void HttpReplyReader::takeBody() {
    switch (framing_) {
        case Framing::Length: {
            // body_ never passes the announced length, so the subtraction cannot wrap. With 10
            // expected and 7 held, 5 new bytes give 3 and the other 2 are dropped.
            const size_t take = std::min(pending_.size(), expectedLength_ - body_.size());
            appendBody(std::string_view(pending_).substr(0, take));
            pending_.clear();
            if (state_ == State::More && body_.size() == expectedLength_) state_ = State::Done;
            break;
        }
        case Framing::UntilClose:
            appendBody(pending_);
            pending_.clear();
            break;
        case Framing::Chunked:
            takeChunks();
            break;
    }
}

// Works through as many chunks as pending_ holds, keeping its place in inChunkData_ and chunkLeft_
// between feeds. A chunk of size 5 appends five bytes; a size of 0 ends the body, and whatever
// follows that line is not read.
void HttpReplyReader::takeChunks() {
    while (state_ == State::More) {
        if (!inChunkData_) {
            const size_t lineEnd = pending_.find("\r\n");
            if (lineEnd == std::string::npos) {
                if (pending_.size() > kMaxChunkLine) fail("malformed chunk");
                return;
            }
            std::string_view sizeText(pending_.data(), lineEnd);
            // A chunk extension is cut off: "1a;x=y" gives 1a, which is 26 bytes.
            sizeText = trim(sizeText.substr(0, sizeText.find(';')));
            size_t size = 0;
            if (!parseNumber(sizeText, 16, size)) {
                fail("malformed chunk");
                return;
            }
            pending_.erase(0, lineEnd + 2);
            if (size == 0) {
                state_ = State::Done;
                return;
            }
            if (size > maxBody_ - body_.size()) {
                fail("reply body over the limit");
                return;
            }
            chunkLeft_ = size;
            inChunkData_ = true;
        }
        const size_t take = std::min(chunkLeft_, pending_.size());
        appendBody(std::string_view(pending_).substr(0, take));
        pending_.erase(0, take);
        chunkLeft_ -= take;
        // The line break after the data may come in a later feed; chunkLeft_ is then 0, and the
        // next pass takes no data and looks for the break again.
        if (chunkLeft_ > 0 || pending_.size() < 2) return;
        if (pending_.compare(0, 2, "\r\n") != 0) {
            fail("malformed chunk");
            return;
        }
        pending_.erase(0, 2);
        inChunkData_ = false;
    }
}

}  // namespace online
