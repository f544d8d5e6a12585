/*
 * Hooks the opening of the home scene and assembles the developer sheet there in code. Register
 * adds a scene listener that calls Build. Build puts the cheat and probe components on a single
 * tools object, wires them to what it finds in the scene, and makes one button per entry of an
 * action table. A press runs its action and refreshes the results text, which a timer also
 * rewrites so that late answers appear. The closures hold lp::Ref handles and test them before
 * use, because the object behind a handle may be gone by the time a closure runs.
 */
#include "devtools/DeveloperTools.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "career/DECButtonsEvent.h"
#include "core/BuyAnimationController.h"
#include "core/ControllerAnimationMoveElement.h"
#include "core/Global.h"
#include "core/HomePanels.h"
#include "core/IFooterActivityBlock.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "devtools/AchievementCheats.h"
#include "devtools/AddedAssetsPlayerButton.h"
#include "devtools/AssetCheats.h"
#include "devtools/ClickBtnInShop.h"
#include "devtools/Probes.h"
#include "goals/TPLoadTasks.h"
#include "platform/scene/BuildScope.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/JobDictionary.h"
#include "player/Player.h"

namespace DeveloperTools {
namespace {

constexpr int kSortingOrder = 45;
// The tutorial's layer over the home screen: its overlay, arrows and highlighted buttons.
constexpr const char* kTutorialLayer = "LearnGameCanvas";
constexpr const char* kHomePanels = "HomePanels";
constexpr lp::Color kDevColor = lp::Color::FromRgb(0xB0408C);
constexpr lp::Vector2 kRow{960, 100};

// Writes the probes' fields into the results text after every action, and once a second.
class DeveloperResults : public lp::Component {
 public:
    // Set by Build after the component is added; until both fields are set, Refresh does nothing.
    std::function<std::string()> describe;
    lp::Ref<lp::Text> text;

