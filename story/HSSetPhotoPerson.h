#pragma once
// The hero's picture on the home screen and its round icon in the header (and in the header's
// tutorial copy): the appearance's pictures, in the profession's folder while the hero has a job.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

class HSSetPhotoPerson : public lp::Component {
 public:
    static inline const std::string kFolder = "HomeScene/VacanciesPanel/Professions/";
    static inline const std::string kDefaultFolder = "default";

    lp::Ref<lp::Image> _personImage;
    lp::Ref<lp::Image> _characterIconInPanel;
    lp::Ref<lp::Image> _characterIconInLearnPanel;

    void FixedUpdate() override;

 private:
    // The pictures are looked up once per appearance and folder, not every tick.
    void LookUp(const std::string& imageName, const std::string& folder);

    std::string _imageName;
    std::string _folder;
    std::string _full;  // "" when the picture does not exist
    std::string _icon;
};
