/*
 * Builds what the fixture's tests share: the constructor applies the game switches, creates the
 * resources, stores the one texture "box" and ties the world clock to the stage's frames. The
 * static builders only put together descriptions as plain values. A description counts for nothing
 * until `addSymbol` or `addArmature` has handed it to the resources, so that call must come before
 * a clip is made from it.
 */
#include "support/ToolkitTest.h"

#include "core/resources/Resources.h"
#include "toolkit/GameSwitches.h"
#include "toolkit/anim/ClipImageArmatureFactory.h"

namespace rollgrave::test {
namespace {

TexturePtr boxTexture() {
    return Texture::fromColor(100, 50, WHITE);
}

} // namespace

ToolkitTest::ToolkitTest() {
    toolkit::applyGameSwitches();
    core::Resources::init<toolkit::ClipImageArmatureFactory>();
    core::Resources::require().getAssetManager().addTexture("box", boxTexture());
    // Armature tests depend on this: each frame moves the world clock on by one fixed tick, so
    // that `host.run` makes clips play.
    scope_.listen(stage(), Stage::ENTER_FRAME, [] { WorldClock::get().advanceTime(Runtime::TICK_SECONDS); });
}

void ToolkitTest::tap(const DisplayObject& node) {
    const Point centre = node.getBounds(nullptr).center();
    Display::current().pointerDown(centre);
    Display::current().pointerUp(centre);
}

Value ToolkitTest::symbol(std::initializer_list<Value> items, std::string_view type) {
    return Value::object({{"type", type}, {"frames", Value::array({Value::object({{"items", Value::array(items)}})})}});
}

Value ToolkitTest::box(std::string_view name) {
    return Value::object({{"type", "bitmap"}, {"path", "box"}, {"name", name}});
}

Value ToolkitTest::textItem(std::string_view name) {
    return Value::object({{"type", "text"}, {"name", name}, {"size", 20}, {"width", 100}, {"height", 30}});
}

Value ToolkitTest::placed(std::string_view path, std::string_view name, Point at) {
    // The scale part is the identity, so a placed item is only shifted.
    const Value matrix = Value::object({{"a", 1}, {"b", 0}, {"c", 0}, {"d", 1}, {"tx", at.x}, {"ty", at.y}});
    return Value::object({{"type", "symbol"}, {"path", path}, {"name", name}, {"matrix", matrix}});
}

void ToolkitTest::addSymbol(const std::string& name, Value description) {
    core::Resources::require().getAssetManager().addObject(name, description.set("libraryName", name));
}

Value ToolkitTest::armature(std::string_view name, std::initializer_list<std::string_view> labels,
                            std::initializer_list<std::string_view> bones) {
    Value description = Value::object({{"name", name}});
    for (const std::string_view bone : bones) {
        // The bone index is the number of bones so far, read before this bone is pushed: 0 for the
        // first slot, 1 for the second. Pushing the bone first would shift each index by one.
        description.edit("slots").push(
            Value::object({{"name", bone}, {"bone", description["bones"].size()}, {"image", "box"}}));
        description.edit("bones").push(Value::object({{"name", bone}}));
    }
    for (const std::string_view label : labels) {
        description.edit("animations").push(Value::object({{"name", label}, {"duration", 1}, {"playTimes", 1}}));
    }
    return description;
}

void ToolkitTest::addArmature(const Value& description) {
    ArmatureFactory& factory = core::Resources::require().getFactory();
    const Value& set = description["name"];
    const Value region = Value::object({{"name", "box"}, {"x", 0}, {"y", 0}, {"width", 100}, {"height", 50}});
    // Skeleton and atlas are stored under the same name, the armature's own, and the region "box"
    // is what the slots' "image" refers to.
    factory.parseSkeletonData(Value::object({{"name", set}, {"armatures", Value::array({description})}}));
    factory.parseTextureAtlasData(Value::object({{"name", set}, {"regions", Value::array({region})}}), boxTexture());
}

} // namespace rollgrave::test
