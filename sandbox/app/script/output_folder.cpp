/*
 * Prepares a folder for a run and makes it the process's working folder for as long as the
 * OutputFolder object lives. The order in enter matters: paths are resolved and light sets copied
 * while the old working folder still holds, and the old one is noted before the change so that the
 * destructor can return to it.
 */
#include "sandbox/app/script/output_folder.h"

#include <system_error>

namespace sandbox::app {

namespace {

// The .ini files directly in `from`, links and folders left out, copied into `to`.
Result<> copyLightSets(const std::string& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code failed;
    const auto reason = [&] {
        return "cannot read the folder of light sets \"" + from + "\": " + failed.message();
    };
    fs::directory_iterator entries(from, failed);
    if (failed) {
        return failure(reason());
    }
    fs::create_directories(to, failed);
    for (const fs::directory_entry& entry : entries) {
        // The extension is compared exactly, so a file ending in .INI is passed over.
        if (entry.path().extension() == ".ini" && entry.is_regular_file(failed) &&
            !entry.is_symlink(failed)) {
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing,
                          failed);
        }
        if (failed) {
            return failure(reason());
        }
    }
    return {};
}

} // namespace

Result<std::unique_ptr<OutputFolder>> OutputFolder::enter(const std::string& path,
                                                          const std::string& lightSets) {
    std::error_code failed;
    // Made absolute so that path() and file() stay right once the working folder has changed.
    const std::filesystem::path out = std::filesystem::absolute(path, failed);
    if (!failed) {
        std::filesystem::create_directories(out, failed);
    }
    if (failed) {
        return failure("cannot make the output folder \"" + path + "\": " + failed.message());
    }
    std::filesystem::remove(out / "SolmaraAddon.ini", failed);
    std::filesystem::remove(out / "SolmaraAddon.log", failed);
    std::filesystem::remove_all(out / "SolmaraLights", failed);
    if (!lightSets.empty()) {
        // A relative lightSets path counts from the caller's working folder, so this comes before
        // entering.
        if (Result<> copied = copyLightSets(lightSets, out / "SolmaraLights"); !copied) {
            return failure(copied.error());
        }
    }
    std::filesystem::path previous = std::filesystem::current_path(failed);
    if (!failed) {
        std::filesystem::current_path(out, failed);
    }
    if (failed) {
        return failure("cannot enter the output folder \"" + out.string() + "\": " + failed.message());
    }
    return std::unique_ptr<OutputFolder>(new OutputFolder(out, std::move(previous)));
}

OutputFolder::~OutputFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw for a folder that is gone, as a destructor
    // must not.
    std::filesystem::current_path(previous_, ignored);
}

} // namespace sandbox::app
