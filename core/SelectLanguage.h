#pragma once

#include "core/Language.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

#include <string>

// The language buttons, and the picker of a text among its Russian, English and Portuguese forms.
class SelectLanguage : public lp::Component {
 public:
    // The same stored entry that Language reads at start.
    static inline const std::string& LocAcronym = Language::LocAcronym;

    // Set in the scene: the three button images and the pictures of a normal and a highlighted one.
    lp::Ref<lp::Image> _btnRu;
    lp::Ref<lp::Image> _btnEn;
    lp::Ref<lp::Image> _btnPt;
    std::string _defaultBg;
    std::string _activeBg;

    // en for "en", pt for "pt", ru for "ru", for no stored code and for any other.
    static std::string GetLocText(const std::string& ru, const std::string& en, const std::string& pt);

    // The action of the language buttons: highlights, selects and stores the code.
    void ChangeLanguage(const std::string& lang);
    // The stored code, else the one of the system language, through ChangeLanguage.
    void InitLoc();
    void SetActiveBackground(const std::string& lang);

    void Start() override { InitLoc(); }
};
