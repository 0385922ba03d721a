#pragma once

#include "engine/display/texture/TextureAtlas.h"
#include "engine/runtime/Scope.h"

namespace rollgrave::inline engine {

/// Loads files and keeps them by name. Each kind of asset has names of its own; adding replaces, and a lookup of an
/// unknown name gives null. A pointer that a lookup gives is valid until that asset is replaced or removed.
///
/// The extension decides the kind: png and jpg are textures, xml and fnt documents, json objects, mp3, ogg and wav
/// sounds, and all else byte arrays. An atlas document joins the texture of the same name into an atlas.
class AssetManager : public EventDispatcher {
public:
    /// A file could not be loaded or understood, and is left out; the data names it and the reason.
    static constexpr std::string_view LOAD_ERROR = "loadError";
    /// For a host whose graphics context can be lost: the textures show again.
    static constexpr std::string_view TEXTURES_RESTORED = "texturesRestored";

    /// An empty name stands for the file name without its extension. For the forms of `url` see `fetchAsset`.
    void enqueue(std::string url, std::string name = {});
    std::size_t numQueuedAssets() const { return queue_.size(); }
    /// Loads what was enqueued. Reports the finished share on later turns, and exactly 1 once, when all is in place.
    void loadQueue(std::function<void(double ratio)> onProgress);

    /// Also finds the parts of atlases.
    TexturePtr getTexture(std::string_view name) const;
    const TextureAtlas* getTextureAtlas(std::string_view name) const { return atlases_.find(name); }
    const XmlElement* getXml(std::string_view name) const { return documents_.find(name); }
    const Value* getObject(std::string_view name) const { return objects_.find(name); }
    const Bytes* getByteArray(std::string_view name) const { return byteArrays_.find(name); }
    /// The file as it was loaded; the host decodes it.
    std::shared_ptr<const Bytes> getSound(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> getByteArrayNames() const;

    void addTexture(std::string name, TexturePtr texture);
    void addTextureAtlas(std::string name, TextureAtlas atlas);
    void addXml(std::string name, XmlElement document) { documents_.put(std::move(name), std::move(document)); }
    void addObject(std::string name, Value object) { objects_.put(std::move(name), std::move(object)); }
    void addByteArray(std::string name, Bytes bytes) { byteArrays_.put(std::move(name), std::move(bytes)); }
    void addSound(std::string name, Bytes file);

    void removeTexture(const std::string& name) { textures_.erase(name); }
    void removeTextureAtlas(const std::string& name) { atlases_.erase(name); }
    void removeXml(const std::string& name) { documents_.erase(name); }
    void removeObject(const std::string& name) { objects_.erase(name); }
    void removeByteArray(const std::string& name) { byteArrays_.erase(name); }
    void removeSound(const std::string& name) { sounds_.erase(name); }

    /// Whether each file is named on the console as it arrives; off by default.
    void setVerbose(bool verbose) { verbose_ = verbose; }
    /// Off, as at first, a font document with a texture of the same name is registered as a font and not kept.
    bool keepFontXmls() const { return keepFontXmls_; }
    void setKeepFontXmls(bool keep) { keepFontXmls_ = keep; }

protected:
    /// Called for every texture and atlas that is added.
    virtual void onTextureAdded(const Texture&) {}

private:
    template <class Asset>
    struct Shelf : std::map<std::string, Asset, std::less<>> {
        const Asset* find(std::string_view name) const {
            const auto found = Shelf::map::find(name);
            return found != this->end() ? &found->second : nullptr;
        }
        void put(std::string name, Asset asset) { this->insert_or_assign(std::move(name), std::move(asset)); }
    };

    struct Request {
        std::string url;
        std::string name;
    };

    void store(const Request& request, Bytes file);
    void joinWithTexture(const Request& request);
    /// Reports what `step` throws as a load error.
    void attempt(const Request& request, const Callback& step);

    Shelf<TexturePtr> textures_;
    Shelf<TextureAtlas> atlases_;
    Shelf<XmlElement> documents_;
    Shelf<Value> objects_;
    Shelf<Bytes> byteArrays_;
    Shelf<std::shared_ptr<const Bytes>> sounds_;
    std::vector<Request> queue_;
    bool verbose_ = false;
    bool keepFontXmls_ = false;
    Scope scope_;
};

} // namespace rollgrave::inline engine
