#pragma once

#include <string>
#include <string_view>

#include "core/host_words.h"
#include "core/ports.h"

namespace zd {

// What the checked registry helpers work through: the registry, the boxes that report a
// failure, and the system whose words those boxes use.
struct RegistryAccess {
    Registry& registry;
    Prompter& prompter;
    HostSystem host;
};

// Writes a string value and reads it back. True when it reads back exactly as written;
// otherwise an error box has said why. Throws AppError "Failed to set data for '%s'" when
// the system refuses the write itself.
bool Write_Registry_String_Checked(const RegistryAccess& access, RegistryRoot root,
                                   std::string_view key_path, std::string_view value_name,
                                   std::string_view value_data);

// Deletes a value. True when it is absent afterwards, also when it was never there;
// otherwise an error box has said why.
bool Delete_Registry_Value_Checked(const RegistryAccess& access, RegistryRoot root,
                                   std::string_view key_path, std::string_view value_name);

// The text of a value; empty when the key cannot be opened or the value is missing or
// empty. Throws AppError "Invalid data type for '%s'" for a value that is not a string.
std::string Read_Registry_String(Registry& registry, RegistryRoot root, std::string_view key_path,
                                 std::string_view value_name);

// The same, through a key opened for reading only: a key the user may read but not change
// (the machine-wide Run key, for a standard user) is read too.
std::string Read_Registry_String_Read_Only(Registry& registry, RegistryRoot root,
                                           std::string_view key_path, std::string_view value_name);

std::string failed_to_set_data_message(std::string_view value_name);
std::string invalid_data_type_message(std::string_view value_name);

}  // namespace zd
