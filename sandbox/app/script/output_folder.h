#pragma once

// The replay's output folder, which stands for the game's working folder: the add-on keeps its settings
// file, its log and its light sets there, so each run starts it from a game without them, or with the light
// sets of a folder named for it. While the
// replay runs, the folder is the working folder; the one before is the working folder again afterwards.

#include "sandbox/standins/result.h"

#include <filesystem>
#include <memory>
#include <string>

namespace sandbox::app {

class OutputFolder {
public:
    // Makes the folder (and those above it), takes the add-on's files out of it, puts the .ini files of
    // the folder lightSets (when given) into its SolmaraLights, and enters it; the system's reason when it
    // cannot.
    static Result<std::unique_ptr<OutputFolder>> enter(const std::string& path,
                                                       const std::string& lightSets = {});
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    OutputFolder(std::filesystem::path path, std::filesystem::path previous)
        : path_(std::move(path)), previous_(std::move(previous)) {}

    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace sandbox::app
