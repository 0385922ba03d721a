/*
 * Plans one job for each sound file but the shared voices. A job reads the voices and its own file
 * into one book, then synthesises the recipes and encodes them.
 */
#include "packer/sound/Sounds.h"

#include "packer/sound/RecipeBook.h"
#include "packer/sound/SoundEncoder.h"
#include "packer/sound/Synthesiser.h"

namespace rollgrave::packer {
namespace {

constexpr const char* VOICES_FILE = "sounds/voices.sounds";

void packSounds(Job& job, const std::string& file) {
    RecipeBook book;
    book.read(job.outline(VOICES_FILE));
    book.read(job.outline(file));
    for (const Recipe& recipe : book.recipes()) {
        const Pcm signal = synthesise(recipe);
        job.write(fmt::format("sound/{}.mp3", recipe.name), encodeMp3(signal));
        if (recipe.wav) {
            job.write(fmt::format("sound/{}.wav", recipe.name), encodeWav(signal));
        }
    }
}

} // namespace

void planSounds(Plan& plan) {
    for (const std::string& file : plan.list("sounds", ".sounds")) {
        // The voices get no job of their own, because packSounds reads them for the other files.
        if (file != VOICES_FILE) {
            plan.add(file, [file](Job& job) { packSounds(job, file); });
        }
    }
}

} // namespace rollgrave::packer
