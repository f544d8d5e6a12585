/*
 * Wires a row's choose button, swaps it with the chosen label, and follows the connection state
 * while the row is not open. IsFullExpStruct has to be set before AddEventSelectedQualification,
 * which reads it once for the button's interactable state.
 */
#include "career/QualificationModel.h"

#include "core/Server.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"

void QualificationModel::AddEventSelectedQualification(lp::GameObject* createElement,
                                                       const FactoryQualificationsExperienceModel::Data& data,
                                                       JobQualificationManager* jobQualificationManager) {
    if (!SelectQualificationButton) return;
    lp::Ref<lp::GameObject> row = createElement;
    lp::Ref<JobQualificationManager> manager = jobQualificationManager;
    // The lambda holds its own Refs and a copy of data, so a click does not depend on the caller's
    // arguments still existing; both Refs are tested at click time.
    SelectQualificationButton->onClick.AddListener([row, manager, data] {
        lp::Log::Warning("Отслеживание вызова метода: SelectedQualification");
        if (manager && row) manager->SelectedQualification(row.get(), data);
    });
    SelectQualificationButton->SetInteractable(IsFullExpStruct);
}

void QualificationModel::ChangesActiveButton(bool isFull) {
    if (SelectQualificationButton) SelectQualificationButton->gameObject()->SetActive(!isFull);
    if (SelectTitleBlock) SelectTitleBlock->SetActive(isFull);
}

void QualificationModel::FixedUpdate() {
    if (IsFullExpStruct) return;
    const bool online = Server::Instance().IsConnectToServer;
    if (GoToGetExpPanelButton) GoToGetExpPanelButton->SetInteractable(online);
    // The note must show the opposite of online, so equal values mean it is out of date; SetActive
    // is called just then.
    if (NotInternetExpBlock && NotInternetExpBlock->activeSelf() == online)
        NotInternetExpBlock->SetActive(!online);
}
