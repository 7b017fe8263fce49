#include "print_log.h"

namespace fx3 {

void PrintLogOnCommand(int, int, int, const unsigned char*, int) {}

void PrintLogReadSwitch() {}

}  // namespace fx3
