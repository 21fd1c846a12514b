#pragma once
// Calculation of one design case: the data handed to the wall library, the
// actions and criteria of every combination, the result records and the
// internal forces of the calculation sections.

#include <optional>

// ---- Driver and model hand-over ------------------------------------------

// ---- Actions, criteria and result records --------------------------------

// ---- Calculation sections -------------------------------------------------
