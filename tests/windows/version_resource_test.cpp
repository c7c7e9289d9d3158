// The real SolmaraAddon.addon's version resource, read back through Windows' version API the way the file
// properties dialog and the host's add-on list read it. The expected values are the build's own project
// version and names, handed in by CMake.

#include "program_directory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using windows_testing::besideThisProgram;

std::wstring widened(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
    wide.resize(wide.size() - 1); // the terminating NUL
    return wide;
}

std::string narrowed(const std::wstring& text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    return narrow;
}

class TheAddonVersionResource : public testing::Test {
protected:
    void SetUp() override {
        const std::wstring path = widened(besideThisProgram("SolmaraAddon.addon"));
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_NE(size, 0u) << "no version resource (error " << GetLastError() << ")";
        resource.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, resource.data()));
    }

    // The named string of the string table that the resource's first translation points to, where the
    // readers of the resource look; false when the translation, the table or the string is missing.
    bool stringValue(const char* name, std::string& value) {
        void* block = nullptr;
        UINT length = 0;
        WORD translation[2] = {};
        if (!VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation", &block, &length) ||
            length < sizeof translation) {
            return false;
        }
        std::memcpy(translation, block, sizeof translation);
        wchar_t table[64];
        swprintf(table, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
        const std::wstring query = table + widened(name);
        if (!VerQueryValueW(resource.data(), query.c_str(), &block, &length) || length == 0) {
            return false;
        }
        value = narrowed(static_cast<const wchar_t*>(block));
        return true;
    }

    std::vector<unsigned char> resource;
};

TEST_F(TheAddonVersionResource, NumbersTheFileAndTheProductWithTheProjectVersion) {
    void* block = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(resource.data(), L"\\", &block, &length));
    VS_FIXEDFILEINFO fixed{};
    ASSERT_GE(length, sizeof fixed);
    std::memcpy(&fixed, block, sizeof fixed);

    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    const DWORD versionHigh = MAKELONG(SOLMARA_VERSION_MINOR, SOLMARA_VERSION_MAJOR);
    const DWORD versionLow = MAKELONG(0, SOLMARA_VERSION_PATCH);
    EXPECT_EQ(fixed.dwFileVersionMS, versionHigh);
    EXPECT_EQ(fixed.dwFileVersionLS, versionLow);
    EXPECT_EQ(fixed.dwProductVersionMS, versionHigh);
    EXPECT_EQ(fixed.dwProductVersionLS, versionLow);
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST_F(TheAddonVersionResource, NamesTheProductTheFileAndItsVersionInText) {
    const struct {
        const char* name;
        const char* expected;
    } strings[] = {
        {"ProductName", "Solmara"},
        {"ProductVersion", SOLMARA_VERSION},
        {"FileVersion", SOLMARA_VERSION},
        {"FileDescription", SOLMARA_DESCRIPTION},
        {"OriginalFilename", "SolmaraAddon.addon"},
        {"LegalCopyright", SOLMARA_COPYRIGHT},
    };
    for (const auto& entry : strings) {
        std::string value;
        EXPECT_TRUE(stringValue(entry.name, value)) << entry.name << " is missing";
        EXPECT_EQ(value, entry.expected) << entry.name;
    }
}

} // namespace
