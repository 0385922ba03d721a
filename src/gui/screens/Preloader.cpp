/*
 * Shows the loading screen and moves its bar. The screen's own files are requested in `init()`,
 * and once they are in, `draw()` builds the content and then calls back to whoever created the
 * screen. Until then `content_` is null, and progress, texts and resizes are ignored. The
 * content's origin is kept at the middle of the stage, so the layout works in offsets from the
 * centre, divided by the content's scale.
 */
#include "gui/screens/Preloader.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/resources/EmbedResources.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "core/settings/Settings.h"
#include "core/util/MathExt.h"
#include "engine/animation/tween/Tween.h"
#include "engine/base/Text.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "mobile/Mobile.h"
#include "social/Social.h"
#include "social/adapter/PageBridge.h"
#include "social/adapter/page/ExternalInterfaceController.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gui {
namespace {

using core::Game;

constexpr std::string_view GAME_FONT = "Riffic-Bold";
constexpr Point BACK_SIZE{1000, 2200};
constexpr double BAR_SECONDS = 0.3;
constexpr double BAR_BOTTOM_MARGIN = 70;
constexpr double TEXT_MARGIN = 30;
/// The share of the stage's height that the logo may take.
constexpr double LOGO_ROOM = 0.8;

AssetManagerBitmapMask& assetStore() {
    return core::Resources::require().getAssetManager();
}

// Registers the font only when both its description and its texture are found; otherwise nothing
// is registered.
void registerGameFont() {
    const XmlElement* description = assetStore().getXml(GAME_FONT);
    if (const TexturePtr texture = assetStore().getTexture(GAME_FONT); description && texture) {
        core::EmbedResources::registerBitmapFonts(*description, texture);
    }
}

// The text shown until `refreshUid()` puts the server's id there: a bare label in a local build,
// nothing on mobile, and otherwise the id from the page's parameters.
std::string firstUidText() {
    if (core::BUILD_LOCAL()) {
        return "UID: ";
    }
    return core::BUILD_MOBILE() ? "" : "UID: " + social::pageParameters()["multi_uid"].textOr();
}

} // namespace

void Preloader::init() {
    setName("preloader");
    scope().listen(Game::getStage(), Stage::RESIZE, [this] { onStageResize(); });

    assetStore().setKeepFontXmls(true);
    // The setting belongs to the shared asset manager, so the old value is remembered here and put
    // back once these files are loaded.
    const bool generatedHitMasks = assetStore().isGenerateHitMask();
    assetStore().setGenerateHitMask(false);
    const auto onLoad = [this, generatedHitMasks] {
        core::log("Preloader loaded");
        registerGameFont();
        assetStore().setGenerateHitMask(generatedHitMasks);
        draw();
    };
    Game::getResourceManager().load(core::ResourceLoader(
        core::ResourcesList::applyVersions(core::ResourcesList::preloaderList()), {.onLoad = scope().guard(onLoad)}));
}

void Preloader::draw() {
    if (const auto* page = Game::getExternalInterfaceController()) {
        page->onPreloaderLoad();
    }
    content_ = addChild(toolkit::makeClip("preloader_content"));
    // Index 0 puts the picture behind the other parts. The shift by half its size, to (-500,
    // -1100), brings its middle to the content's origin.
    const auto back = content_->addChildAt(create<Image>(assetStore().getTexture("preloader_back")), 0);
    back->setPosition(-BACK_SIZE.x / 2, -BACK_SIZE.y / 2);
    setBarWidth(0);
    showText("version", Game::getVersion());
    showText("uid", firstUidText());
    // The layout reads the height of the texts, so they are filled in first.
    onStageResize();

    // Called when the content is complete, so that loading started from here can report its
    // progress at once.
    if (onPreloaderLoad_) {
        onPreloaderLoad_();
    }
    if (core::BUILD_MOBILE()) {
        mobile::Mobile::getInstance().onPreloaderStarted();
    }
}

void Preloader::onProgress(int percent) {
    if (!content_) {
        return;
    }
    // 50 percent gives 270 of the 540 units, and anything above 100 percent gives 540. `barWidth_`
    // is the width shown now, not the previous goal, so a lower percentage in the middle of a
    // tween may lower the goal but never pulls the bar back.
    const double goal = std::max(barWidth_, std::min(percent, 100) * BAR_SIZE / 100);
    // The old tween has to stop first, or two of them would write the width by turns.
    tweenProgress_.cancel();
    tweenProgress_ =
        tweenValue(scope(), barWidth_, goal, BAR_SECONDS, [this](double width) { setBarWidth(width); }).handle();
}

// Needs `content_`. The skull rides on the right end of the bar.
void Preloader::setBarWidth(double width) {
    barWidth_ = width;
    if (auto* bar = content_->find<DisplayObject>("progress.bar")) {
        bar->setWidth(width);
        content_->part("progress.skull").setX(bar->x() + width);
    }
}

void Preloader::updateServer(std::string_view address) {
    showText("version", Game::getVersion() + (engine::contains(address, "develop") ? "; develop" : ""));
}

void Preloader::refreshUid() {
    showText("uid", "UID: " + social::Social::serverUid());
}

void Preloader::onLoadFailed() {
    showText("progress.failure", core::Settings::getLoadFailedText());
}

void Preloader::showText(std::string_view part, const std::string& text) const {
    if (content_) {
        content_->setText(part, text);
    }
}

void Preloader::onStageResize() {
    if (!content_) {
        return;
    }
    const double width = Game::width();
    const double height = Game::height();
    // The larger ratio lets the background cover the stage in both directions, cutting off what
    // sticks out. A stage of 1000 by 1100 has the ratios 0.5 and 1, so the scale is 1.
    const double cover = std::max(height / BACK_SIZE.y, width / BACK_SIZE.x);
    content_->setScale(cover);
    content_->setPosition(width / 2, height / 2);
    DisplayObject& logo = content_->part("logo");
    // The first call remembers the drawn position and later calls return to it, because the
    // fitting below moves the logo; otherwise the shifts would add up with each resize.
    logo.setY(*(logoY_ = logoY_.value_or(logo.y())));
    logo.setScale(core::MathExt::clampLine(0.75, 0.6, 0.5, 1)(width / height));
    // Covering a turned stage enlarges everything by its width: the logo is held within the part above the bar.
    const Rect drawn = logo.getBounds(&Game::getStage());
    const double room = height * LOGO_ROOM;
    if (drawn.height > room) {
        // The bounds are in the stage's units, so a logo drawn 1000 high where 800 are free
        // shrinks to 0.8 of its scale.
        logo.setScale(logo.scale() * room / drawn.height);
        const Rect fitted = logo.getBounds(&Game::getStage());
        // The distance is measured on the stage, but the logo is placed in the content's units,
        // hence the division. A top edge at 10 with a cover of 2 moves the logo down by 10 units.
        logo.setY(logo.y() + (TEXT_MARGIN - fitted.y) / cover);
    }

    // The stage's lower edge in the content's units. A stage of 500 by 1100 has a cover of 0.5, so
    // the edge is at 1100, the bar at 1030 and the version's left side at -470.
    const double bottom = height / (2 * cover);
    content_->part("progress").setY(bottom - BAR_BOTTOM_MARGIN);
    content_->part("version").setX(-width / (2 * cover) + TEXT_MARGIN);
    for (DisplayObject* text : {&content_->part("version"), &content_->part("uid")}) {
        text->setY(bottom - text->height() - TEXT_MARGIN);
    }
}

void Preloader::free() {
    removeFromParent(true);
    Game::getResourceManager().unload(core::ResourcesList::preloaderList());
}

} // namespace rollgrave::gui
