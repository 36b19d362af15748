// Interim: file access arrives with the toolkit.
#include "platform/files.hpp"

namespace beluna {

void SetSearchDirectories(std::vector<std::string>) {}
void CloseAllFiles() {}

}  // namespace beluna
