#include "lightsets/set_name.h"

#include "settings/data_file.h"

#include <array>

namespace SolmaraAddon {
namespace {

bool isNameCharacter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ' ||
           ch == '-' || ch == '_';
}

bool isDeviceName(std::string_view name) {
    constexpr std::array<std::string_view, 4> devices = {"CON", "PRN", "AUX", "NUL"};
    for (const std::string_view device : devices) {
        if (CDataFile::NamesEqual(name, device)) {
            return true;
        }
    }
    // COM1 to COM9 and LPT1 to LPT9.
    const bool numberedPort = name.size() == 4 && name[3] >= '1' && name[3] <= '9';
    return numberedPort && (CDataFile::NamesEqual(name.substr(0, 3), "COM") ||
                            CDataFile::NamesEqual(name.substr(0, 3), "LPT"));
}

} // namespace

std::string_view setNameProblem(std::string_view name) noexcept {
    if (name.empty()) {
        return "Give the set a name.";
    }
    if (name.size() > maxSetNameLength) {
        return "A name has at most 64 characters.";
    }
    for (const char ch : name) {
        if (!isNameCharacter(ch)) {
            return "A name may hold only letters, digits, spaces, '-' and '_'.";
        }
    }
    if (name.front() == ' ' || name.back() == ' ') {
        return "A name may not begin or end with a space.";
    }
    if (isDeviceName(name)) {
        return "Windows keeps that name for a device.";
    }
    return {};
}

} // namespace SolmaraAddon
