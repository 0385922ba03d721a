#pragma once

#include "engine/display/controls/List.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gameplay {
class CountLabel;
} // namespace rollgrave::gameplay

namespace rollgrave::editor {

class Editor;

/// The palette of kinds. A zombie's entry shows how many of its kind the level has.
class EditorObjectList final : public toolkit::Clip {
public:
    static constexpr int ROWS = 4;

    explicit EditorObjectList(Editor& editor) : editor_(editor) {}

    /// Selects the kind, or nothing when it was selected.
    void onSelect(int kind);

private:
    struct EditorObjectItem {
        int kind;
        toolkit::ClipPtr content;
        std::shared_ptr<gameplay::CountLabel> tally;
    };

    void init() override;
    toolkit::ClipPtr makeItem(int kind);
    void refresh(std::optional<int> markedKind);

    Editor& editor_;
    std::shared_ptr<List> list_;
    std::vector<EditorObjectItem> items_;
};

} // namespace rollgrave::editor
