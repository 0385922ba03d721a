#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SaveDialog.h"

namespace rollgrave::host {

/// Saves without asking, into "export" inside the storage folder, where the game never looks for its own files.
class ExportFolder final : public SaveDialog {
public:
    std::string save(std::string_view proposedName, ByteView content) override {
        const std::string name = "export/" + std::string(proposedName);
        if (const WriteResult written = runtime().storage().write(name, content); !written) {
            throw StorageError(written.error);
        }
        return *runtime().storage().pathOf(name);
    }
};

} // namespace rollgrave::host
