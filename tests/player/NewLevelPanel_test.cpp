// The level-up sheet built on a fixture shell: what a level lists, where its items lead, the icon
// strip's arrows and the tooltips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SoundConst.h"
#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/ControlScroll.h"
#include "player/ControlTooltip.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/NewLevelPanelBuilder.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "tests/core/KitWorld.h"

namespace {

// The level is the one at which the sheet lists the feature: Row("scene_business", 3) appears when
// the sheet is filled for level 3 and not for level 4.
ButtonsStatusesModel::Data Row(const char* acronym, int level) {
    ButtonsStatusesModel::Data row;
    row.scene_acronym = acronym;
    row.scene_status_acronym = "wide_open";
    row.character_level = level;
    return row;
}

// The lifestyle and the category are separate ids, and the item tests tell them apart: a press
// looks for the skill by lifestyle but opens the skill panels by category. One name fills all
// three languages.
SkillModel::Data Skill(int lifestyle, int category, int level, const char* name, const char* icon,
                       int ptype = 0) {
    SkillModel::Data s;
    s.lifestyle_id = lifestyle;
    s.lifestyle_category_id = category;
    s.character_level_id = level;
    s.name_en = s.name_ru = s.name_pt = name;
    s.icon_name = icon;
    s.needed_ptype_id = ptype;
    return s;
}

// The lifestyle ties a master class to the skill that has to be learnt before its item leads to
// the master class.
MClassCharModel::Data MasterClass(int id, int lifestyle, int level, const char* name) {
    MClassCharModel::Data m;
    m.mclass_level_id = id;
    m.lifestyle_id = lifestyle;
    m.opens_character_level_id = level;
    m.mclass_level_name_en = m.mclass_level_name_ru = m.mclass_level_name_pt = name;
    m.mclass_icon_name = "mc_icon";
    return m;
}

// The home screen's parts as the sheet sees them, recording what they were asked.
class RecordingFooter : public IFooterActivityBlock {
 public:
    std::vector<std::string>* steps = nullptr;
    void CloseAllPanelOtherScene() override { steps->push_back("close progress"); }
    void OpenWorkPanel() override {}
    void CheckOpenWorkScene() override {}
    void OpenVacanciesPanel() override {}
    void OpenJobPanel() override {}
    void OpenTaskPanel() override {}
    void OpenEducationPanel() override {}
    void OpenIQPanel() override {}
    void OpenMainAchievementsPanel() override {}
    void OpenPropertyPanel() override {}
    void OpenBudgetPanel() override {}
    void OpenTargetPanel() override {}
    void OpenParentHomeScenePanel() override {}
    void ClosingMasterClass() override {}
    void CloseOtherScene() override {}
    void CloseSkillPanel() override {}
    void CloseAllPanel() override {}
    bool IsLearnGame() const override { return false; }
};

// Shares the steps vector with RecordingFooter, so one list shows the order of calls across both
// objects. It answers the request to open by filling the panel, which is how the data gets loaded
// in the OpenPanel test.
class RecordingOpener : public IHSButtonEvents {
 public:
    std::vector<std::string>* steps = nullptr;
    // The leading :: is needed because inside this class the plain name OpenNewLevelPanel means
    // the method below, not the panel's type.
    lp::Ref<::OpenNewLevelPanel> panel;
    void OpenShopPanel() override {}
    void ClosePanel() override {}
    void OpenNewLevelPanel() override {
        steps->push_back("open sheet");
        if (panel) panel->LoadingDataPanel();
    }
};

// Each test starts with character 2, freshly set tables and links, and a sheet built under a
// camera-space canvas. Most tests then call Fill with a level and read the sheet by path; presses
// on its items end up in calls.
class NewLevelPanel : public ::testing::Test {
 protected:
    void SetUp() override {
        // No row has level 5 or 6, so a fill for those levels finds no features. The order of the
        // rows matters too: items are expected in this order within a level.
        ButtonsStatusesDictionary::Instance().BSDictionary = ButtonsStatusesDictionary::MakeMap({
            Row("scene_budget", 1),
            Row("scene_achievements", 2),
            Row("scene_rating", 2),
            Row("scene_business", 3),
            Row("scene_job", 4),
            Row("scene_iq_test", 4),
            Row("scene_education", 4),
        });
        // Keyed by character 2, the id saved below. Master class 70 shares lifestyle 7 with the
        // skill Running and opens at the same level 4; 71 has a lifestyle without a skill here and
        // stands alone at level 6.
        auto& masterClasses = MClassCharacterIdDirectory::Instance().MClassCharacterId[2];
        masterClasses.Set(70, MasterClass(70, 7, 4, "Sprint"));
        masterClasses.Set(71, MasterClass(71, 9, 6, "Marathon"));
        auto& links = OpenNewLevelPanel::Links::Get();
        // Set anew for each test because Links is shared and two tests below put their own list
        // here. Another character gets nullopt, meaning no table at all, which is a different
        // answer from an empty list.
        links.Skills = [](int character) -> std::optional<std::vector<SkillModel::Data>> {
            if (character != 2) return std::nullopt;
            return std::vector<SkillModel::Data>{Skill(7, 3, 4, "Running", "running"),
                                                 Skill(8, 1, 2, "Reading", "reading")};
        };
        // This world has no profile panel, so the attempt to open it is seen through the log line
        // instead. The comparison is exact: if the wording changes, "profile" drops out of calls
        // and the item test fails.
        logListener_ = lp::Log::AddListener([this](lp::LogType, const std::string& line) {
            if (line == "ProfilePlayerPanel is not in this build") calls.push_back("profile");
        });
        // These links capture the fixture and record into calls, so a press shows both which
        // panels were asked for and in what order.
        links.OpenSkillPanels = [this](int category) {
            calls.push_back("skills " + std::to_string(category));
        };
        links.OpenMasterClass = [this](int id, bool) {
            calls.push_back("master class " + std::to_string(id));
        };
        links.ChangesFindSkill = [this](int id, const std::string& step) {
            calls.push_back("find skill " + std::to_string(id) + " " + step);
        };
        links.ChangesFindMClass = [this](int id) {
            calls.push_back("find master class " + std::to_string(id));
        };

        auto& texts = lp::Services::Localization();
        // The {0} takes the level, so a fill for level 4 gives the title "Level 4". The table
        // below has no text for scene_budget, as no test fills the sheet for level 1.
        texts.LoadTable("HomeScene",
                        R"({"new_level_title": {"en": "Level {0}"}, "new_level_opens": {"en": "Also"}})");
        texts.LoadTable("HomePanel", R"({"scene_job": {"en": "Job"}, "scene_education": {"en": "Education"},
            "scene_iq_test": {"en": "IQ test"}, "scene_rating": {"en": "Rating"}, "scene_business": {"en": "Business"},
            "scene_achievements": {"en": "Achievements"}})");
        texts.SelectLocale("en");
        PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, 2);

