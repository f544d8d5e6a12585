/*
 * Lays out the vacancies screen in code: a title, a column of profession tiles, an area for
 * company rows and a popup that confirms the hiring. Only the frame is built at once; tiles and
 * rows come later from two nested templates, one handed to VPRenderProfessionBlock and the other
 * to each tile. Click handlers hold Refs and test them, as the objects may be gone by the time of
 * a click. The tutorial's copy builds no job services, popup or guidance and shares the home
 * screen's popup. Object names matter, since the parts are found again by name or path.
 */
#include "career/VacanciesPanel.h"

#include "career/GoToWorkBtnsEvent.h"
#include "career/HelpVacancyQuests.h"
#include "career/JPLoadUserHRRecords.h"
#include "career/JobCatalogueLoaders.h"
#include "career/JobPanelKit.h"
#include "career/JobSystemSaveServer.h"
#include "career/RenderWorkData.h"
#include "career/VPButtonsEvent.h"
#include "career/VPRenderProfessionBlock.h"
#include "career/VPSelectProfession.h"
#include "core/HomePanelRegistry.h"
#include "core/LearnGameLinks.h"
#include "core/MoveContentPoint.h"
#include "core/OpenPopupAnimation.h"
#include "core/RegVizitComponents.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace jobkit;

namespace {

// The education feature's popup for a vacancy whose education is missing.
constexpr const char* kNoEducationPopup = "NoEducationConfirmModal";
constexpr const char* kTakeJobPopup = "GoToWorkConfirmModal";
// A company row's height with the space below it.
constexpr float kRowStep = 320;
// A profession tile's height with the space below it, where the chosen tile's name shows, and the
// first tile's centre below the column's top.
constexpr float kTileStep = 216;
constexpr float kTileTop = 90;
constexpr float kTileSize = 150;

// The column, and the content row it lies in, reach down to the given depth below their top.
void ReachDown(lp::GameObject* column, float depth) {
    // The position is the rect's centre, so moving it down by half the growth keeps the top edge
    // in place. From a height of 1600, the seventh tile (index 6) is the first to need more: its
    // centre is at 90 + 6 * 216 = 1386 and the depth is 1386 + 216 = 1602, so the column grows by
    // 2 and moves down by 1.
    auto* rect = column->GetComponent<lp::RectTransform>();
    const lp::Vector2 size = rect->sizeDelta();
    // Only grows: a column that is already deep enough is left alone.
    if (size.y >= depth) return;
    rect->SetAnchoredPosition(rect->anchoredPosition() - lp::Vector2{0, (depth - size.y) / 2});
    rect->SetSizeDelta({size.x, depth});
    if (lp::GameObject* row = column->parent()) {
        auto* rowRect = row->GetComponent<lp::RectTransform>();
        if (rowRect && rowRect->sizeDelta().y < depth) rowRect->SetSizeDelta({rowRect->sizeDelta().x, depth});
    }
}

VPSelectProfession* MakeTile(lp::GameObject* column, const std::string& name,
                             lp::Ref<lp::GameObject> companies, bool isLearn) {
    // Read before the tile is added, so the first tile gets 0. The order of the calls is thus the
    // order on screen.
    const int index = column->childCount();
    const float centre = kTileTop + kTileStep * static_cast<float>(index);
    lp::GameObject* tile = Rect(name, column, {0.5f, 1.0f}, {kTileSize, kTileSize}, {0, -centre});
    ReachDown(column, centre + kTileStep);
    tile->SetActive(false);
    lp::GameObject* avatar =
        Picture("Avatar", tile, {0.5f, 0.5f}, {140, 140}, lp::Color::FromRgb(0x3A4357))->gameObject();
    Picture("PlayerIcon", avatar, {0.5f, 0.5f}, {130, 130}, lp::Color::clear())->SetRaycastTarget(false);
    // The name is a child of the mark, so one SetActive shows or hides both. Its right edge falls
    // at 85 + 105 = 190, just where the company rows begin (1000 - 410 - 400).
    lp::GameObject* selected = Picture("Selected", tile, {0.5f, 0.0f}, {150, 8}, kButton)->gameObject();
    // The name under the tile, no wider than the gap to the company rows allows, on two lines
    // where it needs them.
    JobText(Label("ProfName", selected, {0.5f, 0.5f}, {210, 56}, 20, {0, -34}), "");
    selected->SetActive(false);
    lp::Image* lock = Picture("CloseBg", tile, {0.5f, 0.5f}, {150, 150}, lp::Color{0, 0, 0, 0.55f});
    // A shaded tile can still be chosen: the shade lies over the avatar but lets the click
    // through.
    lock->SetRaycastTarget(false);
    lock->gameObject()->SetActive(false);
    auto* select = tile->AddComponent<VPSelectProfession>();
    select->_professionContent = column;
    select->_companyContent = companies;
    select->_isLearn = isLearn;
    lp::Ref<VPSelectProfession> self = select;
    avatar->AddComponent<lp::Button>()->onClick.AddListener([self] {
        if (self) self->SelectProfession();
    });
    return select;
}

// RenderVacancy fills the row by the child names given here and silently skips a child it does not
// find, so a renamed part would just stay unfilled.
lp::GameObject* MakeCompanyRow(lp::GameObject* area, const std::string& name,
                               lp::Ref<OpenPopupAnimation> takeJob, lp::Ref<lp::GameObject> homePanels,
                               bool isLearn) {
    const int index = area->childCount();
    // Rows are 300 high with 20 between them: index 0 covers 20 to 320 below the top, index 1
    // covers 340 to 640.
    lp::GameObject* row =
        Picture(name, area, {0.5f, 1.0f}, {800, 300}, kCard, {0, -170.0f - kRowStep * index})->gameObject();
    row->SetActive(false);
    // The company's picture above the row of its values.
    lp::GameObject* build = Rect("BuildImage", row, {0.0f, 1.0f}, {100, 100}, {80, -72});
    Picture("Icon", build, {0.5f, 0.5f}, {100, 100}, lp::Color::clear());
    Label("CompanyName", row, {0.5f, 1.0f}, {500, 50}, 34, {70, -60});
    JobText(Label("BlineName", row, {0.5f, 1.0f}, {500, 40}, 26, {70, -110}), "");
    lp::GameObject* assets = Rect("AssetsActive", row, {0.5f, 0.0f}, {760, 60}, {0, 150});
    const char* cells[] = {"Money", "Time", "Live"};
    // Each picture is a narrow strip, centred at 20, 270 and 520; the 250 between them leaves room
    // for the 200 wide value on its right.
    for (int i = 0; i < 3; ++i) {
        lp::GameObject* cell =
            Picture(cells[i], assets, {0.0f, 0.5f}, {16, 40}, lp::Color::white(), {20.0f + 250.0f * i, 0})
                ->gameObject();
        Label("Value", cell, {0.0f, 0.5f}, {200, 50}, 28, {120, 0});
    }
    auto* events = row->AddComponent<VPButtonsEvent>();
    events->_goToWorkConfirmModal = takeJob;
    if (homePanels)
        if (lp::GameObject* popup = homePanels->Find(kNoEducationPopup))
            events->_goToWorkNotEducationModal = popup->GetComponent<OpenPopupAnimation>();
    lp::Ref<VPButtonsEvent> self = events;
    lp::Button* apply = JobButton("BtnGetAJob", row, {1.0f, 0.0f}, {240, 80}, "apply", kButton, {-140, 60});
    apply->onClick.AddListener([self, takeJob, isLearn] {
        if (!self) return;
        self->OpenGoToWorkConfirmModal();
        // The visit is reported and the tutorial moves on only if the popup is open after the
        // call.
        if (!takeJob || !takeJob->IsOpenInfo()) return;
        if (auto* visits = takeJob->gameObject()->GetComponent<RegVizitConfirmation>())
            visits->scene_job_confirmation_employment();
        if (isLearn) LearnGameLinks::Get().LogicOpenLearnModalGoToJob();
    });
    // The blocker of a locked row still leads to the not-educated popup.
    lp::GameObject* block =
        Picture("BlockBtnJOb", apply->gameObject(), {0.5f, 0.5f}, {240, 80}, lp::Color{0, 0, 0, 0.55f})
            ->gameObject();
    // The block covers the whole apply button, so on a locked row the click lands here and not in
    // the listener above.
    block->AddComponent<lp::Button>()->onClick.AddListener([self] {
        if (self) self->OpenGoToWorkNotEducationModal();
    });
    block->SetActive(false);
    // Stands right over the apply button: that ends 100 above the row's bottom, and the arrow
    // covers 105 to 175.
    lp::GameObject* arrow =
        uikit::GuidanceArrow("IndexArrowImage", row, {1.0f, 0.0f}, {70, 70}, {-140, 140})->gameObject();
    events->IndexArrowImage = arrow;
    return row;
}

lp::Ref<OpenPopupAnimation> BuildTakeJobPopup(lp::GameObject* parent, const HomePanelContext& context) {
    lp::GameObject* popup = Picture(kTakeJobPopup, parent, {0.5f, 0.5f}, {800, 560}, kCard)->gameObject();
    uikit::MakeModal(popup);
    // Fetched after MakeModal, as nothing here adds it; the render, hire and close code all share
    // this one.
    auto* fade = popup->GetComponent<OpenPopupAnimation>();
    // The popup is always there (it fades): its visit is reported by the opening button.
    popup->AddComponent<RegVizitConfirmation>()->_isNotUsing = true;
    JobText(Label("Text", popup, {0.5f, 1.0f}, {740, 100}, 32, {0, -70}), "take_job_text");
    auto* render = popup->AddComponent<RenderWorkData>();
    render->_popup = fade;
    render->_companyImage =
        Picture("CompanyIcon", popup, {0.5f, 0.5f}, {160, 160}, lp::Color::clear(), {0, 40});
    render->_companyName = Label("CompanyName", popup, {0.5f, 0.5f}, {740, 50}, 32, {0, -80});
    auto* hire = popup->AddComponent<GoToWorkBtnsEvent>();
    hire->_goToWorkConfirmModal = fade;
    hire->_footerActivityBlock = context.home.footer;
    lp::Ref<GoToWorkBtnsEvent> hireRef = hire;
    lp::Ref<OpenPopupAnimation> fadeRef = fade;
    // BuildGuidance finds both buttons by the names given here.
    JobButton("ConfirmButton", popup, {0.5f, 0.0f}, {280, 80}, "take_job_confirm", kButton, {-160, 70})
        ->onClick.AddListener([hireRef] {
            if (hireRef) hireRef->GoToWork();
        });
    JobButton("CloseButton", popup, {0.5f, 0.0f}, {280, 80}, "close", kSecond, {160, 70})
        ->onClick.AddListener([fadeRef] {
            if (fadeRef) fadeRef->Close(0.5f);
        });
    return fade;
}

// The home screen's take-job popup (none while its vacancies sheet is not built).
lp::Ref<OpenPopupAnimation> HomeTakeJobPopup() {
    // A missing part of the path gives an empty Ref, which the caller must expect.
    lp::GameObject* panels = lp::FindObject("HomePanels");
    lp::GameObject* popup = panels ? panels->Find(HomePanelNames::VacanciesPanel + "/" +
                                                  HomePanelShell::kBodyPath + "/" + kTakeJobPopup)
                                   : nullptr;
    return popup ? popup->GetComponent<OpenPopupAnimation>() : nullptr;
}

// The guidance of the job quests: the tiles, the rows and the popups' buttons it points at.
void BuildGuidance(const HomePanelContext& context, lp::GameObject* column, lp::GameObject* companies,
                   lp::GameObject* takeJob) {
    auto* help = context.shell.panel->AddComponent<HelpVacancyQuests>();
    help->_contentProfession = column;
    help->_contentVacancy = companies;
    help->_homePanels = context.home.homePanels;
    auto* mover = context.shell.list->GetComponent<MoveContentPoint>();
    if (mover == nullptr) mover = context.shell.list->AddComponent<MoveContentPoint>();
    // The same step that MakeCompanyRow places the rows by; a different number would make the two
    // disagree.
    mover->rowStep = kRowStep;
    help->_moveContentPoint = mover;
    help->_confirmGoToWorkBtnIndexArrow = HelpVacancyQuests::PlaceArrow(takeJob->Find("ConfirmButton"));
    for (const char* name : {"ConfirmButton", "CloseButton"})
        if (lp::GameObject* button = takeJob->Find(name))
            help->allSubsriotionB.emplace_back(button->GetComponent<lp::Button>());
    help->SubscribeButtons();
}

// The job services of the home scene, on their own object so that hiding panels never stops them.
void BuildJobServices() {
    lp::GameObject* services = lp::GameObject::Create("JobServices");
    services->AddComponent<JPLoadFactoryQualifications>();
    services->AddComponent<JPLoadFactoryQualificationsExperience>();
    services->AddComponent<VPLoadVacancies>();
    services->AddComponent<JPLoadUserHRRecords>();
    services->AddComponent<JobSystemSaveServer>();
}

}  // namespace

