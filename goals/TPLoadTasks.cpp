/*
 * Fetches the tasks and rebuilds the panel's rows from the answer. Each load takes a rising
 * ticket, waits for the server and reaches Apply only if no newer ticket was applied before it.
 * Apply removes the old rows, clears the shared map in place, numbers the new rows from 1 and ties
 * their buttons to the list through Bind, so that map keys, row names and button lookups agree.
 * Rows ask for a reload after a start or a claim, and so does the return from pause.
 */
#include "goals/TPLoadTasks.h"

#include <charconv>
#include <exception>

#include "core/HttpClient.h"
#include "core/LocalizeStringEvent.h"
#include "core/UiKit.h"
#include "goals/TPButtonsEvent.h"
#include "goals/TaskMarkerCount.h"
#include "goals/TaskTemplate.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void SetShown(lp::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

void SetShown(lp::GameObject* row, std::string_view path, bool shown) {
    if (row != nullptr) SetShown(row->Find(path), shown);
}

void SetText(lp::GameObject* row, std::string_view path, const std::string& text) {
    lp::GameObject* object = row->Find(path);
    if (lp::Text* label = object ? object->GetComponent<lp::Text>() : nullptr) label->SetText(text);
}

// The current text of a unit word's entry.
std::string Word(lp::GameObject* timeValue, std::string_view name) {
    lp::GameObject* child = timeValue->Find(name);
    if (child == nullptr) return "";
    // The word is asked from the localization service by key rather than read off the label, which
    // serves only as the fallback for a child without an entry.
    if (const auto* entry = child->GetComponent<LocalizeStringEvent>(); entry && !entry->key().empty())
        return lp::Services::Localization().Get(entry->table(), entry->key());
    const lp::Text* text = child->GetComponent<lp::Text>();
    return text ? text->text() : "";
}

}  // namespace

lp::Task<std::optional<ResponseTasksDataModel>> TPLoadTasks::LoadTasksData() {
    return Load(this, ++_requested);
}

void TPLoadTasks::UpdateTaskComplete() { lp::Spawn(LoadTasksData()); }

void TPLoadTasks::Awake() {
    lp::Ref<TPLoadTasks> self = this;
    _resumeHook = lp::Engine::Current().applicationPause.AddListener([self](bool paused) {
        if (!paused && self) self->UpdateTaskComplete();
    });
}

void TPLoadTasks::OnDestroy() {
    if (lp::Engine::Exists()) lp::Engine::Current().applicationPause.RemoveListener(_resumeHook);
}

lp::Task<std::optional<ResponseTasksDataModel>> TPLoadTasks::Load(lp::Ref<TPLoadTasks> self, int ticket) {
    self->ShowNoContent(false);
    std::optional<ResponseTasksDataModel> answer;
    try {
        answer = co_await HttpClient().GetTasksAsync("");
    } catch (const std::exception& error) {
        // A failed request leaves the rows and the map untouched, so running countdowns go on.
        lp::Log::Error(std::string("TaskError: ") + error.what());
        if (self) self->ShowNoContent(true);
        co_return std::nullopt;
    }
    // The panel went with its scene, or a newer answer is already shown.
    if (!self || ticket < self->_applied) co_return answer;
    // With tickets 1 and 2 in flight, if 2 answers first, _applied is 2 and the late 1 is turned
    // away above; if 1 answers first, both are applied in order.
    self->_applied = ticket;
    self->Apply(*answer);
    co_return answer;
}

void TPLoadTasks::Apply(const ResponseTasksDataModel& answer) {
    if (answer.status != 1) {
        ShowNoContent(true);
        return;
    }
    RemoveAllTask();
    // Cleared, not replaced by a new map, because the rows hold this same object.
    TasksData->clear();
    if (answer.data.empty()) {
        ShowNoContent(true);
        TaskMarkerCount::ChangesCountTask(*TasksData);
        return;
    }
    lp::GameObject* parent = _contentParent.get();
    if (parent == nullptr || !_rowTemplate) {
        lp::Log::Error("TaskError: the task list has no rows to fill");
        return;
    }
    int n = 0;
    for (const ResponseTasksDataModel::Data& task : answer.data) {
        ++n;
        (*TasksData)[n] = task;
        lp::GameObject* row = _rowTemplate(parent, kRowPrefix + std::to_string(n));
        // The number and its map entry stay used when no row was made, so later rows still match
        // their keys.
        if (row == nullptr) continue;
        try {
            FillRow(row, task);
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("TaskError: ") + error.what());
        }
        auto* buttons = row->GetComponent<TPButtonsEvent>();
        // Must precede StartTimer, which finds its task through the loader and the map set here.
        if (buttons != nullptr) buttons->Bind(this);
        SetShown(row, "Buttons/Start", task.is_activated == 0);
        SetShown(row, true);
        // Picks out the started, unclaimed tasks: with 300 seconds left the row counts down, with
        // 0 left and an end moment it offers the claim. Tasks not started or already claimed go to
        // the last branch.
        const bool unclaimedRunOrEnd = task.reward_is_received == 0 && task.is_activated == 1;
        if (unclaimedRunOrEnd && task.seconds_before_completion < 1) {
            if (!task.completion_datetime.empty()) {
                // Ended: the reward waits.
                SetShown(row, "Buttons/GetPresent", true);
                SetShown(row, "TimeIcon", false);
                SetShown(row, "TimeValue", false);
                SetShown(row, "Buttons/SpeedTime", false);
            }
            // Without an end moment the task waits for the server; nothing more to show.
        } else if (unclaimedRunOrEnd) {
            // Hidden before the timer starts, since FixedUpdate does not count while the claim
            // button is active.
            SetShown(row, "Buttons/GetPresent", false);
            if (buttons != nullptr) buttons->StartTimer();
        } else {
            SetShown(row, "Buttons/GetPresent", false);
        }
    }
    AddMockTask();
    TaskMarkerCount::ChangesCountTask(*TasksData);
}

