#pragma once

namespace zd {

class IniFile;

// A button's secret mark: its copies carry the hint that keeps them out of clipboard
// histories, and Find never reads its text. Stored as "Button<n>_Secret=1" only while set, so
// the settings file of every other button stays as it was and older copies of the program
// simply ignore it.
bool read_secret_mark(const IniFile& settings, int slot);
void write_secret_mark(IniFile& settings, int slot, bool secret);

}  // namespace zd
