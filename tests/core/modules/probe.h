// What the probe module shares with the tests that link it.
#pragma once

#include <string>

// One letter for each call: P, I and M for PreInit, Init and Move.
extern std::string probeCalls;
