#include "mobile/SplashScreen.h"

#include "core/log/Log.h"
#include "core/settings/BuildSettings.h"
#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::mobile {
namespace {

constexpr Color SPLASH_COLOR = 0x4DBAD1;
/// How far the back reaches beyond the top and the left, as a share of the screen.
constexpr double SPLASH_OVERHANG = 0.2;

/// Android needs the splash again whenever it loses its graphics context.
struct SavedSplash {
    TexturePtr picture;
};

TexturePtr readSplashPicture() {
    try {
        if (std::optional<Bytes> file = runtime().applicationFolder().read(SplashScreen::SPLASH)) {
            return Texture::fromFile(std::move(*file));
        }
    } catch (const StorageError&) {
        // No worse than a missing file.
    }
    core::logE("Error load SplashScreen");
    return nullptr;
}

TexturePtr splashPicture() {
    if (!core::BUILD_ANDROID()) {
        return readSplashPicture();
    }
    TexturePtr& saved = runState<SavedSplash>().picture;
    if (!saved) {
        saved = readSplashPicture();
    }
    return saved;
}

} // namespace

void SplashScreen::init() {
    setName("splash");
    setTouchable(false);
    back_ = addChild(create<Quad>(1, 1, SPLASH_COLOR));
    picture_ = addChild(create<Image>(splashPicture()));
    picture_->alignPivot();
    scope().listen(Display::current().overlay(), Stage::RESIZE, [this] { layOut(); });
    layOut();
}

void SplashScreen::layOut() {
    const Rect screen = Display::current().overlay().area();
    back_->setPosition(-SPLASH_OVERHANG * screen.width, -SPLASH_OVERHANG * screen.height);
    back_->setSize((1 + SPLASH_OVERHANG) * screen.width, (1 + SPLASH_OVERHANG) * screen.height);
    if (const TexturePtr& texture = picture_->texture()) {
        picture_->setScale(std::min(screen.width, screen.height) / texture->width());
        picture_->setPosition(screen.width / 2, screen.height / 2);
    }
}

} // namespace rollgrave::mobile
