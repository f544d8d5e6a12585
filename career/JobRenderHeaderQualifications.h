// The job panel's header: the profession's portrait and name, the company, the job's free time
// and health, and the profession experience.
#pragma once

#include <memory>

#include "career/JobExpManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "player/CalculateWork.h"

class LocalizeStringEvent;
namespace lp {
class Image;
class Text;
}  // namespace lp

class JobRenderHeaderQualifications : public IUpdateExpInJob {
 public:
    lp::Ref<lp::Image> _professionImage;
    lp::Ref<lp::Image> _blineImage;
    lp::Ref<LocalizeStringEvent> _professionName;
    lp::Ref<lp::Text> _companyName;
    lp::Ref<lp::Text> ExpProfession;
    lp::Ref<lp::Text> _healthText;
    lp::Ref<lp::GameObject> _healthCell;
    lp::Ref<lp::Text> _freeTimeText;
    lp::Ref<JobExpManager> _jobExpManager;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    void RenderVacancyData();
    void ChangesExpProfession() override;

 private:
    std::unique_ptr<CalculateWork> _calculateWork;
    bool _isRender = false;
    bool _isFirstRender = true;
    bool _isWaitLogged = false;
};
