/*
 * Loads sprites from files and keeps player pictures on disk, fetching one only when the cached
 * copy will not load. The code is turned into a path first, and an empty path ends the call before
 * any download.
 */
#include "playback/GameSprite.h"

#include "startup/Http.h"
#include "startup/XBridge.h"

#include <cstdio>

using namespace platform;

namespace {

/// The frame loop stands still for this long at most.
constexpr long DOWNLOAD_TIMEOUT_MS = 1000;

/// The code comes from the server, and must not be able to lead out of the cache folder or to another address.
bool isPlainCode(const std::string& code) {
    constexpr std::string_view ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // The search finds nothing wrong with an empty code, so that is refused by itself; "../x"
    // fails on its first dot.
    return !code.empty() && code.find_first_not_of(ALLOWED) == std::string::npos;
}

// Returning less than was offered, as on a full disk, makes curl abort the transfer.
std::size_t curl_write(char* data, std::size_t size, std::size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

bool download(const std::string& url, const std::string& path) {
    HttpRequest request(url, DOWNLOAD_TIMEOUT_MS);
    if (!request)
        return false;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb+"), std::fclose);
    if (!file)
        return false;

    request.set(CURLOPT_WRITEFUNCTION, curl_write);
    request.set(CURLOPT_WRITEDATA, file.get());
    request.set(CURLOPT_VERBOSE, 1L);
    // Without this, the body of a 404 reply would be saved as the picture.
    request.set(CURLOPT_FAILONERROR, 1L);
    return request.perform();
}

} // namespace

Ref<GameSprite> GameSprite::gameSpriteWithFile(const std::string& file) {
    Ref<GameSprite> sprite = std::make_shared<GameSprite>();
    return sprite->setPicture(file) ? sprite : nullptr;
}

std::string GameSprite::cachedPicturePath(const std::string& code) {
    const std::string folder = XBridge::getCachePath();
    return !folder.empty() && isPlainCode(code) ? folder + "/" + code + ".png" : "";
}

bool GameSprite::gameSpriteWithData(const std::string& url, const std::string& code) {
    const std::string path = cachedPicturePath(code);
    if (path.empty())
        return false;
    // `download` closes the file as it returns, so the second load finds every byte written.
    if (textures::load(path) || (download(url, path) && textures::load(path)))
        return true;
    std::remove(path.c_str());
    return false;
}
