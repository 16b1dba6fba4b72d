// Reads an HTTP/1.1 reply as it arrives: status, then a body by length, by chunks or up to the close.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace online {

class HttpReplyReader {
public:
    enum class State { More, Done, Failed };

    explicit HttpReplyReader(size_t maxBodyBytes) : maxBody_(maxBodyBytes) {}

    State feed(std::string_view bytes);
    // The peer closed the stream.
    State finish();

    State state() const { return state_; }
    int status() const { return status_; }
    const std::string& body() const { return body_; }
    const std::string& error() const { return error_; }

private:
    enum class Framing { Length, Chunked, UntilClose };

    State fail(std::string why);
    void parseHead();
    bool parseHeaderLine(std::string_view line);
    void takeBody();
    void takeChunks();
    bool appendBody(std::string_view bytes);

    const size_t maxBody_;
    State state_ = State::More;
    bool headDone_ = false;
    Framing framing_ = Framing::UntilClose;
    size_t expectedLength_ = 0;
    size_t chunkLeft_ = 0;
    bool inChunkData_ = false;
    int status_ = 0;
    std::string pending_;
    std::string body_;
    std::string error_;
};

}  // namespace online
