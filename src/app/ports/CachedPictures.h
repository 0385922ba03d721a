#pragma once

#include "core/download/FileLoader.h"
#include "gui/art/PictureSources.h"

namespace rollgrave::app {

/// Lets the picture loader use the asset download cache, in a build that starts it.
class CachedPictures : public gui::PictureSources {
public:
    std::string getExistPath(const std::string& path) override {
        return core::download::FileLoader::getExistPath(path);
    }
    Promise loadFile(const std::string& path) override { return core::download::FileLoader::loadFile(path); }
};

} // namespace rollgrave::app
