// The stand-in server's log lines (to standard error). Never given request forms: they may carry
// passwords.
#pragma once

#include <string_view>

namespace lpserver {

void LogError(std::string_view message);
void LogInfo(std::string_view message);

}  // namespace lpserver
