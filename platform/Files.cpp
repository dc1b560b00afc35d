/*
 * Finds files by name under the asset root and reads them whole. The search paths are tried in
 * order and the first regular file wins. One mutex guards the root and the paths together, so a
 * search sees a matching pair; the reading itself happens after the lock is released.
 */
#include "platform/Files.h"

#include "platform/Forever.h"

#include <sys/stat.h>

#include <fstream>
#include <mutex>

namespace platform::files {
namespace {

/// Far beyond any asset, and little enough that a runaway download cannot exhaust the host's memory.
constexpr std::streamoff MAX_FILE_BYTES = 32 << 20;

struct Folders {
    std::mutex mutex;
    std::string root = ".";
    std::vector<std::string> searchPaths{""};
};

Folders& folders = Forever();

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string resolve(const std::string& folder, const std::string& path) {
    // An absolute path ignores the folder, so an absolute search path stands outside the root.
    // Otherwise root /data, search path img and name a.png make /data/img/a.png.
    if (path.starts_with('/'))
        return path;
    return folder.ends_with('/') ? folder + path : folder + '/' + path;
}

} // namespace

void setAssetRoot(const std::string& root) {
    const std::lock_guard lock(folders.mutex);
    folders.root = root.empty() ? "." : root;
    // Search paths set for an earlier root are dropped with it.
    folders.searchPaths = {""};
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(folders.mutex);
    return folders.searchPaths;
}

void setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(folders.mutex);
    folders.searchPaths = std::move(paths);
}

std::optional<std::string> find(const std::string& name) {
    if (name.starts_with('/'))
        return isFile(name) ? std::optional(name) : std::nullopt;
    const std::lock_guard lock(folders.mutex);
    for (const std::string& searchPath : folders.searchPaths) {
        if (std::string path = resolve(resolve(folders.root, searchPath), name); isFile(path))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> read(const std::string& name) {
    const auto path = find(name);
    if (!path)
        return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size. A failed open gives -1, which
    // the next check catches.
    const std::streamoff size = file.tellg();
    if (size < 0 || size > MAX_FILE_BYTES)
        return std::nullopt;
    std::string contents(size, '\0');
    // A file that shrank since it was measured fails here, and is not returned with zeros at its
    // end.
    if (!file.seekg(0).read(contents.data(), size))
        return std::nullopt;
    return contents;
}

} // namespace platform::files
