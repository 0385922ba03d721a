/*
 * Loads one picture into a clip and reports the outcome once through onLoad. load() sorts the
 * address: web addresses go through a downloaded copy, the texture cache or the page's loader,
 * while other paths must resolve inside the resource folder. Both routes meet in show(), which
 * ends in onLoaded() or onFailed(). Callbacks hang on the clip's scope, and the factories differ
 * only in when loading starts and when scale and pivot are applied.
 */
#include "gui/art/ClipLoader.h"

#include "core/log/Log.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/Settings.h"
#include "engine/animation/tween/Tween.h"
#include "engine/base/Text.h"
#include "gui/art/PictureSources.h"
#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gui {
namespace {

constexpr double PICTURE_FADE_SECONDS = 0.25;
constexpr double PAGE_PICTURE_DELAY = 0.05;

bool isWebAddress(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

/// Nothing for a path that might leave the resource folder; paths come from tables that can be downloaded.
std::optional<std::string> resourceAddressOf(std::string_view path) {
    const std::string& root = core::Settings::get().PARTS_URL;
    // A path that already carries the root loses it here, so that the root is not put in front
    // twice.
    if (path.starts_with(root)) {
        path.remove_prefix(root.size());
    }
    // Only the part before the query is tested: "a/b.png?v=3" passes, while "a/../b.png" and
    // "/a.png" are refused.
    const std::string_view file = path.substr(0, path.find('?'));
    const bool escapes = file.starts_with('/') || file.find_first_of(":\\%") != file.npos ||
                         std::ranges::count(split(file, "/"), "..") > 0;
    return escapes ? std::nullopt : std::optional(root + std::string(path));
}

/// The downloaded copy of a resource that is named by its web address, if there is one; else that address.
std::string preferDownloaded(const std::string& address) {
    constexpr std::string_view ON_THE_WEB = "/swfparts/";
    const std::string shipped = "../swf/";
    const std::size_t at = address.find(ON_THE_WEB);
    if (at == address.npos) {
        return address;
    }
    // An address ending in "/swfparts/a/b.png?v=3" gives the part "a/b.png?v=3", and the local
    // lookup drops the version and asks for "a/b.png". If the first lookup still answers with the
    // shipped folder, the web address is kept.
    const std::string part = address.substr(at + ON_THE_WEB.size());
    const auto local = resourceAddressOf(part.substr(0, part.find("?v=")));
    PictureSources& sources = PictureSources::get();
    return local && !contains(sources.getExistPath(shipped + part), shipped) ? sources.getExistPath(*local) : address;
}

/// Moves the scaling, and the centring if wanted, to the moment when the picture arrives.
PictureOptions arrangedOnLoad(PictureOptions options, bool centred) {
    // The source size is 0 until the picture has loaded, so the pivot cannot be set earlier; a 400
    // by 200 picture gets 200, 100. Taking the scale out of the options leaves 1 for init() to
    // apply. After a failure this runs too, with a pivot of 0, 0.
    options.onLoad = [centred, scale = std::exchange(options.scale, 1), next = options.onLoad](ClipLoader& loader) {
        loader.setScale(scale);
        if (centred) {
            loader.setPivot(loader.originalSourceWidth() / 2, loader.originalSourceHeight() / 2);
        }
        next(loader);
    };
    return options;
}

} // namespace

ClipLoaderPtr ClipLoader::of(std::string imagePath, PictureOptions options) {
    return create<ClipLoader>(std::move(imagePath), std::move(options));
}

ClipLoaderPtr ClipLoader::ofCenter(std::string imagePath, PictureOptions options) {
    return of(std::move(imagePath), arrangedOnLoad(std::move(options), true));
}

ClipLoaderPtr ClipLoader::ofLoader(std::string imagePath, bool isCenter, PictureOptions options) {
    const bool isLocal = core::BuildSettings::current().isLocal();
    options.autoLoad = isLocal;
    ClipLoaderPtr loader = of(isLocal ? core::Settings::getGlobalResourceUrl(imagePath) : imagePath,
                              arrangedOnLoad(std::move(options), isCenter));
    if (!isLocal) {
        // Loading starts whether the download succeeded or failed. autoLoad was turned off above
        // so that init() does not start it sooner.
        PictureSources::get().loadFile(imagePath).always(loader->guarded(&ClipLoader::load));
    }
    return loader;
}

void ClipLoader::loadAllImages(toolkit::Clip& clip, double scale, bool needChildren) {
    constexpr std::string_view PREFIX = "png_";
    for (const DisplayObjectPtr& child : clip.children()) {
        const auto holder = child->as<toolkit::Clip>();
        if (holder && holder->name().starts_with(PREFIX) && !holder->as<toolkit::ClipAnim>()) {
            // The picture goes into the holder, not into the clip whose children are being walked.
            // A holder that matches is not searched any deeper.
            holder->addChild(of(replaceAll(holder->name().substr(PREFIX.size()), "$", "/") + ".png", {.scale = scale}));
        } else if (holder && needChildren) {
            loadAllImages(*holder, scale, true);
        }
    }
}

void ClipLoader::init() {
    setScale(options_.scale);
    if (options_.autoLoad) {
        load();
    }
}

void ClipLoader::load() {
    // A download may finish after the clip is disposed, when loader_ is null again, so both tests
    // are needed.
    if (isDisposed() || loader_) {
        return;
    }
    loader_ = addChild(create<ImageLoader>());
    if (url_.empty() || url_ == "false") {
        // plain: an empty address stands for no picture
        core::log("FALSE url");
    } else if (isWebAddress(url_)) {
        loadFromWeb();
    } else if (const auto address = resourceAddressOf(url_)) {
        show(*address);
    } else {
        // Posted rather than called, so that whoever creates the clip has it in hand before onLoad
        // runs.
        scope().post([this] { onFailed(); });
    }
}

void ClipLoader::loadFromWeb() {
    const std::string address = preferDownloaded(url_);
    if (options_.textureCache && options_.textureCache->hasTexture(address)) {
        show(address);
    } else {
        PictureSources::get().loadByPage(
            address, scope().guard([this, address](const TexturePtr& texture) { show(address, texture); }));
    }
}

void ClipLoader::show(const std::string& address, const TexturePtr& texture) {
    loader_->setTextureCache(options_.textureCache);
    // Without a ready texture or an onLoad nobody would call onLoaded() to fade the picture in, so
    // it must stay visible.
    if (texture || options_.onLoad) {
        loader_->setAlpha(0);
        scope().listenOnce(*loader_, ImageLoader::COMPLETE, [this] { onLoaded(); });
    }
    if (texture) {
        loader_->setSource(texture);
        // onLoaded() can come both from COMPLETE and from this timer. It empties onLoad as it
        // calls it, so the owner's callback still runs only once.
        scope().delayedCall(PAGE_PICTURE_DELAY, [this] {
            core::log("ClipLoader loaded by JS url : " + url_);
            onLoaded();
        });
    } else {
        // Listens before the source is set, so that an early failure is not missed.
        scope().listenOnce(*loader_, ImageLoader::IO_ERROR, [this] { onFailed(); });
        loader_->setSource(address);
    }
}

void ClipLoader::onLoaded() {
    tween(loader_, PICTURE_FADE_SECONDS).alpha(1);
    std::exchange(options_.onLoad, {})(*this);
}

void ClipLoader::onFailed() {
    core::logW(fmt::format("[ClipLoader] {} Error: {}", url_, ImageLoader::IO_ERROR));
    if (!isWebAddress(url_)) {
        runtime().reportMissing("texture", url_);
    }
    std::exchange(options_.onLoad, {})(*this);
}

void ClipLoader::dispose() {
    // The content gets its event while it is still a child; Clip::dispose() comes last. Clearing
    // the options lets go of the texture cache and of whatever onLoad captured.
    if (const auto loader = std::exchange(loader_, nullptr)) {
        loader->dispatchEventWith(DISPOSE_LOADER);
    }
    options_ = {};
    Clip::dispose();
}

} // namespace rollgrave::gui
