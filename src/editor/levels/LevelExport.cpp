#include "editor/levels/LevelExport.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/log/Redactor.h"
#include "core/settings/BuildConfig.h"
#include "engine/base/Amf3.h"
#include "engine/base/Encoding.h"
#include "engine/base/Numbers.h"
#include "engine/runtime/HttpClient.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SaveDialog.h"

namespace rollgrave::editor {

void saveLevelsToFile(const StatusReport& report) {
    constexpr int EXPORTED_LEVELS = 400;
    constexpr int SECOND_GROUP_OFFSET = 100000;
    auto* dialog = port<SaveDialog>();
    if (!dialog) {
        return report("Not saved: this device cannot save files");
    }
    Value exported = Value::object();
    for (int id = 1; id <= EXPORTED_LEVELS; ++id) {
        exported.set(SECOND_GROUP_OFFSET + id, core::Game::levels().get(id));
    }
    try {
        const std::string line = "Saved to " + dialog->save("levels.amf", encodeAmf3(exported));
        core::log(line);
        report(line);
    } catch (const std::runtime_error& error) {
        report(std::string("Not saved: ") + error.what());
    }
}

void saveLevelsToServer(const StatusReport& report) {
    const core::BuildConfig& config = core::BuildConfig::current();
    const std::string& server = config.get("editor.server");
    auto* http = port<HttpClient>();
    if (!isWebAddress(server) || !http) {
        return report("Not saved: set editor.server in the configuration");
    }
    core::rememberSecret(config.get("editor.sig"));
    report("Start save levels...");
    const std::string url =
        fmt::format("{}{}savelevels.php?uid={}&sig={}&ver={}", server, server.ends_with('/') ? "" : "/",
                    percentEncode(config.get("editor.uid")), percentEncode(config.get("editor.sig")),
                    roundToInt(runtime().cosmeticRandom().next() * 1'000'000));
    http->send({url, HttpRequest::Method::Post, "application/octet-stream", core::Game::levels().encode()},
               [report](const HttpResponse& response) {
                   if (!response.ok()) {
                       return report("Not saved: " + (response.status == 0
                                                          ? response.error
                                                          : fmt::format("HTTP status {}", response.status)));
                   }
                   core::log(asText(response.body));
                   core::log("Saved on server!");
                   report("Levels saved!");
               });
}

} // namespace rollgrave::editor
