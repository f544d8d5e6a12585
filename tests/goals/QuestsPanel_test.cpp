// The quests sheet: pending rewards before open quests, system quests first, cards waiting for
// an open predecessor hidden, the badge, reward blocks, start buttons only where they lead
// somewhere, and the pickup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IHSButtonEvents.h"
#include "core/LearnGameLinks.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/StartCoroutinesConst.h"
#include "goals/MarkerQuests.h"
#include "goals/QuestConst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/OpenShop.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"
#include "player/ShopSwitchingCurrency.h"
#include "player/VacanciesDictionary.h"
#include "tests/goals/QuestsWorld.h"

namespace {

using namespace quests_test;

// Stands in for the shop's opener: it counts the requests to open the shop and ignores the other
// two events.
class CountingShopOpener : public IHSButtonEvents {
 public:
    int opened = 0;
    void OpenShopPanel() override { ++opened; }
    void OpenNewLevelPanel() override {}
    void ClosePanel() override {}
};

class QuestsPanel : public ::testing::Test {
 protected:
    kit::ScriptedTransport& http() { return *world.kit.http; }
    // The answer is set before the panel asks for it. The first call builds the panel and
    // initializes it, and later calls only re-render the same panel, so a test can follow its
    // cards from one answer to the next. The 0.2 s lets the request and the render finish, and the
    // panel's object stays inactive throughout.
    OpenQuests* Render(const std::vector<QuestsAvailableToUser::Data>& rows) {
        http().Answer("getQuestsAvailableToUser", Answer(rows));
        if (panel == nullptr) {
            panel = world.MakePanel();
            panel->InitializationPanel();
        } else {
            panel->UpdateRender();
        }
        world.kit.Run(0.2);
        return panel;
    }
    // The cards' object names, in card order. On this panel a card is named by its quest id, so
    // one comparison checks both which cards exist and how they are sorted.
    static std::vector<std::string> Names(const std::vector<lp::Ref<QuestsTemplate>>& cards) {
        std::vector<std::string> names;
        for (const auto& card : cards) names.push_back(card->gameObject()->name());
        return names;
    }
    // The home screen's shop links, on a shop whose tabs start on diamonds; the opener counts.
    ShopSwitchingCurrency* MakeShop() {
        lp::GameObject* shop = lp::GameObject::Create("Shop");
        auto* tabs = shop->AddComponent<ShopSwitchingCurrency>();
        tabs->_moneyContext = lp::GameObject::Create("MoneyContext", shop);
        tabs->_diamondsContext = lp::GameObject::Create("DiamondsContext", shop);
        // Starting on diamonds makes a later switch to the money tab visible; had the shop started
        // on money, that check would pass without any switch.
        tabs->OpenDiamonds();
        auto* links = lp::GameObject::Create("OpenShop")->AddComponent<OpenShop>();
        links->_shopSwitchingCurrency = tabs;
        // The counting opener sits on the same object as the tabs, so a test that holds the tabs
        // can reach it with GetComponent.
        links->_openShop = shop->AddComponent<CountingShopOpener>();
        return tabs;
    }
    World world;
    // Null until the first Render. A test that destroys the panel sets it back to null, because
    // this plain pointer does not notice the destruction.
    OpenQuests* panel = nullptr;
};

// A home scene left before its quests panel was ever opened: the panel registered while its
// object never woke, so no OnDestroy of its own unregisters it.
TEST_F(QuestsPanel, ARegisteredPanelThatNeverWokeIsGoneWithItsObject) {
    Render({});
    ASSERT_EQ(OpenQuests::Instance, panel);
    // The precondition of the test: were the panel active, it would have woken, and its own
    // clean-up could explain the result.
    ASSERT_FALSE(panel->gameObject()->activeInHierarchy());
    lp::Destroy(world.shell.panel->parent());
    // The check is made after time has run, so the destruction has been carried out by then.
    world.kit.Run(0.1);
    EXPECT_EQ(OpenQuests::Instance, nullptr);
    panel = nullptr;
}

TEST_F(QuestsPanel, PendingRewardsComeFirstThenSystemQuestsThenQuestsWithoutAnOpenPredecessor) {
    Render(
        {Row(12, QuestConst::GET_CHARACTER_LEVEL, 3, 3, 11), Row(11, QuestConst::GET_CHARACTER_LEVEL, 2, 2),
         Row(20, "system_quest", 0, 0, 0, false, QuestConst::QUEST_LINK_EMAIL),
         Row(13, QuestConst::GET_CHARACTER_LEVEL, 5, 5),
         Row(30, QuestConst::GET_CHARACTER_LEVEL, 2, 2, 0, true), Row(40, QuestConst::GET_ACHIEVEMENT, 1)});
    // Traced from the rows above: 30 is pending and gets the first list to itself. Of the open
    // ones, 20 is a system quest and leads, 11 and 13 follow in the server's order, and 12 comes
    // last because its predecessor 11 is still open, although the server sent it first.
    EXPECT_EQ(Names(panel->PendingCards()), (std::vector<std::string>{"30"}));
    // The achievement row gets no card.
    EXPECT_EQ(Names(panel->OpenCards()), (std::vector<std::string>{"20", "11", "13", "12"}));
    const auto& open = panel->OpenCards();
    // The card of a waiting quest is created but hidden, and its start button is disabled as well.
    EXPECT_FALSE(open[3]->gameObject()->activeSelf()) << "12 waits for 11";
    EXPECT_FALSE(open[3]->StartBtn->interactable());
    EXPECT_TRUE(open[1]->gameObject()->activeSelf());

    const QuestsTemplate& pending = *panel->PendingCards()[0];
    // A pending card offers the pickup and hides both the start button and the way to a
    // predecessor.
    EXPECT_TRUE(pending.PickupBtn->gameObject()->activeSelf());
    EXPECT_TRUE(pending.ReadyIcon->activeSelf());
    EXPECT_FALSE(pending.StartBtn->gameObject()->activeSelf());
    EXPECT_FALSE(pending.PredecessorBtn->gameObject()->activeSelf());

    // A level quest shows its level and leads nowhere.
    EXPECT_EQ(open[1]->CountLevelTxt->text(), "");
    EXPECT_FALSE(open[1]->StartBtn->gameObject()->activeSelf());
    // The badge: the e-mail quest, 11, 13 and the achievement row (12 follows 11).
    EXPECT_EQ(MarkerQuests::GetNotCompCountQuests(), 4);
}

// A predecessor that only waits for its reward no longer blocks: 12 is shown although 11 is still
// in the answer. The badge counts 12 alone, since pending quests are left out of it.
TEST_F(QuestsPanel, ACardWhosePredecessorWaitsForItsRewardIsOpen) {
    Render(
        {Row(11, QuestConst::GET_CHARACTER_LEVEL, 2, 2, 0, true),
         Row(12, QuestConst::GET_CHARACTER_LEVEL, 3, 3, 11, false, "", QuestConst::ICON_GET_LEVEL_ACRONUM)});
    ASSERT_EQ(panel->OpenCards().size(), 1u);
    const QuestsTemplate& card = *panel->OpenCards()[0];
    EXPECT_TRUE(card.gameObject()->activeSelf());
    EXPECT_TRUE(card.ReadyIcon->activeSelf());
    // The number is shown for this card, whose row carries the level icon. The level row 11 of the
    // test before has no icon, and its text stays empty.
    EXPECT_EQ(card.CountLevelTxt->text(), "3");
    EXPECT_TRUE(card.IconTarget->gameObject()->activeSelf());
    EXPECT_EQ(MarkerQuests::GetNotCompCountQuests(), 1);

    // An empty answer is still an answer: it clears the cards and sets the badge to 0, unlike a
    // failed request, which leaves the cards alone.
    Render({});
    EXPECT_TRUE(panel->OpenCards().empty());
    EXPECT_EQ(MarkerQuests::GetNotCompCountQuests(), 0);
}

// A get-a-job quest without a picture of its own shows the profession's portrait of the
// player's character; a profession without a vacancy shows no picture.
TEST_F(QuestsPanel, AJobQuestShowsTheProfessionsPortrait) {
    auto& vacancies = VacanciesDictionary::Instance().VacanciesData;
    ResponseVacanciesDataModel::Data janitor;
    // The vacancy is stored under its own id 3, while the quest names profession 2, so the
    // portrait has to be found through profession_id and not by the key.
    janitor.vacancy_id = 3;
    janitor.profession_id = 2;
    janitor.profession_icon_name = "profession_janitor";
    vacancies.Set(3, janitor);
    PlayerPrefsSafe::SetString("CharacterImageName", "appearance_euroman");
    Render({Row(11, QuestConst::GET_JOB, 2), Row(12, QuestConst::GET_JOB, 99)});
    // The directory is shared and outlives the test. It is emptied as soon as the cards are made
    // and before the first assertion, which could leave the test early; the finished cards keep
    // their picture paths.
    vacancies.Clear();
    ASSERT_EQ(panel->OpenCards().size(), 2u);
    const QuestsTemplate& job = *panel->OpenCards()[0];
    EXPECT_TRUE(job.IconTarget->gameObject()->activeSelf());
    // The path joins the profession's icon name as a folder with the character's image name and
    // the ending _icon.
    EXPECT_EQ(job.IconTarget->sprite(),
              "HomeScene/VacanciesPanel/Professions/profession_janitor/appearance_euroman_icon");
    EXPECT_FALSE(panel->OpenCards()[1]->IconTarget->gameObject()->activeSelf());
}

TEST_F(QuestsPanel, AFailedRenderKeepsTheCardsAndRunsNoSweep) {
    Render({Row(11, QuestConst::GET_CHARACTER_LEVEL, 2, 2)});
    // Level 5 would fulfil quest 11, which asks for 2. If the failed render ran a sweep, that
    // sweep would report 11, so the empty report list below proves that none ran.
    PlayerAssetManagement::Instance().PlayerLevel = 5;
    http().Fail("getQuestsAvailableToUser");
    // Forgets the requests of the first render, so that only those made after the failure are
    // looked at.
    http().sent.clear();
    panel->UpdateRender();
    world.kit.Run(0.2);
    EXPECT_EQ(Names(panel->OpenCards()), (std::vector<std::string>{"11"}));
    EXPECT_TRUE(world.Reported().empty());
}

// The quest controller registers the panel before it was ever opened, so its object never woke
// and gets no OnDestroy: once the scene is gone the level-up finds no panel, not a freed one.
TEST_F(QuestsPanel, APanelRegisteredBeforeItWasOpenedIsForgottenWithItsScene) {
    Render({});
    ASSERT_FALSE(panel->gameObject()->activeInHierarchy());
    ASSERT_EQ(OpenQuests::Instance.get(), panel);
    // The scene root is taken from the panel while the panel is still alive. The fixture's pointer
    // is dropped right after that, before time runs, because it would otherwise point at a
    // destroyed component.
    lp::Destroy(panel->gameObject()->parent());
    panel = nullptr;
    world.kit.Run(0.1);
    EXPECT_EQ(OpenQuests::Instance.get(), nullptr);
    // With no panel registered the link returns false and touches nothing.
    EXPECT_FALSE(PlayerLinks::Get().UpdateQuestsRender());
}

TEST_F(QuestsPanel, StartButtonsShowOnlyWhereTheyLead) {
    struct Case {
        QuestsAvailableToUser::Data row;
        bool shown;
    };
    // The skill, master-class and system rows expect a button exactly when their link is set at
    // this moment, so the table follows whatever has been registered. Rows 6 and 7 name the same
    // system quest, but 7 has no icon name and so gets no button.
    const Case cases[] = {
        {Row(1, QuestConst::GET_JOB, 2), true},
        {Row(2, "watch_ads", 0, 3, 0, false, "", QuestConst::ICON_QUEST_WATCH_ADS), true},
        {Row(3, QuestConst::GET_CHARACTER_LEVEL, 2, 2), false},
        // Their guidance comes with the skill, master-class and menu sheets.
        {Row(4, QuestConst::LEARN_SKILL, 3), static_cast<bool>(PlayerLinks::Get().GoToQuestSkill)},
        {Row(5, QuestConst::TAKE_MASTER_CLASS, 201),
         static_cast<bool>(PlayerLinks::Get().GoToQuestMasterClass)},
        {Row(6, "system_quest", 0, 0, 0, false, QuestConst::QUEST_SUBSCRIBE_VK,
             QuestConst::QUEST_SUBSCRIBE_VK),
         static_cast<bool>(PlayerLinks::Get().GoToSystemQuest)},
        {Row(7, "system_quest", 0, 0, 0, false, QuestConst::QUEST_SUBSCRIBE_VK), false},
    };
    std::vector<QuestsAvailableToUser::Data> rows;
    for (const Case& c : cases) rows.push_back(c.row);
    // The shop exists before the cards are made, since the advert quest's start button leads to
    // it.
    MakeShop();
    Render(rows);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.quest_id);
        // The card is looked up by quest id below the card container and not by position, because
        // the render sorts the cards.
        lp::GameObject* object = panel->_createTemplate->Find(std::to_string(c.row.quest_id));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetComponent<QuestsTemplate>()->StartBtn->gameObject()->activeSelf(), c.shown);
    }
}

