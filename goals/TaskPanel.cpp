/*
 * Builds the task panel's objects in code and wires their components together. BuildTaskPanel
 * makes the header and the two messages, then gives TPLoadTasks a factory that makes rows on
 * request. Last it joins header, logic and loader: the header asks the logic for a cycle, and the
 * logic loads the list and steps the header's timer. Button callbacks hold Refs and test them, so
 * a tap does nothing once its target is gone.
 */
#include "goals/TaskPanel.h"

#include "core/HomePanelRegistry.h"
#include "core/LocalizeStringEvent.h"
#include "core/RegVizitComponents.h"
#include "core/UiKit.h"
#include "goals/HideContent.h"
#include "goals/TPButtonsEvent.h"
#include "goals/TPControlChildrenRow.h"
#include "goals/TPLoadTasks.h"
#include "goals/TaskConst.h"
#include "goals/TaskHeaderButtonsEvent.h"
#include "goals/TaskLogic.h"
#include "goals/TaskMainView.h"
#include "goals/TaskMarker.h"
#include "goals/TaskTemplate.h"
#include "platform/scene/BuildScope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ChangesActiveTaskView.h"
#include "player/HandlerOpenAssetsBlock.h"

namespace {

const std::string& kTable = TaskConst::Table;
// The footer's task button (the home frame tags each feature button with its acronym).
constexpr const char* kTaskButtonTag = "scene_job_tasks";
constexpr lp::Vector2 kRowSize{1000, 230};
constexpr lp::Color kDrawer = lp::Color::FromRgb(0x36405A);

lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   const std::string& sprite, lp::Vector2 position = {}) {
    lp::Image* image = uikit::Image(name, parent, anchor, size, lp::Color::white(), position);
    uikit::ShowPicture(image, sprite);
    // Pictures take no taps, so an icon or arrow lying on a button leaves the tap to that button.
    image->SetRaycastTarget(false);
    return image;
}

lp::Text* Value(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                lp::Vector2 position = {}) {
    return uikit::Text(name, parent, anchor, size, "", 30, uikit::kLightText, position);
}

// One reward line of the details: its picture and value.
void RewardLine(lp::GameObject* details, const std::string& name, const std::string& sprite,
                const std::string& valueName, float x) {
    // The callers place the lines at x 150, 420 and 690, which is 270 apart; at a width of 220
    // that leaves 50 between neighbours. Each value has its own name, so it can be told apart from
    // the others in the row.
    lp::GameObject* line = uikit::Rect(name, details, {0.0f, 0.5f}, {220, 60}, {x, 0});
    Picture("Icon", line, {0.0f, 0.5f}, {48, 48}, sprite, {30, 0});
    Value(valueName, line, {0.0f, 0.5f}, {150, 60}, {140, 0});
}

