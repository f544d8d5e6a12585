/*
 * Forwards a lifestyle id to the installed check, or logs the id when none is installed.
 */
#include "development/CheckEndStudySkill.h"

#include <exception>
#include <string>

#include "platform/services/Log.h"

void CheckEndStudySkill::Run(int lifestyle_id) {
    if (!Check) {
        lp::Log::Info("CheckEndStudySkill(" + std::to_string(lifestyle_id) +
                      "): no quest check in this build");
        return;
    }
    // An exception derived from std::exception ends here in the log, so it doesn't reach Run's
    // caller.
    try {
        Check(lifestyle_id);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("CheckEndStudySkill: ") + error.what());
    }
}
