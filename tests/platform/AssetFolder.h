#pragma once

#include "platform/Image.h"

#include <filesystem>
#include <string>
#include <string_view>

/// An empty asset root for one test to fill.
class AssetFolder {
public:
    AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    ~AssetFolder();

    /// Returns the file's absolute path.
    std::string write(const std::string& name, std::string_view contents) const;
    /// `entries` is the XML of the keys and values.
    void writeDictionary(const std::string& name, const std::string& entries) const;

private:
    std::filesystem::path _root;
};

/// The contents of a picture file. Here the pixels' alpha is not multiplied in.
std::string pngOf(const platform::Image& image);
std::string jpegOf(platform::Image image);