// An empty task row with the children the list fills; its buttons start as an available task's.
lp::GameObject* MakeRow(lp::GameObject* parent, const std::string& name, const lp::Ref<lp::GameObject>& list,
                        const lp::Ref<RegVizitTask>& visits) {
    // Rows are made while the game runs: their components wake once their fields are set.
    lp::BuildScope scope;
    // The scope lasts until the function returns, so the fields set at the very end, such as those
    // of TPButtonsEvent, are in place before the row's components wake.
    lp::GameObject* row = uikit::Image(name, parent, {0.5f, 1.0f}, kRowSize, uikit::kPanel)->gameObject();
    row->AddComponent<TaskTemplate>();
    row->AddComponent<lp::CanvasGroup>();
    Picture("StatusIcon", row, {0.0f, 1.0f}, {120, 120}, "", {90, -80});
    uikit::LocalizedText("Name", row, {0.0f, 1.0f}, {560, 60}, "", "", 34, uikit::kLightText, {460, -50});
    lp::GameObject* timeIcon =
        Picture("TimeIcon", row, {0.0f, 1.0f}, {40, 40}, "HomeScene/TaskPanel/timer", {200, -115})
            ->gameObject();
    // Kept in a variable because the unit words become its children and TPButtonsEvent is given it
    // further down.
    lp::Text* timeValue = Value("TimeValue", row, {0.0f, 1.0f}, {420, 50}, {440, -115});
    // The unit words the timer text is made with; the words themselves are not drawn.
    for (const char* unit : {"hours", "minutes", "seconds"})
        uikit::LocalizedText(unit, timeValue->gameObject(), {0.5f, 0.5f}, {1, 1}, kTable, unit, 1,
                             lp::Color::clear());

    // The rewards' drawer: a tray of its own that slides out under the row, its lines inside it.
    lp::Image* tray = uikit::Image("DetailBlock", row, {0.5f, 0.0f}, {960, 80}, kDrawer, {0, 40});
    // The tray lies along the row's foot, where BtnRow sits as well (both at y 40), and takes no
    // taps there.
    tray->SetRaycastTarget(false);
    lp::GameObject* details = tray->gameObject();
    RewardLine(details, "XP", "HomeScene/TaskPanel/xp", "XpValue", 150);
    RewardLine(details, "Money", "HomeScene/TaskPanel/money", "MoneyValue", 420);
    RewardLine(details, "Diamonds", "HomeScene/TaskPanel/diamonds", "DiamondsValue", 690);
    // The drawer starts closed; the arrows below are set to match.
    details->SetActive(false);

    lp::GameObject* buttons = uikit::Rect("Buttons", row, {1.0f, 0.5f}, {260, 200}, {-150, 10});
    // Start and GetPresent share the same place and size, so at most one of them should be active
    // at a time. Start is the one left active here.
    lp::GameObject* start =
        uikit::LocalizedButton("Start", buttons, {0.5f, 0.5f}, {240, 80}, kTable, "start", [visits] {
            if (visits) visits->scene_button_begin();
        });
    lp::GameObject* claim = uikit::LocalizedButton(
        "GetPresent", buttons, {0.5f, 0.5f}, {240, 80}, kTable, "get_present",
        [visits] {
            if (visits) visits->scene_button_collect();
        },
        uikit::kMoney);
    claim->SetActive(false);
    lp::GameObject* speedUp = uikit::LocalizedButton("SpeedTime", buttons, {0.5f, 0.0f}, {240, 70}, kTable,
                                                     "speed_up", [] {}, uikit::kSecondButton, {0, 40});
    speedUp->SetActive(false);

    // A clear image 80 by 60 gives the toggle an area to tap, since the arrows drawn on it take no
    // taps themselves.
    lp::GameObject* btnRow =
        uikit::Image("BtnRow", row, {0.0f, 0.0f}, {80, 60}, lp::Color::clear(), {200, 40})->gameObject();
    auto* toggle = btnRow->AddComponent<TPControlChildrenRow>();
    toggle->_contentParent = list;
    toggle->_detailBlock = details;
    toggle->_downArrow =
        Picture("Down", btnRow, {0.5f, 0.5f}, {48, 48}, "HomeScene/TaskPanel/arrow_down")->gameObject();
    lp::GameObject* up =
        Picture("Up", btnRow, {0.5f, 0.5f}, {48, 48}, "HomeScene/TaskPanel/arrow_up")->gameObject();
    // Only the down arrow shows while the drawer is closed. Change this together with the drawer's
    // own starting state, or the arrow points the wrong way until the first toggle.
    up->SetActive(false);
    toggle->_upArrow = up;
    lp::Ref<TPControlChildrenRow> toggleRef = toggle;
    btnRow->AddComponent<lp::Button>()->onClick.AddListener([toggleRef] {
        if (toggleRef) toggleRef->ControlChildrenRow();
    });

    // The row's buttons serve two users: the callbacks above report the visits, and TPButtonsEvent
    // receives the same Button objects here. Removing a callback therefore drops only the report.
    auto* events = row->AddComponent<TPButtonsEvent>();
    events->_startButton = start->GetComponent<lp::Button>();
    events->_getPresentButton = claim->GetComponent<lp::Button>();
    events->_speedUpButton = speedUp->GetComponent<lp::Button>();
    events->_btnRow = btnRow;
    events->_timeIcon = timeIcon;
    events->_timeValue = timeValue;
    return row;
}

