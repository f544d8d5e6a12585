/*
 * Shows one state of a block by switching its groups of widgets and writing their texts and
 * listeners. The methods do not clear each other's groups, so a caller runs AllCloseElements
 * first, then the method that opens a state, then the one that fills it; the two closed states
 * open and fill in a single call. Widget references are tested before use, so a block that lacks
 * some of them still works.
 */
#include "development/ProgressUIModel.h"

#include "core/SelectLanguage.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"

namespace {

void Show(const lp::Ref<lp::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
// Switches the component's whole object, children included. For a GameObject reference the plain
// overload above wins, as C++ prefers a non-template function on an equal match.
template <class C>
void Show(const lp::Ref<C>& component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}
// Old listeners go first because the blocks are rebuilt every second: after ten passes one click
// would otherwise fire ten actions. An empty action leaves the button with no listener.
void Rewire(const lp::Ref<lp::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

}  // namespace

// The name and level lines are closed apart from their group, since ChangesBlockState may open the
// group without them.
void ProgressUIModel::AllCloseElements() {
    Show(_closeImageBlock, false);
    Show(_closeBlock, false);
    Show(_professionName, false);
    Show(_openLevel, false);
    Show(_closeBlockMClass, false);
    Show(_startBlock, false);
    Show(_progressInfoBlock, false);
}

void ProgressUIModel::ProgressInfoBlockState() {
    Show(_progressInfoBlock, true);
    Show(_progressBlock, true);
    Show(_trainingTime, true);
    Show(_GoToButton, true);
    Show(_speedUpButton, true);
    Show(_progressProfessionName, true);
}

void ProgressUIModel::ChangesProgressStruct(float fill, const std::string& time, const std::string& name,
                                            int price) {
    if (_progressBlock) _progressBlock->SetFillAmount(fill);
    if (_trainingTime) _trainingTime->SetText(time);
    if (_progressProfessionName) _progressProfessionName->SetText(name);
    if (_isEducation || !_speedUpButton) return;
    if (lp::GameObject* value = _speedUpButton->gameObject()->Find("Value"))
        if (auto* text = value->GetComponent<lp::Text>()) text->SetText(std::to_string(price));
}

void ProgressUIModel::ChangesGoToButton(std::function<void()> go, std::function<void()> speedUp) {
    Rewire(_GoToButton, std::move(go));
    // Must stay above the next line, which moves speedUp away and would leave nothing dependable
    // to test.
    Show(_speedUpButton, static_cast<bool>(speedUp));
    Rewire(_speedUpButton, std::move(speedUp));
}

void ProgressUIModel::StartState() {
    Show(_startBlock, true);
    Show(_goToPreviewButton, true);
    Show(_startValueText, true);
}

void ProgressUIModel::ChangesGoToPreviewButton(std::function<void()> go, const std::string& name) {
    Rewire(_goToPreviewButton, std::move(go));
    if (_startValueText) _startValueText->SetText(name);
}

void ProgressUIModel::ChangesBlockState(const std::string& name, int level) {
    Show(_closeImageBlock, true);
    Show(_closeBlock, true);
    // An empty name or a level of 0 hides its line, while the lock and the group still show.
    Show(_professionName, !name.empty());
    if (_professionName) _professionName->SetText(name);
    Show(_openLevel, level != 0);
    // The add and refresh run just when the set call reports false, which covers a text built
    // without the "level" variable.
    if (_openLevel && level != 0 && !_openLevel->SetIntVariable("level", level)) {
        _openLevel->AddIntVariable("level", level);
        _openLevel->RefreshString();
    }
}

void ProgressUIModel::ChangesBlockStateMasterClass(std::function<void()> go,
                                                   const std::string& masterClassName,
                                                   const std::string& skillName) {
    Show(_closeBlockMClass, true);
    Show(_closeImageBlock, true);
    Rewire(_goToCloseButton, std::move(go));
    if (_MclassName) _MclassName->SetText(masterClassName);
    if (_skillName) {
        std::string line = lp::Services::Localization().Get(kTable, "progress_learn_skill_first");
        const std::string variable = "{SkillName}";
        const std::string value = std::string("<color=#ff9a1a>") + skillName + "</color>";
        // Replaces the first placeholder with the coloured name: a text such as "First learn
        // {SkillName}!" with Yoga gives "First learn Yoga!". A translation without the placeholder
        // gets the name added at its end, so it is not lost.
        if (auto at = line.find(variable); at != std::string::npos)
            line.replace(at, variable.size(), value);
        else
            line += " " + value;
        _skillName->SetText(line);
    }
}