        lp::GameObject::Create("StartCoroutinesConst")->AddComponent<StartCoroutinesConst>();
        canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>();
        // The arrow test turns world positions into screen points through this canvas.
        canvas->AddComponent<lp::Canvas>()->SetSpace(lp::CanvasSpace::Camera);
        // The names of the shell and of Content are part of the path that At() searches.
        lp::GameObject* shell = lp::GameObject::Create("NewLevelPanel", canvas);
        shell->AddComponent<lp::RectTransform>()->Stretch();
        lp::GameObject* list = lp::GameObject::Create("Content", shell);
        list->AddComponent<lp::RectTransform>()->Stretch();
        panel = BuildNewLevelPanel(*shell, *list);
        lp::GameObject::Create("Header")->AddComponent<PPPlayerEvents>();
        world.Frame();
    }
    // The listener captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { lp::Log::RemoveListener(logListener_); }

    // Fills the sheet directly, without the sound, the visit report and the closing of other
    // panels that OpenPanel brings. The level must be set first because LoadingDataPanel takes it
    // from PlayerAssetManagement.
    void Fill(int level) {
        PlayerAssetManagement::Instance().PlayerLevel = level;
        panel->LoadingDataPanel();
        world.Frame();
    }
    lp::GameObject* At(const std::string& path) const {
        return canvas->Find("NewLevelPanel/Content/NewLevelSheet/" + path);
    }
    // Uses activeInHierarchy, so an active object under a hidden parent counts as hidden. A path
    // that leads nowhere also gives false.
    bool Shown(const std::string& path) const {
        lp::GameObject* object = At(path);
        return object && object->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        lp::GameObject* object = At(path);
        auto* text = object ? object->GetComponent<lp::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The texts of the items in a container, in order ("Description" of features, "Help" of icons).
    std::vector<std::string> Items(const std::string& container, const char* text) const {
        std::vector<std::string> out;
        // A missing container gives the same empty list as one without items, so the tests check
        // its visibility separately.
        lp::GameObject* object = At(container);
        if (!object) return out;
        for (lp::GameObject* child : object->children()) {
            // Children without a NewLevelBtnUI are skipped and don't shift the order of the rest.
            if (auto* ui = child->GetComponent<NewLevelBtnUI>()) {
                // The comparison goes through std::string because == on two const char* would
                // compare addresses. Anything other than "Description" selects the help text.
                auto& label = std::string(text) == "Description" ? ui->DescriptionText : ui->HelpText;
                out.push_back(label ? label->text() : "<none>");
            }
        }
        return out;
    }
    lp::Button* ButtonAt(const std::string& path) const {
        lp::GameObject* object = At(path);
        return object ? object->GetComponent<lp::Button>() : nullptr;
    }

    kit::KitWorld world;
    lp::GameObject* canvas = nullptr;
    OpenNewLevelPanel* panel = nullptr;
    std::vector<std::string> calls;

 private:
    int logListener_ = 0;
};

