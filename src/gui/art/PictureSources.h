#pragma once

#include "core/ports/OptionalPort.h"
#include "engine/display/texture/Texture.h"
#include "engine/runtime/Promise.h"

namespace rollgrave::gui {

/// Port: the short cuts to a picture that some builds have. The phone build has none.
class PictureSources : public core::OptionalPort<PictureSources> {
public:
    /// The address of a downloaded copy of a "../swf/" path when that is to be preferred, else the path itself.
    virtual std::string getExistPath(const std::string& path) { return path; }
    /// Settles when the download cache has fetched the file.
    virtual Promise loadFile(const std::string& /*path*/) { return Promise::resolved(nullptr); }
    /// Has the hosting page fetch an avatar; `done` gets null for an address that is not the page's to fetch.
    virtual void loadByPage(const std::string& /*address*/, const std::function<void(TexturePtr)>& done) {
        done(nullptr);
    }
};

} // namespace rollgrave::gui
