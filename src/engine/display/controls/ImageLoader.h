#pragma once

#include "engine/display/Image.h"
#include "engine/display/controls/TextureCache.h"

namespace rollgrave::inline engine {

/// An image that fetches its picture from an address; empty until that has arrived.
class ImageLoader : public Image {
public:
    /// One of the two follows each `setSource(address)` on a later turn, unless the source changes again or the
    /// loader is disposed.
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view IO_ERROR = "ioError";

    /// Set it before the source.
    void setTextureCache(std::shared_ptr<TextureCache> cache) { cache_ = std::move(cache); }
    /// For the forms of `address` see `fetchAsset`. A cached picture shows at once.
    void setSource(const std::string& address);
    /// Shows the texture at once and sends nothing.
    void setSource(TexturePtr texture);

    bool isLoaded() const { return texture() != nullptr; }
    /// The picture's own size; 0 until it is loaded.
    double originalSourceWidth() const { return localBounds().width; }
    double originalSourceHeight() const { return localBounds().height; }

    void dispose() override;

private:
    void receive(const std::string& address, std::optional<Bytes> file);

    std::shared_ptr<TextureCache> cache_;
    Scope loading_;
};

} // namespace rollgrave::inline engine
