#pragma once
// The smallest developer cheats: diamonds, one point of experience, profession experience.

#include "platform/scene/Component.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerLinks.h"

class TestAddDiamondsPlayer : public lp::Component {
 public:
    void AddDiamonds() { PlayerAssetManagement::Instance().AddDiamonds(1000, true); }
};

class TestAddExpPlayer : public lp::Component {
 public:
    void AddExpPlayer() { PlayerAssetManagement::Instance().AddExperience(1, true, false); }
};

// Experience for the profession of the current job; nothing without a job or a profession
// service in the scene.
class TestAddExpVacancyPlayer : public lp::Component {
 public:
    int CountAddExpInVacancy = 3000;

    void AddExpInVacancy() {
        if (const auto* job = JobDictionary::Instance().CurrentRecord())
            PlayerLinks::Get().AddExpProfession(job->profession_id, CountAddExpInVacancy);
    }
};
