#include "social/adapter/page/FBAvatarsHelper.h"

#include "core/log/Log.h"
#include "core/settings/BuildConfig.h"
#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"
#include "social/adapter/PageBridge.h"

#include <map>

namespace rollgrave::social::FBAvatarsHelper {

namespace {

constexpr std::string_view FETCH_SCRIPT = R"(window.loadFlashImage = function (url, number) {
    function report(data) {
        flash().onLoadFlashImage(data, number);
    }
    fetch(url).then(function (response) {
        return response.ok ? response.blob() : Promise.reject();
    }).then(function (file) {
        var reader = new FileReader();
        reader.onloadend = function () { report(reader.result); };
        reader.readAsDataURL(file);
    }, function () { report(null); });
})";

struct AvatarRequests {
    bool isEnabled = false;
    int nextNumber = 0;
    std::map<std::string, std::function<void(TexturePtr)>> waiting;
};

TexturePtr textureInDataUrl(std::string_view dataUrl) {
    constexpr std::string_view MARK = "base64,";
    const std::size_t mark = dataUrl.find(MARK);
    const auto file = mark == std::string_view::npos ? std::nullopt : decodeBase64(dataUrl.substr(mark + MARK.size()));
    return file ? Texture::fromFile(*file) : nullptr;
}

Value onLoadFlashImage(const Value& arguments) {
    if (const auto request = runState<AvatarRequests>().waiting.extract(arguments[1].toText())) {
        request.mapped()(textureInDataUrl(arguments[0].textOr()));
    }
    return {};
}

} // namespace

void init(const Value& parameters) {
    auto* page = port<PageBridge>();
    if (!page) {
        return;
    }
    bool& isEnabled = runState<AvatarRequests>().isEnabled;
    if (parameters.has("fb_avatar_js")) {
        isEnabled = parameters["fb_avatar_js"].toNumber() > 0;
    }
    if (isEnabled) {
        // plain: a switch
        core::log("[FBAvatarsHelper] enabled");
        page->call("eval", Value::array({FETCH_SCRIPT}));
        page->addCallback("onLoadFlashImage", onLoadFlashImage);
    }
}

void loadFlashImage(const std::string& url, std::function<void(TexturePtr)> done) {
    auto* page = port<PageBridge>();
    auto& requests = runState<AvatarRequests>();
    const std::string& avatarHost = core::BuildConfig::current().get("portals.facebookAvatarHost");
    if (!page || !requests.isEnabled || !isWebAddress(url) || !contains(url, avatarHost)) {
        done(nullptr);
        return;
    }
    const int number = requests.nextNumber++;
    requests.waiting.emplace(std::to_string(number), std::move(done));
    page->call("loadFlashImage", Value::array({url, number}));
}

} // namespace rollgrave::social::FBAvatarsHelper
