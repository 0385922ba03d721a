#pragma once

#include "core/download/FileLoader.h"
#include "gui/art/PictureSources.h"
#include "social/adapter/page/FBAvatarsHelper.h"

namespace rollgrave::app {

/// Lets the picture loader use the asset download cache and the hosting page, in a build that has them.
class CachedPictures : public gui::PictureSources {
public:
    std::string getExistPath(const std::string& path) override {
        return core::download::FileLoader::getExistPath(path);
    }
    Promise loadFile(const std::string& path) override { return core::download::FileLoader::loadFile(path); }
    void loadByPage(const std::string& address, const std::function<void(TexturePtr)>& done) override {
        social::FBAvatarsHelper::loadFlashImage(address, done);
    }
};

} // namespace rollgrave::app
