/*
 * Reads a slot's secret mark as a boolean key of the settings section, false when absent. Clearing
 * the mark removes the key rather than writing false.
 */
#include "core/secret_mark.h"

#include "core/button_store.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"

namespace zd {

bool read_secret_mark(const IniFile& settings, int slot) {
    return settings.read_bool(settings::kSection, secret_key(slot), false);
}

void write_secret_mark(IniFile& settings, int slot, bool secret) {
    if (secret) {
        settings.write_bool(settings::kSection, secret_key(slot), true);
    } else {
        settings.remove_key(settings::kSection, secret_key(slot));
    }
}

}  // namespace zd