    void Refresh() {
        if (text && describe) text->SetText(describe());
    }
    void Start() override {
        // The first rewrite comes after one second, then one follows each second. Probes that wait
        // for the server finish after their button's own refresh, so this timer is what brings
        // their result onto the sheet.
        InvokeRepeating(1, 1, [this] { Refresh(); });
    }
};

// One row of the table in Build: the button's caption and what a press does.
struct Action {
    std::string label;
    std::function<void()> run;
};

// Wraps a coroutine method as a button action. Each press calls the method anew and hands the
// resulting task to the tool's own StartRoutine, so the tool is the routine's host. A press after
// the tool is gone does nothing.
template <class C>
std::function<void()> Run(C* tool, lp::Task<void> (C::*method)()) {
    return [tool = lp::Ref<C>(tool), method] {
        if (C* host = tool.get()) host->StartRoutine((host->*method)());
    };
}

// The counterpart of Run for plain methods: the call is complete when the action returns, so the
// refresh that follows a press already shows its result.
template <class C>
std::function<void()> Do(C* tool, void (C::*method)()) {
    return [tool = lp::Ref<C>(tool), method] {
        if (tool) (tool.get()->*method)();
    };
}

}  // namespace

void Register() {
    // Once per engine (the program has one; tests make several).
    static std::uint64_t registeredWith = 0;
    // A second call within the same engine stops here. Without this check the listener would be
    // added twice and each opening of the home scene would build two DEV buttons. A new engine has
    // another serial and gets its own listener.
    if (registeredWith == lp::Engine::Current().serial()) return;
    registeredWith = lp::Engine::Current().serial();
    lp::SceneManager::sceneLoaded().AddListener([](const std::string& scene) {
        if (scene == Global::HOME_SCENE) Build();
    });
}

// The order of the steps matters: the tools come first, then the results view that reads them,
// then the action table that calls both, and last the DEV button with the fields that need it.
// Code that uses a tool has to come after its AddComponent.
void Build() {
    // As a scene builder: the fields first, the lifecycle calls once everything is in place.
    lp::BuildScope scope;
    lp::GameObject* canvas = uikit::Canvas(kCanvas, lp::Color::clear(), true);
    // Relies on the kit's canvas having a child named Background.
    canvas->Find("Background")->SetActive(false);
    canvas->GetComponent<lp::Canvas>()->SetSortingOrder(kSortingOrder);

    // The tools, each on the one object as a scene would carry them on buttons.
    lp::GameObject* tools = lp::GameObject::Create(kTools, canvas);
    tools->AddComponent<lp::RectTransform>();
    auto* assets = tools->AddComponent<AddedAssetsPlayerButton>();
    // Has to be set before the dismissal closure below, which copies this handle as its footer.
    assets->_iqScene = lp::FindObjectOfType<IFooterActivityBlock>();
    // The home screen's own job and task panels, not the tutorial's copies.
    lp::GameObject* homePanels = lp::FindObject(kHomePanels);
    if (auto* leave = homePanels ? homePanels->GetComponentInChildren<DECButtonsEvent>(true) : nullptr)
        assets->_decButtonsEvent = [leave = lp::Ref<DECButtonsEvent>(leave), footer = assets->_iqScene] {
            if (!leave) return;
            // The leave popup lives on the job sheet and quits the vacancy it was opened for: the
            // sheet is shown and the vacancy is the current job's.
            if (!leave->gameObject()->activeInHierarchy() && footer) footer->OpenJobPanel();
            // The vacancy id is set before DismissalEmployee is called, since that call works on
            // the vacancy chosen here.
            if (const auto* job = JobDictionary::Instance().CurrentRecord())
                Player::Instance().TMPVacancyId = job->vacancy_id;
            leave->DismissalEmployee();
        };
    // Null when the scene has no tutorial layer; SkipEducationBtn tests for that.
    assets->_layerEducation = lp::FindObject(kTutorialLayer);
    auto* diamonds = tools->AddComponent<TestAddDiamondsPlayer>();
    auto* achievementMoney = tools->AddComponent<AchievementCheats>();
    auto* oneExp = tools->AddComponent<TestAddExpPlayer>();
    auto* jobExp = tools->AddComponent<TestAddExpVacancyPlayer>();
    // Its fields are filled at the very end of Build, because the coins start from the DEV button,
    // which does not exist yet. If no animation is found there, a press of the coin button does
    // nothing.
    auto* coins = tools->AddComponent<ClickBtnInShop>();
    auto* nextTime = tools->AddComponent<GetNextTimeFromServer>();
    auto* mclass = tools->AddComponent<GetAllMclassData>();
    auto* calculate = tools->AddComponent<TestCalculateValue>();
    auto* color = tools->AddComponent<TestColor>();
    auto* convertData = tools->AddComponent<TestConvertData>();
    // A small account answer to parse; its money field, 123 here, is the one the results text
    // prints.
    convertData->fileConvert = R"({"status":1,"data":{"id":1,"uid":"probe","money":123}})";
    auto* convertText = tools->AddComponent<TestConvertText>();
    // Cyrillic letters take two bytes each in UTF-8, so this sample shows whether the probe counts
    // characters or bytes.
    convertText->ConvertTextT = "Путь к успеху начинается здесь";
    auto* convertTime = tools->AddComponent<TestConvertTime>();
    auto* parse = tools->AddComponent<TestDataParse>();
    auto* skills = tools->AddComponent<TestGetUserSkill>();
    // A valid answer without rows: storing it replaces the saved skill trainings with an empty
    // list.
    skills->Text = R"({"status":1,"data":[]})";
    auto* tasks = tools->AddComponent<Test::GetAllTask>();
    // The task probe gets a function instead of the rows themselves, so each press copies the
    // tasks as they are at that moment. The copy is empty while the loader has no TasksData or
    // once it is gone. Without a loader in the home panels the function stays unset.
    if (auto* list = homePanels ? homePanels->GetComponentInChildren<TPLoadTasks>(true) : nullptr)
        tasks->_loadTasks = [list = lp::Ref<TPLoadTasks>(list)] {
            std::vector<ResponseTasksDataModel::Data> rows;
            if (list && list->TasksData)
                for (const auto& [row, task] : *list->TasksData) rows.push_back(task);
            return rows;
        };
    auto* job = tools->AddComponent<Test::GetJobPlayer>();
    auto* measure = tools->AddComponent<Test::TestMoveUIElement>();

    HomePanelShell shell = MakeHomePanelShell(canvas, kSheet);
    lp::GameObject* list = shell.list.get();
    lp::Text* results = uikit::Text("Results", list, {0.5f, 1}, {960, 620}, "", 30);
    results->SetAlignment(lp::TextAlign::UpperLeft);
    auto* resultView = tools->AddComponent<DeveloperResults>();
    resultView->text = results;
    // The handle that the buttons below capture to refresh the text after a press.
    lp::Ref<DeveloperResults> view(resultView);
    // Builds the text anew from the probes' fields at each call, so nothing has to announce a
    // change. The probes write their fields, and only this closure knows how they are laid out. A
    // new probe with a visible result needs both a capture and a line here.
    resultView->describe = [nextTime = lp::Ref<GetNextTimeFromServer>(nextTime),
                            calculate = lp::Ref<TestCalculateValue>(calculate),
                            convertData = lp::Ref<TestConvertData>(convertData),
                            convertText = lp::Ref<TestConvertText>(convertText),
                            convertTime = lp::Ref<TestConvertTime>(convertTime),
                            parse = lp::Ref<TestDataParse>(parse), skills = lp::Ref<TestGetUserSkill>(skills),
                            tasks = lp::Ref<Test::GetAllTask>(tasks)] {
        std::string out;
        if (nextTime) out += "next_tasks_refreshing: " + nextTime->dataTime + "\n";
        if (calculate) out += "LocNoAcronym: " + calculate->Result + "\n";
        // Tests each level in turn: the probe still exists, the text was parsed, and the record
        // has a data part. Before the first press the line is simply left out.
        if (convertData && convertData->classConvert && convertData->classConvert->data)
            out += "parsed money: " + std::to_string(convertData->classConvert->data->money) + "\n";
        if (convertText) out += "first 10: " + convertText->EndConvertTextT + "\n";
        if (convertTime) out += "since " + convertTime->Time + ": " + convertTime->EndTimeValue + "\n";
        // Prints the input text, not the parsed moment; the presence of the line is what tells
        // that parsing succeeded.
        if (parse && parse->_parseData) out += "parsed: " + parse->DataTimes + "\n";
        // Shows at most the first 120 bytes, as stored lists can be long; a shorter or empty value
        // is taken whole.
        if (skills) out += "skills: " + skills->GetValue.substr(0, 120) + "\n";
        if (tasks) out += "tasks: " + std::to_string(tasks->_allTask.size()) + "\n";
        return out;
    };

    // The order here is the order in which the buttons are created, and the position also gives
    // the object name. An entry inserted in the middle therefore renames the buttons after it.
    const std::vector<Action> actions = {
        {"Health to 100", Do(assets, &AddedAssetsPlayerButton::AddPLayerHealth)},
        {"+1000 diamonds", Do(diamonds, &TestAddDiamondsPlayer::AddDiamonds)},
        {"+100000 money (achievements)", Do(achievementMoney, &AchievementCheats::TestAddMoneyAchievemensts)},
        {"+1 experience", Do(oneExp, &TestAddExpPlayer::AddExpPlayer)},
        {"+100 experience", Do(assets, &AddedAssetsPlayerButton::AddExpPlayer)},
        {"Half the next level", Do(assets, &AddedAssetsPlayerButton::SetExpPlayer)},
        {"Next level now", Do(assets, &AddedAssetsPlayerButton::AddPlayerLevel)},
        {"+3000 job experience", Do(jobExp, &TestAddExpVacancyPlayer::AddExpInVacancy)},
        {"Quit the job", Do(assets, &AddedAssetsPlayerButton::Dissmicaljob)},
        {"Education again in 15 s", Do(assets, &AddedAssetsPlayerButton::FastLearnEducation)},
        {"Skip the tutorial", Do(assets, &AddedAssetsPlayerButton::SkipEducationBtn)},
        {"Open the IQ test", Do(assets, &AddedAssetsPlayerButton::OpenIQScene)},
        {"Coins to the counter", Do(coins, &ClickBtnInShop::GetPlayerMoney)},
        {"Money to 0", Do(tasks, &Test::GetAllTask::ChangesMoney)},
        {"Health to 0", Do(tasks, &Test::GetAllTask::ChangesHealth)},
        {"Copy the task list", Do(tasks, &Test::GetAllTask::GetCurrentAllTask)},
        {"Pending job experience (1)", Do(job, &Test::GetJobPlayer::GenerateExp)},
        {"Pending job experience (3)", Do(job, &Test::GetJobPlayer::GenerateExp3Proff)},
        {"Server job (no effect)", Run(job, &Test::GetJobPlayer::GetServerJobPlayer)},
        {"Master classes (no effect)", Run(mclass, &GetAllMclassData::GetMclass)},
        {"Next task refresh", Run(nextTime, &GetNextTimeFromServer::GetNextTimeFromServerM)},
        {"Master classes from the server", Run(skills, &TestGetUserSkill::GetDataServer)},
        {"Store the skill answer", Do(skills, &TestGetUserSkill::Convert)},
        {"Money text (language 1)", Do(calculate, &TestCalculateValue::Calculate)},
        {"Parse an account record", Do(convertData, &TestConvertData::ConvertClass)},
        {"First 10 characters", Do(convertText, &TestConvertText::ConvertText)},
        {"Time since a moment", Do(convertTime, &TestConvertTime::TestTime)},
        {"Parse a moment", Do(parse, &TestDataParse::ParseData)},
        {"Tint the DEV button", Do(color, &TestColor::ChangesImage)},
        {"Measure the DEV button (on/off)",
         [measure = lp::Ref<Test::TestMoveUIElement>(measure)] {
             if (!measure) return;
             // A set myImage means that measuring is on. Clearing the handles makes the
             // component's FixedUpdate return at once, which stops the logging.
             if (measure->myImage) {
                 measure->myImage.reset();
                 measure->myCanvas.reset();
                 return;
             }
             // Looked up by name at the press, because the DEV button is created only after this
             // table. The name must match the one given to that button below.
             lp::GameObject* button = lp::FindObject("DevButton");
             lp::GameObject* root = lp::FindObject(kCanvas);
             // Both handles are set together or not at all, so the test of myImage above is enough
             // to tell on from off.
             if (button && root) {
                 measure->myImage = button->GetComponent<lp::RectTransform>();
                 measure->myCanvas = root->GetComponent<lp::RectTransform>();
             }
         }},
    };
    int index = 0;
    for (const Action& action : actions) {
        // Names run Action0, Action1 and so on, which keeps them distinct even if two captions
        // were equal.
        uikit::Button("Action" + std::to_string(index++), list, {0.5f, 1}, kRow, action.label,
                      [run = action.run, view] {
                          // The action is captured by copy: the table is local to Build and is
                          // gone when the button is pressed. Refresh comes second so that it reads
                          // what the action has just written.
                          run();
                          if (view) view->Refresh();
                      });
    }

    // The header's button.
    lp::Ref<lp::GameObject> panel = shell.panel;
    lp::Ref<SliderPanel> sheet = shell.sheet;
    lp::GameObject* button = uikit::Button(
        "DevButton", canvas, {0.09f, 0.82f}, {130, 80}, "DEV",
        [panel, sheet, view] {
            if (!panel || !sheet) return;
            // The panel is switched on before the sheet is told to open, and the refresh fills the
            // text without waiting for the timer.
            panel->SetActive(true);
            sheet->OpenPanel();
            if (view) view->Refresh();
        },
        kDevColor);
    // Undoes the activation made by the DEV button, once the sheet reports through this event.
    shell.sheet->EndCloseLogic.AddListener([panel] {
        if (panel) panel->SetActive(false);
    });
    // Set here and not beside the other tools, since the image belongs to the button just created.
    color->MainImage = button->GetComponent<lp::Image>();

    // The coin button flies from the DEV button to the money counter, when the scene has both.
    if (auto* bursts = lp::FindObjectOfType<ControllerAnimationMoveElement>())
        coins->_moneyAnimation = bursts->_buyMoneyAnimation;
    coins->_endAnimationPosition = lp::FindObjectOfType<EndAnimationPosition>();
    coins->startAnimation = button;
    coins->Count = 25;
}

}  // namespace DeveloperTools