void BuildVacanciesPanel(const HomePanelContext& context) {
    // Without a list nothing is made, the job services included.
    lp::GameObject* list = context.shell.list.get();
    if (list == nullptr) return;
    // The home copy alone makes these, so the tutorial's does not start a second set of loaders
    // and a second poll.
    if (!context.isLearn) BuildJobServices();

    JobText(Label("Title", list, {0.5f, 1.0f}, {900, 60}, 40, {0, -40}), "vacancies_title");
    lp::GameObject* row = Rect("VacanciesContent", list, {0.5f, 1.0f}, {1000, 1600});
    // Both columns start at the row's top, as 800 is half their starting height. Across the 1000
    // wide row the tiles take 0 to 170 and the companies 180 to 1000.
    lp::GameObject* column = Rect("ProfessionContent", row, {0.0f, 1.0f}, {170, 1600}, {85, -800});
    lp::GameObject* companies = Rect("CompanyContent", row, {1.0f, 1.0f}, {820, 1600}, {-410, -800});

    // The tutorial's copy hires through the home screen's own take-job popup.
    lp::GameObject* popupParent = context.shell.body ? context.shell.body.get() : list;
    lp::Ref<OpenPopupAnimation> takeJob =
        context.isLearn ? HomeTakeJobPopup() : BuildTakeJobPopup(popupParent, context);
    // When isLearn is false takeJob was built just above, so it can be dereferenced; the
    // tutorial's may be empty.
    if (!context.isLearn && context.shell.panel)
        BuildGuidance(context, column, companies, takeJob->gameObject());

    auto* block = list->AddComponent<VPRenderProfessionBlock>();
    block->_professionContent = column;
    lp::Ref<lp::GameObject> companiesRef = companies;
    lp::Ref<lp::GameObject> homePanels = context.home.homePanels;
    // The templates outlive this call, so they get copies and no reference to context.
    const bool isLearn = context.isLearn;
    block->_professionTemplate = [companiesRef, takeJob, homePanels, isLearn](lp::GameObject* parent,
                                                                              const std::string& name) {
        VPSelectProfession* tile = MakeTile(parent, name, companiesRef, isLearn);
        // Set here because MakeTile knows nothing of the popup. A tile selected before this point
        // could draw no rows, as RenderVacancy returns at once without a template.
        tile->_companyTemplate = [takeJob, homePanels, isLearn](lp::GameObject* area,
                                                                const std::string& rowName) {
            // The home screen's popup may be built after the tutorial's copy.
            lp::Ref<OpenPopupAnimation> popup = takeJob || !isLearn ? takeJob : HomeTakeJobPopup();
            // An empty popup is allowed: the apply listener then stops after its first call.
            return MakeCompanyRow(area, rowName, popup, homePanels, isLearn);
        };
        return tile;
    };
}
