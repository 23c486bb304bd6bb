/*
 * Judges a request from the bytes received so far, and writes answers in their wire form.
 * `Examine` keeps no state between calls: it starts again from the first byte each time and
 * reports Incomplete until the blank line after the headers and the announced body are there.
 * Limits on size and malformed headers are judged as lines arrive, while the request line, the
 * method and the meaning of the headers wait for the end of the head.
 */
#include "server/request_head.hpp"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/format.hpp"
#include "engine/online/rules.hpp"

namespace server {
namespace {

using Verdict = Examination::Verdict;

// The name is a lower-case copy, so lookups ignore case. The value points into the received bytes
// and is valid only as long as they are.
struct Header {
    std::string name;
    std::string_view value;
};

Examination Refuse(int status, const std::string& reason) { return {Verdict::Refused, Refusal(status, reason)}; }

bool IsNameLetter(char letter) {
    // The cast matters: `std::isalnum` is undefined for negative values, which bytes above 127
    // have where `char` is signed.
    return std::isalnum(static_cast<unsigned char>(letter)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(letter) != std::string_view::npos;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

/// The name and the value as they stand; none for a line that HTTP does not allow, such as one with a space before
/// the colon or one that continues the line above.
std::optional<Header> ReadHeader(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos || !std::ranges::all_of(line.substr(0, colon), IsNameLetter)) {
        return std::nullopt;
    }
    // Blanks before the value stay; `ReadLength` takes off one of them, so a length after two
    // spaces is refused.
    std::string_view value = line.substr(colon + 1);
    while (value.ends_with(' ') || value.ends_with('\t')) value.remove_suffix(1);
    return Header{Lowered(line.substr(0, colon)), value};
}

// The first of that name. The pointer holds only while the vector is not changed.
const Header* Find(const std::vector<Header>& headers, std::string_view name) {
    const auto found = std::ranges::find(headers, name, &Header::name);
    return found == headers.end() ? nullptr : &*found;
}

/// The announced length of the body. Beyond what any body may have, any length will do.
std::optional<std::size_t> ReadLength(std::string_view value) {
    if (value.starts_with(' ') || value.starts_with('\t')) value.remove_prefix(1);
    if (value.empty() || !std::ranges::all_of(value, [](char letter) { return letter >= '0' && letter <= '9'; })) {
        return std::nullopt;
    }
    // Up to 12 digits cannot overflow a 64-bit length. Anything longer becomes the largest value,
    // which `Examine` then refuses as too large.
    if (value.size() > 12) return std::numeric_limits<std::size_t>::max();
    std::size_t length = 0;
    for (const char digit : value) length = length * 10 + static_cast<std::size_t>(digit - '0');
    return length;
}

/// The library reads only a body whose length is announced and that is not compressed, so no other is waited for.
std::optional<Examination> Screen(std::string_view method, const std::vector<Header>& headers) {
    if (method != "GET" && method != "POST") return Refuse(405, "only GET and POST are served");
    if (Find(headers, "content-encoding")) return Refuse(415, "a body must not be compressed");
    if (Find(headers, "range")) return Refuse(400, "answers come whole");
    const Header* length = Find(headers, "content-length");
    // A GET may come without a length and then has no body, but a POST must announce one, even if
    // it is 0.
    if (Find(headers, "transfer-encoding") || (method == "POST" && !length)) {
        return Refuse(411, "a body needs a Content-Length");
    }
    if (std::ranges::count(headers, "content-length", &Header::name) > 1) {
        return Refuse(400, "a request has one Content-Length");
    }
    // Once this has passed, `Examine` may read the length without checking it again.
    if (length && !ReadLength(length->value)) return Refuse(400, "the Content-Length is not a plain number");
    return std::nullopt;
}

}  // namespace

Examination Examine(std::string_view received) {
    // Without this, `received.size() - 1` below would wrap around.
    if (received.empty()) return {};
    // Counts through the line's end, or all bytes when there is none yet. A newline at 20 gives
    // 21; 100 bytes without one give 100.
    const auto bytesUpTo = [&](std::size_t lineEnd) { return std::min(lineEnd, received.size() - 1) + 1; };
    const std::size_t firstLineEnd = received.find('\n');
    // Checked before asking whether the line has ended, so an endless line is refused at byte 8193
    // instead of being collected further.
    if (bytesUpTo(firstLineEnd) > mostHeadBytes) return Refuse(414, "the request line is longer than 8 KiB");
    if (firstLineEnd == std::string_view::npos) return {};

    std::vector<Header> headers;
    std::size_t lineStart = firstLineEnd + 1;
    while (true) {
        const std::size_t lineEnd = received.find('\n', lineStart);
        if (bytesUpTo(lineEnd) > mostHeadBytes) return Refuse(400, "the headers exceed 8 KiB");
        if (lineEnd == std::string_view::npos) return {};

        std::string_view line = received.substr(lineStart, lineEnd - lineStart);
        // A bare newline ends a line as well as CR LF does.
        if (line.ends_with('\r')) line.remove_suffix(1);
        lineStart = lineEnd + 1;
        // `lineStart` has already moved on, so it now marks the first byte of the body.
        if (line.empty()) break;

        std::optional<Header> header = ReadHeader(line);
        if (!header) return Refuse(400, "a header is malformed");
        headers.push_back(*header);
    }

    std::string_view requestLine = received.substr(0, firstLineEnd);
    if (requestLine.ends_with('\r')) requestLine.remove_suffix(1);
    // The target lies between the first and the last space. "GET HTTP/1.1" has only one space, so
    // both positions are 3 and it is refused.
    const std::size_t methodEnd = requestLine.find(' '), targetEnd = requestLine.rfind(' ');
    if (methodEnd == 0 || methodEnd == std::string_view::npos || targetEnd <= methodEnd + 1 ||
        !requestLine.substr(targetEnd + 1).starts_with("HTTP/1.")) {
        return Refuse(400, "the request line is malformed");
    }
    if (std::optional<Examination> refusal = Screen(requestLine.substr(0, methodEnd), headers)) return *refusal;

    const Header* length = Find(headers, "content-length");
    const std::size_t bodyLength = length ? *ReadLength(length->value) : 0;
    // Comes before the sum below, so that a huge length cannot overflow it.
    if (bodyLength > engine::online::mostBodyBytes) return Refuse(413, "the body is too large");

    const Header* expectation = Find(headers, "expect");
    const std::size_t total = lineStart + bodyLength;
    // With a head of 120 bytes and a body of 30, 149 bytes are Incomplete. 152 are Complete with a
    // length of 150, and the caller cuts off the rest.
    return {.verdict = received.size() >= total ? Verdict::Complete : Verdict::Incomplete,
            .length = total,
            .expectsContinue = expectation && Lowered(expectation->value).find("100-continue") != std::string::npos};
}

// The body is written out first, because its size in bytes goes into the header.
std::string WireForm(const Answer& answer) {
    const auto text = [](int status) {
        switch (status) {
            case 400: return "Bad Request";
            case 405: return "Method Not Allowed";
            case 408: return "Request Timeout";
            case 411: return "Length Required";
            case 413: return "Payload Too Large";
            case 414: return "URI Too Long";
            case 415: return "Unsupported Media Type";
            default: return "Refused";
        }
    };
    const std::string body = answer.body.Dump();
    return engine::Format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        answer.status, text(answer.status), body.size(), body);
}

}  // namespace server
