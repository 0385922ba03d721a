#pragma once

#include "toolkit/clips/Clip.h"
#include "toolkit/text/CustomTextInput.h"

namespace rollgrave::editor {

class Editor;

/// The editor's inputs and buttons.
class EditorMainPanel final : public toolkit::Clip {
public:
    explicit EditorMainPanel(Editor& editor) : editor_(editor) {}

    int getCountDefault() const { return numberIn(*count_); }
    void updateCurrentLevel();

private:
    using InputPtr = std::shared_ptr<toolkit::CustomTextInput>;

    static int numberIn(const TextInput& input) { return Value(input.text()).toInt(); }

    void init() override;
    InputPtr addInput(const std::string& name);
    void addButton(const std::string& name, std::string_view label, Callback action);
    void showStatus(const std::string& status);

    void show(int id);
    void apply();
    void load();
    void play();
    void copy();
    void paste();

    Editor& editor_;
    toolkit::ClipPtr content_;
    InputPtr level_, height_, balls_, count_, stars_;
};

} // namespace rollgrave::editor
