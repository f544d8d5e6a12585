// The rating sheet's list: the server's ranking of the active players, one entry per player with
// his place, and the player's own entry repeated in two fixed rows at the top and the bottom of
// the sheet (his local data with a "not in the list" mark when the ranking lacks him).
#pragma once

#include <string>
#include <vector>

#include "core/models/RatingDataModel.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace lp {
class GameObject;
}
class RatingGuestProfile;

class RPLoadRatingData : public lp::Component {
 public:
    static constexpr int NOT_IN_LIST_PLACE = 1000;
    static constexpr const char* ENTRY_TAG = "rating_template";

    lp::Ref<lp::GameObject> _template;
    lp::Ref<lp::GameObject> _content;
    lp::Color _bgFirstPlace;
    lp::Color _bgSecondPlace;
    lp::Color _bgSecondPlaceActive;
    lp::Color _bgDefaultPlace;
    lp::Ref<lp::GameObject> _playerNot100PositionInRatingGameObj;
    lp::Ref<lp::GameObject> _playerTopInRatingGameObj;
    lp::Ref<lp::GameObject> _playerFooterInRatingGameObj;
    // The guest profile sheet, closed with the rating.
    lp::Ref<RatingGuestProfile> _guestProfile;

    // Each showing of the sheet reloads the list.
    void OnEnable() override;
    void OnDisable() override;

    // Loads the ranking and builds the list; an answer older than the latest load is dropped.
    void LoadRatingData();
    // Builds the list from a ranking (status 1 with entries); false when it has none.
    bool RenderRating(const RatingDataModel& answer);
    void RenderPlayerRating(lp::GameObject* entry, const RatingDataModel::Data& data, int place,
                            bool remember);
    void SetPlayerDataInTemplate(const RatingDataModel::Data& data, int place);
    static RatingDataModel::Data CreatePLayerData();
    void DelOldElement();

    const std::vector<lp::Ref<lp::GameObject>>& Entries() const { return _entries; }
    // The list's entry of the player himself; empty when the ranking lacks him.
    const lp::Ref<lp::GameObject>& OwnEntry() const { return _ownEntry; }

 private:
    lp::Routine Load(int number);

    std::string _ownNickname;
    std::vector<lp::Ref<lp::GameObject>> _entries;
    lp::Ref<lp::GameObject> _ownEntry;
    int _loadNumber = 0;
};

// Shows each fixed own row only while the player's own entry is scrolled past it.
class ControlTopAndFooterTemplate : public lp::Component {
 public:
    lp::Ref<RPLoadRatingData> _list;
    lp::Ref<lp::GameObject> _top;
    lp::Ref<lp::GameObject> _footer;

    void Update() override { Test(); }
    void Test();
};

// Fills the bottom own row from the device's data when the home screen starts, before any load.
class FooterPosition : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _footerTemplateRating;

    void Start() override;
};

// The flag picture of the device language: "en" the United States, "pt" Portugal, else Russia.
std::string RatingFlagOfLanguage(const std::string& language);
