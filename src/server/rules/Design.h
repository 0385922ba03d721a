#pragma once

#include "core/Game.h"
#include "core/log/Log.h"
#include "model/tables/StaticData.h"

namespace rollgrave::server {

inline const model::StaticData& design() {
    return core::Game::getStaticData();
}

/// Passes on a row that the design ought to hold. A missing one is logged, and the caller goes on without it.
template <class Row, class Name>
const Row* expected(const Row* row, std::string_view kind, const Name& name) {
    if (!row) {
        core::logE(fmt::format("the design has no {} {}", kind, name));
    }
    return row;
}

inline const model::Item* itemNamed(std::string_view modelId) {
    return expected(design().getItems().getByModelId(modelId), "item", modelId);
}

inline const model::Drop* dropNamed(std::string_view modelId) {
    return expected(design().getDrops().getByModelId(modelId), "drop", modelId);
}

inline const model::Drop* dropWithId(const Value& id) {
    return expected(design().getDrops().getById(id.toInt()), "drop", id.toText());
}

} // namespace rollgrave::server
