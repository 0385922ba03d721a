#pragma once

#include "engine/display/controls/TextInput.h"
#include "toolkit/clips/NodeCallback.h"

namespace rollgrave::toolkit {

/// Makes a text of a built symbol editable: it lies unseen over that text, and takes its place while it has the focus.
/// It adds itself to the text's parent, so `create<CustomTextInput>(content.text("email"))` is all it takes.
class CustomTextInput final : public TextInput {
public:
    using FocusCallback = NodeCallback<CustomTextInput>;

    explicit CustomTextInput(TextField& prototype, bool isMultiline = false, FocusCallback onFocusIn = {},
                             FocusCallback onFocusOut = {});

    /// Also shows in the prototype.
    void setText(std::string_view text) override;

private:
    void init() override;
    void showEditor(bool editing);

    std::shared_ptr<TextField> prototype_;
    bool isMultiline_;
    FocusCallback onFocusIn_;
    FocusCallback onFocusOut_;
};

} // namespace rollgrave::toolkit
