/*
 * Films armatures into MP4 files, with one step for each art file in the video folder. A step
 * finds the film's statement in the art library, reads its scene, which gathers the pictures in an
 * atlas, and makes a key of what the film shows and plays. Under that key the job caches the
 * costly part: building the atlas, shooting the frames, making the sound and encoding both.
 */
#include "packer/video/Videos.h"

#include "engine/base/Json.h"
#include "packer/art/output/SkeletonWriter.h"
#include "packer/art/scene/SceneReader.h"
#include "packer/core/Files.h"
#include "packer/media/MediaWriter.h"
#include "packer/sound/RecipeBook.h"
#include "packer/sound/Synthesiser.h"
#include "packer/video/Camera.h"

#include <fmt/ranges.h>

namespace rollgrave::packer {
namespace {

constexpr int FRAMES_PER_SECOND = 30;
constexpr int PICTURES_PAGE_SIDE = 4096;
constexpr const char* VOICES_SOURCE = "sounds/voices.sounds";

const Statement& findFilm(const ArtLibrary& library, const std::string& file) {
    for (const Bundle& bundle : library.bundles()) {
        for (const Statement& member : bundle.members) {
            // The library may hold the art of other files as well, so the name alone is not
            // enough: the statement must also come from this file.
            if (member.home == file && bundle.isSkeletal() && member.word(0) == fileStem(file)) {
                return member;
            }
        }
    }
    fail({file, 1}, "there is no armature '{}'", fileStem(file));
}

// Writes a statement and all below it as one string for the cache key. The brackets keep the
// nesting, so moving a child to another parent changes the key.
std::string spelledOut(const Statement& statement) {
    std::string text = fmt::format("({}:{} {}", statement.name, statement.keyword, fmt::join(statement.words, " "));
    for (const Statement& child : statement.children) {
        text += spelledOut(child);
    }
    return text + ")";
}

Pcm playSoundtrack(Job& job, const std::string& file, double seconds) {
    RecipeBook book;
    book.read(job.outline(VOICES_SOURCE));
    book.read(job.outline(file));
    // The count covers both sources, so the voices may not add a recipe of their own.
    if (book.recipes().size() != 1) {
        fail({file, 1}, "a video has one sound");
    }
    Pcm signal = synthesise(book.recipes().front());
    // Cuts or lengthens the sound to the length of the film.
    signal.resize(framesIn(seconds));
    return signal;
}

void packVideo(Job& job, const std::string& file) {
    const std::string stem = "video/" + fileStem(file);
    const std::string soundFile = stem + ".sounds";
    const ArtLibrary library(job, job.outline(file));
    const Statement& film = findFilm(library, file);
    Atlas atlas(film.place, "film", PICTURES_PAGE_SIDE, PICTURES_PAGE_SIDE);
    // Must come before the key is made, since reading the scene is what enters the pictures in the
    // atlas.
    const SceneNode scene = SceneReader(library, atlas).read(film);

    // The job reads all art, but films again only when something that it shows has changed.
    std::string key = spelledOut(film) + job.read(VOICES_SOURCE) + job.read(soundFile);
    for (const Atlas::Entry& entry : atlas.entries()) {
        key += entry.name;
    }
    job.write(stem + ".mp4", job.cached(key, [&] {
        // The camera copies pixels out of the atlas, so it has to be built first.
        atlas.build(job);
        const Document set = {{"name", "film"},
                              {"armatures", Document::array({describeArmature(film, scene, atlas, library)})}};
        Camera camera(film.place, SkeletonData::read(parseJson(set.dump())).armatures.front(), atlas);
        // The frame count is cut to a whole number: 1.25 seconds make 37 frames, the last one at
        // 1.2 seconds. Frames are shot through a reference to the camera, which therefore has to
        // outlive the encoding.
        const Footage footage{
            Camera::WIDTH, Camera::HEIGHT, FRAMES_PER_SECOND, static_cast<int>(camera.duration() * FRAMES_PER_SECOND),
            [&camera](int frame) { return camera.shoot(static_cast<double>(frame) / FRAMES_PER_SECOND); }};
        return encodeMedia(MediaFormat::Mp4, playSoundtrack(job, soundFile, camera.duration()), footage);
    }));
}

} // namespace

void planVideos(Plan& plan) {
    for (const std::string& file : plan.list("video", ".art")) {
        // The name is captured by value, as the list it comes from is gone once the loop ends.
        plan.add(file, [file](Job& job) { packVideo(job, file); });
    }
}

} // namespace rollgrave::packer
