#pragma once

// Who is inside the module from outside, and whether the module is going. The host calls the add-on's
// handlers and page on its threads and the camera tools call its exports on theirs; each such call counts
// itself in for as long as it runs. Once the module's detach has begun, a call that comes in does nothing,
// and the detach waits for the calls still inside to leave before the module's code and data go.

namespace SolmaraAddon {

// Counts one call from outside in for its lifetime. Test it first: false once the module is going, and the
// call then does nothing.
class ModuleEntry {
public:
    ModuleEntry() noexcept;
    ~ModuleEntry();
    ModuleEntry(const ModuleEntry&) = delete;
    ModuleEntry& operator=(const ModuleEntry&) = delete;

    explicit operator bool() const noexcept { return open_; }

private:
    bool open_;
};

// The detach's part: from now on every call that comes in does nothing.
void closeModuleEntries() noexcept;
// Waits until no call is inside any more. Under the loader's lock: the calls inside never wait for it.
void waitForModuleEntriesToLeave() noexcept;
// Calls are taken again (for tests and the sandbox, which use the module after its detach).
void reopenModuleEntries() noexcept;

} // namespace SolmaraAddon
