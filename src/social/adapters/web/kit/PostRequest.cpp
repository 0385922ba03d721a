#include "social/adapters/web/kit/PostRequest.h"

#include "engine/base/Encoding.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

namespace rollgrave::social {

namespace {

std::string quotedForHeader(std::string_view bytes) {
    std::string quoted;
    for (const char byte : bytes) {
        const bool breaksHeader = byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ';
        quoted += breaksHeader ? percentEncode({&byte, 1}) : std::string(1, byte);
    }
    return '"' + quoted + '"';
}

/// The low eight bits of each character.
std::string narrowed(std::string_view text) {
    std::string bytes;
    for (const char32_t character : decodeUtf8(text)) {
        bytes += static_cast<char>(character & 0xFF);
    }
    return bytes;
}

} // namespace

void PostRequest::beginField(std::string_view name) {
    body_ += fmt::format("--{}\r\nContent-Disposition: form-data; name={}", boundary, quotedForHeader(narrowed(name)));
}

void PostRequest::writePostData(std::string_view name, std::string_view value) {
    beginField(name);
    body_ += fmt::format("\r\n\r\n{}\r\n", value);
}

void PostRequest::writeFile(std::string_view name, std::string_view fileName, ByteView content,
                            std::string_view contentType) {
    beginField(name);
    body_ += fmt::format("; filename={}\r\nContent-Type: {}\r\n\r\n{}\r\n", quotedForHeader(fileName), contentType,
                         asText(content));
}

void PostRequest::writeFileData(const std::string& name, ByteView content, std::string_view contentType) {
    writeFile(name, name + ".JPG", content, contentType);
}

void PostRequest::close() {
    body_ += fmt::format("--{}--", boundary);
}

HttpRequest PostRequest::requestTo(std::string address) const {
    return {.url = std::move(address),
            .method = HttpRequest::Method::Post,
            .contentType = "multipart/form-data; boundary=" + boundary,
            .body = getPostData()};
}

} // namespace rollgrave::social