// The header: the job tab, the countdown to new tasks and the paid refresh.
TaskMainView* BuildHeader(lp::GameObject* list, const HomePanelContext& context) {
    lp::GameObject* header = uikit::Rect("TaskHeader", list, {0.5f, 1.0f}, {1000, 220});
    uikit::LocalizedText("Title", header, {0.0f, 1.0f}, {500, 70}, kTable, "tasks_title", 48,
                         uikit::kLightText, {260, -45})
        ->GetComponent<lp::Text>()
        ->SetBold(true);
    auto* tab = header->AddComponent<TaskHeaderButtonsEvent>();
    // The footer may be empty; TaskHeaderButtonsEvent tests it at the tap.
    tab->_footerActivityBlock = context.home.footer;
    lp::Ref<TaskHeaderButtonsEvent> tabRef = tab;
    uikit::LocalizedButton("JobTab", header, {1.0f, 1.0f}, {240, 80}, kTable, "to_job",
                           [tabRef] {
                               if (tabRef) tabRef->OpenTaskPanel();
                           },
                           uikit::kSecondButton, {-130, -45});
    uikit::LocalizedText("NextRefresh", header, {0.0f, 0.0f}, {440, 60}, kTable, "next_refresh", 30,
                         uikit::kMutedText, {240, 55});
    lp::Text* timer = Value("Timer", header, {0.0f, 0.0f}, {260, 60}, {590, 55});
    // The callback is empty because TaskMainView::Awake adds the real listener, which opens the
    // confirmation.
    lp::GameObject* refresh =
        uikit::LocalizedButton("RefreshTaskButton", header, {1.0f, 0.0f}, {240, 80}, kTable, "refresh_tasks",
                               [] {}, uikit::kButton, {-130, 55});
    Picture("Icon", refresh, {0.0f, 0.5f}, {44, 44}, "HomeScene/TaskPanel/refresh", {30, 0});
    // The caption right of the icon.
    if (lp::GameObject* label = refresh->Find("Label")) {
        // Measured from the centres, the icon covers 8 to 52 of the button's 240 and the narrowed
        // caption 55 to 235, so the two do not meet. Moving or widening one means adjusting the
        // other.
        label->GetComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {180, 80}, {25, 0});
        label->GetComponent<lp::Text>()->SetFontSize(34);
    }
    // TaskMainView::Awake returns early if it has no button, so RefreshTaskButton must be set
    // before the component wakes; otherwise taps on it do nothing.
    auto* view = header->AddComponent<TaskMainView>();
    view->Timer = timer;
    view->RefreshTaskButton = refresh->GetComponent<lp::Button>();
    view->_panel = context.shell.panel;
    // The view is returned without its loader and logic, which do not exist yet; BuildTaskPanel
    // sets both.
    return view;
}

// The message that another task runs, over the sheet.
lp::GameObject* BuildInProgressMessage(lp::GameObject* parent) {
    lp::GameObject* message =
        uikit::Image("TaskInProgress", parent, {0.5f, 0.5f}, {820, 380}, uikit::kPanel)->gameObject();
    uikit::LocalizedText("Text", message, {0.5f, 1.0f}, {760, 160}, kTable, "task_in_progress", 36,
                         uikit::kLightText, {0, -110});
    lp::Ref<lp::GameObject> self = message;
    // Closing hides the message and does not destroy it, so the single copy can be shown again.
    uikit::LocalizedButton("CloseButton", message, {0.5f, 0.0f}, {280, 80}, kTable, "close",
                           [self] {
                               if (self) self->SetActive(false);
                           },
                           uikit::kButton, {0, 70});
    message->SetActive(false);
    return message;
}

lp::Ref<SliderPanel> SheetUnder(lp::GameObject* root, std::string_view path) {
    // A missing root is passed on as a null panel, so FindHomePanelShell has to accept null.
    lp::GameObject* panel = root ? root->Find(path) : nullptr;
    return FindHomePanelShell(panel).sheet;
}

// The home scene's switches that put the list in front of or behind the other sheets.
void LinkFrontAndBack(const HomePanelContext& context, TPLoadTasks* loader) {
    lp::Ref<TPLoadTasks> loaderRef = loader;
    // The scene is searched once, during the build, so these objects must exist by then. Without a
    // ChangesActiveTaskView nothing is linked, not even the handler, which needs the view.
    if (auto* view = lp::FindObjectOfType<ChangesActiveTaskView>()) {
        view->_taskSheet = context.shell.sheet;
        view->_healthSheet = context.home.Shell(HomePanelNames::HealingPanel).sheet;
        view->_shopSheet = context.home.Shell(HomePanelNames::ShopPanel).sheet;
        view->_notEnoughDiamondsSheet =
            SheetUnder(lp::FindObject("LinkPopupNoPlayerResource"), "MainNotEnoughDiamondsPopupWindow");
        if (lp::GameObject* modals = lp::FindObject("HomeModals"))
            if (lp::GameObject* help = modals->Find("HelpModal"))
                view->_helpPanel = help->GetComponent<lp::CanvasGroup>();
        // The view gets a function instead of the loader itself, so it can move the list forward
        // or back without knowing TPLoadTasks.
        view->_changesActiveTask = [loaderRef](bool front) {
            if (loaderRef) loaderRef->ChangesActiveTask(front);
        };
        if (auto* handler = lp::FindObjectOfType<HandlerOpenAssetsBlock>()) {
            handler->_changesActiveTaskView = view;
            handler->_taskPanel = context.shell.panel;
        }
    }
}