void TPLoadTasks::FillRow(lp::GameObject* row, const ResponseTasksDataModel::Data& task) {
    // A kind this build has no picture or title for shows the general task picture and the
    // server's own name.
    if (lp::GameObject* icon = row->Find("StatusIcon"))
        if (auto* image = icon->GetComponent<lp::Image>();
            image && !uikit::ShowPicture(image, TaskConst::PicturePrefix + task.icon_name))
            uikit::ShowPicture(image, "HomeScene/TaskPanel/task");
    if (lp::GameObject* name = row->Find("Name")) {
        const lp::LocalizationService& texts = lp::Services::Localization();
        if (texts.HasEntry(TaskConst::Table, task.icon_name)) {
            if (auto* title = name->GetComponent<LocalizeStringEvent>())
                title->SetEntry(TaskConst::Table, task.icon_name);
        } else if (auto* text = name->GetComponent<lp::Text>()) {
            const std::string& locale = texts.SelectedLocale();
            text->SetText(locale == "ru" ? task.name_ru : locale == "pt" ? task.name_pt : task.name_en);
        }
    }
    SetTimerValue(row, task);
    SetText(row, "DetailBlock/XP/XpValue", std::to_string(task.experience));
    SetText(row, "DetailBlock/Money/MoneyValue", std::to_string(task.money));
    SetShown(row, "DetailBlock/Diamonds", task.diamonds != 0);
    if (task.diamonds != 0) SetText(row, "DetailBlock/Diamonds/DiamondsValue", std::to_string(task.diamonds));
}

// Reads execution_seconds, which FixedUpdate overwrites with the time left, so one field serves as
// the full duration before the start and as the countdown after it.
void TPLoadTasks::SetTimerValue(lp::GameObject* row, const ResponseTasksDataModel::Data& task) {
    lp::GameObject* timeValue = row ? row->Find("TimeValue") : nullptr;
    lp::Text* text = timeValue ? timeValue->GetComponent<lp::Text>() : nullptr;
    if (text == nullptr) return;
    text->SetText(TimerText(task.execution_seconds, Word(timeValue, "hours"), Word(timeValue, "minutes"),
                            Word(timeValue, "seconds")));
}

std::string TPLoadTasks::TimerText(int seconds, const std::string& hours, const std::string& minutes,
                                   const std::string& secondsWord) {
    if (seconds <= 0) return "";
    // 93784 seconds give 26 hours, 3 minutes and 4 seconds; 3605 give only hours and seconds, as
    // parts of 0 are left out. Each part ends in a blank, the last one too.
    std::string text;
    // A task of a day or more shows all its hours rather than losing the days.
    if (const int h = seconds / 3600; h > 0) text += std::to_string(h) + hours + " ";
    if (const int m = seconds / 60 % 60; m > 0) text += std::to_string(m) + minutes + " ";
    if (const int s = seconds % 60; s > 0) text += std::to_string(s) + secondsWord + " ";
    return text;
}

// The whole rest of the name has to be a number that fits an int: "Task_12" gives 12, while
// "Task_", "Task_12a" and an overflowing number give none. The spacer's name parses to 999, so
// callers that walk the rows must skip it themselves.
std::optional<int> TPLoadTasks::RowNumber(const std::string& name) {
    if (name.rfind(kRowPrefix, 0) != 0) return std::nullopt;
    const char* first = name.data() + kRowPrefix.size();
    const char* last = name.data() + name.size();
    int n = 0;
    auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return n;
}

void TPLoadTasks::RemoveAllTask() {
    lp::GameObject* parent = _contentParent.get();
    if (parent == nullptr) return;
    for (lp::GameObject* row : parent->children()) {
        // Only children with a TaskTemplate count as list rows; others under the same parent stay.
        if (row->GetComponent<TaskTemplate>() == nullptr) continue;
        row->SetActive(false);
        lp::Destroy(row);
    }
}

void TPLoadTasks::AddMockTask() {
    lp::GameObject* parent = _contentParent.get();
    if (parent == nullptr || !_rowTemplate) return;
    const std::string name = kRowPrefix + std::to_string(kSpacerRow);
    // Removes a spacer left from an earlier build, so that reloads do not pile them up.
    if (lp::GameObject* old = parent->Find(name)) lp::Destroy(old);
    lp::GameObject* spacer = _rowTemplate(parent, name);
    if (spacer == nullptr) return;
    if (auto* buttons = spacer->GetComponent<TPButtonsEvent>()) buttons->_isPlaceholder = true;
    SetShown(spacer, "Buttons", false);
    auto* group = spacer->GetComponent<lp::CanvasGroup>();
    if (group == nullptr) group = spacer->AddComponent<lp::CanvasGroup>();
    // The spacer stays an active object and is merely invisible, so it can still take up room in
    // the list; with interaction and raycasts off it catches no touches.
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    SetShown(spacer, true);
}

void TPLoadTasks::ChangesActiveTask(bool front) {
    lp::Log::Info(std::string("ChangesActiveTask: TPLoadTasks ") + (front ? "True" : "False"));
    // Kept even without a canvas, so IsFront answers with the last request.
    _isFront = front;
    if (lp::Canvas* canvas = _canvas.get()) canvas->SetSortingOrder(front ? kFrontOrder : kBackOrder);
}

void TPLoadTasks::ShowNoContent(bool shown) { SetShown(_noContent.get(), shown); }
