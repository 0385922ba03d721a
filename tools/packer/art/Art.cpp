#include "packer/art/Art.h"

#include "packer/art/output/BundleWriter.h"
#include "packer/art/output/FontWriter.h"
#include "packer/art/scene/SceneReader.h"
#include "packer/core/Parallel.h"

namespace rollgrave::packer {
namespace {

void writeImage(const Statement& image, const ArtLibrary& library, Job& job) {
    const std::string file = image.word(0);
    if (!file.ends_with(".png") && !file.ends_with(".jpg")) {
        fail(image.place, "an image is a .png or a .jpg");
    }
    Arguments arguments(image, 1);
    const Rect box = arguments.require(readBox(image, arguments), "a size");
    const double density = arguments.numberOption("res").value_or(1);

    // The words that are left place the drawing in the box, as they would a group.
    Statement body = image;
    body.keyword = Statement::GROUP;
    body.words = arguments.rest();
    Drawing drawing(library.pictures());
    drawing.add(body, {});
    const Artwork artwork{image.place, drawing.markup(), box};
    job.write(file, job.cached(fmt::format("image {} {} {}", file, artwork.key(), density), [&] {
        const Pixels pixels = artwork.rasterize(job, density).pixels;
        return file.ends_with(".png") ? pixels.toPng() : pixels.toJpeg();
    }));
}

void packArt(Job& job) {
    const ArtLibrary library(job);
    // Only pictures in use are packed, but a fault in any is refused.
    library.pictures().all().forEach([&](const Picture& picture) { Drawing(library.pictures()).add(picture, {}); });

    std::vector<std::function<void()>> tasks;
    for (const Bundle& bundle : library.bundles()) {
        tasks.emplace_back([&] { writeBundle(bundle, library, job); });
    }
    for (const Statement& font : library.fonts()) {
        if (const std::optional<std::string> set = Arguments(font).option("set"); !set) {
            tasks.emplace_back([&] { writeFont(font, job); });
        } else if (std::ranges::none_of(library.bundles(),
                                        [&](const Bundle& each) { return each.isSkeletal() && each.name == set; })) {
            fail(font.place, "there is no set '{}'", *set);
        }
    }
    for (const Statement& image : library.images()) {
        tasks.emplace_back([&] { writeImage(image, library, job); });
    }
    parallelFor(tasks.size(), [&](size_t index) { tasks[index](); });
}

} // namespace

// Any art file may use any other, so all are one job, which caches each picture and each page.
void planArt(Plan& plan) {
    plan.add("all", packArt);
}

} // namespace rollgrave::packer