TEST_F(QuestsPanel, TheAdvertQuestsStartButtonOpensTheShopOnItsMoneyTab) {
    ShopSwitchingCurrency* tabs = MakeShop();
    Render({Row(2, "watch_ads", 0, 3, 0, false, "", QuestConst::ICON_QUEST_WATCH_ADS)});
    ASSERT_EQ(panel->OpenCards().size(), 1u);
    panel->OpenCards()[0]->StartBtn->Invoke();
    // One press opens the shop once. The shop started on diamonds, so the two tab checks below
    // prove that the press also switched tabs.
    EXPECT_EQ(tabs->GetComponent<CountingShopOpener>()->opened, 1);
    EXPECT_TRUE(tabs->_moneyContext->activeSelf());
    EXPECT_FALSE(tabs->_diamondsContext->activeSelf());
}

// A card shows the quest's own picture, else its target's by kind, else none.
TEST_F(QuestsPanel, ACardWithoutAQuestPictureShowsItsTargetsPicture) {
    PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
    // The character id picks the set of master classes: the level is stored below under character
    // 2, and a card for another character would not find it.
    PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, 2);
    ResponseVacanciesDataModel::Data vacancy;
    // Vacancy 30 and profession 7 differ on purpose: the quest's target is 7, so a lookup by the
    // vacancy's key would find nothing.
    vacancy.vacancy_id = 30;
    vacancy.profession_id = 7;
    vacancy.profession_icon_name = "profession_pastry_technologist";
    VacanciesDictionary::Instance().VacanciesData.Set(30, vacancy);
    ResponseLifestylesModel::Data lifestyle;
    lifestyle.lifestyle_id = 15;
    lifestyle.icon_name = "fast_food";
    LifeStylesDictionary::Instance().AllLifestylesDictionary.Set(15, lifestyle);
    MClassCharModel::Data level;
    level.mclass_level_id = 201;
    level.mclass_icon_name = "healthy_fast_food";
    MClassCharacterIdDirectory::Instance().MClassCharacterId[2].Set(201, level);

    struct Case {
        QuestsAvailableToUser::Data row;
        std::string picture;  // "" for a hidden icon
    };
    // Row 5 has a picture of its own, which wins over the portrait that its target 7 would give,
    // and the spaces around the name are trimmed. Rows 6 and 7 point at targets that no directory
    // holds, and row 8 has neither a picture nor a target, so their icons are hidden.
    const Case cases[] = {
        {Row(1, QuestConst::GET_JOB, 7),
         "HomeScene/VacanciesPanel/Professions/profession_pastry_technologist/appearance_euroman_icon"},
        {Row(2, QuestConst::LEARN_SKILL, 15), "HomeScene/Skill/fast_food"},
        {Row(3, QuestConst::ACTIVATE_SKILL, 15), "HomeScene/Skill/fast_food"},
        {Row(4, QuestConst::TAKE_MASTER_CLASS, 201), "HomeScene/MasterClass/healthy_fast_food"},
        {Row(5, QuestConst::GET_JOB, 7, 0, 0, false, "", " quest_get_job "),
         "HomeScene/Quests/quest_get_job"},
        {Row(6, QuestConst::GET_JOB, 99), ""},
        {Row(7, QuestConst::TAKE_MASTER_CLASS, 999), ""},
        {Row(8, "system_quest", 0), ""},
    };
    std::vector<QuestsAvailableToUser::Data> rows;
    for (const Case& c : cases) rows.push_back(c.row);
    Render(rows);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.quest_id);
        lp::GameObject* object = panel->_createTemplate->Find(std::to_string(c.row.quest_id));
        ASSERT_NE(object, nullptr);
        lp::Image* icon = object->GetComponent<QuestsTemplate>()->IconTarget.get();
        // A card without a picture hides the icon object itself, so the sprite is compared only
        // where one is expected.
        EXPECT_EQ(icon->gameObject()->activeSelf(), !c.picture.empty());
        if (!c.picture.empty()) {
            EXPECT_EQ(icon->sprite(), c.picture);
        }
    }
    // These directories are shared between tests, so the entries made here are removed again.
    VacanciesDictionary::Instance().VacanciesData.Clear();
    LifeStylesDictionary::Instance().AllLifestylesDictionary.Clear();
    MClassCharacterIdDirectory::Instance().MClassCharacterId.clear();
}

