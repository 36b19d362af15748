// Whether the processor has floating-point hardware.
#pragma once

namespace beluna {

bool HasCoprocessor();

}  // namespace beluna
