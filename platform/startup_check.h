#pragma once

#include <string>

namespace platform {

// Why the program cannot bring up its windows here, as a short text for standard error; empty
// when nothing is known to stand in the way. Looked at before the windowing platform starts,
// which ends the process with an abort where it cannot.
[[nodiscard]] std::string startupProblem();

} // namespace platform
