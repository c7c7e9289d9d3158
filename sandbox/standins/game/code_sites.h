#pragma once

// The code sites a game image can be made without (--leave-out-site, leave-out-site): the add-on's start-up
// blocks, by name.

#include <string>
#include <string_view>

namespace sandbox {

bool isCodeSite(std::string_view name) noexcept;
// "AOB_..., AOB_...": every site, for messages.
std::string codeSiteNames();

} // namespace sandbox
