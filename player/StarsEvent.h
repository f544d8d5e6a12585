#pragma once
// The rating sheet's star row: the chosen number of stars lights that many stars and sets the
// send button, its caption and the sheet's character to the good (five) or the bad mood.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

class StarsEvent : public lp::Component {
 public:
    static constexpr int kAllStars = 5;

    std::vector<lp::Ref<lp::Image>> _stars;
    std::string _defaultStar;
    std::string _activeStar;
    std::string _greenBtn;
    std::string _orangeBtn;
    lp::Ref<lp::GameObject> _buttonSend;
    lp::Ref<lp::GameObject> _titleButtonGood;
    lp::Ref<lp::GameObject> _titleButtonBad;
    std::string _man_girld_good;
    std::string _man_girld_bad;
    lp::Ref<lp::Image> _contentBgManGirld;
    int _selectedNumberStar = 0;

    void Awake() override;
    // n from 1 to 5.
    void SelectStar(int n);
};