TEST_F(QuestsPanel, APickupAddsOnlyIqAttemptsAndFetchesTheBookings) {
    auto& rewards = QuestsDirectory::Instance().QuestRewardData;
    QuestRewards::Data money;
    money.quest_id = 18;
    money.item_acronym = QuestConst::MONEY_REWARD_ACR;
    money.item_quantity = 300;
    // Copied from the money reward for its quest id. Only the kind and the quantity are changed,
    // so quest 18 has two rewards: 300 money and 3 attempts.
    QuestRewards::Data attempts = money;
    attempts.item_acronym = QuestConst::IQ_ATTEMPTS_REWARD_ACR;
    attempts.item_quantity = 3;
    rewards.Set(18, {money, attempts});
    SetCatalogue({Quest(18, "watch_ads", 0, QuestConst::QUEST_WATCH_ADS, QuestConst::ICON_QUEST_WATCH_ADS)});
    Server::Instance().IsConnectToServer = true;
    Render(
        {Row(18, "watch_ads", 0, 3, 0, true, QuestConst::QUEST_WATCH_ADS, QuestConst::ICON_QUEST_WATCH_ADS)});
    const QuestsTemplate& card = *panel->PendingCards()[0];
    // There is one block for each kind of reward the quest has; without a diamond reward that
    // block stays hidden.
    EXPECT_TRUE(card.MoneyBlock->activeSelf());
    EXPECT_TRUE(card.IQAtttemptsBlock->activeSelf());
    EXPECT_FALSE(card.DiamondsBlock->activeSelf());

    auto& assets = PlayerAssetManagement::Instance();
    // The balances are taken before the press, so the checks measure the change and do not depend
    // on the starting values.
    const int attemptsBefore = assets.PlayerIqAttempts;
    const int moneyBefore = assets.PlayerMoney;
    http().Answer("receiveQuestReward", R"({"status":1})");
    http().Answer("getUserServerSideOperations", R"({"status":1,"data":[]})");
    // Clearing the log after the first render means that the request counts below belong to the
    // pickup alone.
    http().sent.clear();
    card.PickupBtn->Invoke();
    world.kit.Run(0.2);
    // Only the attempts are added on the spot, 3 of them. The 300 money leaves the balance
    // unchanged here; the pickup asks the server for its booked operations instead, and the
    // scripted answer to that holds none.
    EXPECT_EQ(assets.PlayerIqAttempts, attemptsBefore + 3);
    EXPECT_EQ(assets.PlayerMoney, moneyBefore);
    EXPECT_EQ(http().Of("receiveQuestReward").size(), 1u);
    EXPECT_EQ(http().Of("receiveQuestReward")[0].form.Get("quest_id"), "18");
    EXPECT_EQ(http().Of("getUserServerSideOperations").size(), 1u);
    // The pickup also renders the panel again. More than one render is accepted, since the sweep
    // after a render may ask for another.
    EXPECT_GE(http().Of("getQuestsAvailableToUser").size(), 1u);

    // Offline, a shown pickup cannot be pressed and says why.
    world.shell.panel->SetActive(true);
    world.kit.Run(0.2);
    // The flag is changed without a new render: the shown card has to notice it by itself within
    // 0.1 s.
    Server::Instance().IsConnectToServer = false;
    world.kit.Run(0.1);
    // The card is fetched again because the renders since the pickup may have replaced it. Quest
    // 18 is still pending in the scripted answer, so the list is not empty.
    const QuestsTemplate& again = *panel->PendingCards()[0];
    EXPECT_FALSE(again.PickupBtn->interactable());
    EXPECT_TRUE(again.BlockGetPresentIcon->activeSelf());
}

