// A design, as an update or a stored "data.amf" brings it: the check that decides whether the game takes it, and
// then, for one that it takes, the reader of its tables.

#include "app/ports/DataFileChecks.h"
#include "core/data/FileLoader.h"
#include "engine/base/Amf3.h"
#include "model/tables/StaticData.h"
#include "support/FuzzRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    const std::optional<Value> design = tryDecodeAmf3(ByteView(data, size));
    if (!design || !design->isContainer()) {
        return 0;
    }
    fuzz::newRun();
    if (app::DataFileChecks().problemInTable(core::FileLoader::DATA_FILE, *design).empty()) {
        const model::StaticData tables(*design);
        (void)tables;
    }
    return 0;
}
