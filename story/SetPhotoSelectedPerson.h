#pragma once
// The hero's portrait in the character choice, in the chosen appearance.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lp {
class Image;
}

class SetPhotoSelectedPerson : public lp::Component {
 public:
    static inline const std::string PHOTO_PATH = "HomeScene/VacanciesPanel/Professions/default/";

    lp::Ref<lp::Image> _characterIconInPanel;

    void Start() override;
};
