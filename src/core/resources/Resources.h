#pragma once

#include "engine/animation/armature/ArmatureFactory.h"
#include "engine/display/assets/AssetManagerBitmapMask.h"

namespace rollgrave::core {

/// Holds the run's asset store and armature factory.
class Resources {
public:
    static constexpr std::string_view MUST_INITED_ERROR_MSG = "Resources must be inited";

    /// Makes a new holder, with an empty store and an empty factory of that class.
    template <class Factory = ArmatureFactory>
    static Resources& init() {
        return install([] { return std::make_unique<Factory>(); });
    }
    /// Null before `init`.
    static Resources* getInstance();
    /// Throws `std::logic_error` before `init`.
    static Resources& require();

    AssetManagerBitmapMask& getAssetManager() { return assets_; }
    ArmatureFactory& getFactory() { return *factory_; }
    /// Forgets every skeletal set.
    void recreateDBFactory() { factory_ = makeFactory_(); }

    /// Whether a skeletal set is loaded under that name, or that name and "_0".
    bool haveAnim(const std::string& name) const;

    /// Registers the descriptions of a symbol file under their class and library names; a taken name stays as it is.
    /// Throws `FormatError`.
    void addSymbols(ByteView file) { fileSymbols(assets_, file); }
    /// The same into another store than the run's.
    static void fileSymbols(AssetManager& assets, ByteView file);
    /// Files each `<particles name="...">` of a packed `<effects>` document under its name, where `makeParticle` finds
    /// it. A definition that the game could not play is logged and left out; a document of another kind throws
    /// `FormatError`.
    void addParticleEffects(const XmlElement& effects);
    /// Keeps the description under `name` and registers the font. Throws `FormatError`.
    void addFont(const std::string& name, std::string_view xml, Bytes png);

    /// The image at |scale| times its size, at least one pixel each way.
    static Bitmap scaleImage(const Bitmap& image, double scale);

    /// Parses every byte array of the store with `parseResource`.
    void parseAll(Callback onComplete);
    /// A name with "_anim" is skeleton data, any other a zip pack of symbols and atlases. What cannot be read is
    /// logged. `onComplete` runs on a later turn.
    void parseResource(ByteView bytes, const std::string& name, Callback onComplete = {});

private:
    using FactoryMaker = std::function<std::unique_ptr<ArmatureFactory>()>;

    static Resources& install(FactoryMaker makeFactory);
    explicit Resources(FactoryMaker makeFactory);
    void parsePack(ByteView zip, const std::string& name);

    AssetManagerBitmapMask assets_;
    FactoryMaker makeFactory_;
    std::unique_ptr<ArmatureFactory> factory_;
    Scope scope_;
};

} // namespace rollgrave::core
