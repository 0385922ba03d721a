/*
 * Shows a picture from the cache or fetches it, then reports the result by an event. Each new
 * source first clears what is still pending, so an older address cannot overwrite a newer one.
 */
#include "engine/display/controls/ImageLoader.h"

#include "engine/display/assets/AssetFetch.h"

namespace rollgrave::inline engine {

void ImageLoader::setSource(const std::string& address) {
    setSource(cache_ ? cache_->getTexture(address) : nullptr);
    if (isLoaded()) {
        // Posted, so that a listener added right after setSource still hears it.
        loading_.post([this] { dispatchEventWith(COMPLETE); });
    } else {
        fetchAsset(loading_, address,
                   [this, address](std::optional<Bytes> file) { receive(address, std::move(file)); });
    }
}

void ImageLoader::setSource(TexturePtr texture) {
    loading_.clear();
    setTexture(std::move(texture));
}

void ImageLoader::dispose() {
    // Ended before the texture is dropped, so no late file can fill a disposed image.
    loading_.end();
    setTexture(nullptr);
    Image::dispose();
}

void ImageLoader::receive(const std::string& address, std::optional<Bytes> file) {
    setTexture(file ? Texture::fromFile(std::move(*file)) : nullptr);
    if (isLoaded() && cache_) {
        // Stored under the full address, the key by which setSource looks it up.
        cache_->addTexture(address, texture());
    }
    dispatchEventWith(isLoaded() ? COMPLETE : IO_ERROR);
}

} // namespace rollgrave::inline engine
