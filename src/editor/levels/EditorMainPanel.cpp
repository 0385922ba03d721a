#include "editor/levels/EditorMainPanel.h"

#include "core/Game.h"
#include "editor/levels/Editor.h"
#include "editor/levels/EditorField.h"
#include "editor/levels/LevelExport.h"
#include "editor/levels/LevelTable.h"
#include "engine/runtime/Runtime.h"
#include "gui/screens/MainContainer.h"
#include "model/user/progress/UserLevel.h"
#include "toolkit/Lookups.h"

namespace rollgrave::editor {

namespace {

constexpr int NEW_LEVEL_ROWS = 13;
constexpr int NEW_LEVEL_BALLS = 50;

} // namespace

void EditorMainPanel::init() {
    Clip::init();
    content_ = addChild(toolkit::makeClip("editor_main_panel"));
    content_->setText("height_label", "Height :");
    content_->setText("moves_label", "Balls :");
    content_->setText("count_label", "Default count :");
    level_ = addInput("level");
    height_ = addInput("height_value");
    balls_ = addInput("moves_value");
    count_ = addInput("count_value");
    stars_ = addInput("stars_value");
    count_->setText("50");

    addButton("btn_clear", "Clear", [this] {
        editor_.getField().clear();
        editor_.dispatchEventWith(Editor::CHANGE);
    });
    addButton("btn_del", "Del", [this] {
        LevelTable::remove(Editor::currentLevelId());
        show(Editor::currentLevelId());
    });
    addButton("btn_apply", "Apply", [this] { apply(); });
    addButton("btn_play", "Play", [this] { play(); });
    addButton("btn_load", "Load", [this] { load(); });
    addButton("btn_save", "Save", [this] { saveLevelsToFile(guarded(&EditorMainPanel::showStatus)); });
    addButton("btn_save_to_server", "Save to server",
              [this] { saveLevelsToServer(guarded(&EditorMainPanel::showStatus)); });
    addButton("btn_copy", "Copy", [this] { copy(); });
    addButton("btn_paste", "Paste", [this] { paste(); });
    addButton("btn_close", {}, &Editor::free);
    addButton("btn_prev", {}, [this] { show(Editor::currentLevelId() - 1); });
    addButton("btn_next", {}, [this] { show(Editor::currentLevelId() + 1); });
}

EditorMainPanel::InputPtr EditorMainPanel::addInput(const std::string& name) {
    const auto input = create<toolkit::CustomTextInput>(content_->text(name));
    input->setName(name);
    return input;
}

void EditorMainPanel::addButton(const std::string& name, std::string_view label, Callback action) {
    if (!label.empty()) {
        content_->setText(name + ".text", label);
    }
    content_->clip(name).onClick(std::move(action));
}

void EditorMainPanel::showStatus(const std::string& status) {
    content_->setText("status", status);
}

void EditorMainPanel::updateCurrentLevel() {
    const int id = Editor::currentLevelId();
    if (const auto level = LevelTable::find(id)) {
        level_->setText(std::to_string(id));
        balls_->setText(std::to_string(level->balls()));
        height_->setText(std::to_string(level->rows()));
        stars_->setText(LevelTable::starsText(id));
    }
}

void EditorMainPanel::show(int id) {
    if (LevelTable::find(id)) {
        editor_.setCurrentLevelId(id);
    }
}

void EditorMainPanel::apply() {
    LevelTable::apply(Editor::currentLevelId(), numberIn(*balls_), numberIn(*height_), stars_->text());
    show(LevelTable::find(numberIn(*level_)) ? numberIn(*level_) : Editor::currentLevelId());
}

void EditorMainPanel::load() {
    const int id = numberIn(*level_);
    if (!LevelTable::find(id)) {
        const gameplay::LevelRecord empty(NEW_LEVEL_ROWS, NEW_LEVEL_BALLS);
        LevelTable::replace(id, LevelTable::find(Editor::currentLevelId()).value_or(empty));
    }
    show(id);
}

void EditorMainPanel::play() {
    const int id = Editor::currentLevelId();
    core::Game::getMainContainer().playLevel(model::UserLevel(id, core::Game::levels().get(id)));
    Editor::free();
}

void EditorMainPanel::copy() {
    if (const auto level = LevelTable::find(Editor::currentLevelId())) {
        runtime().host().setClipboardText(LevelTable::toClipboardText(*level));
    }
}

void EditorMainPanel::paste() try {
    if (const auto level = LevelTable::fromClipboardText(runtime().host().clipboardText())) {
        LevelTable::replace(Editor::currentLevelId(), *level);
        show(Editor::currentLevelId());
    }
} catch (const FormatError& error) {
    showStatus(std::string("Not pasted: ") + error.what());
}

} // namespace rollgrave::editor
