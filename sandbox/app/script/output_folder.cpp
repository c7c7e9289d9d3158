/*
 * Prepares a folder and makes it the process's working folder for as long as an OutputFolder
 * lives. Both ways in resolve and make the folder first, and enter also clears the add-on's files
 * and copies light sets before the switch. enterMade then remembers the previous working folder,
 * which the destructor restores. The working folder is shared by the whole process, so nested
 * objects must end in reverse order.
 */
#include "sandbox/app/script/output_folder.h"

#include <system_error>

namespace sandbox::app {

namespace {

// The .ini files directly in `from`, links and folders left out, copied into `to`.
Result<> copyLightSets(const std::string& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code failed;
    // Captures the error code by reference, so the message tells of the failure at the time of the
    // call.
    const auto reason = [&] {
        return "cannot read the folder of light sets \"" + from + "\": " + failed.message();
    };
    fs::directory_iterator entries(from, failed);
    if (failed) {
        return failure(reason());
    }
    // copy_file does not make missing folders, so the target has to exist before the loop.
    fs::create_directories(to, failed);
    for (const fs::directory_entry& entry : entries) {
        // The extension must match exactly, so A.INI is skipped. is_regular_file follows links,
        // hence the separate test for a link.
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

// The folder made (with those above it) when missing, as an absolute path; `what` names it in the reason.
Result<std::filesystem::path> made(const std::string& path, const char* what) {
    std::error_code failed;
    // Made absolute before the working folder changes; a relative path would afterwards point
    // somewhere else.
    const std::filesystem::path folder = std::filesystem::absolute(path, failed);
    if (!failed) {
        std::filesystem::create_directories(folder, failed);
    }
    if (failed) {
        return failure(std::string("cannot make the ") + what + " \"" + path + "\": " + failed.message());
    }
    return folder;
}

} // namespace

Result<std::unique_ptr<OutputFolder>> OutputFolder::enter(const std::string& path,
                                                          const std::string& lightSets) {
    const Result<std::filesystem::path> out = made(path, "output folder");
    if (!out) {
        return failure(out.error());
    }
    std::error_code failed;
    std::filesystem::remove(*out / "SolmaraAddon.ini", failed);
    std::filesystem::remove(*out / "SolmaraAddon.log", failed);
    std::filesystem::remove_all(*out / "SolmaraLights", failed);
    // The old sets are gone by now, so only the copied ones remain. A relative lightSets still
    // resolves against the caller's working folder, as the switch comes last.
    if (!lightSets.empty()) {
        if (Result<> copied = copyLightSets(lightSets, *out / "SolmaraLights"); !copied) {
            return failure(copied.error());
        }
    }
    return enterMade(*out, "output folder");
}

Result<std::unique_ptr<OutputFolder>> OutputFolder::enterAsItIs(const std::string& path) {
    const Result<std::filesystem::path> folder = made(path, "data folder");
    if (!folder) {
        return failure(folder.error());
    }
    return enterMade(*folder, "data folder");
}

Result<std::unique_ptr<OutputFolder>> OutputFolder::enterMade(const std::filesystem::path& folder,
                                                              const char* what) {
    std::error_code failed;
    std::filesystem::path previous = std::filesystem::current_path(failed);
    // Without a known folder to go back to, the switch is not tried.
    if (!failed) {
        std::filesystem::current_path(folder, failed);
    }
    if (failed) {
        return failure(std::string("cannot enter the ") + what + " \"" + folder.string() +
                       "\": " + failed.message());
    }
    // Built only once the folder is entered, so a failed entry leaves no destructor to change the
    // working folder.
    return std::unique_ptr<OutputFolder>(new OutputFolder(folder, std::move(previous)));
}

OutputFolder::~OutputFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed return from throwing out of the destructor.
    std::filesystem::current_path(previous_, ignored);
}

} // namespace sandbox::app
