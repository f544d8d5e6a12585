// The task panel's builder: fills the footer's task shell with the header (job tab, countdown to
// new tasks, paid refresh), the task rows, the refresh cycle and the footer badge.
#pragma once

struct HomePanelContext;

void BuildTaskPanel(const HomePanelContext& context);