TEST_F(QuestsPanel, ARefusedPickupAddsNothingAndFreesTheButton) {
    auto& rewards = QuestsDirectory::Instance().QuestRewardData;
    QuestRewards::Data attempts;
    attempts.quest_id = 18;
    attempts.item_acronym = QuestConst::IQ_ATTEMPTS_REWARD_ACR;
    attempts.item_quantity = 3;
    rewards.Set(18, {attempts});
    Server::Instance().IsConnectToServer = true;
    Render({Row(18, "watch_ads", 0, 3, 0, true)});
    auto& assets = PlayerAssetManagement::Instance();
    const int before = assets.PlayerIqAttempts;
    // Holding the request keeps the claim under way for as long as the test needs, so the state of
    // the button can be checked before the answer arrives.
    http().Hold("receiveQuestReward");
    http().Answer("receiveQuestReward", R"({"status":0})");
    // The panel is shown here because the pickup button's state is read while the claim runs.
    world.shell.panel->SetActive(true);
    world.kit.Run(0.2);
    lp::Ref<lp::Button> pickup = panel->PendingCards()[0]->PickupBtn;
    pickup->Invoke();
    world.kit.Run(0.2);
    // While the claim runs the pickup stays unusable, and a second press sends nothing.
    EXPECT_FALSE(pickup->interactable());
    pickup->Invoke();
    world.kit.Frame();
    http().Unhold("receiveQuestReward");
    http().ReleaseHeld("receiveQuestReward");
    world.kit.Run(0.2);
    EXPECT_EQ(assets.PlayerIqAttempts, before);
    EXPECT_EQ(http().Of("receiveQuestReward").size(), 1u);
    // A refused claim stops early: it adds no attempts and does not ask for the booked operations.
    EXPECT_TRUE(http().Of("getUserServerSideOperations").empty());
    // The button is read from the panel's current card, which may no longer be the one that was
    // pressed.
    EXPECT_TRUE(panel->PendingCards()[0]->PickupBtn->interactable());
}

