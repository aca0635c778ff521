/*
 * Keeps the program's auto-run entry: a value named after the executable's file name that holds
 * its full path, written under the current user's root. The same key path under the machine's root
 * is searched for entries that older copies left, and those are cleared where rights allow. Enable
 * and disable change the user's entry first and then deal with the machine-wide one. The start-up
 * check reads the user's entry, else the machine's, and offers to re-enable auto-run when the
 * stored path differs from this copy's. Wording comes from host_words, and questions and notices
 * go through the prompter in RegistryAccess.
 */
#include "core/auto_run.h"

#include "core/ascii_case.h"
#include "core/file_helpers.h"

namespace zd {
namespace {

// Where the entry is kept, and where older copies kept it.
constexpr RegistryRoot kEntryRoot = RegistryRoot::CurrentUser;
constexpr RegistryRoot kOldEntryRoot = RegistryRoot::LocalMachine;

std::string value_name_of(const AutoRunContext& context) {
    return display_path(context.executable.filename());
}

std::string value_data_of(const AutoRunContext& context) {
    return display_path(context.executable);
}

// The text uses CR LF breaks for a message box; `stored` is shown as read, beside the path that
// Enable_Auto_Run would write if the user agrees.
std::string location_question(const AutoRunContext& context, std::string_view stored) {
    const HostWords& words = host_words(context.access.host);
    std::string text = "The directory / path settings required to make this program (";
    text.append(value_name_of(context)).append(")\r\n");
    text.append("run automatically at ").append(words.start_up_in_text);
    text.append(" do not match where the program \r\n");
    text.append("is currently being run from.\r\n\r\n");
    text.append(" Old      = ").append(stored).append("\r\n");
    text.append(" Current = ").append(value_data_of(context)).append("\r\n\r\n");
    text.append("Do you want to update the ").append(words.registry).append(" to ");
    text.append("reflect the programs current locaton ?");
    return text;
}

// Removes an entry an older copy left under the machine's root. True when none is left
// there; false when one is left that the user may not remove.
bool remove_machine_wide_entry(const AutoRunContext& context) {
    Registry& registry = context.access.registry;
    const std::string name = value_name_of(context);
    {
        const auto readable = registry.open_for_reading(kOldEntryRoot, context.run_key_path);
        if (!readable || !readable->value_exists(name)) {
            return true;
        }
    }
    // Rights are asked before opening, so a user without them gets false without the key being
    // opened for change.
    if (!registry.can_open_with_full_access(kOldEntryRoot, context.run_key_path)) {
        return false;
    }
    const auto key = registry.open_existing(kOldEntryRoot, context.run_key_path);
    if (!key) {
        return false;
    }
    // Whether the deletion reports success does not matter: only what is left counts.
    key->delete_value(name);
    return !key->value_exists(name);
}

}  // namespace

std::string machine_wide_entry_kept_message(HostSystem host, std::string_view key_path,
                                            std::string_view value_name) {
    const HostWords& words = host_words(host);
    std::string text = "Error: The required ";
    text.append(words.registry_key).append(" settings \r\n");
    text.append("could not be removed from the ").append(words.registry).append(".  \r\n\r\n");
    text.append("An older copy of this program made them for every user of this PC, \r\n");
    text.append("and only an administrator may remove them.  \r\n\r\n");
    text.append(" Error Key   = ").append(kLocalMachineRootName).append(key_path).append("\r\n");
    text.append(" Error Item  = ").append(value_name).append("\r\n\r\n");
    text.append("Until they are removed, the program still runs automatically at ");
    text.append(words.start_up).append(".");
    return text;
}

bool Enable_Auto_Run(const AutoRunContext& context) {
    const std::string name = value_name_of(context);
    if (!Write_Registry_String_Checked(context.access, kEntryRoot, context.run_key_path, name,
                                       value_data_of(context))) {
        return false;
    }
    // An entry of an older copy would start the program a second time, or an old copy.
    remove_machine_wide_entry(context);
    context.access.prompter.inform("This program (" + name + ") will now run automatically at " +
                                   std::string(host_words(context.access.host).start_up) + ".");
    return true;
}

bool Disable_Auto_Run(const AutoRunContext& context) {
    const std::string name = value_name_of(context);
    // The user's entry is deleted first. When the machine-wide one then stays, the user's is
    // already gone, yet false is returned because the program would still start.
    if (!Delete_Registry_Value_Checked(context.access, kEntryRoot, context.run_key_path, name)) {
        return false;
    }
    if (!remove_machine_wide_entry(context)) {
        context.access.prompter.report_error(
            machine_wide_entry_kept_message(context.access.host, context.run_key_path, name));
        return false;
    }
    context.access.prompter.inform("This program (" + name +
                                   ") will now no-longer run automatically at " +
                                   std::string(host_words(context.access.host).start_up) + ".");
    return true;
}

bool Check_Auto_Run_Location(const AutoRunContext& context) {
    Registry& registry = context.access.registry;
    const std::string name = value_name_of(context);
    std::string stored = Read_Registry_String(registry, kEntryRoot, context.run_key_path, name);
    // An entry only under the machine's root still counts; it is read without asking for write
    // access.
    if (stored.empty()) {
        stored =
            Read_Registry_String_Read_Only(registry, kOldEntryRoot, context.run_key_path, name);
    }
    if (stored.empty()) {
        return false;
    }
    // Paths compare ignoring case in ASCII letters only, so "C:\Tools\Zd.exe" matches
    // "c:\tools\zd.exe", while paths differing only in the case of other letters count as
    // different.
    if (equal_ignoring_ascii_case(stored, value_data_of(context))) {
        return true;
    }
    // Yes rewrites the user's entry with this copy's path and clears a machine-wide one. Either
    // answer returns true, because an entry exists.
    if (context.access.prompter.ask_yes_no(MessageKind::Warning,
                                           location_question(context, stored))) {
        Enable_Auto_Run(context);
    }
    return true;
}

// Example: checked is true and Disable_Auto_Run succeeds, giving false, so the mark is cleared; if
// it fails, the result is true and the mark is kept. When unchecked, Enable_Auto_Run's result is
// the new mark as it stands.
bool Auto_Run_at_Windows_Startup_OptionClick(const AutoRunContext& context, bool checked) {
    if (checked) {
        return !Disable_Auto_Run(context);
    }
    return Enable_Auto_Run(context);
}

}  // namespace zd
