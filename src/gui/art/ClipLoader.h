#pragma once

#include "engine/display/controls/ImageLoader.h"
#include "gui/art/FixedTextureCache.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

class ClipLoader;
using ClipLoaderPtr = std::shared_ptr<ClipLoader>;

struct PictureOptions {
    double scale = 1;
    bool autoLoad = true;
    std::shared_ptr<FixedTextureCache> textureCache;
    /// Runs on a later turn, when the picture has loaded or failed; with it the picture fades in.
    toolkit::NodeCallback<ClipLoader> onLoad;
};

/// A clip that loads one picture: from an http(s) address, or from a path inside the resource folder.
/// Any other path fails to load; an empty one or "false" leaves the clip empty and never calls back.
class ClipLoader final : public toolkit::Clip {
public:
    /// Sent to the content before it is disposed.
    static constexpr std::string_view DISPOSE_LOADER = "loader dispose";

    /// With its origin at the picture's top left corner.
    static ClipLoaderPtr of(std::string imagePath, PictureOptions options = {});
    /// Takes the scale, and moves its pivot to the centre, once the picture is there.
    static ClipLoaderPtr ofCenter(std::string imagePath, PictureOptions options = {});
    /// Lets the download cache fetch the file first.
    static ClipLoaderPtr ofLoader(std::string imagePath, bool isCenter, PictureOptions options = {});
    /// Loads "a/b.png" into each part named "png_a$b".
    static void loadAllImages(toolkit::Clip& clip, double scale, bool needChildren = false);

    ClipLoader(std::string imagePath, PictureOptions options)
        : url_(std::move(imagePath)), options_(std::move(options)) {}

    /// Only the first call counts.
    void load();
    const std::string& getUrl() const { return url_; }
    /// Null before `load`.
    ImageLoader* getContent() const { return loader_.get(); }
    bool isLoaded() const { return loader_ && loader_->isLoaded(); }
    /// 0 unless the picture has loaded.
    double originalSourceWidth() const { return loader_ ? loader_->originalSourceWidth() : 0; }
    double originalSourceHeight() const { return loader_ ? loader_->originalSourceHeight() : 0; }

    void dispose() override;

private:
    void init() override;
    void loadFromWeb();
    void show(const std::string& address, const TexturePtr& texture = nullptr);
    void onLoaded();
    void onFailed();

    std::string url_;
    PictureOptions options_;
    std::shared_ptr<ImageLoader> loader_;
};

} // namespace rollgrave::gui
