#include "platform/profile.h"
#include "settings/menu_profiles.h"

namespace {

struct TProfileEntry {
    const char* section;
    const char* key;
    const char* value;
};

// The four names first, then the eight lists. Profiles 1 and 2 also grey command 91, with
// which a profile is chosen, and so lock themselves.
const TProfileEntry defaults[] = {
    {"PROFILNAMEN", "P01", "Nur Zirkel und Lineal, verriegelt"},
    {"PROFILNAMEN", "P02", "Nur affine Objekte, verriegelt"},
    {"PROFILNAMEN", "P03", "Nur Zirkel und Lineal"},
    {"PROFILNAMEN", "P04", "Nur affine Objekte"},
    {"PROFILE", "P0101", "091 149 133 134 128 135 136 137 138 139"},
    {"PROFILE", "P0102", "129 154 241 242 243 244 155 156 157"},
    {"PROFILE", "P0201", "091 149 128 139 129 154 241 242 243 244"},
    {"PROFILE", "P0202", "155 156 157"},
    {"PROFILE", "P0301", "149 133 134 128 135 136 137 138 139"},
    {"PROFILE", "P0302", "129 154 241 242 243 244 155 156 157"},
    {"PROFILE", "P0401", "149 128 139 129 154 241 242 243 244"},
    {"PROFILE", "P0402", "155 156 157"},
};

}  // namespace

bool WriteDefaultProfiles(const std::string& iniPath) {
    for (const TProfileEntry& e : defaults) {
        if (!WriteProfileString(iniPath, e.section, e.key, e.value)) {
            return false;
        }
    }
    return true;
}
