#pragma once
// Builds the menu and its sheets on their own canvas ("MenuCanvas", in front of the home panels):
// "MenuSheet", "AccountSheet", "BonusSheet", "RegistrationSheet", "EnterToGameSheet",
// "LanguageSheet", "FeedbackSheet", "LetterOfSupportSheet" and "ExitingTheGameSheet". Each sheet
// object X carries its SliderPanel; its dimmed backdrop is "XBg", its contents sit in "X/Body" and
// its close button (the burger object) is "X/Body/BtnBurger".

#include <string>

namespace lp {
class GameObject;
}
class IFooterActivityBlock;
class Menu;
struct HomePanelContext;

namespace MenuSheets {

inline const std::string kCanvas = "MenuCanvas";
// The menu canvas draws above the home screen's panels; the header's pair draws above it.
inline constexpr int kSortingOrder = 30;
inline const std::string kMenuSheet = "MenuSheet";
inline const std::string kAccountSheet = "AccountSheet";
inline const std::string kBonusSheet = "BonusSheet";
inline const std::string kRegistrationSheet = "RegistrationSheet";
inline const std::string kEnterToGameSheet = "EnterToGameSheet";
inline const std::string kLanguageSheet = "LanguageSheet";
inline const std::string kFeedbackSheet = "FeedbackSheet";
inline const std::string kLetterOfSupportSheet = "LetterOfSupportSheet";
inline const std::string kExitingTheGameSheet = "ExitingTheGameSheet";

// Pictures of the sheets.
inline const std::string kStarOff = "Menu/StarOff";
inline const std::string kStarOn = "Menu/StarOn";
inline const std::string kSendGreen = "Menu/SendGreen";
inline const std::string kSendOrange = "Menu/SendOrange";
inline const std::string kSendLetter = "Menu/SendLetter";
inline const std::string kCharacterGood = "Menu/CharacterGood";
inline const std::string kCharacterBad = "Menu/CharacterBad";
inline const std::string kLanguageOff = "Menu/LanguageOff";
inline const std::string kLanguageOn = "Menu/LanguageOn";
inline const std::string kMenuIcon = "Menu/Burger";
inline const std::string kCloseIcon = "Menu/Close";
inline const std::string kBonusDiamond = "Menu/BonusDiamond";

// The header's pair: the burger button "MenuButton" that opens the menu and "MenuCloseButton"
// that closes it, in the same place under `header`, each on a layer above the menu canvas.
struct ButtonPair {
    lp::GameObject* open = nullptr;
    lp::GameObject* close = nullptr;
};
ButtonPair BuildHeaderButtons(lp::GameObject* header, float x, float y, float side);

// The canvas with every sheet, the menu bound to the pair (both must carry a Button). The footer,
// when there is one, closes its progress panel as the menu opens.
Menu* Build(ButtonPair pair, IFooterActivityBlock* footer);

// The home scene's menu builder: the header's pair when the home has one (each given a Button
// when it has none, and lifted above the menu canvas), else a pair of its own on a small canvas
// "MenuHeader" at the top left.
void BuildForHome(const HomePanelContext& context);

}  // namespace MenuSheets