TEST_F(QuestsPanel, GoingToThePredecessorScrollsByTheShownCardsBeforeIt) {
    struct Case {
        const char* what;
        std::vector<QuestsAvailableToUser::Data> rows;
        int predecessor;
        // The expected offset in whole cells, each a card's height plus the spacing. In these
        // cases it is one less than the number of shown cards before the predecessor and does not
        // go below 0: two pending cards give 1, a single card before it gives 0, and so does none.
        float steps;
    };
    const std::string kLevel = QuestConst::GET_CHARACTER_LEVEL;
    const Case cases[] = {
        {"two pending, the predecessor first",
         {Row(1, kLevel, 2, 2, 0, true), Row(2, kLevel, 2, 2, 0, true), Row(11, kLevel, 3, 3),
          Row(12, kLevel, 5, 5, 11)},
         11,
         1},
        {"nothing before it", {Row(11, kLevel, 3, 3), Row(12, kLevel, 5, 5, 11)}, 11, 0},
        {"a later card", {Row(10, kLevel, 2, 2), Row(11, kLevel, 3, 3), Row(12, kLevel, 5, 5, 11)}, 11, 0},
        {"an unknown predecessor", {Row(11, kLevel, 3, 3)}, 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Render(c.rows);
        auto* content = panel->_scrollContent->GetComponent<lp::RectTransform>();
        // Starts from a position that no case expects, so an offset of 0 has to be set by the
        // call. That includes the unknown predecessor 99, which also ends at 0.
        content->SetAnchoredPosition({0, -5});
        panel->GoToPredecessor(c.predecessor);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, (panel->_cellHeight + panel->_cellSpacing) * c.steps);
    }
    // The predecessor's arrow shows for a moment, on the surviving host.
    lp::GameObject::Create("Host")->AddComponent<StartCoroutinesConst>();
    // The last case rendered quest 11 alone, so its card is still there to be looked up.
    lp::GameObject* arrow = panel->_createTemplate->Find("11/IndexArrowImageBlock");
    ASSERT_NE(arrow, nullptr);
    panel->GoToPredecessor(11);
    // Checked at 1 s, when the arrow is on, and again at 2.5 s, when it has gone off.
    world.kit.Run(1);
    EXPECT_TRUE(arrow->activeSelf());
    world.kit.Run(1.5);
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(QuestsPanel, ASweepThatRecordsAQuestRendersAgainAndTheRepeatEndsTheChain) {
    SetCatalogue({Quest(11, QuestConst::GET_CHARACTER_LEVEL, 2)});
    // Level 3 fulfils quest 11, which asks for level 2, so the sweep after each render reports it
    // as long as it is listed.
    PlayerAssetManagement::Instance().PlayerLevel = 3;
    // The server keeps listing the quest until its reward is claimed: 1 first, -30 after.
    http().AnswerOnce("setUserQuest", R"({"status":1})");
    http().Answer("setUserQuest", R"({"status":-30})");
    Render({Row(11, QuestConst::GET_CHARACTER_LEVEL, 2, 2)});
    world.kit.Run(1);
    // The first render's sweep gets 1 and asks for a second render, whose sweep gets -30 and asks
    // for no more. That makes two renders and two reports.
    EXPECT_EQ(http().Of("getQuestsAvailableToUser").size(), 2u);
    EXPECT_EQ(world.Reported(), (std::vector<int>{11, 11}));
    // Neither 1 nor -30 is a refusal, so the quest is not filed for another try.
    EXPECT_TRUE(CheckingEndTargetsPlayer::Instance().FailList().Empty());
}

}  // namespace

