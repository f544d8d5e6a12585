// Small pieces the job and vacancy panels share: the texts and pictures they take from a
// vacancy or an employment record, the snackbar, and the widgets their builders make.
#pragma once

#include <string>

#include "core/models/ResponseVacanciesDataModel.h"
#include "core/models/UserHRRecordsModel.h"
#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Vector2.h"

namespace lp {
class Image;
class Text;
class Button;
}  // namespace lp
class LocalizeStringEvent;

namespace jobkit {

inline constexpr const char* kTable = "JobPanel";
inline const std::string kProfessionFolder = "HomeScene/VacanciesPanel/Professions/";
inline const std::string kCompanyFolder = "HomeScene/VacanciesPanel/Company/";

// The pay basis: the vacancy's own minimum salary, else the profession's.
int PayBasis(const ResponseVacanciesDataModel::Data& vacancy);
// The company name in the stored language ("ru", "pt", English otherwise).
std::string CompanyName(const std::string& ru, const std::string& en, const std::string& pt);
// A profession's portrait for the stored appearance; "" when the icon name is not a plain name.
std::string ProfessionIcon(const std::string& professionIconName);
// A business line's picture; "" when the name is not a plain name.
std::string CompanyIcon(const std::string& blineIconName);
// A single-precision value as the device's culture writes it.
std::string Number(float value);
// Whether the player finished a program of the faculty.
bool HasFinishedFaculty(int facultyId);
// Whether the player finished a program that the education catalogue gives this profession.
bool HasFinishedProfession(const std::string& professionAcronym);
// The vacancy's profession needs no education or the player finished its faculty's program.
bool IsVacancyOpen(const ResponseVacanciesDataModel::Data& vacancy);
// Shows the picture on the image when it exists; false (image unchanged) otherwise.
bool ShowPicture(const lp::Ref<lp::Image>& image, const std::string& path);
// Opens the snackbar on the given "SnackbarCanvas" object with an entry of the table; one log line
// when there is none.
void OpenSnackbar(const lp::Ref<lp::GameObject>& snackbarCanvas, const std::string& key,
                  const std::string& table = kTable);

// Widgets of the panels' builders.
inline constexpr lp::Color kCard = lp::Color::FromRgb(0x2B3342);
inline constexpr lp::Color kButton = lp::Color::FromRgb(0x3C7BE0);
inline constexpr lp::Color kSecond = lp::Color::FromRgb(0x59627A);
inline constexpr lp::Color kGreen = lp::Color::FromRgb(0x5FC27E);
inline constexpr lp::Color kRed = lp::Color::FromRgb(0xE5484D);

lp::GameObject* Rect(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                     lp::Vector2 position = {});
lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   lp::Color color, lp::Vector2 position = {});
lp::Text* Label(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                float font, lp::Vector2 position = {});
// A text bound to an entry of "JobPanel" (none bound when the entry is "").
LocalizeStringEvent* JobText(lp::Text* text, const std::string& entry, const std::string& table = kTable);
// A coloured button with a localized "Label".
lp::Button* JobButton(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                      const std::string& entry, lp::Color color, lp::Vector2 position = {});

}  // namespace jobkit
