// Text editing of the numeric keypad, by button identifier.
#pragma once

constexpr int kKeypadTextMax = 63;  // characters; the buffers hold 64 bytes

enum KeypadButton {
    kKeypadOk = 1,
    kKeypadCancel = 2,
    kKeypadDigit0 = 10,
    kKeypadDigit9 = 19,
    kKeypadBack = 21,
    kKeypadClear = 23,
    kKeypadPoint = 46,
};

// Applies an editing button to text (a NUL-terminated buffer of at least 64
// bytes). False for identifiers that are no editing buttons.
bool KeypadEdit(char* text, int button);