namespace {

// The tutorial's copy of the sheet: cards named by acronym and left for the tutorial to show; the
// janitor claim and the master-class quest's start hand on to the tutorial.
TEST_F(QuestsPanel, TheTutorialsCopyHandsTheJanitorClaimAndTheMasterClassStartToTheTutorial) {
    // These links are global. They are saved here and put back at the end, because the functions
    // set below refer to the local call log, which is gone once the test returns.
    const LearnGameLinks savedLearn = LearnGameLinks::Get();
    const auto savedGoTo = PlayerLinks::Get().GoToQuestMasterClass;
    std::vector<std::string> calls;
    LearnGameLinks::Get().LogicGetReward = [&] { calls.push_back("reward"); };
    LearnGameLinks::Get().HideTargetPanels = [&] { calls.push_back("hide"); };
    // Records the id it is given, which shows that the start button passes on the target 201 and
    // not the quest's own id 2.
    PlayerLinks::Get().GoToQuestMasterClass = [&](int id) {
        calls.push_back("master " + std::to_string(id));
    };

    const std::string master = "quest_take_master_class_healthy_fast_food_01";
    SetCatalogue({Quest(1, "get_job", 2, QuestConst::QUEST_GET_JOB_JANITOR), Quest(5, "get_job", 1),
                  Quest(2, "take_master_class", 201, master)});
    Server::Instance().IsConnectToServer = true;
    http().Answer(
        "getQuestsAvailableToUser",
        Answer({Row(1, "get_job", 2, 0, 0, true, QuestConst::QUEST_GET_JOB_JANITOR),
                Row(5, "get_job", 1, 0, 0, true), Row(2, "take_master_class", 201, 0, 0, false, master)}));
    http().Answer("getUserServerSideOperations", R"({"status":1,"data":[]})");
    lp::GameObject* canvas = uikit::Canvas("LearnCanvas", uikit::kBackground, true);
    HomePanelContext context;
    context.isLearn = true;
    // The copy gets a canvas and a shell of its own and does not go through the fixture's Render,
    // which would build the ordinary panel.
    context.shell = MakeHomePanelShell(canvas, "QuestsPanel");
    BuildQuestsPanel(context);
    context.shell.panel->SetActive(true);
    world.kit.Run(0.2);
    auto* copy = context.shell.panel->GetComponent<OpenQuests>();
    EXPECT_EQ(OpenQuests::Instance.get(), nullptr) << "the copy never registers";
    ASSERT_EQ(Names(copy->PendingCards()),
              (std::vector<std::string>{QuestConst::QUEST_GET_JOB_JANITOR, "quest_5"}));
    ASSERT_EQ(Names(copy->OpenCards()), std::vector<std::string>{master});
    for (const auto& card : copy->PendingCards()) EXPECT_FALSE(card->gameObject()->activeSelf());

    // Claims: only the janitor's accepted claim hands on.
    struct Claim {
        int card;
        std::string status;
        std::vector<std::string> calls;
    };
    // The same janitor claim is refused first and then accepted, and only the second calls the
    // tutorial. The claim of quest 5 is accepted as well, but must call nothing.
    const Claim claims[] = {{1, R"({"status":0})", {}}, {1, kOk, {"reward"}}, {0, kOk, {}}};
    for (const Claim& claim : claims) {
        SCOPED_TRACE(std::to_string(claim.card) + " " + claim.status);
        calls.clear();
        http().Answer("receiveQuestReward", claim.status);
        // The case's card number is no position in the list: 1 stands for the janitor quest with
        // id 1, and 0 for quest 5. The card is then found by its quest id.
        const int questId = claim.card == 1 ? 1 : 5;
        for (const auto& card : copy->PendingCards())
            if (card->QuestId == questId) card->PickupBtn->Invoke();
        world.kit.Run(0.3);
        EXPECT_EQ(calls, claim.calls);
    }

    calls.clear();
    copy->OpenCards()[0]->StartBtn->Invoke();
    // The order matters as well: the tutorial's panels are hidden before the master class is
    // opened.
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "master 201"}));
    LearnGameLinks::Get() = savedLearn;
    PlayerLinks::Get().GoToQuestMasterClass = savedGoTo;
}

}  // namespace
