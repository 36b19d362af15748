// Interim: file access arrives with the toolkit.
#include "platform/files.hpp"

namespace beluna {

void CloseAllFiles() {}

}  // namespace beluna
