// The render thread never waits for the loader's lock. Another thread of the game holds it (a DLL loading,
// whose DllMain runs long) while the frame that begins the automatic save's write is drawn: that frame ends
// while the lock is still held, and the write follows once it is let go.

#include "typed_export.h"
#include "unloading_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

using windows_testing::soon;

// A thread of the game that holds the loader's lock until told to let go, as a thread inside a DllMain does.
class LoaderLockHolder {
public:
    LoaderLockHolder() {
        HMODULE ntdll = GetModuleHandleA("ntdll.dll");
        lock_ =
            windows_testing::typedExport<LONG NTAPI(ULONG, ULONG*, ULONG_PTR*)>(ntdll, "LdrLockLoaderLock");
        unlock_ = windows_testing::typedExport<LONG NTAPI(ULONG, ULONG_PTR)>(ntdll, "LdrUnlockLoaderLock");
        thread_ = std::thread([this] {
            ULONG_PTR cookie = 0;
            lock_(0, nullptr, &cookie);
            held_.store(true);
            while (!letGo_.load()) {
                Sleep(1);
            }
            unlock_(0, cookie);
        });
        static_cast<void>(soon([this] { return held_.load(); }));
    }
    ~LoaderLockHolder() {
        letGo();
        thread_.join();
    }
    LoaderLockHolder(const LoaderLockHolder&) = delete;
    LoaderLockHolder& operator=(const LoaderLockHolder&) = delete;

    bool holds() const { return held_.load() && !letGo_.load(); }
    void letGo() { letGo_.store(true); }

private:
    LONG(NTAPI* lock_)(ULONG, ULONG*, ULONG_PTR*) = nullptr;
    LONG(NTAPI* unlock_)(ULONG, ULONG_PTR) = nullptr;
    std::atomic<bool> held_{false};
    std::atomic<bool> letGo_{false};
    std::thread thread_;
};

class TheRenderThread : public windows_testing::UnloadingTest {};

TEST_F(TheRenderThread, BeginsAnAutomaticSaveWhileAnotherThreadHoldsTheLoadersLock) {
    ASSERT_NO_FATAL_FAILURE(loadAndConnect());
    ASSERT_NO_FATAL_FAILURE(makeALightTheNextFrameSaves());

    // The frame runs on a thread made before the lock is taken: a thread begins under the loader's lock.
    std::atomic<bool> running{false};
    std::atomic<bool> go{false};
    std::atomic<bool> drawn{false};
    std::thread render([&] {
        running.store(true);
        static_cast<void>(soon([&] { return go.load(); }));
        hostFrame(); // begins the write
        drawn.store(true);
    });
    ASSERT_TRUE(soon([&] { return running.load(); }));
    {
        LoaderLockHolder holder;
        ASSERT_TRUE(holder.holds());
        go.store(true);
        const bool drawnWhileHeld = soon([&] { return drawn.load(); }) && holder.holds();
        EXPECT_TRUE(drawnWhileHeld) << "the frame waited for the loader's lock";
        holder.letGo();
    }
    render.join();
    EXPECT_TRUE(soon([] { return std::filesystem::exists("SolmaraLights/Last session.ini"); }));
}

} // namespace
