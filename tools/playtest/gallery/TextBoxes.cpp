/*
 * Finds out which translated texts the windows draw, and in what font and box. `traceTranslations`
 * records the key and arguments behind each text, and has to be in place before the texts are
 * made. `note` then walks a display tree and matches the texts of its fields with that record.
 * `table` gives the collected boxes as JSON, `toSource` writes such a table out, and `differences`
 * names the keys in which two tables disagree.
 */
#include "playtest/gallery/TextBoxes.h"

#include "app/ports/TextChecks.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/base/Json.h"
#include "engine/display/Container.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextField.h"

namespace rollgrave::playtest {

void TextBoxes::traceTranslations() {
    // The witness holds `this`, so the object must stay alive and in place for as long as the
    // witness can be called.
    core::Localization::witness() = [this](std::string_view key, const std::vector<std::string>& arguments,
                                           const std::string& text) {
        // Different keys can give the same text, so each text keeps a set of origins; the same key
        // with the same arguments is kept once.
        origins_[text].insert({std::string(key), arguments});
    };
}

void TextBoxes::note(const DisplayObject& root) {
    // The language and its packed boxes are read at the first call and then kept, so one object
    // serves one language.
    if (language_.empty()) {
        language_ = core::Settings::get().LOCALE;
        packed_ = app::textBoxesOf(language_);
    }
    noteField(root);
    if (const auto* holder = dynamic_cast<const Container*>(&root)) {
        for (const DisplayObjectPtr& child : holder->children()) {
            note(*child);
        }
    }
}

void TextBoxes::noteField(const DisplayObject& node) {
    const auto* field = dynamic_cast<const TextField*>(&node);
    // A field that grows with its text or cuts it short has no size at which a longer one reads less well. One that
    // a window hides still has the box that it shows its text in.
    if (!field || !field->autoScale() || field->autoSize() != TextAutoSize::None) {
        return;
    }
    // Matched by the exact text shown. A text that came from no translation has no origin and is
    // passed over.
    const auto origins = origins_.find(field->text());
    if (origins == origins_.end() || !field->font()) {
        return;
    }
    const Rect box = field->localBounds();
    // A field shows only its text, not its key, so its box is entered under every key that could
    // have given that text.
    for (const Origin& origin : origins->second) {
        Value arguments = Value::array();
        for (const std::string& argument : origin.arguments) {
            arguments.push(argument);
        }
        Value shown = Value::object();
        shown.set("arguments", arguments);
        shown.set("font", field->font()->name());
        shown.set("height", box.height);
        shown.set("leading", field->format().leading);
        shown.set("size", field->format().size);
        shown.set("spacing", field->format().letterSpacing);
        shown.set("width", box.width);
        shown.set("wrap", field->wordWrap());
        // Stored as JSON text so that equal boxes fall together: two fields with the same font,
        // size, box and arguments leave one entry.
        boxes_[origin.key].insert(toJson(shown));
    }
}

Value TextBoxes::table() const {
    Value table = Value::object();
    for (const auto& [key, boxes] : boxes_) {
        Value list = Value::array();
        for (const std::string& box : boxes) {
            list.push(parseJson(box));
        }
        table.set(key, list);
    }
    return table;
}

std::string TextBoxes::toSource(const Value& table) {
    std::string source = "{\n";
    bool first = true;
    for (const auto& [key, boxes] : table) {
        // Puts each key on a line of its own, with the comma before every entry but the first, so
        // none trails after the last.
        source += (first ? "" : ",\n") + toJson(Value(key)) + ": " + toJson(boxes);
        first = false;
    }
    return source + "\n}\n";
}

std::vector<std::string> TextBoxes::differences(const Value& written, const Value& found) {
    std::set<std::string> keys;
    // Goes through the keys of both tables, so one found in only the second is compared too. The
    // set names a key once even when both tables have it.
    for (const Value* table : {&written, &found}) {
        for (const auto& [key, boxes] : *table) {
            if (toJson(written[key]) != toJson(found[key])) {
                keys.insert(key);
            }
        }
    }
    return {keys.begin(), keys.end()};
}

} // namespace rollgrave::playtest
