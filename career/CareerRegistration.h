#pragma once
// Puts the career's parts into the links of the layers below it (the economy's load marks, the
// profession experience, the account exit's clear); the composition root calls it at start.

void RegisterCareer();
