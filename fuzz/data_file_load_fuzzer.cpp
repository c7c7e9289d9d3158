// CDataFile::Load of any bytes: the file loads, the model it builds answers its own lookups, and it can be
// saved and loaded again.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_files.h"
#include "settings/data_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string loadedPath = fuzzing::InPrivateDirectory::path() + "loaded.ini";
    const std::string savedPath = fuzzing::InPrivateDirectory::path() + "saved.ini";
    FUZZ_CHECK(fuzzing::writeFileBytes(loadedPath.c_str(), data, size));

    {
        CDataFile file;
        FUZZ_CHECK(file.Load(loadedPath));

        const auto& sections = file.GetSections();
        FUZZ_CHECK(!sections.empty() && sections.front().name.empty());
        std::size_t keyCount = 0;
        for (const DataFileSection& section : sections) {
            // Names are unique without regard to case, so each lookup finds this very section and key.
            FUZZ_CHECK(file.FindSection(section.name) == &section);
            for (const DataFileKey& key : section.keys) {
                FUZZ_CHECK(!key.name.empty() && !key.value.empty()); // a load stores no empty key
                FUZZ_CHECK(file.FindKey(key.name, section.name) == &key);
                FUZZ_CHECK(file.GetValue(key.name, section.name) == key.value);
                const std::int32_t number = file.GetInt(key.name, section.name);
                static_cast<void>(number); // any 32-bit value; reading it must simply be defined
                ++keyCount;
            }
        }

        file.SetFileName(savedPath);
        FUZZ_CHECK(file.Save());
        FUZZ_CHECK(!file.IsDirty());

        CDataFile again;
        FUZZ_CHECK(again.Load(savedPath));
        std::size_t keysAgain = 0;
        for (const DataFileSection& section : again.GetSections()) {
            keysAgain += section.keys.size();
        }
        FUZZ_CHECK(keysAgain <= keyCount); // a save never invents keys
    } // `again` is marked changed without a file name: its end only reports that

    std::remove(loadedPath.c_str());
    std::remove(savedPath.c_str());
    return 0;
}
