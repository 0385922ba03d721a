#include "editor/levels/Editor.h"

#include "core/Game.h"
#include "editor/levels/EditorField.h"
#include "editor/levels/EditorMainPanel.h"
#include "editor/levels/EditorObjectList.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "gameplay/field/GameContainer.h"
#include "gui/screens/MainContainer.h"

namespace rollgrave::editor {

namespace {

/// The panel covers the field's header row.
constexpr double FIELD_TOP = 118;
constexpr double PALETTE_HEIGHT = EditorObjectList::ROWS * gameplay::TILE;
/// A plain white sheet under the cells of the field and the palette.
constexpr Color BACK = 0xFFFFFF;

struct EditorState {
    std::weak_ptr<Editor> instance;
    int currentLevelId = 1;
};

} // namespace

Editor& Editor::open() {
    std::weak_ptr<Editor>& instance = runState<EditorState>().instance;
    if (instance.expired()) {
        instance = core::Game::getMainContainer().addChild(create<Editor>());
    }
    return *instance.lock();
}

void Editor::free() {
    if (const auto editor = std::exchange(runState<EditorState>().instance, {}).lock()) {
        editor->removeFromParent(true);
    }
}

int Editor::currentLevelId() {
    return runState<EditorState>().currentLevelId;
}

void Editor::init() {
    Clip::init();
    setName("editor");
    unplayedField_ = create<gameplay::GameContainer>(std::make_shared<gameplay::GameStats>(model::UserLevel(1)));
    back_ = addChild(create<Quad>(1, 1, BACK));
    parts_ = addChild(create<Sprite>());
    palette_ = parts_->addChild(create<EditorObjectList>(*this));
    field_ = parts_->addChild(create<EditorField>(*this));
    panel_ = parts_->addChild(create<EditorMainPanel>(*this));
    field_->setY(FIELD_TOP);

    scope().listen(core::Game::getStage(), Stage::RESIZE, [this] { layOut(); });
    layOut();
    setCurrentLevelId(currentLevelId());
}

void Editor::layOut() {
    const Point screen{static_cast<double>(core::Game::width()), static_cast<double>(core::Game::height())};
    back_->setWidth(screen.x);
    back_->setHeight(screen.y);
    const double scale =
        std::min(screen.x / gameplay::FIELD_WIDTH, screen.y / (FIELD_TOP + gameplay::FIELD_HEIGHT + PALETTE_HEIGHT));
    parts_->setScale(scale);
    parts_->setX((screen.x - gameplay::FIELD_WIDTH * scale) / 2);
    palette_->setY(screen.y / scale - PALETTE_HEIGHT);
}

void Editor::setCurrentLevelId(int id) {
    runState<EditorState>().currentLevelId = id;
    field_->updateCurrentLevel();
    panel_->updateCurrentLevel();
    dispatchEventWith(CHANGE);
}

int Editor::getDefaultCount() const {
    return panel_->getCountDefault();
}

const gameplay::GameObjectFactory& Editor::factory() const {
    return unplayedField_->getFactory();
}

void Editor::dispose() {
    unplayedField_->dispose();
    Clip::dispose();
}

} // namespace rollgrave::editor
