/*
 * Gives a test a fresh temporary directory as its asset root and fills it with files. Other
 * helpers encode images as PNG or JPEG in memory, and their results can be handed to write. The
 * destructor purges the textures and then removes the directory.
 */
#include "AssetFolder.h"

#include "platform/Files.h"
#include "platform/Texture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <jpeglib.h>
#include <png.h>

AssetFolder::AssetFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "assets-XXXXXX";
    _root = mkdtemp(pattern.data());
    platform::files::setAssetRoot(_root);
}

AssetFolder::~AssetFolder() {
    platform::textures::purge();
    std::filesystem::remove_all(_root);
}

std::string AssetFolder::write(const std::string& name, std::string_view contents) const {
    const std::filesystem::path path = _root / name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the contents can be read once
    // the path is returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

void AssetFolder::writeDictionary(const std::string& name, const std::string& entries) const {
    // The entries go in unescaped, so a caller writes &amp; for an ampersand.
    write(name, R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + entries + "</dict></plist>");
}

std::string pngOf(const platform::Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width()),
                  .height = static_cast<png_uint_32>(image.height()),
                  .format = PNG_FORMAT_RGBA};
    // This is an upper bound; the write sets size to the bytes really used, and the rest is cut
    // off.
    std::string contents(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
    std::size_t size = contents.size();
    png_image_write_to_memory(&png, contents.data(), &size, 0, image.pixels().data(), 0, nullptr);
    return contents.substr(0, size);
}

std::string jpegOf(platform::Image image) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates one itself and leaves it to the caller to free.
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that must be set first.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(&image.at(0, y));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string contents(bytes, bytes + size);
    std::free(bytes);
    return contents;
}
