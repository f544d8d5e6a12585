// The job panel's qualification ladder: one row per rung of the job's vacancy, with its pay, the
// experience and education it needs against the player's, and the choice of an open rung.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "career/JobExpManager.h"
#include "core/models/FactoryQualificationsExperienceModel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "player/CalculateWork.h"

class SliderPanel;
class QualificationModel;
class JobQualificationManager;
class JobButtonEventGoTo;

class JobRenderQualifications : public IUpdateExpInJob {
 public:
    static constexpr const char* WORKER_TAG = "Worker";
    static constexpr const char* TEST_WORK_TAG = "TestWork";

    // The current vacancy's values the rows use.
    struct VacanciesAccess {
        int min_salary = 0;
        float free_time = 0;
        float health = 0;
    };

    lp::Ref<lp::GameObject> _rowsParent;
    // Makes a hidden row tagged "TestWork" named `name` under the parent.
    std::function<QualificationModel*(lp::GameObject* parent, const std::string& name)> _rowTemplate;
    lp::Ref<SliderPanel> _jobPanelSwiperWrapper;
    lp::Ref<JobExpManager> _jobExpManager;
    lp::Ref<JobQualificationManager> _jobQualificationManager;
    lp::Ref<JobButtonEventGoTo> _jobButtonEventGoTo;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    void ChangesExpProfession() override;
    // Draws the ladder of the job's vacancy anew.
    void RenderQualifications();
    const VacanciesAccess& Access() const { return _vacanciesAccess; }

 private:
    void RenderRow(const FactoryQualificationsExperienceModel::Data& rung, int reachedStage);
    // The education line of a row: the stage reached and the stage needed, by language.
    void RenderEducation(QualificationModel& row, int reachedStage, int neededStage);

    std::unique_ptr<CalculateWork> _calculateWork;
    VacanciesAccess _vacanciesAccess;
    std::string _professionIconName;
    bool _isRender = false;
    bool _isStale = false;  // the experience changed while the sheet was closed
    bool _isFirstOpenRefresh = true;
    bool _isFirstOpen = true;
    int _playerLevel = 0;
};
