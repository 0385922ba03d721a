/*
 * Reads a stored skeleton into plain structs and checks what the player relies on later. Bones are
 * read first, because slots and tracks refer to them by index. Numbers that are absent or not
 * finite get a default, whereas a wrong bone index, an unknown channel or ease, an empty track or
 * a duration that is not positive throws and gives up the whole set.
 */
#include "engine/animation/armature/SkeletonData.h"

#include <fmt/format.h>

namespace rollgrave::inline engine {
namespace {

void requireSound(bool sound, std::string_view what) {
    if (!sound) {
        throw FormatError(fmt::format("faulty skeleton data: {}", what));
    }
}

double numberOr(const Value& value, double fallback) {
    return value.isNumber() && std::isfinite(value.toNumber()) ? value.toNumber() : fallback;
}

std::size_t readBoneIndex(const Value& stored, const ArmatureData& armature) {
    // A negative index wraps to a huge unsigned number, so the one comparison below rejects it
    // too.
    const auto index = static_cast<std::size_t>(stored.toInt());
    requireSound(index < armature.bones.size(), "no such bone");
    return index;
}

BoneData readBone(const Value& stored, const ArmatureData& armature) {
    return {stored["name"].textOr(),
            numberOr(stored["parent"], -1) < 0 ? std::nullopt
                                               : std::optional(readBoneIndex(stored["parent"], armature)),
            {numberOr(stored["x"], 0), numberOr(stored["y"], 0), numberOr(stored["rotation"], 0),
             numberOr(stored["scaleX"], 1), numberOr(stored["scaleY"], 1), numberOr(stored["alpha"], 1)}};
}

SlotData readSlot(const Value& stored, const ArmatureData& armature) {
    const Value& m = stored["matrix"];
    SlotData slot;
    slot.name = stored["name"].textOr();
    slot.bone = readBoneIndex(stored["bone"], armature);
    if (stored.has("image") || stored.has("armature")) {
        // When both keys are present, the image wins.
        slot.shows = stored.has("image") ? SlotData::Shows::Image : SlotData::Shows::Armature;
        slot.source = stored[stored.has("image") ? "image" : "armature"].toText();
    }
    slot.label = stored["label"].textOr();
    slot.matrix = {numberOr(m[0], 1), numberOr(m[1], 0), numberOr(m[2], 0),
                   numberOr(m[3], 1), numberOr(m[4], 0), numberOr(m[5], 0)};
    slot.alpha = numberOr(stored["alpha"], 1);
    slot.color = stored.has("color") ? static_cast<Color>(stored["color"].toInt()) : WHITE;
    slot.additive = stored["additive"].truthy();
    return slot;
}

Track readTrack(const Value& stored, const ArmatureData& armature) {
    const std::optional<Channel> channel = channelByName(stored["channel"].textOr());
    const std::optional<TrackEase> ease = trackEaseByName(stored["ease"].textOr("linear"));
    // Must come before the two optionals are dereferenced below.
    requireSound(channel && ease, "unknown channel or ease");
    Track track{readBoneIndex(stored["bone"], armature),
                *channel,
                *ease,
                {},
                numberOr(stored["start"], 0),
                numberOr(stored["end"], 1),
                numberOr(stored["repeats"], 1),
                numberOr(stored["phase"], 0)};
    const Value& keys = stored["keys"];
    // Keys are stored flat as time, value, time, value. A list of 0, 5, 1, 9, 2 gives the keys (0,
    // 5) and (1, 9), and the unpaired 2 is dropped. Writing i + 1 < size rather than i < size - 1
    // keeps an empty list from underflowing.
    for (std::size_t i = 0; i + 1 < keys.size(); i += 2) {
        track.keys.push_back({numberOr(keys[i], 0), numberOr(keys[i + 1], 0)});
    }
    // Track::valueAt reads the first key unasked and divides by end - start, so both conditions
    // protect it. A start of 1 without an end is refused, as the end defaults to 1.
    requireSound(!track.keys.empty() && track.end > track.start, "a track without keys or time");
    return track;
}

ArmatureData readArmature(const Value& stored) {
    ArmatureData armature{stored["name"].textOr(), {}, {}, {}};
    for (const auto& bone : stored["bones"]) {
        // The armature is passed while it is still being filled, which is what limits a parent to
        // earlier bones.
        armature.bones.push_back(readBone(bone.value, armature));
    }
    for (const auto& slot : stored["slots"]) {
        armature.slots.push_back(readSlot(slot.value, armature));
    }
    for (const auto& [index, each] : stored["animations"]) {
        AnimationData animation{each["name"].textOr(), numberOr(each["duration"], 0), each["playTimes"].toInt(), {}};
        // The fallback of 0 makes an absent duration fail here; Armature::showPose divides by this
        // number.
        requireSound(animation.duration > 0, "an animation without duration");
        for (const auto& track : each["tracks"]) {
            animation.tracks.push_back(readTrack(track.value, armature));
        }
        armature.animations.push_back(std::move(animation));
    }
    return armature;
}

} // namespace

SkeletonData SkeletonData::read(const Value& stored) {
    requireSound(stored["name"].isText() && stored["armatures"].isArray(), "no name or no armatures");
    SkeletonData skeleton{stored["name"].toText(), {}};
    for (const auto& armature : stored["armatures"]) {
        skeleton.armatures.push_back(readArmature(armature.value));
    }
    return skeleton;
}

const AnimationData* ArmatureData::getAnimation(std::string_view label) const {
    // Of several animations with one label, the first is found. The pointer leads into the vector,
    // so it is valid only while that stays unchanged.
    const auto found = std::ranges::find(animations, label, &AnimationData::name);
    return found == animations.end() ? nullptr : &*found;
}

const ArmatureData* SkeletonData::getArmature(std::string_view armatureName) const {
    const auto found = std::ranges::find(armatures, armatureName, &ArmatureData::name);
    return found == armatures.end() ? nullptr : &*found;
}

} // namespace rollgrave::inline engine