using Texts = std::vector<std::string>;
// The first strip is the one shown when the level opens features, the second when it opens none.
const std::string kStrip2 = "SkillAndMclassBlock2/Mask/Content";
const std::string kStripAlone = "SkillAndMclassBlockNotBtnIcon/Mask/Content";

// All cases run on one panel, one after the other, so each also checks that nothing from the
// previous fill is left showing: level 5 comes after level 2 and must hide both of its features.
TEST_F(NewLevelPanel, ALevelListsItsFeaturesSkillsAndMasterClasses) {
    struct Case {
        const char* name;
        int character;
        int level;
        bool bigAlone;            // BigIconOne shown
        std::string big;          // the big item's text, "" when none
        Texts beside;             // next to the big one
        Texts others;             // when no big one
        bool stripBelowFeatures;  // which strip is shown
        Texts icons;              // of the shown strip
        bool description;
    };
    // Traced for level 4: the rows give Job, IQ test and Education; Education takes the big place
    // and the other two stand beside it. The strip gets the skill Running and then the master
    // class Sprint, both of level 4. Character 9 keeps the same features, as the rows don't depend
    // on the character, but has neither skills nor master classes, so its strip is empty.
    const Case cases[] = {
        {"one big feature alone", 2, 3, true, "Business", {}, {}, true, {}, false},
        {"two big features: the later one is big",
         2,
         4,
         false,
         "Education",
         {"Job", "IQ test"},
         {},
         true,
         {"Running", "Sprint"},
         true},
        {"features of which none is big",
         2,
         2,
         false,
         "",
         {},
         {"Achievements", "Rating"},
         true,
         {"Reading"},
         true},
        {"nothing opens", 2, 5, false, "", {}, {}, false, {}, false},
        {"a master class alone", 2, 6, false, "", {}, {}, false, {"Marathon"}, true},
        {"a character without tables lists none",
         9,
         4,
         false,
         "Education",
         {"Job", "IQ test"},
         {},
         true,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel looks the character up while filling, so the id has to be saved before Fill.
        PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, c.character);
        Fill(c.level);
        EXPECT_EQ(TextAt("TitleLevel"), "Level " + std::to_string(c.level));
        EXPECT_EQ(Shown("BigIconOne"), c.bigAlone);
        // The big item has two places. Level 4 has a big text and bigAlone false, so it is
        // expected beside the others; level 3 uses BigIconOne instead, and level 2 has no big text
        // and uses neither.
        const bool bigBeside = !c.big.empty() && !c.bigAlone;
        EXPECT_EQ(Shown("AllIconsBlockParentBigIcon/BigHomeBtnIcon"), bigBeside);
        if (c.bigAlone) {
            EXPECT_EQ(TextAt("BigIconOne/DescriptionText"), c.big);
        }
        if (bigBeside) {
            EXPECT_EQ(TextAt("AllIconsBlockParentBigIcon/BigHomeBtnIcon/DescriptionText"), c.big);
        }
        EXPECT_EQ(Shown("AllIconsBlockParentBigIcon/ContentBigIconAndAllIcon"), !c.beside.empty());
        EXPECT_EQ(Items("AllIconsBlockParentBigIcon/ContentBigIconAndAllIcon", "Description"), c.beside);
        EXPECT_EQ(Shown("ContentAllIcon"), !c.others.empty());
        EXPECT_EQ(Items("ContentAllIcon", "Description"), c.others);
        // Exactly one strip is active, even with no icons in it: level 3 shows the one below the
        // features and level 5 the other.
        EXPECT_EQ(Shown("SkillAndMclassBlock2"), c.stripBelowFeatures);
        EXPECT_EQ(Shown("SkillAndMclassBlockNotBtnIcon"), !c.stripBelowFeatures);
        EXPECT_EQ(Items(c.stripBelowFeatures ? kStrip2 : kStripAlone, "Help"), c.icons);
        // In these cases the line is shown once the level opens something besides a lone big
        // feature: any smaller feature, skill or master class will do.
        EXPECT_EQ(Shown("DescriptionNewElementText"), c.description);
    }
}

