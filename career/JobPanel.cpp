/*
 * Builds the content of the job panel in code and wires its parts together. BuildJobPanel makes
 * the leave-job popup first, since the header's button needs it, then the header, the empty
 * qualification ladder with its helpers and the experience service, and ends with the footer badge
 * and the quest guidance. The ladder is handed MakeRow as a function, so its rows can be made
 * later. Components refer to each other through Ref fields. Object names matter, because
 * BuildGuidance finds two buttons by path.
 */
#include "career/JobPanel.h"

#include "career/DECButtonsEvent.h"
#include "career/HelpJobQuests.h"
#include "career/HelpVacancyQuests.h"
#include "career/JobExpManager.h"
#include "career/JobPanelButtons.h"
#include "career/JobPanelKit.h"
#include "career/JobRenderHeaderQualifications.h"
#include "career/JobRenderQualifications.h"
#include "career/MarkerWork.h"
#include "career/QualificationModel.h"
#include "career/RenderWorkData.h"
#include "core/HomePanelRegistry.h"
#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/RegVizitComponents.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/AccessCovers.h"
#include "player/JobQualificationManager.h"

using namespace jobkit;

namespace {

// The footer's work button (the home frame tags each feature button with its acronym).
constexpr const char* kWorkButtonTag = "scene_job";
inline const std::string kTasksTag = "scene_job_tasks";

lp::GameObject* Mark(const std::string& name, lp::GameObject* parent, lp::Vector2 position) {
    lp::GameObject* mark = Picture(name, parent, {0.0f, 1.0f}, {24, 24}, kGreen, position)->gameObject();
    mark->SetActive(false);
    return mark;
}

QualificationModel* MakeRow(lp::GameObject* parent, const std::string& name) {
    // Read before the row is added, so the first row gets 0. The step of 265 leaves 15 between
    // rows 250 high: rows 0, 1 and 2 lie at -135, -400 and -665. Any other child of the parent
    // would push later rows down one place.
    const int index = parent->childCount();
    lp::GameObject* object =
        Picture(name, parent, {0.5f, 1.0f}, {900, 250}, kCard, {0, -135.0f - 265.0f * index})->gameObject();
    object->SetTag(JobRenderQualifications::TEST_WORK_TAG);
    object->SetActive(false);
    auto* row = object->AddComponent<QualificationModel>();
    // PositionName and the Value under AssetsActive/Money are not stored in a field of the row
    // here, unlike the progress texts; other code can reach them only through the object tree,
    // where their names and nesting count.
    JobText(Label("PositionName", object, {0.0f, 1.0f}, {520, 50}, 34, {290, -40}), "");
    lp::GameObject* assets = Rect("AssetsActive", object, {1.0f, 1.0f}, {240, 50}, {-140, -40});
    lp::GameObject* money = Picture("Money", assets, {0.0f, 0.5f}, {16, 40}, kGreen, {10, 0})->gameObject();
    Label("Value", money, {0.0f, 0.5f}, {200, 50}, 28, {110, 0});
    row->FullExpProgressImage = Mark("FullExpProgressImage", object, {30, -110});
    row->ExpProgress = Label("ExpProgress", object, {0.0f, 1.0f}, {420, 40}, 26, {260, -110});
    // Has no click handler yet; JobButtonEventGoTo::AddedGoToExpProfession sets it for the row, as
    // AddedGoToEducationButton does for the education button below.
    row->GoToGetExpPanelButton = JobButton("GoToGetExpPanelButton", object, {1.0f, 1.0f}, {220, 56},
                                           "go_to_tasks", kSecond, {-380, -110});
    // The tasks' way from a rung honours their access row as the footer's button does.
    accesscovers::Add(row->GoToGetExpPanelButton->gameObject(), kTasksTag);
    lp::GameObject* offline =
        Label("NotInternetExpBlock", object, {1.0f, 1.0f}, {160, 40}, 22, {-140, -110})->gameObject();
    JobText(offline->GetComponent<lp::Text>(), "no_internet");
    offline->SetActive(false);
    row->NotInternetExpBlock = offline;
    row->FullEProgressImage = Mark("FullEProgressImage", object, {30, -170});
    row->EducationProgress =
        JobText(Label("EducationProgress", object, {0.0f, 1.0f}, {420, 40}, 26, {260, -170}), "");
    row->GoToEductionPanelButton = JobButton("GoToEductionPanelButton", object, {1.0f, 1.0f}, {220, 56},
                                             "go_to_education", kSecond, {-380, -170});
    // Has the same place and size as SelectTitleBlock below, so only one of the two should be
    // visible at a time; the title starts hidden.
    row->SelectQualificationButton = JobButton("SelectQualificationButton", object, {1.0f, 0.0f}, {200, 60},
                                               "select", kButton, {-120, 45});
    lp::GameObject* chosen =
        Label("SelectTitleBlock", object, {1.0f, 0.0f}, {200, 60}, 28, {-120, 45})->gameObject();
    JobText(chosen->GetComponent<lp::Text>(), "selected");
    chosen->SetActive(false);
    row->SelectTitleBlock = chosen;
    return row;
}

lp::Ref<OpenPopupAnimation> BuildLeaveJobPopup(lp::GameObject* parent, const HomePanelContext& context) {
    lp::GameObject* popup =
        Picture("DismissalEmployeeConfirmModal", parent, {0.5f, 0.5f}, {800, 560}, kCard)->gameObject();
    // Comes before the lookup of OpenPopupAnimation: no AddComponent call in this function adds
    // that component, and both the close button and DECButtonsEvent are given it.
    uikit::MakeModal(popup);
    auto* fade = popup->GetComponent<OpenPopupAnimation>();
    // The popup is always there (it fades): its visit is reported by the opening button.
    popup->AddComponent<RegVizitConfirmation>()->_isNotUsing = true;
    JobText(Label("Text", popup, {0.5f, 1.0f}, {740, 100}, 32, {0, -70}), "leave_job_text");
    auto* render = popup->AddComponent<RenderDEData>();
    render->_popup = fade;
    render->_companyImage =
        Picture("CompanyIcon", popup, {0.5f, 0.5f}, {160, 160}, lp::Color::clear(), {0, 40});
    render->_companyName = Label("CompanyName", popup, {0.5f, 0.5f}, {740, 50}, 32, {0, -80});
    auto* leave = popup->AddComponent<DECButtonsEvent>();
    leave->_footerActivityBlock = context.home.footer;
    leave->_jobPanelSwiperWrapper = context.shell.sheet;
    leave->_dismissalEmployeeConfirmModal = fade;
    // The handlers capture Refs and test them on each click, so that a click does nothing when the
    // target is gone.
    lp::Ref<DECButtonsEvent> leaveRef = leave;
    lp::Ref<OpenPopupAnimation> fadeRef = fade;
    JobButton("ConfirmButton", popup, {0.5f, 0.0f}, {280, 80}, "leave_job_confirm", kButton, {-160, 70})
        ->onClick.AddListener([leaveRef] {
            if (leaveRef) leaveRef->DismissalEmployee();
        });
    JobButton("CloseButton", popup, {0.5f, 0.0f}, {280, 80}, "close", kSecond, {160, 70})
        ->onClick.AddListener([fadeRef] {
            if (fadeRef) fadeRef->Close(0.5f);
        });
    return fade;
}

JobRenderHeaderQualifications* BuildHeader(lp::GameObject* list, const HomePanelContext& context,
                                           lp::Ref<OpenPopupAnimation> leaveJob) {
    lp::GameObject* header = Picture("Header", list, {0.5f, 1.0f}, {1000, 420}, kCard)->gameObject();
    auto* render = header->AddComponent<JobRenderHeaderQualifications>();
    lp::GameObject* avatar =
        Picture("Avatar", header, {0.0f, 1.0f}, {180, 180}, lp::Color::FromRgb(0x3A4357), {120, -120})
            ->gameObject();
    render->_professionImage = Picture("PlayerIcon", avatar, {0.5f, 0.5f}, {170, 170}, lp::Color::clear());
    render->_blineImage =
        Picture("BlineImage", header, {1.0f, 1.0f}, {110, 110}, lp::Color::clear(), {-90, -90});
    render->_professionName =
        JobText(Label("ProfessionName", header, {0.5f, 1.0f}, {560, 60}, 40, {30, -60}), "");
    render->_companyName = Label("CompanyName", header, {0.5f, 1.0f}, {560, 50}, 30, {30, -120});
    JobText(Label("ExperienceTitle", header, {0.5f, 1.0f}, {260, 40}, 26, {-110, -180}), "experience");
    render->ExpProfession = Label("Experience", header, {0.5f, 1.0f}, {260, 40}, 30, {170, -180});
    lp::GameObject* assets = Rect("AssetsActive", header, {0.5f, 1.0f}, {760, 60}, {0, -250});
    lp::GameObject* time =
        Picture("Time", assets, {0.0f, 0.5f}, {16, 40}, lp::Color::FromRgb(0xE5484D), {20, 0})->gameObject();
    render->_freeTimeText = Label("Value", time, {0.0f, 0.5f}, {200, 50}, 28, {120, 0});
    lp::GameObject* live =
        Picture("Live", assets, {0.0f, 0.5f}, {16, 40}, lp::Color::FromRgb(0xE5484D), {300, 0})->gameObject();
    render->_healthText = Label("Value", live, {0.0f, 0.5f}, {200, 50}, 28, {120, 0});
    // Keeps the whole cell, mark and value together, so that hiding it takes both away; for the
    // free time only the text is kept.
    render->_healthCell = live;

    auto* buttons = header->AddComponent<JobHeaderButtonsEvent>();
    buttons->_footerActivityBlock = context.home.footer;
    buttons->_dismissalEmployeeConfirmModal = leaveJob;
    lp::Ref<JobHeaderButtonsEvent> buttonsRef = buttons;
    auto* state = header->AddComponent<JobButtonChangesState>();
    lp::Button* tasks =
        JobButton("TasksButton", header, {0.0f, 0.0f}, {300, 80}, "tasks", kButton, {190, 60});
    tasks->onClick.AddListener([buttonsRef] {
        if (buttonsRef) buttonsRef->OpenTaskPanel();
    });
    state->_taskButton = tasks;
    // The cover has the button's size and is black at 0.55 opacity. JobButtonChangesState shows it
    // exactly when it makes the button non-interactable, so button and cover are handed over as a
    // pair.
    lp::GameObject* tasksBlock =
        Picture("Block", tasks->gameObject(), {0.5f, 0.5f}, {300, 80}, lp::Color{0, 0, 0, 0.55f})
            ->gameObject();
    // The cover is only for the eye: with raycasts on, it would take the pointer from the button
    // beneath it.
    tasksBlock->GetComponent<lp::Image>()->SetRaycastTarget(false);
    state->_taskButtonBlock = tasksBlock;
    accesscovers::Add(tasks->gameObject(), kTasksTag);
    // The task badge above the lock, as the home screen's badges lie above theirs.
    lp::GameObject* marker =
        Picture("Marker", tasks->gameObject(), {1.0f, 1.0f}, {44, 44}, kRed, {-10, -10})->gameObject();
    marker->GetComponent<lp::Image>()->SetRaycastTarget(false);
    state->_taskMarker = marker;
    state->_taskMarkerCount = Label("Count", marker, {0.5f, 0.5f}, {44, 44}, 24);
    lp::Button* leave =
        JobButton("DismissalButton", header, {1.0f, 0.0f}, {300, 80}, "leave_job", kSecond, {-190, 60});
    // Without buttonsRef the handler stops before the report, so no visit is recorded for a popup
    // that was not opened.
    leave->onClick.AddListener([buttonsRef, leaveJob] {
        if (!buttonsRef) return;
        buttonsRef->DismissalEmployee();
        if (leaveJob)
            if (auto* visits = leaveJob->gameObject()->GetComponent<RegVizitConfirmation>())
                visits->scene_job_confirmation_dismissal();
    });
    state->_dismissalButton = leave;
    lp::GameObject* leaveBlock =
        Picture("Block", leave->gameObject(), {0.5f, 0.5f}, {300, 80}, lp::Color{0, 0, 0, 0.55f})
            ->gameObject();
    leaveBlock->GetComponent<lp::Image>()->SetRaycastTarget(false);
    state->_dismissalButtonBlock = leaveBlock;
    return render;
}

void BuildWorkBadge(const HomePanelContext& context) {
    if (!context.home.footer) return;
    lp::GameObject* badge =
        Rect("MarkerWork", context.home.footer->gameObject(), {1.0f, 1.0f}, {44, 44}, {-10, -10});
    // MarkerWork sits on the outer object and the visible Badge is its child, so hiding MainMarker
    // does not deactivate the object that carries the component.
    auto* marker = badge->AddComponent<MarkerWork>();
    marker->_buttonTag = kWorkButtonTag;
    lp::GameObject* main = Picture("Badge", badge, {0.5f, 0.5f}, {44, 44}, kRed)->gameObject();
    main->GetComponent<lp::Image>()->SetRaycastTarget(false);
    marker->MainMarker = main;
    marker->_countText = Label("Count", main, {0.5f, 0.5f}, {44, 44}, 24);
}

// The job quests' guidance for a player with a job: the way out of it first.
void BuildGuidance(const HomePanelContext& context, lp::GameObject* list, lp::GameObject* leaveJob) {
    auto* help = context.shell.panel->AddComponent<HelpJobQuests>();
    // The paths must match the names given in BuildHeader and BuildLeaveJobPopup. When a button is
    // not found, its field in HelpJobQuests stays unset.
    lp::GameObject* leave = list->Find("Header/DismissalButton");
    lp::GameObject* confirm = leaveJob->Find("ConfirmButton");
    if (leave) help->_dismissalJob = leave->GetComponent<lp::Button>();
    if (confirm) help->_confirmDismissalJob = confirm->GetComponent<lp::Button>();
    help->_dismissalJobIndexArrow = HelpVacancyQuests::PlaceArrow(leave);
    help->_confirmDismissalJobIndexArrow = HelpVacancyQuests::PlaceArrow(confirm);
    help->_vacanciesPanel = context.home.Shell(HomePanelNames::VacanciesPanel).panel;
}

}  // namespace

void BuildJobPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    // With isLearn set or without a list the whole panel is skipped, the experience service
    // included, so no JobExpManager is created from here.
    if (list == nullptr || context.isLearn) return;

    lp::GameObject* popupParent = context.shell.body ? context.shell.body.get() : list;
    lp::Ref<OpenPopupAnimation> leaveJob = BuildLeaveJobPopup(popupParent, context);
    JobRenderHeaderQualifications* header = BuildHeader(list, context, leaveJob);

    // Tall enough for seven rows: with rows placed by their centres, the seventh lies at -1725 and
    // ends at -1850, inside 1900; an eighth would end at -2115.
    lp::GameObject* ladderObject = Rect("Qualifications", list, {0.5f, 1.0f}, {960, 1900});
    auto* ladder = ladderObject->AddComponent<JobRenderQualifications>();
    ladder->_rowsParent = ladderObject;
    // A function that builds a row, not an object to copy. Since MakeRow places a row by its
    // parent's child count, ladderObject should hold nothing but rows.
    ladder->_rowTemplate = MakeRow;
    ladder->_jobPanelSwiperWrapper = context.shell.sheet;
    auto* manager = ladderObject->AddComponent<JobQualificationManager>();
    manager->_rowsParent = ladderObject;
    // These two fields take colours. kCard is also the background MakeRow gives a new row, so a
    // new row already has the common look.
    manager->_selectSpriteRender = kButton;
    manager->_commonSpriteRender = kCard;
    ladder->_jobQualificationManager = manager;
    auto* goTo = ladderObject->AddComponent<JobButtonEventGoTo>();
    goTo->_footerActivityBlock = context.home.footer;
    const HomePanelShell education = context.home.Shell(HomePanelNames::EducationPanel);
    // Only the list is kept. AddedGoToEducationButton looks up GoToEducationInWorkPanel on it when
    // a row is wired, so that component may be added to the list after this function has run.
    goTo->_educationPanelList = education.list;
    ladder->_jobButtonEventGoTo = goTo;

    // The experience service lives on its own object: panels shown or hidden never stop it.
    auto* experience = lp::GameObject::Create("JobExpManager")->AddComponent<JobExpManager>();
    // The links go both ways: the service calls ChangesExpProfession on the header and the ladder,
    // and both get the service in return. UpdateExpInVacancy tests its two Refs, so a refresh
    // before they are set draws nothing.
    experience->_jobRenderHeaderQualifications = header;
    experience->_jobRenderQualifications = ladder;
    header->_jobExpManager = experience;
    ladder->_jobExpManager = experience;

    BuildWorkBadge(context);
    // Has to follow the header and the popup, whose buttons it finds by name.
    if (context.shell.panel) BuildGuidance(context, list, leaveJob->gameObject());
}
