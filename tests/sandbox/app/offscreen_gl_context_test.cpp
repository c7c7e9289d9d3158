// The headless replays' OpenGL context: Mesa renders on the calling thread, so the pictures and the
// sanitizer runs do not depend on the machine's number of cores.

#include "sandbox/app/render/offscreen_gl_context.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> threadNamesOfThisProcess() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    return names;
}

TEST(OffscreenGlContext, RendersWithoutWorkerThreadsOfMesa) {
    const auto context = sandbox::app::OffscreenGlContext::create(64, 48);
    ASSERT_NE(context, nullptr);
    const std::vector<std::string> names = threadNamesOfThisProcess();
    EXPECT_EQ(names.size(), 1u) << "threads: " << testing::PrintToString(names);
    for (const std::string& name : names) {
        EXPECT_EQ(name.rfind("llvmpipe", 0), std::string::npos) << name;
    }
}

} // namespace