void BuildBadge(const HomePanelContext& context) {
    // Without a footer there is nothing to carry the badge; the rest of the panel works without
    // it.
    if (!context.home.footer) return;
    lp::GameObject* badge =
        uikit::Rect("TaskMarker", context.home.footer->gameObject(), {1.0f, 1.0f}, {44, 44}, {-10, -10});
    auto* marker = badge->AddComponent<TaskMarker>();
    marker->_buttonTag = kTaskButtonTag;
    lp::GameObject* main =
        Picture("Badge", badge, {0.5f, 0.5f}, {44, 44}, "HomeScene/TaskPanel/badge")->gameObject();
    // MainMarker is the inner picture, not the object that carries TaskMarker. Hiding it at 0
    // therefore leaves the marker active, and its Update can show the badge again when the count
    // rises. The number is a child of the picture and disappears with it.
    marker->MainMarker = main;
    marker->_countText = uikit::Text("Count", main, {0.5f, 0.5f}, {44, 44}, "", 24);
}

}  // namespace

void BuildTaskPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    lp::GameObject* panel = context.shell.panel.get();
    // Leaves before anything is made, so a learning context or an incomplete shell gets no header,
    // no rows and no badge.
    if (list == nullptr || panel == nullptr || context.isLearn) return;

    // The panel draws on its own canvas, so it can go in front of the other sheets or behind them.
    auto* canvas = panel->AddComponent<lp::Canvas>();
    canvas->SetOverrideSorting(true);
    // The panel starts in front. The loader is given this canvas below, for its later moves to the
    // front or back.
    canvas->SetSortingOrder(TPLoadTasks::kFrontOrder);

    // Built first because the loader's siblings need it: HideContent takes its object, and the
    // logic takes its view.
    TaskMainView* header = BuildHeader(list, context);
    lp::Text* noContent = uikit::LocalizedText("NoContent", list, {0.5f, 1.0f}, {960, 160}, kTable,
                                               "no_tasks", 34, uikit::kMutedText)
                              ->GetComponent<lp::Text>();
    noContent->gameObject()->SetActive(false);
    // The message goes on the shell's body if there is one, otherwise on the panel itself.
    lp::GameObject* over = context.shell.body ? context.shell.body.get() : panel;
    lp::GameObject* inProgress = BuildInProgressMessage(over);

    auto* loader = list->AddComponent<TPLoadTasks>();
    loader->_contentParent = list;
    loader->_noContent = noContent->gameObject();
    loader->_canvas = canvas;
    loader->_taskInProgress = inProgress;
    lp::Ref<lp::GameObject> listRef = list;
    // The panel is always built: its rows' buttons report the visits.
    auto* visits = panel->AddComponent<RegVizitTask>();
    visits->_isNotUsing = true;
    // The loader makes its rows through this function and so needs no knowledge of their layout.
    // It captures Refs, not raw pointers, because it is kept and called long after this build has
    // returned.
    loader->_rowTemplate = [listRef, visitsRef = lp::Ref<RegVizitTask>(visits)](lp::GameObject* parent,
                                                                                const std::string& name) {
        return MakeRow(parent, name, listRef, visitsRef);
    };
    panel->AddComponent<HideContent>()->_taskContent = header->gameObject();

    // These links close the circle between header, loader and logic. Each is tested before use, so
    // a forgotten one gives no error: without _taskLogic, for instance, the countdown would run
    // out and no refresh would follow.
    header->_loadTasks = loader;
    auto* logic = list->AddComponent<TaskLogic>();
    logic->_loadTasks = loader;
    logic->_taskMainView = header;
    header->_taskLogic = logic;

    LinkFrontAndBack(context, loader);
    BuildBadge(context);
}
