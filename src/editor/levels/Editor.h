#pragma once

#include "gameplay/objects/GameObjectFactory.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::editor {

class EditorField;
class EditorMainPanel;
class EditorObjectList;

/// The developers' level editor, over the whole screen: a panel, the cells of one level, and a palette of kinds.
/// Its parts are laid out in the play field's units.
class Editor final : public toolkit::Clip {
public:
    /// Sent after anything changed the shown level.
    static constexpr std::string_view CHANGE = "change";

    /// Opens the one editor unless it is open; it shows the level that it showed last.
    static Editor& open();
    static void free();

    static int currentLevelId();
    void setCurrentLevelId(int id);

    /// What a touch on a cell paints; with none, a touch asks for the cell's count.
    std::optional<int> selectedType() const { return selectedType_; }
    void setSelectedType(std::optional<int> kind) { selectedType_ = kind; }
    int getDefaultCount() const;
    EditorField& getField() const { return *field_; }
    const gameplay::GameObjectFactory& factory() const;

    void dispose() override;

private:
    void init() override;
    void layOut();

    std::optional<int> selectedType_;
    std::shared_ptr<gameplay::GameContainer> unplayedField_; ///< Only lends its factory.
    DisplayObjectPtr back_;
    std::shared_ptr<Sprite> parts_;
    std::shared_ptr<EditorObjectList> palette_;
    std::shared_ptr<EditorField> field_;
    std::shared_ptr<EditorMainPanel> panel_;
};

} // namespace rollgrave::editor
