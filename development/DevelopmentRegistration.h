#pragma once
// Puts the self-development parts into the links of the layers below it (the skill trainings'
// and property's local copies, the master classes' sums and level-up, the saved IQ test); the
// composition root calls it at start.

void RegisterDevelopment();
