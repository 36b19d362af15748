// Stand-in until the settings file lands: defaults, nothing saved.
#include "platform/settings/settings.hpp"

namespace beluna {

std::string SettingsPath() { return {}; }
Settings LoadSettings(const std::string&) { return {}; }
bool SaveSetting(const std::string&, std::string_view, std::string_view, std::string_view) { return false; }

}  // namespace beluna
