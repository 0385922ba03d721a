/*
 * Serves data files by name and stores what the client sends about itself, in the player's state
 * and, for its settings, in the answer too.
 */
#include "server/handlers/DataHandlers.h"

#include "core/data/FileLoader.h"
#include "core/log/Log.h"
#include "server/state/DataName.h"

#include <algorithm>
#include <cctype>

namespace rollgrave::server {
namespace {

// Accepts "levels_2.json", but refuses "a/b" for its slash and ".x" for its leading dot.
bool isPlainFileName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.'; };
    return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, isPlain);
}

} // namespace

Value GetData::request(Transaction& action) {
    const std::string name = action.param("data").textOr();
    if (!isPlainFileName(name)) {
        core::logE("getdata takes a plain file name");
        return nullptr;
    }
    return core::FileLoader::getInstance().loadFile(name);
}

Value ClientData::request(Transaction& action) {
    Value saved = action.arguments().postArgs;
    // Payment recognises an order it has already credited by these notes. Merged from the client,
    // they could replace the stored ones, and an order presented again would be granted again.
    if (saved.isObject() && saved.has(DataName::PAID_ORDERS)) {
        core::logW("flash may not write the notes of paid orders");
        saved.erase(DataName::PAID_ORDERS);
    }
    action.state().getClientData().merge(saved);
    action.answer().getClientData().merge(saved);
    return action.commit();
}

Value ChangeGroup::request(Transaction& action) {
    action.state().getUser().set("grp", action.intParam("grp"));
    return action.commit();
}

} // namespace rollgrave::server