// The small items and icons are copies that a fill creates anew, while the big item is one object
// that is reused. Both would pile up over repeated fills, the first as extra children and the
// second as extra click listeners.
TEST_F(NewLevelPanel, ARefillReplacesTheCopiesAndTheBigItemKeepsOneAction) {
    Fill(4);
    Fill(4);
    EXPECT_EQ(Items("AllIconsBlockParentBigIcon/ContentBigIconAndAllIcon", "Description"),
              (Texts{"Job", "IQ test"}));
    EXPECT_EQ(Items(kStrip2, "Help"), (Texts{"Running", "Sprint"}));
    // Two items beside the big one and two icons make four; leftovers from the first fill would
    // make it eight.
    EXPECT_EQ(panel->_oldCreateElement.size(), 4u);
    EXPECT_EQ(ButtonAt("AllIconsBlockParentBigIcon/BigHomeBtnIcon")->onClick.listenerCount(), 1u);
    // Level 2 has no big feature, so its items belong in the other container, and the one used by
    // level 4 must come out empty.
    Fill(2);
    EXPECT_TRUE(Items("AllIconsBlockParentBigIcon/ContentBigIconAndAllIcon", "Description").empty());
    EXPECT_EQ(Items("ContentAllIcon", "Description"), (Texts{"Achievements", "Rating"}));
}

TEST_F(NewLevelPanel, AFeatureItemPressesTheFeaturesHomeButtonOrLogsWhenItIsMissing) {
    lp::GameObject* feature = lp::GameObject::Create("Education");
    // The tag carries the feature's acronym, and the button to press is the child named
    // BtnActiveImage. Only Education gets such an object here, so the IQ test item finds nothing.
    feature->SetTag("scene_education");
    int pressed = 0;
    lp::GameObject::Create("BtnActiveImage", feature)->AddComponent<lp::Button>()->onClick.AddListener([&] {
        ++pressed;
    });
    Fill(4);

    lp::GameObject* copies = At("AllIconsBlockParentBigIcon/ContentBigIconAndAllIcon");
    copies->child(1)->GetComponent<lp::Button>()->Invoke();  // the IQ test: no such button here
    // With no home button to press, the sheet stays open.
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(pressed, 0);

    lp::Button* big = ButtonAt("AllIconsBlockParentBigIcon/BigHomeBtnIcon");
    big->Invoke();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // A press also removes the big item's listener, so it can't act a second time before the next
    // fill adds one again.
    EXPECT_EQ(big->onClick.listenerCount(), 0u);
}

