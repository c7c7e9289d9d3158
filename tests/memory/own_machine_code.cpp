/*
 * Locates the running program's code through the headers that the loader has mapped: the PE
 * section table on Windows, the ELF program headers elsewhere. Both variants take the first
 * executable part and return a view of the mapped memory, not a copy.
 */
#include "own_machine_code.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <link.h>
#endif

namespace memory_testing {

#ifdef _WIN32

std::span<const std::uint8_t> ownMachineCode() {
    const auto* base = reinterpret_cast<const std::uint8_t*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        if ((section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0) {
            return {base + section->VirtualAddress, section->Misc.VirtualSize};
        }
    }
    return {};
}

#else

namespace {

// The program itself is the first object the loader reports; its executable segment is the code.
int findCode(dl_phdr_info* info, std::size_t, void* data) {
    auto& code = *static_cast<std::span<const std::uint8_t>*>(data);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type == PT_LOAD && (header.p_flags & PF_X) != 0) {
            code = {reinterpret_cast<const std::uint8_t*>(info->dlpi_addr + header.p_vaddr), header.p_filesz};
            return 1;
        }
    }
    // A non-zero result ends dl_iterate_phdr. Returning it even without a match keeps the search
    // out of the shared libraries that follow, and `code` stays empty.
    return 1;
}

} // namespace

std::span<const std::uint8_t> ownMachineCode() {
    std::span<const std::uint8_t> code;
    dl_iterate_phdr(findCode, &code);
    return code;
}

#endif

} // namespace memory_testing
