#pragma once
// Puts the quests and achievements into the links of the layers below it (the target checks,
// the progress calculator, the quest panel's re-render, the account exit's clears); the
// composition root calls it at start.

void RegisterGoals();
