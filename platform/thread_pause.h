#pragma once

namespace platform {

// Lets the calling thread wait about a millisecond, for a wait that checks a condition again and again.
void pauseBriefly() noexcept;

} // namespace platform
