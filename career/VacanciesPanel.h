// Fills the home scene's "VacanciesPanel" shell: the profession column, the company rows, the
// take-job popup; and puts the job services on the home scene (the catalogue loaders, the
// employment record's loader and the hiring's resend poll).
#pragma once

struct HomePanelContext;

void BuildVacanciesPanel(const HomePanelContext& context);
