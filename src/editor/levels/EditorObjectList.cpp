#include "editor/levels/EditorObjectList.h"

#include "editor/levels/Editor.h"
#include "editor/levels/LevelTable.h"
#include "gameplay/level/ObjectKinds.h"
#include "gameplay/objects/CountLabel.h"
#include "toolkit/Lookups.h"

namespace rollgrave::editor {

void EditorObjectList::init() {
    Clip::init();
    const auto kinds = gameplay::ObjectKinds::allEditor();
    list_ = addChild(create<List>(gameplay::TILE, gameplay::TILE, gameplay::GAME_WIDTH));
    list_->setViewSize(gameplay::FIELD_WIDTH, ROWS * gameplay::TILE);
    list_->setItems(static_cast<int>(kinds.size()),
                    [&](int index) { return makeItem(static_cast<int>(kinds[index])); });
    scope().listen(editor_, Editor::CHANGE, [this] { refresh(std::nullopt); });
}

toolkit::ClipPtr EditorObjectList::makeItem(int kind) {
    const toolkit::ClipPtr content = toolkit::makeClip("editor_object_item");
    content->setName("kind_" + std::to_string(kind));
    content->setText("type", kind);
    content->onClick([this, kind] {
        if (!list_->isScrolling()) {
            onSelect(kind);
        }
    });

    const auto [picture, label] = editor_.factory().getPicture(kind, 0);
    if (picture) {
        // A large object is drawn from its top-left cell; here its middle goes to the middle of the entry.
        const gameplay::ObjectKind& facts = *gameplay::ObjectKinds::getById(kind);
        Clip& icon = content->clip("icon");
        icon.setScale(icon.scale() / std::max(facts.width, facts.height));
        icon.addChild(picture);
        picture->setPosition(picture->position() + Point{1.0 - facts.width, 1.0 - facts.height} * gameplay::HALF_TILE);
    }
    items_.push_back({kind, content, label});
    return content;
}

void EditorObjectList::onSelect(int kind) {
    editor_.setSelectedType(editor_.selectedType() == kind ? std::nullopt : std::optional(kind));
    refresh(editor_.selectedType());
}

void EditorObjectList::refresh(std::optional<int> markedKind) {
    const auto level = LevelTable::find(Editor::currentLevelId());
    const auto anchors = level ? level->anchors() : std::vector<gameplay::Cell>();
    for (const EditorObjectItem& item : items_) {
        item.content->part("select").setVisible(item.kind == markedKind);
        if (item.tally && level) {
            item.tally->setText(std::to_string(std::ranges::count_if(
                anchors, [&](gameplay::Cell cell) { return level->at(cell).kind == item.kind; })));
        }
    }
}

} // namespace rollgrave::editor
