// Marks a task row, by which the list finds its rows; no data, no behaviour.
#pragma once

#include "platform/scene/Component.h"

class TaskTemplate : public lp::Component {};
