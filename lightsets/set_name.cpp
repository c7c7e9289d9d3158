#include "lightsets/set_name.h"

#include "settings/data_file.h"

#include <algorithm>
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
    // COM0 to COM9 and LPT0 to LPT9, and the ports numbered with the superscript digits 1, 2 and 3 (in
    // UTF-8).
    if (name.size() < 4 || !(CDataFile::NamesEqual(name.substr(0, 3), "COM") ||
                             CDataFile::NamesEqual(name.substr(0, 3), "LPT"))) {
        return false;
    }
    const std::string_view number = name.substr(3);
    constexpr std::array<std::string_view, 3> superscripts = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') ||
           std::find(superscripts.begin(), superscripts.end(), number) != superscripts.end();
}

} // namespace

std::string_view setNameProblem(std::string_view name) noexcept {
    if (name.empty()) {
        return "Give the set a name.";
    }
    if (name.size() > maxSetNameLength) {
        return "A name has at most 64 characters.";
    }
    // Before the characters, so that a device name with a superscript digit is refused as what it is.
    if (isDeviceName(name)) {
        return "Windows keeps that name for a device.";
    }
    for (const char ch : name) {
        if (!isNameCharacter(ch)) {
            return "A name may hold only letters, digits, spaces, '-' and '_'.";
        }
    }
    if (name.front() == ' ' || name.back() == ' ') {
        return "A name may not begin or end with a space.";
    }
    return {};
}

} // namespace SolmaraAddon