// A master class item opens its master class only when the skill of the same lifestyle is learnt;
// otherwise it leads where the skill's own item does. In the expected calls, 7 is the skill's
// lifestyle, 3 its category and 70 the master class.
TEST_F(NewLevelPanel, SkillAndMasterClassItemsLeadToTheirPanels) {
    struct Case {
        const char* name;
        int item;              // in the strip: 0 the skill, 1 the master class
        const char* training;  // the end of the skill's training; none: never started
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a skill", 0, nullptr, {"profile", "find skill 7 learn_skill", "skills 3"}},
        {"a master class of a learnt skill",
         1,
         "01.01.2025 10:00:00",
         {"find master class 70", "master class 70"}},
        {"a master class of a skill in training", 1, "", {"profile", "find skill 7 learn_skill", "skills 3"}},
        {"a master class of a skill never started",
         1,
         nullptr,
         {"profile", "find skill 7 learn_skill", "skills 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
        trainings.Clear();
        // Three states come from one field: a null pointer leaves no training entry (never
        // started), an empty end means still in training, and a filled end means learnt.
        // training_begin is the same in both entries, so the end alone decides.
        if (c.training != nullptr) {
            SkillTraningModel::Data training;
            training.lifestyle_id = 7;
            training.training_begin = "+";
            training.training_end = c.training;
            trainings.Set(7, training);
        }
        // The press in the previous case closed the sheet, so it is switched on again before the
        // next fill.
        panel->gameObject()->SetActive(true);
        Fill(4);
        At(kStrip2)->child(c.item)->GetComponent<lp::Button>()->Invoke();
        // Compares the whole list, so an extra call or a different order fails as well.
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
}

// Both recorders write into one vector, which is what lets the test check that the progress panel
// is closed before the sheet is opened.
TEST_F(NewLevelPanel, OpeningReportsClosesTheProgressPanelOpensTheSheetAndPlaysTheSound) {
    auto* audio = lp::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    audio->_sfxSounds = AudioManager::DefaultEffects();
    std::vector<std::string> steps;
    lp::GameObject* home = lp::GameObject::Create("Home");
    auto* footer = home->AddComponent<RecordingFooter>();
    footer->steps = &steps;
    auto* opener = home->AddComponent<RecordingOpener>();
    opener->steps = &steps;
    opener->panel = panel;
    panel->_footerActivityBlock = footer;
    panel->_openNewLevelPanel = opener;
    // The level is set without Fill, because here the opener has to do the filling when OpenPanel
    // asks for the sheet.
    PlayerAssetManagement::Instance().PlayerLevel = 3;
    world.Frame();
    panel->OpenPanel();
    // Gives OpenPanel's work 0.2 s of frames before anything is checked.
    world.Run(0.2);
    EXPECT_EQ(steps, (std::vector<std::string>{"close progress", "open sheet"}));
    // An ASSERT, because the next line reads element 0; the same holds for the check before
    // back().
    ASSERT_EQ(world.http->Of("regVisit").size(), 1u);
    EXPECT_EQ(world.http->Of("regVisit")[0].form.Get("scene"), "scene_hero_level_up");
    // Level 3 opens Business alone, so a visible BigIconOne shows that the opener's fill really
    // ran.
    EXPECT_TRUE(Shown("BigIconOne"));
    ASSERT_FALSE(world.audio->played().empty());
    EXPECT_EQ(world.audio->played().back().clip, SoundConst::SX_LEVELUP);
}

TEST_F(NewLevelPanel, ANewPanelReplacesTheRegisteredOneAndOnlyTheRegisteredOneClearsIt) {
    EXPECT_EQ(OpenNewLevelPanel::Instance.get(), panel);
    // The reference turns false once its object is destroyed, which a plain pointer can't show.
    // The fixture's panel pointer is invalid after the next frame, so this test must not call Fill
    // from there on.
    lp::Ref<OpenNewLevelPanel> first = panel;
    lp::GameObject* second = lp::GameObject::Create("Second");
    auto* newer = second->AddComponent<OpenNewLevelPanel>();
    world.Frame();
    // The first panel has already gone by now, and its removal must leave the newer registration
    // in place.
    EXPECT_EQ(OpenNewLevelPanel::Instance.get(), newer);
    EXPECT_FALSE(first);
    lp::Destroy(second);
    world.Frame();
    // Destroying the panel that is registered does clear Instance.
    EXPECT_FALSE(OpenNewLevelPanel::Instance);
}

TEST_F(NewLevelPanel, TheStripShowsArrowsOnlyWhenWiderThanItsArea) {
    auto* scroll = At("SkillAndMclassBlock2")->GetComponent<ControlScroll>();
    ASSERT_NE(scroll, nullptr);
    Fill(4);  // two icons
    // Layout comes before the frame so that the scroll control works with the measured widths of
    // the new icons.
    lp::UiTree::Layout();
    world.Frame();
    EXPECT_FALSE(Shown("SkillAndMclassBlock2/LeftArrow"));
    EXPECT_FALSE(Shown("SkillAndMclassBlock2/RightArrow"));
    // Pivot x 0.5 keeps a strip that fits centred; the wide strip below gets 0, which anchors it
    // at its left end.
    EXPECT_EQ(At(kStrip2)->GetComponent<lp::RectTransform>()->pivot(), (lp::Vector2{0.5f, 0.5f}));

    auto& links = OpenNewLevelPanel::Links::Get();
    links.Skills = [](int) {
        std::vector<SkillModel::Data> many;
        // Six skills of level 4 plus the master class Sprint give the seven icons.
        for (int i = 0; i < 6; ++i) many.push_back(Skill(20 + i, 1, 4, "Skill", "s"));
        return std::optional(many);
    };
    Fill(4);  // seven icons: wider than the area
    lp::UiTree::Layout();
    world.Frame();
    EXPECT_EQ(At(kStrip2)->GetComponent<lp::RectTransform>()->pivot(), (lp::Vector2{0.0f, 0.5f}));
    // Either arrow is enough here; the next test settles which one shows at which end.
    EXPECT_TRUE(Shown("SkillAndMclassBlock2/LeftArrow") || Shown("SkillAndMclassBlock2/RightArrow"));
}

// Four icons in the 780-px area (the fourth cut off): the strip starts at its left edge with only
// the right arrow; one press brings the cut icon into view, and the left arrow takes it back.
TEST_F(NewLevelPanel, TheStripStartsAtItsLeftEdgeAndOnePressShowsTheCutIcon) {
    // Three skills plus the master class Sprint make four icons, so index 3 is the last one.
    OpenNewLevelPanel::Links::Get().Skills = [](int) {
        std::vector<SkillModel::Data> skills;
        for (int i = 0; i < 3; ++i) skills.push_back(Skill(20 + i, 1, 4, "Skill", "s"));
        return std::optional(skills);
    };
    const std::string block = "SkillAndMclassBlock2/";
    // Frames laid out as the window's are before it draws.
    auto settle = [&](double seconds) {
        for (double t = 0; t < seconds; t += kit::KitWorld::kFrame) {
            lp::UiTree::Layout();
            world.Frame();
        }
        lp::UiTree::Layout();
    };
    // Presses through the input system at the arrow's centre, not by invoking the button, so the
    // arrow must really be reachable there. The centre is the mean of two opposite corners: (0, 0)
    // and (100, 40) give (50, 20). The wait afterwards lets the scrolling finish. A failed ASSERT
    // leaves only this lambda, and the test goes on.
    auto tap = [&](const std::string& arrow) {
        lp::GameObject* object = At(block + arrow);
        ASSERT_TRUE(object && object->activeInHierarchy()) << arrow;
        lp::UiTree::Layout();
        lp::Vector2 corners[4];
        object->GetComponent<lp::RectTransform>()->GetWorldCorners(corners);
        const lp::Vector2 at =
            canvas->GetComponent<lp::Canvas>()->WorldToScreen((corners[0] + corners[2]) / 2);
        world.engine->input().PointerDown(at);
        world.engine->input().PointerUp(at);
        settle(0.7);
    };
    // Edges come from the colliders' world bounds, so those of icons and of the area's markers can
    // be compared directly.
    auto edge = [&](const std::string& path, bool right) {
        const lp::Rect bounds = At(path)->GetComponent<lp::BoxCollider2D>()->bounds();
        return right ? bounds.max().x : bounds.min().x;
    };
    auto iconEdge = [&](int index, bool right) {
        const lp::Rect bounds = At(kStrip2)->child(index)->GetComponent<lp::BoxCollider2D>()->bounds();
        return right ? bounds.max().x : bounds.min().x;
    };
    Fill(4);
    settle(0.1);
    ASSERT_EQ(Items(kStrip2, "Help").size(), 4u);
    // The two markers lie under the mask but outside Content, so scrolling doesn't move them and
    // their edges are measured just once.
    const float leftEdge = edge(block + "Mask/FirstIndic", false);
    const float rightEdge = edge(block + "Mask/LastIndic", true);
    EXPECT_NEAR(iconEdge(0, false), leftEdge, 1e-3);
    EXPECT_GT(iconEdge(3, true), rightEdge) << "the fourth icon is cut off";
    EXPECT_FALSE(Shown(block + "LeftArrow"));
    EXPECT_TRUE(Shown(block + "RightArrow"));

    tap("RightArrow");
    // The small tolerance allows for float rounding when the icon ends exactly at the area's edge.
    EXPECT_LE(iconEdge(3, true), rightEdge + 1e-3) << "one press shows it";
    EXPECT_TRUE(Shown(block + "LeftArrow"));
    EXPECT_FALSE(Shown(block + "RightArrow"));

    tap("LeftArrow");
    EXPECT_NEAR(iconEdge(0, false), leftEdge, 1e-3);
    EXPECT_FALSE(Shown(block + "LeftArrow"));
    EXPECT_TRUE(Shown(block + "RightArrow"));

    // A refill after a press starts at the left edge again.
    tap("RightArrow");
    // This fill starts with the strip scrolled to the right, so a position kept from the old icons
    // would show up as a wrong left edge.
    Fill(4);
    settle(0.1);
    EXPECT_NEAR(iconEdge(0, false), leftEdge, 1e-3);
    EXPECT_FALSE(Shown(block + "LeftArrow"));
}

// Timeline: the first tooltip opens at 0 s, the second at 1.5 s and again at 2.5 s. The second is
// still open at 4.0 s and closed at 4.6 s, which fits a 2 s delay counted from its last opening.
TEST_F(NewLevelPanel, OpeningATooltipClosesTheOthersAndCancelsTheEarlierAutomaticClose) {
    Fill(4);
    auto tooltip = [&](int item) {
        return At(kStrip2)->child(item)->Find("Tooltip")->GetComponent<ControlTooltip>();
    };
    auto open = [&](int item) { return tooltip(item)->GetComponent<OpenPopupAnimation>()->IsOpenInfo(); };
    tooltip(0)->OpenTooltipImage();
    world.Run(1.5);
    // Opening the second must switch the first one off at once, without a frame in between.
    tooltip(1)->OpenTooltipImage();
    EXPECT_FALSE(tooltip(0)->gameObject()->activeSelf());
    EXPECT_TRUE(open(1));
    world.Run(1.0);  // the first tooltip's close would have come at 2 s
    // Reopening restarts the delay; the close left from the opening at 1.5 s would otherwise come
    // at 3.5 s, before the next check.
    tooltip(1)->OpenTooltipImage();
    world.Run(1.5);
    EXPECT_TRUE(open(1));
    // Passes 4.5 s, when the close of the last opening is due.
    world.Run(0.6);
    EXPECT_FALSE(open(1));
}

}  // namespace
