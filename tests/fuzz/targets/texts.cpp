// A table of texts, as an update or a stored "lang_XX.amf" brings it: the check that decides whether the game takes
// it, and then, for one that it takes, every text of it as the game shows it, with its placeholders filled.

#include "app/ports/DataFileChecks.h"
#include "core/text/Localization.h"
#include "engine/base/Amf3.h"
#include "support/FuzzRun.h"

#include <fmt/format.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    const std::optional<Value> table = tryDecodeAmf3(ByteView(data, size));
    if (!table || !table->isContainer()) {
        return 0;
    }
    fuzz::newRun();
    // Japanese, which the game writes without blanks, takes another way through the reader.
    for (const std::string_view language : {"en", "ja"}) {
        if (!app::DataFileChecks().problemInTable(fmt::format("lang_{}.amf", language), *table).empty()) {
            continue;
        }
        core::Localization::init(*table, language);
        for (const std::string& key : table->keys()) {
            (void)core::tr(key, "@2", 10);
        }
    }
    return 0;
}
