/*
 * Compares one text exactly; an empty or differently written value gives false.
 */
#include "core/models/QuestsAvailableToUser.h"

bool QuestsAvailableToUser::Data::CheckRewardReceived(const Data& data) const {
    return data.reward_is_received == "0";
}
