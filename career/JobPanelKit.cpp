/*
 * Turns vacancy and education data into the names, picture paths and yes-or-no answers the job
 * panels show, and builds their widgets. The functions keep no state: each call reads the stored
 * preferences or EducationDirectory afresh, so a panel shows a new language or appearance only
 * when it asks again. The icon functions answer "" for a name they refuse, and ShowPicture takes
 * that as no picture, so their results can be passed straight on.
 */
#include "career/JobPanelKit.h"

#include "core/LocalizeStringEvent.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Snackbar.h"
#include "core/UiKit.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"
#include "player/EducationDirectory.h"
#include "player/PlayerConst.h"

namespace jobkit {

namespace {

// A name that server data puts into a picture path: no folders, no parent steps.
bool PlainName(const std::string& name) {
    // The ".." test matches anywhere in the name, so "a..b" is refused as well as "../b". An empty
    // name is refused too, since it would leave a gap in the path.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

int PayBasis(const ResponseVacanciesDataModel::Data& vacancy) {
    // Zero stands for no salary of its own: 0 and 500 give 500, while 800 and 500 give 800.
    return vacancy.vacancy_min_salary != 0 ? vacancy.vacancy_min_salary : vacancy.profession_min_salary;
}

std::string CompanyName(const std::string& ru, const std::string& en, const std::string& pt) {
    const std::string language = PlayerPrefsSafe::GetString("Language");
    if (language == "ru") return ru;
    if (language == "pt") return pt;
    return en;
}

std::string ProfessionIcon(const std::string& professionIconName) {
    const std::string image = PlayerPrefsSafe::GetString(PlayerConst::CHARACTER_IMAGE_NAME);
    // Both parts are checked, since either one could lead out of the folder. With "cook" and "a1"
    // the path ends in "Professions/cook/a1_icon".
    if (!PlainName(professionIconName) || !PlainName(image)) return "";
    return kProfessionFolder + professionIconName + "/" + image + "_icon";
}

std::string CompanyIcon(const std::string& blineIconName) {
    return PlainName(blineIconName) ? kCompanyFolder + blineIconName : "";
}

std::string Number(float value) { return lp::Culture::Current().FormatFloat(value); }

bool HasFinishedFaculty(int facultyId) {
    const auto& programs = EducationDirectory::Instance().UserEducationData;
    // A null table counts as nothing finished, so a vacancy that needs a faculty stays closed
    // until the table is there.
    if (!programs) return false;
    for (const auto& [id, program] : *programs)
        if (program.efaculty_id == facultyId && program.is_training_end()) return true;
    return false;
}

bool HasFinishedProfession(const std::string& professionAcronym) {
    const auto& directory = EducationDirectory::Instance();
    if (!directory.UserEducationData) return false;
    for (const auto& [id, program] : *directory.UserEducationData) {
        if (!program.is_training_end()) continue;
        // The profession is kept in the catalogue, so the player's program is matched to its row
        // by eprogram_id; one without a row is passed over.
        const auto* row = directory.EducationData.Find(program.eprogram_id);
        if (row != nullptr && row->profession_acronym == professionAcronym) return true;
    }
    return false;
}

bool IsVacancyOpen(const ResponseVacanciesDataModel::Data& vacancy) {
    return vacancy.efaculty_id <= 0 || HasFinishedFaculty(vacancy.efaculty_id);
}

bool ShowPicture(const lp::Ref<lp::Image>& image, const std::string& path) {
    if (!image || path.empty() || !lp::Resources::SpriteExists(path)) return false;
    image->SetSprite(path);
    // White replaces the colour the image was built with, which would otherwise tint the sprite.
    image->SetColor(lp::Color::white());
    return true;
}

void OpenSnackbar(const lp::Ref<lp::GameObject>& snackbarCanvas, const std::string& key,
                  const std::string& table) {
    ::Snackbar* snackbar = snackbarCanvas ? snackbarCanvas->GetComponent<::Snackbar>() : nullptr;
    if (snackbar == nullptr) {
        lp::Log::Info("No snackbar for " + key);
        return;
    }
    snackbar->OpenSnackbar("", key, table);
}

lp::GameObject* Rect(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                     lp::Vector2 position) {
    return uikit::Rect(name, parent, anchor, size, position);
}

lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   lp::Color color, lp::Vector2 position) {
    return uikit::Image(name, parent, anchor, size, color, position);
}

lp::Text* Label(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                float font, lp::Vector2 position) {
    auto* text = Rect(name, parent, anchor, size, position)->AddComponent<lp::Text>("");
    text->SetFontSize(font);
    // In JobButton the label lies over the whole button, so it must not catch the touches meant
    // for the button.
    text->SetRaycastTarget(false);
    return text;
}

LocalizeStringEvent* JobText(lp::Text* text, const std::string& entry, const std::string& table) {
    auto* localized = text->gameObject()->AddComponent<LocalizeStringEvent>();
    localized->SetTarget(text);
    // With no entry the component is still added and returned, so the caller can bind one later.
    if (!entry.empty()) localized->SetEntry(table, entry);
    return localized;
}

lp::Button* JobButton(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                      const std::string& entry, lp::Color color, lp::Vector2 position) {
    lp::GameObject* object = Picture(name, parent, anchor, size, color, position)->gameObject();
    auto* button = object->AddComponent<lp::Button>();
    JobText(Label("Label", object, {0.5f, 0.5f}, size, 28), entry);
    return button;
}

}  // namespace jobkit
