/*
 * Runs single requests, parsers and formatters on demand and leaves the outcome in public fields,
 * which the developer sheet polls. The probes do not call one another, but some write to the
 * stores the game itself uses: the language code, the training lists, the player's assets and the
 * pending job experience. Failures are handled per probe: some keep the earlier result, others
 * replace it with a message or with nothing.
 */
#include "devtools/Probes.h"

#include <exception>

#include "core/ConvertTime.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/GameSettings.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HttpClient.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/MCTrainingModel.h"
#include "core/models/SkillTraningModel.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/SaveExpStruct.h"

lp::Task<void> GetAllMclassData::GetMclass() { co_return; }

lp::Task<void> GetNextTimeFromServer::GetNextTimeFromServerM() {
    HttpClient client;
    const auto answer = co_await client.GetDataPlayerAsync();
    // A failed request keeps the earlier dataTime, so the sheet goes on showing the last good
    // answer.
    if (!answer || !answer->data) co_return;
    dataTime = answer->data->next_tasks_refreshing;
    lp::Log::Info("next_tasks_refreshing: " + dataTime);
}

void TestCalculateValue::ChangesLocValue() {
    // The unused first entry lets LocValue serve as the index directly: 2 picks "en". The range
    // check below keeps values such as 0 or 7 from indexing the array.
    const char* codes[] = {"", "ru", "en", "pt"};
    PlayerPrefsSafe::SetString(Language::LocAcronym, LocValue >= 1 && LocValue <= 3 ? codes[LocValue] : "");
}

void TestCalculateValue::Calculate() {
    // The code is stored before the formatting call, and it stays stored after the probe has
    // finished.
    ChangesLocValue();
    Result = ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(ValueKMoney);
    lp::Log::Info("TestCalculateValue: " + Result);
}

void TestColor::ChangesImage() {
    // Scales 0 to 255 down to 0 to 1: the default g of 163 becomes about 0.64. The fields are
    // floats, so the division keeps its fraction.
    if (MainImage) MainImage->SetColor(lp::Color{r / 255, g / 255, b / 255, 1});
}

void TestConvertData::ConvertClass() {
    // Assigned whatever the outcome, so a text that does not parse also removes the earlier
    // record.
    classConvert = lp::ParseRecord<ResponsePlayerAssetModel>(fileConvert);
}

// Counts UTF-8 characters while end moves in bytes. For "Путь к успеху" the first ten are eight
// Cyrillic letters and two spaces, so end stops at 18. A text of fewer than ten characters is
// copied whole.
void TestConvertText::ConvertText() {
    std::size_t end = 0;
    for (int characters = 0; end < ConvertTextT.size() && characters < 10; ++characters) {
        ++end;
        // Continuation bytes belong to the character before them.
        while (end < ConvertTextT.size() && (static_cast<unsigned char>(ConvertTextT[end]) & 0xC0) == 0x80)
            ++end;
    }
    EndConvertTextT = ConvertTextT.substr(0, end);
}

void TestConvertTime::TestTime() {
    const auto moment = ConvertTime::ParseMoment(Time);
    // An unreadable text leaves the earlier EndTimeValue in place.
    if (!moment) return;
    EndTimeValue = ConvertTime::ConvertFullTime(GameSettings::getTimeValue() - *moment);
}

void TestDataParse::ParseData() {
    // Unlike TestTime, a failed parse clears the earlier result, and the sheet then drops its
    // line.
    _parseData = ConvertTime::ParseMoment(DataTimes);
    if (!_parseData) return;
    const double seconds = (GameSettings::getTimeValue() - *_parseData).TotalSeconds();
    lp::Log::Info("TestDataParse: " + lp::Culture::Current().FormatDouble(seconds));
}

lp::Task<void> TestGetUserSkill::GetDataServer() {
    HttpClient client;
    const auto answer = co_await client.getUserMasterClasses();
    // Without a status of 1 nothing is saved: the stored trainings stay as they were and only the
    // message changes.
    if (!answer || answer->status != 1) {
        GetValue = "getUserMasterClasses: no rows";
        co_return;
    }
    GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement(ACRONYM_SAVE_MASTER_CLASS, answer->data);
    // Read back from the store instead of taken from the answer, so the sheet shows what was
    // really saved.
    GetValue = PlayerPrefsSafe::GetString(ACRONYM_SAVE_MASTER_CLASS);
    lp::Log::Info("Try_Log_Master_class: " + std::to_string(answer->data.size()));
    lp::Log::Info("SaveData: " + GetValue);
}

void TestGetUserSkill::Convert() {
    const auto answer = lp::ParseRecord<SkillTraningModel>(Text);
    if (!answer) {
        GetValue = "not a getUserSkills answer";
        return;
    }
    GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement(ACRONYM_SAVE_EDUCATION, answer->data);
    GetValue = PlayerPrefsSafe::GetString(ACRONYM_SAVE_EDUCATION);
}

namespace Test {

void GetAllTask::GetCurrentAllTask() {
    // Without a loader the list is emptied, so the sheet reports 0 tasks rather than an old count.
    _allTask = _loadTasks ? _loadTasks() : std::vector<ResponseTasksDataModel::Data>{};
}

void GetAllTask::AddPlayerDiamonds() { PlayerAssetManagement::Instance().AddDiamonds(1000, true); }

void GetAllTask::ChangesMoney() { PlayerAssetManagement::Instance().SetMoney(0, true); }

// Passes a change, as AddPLayerHealth does; -1000 is far more than a full health of 100.
void GetAllTask::ChangesHealth() { PlayerAssetManagement::Instance().SetHealth(-1000, true); }

namespace {
// A pending gain as the job's own ones are kept: in the list and in the store.
void AddPendingGain(int professionId) {
    // A reference, so the gain joins the directory's own list; the whole list is then saved,
    // earlier gains included.
    auto& gains = JobDictionary::Instance().UserExpInClient;
    gains.push_back(SaveExp{professionId, 5, false});
    SaveExpStruct().SaveData(gains);
}
}  // namespace

void GetJobPlayer::GenerateExp() { AddPendingGain(1); }

void GetJobPlayer::GenerateExp3Proff() { AddPendingGain(3); }

lp::Task<void> GetJobPlayer::GetServerJobPlayer() { co_return; }

void TestMoveUIElement::FixedUpdate() {
    if (!myImage || !myCanvas) return;
    const lp::Canvas* root = nullptr;
    // Climbs to the top of the hierarchy, and each canvas found replaces the one before, so the
    // outermost wins.
    for (lp::GameObject* at = myImage->gameObject(); at; at = at->parent()) {
        if (auto* canvas = at->GetComponent<lp::Canvas>()) root = canvas;
    }
    if (root == nullptr) return;
    const lp::Vector2 screen = root->WorldToScreen(myImage->transform().position().xy());
    const lp::Vector2 size = myCanvas->sizeDelta();
    // Guards the divisions below. With a canvas 1000 wide, a screen x of 250 is logged as 0.25.
    if (size.x == 0 || size.y == 0) return;
    const lp::Culture& culture = lp::Culture::Current();
    lp::Log::Info("Расстояние: (" + culture.FormatDouble(screen.x / size.x) + ", " +
                  culture.FormatDouble(screen.y / size.y) + ") canvasRect.sizeDelta.x: " +
                  culture.FormatDouble(size.x) + " canvasRect.sizeDelta.y " + culture.FormatDouble(size.y));
}

}  // namespace Test
