#pragma once

#include "engine/runtime/HttpClient.h"

namespace rollgrave::social {

/// A multipart/form-data body in the making. Quotes and line breaks in names are percent-encoded.
class PostRequest {
public:
    /// Starts again with an empty body.
    void createPostData() { body_.clear(); }
    void writePostData(std::string_view name, std::string_view value);
    void writeFile(std::string_view name, std::string_view fileName, ByteView content, std::string_view contentType);
    /// A photo, whose file is named after the field.
    void writeFileData(const std::string& name, ByteView content, std::string_view contentType);
    void close();

    Bytes getPostData() const { return toBytes(body_); }
    /// The POST of the body as it stands.
    HttpRequest requestTo(std::string address) const;

    std::string boundary = "-----"; ///< Change it only before the first write.

private:
    void beginField(std::string_view name);

    std::string body_;
};

} // namespace rollgrave::social
