#pragma once

// The folder that stands for the game's working folder, where the add-on keeps its settings file, its log
// and its light sets: a replay's output folder, which each run starts without them (or with the light sets
// of a folder named for it), and the window's data folder, which keeps them from one run to the next as a
// game's folder does. While the replay or the window runs, the folder is the working folder; the one before
// is the working folder again afterwards.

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
    // Makes the folder when it is missing and enters it, leaving what it holds.
    static Result<std::unique_ptr<OutputFolder>> enterAsItIs(const std::string& path);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    static Result<std::unique_ptr<OutputFolder>> enterMade(const std::filesystem::path& folder,
                                                           const char* what);
    OutputFolder(std::filesystem::path path, std::filesystem::path previous)
        : path_(std::move(path)), previous_(std::move(previous)) {}

    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace sandbox::app
