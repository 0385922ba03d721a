/*
 * Lays out a text beside an image, or under a strike-through line, by measuring the text once it
 * is set. `textAndImage` builds the line and settles the vertical positions; the left and right
 * variants then move one of the two sideways. A missing image leaves just the text, unmoved.
 */
#include "engine/base/Numbers.h"
#include "toolkit/Lookups.h"
#include "toolkit/text/TextFormating.h"

namespace rollgrave::toolkit::TextFormating {
namespace {

/// The text and the image both at x = 0, centred on each other's height.
ClipPtr textAndImage(std::string_view text, Clip& textClip, const DisplayObjectPtr& image, double imageTopPadding) {
    auto line = create<Clip>();
    const auto field = line->addChild(textClip.text("text").as<ClipText>());
    // Registering the moved field under its name lets `setText` below and the callers find it in
    // the new clip.
    line->setPart("text", field);
    field->setAutoSize(TextAutoSize::Both);
    line->setText("text", std::string(text) + " ");
    if (image) {
        // Heights are read after the text is set, as auto-sizing follows the content. A field 20
        // high beside an image 50 high goes to y = 15, and the image to 0 plus its padding.
        const double taller = std::max(image->height(), field->height());
        field->setY(roundHalfUp((taller - field->height()) / 2));
        image->setPosition(0, roundHalfUp((taller - image->height()) / 2) + imageTopPadding);
        line->addChild(image);
    }
    return line;
}

} // namespace

ClipPtr getStrokeOutText(std::string_view text, std::string_view type) {
    ClipPtr clip = makeClip(type);
    clip->text("text").setText(text);
    // The cross is fitted to the drawn text and not to the field's box, so the text has to be set
    // first.
    clip->part("cross").setWidth(clip->text("text").textBounds().width);
    return clip;
}

ClipPtr getTextWithImageRight(std::string_view text, Clip& textClip, const DisplayObjectPtr& image,
                              double imageLeftPadding, double imageTopPadding) {
    ClipPtr line = textAndImage(text, textClip, image, imageTopPadding);
    if (image) {
        image->setX(std::floor(line->text("text").width()) + imageLeftPadding);
    }
    return line;
}

ClipPtr getTextWithImageLeft(std::string_view text, Clip& textClip, const DisplayObjectPtr& image,
                             double imageLeftPadding, double imageTopPadding) {
    ClipPtr line = textAndImage(text, textClip, image, imageTopPadding);
    if (image) {
        // Here the padding is the gap between image and text: an image 32.5 wide with a padding of
        // 5 puts the text at x = 37.
        line->text("text").setX(std::floor(image->width()) + imageLeftPadding);
    }
    return line;
}

} // namespace rollgrave::toolkit::TextFormating
