#pragma once

#include <optional>
#include <string>
#include <vector>

/// Finding assets by name. Safe from any thread.
namespace platform::files {

/// Makes `root` the folder that relative search paths start from, and the only search path.
void setAssetRoot(const std::string& root);
std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> paths);
/// The first existing file of this name under the search paths; an absolute path stands for itself.
std::optional<std::string> find(const std::string& name);
/// The contents of the file that `find` finds.
std::optional<std::string> read(const std::string& name);

} // namespace platform::files
