#include "sandbox/app/script/output_folder.h"

#include <system_error>

namespace sandbox::app {

Result<std::unique_ptr<OutputFolder>> OutputFolder::enter(const std::string& path) {
    std::error_code failed;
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
    std::filesystem::current_path(previous_, ignored);
}

} // namespace sandbox::app
