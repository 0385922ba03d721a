/*
 * Loads queued files and sorts them onto shelves by extension. Each file goes through fetchAsset
 * and store as it arrives; after the last one, joinWithTexture pairs documents with textures of
 * the same name. Both steps run inside attempt, which turns a runtime error into a LOAD_ERROR
 * event or a printed line, so one bad file does not stop the rest.
 */
#include "engine/display/assets/AssetManager.h"

#include "engine/base/Json.h"
#include "engine/display/assets/AssetFetch.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace rollgrave::inline engine {

void AssetManager::enqueue(std::string url, std::string name) {
    if (name.empty()) {
        name = assetNameOf(url);
    }
    queue_.push_back({std::move(url), std::move(name)});
}

void AssetManager::loadQueue(std::function<void(double)> onProgress) {
    struct Load {
        std::vector<Request> requests;
        std::size_t finished = 0;
    };
    // Taking the queue leaves it empty, so files enqueued from now on wait for the next loadQueue.
    // The callbacks share this object, and its vector must not change, as they hold references to
    // its requests.
    const auto load = std::make_shared<Load>(Load{std::exchange(queue_, {})});
    // With no request there is no callback to report the end, so 1 is posted here and the loop
    // below does nothing.
    if (load->requests.empty()) {
        scope_.post([onProgress] { onProgress(1); });
    }
    for (const Request& request : load->requests) {
        fetchAsset(scope_, request.url, [this, load, &request, onProgress](std::optional<Bytes> file) {
            attempt(request, [&] {
                if (!file) {
                    throw std::runtime_error("it cannot be read");
                }
                store(request, std::move(*file));
            });
            // Failed files count as finished too, or the share would never reach 1. With four
            // files it goes 0.25, 0.5, 0.75, 1.
            if (++load->finished == load->requests.size()) {
                // Joining waits for the last file because a document may arrive before its
                // texture. It also comes before the final report, so atlases and fonts are ready
                // when onProgress gets 1.
                for (const Request& loaded : load->requests) {
                    attempt(loaded, [&] { joinWithTexture(loaded); });
                }
            }
            onProgress(static_cast<double>(load->finished) / static_cast<double>(load->requests.size()));
        });
    }
}

void AssetManager::store(const Request& request, Bytes file) {
    const std::string extension = assetExtensionOf(request.url);
    if (extension == "png" || extension == "jpg" || extension == "jpeg") {
        auto texture = Texture::fromFile(std::move(file));
        if (!texture) {
            throw FormatError("it is not a picture");
        }
        addTexture(request.name, std::move(texture));
    } else if (extension == "xml" || extension == "fnt") {
        addXml(request.name, parseXml(asText(file)));
    } else if (extension == "json") {
        addObject(request.name, parseJson(asText(file)));
    } else if (extension == "mp3" || extension == "ogg" || extension == "wav") {
        addSound(request.name, std::move(file));
    } else {
        addByteArray(request.name, std::move(file));
    }
    if (verbose_) {
        runtime().host().print("Loaded asset " + request.name);
    }
}

// Runs for each request, so a picture and a document of the same name come here twice. The first
// run takes the document off its shelf, and the second finds none and returns. The partner may
// also stem from an earlier queue.
void AssetManager::joinWithTexture(const Request& request) {
    const XmlElement* document = getXml(request.name);
    const TexturePtr* texture = textures_.find(request.name);
    if (!document || !texture) {
        return;
    }
    if (document->name == "atlas") {
        // The extraction ends the life of what document points to, so only description may be used
        // from here on. The texture stays on its own shelf as well.
        const XmlElement description = std::move(documents_.extract(request.name).mapped());
        addTextureAtlas(request.name, TextureAtlas(*texture, description));
    } else if (document->name == "font" && !keepFontXmls_) {
        const XmlElement description = std::move(documents_.extract(request.name).mapped());
        registerFont(std::make_shared<BitmapFont>(*texture, description));
    }
}

void AssetManager::attempt(const Request& request, const Callback& step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        // A query may carry a secret.
        const std::string address = request.url.substr(0, request.url.find('?'));
        const std::string description = fmt::format("Cannot load {}: {}", address, error.what());
        // The printed line is the fallback for when nobody listens, so that a failure does not
        // pass unnoticed.
        if (hasEventListener(LOAD_ERROR)) {
            dispatchEventWith(LOAD_ERROR, description);
        } else {
            runtime().host().print(description);
        }
    }
}

TexturePtr AssetManager::getTexture(std::string_view name) const {
    // A texture of its own wins over an atlas part of the same name. Among atlases the first in
    // name order that has the part wins.
    if (const TexturePtr* texture = textures_.find(name)) {
        return *texture;
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        if (auto part = atlas.getTexture(name)) {
            return part;
        }
    }
    return nullptr;
}

std::shared_ptr<const Bytes> AssetManager::getSound(std::string_view name) const {
    const auto* sound = sounds_.find(name);
    return sound ? *sound : nullptr;
}

std::vector<std::string> AssetManager::getByteArrayNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : byteArrays_) {
        names.push_back(name);
    }
    return names;
}

void AssetManager::addTexture(std::string name, TexturePtr texture) {
    // The hook comes first because the next line moves the pointer away. The texture must not be
    // null, as it is dereferenced here.
    onTextureAdded(*texture);
    textures_.put(std::move(name), std::move(texture));
}

void AssetManager::addTextureAtlas(std::string name, TextureAtlas atlas) {
    onTextureAdded(*atlas.texture());
    atlases_.put(std::move(name), std::move(atlas));
}

void AssetManager::addSound(std::string name, Bytes file) {
    // Shared, so a sound that someone still holds outlives its removal or replacement.
    sounds_.put(std::move(name), std::make_shared<const Bytes>(std::move(file)));
}

} // namespace rollgrave::inline engine
