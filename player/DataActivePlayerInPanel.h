#pragma once
// The texts of a sheet's asset block; the sheets that carry it fill nothing into it.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class DataActivePlayerInPanel : public lp::Component {
 public:
    lp::Ref<lp::Text> _moneyT;
    lp::Ref<lp::Text> _diamondsT;
    lp::Ref<lp::Text> _healthT;
    lp::Ref<lp::Text> _freeTimeT;
    lp::Ref<lp::Text> _iqT;
};
